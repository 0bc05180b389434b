// The host state of the tool dialogs that a scenario declares: the tool
// (type, subtype, dimensions, tracking points, library), what the tool
// library answers, a machine the tool is shown in, an operation's tool; the
// tool dialogs' family; and the script actions on the previewed tool and on
// the tool-as-part fields.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Reach.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/ToolBuilders.hxx"
#include "blocks/CoordSystem.hxx"
#include "blocks/Selection.hxx"
#include "frameset/Manip.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Registry.hxx"
#include "kinema/Kinematics.hxx"
#include "machina/Cutter.hxx"
#include "machina/Turning.hxx"
#include "navis/Navigation.hxx"
#include "navis/ToolCopies.hxx"
#include "navis/ToolLibrary.hxx"
#include "simulo/Positional.hxx"
#include "simulo/Simulation.hxx"
#include "vellum/EntityType.hxx"

namespace hostprogram {

namespace {

namespace CB = Velkor::CamBuilder;

// What the tool settings declare (Scenario::part).
struct ToolScenario {
    // One tracking point as declared. The location stays at 0 0 0 when the line gives only name,
    // diameter and distance, and set_up_tool passes it on either way.
    struct Trackpoint {
        std::string name;
        double diameter = 0.0;
        double distance = 0.0;
        std::array<double, 3> location{};
    };
    // The optionals below keep "not declared" apart from a declared 0 or false. Undeclared values
    // are skipped during setup, so the tool, the builder and the host keep their own.
    std::optional<int> type;
    std::optional<int> subtype;
    // Kept in order of declaration and not merged by name. A name declared twice is set twice, the
    // later value last.
    std::vector<std::pair<std::string, double>> dimensions;
    std::vector<Trackpoint> trackpoints;
    std::optional<std::pair<bool, bool>> library;
    std::optional<bool> partDisplayed;
    std::optional<std::pair<bool, bool>> preferences;
    std::optional<bool> displaysShowTracking;
    // A plain bool, unlike its neighbours: the builder is told about holder data in every case,
    // false included.
    bool holderData = false;
    // The index of the current channel, then the channel names. The tool-channels setting has
    // already checked that the index falls within the names.
    std::optional<std::pair<int, std::vector<std::string>>> channels;
    std::optional<std::array<int, 4>> exportResults;
    std::optional<std::vector<std::string>> materials;
    bool machine = false;
    // The type of the tool an operation uses, as opposed to `type`, which belongs to a tool that
    // is itself the parameter object.
    std::optional<int> operationToolType;
    std::vector<int> bodies;
    std::optional<std::array<double, 2>> junctionOffsets; // X, Y
};

ToolScenario& tool_of(Scenario& scenario) { return scenario.part<ToolScenario>(); }

constexpr const char* ToolBuilderClass = "Velkor::CamBuilder::ToolBuilder";
constexpr const char* MillingToolBuilderClass = "Velkor::CamBuilder::MillingToolBuilder";
constexpr const char* OperationBuilderClass = "Velkor::CamBuilder::OperationBuilder";

// The milling tool builder's dimension of a name.
CB::InheritableDoubleBuilder* dimension_of(CB::MillingToolBuilder* builder, const std::string& name)
{
    // The names match the list that the tool-dimension setting accepts. "R1" has no test of its
    // own and is what the last return serves, so any unlisted name would also get the corner
    // radius. A name added to the setting needs its branch here.
    if (name == "D")
        return builder->GetTLDiameterBuilder();
    if (name == "L")
        return builder->GetTLHeightBuilder();
    if (name == "FL")
        return builder->GetTLFluteLnBuilder();
    return builder->GetTLCor1RadBuilder();
}

// Applies the declarations to the tool object itself. set_up_tool_builder does the same for the
// builder on top of it; the dimensions go to both, so a change in how they are applied has to be
// made in both places.
void set_up_tool(Velkor::CUTTER* tool, const ToolScenario& scenario)
{
    if (scenario.type)
        tool->SetType(*scenario.type);
    if (scenario.subtype)
        machina::set_tool_subtype(tool, *scenario.subtype);
    if (scenario.library)
        machina::set_tool_library(tool, scenario.library->first, scenario.library->second);
    if (scenario.partDisplayed)
        machina::set_tool_part_displayed(tool, *scenario.partDisplayed);
    // The points are created first and their tags collected, because the tool takes them as one
    // list of tags and not one by one.
    std::vector<Velkor::OM::tag_t> points;
    for (const ToolScenario::Trackpoint& point : scenario.trackpoints) {
        Velkor::TRACKPOINT* made = machina::make_trackpoint(point.name.c_str(), point.diameter, point.distance);
        made->SetLocation(point.location.data());
        points.push_back(OM_ask_object_tag(made));
    }
    // With no declared points the tool's list is left untouched instead of being replaced by an
    // empty one, and front() would have nothing to return. Otherwise the first declared point
    // becomes the current one, so the order of the trackpoint lines matters.
    if (!points.empty()) {
        PARAM_set_tag_list(tool, 1060, static_cast<int>(points.size()), points.data());
        CUTTER_set_current_tracking_point(tool, points.front());
    }
    for (const auto& [name, value] : scenario.dimensions)
        machina::set_tool_dimension(tool, name, value);
}

// Works in two stages: what every tool builder takes comes first, then the dimensions, which only
// a milling tool builder has. Another kind of object is left alone at the first test.
void set_up_tool_builder(Velkor::OM::Object* object, const ToolScenario& scenario)
{
    if (!Velkor::OM::registry::is_a(object, ToolBuilderClass))
        return;
    auto* builder = static_cast<CB::ToolBuilder*>(object);
    builder->SetHolderData(scenario.holderData);
    if (scenario.junctionOffsets)
        builder->GetManageToolPartBuilder()->SetTrackPointOffsets((*scenario.junctionOffsets)[0],
                                                                  (*scenario.junctionOffsets)[1]);
    if (scenario.channels)
        builder->SetChannels(scenario.channels->second, scenario.channels->first);
    // The cast below needs this narrower test, since the first one proved only that the object is
    // some tool builder.
    if (!Velkor::OM::registry::is_a(object, MillingToolBuilderClass))
        return;
    for (const auto& [name, value] : scenario.dimensions)
        dimension_of(static_cast<CB::MillingToolBuilder*>(object), name)->SetValue(value);
}

// A machine with its spindle, loaded, as the work part's kinematic model.
void set_up_machine(HostSetup& host)
{
    auto* model = host.make<Velkor::SV_KIM>("Velkor::SV_KIM");
    model->AddComponent("SPINDLE", true);
    simulo::set_work_part_model(model);
    simulo::set_machine_part_loaded(true);
}

// Spreads one scenario over the tool, its builder and the host around them. The parameter object
// decides the tool part: a CUTTER is set up as the edited tool, while an OPR is given a new tool
// of its own further down.
void set_up_tools(HostSetup& host, Velkor::OM::Object* builder, const ToolScenario& scenario)
{
    Velkor::PARAM* param = host.param();
    if (Velkor::OM::registry::is_a(param, "Velkor::CUTTER"))
        set_up_tool(static_cast<Velkor::CUTTER*>(param), scenario);
    set_up_tool_builder(builder, scenario);
    if (scenario.preferences)
        machina::set_tool_preferences(scenario.preferences->first, scenario.preferences->second);
    if (scenario.displaysShowTracking)
        navis::set_tool_displays_show_tracking(*scenario.displaysShowTracking);
    // The four results are passed on in the order in which the tool-export line gives them.
    if (scenario.exportResults) {
        const std::array<int, 4>& results = *scenario.exportResults;
        navis::script_tool_export(results[0], results[1], results[2], results[3]);
    }
    if (scenario.materials)
        navis::set_cutter_materials(*scenario.materials);
    // The kinematic model is created only on request, so a scenario without the tool-machine line
    // leaves the work part's model as it was.
    if (scenario.machine)
        set_up_machine(host);
    // Each declared number is used directly as an object tag and marked as a solid body. That lets
    // the pick-object action name the same number later.
    for (int body : scenario.bodies)
        vellum::set_entity_type(static_cast<Velkor::OM::tag_t>(body), OBJ_SOLID_BODY_TYPE);
    // Both conditions are needed: a declared type has no operation to go to when the parameter
    // object is a tool, and an operation without a declared type gets no tool from here.
    if (scenario.operationToolType && Velkor::OM::registry::is_a(param, "Velkor::OPR")) {
        auto* tool = host.make<Velkor::CUTTER>("Velkor::CUTTER");
        tool->SetName("OPERATION_TOOL");
        tool->SetType(*scenario.operationToolType);
        machina::set_operation_tool(static_cast<Velkor::OPR*>(param), tool);
    }
}

std::string store_trackpoint(ToolScenario& s, Args a)
{
    // The setting's format makes each coordinate optional by itself, so four or five values would
    // get this far. Only three or all six make sense, and a partial location is refused instead of
    // being filled up with zeros.
    if (a.size() != 3 && a.size() != 6)
        return "a tracking point needs its name, diameter and distance, and, if any, all three coordinates of its "
               "location";
    if (a.number(1) < 0.0)
        return "a tracking point's diameter cannot be negative";
    ToolScenario::Trackpoint point{a.text(0), a.number(1), a.number(2), {}};
    // The size test sits in the loop condition, so a three-value line runs no pass and keeps the
    // zero location. With six values, words 3, 4 and 5 become X, Y and Z.
    for (std::size_t i = 0; a.size() == 6 && i < 3; ++i)
        point.location[i] = a.number(3 + i);
    s.trackpoints.push_back(point);
    return {};
}

// Returns an empty list when `first` is at or past the end. tool-channels starts at 1 to skip its
// index, materials at 0.
std::vector<std::string> words_from(Args a, std::size_t first)
{
    std::vector<std::string> words;
    for (std::size_t i = first; i < a.size(); ++i)
        words.push_back(a.text(i));
    return words;
}

const ScenarioSettings toolScenarioSettings = {
    // The tool (the parameter object: param Velkor::CUTTER NAME TYPE).
    {"tool-type", "i", true, ToolBuilderClass,
     [](Scenario& s, Args a, int) {
         tool_of(s).type = a.integer(0);
         return std::string();
     }},
    {"tool-subtype", "i", true, ToolBuilderClass,
     [](Scenario& s, Args a, int) {
         tool_of(s).subtype = a.integer(0);
         return std::string();
     }},
    {"tool-dimension", "w n", false, MillingToolBuilderClass,
     [](Scenario& s, Args a, int) {
         // Checked while the scenario is read because dimension_of cannot report an unknown name;
         // it would hand back the corner radius instead.
         if (word_index(a.text(0), {"D", "L", "FL", "R1"}) < 0)
             return not_one_of("a milling dimension (D, L, FL, R1)", a.text(0));
         tool_of(s).dimensions.emplace_back(a.text(0), a.number(1));
         return std::string();
     }},
    {"trackpoint", "w n n n? n? n?", false, ToolBuilderClass,
     [](Scenario& s, Args a, int) { return store_trackpoint(tool_of(s), a); }},
    {"tool-library", "b b", true, ToolBuilderClass,
     [](Scenario& s, Args a, int) {
         tool_of(s).library = std::make_pair(a.flag(0), a.flag(1));
         return std::string();
     }},
    {"tool-part-displayed", "b", true, ToolBuilderClass,
     [](Scenario& s, Args a, int) {
         tool_of(s).partDisplayed = a.flag(0);
         return std::string();
     }},
    {"holder-data", "", true, ToolBuilderClass,
     [](Scenario& s, Args, int) {
         tool_of(s).holderData = true;
         return std::string();
     }},
    {"tool-part-offsets", "n n", true, ToolBuilderClass,
     [](Scenario& s, Args a, int) {
         tool_of(s).junctionOffsets = std::array<double, 2>{a.number(0), a.number(1)};
         return std::string();
     }},
    {"tool-channels", "i W", true, ToolBuilderClass,
     [](Scenario& s, Args a, int) {
         const std::vector<std::string> names = words_from(a, 1);
         // The index counts from 0: `1 A B` makes B current, while `2 A B` is refused. An empty
         // name list refuses every index, so a stored index can be used on the names without
         // another test.
         if (a.integer(0) < 0 || a.integer(0) >= static_cast<int>(names.size()))
             return std::string("the current channel is not one of the names");
         tool_of(s).channels = std::make_pair(a.integer(0), names);
         return std::string();
     }},
    // The host around the tool dialogs.
    {"tool-preferences", "b b", true, nullptr,
     [](Scenario& s, Args a, int) {
         tool_of(s).preferences = std::make_pair(a.flag(0), a.flag(1));
         return std::string();
     }},
    {"tool-display-tracking", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         tool_of(s).displaysShowTracking = a.flag(0);
         return std::string();
     }},
    {"tool-export", "i i i i", true, nullptr,
     [](Scenario& s, Args a, int) {
         tool_of(s).exportResults = std::array<int, 4>{a.integer(0), a.integer(1), a.integer(2), a.integer(3)};
         return std::string();
     }},
    {"materials", "W", true, nullptr,
     [](Scenario& s, Args a, int) {
         tool_of(s).materials = words_from(a, 0);
         return std::string();
     }},
    {"bodies", "I", true, nullptr,
     [](Scenario& s, Args a, int) {
         for (std::size_t i = 0; i < a.size(); ++i) {
             // The number becomes an object tag in set_up_tools, and read_pick takes positive
             // numbers only, so zero or less could not be picked later anyway.
             if (a.integer(i) <= 0)
                 return std::string("a body is a positive number");
             tool_of(s).bodies.push_back(a.integer(i));
         }
         return std::string();
     }},
    {"tool-machine", "", true, nullptr,
     [](Scenario& s, Args, int) {
         tool_of(s).machine = true;
         return std::string();
     }},
    // The tool of an operation (its tool-change block asks for its type).
    {"operation-tool", "i", true, OperationBuilderClass,
     [](Scenario& s, Args a, int) {
         tool_of(s).operationToolType = a.integer(0);
         return std::string();
     }},
};

const ScenarioAnswerNames toolAnswerNames = {"tool export", "cutter material", "holder export", "tool update"};

// The tool dialogs, on a milling tool's builder until the other kinds come.
const DialogFamilies toolDialogFamilies = {
    {"Velkor::CamUI::Tool", MillingToolBuilderClass, ToolBuilderClass, true},
};

// The step passes on the whole scenario part even when no tool line was declared. Its empty
// optionals then make nearly every call drop out.
const HostSetupSteps toolSetupSteps = {
    {SetupMoment::Builder, "tools",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_tools(host, builder, scenario.part<ToolScenario>());
     }},
};

