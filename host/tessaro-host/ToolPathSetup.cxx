// The host state of the surface-contour dialog's tool-path drive method that
// a scenario declares (the CLSF's tool paths with the feed rates of their
// motions, the chosen path and feeds, the legacy listing's answers), the
// list-box action that picks its entries, and the lines on which the
// tool-path panels and the blade dialogs open on their own.
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Reach.hxx"
#include "RefusalSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/BladeToolAxisBuilders.hxx"
#include "artisan/DmTpBuilder.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "cutting/CamUI_UICOMP_auto_floor.hxx"
#include "framecalc/FloorBox.hxx"
#include "frameset/Handles.hxx"
#include "machina/ParamValues.hxx"
#include "frameset/ListBox.hxx"
#include "frameset/Session.hxx"
#include "kernos/Registry.hxx"
#include "pathcalc/Clsf.hxx"

namespace hostprogram {

namespace {

namespace TPS = Velkor::CamBuilder;

// This class name is the scope of the settings below that only make sense on a surface-contour
// builder, and the type the setup step checks with is_a before it casts. The settings that pass
// nullptr instead carry no builder class, so their values are applied without one.
constexpr const char* ToolPathContourClass = "Velkor::CamBuilder::SurfaceContourBuilder";

// Values are gathered here while the scenario is read and applied later by the setup step. An
// empty optional means the scenario did not declare the value, and the matching call is then left
// out, so the host keeps what it had.
struct ToolPathScenario {
    std::vector<std::pair<std::string, std::vector<float>>> paths;
    // The name and the position are written together by tool-path-chosen. set_up_tool_path relies
    // on that: it tests the name alone and then dereferences the position.
    std::optional<std::string> chosen;
    std::optional<int> position;
    std::optional<std::vector<float>> feeds;
    std::optional<std::pair<int, int>> listing;
    // Six numbers, the low corner's X Y Z followed by the high corner's. set_up_floor passes the
    // two halves as separate pointers into this one vector.
    std::optional<std::vector<double>> floorBox;
    // Direction and mode come from the same floor-direction line, so set_up_floor tests the
    // direction alone before it reads both.
    std::optional<std::vector<double>> floorDirection;
    std::optional<int> floorMode;
};

// Reads every word from index `from` to the last as a feed rate and returns an empty string on
// success, else the problem. No words at all is no error and leaves the list empty. Callers read
// into a local vector, so a refused line stores nothing in the scenario.
std::string read_feeds(Args a, std::size_t from, std::vector<float>& feeds)
{
    for (std::size_t i = from; a.has(i); ++i) {
        std::size_t used = 0;
        // Starting below zero makes a word that std::stod throws on fail the range test too,
        // whatever its length is compared with.
        double feed = -1.0;
        try {
            // `used` must reach the end of the word, or trailing text would be dropped silently:
            // "250" gives used 3 of 3 and passes, "250mm" gives 3 of 5 and is refused. std::stod
            // also reads "inf" and "nan", which the finite test turns away.
            feed = std::stod(a.text(i), &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // A feed is held as a float: a larger one would not fit.
        if (used != a.text(i).size() || !std::isfinite(feed) || feed < 0.0 || feed > std::numeric_limits<float>::max())
            return "a feed rate is a number from 0 to 3.40282e+38: " + quoted(a.text(i));
        feeds.push_back(static_cast<float>(feed));
    }
    return {};
}

const ScenarioSettings toolPathScenarioSettings = {
    {"tool-path", "W", false, ToolPathContourClass,
     [](Scenario& s, Args a, int) {
         // Word 0 is the path's name, so the feeds start at word 1: `P1 100 250` declares path P1
         // with the feeds 100 and 250, one for each motion.
         std::vector<float> feeds;
         if (std::string problem = read_feeds(a, 1, feeds); !problem.empty())
             return problem;
         s.part<ToolPathScenario>().paths.emplace_back(a.text(0), feeds);
         return std::string();
     }},
    {"tool-path-chosen", "w i", true, ToolPathContourClass,
     [](Scenario& s, Args a, int) {
         ToolPathScenario& tp = s.part<ToolPathScenario>();
         // The search sees only the paths declared so far, which makes the order of scenario lines
         // matter: a choice written above its tool-path line is refused. The position is stored as
         // given, without comparing it with the number of paths.
         for (const auto& path : tp.paths)
             if (path.first == a.text(0)) {
                 tp.chosen = a.text(0);
                 tp.position = a.integer(1);
                 return std::string();
             }
         return "no tool-path " + a.text(0) + " declared before";
     }},
    {"tool-path-choice-refused", "i", true, ToolPathContourClass,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) == 0)
             return std::string("an error code is not 0");
         add_refusal(s, "CAM.DmTpBuilder", TPS::DmTpBuilder::ChooseToolPathOperation, a.integer(0));
         return std::string();
     }},
    {"tool-path-feeds", "W", true, ToolPathContourClass,
     [](Scenario& s, Args a, int) {
         std::vector<float> feeds;
         if (std::string problem = read_feeds(a, 0, feeds); !problem.empty())
             return problem;
         s.part<ToolPathScenario>().feeds = feeds;
         return std::string();
     }},
    {"floor-box", "n n n n n n", true, nullptr,
     [](Scenario& s, Args a, int) {
         std::vector<double> box;
         for (std::size_t i = 0; i < 6; ++i)
             box.push_back(a.number(i));
         // Each low coordinate is compared with its own high one, X with index 3, Y with 4 and Z
         // with 5. Equal values pass, so a flat box such as 0 0 0 100 50 0 is accepted, while 10 0
         // 0 5 50 20 is refused for its X.
         if (box[0] > box[3] || box[1] > box[4] || box[2] > box[5])
             return std::string("a box goes from its low corner to its high one");
         s.part<ToolPathScenario>().floorBox = box;
         return std::string();
     }},
    {"floor-direction", "n n n i", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<ToolPathScenario>().floorDirection = std::vector<double>{a.number(0), a.number(1), a.number(2)};
         s.part<ToolPathScenario>().floorMode = a.integer(3);
         return std::string();
     }},
    {"floor-distance-refused", "i", true, ToolPathContourClass,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) == 0)
             return std::string("an error code is not 0");
         add_refusal(s, TPS::SurfaceContourBuilderInterface, TPS::SurfaceContourBuilder::SetAutoAuxFloorDistanceOperation,
                     a.integer(0));
         return std::string();
     }},
    {"motion-listing", "i i", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<ToolPathScenario>().listing = std::make_pair(a.integer(0), a.integer(1));
         return std::string();
     }},
};

