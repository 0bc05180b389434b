// The user-defined move pages and the set tracking point page in
// tessaro-host: the root tool's type and tracking points, the titles the
// operation gives user-defined move types, and the events a new
// user-defined events move offers (scenario lines); the script action that
// adds an event in the page's events editor.
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/MoveBuilder.hxx"
#include "artisan/RotateToolBuilders.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "artisan/UdeMoveBuilders.hxx"
#include "frameset/Dialog.hxx"
#include "frameset/ListBox.hxx"
#include "frameset/Session.hxx"
#include "frameset/Text.hxx"
#include "kernos/Registry.hxx"
#include "machina/Cutter.hxx"
#include "machina/Turning.hxx"
#include "operations/CamUI_UdeSet.hxx"

namespace hostprogram {

namespace {

// Scenario lines fill a UdeMoveScenario, which one host step later applies in two halves. Titles,
// events and the path flag go to the artisan layer whatever the builder is; the tool type and
// tracking points need a move command whose root container has a tool. A tracking point's position
// can only be given after the line that declares the point. Apart from this, the add-event script
// action finds the events editor in the open dialog and activates the row whose text matches.
constexpr const char* UdeMoveCommandBuilder = "Velkor::CamBuilder::SubopMoveBuilder";
// One limit for tracking points, titles and events alike: the 100th entry is stored and the next
// is refused. It also sizes the buffer into which the setup step reads the tool's tag list.
constexpr std::size_t UdeMoveMostEntries = 100;
// The tool's list of tracking points.
constexpr int UdeMoveToolTrackingPoints = 1060;

// What the settings declare (Scenario::part).
struct UdeMoveScenario {
    // Holds both kinds of point. Z offset and position are accepted for solid points only, the
    // adjust register for turning points only; the handlers refuse the other combinations, so the
    // setup step need not check them again.
    struct TrackingPoint {
        std::string name;
        bool solid = false;
        double x = 0.0;
        double y = 0.0;
        bool hasZ = false;
        double z = 0.0;
        // -1 marks a register that was not given. It lies outside the accepted 0 to 99999 and is
        // passed on unchanged when the point is added to the tool.
        int adjust = -1;
        bool located = false;
        double at[3] = {0.0, 0.0, 0.0};
    };
    // 0 leaves the tool's type as it is, so a line giving 0 has the same effect as no line.
    int toolType = 0;
    std::vector<TrackingPoint> trackingPoints;
    std::vector<std::pair<int, std::string>> moveTitles;
    std::vector<std::pair<std::string, std::string>> events;
    bool udePath = false;
};

UdeMoveScenario& ude_move_of(Scenario& s) { return s.part<UdeMoveScenario>(); }

// The last two arguments of tracking-tool-point are read as words, not numbers, because either may
// be "-" for "not given".
const ScenarioSettings udeMoveSettings = {
    {"tracking-tool-type", "i", true, UdeMoveCommandBuilder,
     [](Scenario& s, Args a, int) {
         ude_move_of(s).toolType = a.integer(0, 0, 100);
         return std::string();
     }},
    {"tracking-tool-point", "w w n n w w", false, UdeMoveCommandBuilder,
     [](Scenario& s, Args a, int) {
         UdeMoveScenario& ude = ude_move_of(s);
         if (ude.trackingPoints.size() >= UdeMoveMostEntries)
             return "at most " + std::to_string(UdeMoveMostEntries) + " tracking points";
         const int kind = word_index(a.text(1), {"turning", "solid"});
         if (kind < 0)
             return not_one_of("a tracking point kind (turning or solid)", a.text(1));
         // Filled by position, so this depends on the member order name, solid, x, y. The members
         // after y keep their defaults until the checks below set them.
         UdeMoveScenario::TrackingPoint point{a.text(0), kind == 1, a.number(2), a.number(3)};
         // For "tip solid 1 2 3 -" the point gets x 1, y 2 and z 3, and its register stays -1.
         // With "-" in place of the 3, hasZ stays false and the setup step sets no third offset.
         if (a.text(4) != "-") {
             if (!point.solid)
                 return std::string("a turning tracking point has no Z offset: give -");
             point.hasZ = true;
             point.z = a.number(4);
         }
         if (a.text(5) != "-") {
             if (point.solid)
                 return std::string("the host gives a solid tracking point no adjust register here: give -");
             point.adjust = a.integer(5, 0, 99999);
         }
         ude.trackingPoints.push_back(point);
         return std::string();
     }},
    {"tracking-tool-point-at", "w n n n", false, UdeMoveCommandBuilder,
     [](Scenario& s, Args a, int) {
         // The search covers only points declared so far and stops at the first with that name. A
         // second line for the same point overwrites its position.
         for (UdeMoveScenario::TrackingPoint& point : ude_move_of(s).trackingPoints) {
             if (point.name != a.text(0))
                 continue;
             if (!point.solid)
                 return std::string("a turning tracking point has no position of its own");
             point.located = true;
             // Argument 0 is the name, so the coordinates start at 1: argument 1 goes to at[0] and
             // argument 3 to at[2].
             for (std::size_t i = 0; i < 3; ++i)
                 point.at[i] = a.number(i + 1);
             return std::string();
         }
         return "no tracking-tool-point " + frameset::quoted(a.text(0)) + " before it";
     }},
    {"user-move-title", "i w", false, nullptr,
     [](Scenario& s, Args a, int) {
         UdeMoveScenario& ude = ude_move_of(s);
         if (ude.moveTitles.size() >= UdeMoveMostEntries)
             return "at most " + std::to_string(UdeMoveMostEntries) + " move type titles";
         ude.moveTitles.emplace_back(a.integer(0, 1801, 1998), a.text(1));
         return std::string();
     }},
    {"ude-move-event", "w w", false, nullptr,
     [](Scenario& s, Args a, int) {
         UdeMoveScenario& ude = ude_move_of(s);
         if (ude.events.size() >= UdeMoveMostEntries)
             return "at most " + std::to_string(UdeMoveMostEntries) + " events";
         ude.events.emplace_back(a.text(0), a.text(1));
         return std::string();
     }},
    {"ude-move-path", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         ude_move_of(s).udePath = a.flag(0);
         return std::string();
     }},
};

// After the move command's root and tool are made.
const HostSetupSteps udeMoveSetupSteps = {
    {SetupMoment::Host, "ude-move",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         const UdeMoveScenario& ude = scenario.part<UdeMoveScenario>();
         // These three settings do not depend on a tool, so they are applied before the early
         // return below.
         for (const auto& [type, title] : ude.moveTitles)
             artisan::set_user_move_type_title(type, title);
         for (const auto& [name, label] : ude.events)
             artisan::add_ude_move_available_event(name, label);
         // Set even when no ude-move-path line was given; the flag is then false.
         artisan::set_ude_move_path(ude.udePath);
         // A builder of another class, a missing root container and a missing tool all end as a
         // null tool, so the one test below covers every case.
         auto* command = dynamic_cast<Velkor::CamBuilder::SubopMoveBuilder*>(builder);
         Velkor::CamBuilder::SubopRootContainer* container = command ? command->GetSubopRoot() : nullptr;
         Velkor::CUTTER* tool = container ? container->GetTool() : nullptr;
         if (!tool)
             return;
         if (ude.toolType != 0)
             tool->SetType(ude.toolType);
         for (const UdeMoveScenario::TrackingPoint& point : ude.trackingPoints) {
             // Turning points go through the artisan call, which takes the register. Solid points
             // are built as objects and linked into the tool's list by hand below.
             if (!point.solid) {
                 artisan::add_tool_tracking_point(tool, point.name.c_str(), false, point.x, point.y, nullptr,
                                                  point.adjust);
                 continue;
             }
             // The setup owns the solid points (the host keeps only the turning ones until its reset).
             auto* made = host.make<Velkor::Cam::SolidTrackpoint>("Velkor::Cam::SolidTrackpoint");
             made->SetName(point.name.c_str());
             made->SetOffset(0, point.x);
             made->SetOffset(1, point.y);
             if (point.hasZ)
                 made->SetOffset(2, point.z);
             // Without a tracking-tool-point-at line no location is written, so the object keeps
             // its own instead of being moved to 0, 0, 0.
             if (point.located)
                 made->SetLocation(point.at);
             // The list is read, extended and written back as a whole. With two tags on the tool
             // the vector goes from 100 entries to 2, then to 3 with the new point. Reading it
             // again for each point keeps what earlier passes added; the resize drops the unused
             // slots, which would otherwise be written back as empty tags.
             std::vector<Velkor::OM::tag_t> tags(UdeMoveMostEntries);
             tags.resize(static_cast<std::size_t>(PARAM_ask_tag_list(tool, UdeMoveToolTrackingPoints,
                                                                     static_cast<int>(tags.size()), tags.data())));
             tags.push_back(OM_ask_object_tag(made));
             PARAM_set_tag_list(tool, UdeMoveToolTrackingPoints, static_cast<int>(tags.size()), tags.data());
         }
     }},
};

