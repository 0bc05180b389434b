// Copies of tools, the body a tool is drawn with and its entities' colour
// and translucency, and the colours of gouging and safe tools: what both
// builds' tool displays draw with.
#pragma once

#include "kernos/OM.hxx"

namespace Velkor {
class CUTTER;
}

// A copy of the tool under a new name; whoever asked for it deletes it.
Velkor::CUTTER* CUTTER_copy(const Velkor::CUTTER* tool, const char* name);
// The body the tool is drawn with, 0 when it has none.
Velkor::OM::tag_t CUTTER_ask_display_body(const Velkor::CUTTER* tool);
// The entity of `type` in `body` after `*entity` (0: the first); 0 after the last.
void ES_cycle_entities_by_type(Velkor::OM::tag_t body, int type, Velkor::OM::tag_t* entity);
void BASE_OBJECT_set_color(Velkor::OM::tag_t entity, int colour);
void BASE_OBJECT_set_translucency(Velkor::OM::tag_t entity, int translucency);

// The colours of gouging and of safe tools in a visualisation.
int CP_ask_visualize_gouge_color();
int CP_ask_vsz_safe_tool_color();

namespace navis {
#ifdef TESSARO_STANDIN
// Stand-in: whether the displays made from now on draw the tracking points
// with their tool (what their display data says; off by default and after a
// reset). A tool dialog keeps a tool of subtype 2 or more shown only then.
void set_tool_displays_show_tracking(bool shows);
bool tool_displays_show_tracking();
// Stand-in: the colours (186 gouge, 36 safe by default) until the next reset.
void set_interpolation_colours(int gouge, int safe);
// Whether the tools drawn from now on have display bodies (on by default).
void set_tool_display_bodies(bool have);
// Colour and translucency of an entity of a display body (-1: never set), and its type.
int entity_colour(Velkor::OM::tag_t entity);
int entity_translucency(Velkor::OM::tag_t entity);
int entity_type(Velkor::OM::tag_t entity);
#endif
} // namespace navis