// Fills the builder's tool-path sub-builder in the order paths, choice, feeds. The choice names
// one of the paths, so they are all added before it is made.
void set_up_tool_path(TPS::SurfaceContourBuilder* builder, const ToolPathScenario& tp)
{
    TPS::DmTpBuilder* toolPath = builder->GetDmTpBuilder();
    for (const auto& [name, feeds] : tp.paths)
        toolPath->AddToolPath(name, feeds);
    if (tp.chosen) {
        toolPath->ChooseToolPath(*tp.chosen);
        toolPath->SetSelPosition(*tp.position);
    }
    if (tp.feeds)
        toolPath->ChooseFeeds(*tp.feeds);
}

// A blade dialog or tool-path panel opened on its own gets the sub-builder
// the surface-contour dialog would hand it.
Velkor::OM::MethodicObject* own_init_data(TPS::SurfaceContourBuilder* builder, const std::string& dialogClass)
{
    // The class name decides which sub-builder is handed over. A null result means the dialog
    // takes none of them, and the setup step then leaves the init data alone.
    if (dialogClass == "Velkor::CamUI::ToolAxisAdvanced" || dialogClass == "Velkor::CamUI::ToolAxisSwarfBlade")
        return builder->GetToolAxisAdvanced();
    if (dialogClass == "Velkor::CamUI::BladeCutLevels")
        return builder->GetCutLevels();
    if (dialogClass == "Velkor::CamUI::DmTpToolpathCi" || dialogClass == "Velkor::CamUI::DmTpMotionTypeCi")
        return builder->GetDmTpBuilder();
    return nullptr;
}

// The floor's box, and its direction on the builder and on the operation.
void set_up_floor(HostSetup& host, TPS::SurfaceContourBuilder* builder, const ToolPathScenario& tp)
{
    if (tp.floorBox)
        framecalc::set_part_box(tp.floorBox->data(), tp.floorBox->data() + 3);
    // The box above is set even without a direction, since the two come from separate scenario
    // lines. From here on there is nothing to do without one.
    if (!tp.floorDirection)
        return;
    if (builder) {
        builder->SetAutoAuxFloorDirection(tp.floorDirection->data());
        builder->SetAutoAuxFloorDirectionMode(*tp.floorMode);
    }
    // The operation's parameters get the same direction and mode as the builder. Both are written
    // from one declaration so that a dialog reading either source finds the same floor, and the
    // parameters get them even when the builder is of another class.
    if (Velkor::PARAM* param = host.param()) {
        PARAM_set_doubles(param, 3025, 3, tp.floorDirection->data());
        machina::set_param_int(param, 3026, *tp.floorMode);
    }
}

