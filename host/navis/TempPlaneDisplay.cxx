/*
 * Only logs the refresh call; nothing is drawn or cleared.
 */
#include "navis/TempPlaneDisplay.hxx"

#include "standin/Standin.hxx"

void base_Display_Refresh() { standin::record("base_Display_Refresh"); }