// ---- script actions ----------------------------------------------------------------

// The visible manipulator the open dialog owns (the previewed tool's), or null.
Velkor::UICOMP_manip* shown_manipulator(Velkor::OM::Object* object)
{
    for (Velkor::OM::Object* child : Velkor::OM::registry::owned_children(object)) {
        // Visibility is tested along with the class, so a hidden manipulator does not end the
        // search. Its own children and its later siblings are still looked through.
        if (Velkor::OM::registry::is_a(child, "Velkor::UICOMP_manip") &&
            static_cast<Velkor::UICOMP_manip*>(child)->is_visible())
            return static_cast<Velkor::UICOMP_manip*>(child);
        if (Velkor::UICOMP_manip* found = shown_manipulator(child))
            return found;
    }
    return nullptr;
}

std::string play_drag_tool(frameset::Session& session, const Action& action)
{
    Velkor::UICOMP_manip* manipulator = shown_manipulator(session.dialog());
    if (!manipulator)
        return "the dialog shows no tool to drag (its preview is off, or it previews no tool)";
    // at() relies on read_drag_tool having stored three numbers. They are the new origin, an
    // absolute position and not an offset from the present one.
    const double origin[3] = {action.numbers.at(0), action.numbers.at(1), action.numbers.at(2)};
    // The manipulator's present orientation is passed back unchanged, so the drag moves the tool
    // without turning it.
    frameset::user_drags_manip(manipulator, origin, manipulator->orientation(), true);
    session.idle();
    return {};
}