// Every dialog here is opened on a surface-contour builder. The first five get their init data
// from own_init_data, the floor from the operation's parameters in the setup step. A panel added
// to this table also needs a branch in one of those two places if it is to receive its own object.
const DialogFamilies toolPathDialogFamilies = {
    {"Velkor::CamUI::ToolAxisAdvanced", ToolPathContourClass, ToolPathContourClass, false},
    {"Velkor::CamUI::ToolAxisSwarfBlade", ToolPathContourClass, ToolPathContourClass, false},
    {"Velkor::CamUI::BladeCutLevels", ToolPathContourClass, ToolPathContourClass, false},
    {"Velkor::CamUI::DmTpToolpathCi", ToolPathContourClass, ToolPathContourClass, false},
    {"Velkor::CamUI::DmTpMotionTypeCi", ToolPathContourClass, ToolPathContourClass, false},
    {"Velkor::UICOMP_auto_floor", ToolPathContourClass, ToolPathContourClass, false},
};

const HostSetupSteps toolPathSetupSteps = {
    {SetupMoment::Host, "tool-path",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         const ToolPathScenario& tp = scenario.part<ToolPathScenario>();
         if (tp.listing)
             pathcalc::script_motion_listing(tp.listing->first, tp.listing->second);
         // The listing and the floor are not tied to the contour builder, so they are set up
         // before the early return. set_up_floor receives null for another builder and then skips
         // only its builder part.
         const bool contourBuilder = Velkor::OM::registry::is_a(builder, ToolPathContourClass);
         set_up_floor(host, contourBuilder ? static_cast<TPS::SurfaceContourBuilder*>(builder) : nullptr, tp);
         if (!contourBuilder)
             return;
         auto* contour = static_cast<TPS::SurfaceContourBuilder*>(builder);
         set_up_tool_path(contour, tp);
         if (Velkor::OM::MethodicObject* data = own_init_data(contour, host.dialog_class()))
             host.set_init_data(data);
         // The floor opened on its own edits the operation's parameters.
         if (host.dialog_class() == "Velkor::UICOMP_auto_floor" && host.param())
             host.set_init_data(host.param());
     }},
};

// select-entries "LIST" N...: selects entries N... (from 0) of the list box
// titled LIST, or of a group it is in; none: deselects all.
std::string read_select_entries(const std::string& rest, Action& action)
{
    std::string after;
    if (!quoted_word(rest, action.target, after))
        return "select-entries needs a quoted list title";
    std::size_t at = 0;
    // Walks the words after the title. When the last word ends the text, `end` is npos, and the
    // next search from there finds nothing, which ends the loop.
    while ((at = after.find_first_not_of(" \t", at)) != std::string::npos) {
        const std::size_t end = after.find_first_of(" \t", at);
        const std::string word = after.substr(at, end == std::string::npos ? std::string::npos : end - at);
        int entry = 0;
        // "none" counts only as the sole word. In `2 none` or `none 2` it reaches the number test
        // below and is refused. It returns with an empty number list, which play_select_entries
        // passes on as an empty selection.
        if (word == "none" && action.numbers.empty() && end == std::string::npos)
            return {};
        if (!parse_int(word, entry) || entry < 0)
            return "select-entries takes entry numbers from 0, or none: " + word;
        action.numbers.push_back(entry);
        at = end;
    }
    if (action.numbers.empty())
        return "select-entries needs entry numbers, or none";
    return {};
}

std::string play_select_entries(frameset::Session& session, const Action& action)
{
    std::string why;
    Velkor::UICOMP_list_box* list = list_box_titled(session, action.target, why);
    if (!list)
        return why;
    std::vector<int> rows;
    // The action holds its numbers as doubles, but read_select_entries stored parsed ints, so the
    // conversion back loses nothing.
    for (double number : action.numbers)
        rows.push_back(static_cast<int>(number));
    if (!list->user_select(rows))
        return "list box " + quoted(action.target) + " has " + std::to_string(list->ask_num_items()) + " entries";
    session.idle();
    return {};
}

// move-entry "LIST" FROM TO: drags entry FROM of the list box to the place of
// entry TO, one place at a time; the list tells its owner of the new order
// with the moved entry selected.
std::string read_move_entry(const std::string& rest, Action& action)
{
    std::string after;
    if (!quoted_word(rest, action.target, after))
        return "move-entry needs a quoted list title";
    const std::vector<std::string> places = words_of(after);
    // FROM goes into action.code and TO into action.to, both counted from 0. Only their sign can
    // be checked here; the upper bound waits for play_move_entry, where the list is known.
    if (places.size() != 2 || !parse_int(places[0], action.code) || !parse_int(places[1], action.to) ||
        action.code < 0 || action.to < 0)
        return "move-entry needs a list title and two entries from 0";
    return {};
}

