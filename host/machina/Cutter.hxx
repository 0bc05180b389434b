// Tools as the CAM data model holds them, beyond what operations ask of
// them: the subtype, where a tool comes from (its library), its tracking
// points and the current one, its string parameters, its material, the
// dimensions the tool display draws, and the preferences of tool editing.
#pragma once

#include <string>

#include "kernos/OM.hxx"
#include "machina/Turning.hxx"

namespace Velkor {

// A tracking point of a tool: the point of the tool that follows the path.
// A milling tracking point lies on the tool axis at a distance from the
// tip, on a diameter; one of a tool defined by a solid is a point picked on
// the solid.
class TRACKPOINT : public OM::TaggedObject {
public:
    const char* AskName() const { return m_name.c_str(); }
    double AskDiameter() const;
    double AskDistance() const;
    void AskLocation(double point[3]) const;

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetName(const char* name) { m_name = name ? name : ""; }
    void SetDiameter(double diameter) { m_diameter = diameter; }
#endif
    void SetDistance(double distance) { m_distance = distance; }
    void SetLocation(const double point[3]);

    // What a tracking point picked on a solid holds besides (stand-in state):
    // its registers, its offsets from the picked entity and that entity.
    struct Solid {
        int adjust = 0;
        int cutcom = 0;
        double offsets[3] = {0.0, 0.0, 0.0};
        OM::tag_t entity = 0;
        // A probe's stylus axis (a smart direction) and the top face of its stem.
        OM::tag_t axis = 0;
        OM::tag_t stemTop = 0;
    };
#ifdef TESSARO_STANDIN
    const Solid& solid() const { return m_solid; }
    Solid& solid() { return m_solid; }
#endif

protected:
    TRACKPOINT(int memoryType, void* owner) : OM::TaggedObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    std::string m_name;
    double m_diameter = 0.0;
    double m_distance = 0.0;
    double m_location[3] = {0.0, 0.0, 0.0};
    Solid m_solid;
};
extern int TRACKPOINTClassId;

} // namespace Velkor

// The tool's subtype within its type (the kind of mill, of groove insert...).
int CUTTER_ask_subtype(const Velkor::CUTTER* tool);
// Types 3, 4, 5 and 9.
bool CUTTER_is_turning_tool(const Velkor::CUTTER* tool);
// Whether the tool library the tool belongs to is the native one.
bool CUTTER_isNativeModeLibrary(const Velkor::CUTTER* tool);
// Whether the tool was retrieved from the library (and can be updated from it).
bool CUTTER_is_was_library_tool(const Velkor::CUTTER* tool);
// Whether the part shown is the tool's own part (the user edits the tool as a part).
bool CUTTER_is_display_part_the_work_part(const Velkor::CUTTER* tool);
// The tracking point that follows the path (0: none).
Velkor::OM::tag_t CUTTER_ask_current_tracking_point(const Velkor::CUTTER* tool);
void CUTTER_set_current_tracking_point(Velkor::CUTTER* tool, Velkor::OM::tag_t point);

// A string parameter of a parameter object ("" when it has none).
const char* PARAM_ask_string(Velkor::PARAM* param, int index);
#ifdef TESSARO_STANDIN
void PARAM_set_string(Velkor::PARAM* param, int index, const char* text);
#endif

// Preferences of tool editing: whether the tool dialogs open with the tool
// preview on, and whether the machine follows the tool while it is edited.
bool CP_ask_tool_initial_preview_value();
bool CP_ask_visualize_dyn_machine_pos_tool_edit_value();

namespace machina {

#ifdef TESSARO_STANDIN
// Stand-in state of tools until the next reset.
void set_tool_subtype(const Velkor::CUTTER* tool, int subtype);
// Library kind: native, retrieved from it, edited as its own part.
void set_tool_library(const Velkor::CUTTER* tool, bool native, bool fromLibrary);
void set_tool_part_displayed(const Velkor::CUTTER* tool, bool displayed);
void set_tool_preferences(bool initialPreview, bool machineFollows);
// A dimension of the tool ("D": its diameter) as the tool holds it; the
// tool builders write theirs when they are committed.
void set_tool_dimension(const Velkor::CUTTER* tool, const std::string& name, double value);
double tool_dimension(const Velkor::CUTTER* tool, const std::string& name);
// "D=10.000000" and the like: what the tool display draws of the tool.
std::string tool_dimensions_text(const Velkor::CUTTER* tool);
// A tracking point owned by the host until the reset.
Velkor::TRACKPOINT* make_trackpoint(const char* name, double diameter, double distance);
#endif

} // namespace machina
