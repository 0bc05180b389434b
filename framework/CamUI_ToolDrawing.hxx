// The tool displays the library draws tools with: the host's in the 64-bit
// build, the library's own (legacy/) in the 32-bit build, which answers the
// same calls.
#pragma once

#include "CamUI_Flavour.hxx"

#if TESSARO_BUILD32
#include "legacy/CamUI_MillToolDisplay.hxx"
#include "legacy/CamUI_TurnToolDisplay.hxx"
#else
#include "navis/MillToolDisplay.hxx"
#include "navis/ToolDisplay.hxx"
#endif
