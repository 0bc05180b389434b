// The main collector test dialog: declared with the selection dialog it runs.
#pragma once

#include "simulation/CamUI_SCTestDialog.hxx"
