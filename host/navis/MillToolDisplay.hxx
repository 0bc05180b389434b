// The milling tool display that draws temporary copies of a tool along
// interpolated tool axes, the body a tool is drawn with and its entities'
// colour and translucency, copies of tools, and the colours of gouging and
// safe tools. (Showing tools at all: machina/ToolAxisQueries.hxx.)
#pragma once

#include "kernos/OM.hxx"
#include "navis/ToolDisplay.hxx"

namespace Velkor {
class CUTTER;
}

namespace Velkor::CamUI {

class MillToolDisplay : public ToolDisplay {
public:
    // The display deletes its tool when it goes (a copy made for it).
    void SetDeleteCutter(bool remove);
    bool deletes_cutter() const { return m_deleteCutter; }

    void cascade_destroy() override;

protected:
    MillToolDisplay(int memoryType, void* owner) : ToolDisplay(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
    friend struct MillToolDisplayFactory;

private:
    bool m_deleteCutter = false;
};

struct MillToolDisplayFactory {
    static MillToolDisplay* Create(CUTTER* tool, int mode);
};

} // namespace Velkor::CamUI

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
// Stand-in: the colours (186 gouge, 36 safe by default) until the next reset.
void set_interpolation_colours(int gouge, int safe);
// Whether the tools drawn from now on have display bodies (on by default).
void set_tool_display_bodies(bool have);
// Colour and translucency of an entity of a display body (-1: never set), and its type.
int entity_colour(Velkor::OM::tag_t entity);
int entity_translucency(Velkor::OM::tag_t entity);
int entity_type(Velkor::OM::tag_t entity);
} // namespace navis
