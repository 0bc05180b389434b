// Picking an arrow in the graphics window: the focus goes to the component
// that owns the arrow when the arrow was made to tell of it.
#include "frameset/Handles.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace {

// The component whose arrow the user picked last.
const Velkor::UICOMP*& lastPickedArrow()
{
    static const Velkor::UICOMP* picked = nullptr;
    return picked;
}

const int arrowPickReset = [] {
    standin::on_reset([] { lastPickedArrow() = nullptr; });
    return 0;
}();

Velkor::UICOMP* arrowComponent(const Velkor::UIFW_vector_handle* handle)
{
    Velkor::OM::Object* owner = handle->GetOwner();
    return Velkor::OM::registry::is_a(owner, "Velkor::UICOMP") ? static_cast<Velkor::UICOMP*>(owner) : nullptr;
}

} // namespace

namespace Velkor {

void UIFW_handle::set_focus_notification(bool on)
{
    standin::record("UIFW_handle::set_focus_notification", standin::args(this, on));
    m_focusNotification = on;
}

} // namespace Velkor

namespace frameset {

bool user_picks_arrow(Velkor::UIFW_vector_handle* handle)
{
    Velkor::UICOMP* arrow = handle && handle->notifies_focus() ? arrowComponent(handle) : nullptr;
    if (!arrow || !arrow->ask_visibility())
        return false;
    standin::record("UIFW_vector_handle::Pick", standin::args(handle));
    const Velkor::UICOMP* previous = lastPickedArrow();
    lastPickedArrow() = arrow;
    if (previous && previous != arrow && Velkor::OM::registry::is_live(previous)) {
        auto* lost = const_cast<Velkor::UICOMP*>(previous);
        if (Velkor::UICOMP* owner = lost->ask_parent())
            owner->focus_notify(lost, false);
    }
    if (Velkor::UICOMP* owner = arrow->ask_parent())
        owner->focus_notify(arrow, true);
    return true;
}

} // namespace frameset
