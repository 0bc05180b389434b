// The path generator interface is the host's; the library only implements it.
#pragma once

#include "navis/PathGenerator.hxx"
