// A dialog's state manager (UICOMP::GetStateMgr): named states, each of which
// holds while a widget's property has a given value, and the components tied
// to them, which the host shows and hides as the states come and go.
#pragma once

namespace Velkor {

class UICOMP;

// One tie of a component to a state. Flag bit 1: the state decides whether
// the component shows; bit 2 with it: the component shows while the state
// does not hold (3: hidden while it holds).
struct UIFW_state_dependency_s {
    UICOMP* component;
    int state;
    int flags;
};

class UIFW_state_manager {
public:
    // State `state` holds while property `property` of `widget` has the value
    // `value` (for a choice list, the text of its current choice).
    void AddState(int state, UICOMP* widget, const char* property, const char* value);
    // Ties the `count` components of `dependencies` to their states; the host
    // shows and hides them at once, and whenever a state comes or goes.
    void AddDependencies(const UIFW_state_dependency_s* dependencies, int count);

    UIFW_state_manager(const UIFW_state_manager&) = delete;
    UIFW_state_manager& operator=(const UIFW_state_manager&) = delete;

#ifdef TESSARO_STANDIN
    // Whether the state holds now (false for a state never added).
    bool holds(int state) const;
    // How many ties the manager keeps.
    int dependency_count() const;
#endif

private:
    // Each component's manager is the host's, made on the first GetStateMgr.
    friend struct UIFW_state_managers;
    explicit UIFW_state_manager(UICOMP* owner);
    ~UIFW_state_manager();

    struct Detail;
    UICOMP* m_owner = nullptr;
    Detail* m_detail = nullptr;
};

} // namespace Velkor

namespace frameset {
#ifdef TESSARO_STANDIN
// The host follows a change of `widget`'s value: every state that watches it
// is evaluated again and the components tied to it shown or hidden.
void follow_states(Velkor::UICOMP* widget);
// The manager of a component that goes, with it.
void drop_state_manager(const Velkor::UICOMP* owner);
#endif
} // namespace frameset