std::string play_move_entry(frameset::Session& session, const Action& action)
{
    std::string why;
    Velkor::UICOMP_list_box* list = list_box_titled(session, action.target, why);
    if (!list)
        return why;
    if (action.code >= list->ask_num_items() || action.to >= list->ask_num_items())
        return "list box " + quoted(action.target) + " has " + std::to_string(list->ask_num_items()) + " entries";
    if (!list->user_select({action.code}))
        return "list box " + quoted(action.target) + " refused the selection";
    session.idle();
    // Each pass moves the selected entry one place towards TO, passing true when TO lies at a
    // lower index. FROM 3 TO 1 runs with `at` 3 and 2, two moves with true; FROM 1 TO 3 makes two
    // with false. Equal places make no move.
    for (int at = action.code; at != action.to; at += action.to < at ? -1 : 1)
        list->user_move(action.to < at);
    // The selection is asked of the list after the moves, not worked out from TO, and then
    // selected again as a user would.
    const std::vector<int> moved = list->ask_selected();
    list->user_select(moved);
    session.idle();
    return {};
}

// The floor of the dialog: the dialog itself, or the first one it holds.
Velkor::UICOMP_auto_floor* floor_of(const std::vector<frameset::Node>& nodes)
{
    // Depth first: a node is tested before its children, and a whole branch is searched before the
    // next sibling, so the first floor in tree order wins.
    for (const frameset::Node& node : nodes) {
        if (Velkor::OM::registry::is_a(node.component, "Velkor::UICOMP_auto_floor"))
            return static_cast<Velkor::UICOMP_auto_floor*>(node.component);
        if (Velkor::UICOMP_auto_floor* found = floor_of(node.children))
            return found;
    }
    return nullptr;
}

Velkor::UICOMP_auto_floor* shown_floor(frameset::Session& session, std::string& why)
{
    Velkor::UICOMP* dialog = session.dialog();
    Velkor::UICOMP_auto_floor* floor = Velkor::OM::registry::is_a(dialog, "Velkor::UICOMP_auto_floor")
                                           ? static_cast<Velkor::UICOMP_auto_floor*>(dialog)
                                           : floor_of(session.tree().tree());
    // `why` doubles as the verdict: any text in it makes the return value null. Callers must
    // therefore pass in an empty string and may show it as it is when they get null. The input box
    // stands for the whole floor here, so a floor whose box is hidden can be neither dragged nor
    // typed into.
    if (!floor || !floor->GetInputBox())
        why = "the dialog shows no automatic auxiliary floor";
    else if (!floor->GetInputBox()->is_visible())
        why = "the automatic auxiliary floor is hidden";
    return why.empty() ? floor : nullptr;
}

// drag-floor DISTANCE, type-floor X: drags the floor's handle by DISTANCE and
// lets go; types X into its box in the graphics window.
std::string read_floor_number(const std::string& rest, Action& action)
{
    std::size_t used = 0;
    double value = 0.0;
    try {
        value = std::stod(rest, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // Blanks after the number are allowed, other text is not: "2.5" followed by a space passes,
    // "2.5 3" is refused. A negative value is accepted. An exception leaves `used` at 0, which is
    // refused here.
    if (used == 0 || rest.find_first_not_of(" \t", used) != std::string::npos || !std::isfinite(value))
        return "a floor action takes one finite number";
    // The list is replaced, not appended to, so it holds exactly one number and both play
    // functions can take front() without a test.
    action.numbers = {value};
    return {};
}

std::string play_drag_floor(frameset::Session& session, const Action& action)
{
    std::string why;
    Velkor::UICOMP_auto_floor* floor = shown_floor(session, why);
    if (!floor)
        return why;
    frameset::user_drags(floor->GetDistanceHandle(), action.numbers.front(), true);
    session.idle();
    return {};
}

std::string play_type_floor(frameset::Session& session, const Action& action)
{
    std::string why;
    Velkor::UICOMP_auto_floor* floor = shown_floor(session, why);
    if (!floor)
        return why;
    frameset::user_enters_floating(floor->GetInputBox(), action.numbers.front());
    session.idle();
    return {};
}

const ScriptActions toolPathScriptActions = {
    {"select-entries", read_select_entries, play_select_entries},
    {"move-entry", read_move_entry, play_move_entry},
    {"drag-floor", read_floor_number, play_drag_floor},
    {"type-floor", read_floor_number, play_type_floor},
};

} // namespace

} // namespace hostprogram
