// The origin of the work coordinate system.
#pragma once

void WCS_ask_origin(double origin[3]);
