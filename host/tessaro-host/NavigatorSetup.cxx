// The sub-operation navigator in the host program: groups of an operation's
// sub-operations, sub-operations the navigator may not delete or move, and
// the script actions that undo to a named mark and write the operation's
// sub-operations into the host log.
#include <algorithm>
#include <string>
#include <vector>

#include "ItemFile.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/OperationBuilder.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "frameset/Session.hxx"
#include "frameset/UICOMP.hxx"
#include "kernos/Registry.hxx"
#include "machina/ToolPath.hxx"
#include "register/Undo.hxx"
#include "standin/Standin.hxx"

namespace hostprogram {

namespace {

// What the navigator's settings declare (Scenario::part).
struct NavigatorScenario {
    struct Group {
        std::string name;
        std::vector<std::string> members;
    };
    std::vector<Group> groups;
    std::vector<std::string> locked;
    struct Feed {
        std::string name;
        Velkor::Cam::Subop::Feed feed;
    };
    std::vector<Feed> feeds;
    bool massEdit = false;
};

constexpr const char* NavigatorBuilder = "Velkor::CamBuilder::OperationBuilder";

NavigatorScenario& navigator_of(Scenario& scenario) { return scenario.part<NavigatorScenario>(); }

Velkor::CamBuilder::SubopRootContainer* container_of(Velkor::OM::Object* builder)
{
    if (!Velkor::OM::registry::is_a(builder, NavigatorBuilder))
        return nullptr;
    return static_cast<Velkor::CamBuilder::OperationBuilder*>(builder)->GetRootContainer();
}

Velkor::Cam::Subop* subop_named(Velkor::CamBuilder::SubopRootContainer* container, const std::string& name)
{
    const auto& subops = container->subops();
    auto found = std::find_if(subops.begin(), subops.end(), [&](const Velkor::Cam::Subop* subop) {
        return subop->name() == name;
    });
    return found == subops.end() ? nullptr : *found;
}

// The sub-operations the container was given (path-subop) are grouped and locked.
void set_up_navigator(Velkor::OM::Object* builder, const NavigatorScenario& scenario)
{
    Velkor::CamBuilder::SubopRootContainer* container = container_of(builder);
    if (!container)
        return;
    for (const NavigatorScenario::Group& group : scenario.groups) {
        std::vector<Velkor::Cam::Subop*> members;
        for (const std::string& name : group.members)
            if (Velkor::Cam::Subop* member = subop_named(container, name))
                members.push_back(member);
        container->GroupSubops(group.name.c_str(), members);
    }
    for (const std::string& name : scenario.locked)
        if (Velkor::Cam::Subop* subop = subop_named(container, name))
            subop->set_permissions({true, true, false, false});
    for (const NavigatorScenario::Feed& feed : scenario.feeds)
        if (Velkor::Cam::Subop* subop = subop_named(container, feed.name))
            subop->set_feed(feed.feed);
    container->set_mass_edit(scenario.massEdit);
}

const ScenarioSettings navigatorSettings = {
    {"subop-group", "wW", false, NavigatorBuilder,
     [](Scenario& s, Args a, int) {
         NavigatorScenario::Group group{a.text(0), {}};
         for (std::size_t i = 1; i < a.size(); ++i) {
             const std::string& member = a.text(i);
             if (std::find(group.members.begin(), group.members.end(), member) != group.members.end())
                 return "sub-operation " + quoted(member) + " named twice";
             group.members.push_back(member);
         }
         navigator_of(s).groups.push_back(group);
         return std::string();
     }},
    {"subop-locked", "W", false, NavigatorBuilder,
     [](Scenario& s, Args a, int) {
         for (std::size_t i = 0; i < a.size(); ++i)
             navigator_of(s).locked.push_back(a.text(i));
         return std::string();
     }},
    // Stored values outside the choices are allowed: the dialog must show them soundly.
    {"subop-feed", "w i i n", false, NavigatorBuilder,
     [](Scenario& s, Args a, int) {
         NavigatorScenario::Feed feed{a.text(0), {a.integer(1, -1000, 1000), a.integer(2, -1000, 1000), a.number(3)}};
         navigator_of(s).feeds.push_back(feed);
         return std::string();
     }},
    {"subop-mass-edit", "b", true, NavigatorBuilder,
     [](Scenario& s, Args a, int) {
         navigator_of(s).massEdit = a.flag(0);
         return std::string();
     }},
};

// A move page opens on a move command; without a root container its page
// makes no move builder of its own.
const DialogFamilies navigatorDialogFamilies = {
    {"Velkor::CamUI::Move", "Velkor::CamBuilder::SubopMoveBuilder", "Velkor::CamBuilder::SubopMoveBuilder", true},
};

const HostSetupSteps navigatorSetupSteps = {
    {SetupMoment::Host, "navigator",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_navigator(builder, scenario.part<NavigatorScenario>());
     }},
};

// The operation's sub-operations, a group's members after it indented, in the host log.
std::string record_outline(frameset::Session& session)
{
    Velkor::CamBuilder::SubopRootContainer* container =
        container_of(session.dialog() ? session.dialog()->GetBuilder() : nullptr);
    if (!container)
        return "the dialog's builder holds no sub-operations";
    std::string text;
    for (const std::string& line : container->outline())
        text += (text.empty() ? "" : " | ") + line;
    standin::record("operation outline", text);
    return {};
}

// Each move's motion type, feed type and feed rate, in the host log.
std::string record_feeds(frameset::Session& session)
{
    Velkor::CamBuilder::SubopRootContainer* container =
        container_of(session.dialog() ? session.dialog()->GetBuilder() : nullptr);
    if (!container)
        return "the dialog's builder holds no sub-operations";
    std::string text;
    for (const Velkor::Cam::Subop* subop : container->subops()) {
        const Velkor::Cam::Subop::Feed& feed = subop->feed();
        text += (text.empty() ? "" : " | ") + subop->name() + " motion " + std::to_string(feed.motionType) +
                " feed type " + std::to_string(feed.feedType) + " feed rate " + standin::arg_text(feed.feedRate);
    }
    standin::record("subop feeds", text);
    return {};
}

const ScriptActions navigatorScriptActions = {
    {"undo",
     [](const std::string& rest, Action& action) {
         std::string after;
         if (!quoted_word(rest, action.target, after) || !words_of(after).empty())
             return std::string("undo needs one quoted undo mark name");
         return std::string();
     },
     [](frameset::Session& session, const Action& action) {
         const UNDO_mark_t mark = undo::last_mark_named(action.target);
         if (!mark)
             return "no undo mark " + quoted(action.target);
         if (UNDO_VQ_undo_to_mark(mark, action.target.c_str()) != 0)
             return "undo to " + quoted(action.target) + " refused";
         // The undo is a command of its own: the host hands the dialog back after it.
         session.hijack();
         // A dialog without sub-operations has no outline to write.
         if (!container_of(session.dialog() ? session.dialog()->GetBuilder() : nullptr))
             return std::string();
         return record_outline(session);
     }},
    {"outline",
     [](const std::string& rest, Action&) {
         return words_of(rest).empty() ? std::string() : std::string("outline takes nothing");
     },
     [](frameset::Session& session, const Action&) { return record_outline(session); }},
    {"subop-feeds",
     [](const std::string& rest, Action&) {
         return words_of(rest).empty() ? std::string() : std::string("subop-feeds takes nothing");
     },
     [](frameset::Session& session, const Action&) { return record_feeds(session); }},
};

} // namespace

} // namespace hostprogram
