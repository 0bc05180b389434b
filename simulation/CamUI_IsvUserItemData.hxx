// One parsed definition of a machine driver's user item; the block that
// reads and shows the definitions declares it beside itself.
#pragma once

#include "simulation/CamUI_IsvUserItems.hxx"