std::string play_refresh_display(frameset::Session& session, const Action&)
{
    DSS_REFRSH_refresh_display();
    session.idle();
    return {};
}

// The reachable block of class `className` titled `title`.
template <class Block>
Block* block_titled(frameset::Session& session, const char* className, const std::string& title, std::string& why)
{
    // Walks the dialog's tree for a label match among blocks of one class. A node of another class
    // gets an empty LabelMatch, so a group with the same title does not compete with the block
    // inside it.
    const frameset::Node* found = reachable_named(
        session.tree().tree(),
        [&](const frameset::Node& node) {
            return Velkor::OM::registry::is_a(node.component, className) ? match_label(title, node.component->ask_label())
                                                                          : LabelMatch{};
        },
        why);
    // The search may have left its own reason in `why`; without one, the block is reported as not
    // in the dialog. Either way the title comes first, and callers return the text as it is or put
    // their own words before it.
    if (!found)
        why = quoted(title) + " " + (why.empty() ? "is not in the dialog" : why);
    // The cast is unchecked. It holds because the search matched only nodes of `className`, so
    // every caller must name the same class in the string and in the template argument.
    return found ? static_cast<Block*>(found->component) : nullptr;
}

std::string play_pick_csys(frameset::Session& session, const Action& action)
{
    std::string why;
    auto* block = block_titled<Velkor::UICOMP_coord_system>(session, "Velkor::UICOMP_coord_system", action.target, why);
    if (!block)
        return why;
    // read_pick has already refused zero and negative numbers, so the conversion to a tag does not
    // change the value. Whether the block accepts the object is decided only here.
    if (!block->user_picks(static_cast<Velkor::OM::tag_t>(action.code)))
        return quoted(action.target) + " does not take coordinate system " + std::to_string(action.code);
    session.idle();
    return {};
}

