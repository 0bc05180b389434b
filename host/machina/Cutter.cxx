/*
 * Answers questions about cutting tools and their tracking points from one shared state that lives
 * for the whole process. The functions in machina and the two CUTTER and PARAM setters write that
 * state, and the ask functions read it and record each call with its answer. Entries are keyed by
 * object tag instead of address. A reset puts back the defaults and deletes the tracking points
 * made here.
 */
#include "machina/Cutter.hxx"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

namespace {

const int trackpointClass [[maybe_unused]] =
    OM::registry::add_host_class_of<TRACKPOINT>("Velkor::TRACKPOINT", "Velkor::OM::TaggedObject");

// The initial values are also the answers for a tool about which nothing was set: subtype 0, a
// native library, not from a library, part not displayed and no current tracking point.
struct ToolState {
    int subtype = 0;
    bool nativeLibrary = true;
    bool fromLibrary = false;
    bool partDisplayed = false;
    OM::tag_t currentTrackpoint = 0;
    std::map<std::string, double> dimensions;
};

struct CutterState {
    // By the tool's tag, so that a deleted tool is not answered.
    std::map<OM::tag_t, ToolState> tools;
    // Keyed by the parameter object's tag and the parameter index, so one object can hold a
    // separate text for each index.
    std::map<std::pair<OM::tag_t, int>, std::string> strings;
    std::vector<OM::tag_t> made;
    bool initialPreview = true;
    bool machineFollows = true;
};

CutterState& cutterState()
{
    static CutterState state;
    return state;
}

const bool cutterResetHook = [] {
    standin::on_reset([] {
        std::vector<OM::tag_t> made;
        // The tags are moved out before the state is replaced, since the assignment below would
        // otherwise lose them. Deletion follows once the state is fresh, and the tag lookup passes
        // over points that no longer exist.
        made.swap(cutterState().made);
        cutterState() = CutterState{};
        for (OM::tag_t tag : made)
            if (OM::Object* object = OM_ask_object_of_tag(tag))
                OM_delete_object(object);
    });
    return true;
}();

// Returns a copy and looks up with find, so asking about an unknown tool gives the defaults
// without adding an entry. A null tool is looked up under tag 0.
ToolState tool_state(const CUTTER* tool)
{
    auto found = cutterState().tools.find(tool ? OM_ask_object_tag(tool) : 0);
    return found == cutterState().tools.end() ? ToolState{} : found->second;
}

// Creates the entry with its defaults on the first change, so setting one value leaves the others
// at theirs. The reference stays valid while other tools are added, but not across a reset.
ToolState& tool_state_for_change(const CUTTER* tool) { return cutterState().tools[OM_ask_object_tag(tool)]; }

} // namespace

double TRACKPOINT::AskDiameter() const
{
    standin::record("TRACKPOINT::AskDiameter", standin::args(this), standin::args(m_diameter));
    return m_diameter;
}

double TRACKPOINT::AskDistance() const
{
    standin::record("TRACKPOINT::AskDistance", standin::args(this), standin::args(m_distance));
    return m_distance;
}

void TRACKPOINT::AskLocation(double point[3]) const
{
    // Writes three values, so the caller's array must have room for them.
    std::copy(m_location, m_location + 3, point);
    standin::record("TRACKPOINT::AskLocation", standin::args(this),
                    "(" + standin::args(m_location[0], m_location[1], m_location[2]) + ")");
}

void TRACKPOINT::SetLocation(const double point[3]) { std::copy(point, point + 3, m_location); }

} // namespace Velkor

using Velkor::CUTTER;

int CUTTER_ask_subtype(const CUTTER* tool)
{
    const int subtype = Velkor::tool_state(tool).subtype;
    standin::record("CUTTER_ask_subtype", standin::args(tool), standin::args(subtype));
    return subtype;
}

bool CUTTER_is_turning_tool(const CUTTER* tool)
{
    const int type = tool ? tool->type() : 0;
    // Decided by the tool's own type, not by the stored state: type 4 is a turning tool, type 6 is
    // not. A null tool gets type 0 and so answers false.
    const bool turning = type == 3 || type == 4 || type == 5 || type == 9;
    standin::record("CUTTER_is_turning_tool", standin::args(tool), standin::arg_text(turning));
    return turning;
}

bool CUTTER_isNativeModeLibrary(const CUTTER* tool)
{
    const bool native = Velkor::tool_state(tool).nativeLibrary;
    standin::record("CUTTER_isNativeModeLibrary", standin::args(tool), standin::arg_text(native));
    return native;
}

bool CUTTER_is_was_library_tool(const CUTTER* tool)
{
    const bool fromLibrary = Velkor::tool_state(tool).fromLibrary;
    standin::record("CUTTER_is_was_library_tool", standin::args(tool), standin::arg_text(fromLibrary));
    return fromLibrary;
}

