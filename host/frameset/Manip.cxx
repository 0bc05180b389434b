/*
 * Holds the manipulator's frame, labels, handles and settings, and plays a user's drag on it. The
 * set and ask methods copy values in and out of the object and record each call. A drag enters
 * through user_drags_manip, which stores the new frame and the event details, tells the listener,
 * and then delivers the event. Handlers read the details back through the ask methods while the
 * delivery runs.
 */
#include "frameset/Manip.hxx"

#include <algorithm>

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

namespace {

const int manipClass = OM::registry::add_host_class_of<UICOMP_manip>("Velkor::UICOMP_manip", "Velkor::UICOMP");

std::string manip_frame_text(const double origin[3], const double* orientation)
{
    std::string text = "(" + standin::args(origin[0], origin[1], origin[2]) + ")";
    if (orientation)
        text += " z (" + standin::args(orientation[6], orientation[7], orientation[8]) + ")";
    return text;
}

} // namespace

void UICOMP_manip::ask_origin(double origin[3])
{
    // The copy comes before the record, since the trace shows the origin handed back.
    std::copy(m_origin, m_origin + 3, origin);
    standin::record("UICOMP_manip::ask_origin", standin::args(this), manip_frame_text(origin, nullptr));
}

void UICOMP_manip::set_origin(const double origin[3])
{
    standin::record("UICOMP_manip::set_origin", standin::args(this) + ", " + manip_frame_text(origin, nullptr));
    std::copy(origin, origin + 3, m_origin);
}

void UICOMP_manip::ask_orientation(double orientation[9])
{
    std::copy(m_orientation, m_orientation + 9, orientation);
    standin::record("UICOMP_manip::ask_orientation", standin::args(this));
}

void UICOMP_manip::set_orientation(const double orientation[9])
{
    standin::record("UICOMP_manip::set_orientation", standin::args(this));
    // The nine values are stored as given; nothing here checks that the axes are unit length or
    // perpendicular.
    std::copy(orientation, orientation + 9, m_orientation);
}

void UICOMP_manip::set_axis_labels(const char* x, const char* y, const char* z)
{
    standin::record("UICOMP_manip::set_axis_labels", standin::args(this, x, y, z));
    // A null label is stored as an empty string, so the list has three entries after the first
    // call.
    m_axisLabels = {x ? x : "", y ? y : "", z ? z : ""};
}

void UICOMP_manip::SetVisibilityOfIndividualHandles(const bool visible[10])
{
    // The trace shows the handles as ten digits in array order; with only the first three visible
    // it reads 1110000000.
    std::string shown;
    for (int i = 0; i < 10; ++i)
        shown += visible[i] ? '1' : '0';
    standin::record("UICOMP_manip::SetVisibilityOfIndividualHandles", standin::args(this) + ", " + shown);
    std::copy(visible, visible + 10, m_handles);
}

void UICOMP_manip::set_setting(int setting)
{
    standin::record("UICOMP_manip::set_setting", standin::args(this, setting));
    m_setting = setting;
}

void UICOMP_manip::SetHasOriginGwif(bool has)
{
    standin::record("UICOMP_manip::SetHasOriginGwif", standin::args(this, has));
    m_originGwif = has;
}

int UICOMP_manip::ask_manip_event()
{
    standin::record("UICOMP_manip::ask_manip_event", standin::args(this), std::to_string(m_event));
    return m_event;
}

int UICOMP_manip::ask_mode()
{
    standin::record("UICOMP_manip::ask_mode", standin::args(this), std::to_string(m_mode));
    return m_mode;
}

double UICOMP_manip::ask_scalar_value()
{
    standin::record("UICOMP_manip::ask_scalar_value", standin::args(this), standin::arg_text(m_scalar));
    return m_scalar;
}

UICOMP_manip* UICOMP_manipFactory::Create(const char* label)
{
    auto* manip = static_cast<UICOMP_manip*>(OM::registry::create(manipClass, 1, nullptr));
    manip->assign_label(label);
    standin::record("UICOMP_manipFactory::Create", standin::args(label), standin::describe(manip));
    return manip;
}

void UICOMP_manip_set_listener(UICOMP_manip* manip, UI::FW::IManipListener* listener)
{
    standin::record("UICOMP_manip_set_listener", standin::args(manip));
    // The manipulator keeps a single listener that it does not own. A new one replaces the old,
    // and null stops the notifications.
    if (manip)
        manip->m_listener = listener;
}

struct frameset_manip {
    static Velkor::OM::UpdateResult drag(Velkor::UICOMP_manip* manip, const double origin[3],
                                         const double orientation[9], bool finished, int mode, double scalar)
    {
        // The frame and the event details must be in place before anyone is told, so that the
        // listener and the event handlers see the new values.
        std::copy(origin, origin + 3, manip->m_origin);
        std::copy(orientation, orientation + 9, manip->m_orientation);
        manip->m_event = finished ? 2 : 1;
        manip->m_mode = mode;
        manip->m_scalar = scalar;
        // The listener gets reason 1 even for the final step; only the event code, 2 instead of 1,
        // tells the end of a drag.
        if (manip->m_listener)
            manip->m_listener->OnManipulatorDrag(1);
        Velkor::OM::UpdateResult result = Velkor::UIFW_events::Deliver(manip);
        // Only the event code returns to 0 after the delivery. The frame, mode and scalar keep
        // their last values until something sets them again.
        manip->m_event = 0;
        return result;
    }
};

} // namespace Velkor

namespace frameset {

Velkor::OM::UpdateResult user_drags_manip(Velkor::UICOMP_manip* manip, const double origin[3],
                                          const double orientation[9], bool finished, int mode, double scalar)
{
    // A null manipulator reports the drag as not handled, without notifying anyone.
    return manip ? Velkor::frameset_manip::drag(manip, origin, orientation, finished, mode, scalar) : Velkor::OM::UpdateNotHandled;
}

} // namespace frameset