std::string play_pick_object(frameset::Session& session, const Action& action)
{
    std::string why;
    auto* block = block_titled<Velkor::UICOMP_selection>(session, "Velkor::UICOMP_selection", action.target, why);
    if (!block)
        return why;
    if (!block->user_pick_object(static_cast<Velkor::OM::tag_t>(action.code)))
        return quoted(action.target) + " does not take object " + std::to_string(action.code) +
               " (a body the scenario declares with bodies)";
    session.idle();
    return {};
}

// The "Preview" toggle of the dialog's preview block (its group has the same title).
std::string play_preview(frameset::Session& session, const Action& action)
{
    std::string why;
    // The class argument keeps the toggle apart from the group that shares its title. The template
    // type is the plain component, as user_sets and deliver are all that is needed.
    auto* toggle = block_titled<Velkor::UICOMP>(session, "Velkor::UICOMP_toggle", "Preview", why);
    if (!toggle)
        return "the preview switch " + why;
    std::string problem;
    // Expects "1" or "0" in action.text, not the script's on or off. The preview entry in the
    // table below converts the word before it calls this.
    if (!frameset::user_sets(toggle, action.text, problem))
        return "the preview switch refuses " + quoted(action.text) + ": " + problem;
    // The new value is set first and only then delivered to the dialog. A refused value returns
    // above, so the dialog is not told of a change that did not happen.
    session.deliver(toggle);
    return {};
}