bool CUTTER_is_display_part_the_work_part(const CUTTER* tool)
{
    const bool displayed = Velkor::tool_state(tool).partDisplayed;
    standin::record("CUTTER_is_display_part_the_work_part", standin::args(tool), standin::arg_text(displayed));
    return displayed;
}

Velkor::OM::tag_t CUTTER_ask_current_tracking_point(const CUTTER* tool)
{
    const Velkor::OM::tag_t point = Velkor::tool_state(tool).currentTrackpoint;
    standin::record("CUTTER_ask_current_tracking_point", standin::args(tool), standin::args(point));
    return point;
}

void CUTTER_set_current_tracking_point(CUTTER* tool, Velkor::OM::tag_t point)
{
    standin::record("CUTTER_set_current_tracking_point", standin::args(tool, point));
    // A null tool is still recorded but changes nothing. The point's tag is stored as given,
    // without a check that it names a tracking point.
    if (tool)
        Velkor::tool_state_for_change(tool).currentTrackpoint = point;
}

const char* PARAM_ask_string(Velkor::PARAM* param, int index)
{
    auto& strings = Velkor::cutterState().strings;
    auto found = strings.find({param ? OM_ask_object_tag(param) : 0, index});
    // Never null: a missing text is answered with an empty one. A stored text is not copied, so
    // the pointer holds only until that same entry is set again or a reset clears the table.
    const char* text = found == strings.end() ? "" : found->second.c_str();
    standin::record("PARAM_ask_string", standin::args(param, index), standin::arg_text(text));
    return text;
}

void PARAM_set_string(Velkor::PARAM* param, int index, const char* text)
{
    standin::record("PARAM_set_string", standin::args(param, index, text));
    // A null text is stored as an empty one, which PARAM_ask_string answers just like an entry
    // that was never set.
    if (param)
        Velkor::cutterState().strings[{OM_ask_object_tag(param), index}] = text ? text : "";
}

bool CP_ask_tool_initial_preview_value()
{
    const bool on = Velkor::cutterState().initialPreview;
    standin::record("CP_ask_tool_initial_preview_value", {}, standin::arg_text(on));
    return on;
}

bool CP_ask_visualize_dyn_machine_pos_tool_edit_value()
{
    const bool on = Velkor::cutterState().machineFollows;
    standin::record("CP_ask_visualize_dyn_machine_pos_tool_edit_value", {}, standin::arg_text(on));
    return on;
}

namespace machina {

void set_tool_subtype(const CUTTER* tool, int subtype) { Velkor::tool_state_for_change(tool).subtype = subtype; }

void set_tool_library(const CUTTER* tool, bool native, bool fromLibrary)
{
    Velkor::ToolState& state = Velkor::tool_state_for_change(tool);
    state.nativeLibrary = native;
    state.fromLibrary = fromLibrary;
}

void set_tool_part_displayed(const CUTTER* tool, bool displayed)
{
    Velkor::tool_state_for_change(tool).partDisplayed = displayed;
}

// Both preferences apply to the session as a whole, not to one tool, and return to true on a
// reset.
void set_tool_preferences(bool initialPreview, bool machineFollows)
{
    Velkor::cutterState().initialPreview = initialPreview;
    Velkor::cutterState().machineFollows = machineFollows;
}

void set_tool_dimension(const CUTTER* tool, const std::string& name, double value)
{
    if (tool)
        Velkor::tool_state_for_change(tool).dimensions[name] = value;
}

double tool_dimension(const CUTTER* tool, const std::string& name)
{
    // A local copy is needed because tool_state returns a temporary; the iterator found below
    // points into this copy. An unknown name gives 0.0, the same as a dimension stored as 0.
    const auto dimensions = Velkor::tool_state(tool).dimensions;
    auto found = dimensions.find(name);
    return found == dimensions.end() ? 0.0 : found->second;
}

std::string tool_dimensions_text(const CUTTER* tool)
{
    std::string text;
    // The map is sorted, so the text follows the names and not the order of setting: "length" set
    // before "diameter" still comes after it. A tool without dimensions gives an empty text.
    for (const auto& [name, value] : Velkor::tool_state(tool).dimensions)
        text += (text.empty() ? "" : " ") + name + "=" + standin::args(value);
    return text;
}

Velkor::TRACKPOINT* make_trackpoint(const char* name, double diameter, double distance)
{
    auto* point = host_create<Velkor::TRACKPOINT>("Velkor::TRACKPOINT");
    point->SetName(name);
    point->SetDiameter(diameter);
    point->SetDistance(distance);
    // Remembered by tag so that a reset can delete the point, and can tell if it was already
    // deleted elsewhere. The caller may use the point until then.
    Velkor::cutterState().made.push_back(OM_ask_object_tag(point));
    return point;
}

} // namespace machina
