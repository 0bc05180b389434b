/*
 * Shows and hides components according to what watched widgets currently display. Each owner has a
 * manager holding states, a widget paired with an expected text, and ties that link a component's
 * visibility to a state number. Adding either, or calling follow_states for a widget, works the
 * ties out afresh from the live widgets, so no result is stored. One static map owns the managers,
 * which are made on first request.
 */
#include "frameset/StateManager.hxx"

#include <map>
#include <string>
#include <vector>

#include "frameset/UICOMP.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

struct UIFW_state_manager::Detail {
    struct State {
        int id = 0;
        UICOMP* widget = nullptr;
        std::string property;
        std::string value;
    };
    // Several entries may share an id; they are alternatives, and one match makes the state hold.
    std::vector<State> states;
    std::vector<UIFW_state_dependency_s> ties;
};

// Every component's manager, until the component goes or the host resets.
struct UIFW_state_managers {
    static std::map<const UICOMP*, UIFW_state_manager*>& all()
    {
        static std::map<const UICOMP*, UIFW_state_manager*> managers;
        return managers;
    }
    static UIFW_state_manager* of(UICOMP* owner)
    {
        // A reference into the map: a new owner gets a null entry here, which the assignment below
        // fills in place.
        UIFW_state_manager*& manager = all()[owner];
        if (!manager)
            manager = new UIFW_state_manager(owner);
        return manager;
    }
    static void drop(const UICOMP* owner)
    {
        auto found = all().find(owner);
        // An owner that never asked for a manager has nothing to drop.
        if (found == all().end())
            return;
        delete found->second;
        all().erase(found);
    }
    static void clear()
    {
        for (auto& [owner, manager] : all())
            delete manager;
        all().clear();
    }
    static bool watches(const UIFW_state_manager& manager, const UICOMP* widget)
    {
        for (const UIFW_state_manager::Detail::State& state : manager.m_detail->states)
            if (state.widget == widget)
                return true;
        return false;
    }
    // The ties of a state shown or hidden as the state now stands.
    static void apply(const UIFW_state_manager& manager)
    {
        for (const UIFW_state_dependency_s& tie : manager.m_detail->ties) {
            // Only ties with bit 1 set control visibility. A tie can outlast its component, so
            // liveness is checked before the pointer is used.
            if (!(tie.flags & 1) || !tie.component || !OM::registry::is_live(tie.component))
                continue;
            // Bit 2 inverts the tie. While the state holds, flags 1 gives true != false and shows
            // the component; flags 3 gives true != true and hides it.
            const bool shown = manager.holds(tie.state) != ((tie.flags & 2) != 0);
            tie.component->show_by_host(shown);
        }
    }
};

namespace {

const bool stateManagersResetHook = [] {
    standin::on_reset([] { UIFW_state_managers::clear(); });
    return true;
}();

// What a widget's value is, as a state compares it.
std::string shown_value(UICOMP* widget)
{
    if (auto* choices = dynamic_cast<UICOMP_enum*>(widget)) {
        const std::vector<std::string>& texts = choices->ask_choices();
        const int value = choices->ask_value();
        // The value is an index into the choices: 1 with the texts "A" and "B" gives "B", while -1
        // or 2 gives an empty string, as does a widget that is neither an enum nor a string.
        return value >= 0 && value < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(value)]
                                                                      : std::string();
    }
    if (auto* text = dynamic_cast<UICOMP_string*>(widget))
        return text->ask_value();
    return {};
}

} // namespace

UIFW_state_manager::UIFW_state_manager(UICOMP* owner) : m_owner(owner), m_detail(new Detail) {}

UIFW_state_manager::~UIFW_state_manager() { delete m_detail; }

UIFW_state_manager* UICOMP::GetStateMgr()
{
    standin::record("UICOMP::GetStateMgr", standin::args(this));
    return UIFW_state_managers::of(this);
}

void UIFW_state_manager::AddState(int state, UICOMP* widget, const char* property, const char* value)
{
    standin::record("UIFW_state_manager::AddState",
                    standin::args(m_owner, state, widget, property ? property : "", value ? value : ""));
    // Null texts are stored as empty ones, because a std::string cannot be built from a null
    // pointer.
    m_detail->states.push_back({state, widget, property ? property : "", value ? value : ""});
    // Ties may have been added before this state, so they are applied now; states and ties can
    // come in either order.
    UIFW_state_managers::apply(*this);
}

void UIFW_state_manager::AddDependencies(const UIFW_state_dependency_s* dependencies, int count)
{
    standin::record("UIFW_state_manager::AddDependencies", standin::args(m_owner, count));
    // A null array adds nothing whatever the count. The entries are copied, so the caller's array
    // need not outlive the call.
    for (int i = 0; dependencies && i < count; ++i)
        m_detail->ties.push_back(dependencies[i]);
    UIFW_state_managers::apply(*this);
}

bool UIFW_state_manager::holds(int state) const
{
    for (const Detail::State& each : m_detail->states)
        if (each.id == state && each.widget && OM::registry::is_live(each.widget) &&
            shown_value(each.widget) == each.value)
            return true;
    return false;
}

int UIFW_state_manager::dependency_count() const { return static_cast<int>(m_detail->ties.size()); }

} // namespace Velkor

namespace frameset {

void follow_states(Velkor::UICOMP* widget)
{
    for (auto& [owner, manager] : Velkor::UIFW_state_managers::all())
        if (Velkor::OM::registry::is_live(owner) && Velkor::UIFW_state_managers::watches(*manager, widget))
            Velkor::UIFW_state_managers::apply(*manager);
}

void drop_state_manager(const Velkor::UICOMP* owner) { Velkor::UIFW_state_managers::drop(owner); }

} // namespace frameset
