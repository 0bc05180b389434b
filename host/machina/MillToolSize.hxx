// What a tool-axis check reads of a milling tool: its diameter and lower
// (corner) radius, by the tool's tag.
#pragma once

#include "kernos/OM.hxx"

// 0 and 0 for a tag that is no tool.
void CUTTER_ask_mill_size(Velkor::OM::tag_t tool, double* diameter, double* lowerRadius);