// The first events editor the dialog shows, or null.
Velkor::CamUI::UdeSet* ude_move_editor_in(const std::vector<frameset::Node>& nodes)
{
    // Depth first: a node is tested before its children, and its whole subtree before its next
    // sibling.
    for (const frameset::Node& node : nodes) {
        if (Velkor::OM::registry::is_a(node.component, "Velkor::CamUI::UdeSet"))
            return static_cast<Velkor::CamUI::UdeSet*>(node.component);
        if (Velkor::CamUI::UdeSet* found = ude_move_editor_in(node.children))
            return found;
    }
    return nullptr;
}

// add-event "EVENT": double-clicks EVENT among the events that the events
// editor of the dialog may add.
std::string read_ude_move_add_event(const std::string& rest, Action& action)
{
    // `after` receives what follows the quoted word. Blanks and tabs are tolerated there, but
    // anything else refuses the line, so a second event cannot be dropped unnoticed.
    std::string event;
    std::string after;
    if (!quoted_word(rest, event, after) || after.find_first_not_of(" \t") != std::string::npos)
        return "add-event needs a quoted event";
    action.text = event;
    return {};
}

// Returns an empty string once the event is added, otherwise the reason it was not: no editor, no
// such event, or a row that refused the double-click.
std::string play_ude_move_add_event(frameset::Session& session, const Action& action)
{
    // The editor may be the dialog itself (opened by class name on an event set).
    Velkor::UICOMP* shown = session.dialog();
    Velkor::CamUI::UdeSet* editor = Velkor::OM::registry::is_a(shown, "Velkor::CamUI::UdeSet")
                                        ? static_cast<Velkor::CamUI::UdeSet*>(shown)
                                        : ude_move_editor_in(session.tree().tree());
    Velkor::UICOMP_list_box* available = editor ? editor->GetAvailableList() : nullptr;
    if (!available)
        return "the dialog shows no events editor";
    const std::vector<std::string>& rows = available->ask_items();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // The whole row text must match, including case. The first match decides: if it cannot be
        // activated, later rows with the same text are not tried.
        if (rows[row] == action.text) {
            if (!available->user_activate(static_cast<int>(row)))
                return "the event " + frameset::quoted(action.text) + " cannot be added";
            session.idle();
            return {};
        }
    }
    return "no event " + frameset::quoted(action.text) + " to add";
}

const ScriptActions udeMoveScriptActions = {
    {"add-event", read_ude_move_add_event, play_ude_move_add_event},
};

} // namespace

} // namespace hostprogram
