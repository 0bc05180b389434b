// The host state of the surface-contour dialog's tool-path drive method that
// a scenario declares (the CLSF's tool paths with the feed rates of their
// motions, the chosen path and feeds, the legacy listing's answers), the
// list-box action that picks its entries, and the lines on which the
// tool-path panels and the blade dialogs open on their own.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Reach.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/BladeToolAxisBuilders.hxx"
#include "artisan/DmTpBuilder.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "frameset/ListBox.hxx"
#include "frameset/Session.hxx"
#include "kernos/Registry.hxx"
#include "pathcalc/Clsf.hxx"

namespace hostprogram {

namespace {

namespace TPS = Velkor::CamBuilder;

constexpr const char* ToolPathContourClass = "Velkor::CamBuilder::SurfaceContourBuilder";

struct ToolPathScenario {
    std::vector<std::pair<std::string, std::vector<float>>> paths;
    std::optional<std::string> chosen;
    std::optional<int> position;
    std::optional<std::vector<float>> feeds;
    std::optional<std::pair<int, int>> listing;
};

std::string read_feeds(Args a, std::size_t from, std::vector<float>& feeds)
{
    for (std::size_t i = from; a.has(i); ++i) {
        if (a.number(i) < 0.0)
            return "a feed rate is not below 0: " + a.text(i);
        feeds.push_back(static_cast<float>(a.number(i)));
    }
    return {};
}

const ScenarioSettings toolPathScenarioSettings = {
    {"tool-path", "w n?", false, ToolPathContourClass,
     [](Scenario& s, Args a, int) {
         std::vector<float> feeds;
         if (std::string problem = read_feeds(a, 1, feeds); !problem.empty())
             return problem;
         s.part<ToolPathScenario>().paths.emplace_back(a.text(0), feeds);
         return std::string();
     }},
    {"tool-path-chosen", "w i", true, ToolPathContourClass,
     [](Scenario& s, Args a, int) {
         ToolPathScenario& tp = s.part<ToolPathScenario>();
         for (const auto& path : tp.paths)
             if (path.first == a.text(0)) {
                 tp.chosen = a.text(0);
                 tp.position = a.integer(1);
                 return std::string();
             }
         return "no tool-path " + a.text(0) + " declared before";
     }},
    {"tool-path-feeds", "n", true, ToolPathContourClass,
     [](Scenario& s, Args a, int) {
         std::vector<float> feeds;
         if (std::string problem = read_feeds(a, 0, feeds); !problem.empty())
             return problem;
         s.part<ToolPathScenario>().feeds = feeds;
         return std::string();
     }},
    {"motion-listing", "i i", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<ToolPathScenario>().listing = std::make_pair(a.integer(0), a.integer(1));
         return std::string();
     }},
};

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
    if (dialogClass == "Velkor::CamUI::ToolAxisAdvanced" || dialogClass == "Velkor::CamUI::ToolAxisSwarfBlade")
        return builder->GetToolAxisAdvanced();
    if (dialogClass == "Velkor::CamUI::BladeCutLevels")
        return builder->GetCutLevels();
    if (dialogClass == "Velkor::CamUI::DmTpToolpathCi" || dialogClass == "Velkor::CamUI::DmTpMotionTypeCi")
        return builder->GetDmTpBuilder();
    return nullptr;
}

const DialogFamilies toolPathDialogFamilies = {
    {"Velkor::CamUI::ToolAxisAdvanced", ToolPathContourClass, ToolPathContourClass, false},
    {"Velkor::CamUI::ToolAxisSwarfBlade", ToolPathContourClass, ToolPathContourClass, false},
    {"Velkor::CamUI::BladeCutLevels", ToolPathContourClass, ToolPathContourClass, false},
    {"Velkor::CamUI::DmTpToolpathCi", ToolPathContourClass, ToolPathContourClass, false},
    {"Velkor::CamUI::DmTpMotionTypeCi", ToolPathContourClass, ToolPathContourClass, false},
};

const HostSetupSteps toolPathSetupSteps = {
    {SetupMoment::Host, "tool-path",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         const ToolPathScenario& tp = scenario.part<ToolPathScenario>();
         if (tp.listing)
             pathcalc::script_motion_listing(tp.listing->first, tp.listing->second);
         if (!Velkor::OM::registry::is_a(builder, ToolPathContourClass))
             return;
         auto* contour = static_cast<TPS::SurfaceContourBuilder*>(builder);
         set_up_tool_path(contour, tp);
         if (Velkor::OM::MethodicObject* data = own_init_data(contour, host.dialog_class()))
             host.set_init_data(data);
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
    while ((at = after.find_first_not_of(" \t", at)) != std::string::npos) {
        const std::size_t end = after.find_first_of(" \t", at);
        const std::string word = after.substr(at, end == std::string::npos ? std::string::npos : end - at);
        int entry = 0;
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
    const auto& tree = session.tree().tree();
    const frameset::Node* found = reachable_named(
        tree,
        [&](const frameset::Node& node) {
            if (!Velkor::OM::registry::is_a(node.component, "Velkor::UICOMP_list_box"))
                return LabelMatch{};
            LabelMatch match;
            for (const frameset::Node* around : path_to(tree, node.component))
                match = closer(match, match_label(action.target, around->component->ask_label()));
            return match;
        },
        why);
    if (!found)
        return "list box " + quoted(action.target) + " " + (why.empty() ? "is not in the dialog" : why);
    std::vector<int> rows;
    for (double number : action.numbers)
        rows.push_back(static_cast<int>(number));
    auto* list = static_cast<Velkor::UICOMP_list_box*>(found->component);
    if (!list->user_select(rows))
        return "list box " + quoted(action.target) + " has " + std::to_string(list->ask_num_items()) + " entries";
    session.idle();
    return {};
}

const ScriptActions toolPathScriptActions = {
    {"select-entries", read_select_entries, play_select_entries},
};

} // namespace

} // namespace hostprogram