std::string read_drag_tool(const std::string& rest, Action& action)
{
    return finite_numbers(rest, 3, action.numbers) ? "" : "drag-tool needs three finite coordinates X Y Z";
}

// A quoted field title and a positive object number.
std::string read_pick(const std::string& verb, const std::string& rest, Action& action)
{
    // The title is read into a local and copied to the action only once the whole line has passed,
    // so a refused line leaves action.target as it was.
    std::string title;
    std::string after;
    const bool read = quoted_word(rest, title, after);
    const std::vector<std::string> words = words_of(after);
    // The tests run left to right, and that order matters: words[0] may be read only after the
    // count is known to be one. `"Origin" 12` gives the title Origin and code 12; `"Origin" 12 13`
    // and `"Origin" 0` are refused. `verb` puts the right action name in the message, since two
    // actions share this reader.
    if (!read || words.size() != 1 || !parse_int(words[0], action.code) || action.code <= 0)
        return verb + " needs a quoted field title and a positive object number";
    action.target = title;
    return {};
}

const ScriptActions toolScriptActions = {
    {"drag-tool", read_drag_tool, play_drag_tool},
    {"preview",
     [](const std::string& rest, Action& action) {
         // The word must match exactly: "On" or a trailing blank is refused.
         action.text = rest;
         return rest == "on" || rest == "off" ? std::string() : std::string("preview needs on or off");
     },
     [](frameset::Session& session, const Action& action) {
         // The action arrives as const, so the conversion to the toggle's "1" or "0" is made on a
         // copy. The original keeps the script's own word.
         Action flag = action;
         flag.text = action.text == "on" ? "1" : "0";
         return play_preview(session, flag);
     }},
    {"refresh-display",
     [](const std::string& rest, Action&) {
         return rest.empty() ? std::string() : std::string("refresh-display takes nothing");
     },
     play_refresh_display},
    {"pick-csys", [](const std::string& rest, Action& action) { return read_pick("pick-csys", rest, action); },
     play_pick_csys},
    {"pick-object", [](const std::string& rest, Action& action) { return read_pick("pick-object", rest, action); },
     play_pick_object},
};

} // namespace

} // namespace hostprogram
