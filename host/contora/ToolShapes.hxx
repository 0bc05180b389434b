// Milling tool shapes: what the drive methods, the boundary drive's
// processing and the tool displays compute with. The host keeps each shape
// until the next reset; a drive method holds one by its tag.
#pragma once

#include "kernos/OM.hxx"

struct CMEM_pool_s;
struct CUTTER_shape_s;

// The shape of the tool of tag `tool` (0: a shape of no tool), made in `pool`.
CUTTER_shape_s* CUTTER_create_mill_tool_shape(Velkor::OM::tag_t tool, CMEM_pool_s* pool);
// The tag a drive method keeps the shape by (DPM_set_tool); 0 for no shape.
Velkor::OM::tag_t CUTTER_ask_shape_tag(const CUTTER_shape_s* shape);
