// The Shroud panel of a multi-blade geometry group.
#pragma once

#include "geometry/CamUI_MultiBladeBaseGeometry.hxx"
