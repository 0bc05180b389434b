/*
 * Keeps an offset equal in a dialog field, a floating field and a linear handle. Each update finds
 * which of the three the user changed, works out the difference, writes the value to the others
 * and moves the handle's base by that difference. The handle itself rests at a fixed share of the
 * view, so a drag is read as its distance from that rest length and not as the offset.
 */
#include "framework/CamUI_OffsetWithHandle.hxx"

#include <cmath>

#include "forma/DialogItem.hxx"
#include "frameset/Graphics.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "kernos/Memory.hxx"
#include "numera/Tolerance.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* OffsetTitle = "Offset";
constexpr int HandleFont = 1;
constexpr int HandleArrow = 1;
constexpr double HandleViewFraction = 0.5;

bool IsDragEvent(int event) { return event == 1 || event == 2; }

} // namespace

void OffsetWithHandle::implement_init(Velkor::OM::MethodicObject* data)
{
    const double length = GetHandleLength();
    // The observer comes before the handle, which takes it as an argument; its events are what
    // update reads as drags.
    set_m_offsetObserver(Velkor::UIFW_double_observerFactory::Create(OffsetTitle, length));
    const Velkor::Point3 origin{0.0, 0.0, 0.0};
    const Velkor::Vector3 direction{0.0, 0.0, 1.0};
    set_m_offsetHandle(Velkor::UIFW_linear_handleFactory::Create(nullptr, m_offsetObserver, length, &origin, &direction));
    m_offsetHandle->SetFont(HandleFont);
    create_tree(data, true);
    // The floating dialog keeps its own copy of the item.
    auto* item = static_cast<MT_item_s*>(SM_alloc(sizeof(MT_item_s)));
    MT_initialize_item(item);
    item->type = MT_ask_component_type(ComponentTypeGuid);
    item->component = m_offsetGwif;
    set_m_gwifDialog(Velkor::UIFW_gwif_dialogFactory::Create(0, item, nullptr, 1));
    SM_free(item);
    if (!m_offsetGwif)
        return;
    m_offsetGwif->SetDontTraverseOnAskDialog(true);
    if (Velkor::UIFW_dialog* dialog = Velkor::UIFW_dialog::Of(m_offsetGwif))
        dialog->SetForGwif(true);
}

void OffsetWithHandle::set_default_configuration()
{
    UICOMP::set_default_configuration();
    // Either field may be missing, so both loops of this kind skip null. The minimum covers the
    // fields; a drag is held at zero by update itself.
    for (Velkor::UICOMP_double* field : {m_offset, m_offsetGwif}) {
        if (!field)
            continue;
        Velkor::UI::FW::SetStringProperty(field, "Title", OffsetTitle);
        Velkor::UI::FW::SetDoubleProperty(field, "MinimumValue", 0.0);
    }
}

double OffsetWithHandle::GetHandleLength() { return DSS_ask_length_in_view(DSS_VIEW_ask_work_vseq(), HandleViewFraction); }

void OffsetWithHandle::SetLabel(const char* label)
{
    for (Velkor::UICOMP_double* field : {m_offset, m_offsetGwif})
        if (field)
            Velkor::UI::FW::SetStringProperty(field, "Title", label);
}

void OffsetWithHandle::SetValue(double value)
{
    // Changes the two fields only; the handle stays where it is until MoveHandle or SetHandle is
    // called.
    for (Velkor::UICOMP_double* field : {m_offset, m_offsetGwif})
        if (field)
            field->set_value(value);
}

double OffsetWithHandle::GetValue() { return m_offsetGwif ? m_offsetGwif->ask_value() : 0.0; }

void OffsetWithHandle::SetVisibility(bool visible, bool withHandle)
{
    set_visibility(visible);
    // The handle and the floating field show only when both flags are true; the dialog field
    // follows `visible` alone.
    const bool shown = visible && withHandle;
    if (m_offsetHandle)
        m_offsetHandle->set_handle_visibility(HandleArrow, shown);
    if (m_gwifDialog)
        m_gwifDialog->set_visibility(shown);
}

void OffsetWithHandle::GetHandle(Velkor::Vector3* direction, Velkor::Point3* origin)
{
    if (!m_offsetHandle)
        return;
    m_offsetHandle->AskDirection(direction);
    m_offsetHandle->AskOrigin(origin);
}

void OffsetWithHandle::SetHandle(const Velkor::Vector3* direction, const Velkor::Point3* origin)
{
    if (!m_offsetHandle)
        return;
    m_offsetHandle->SetOrigin(origin);
    m_offsetHandle->SetDirection(direction);
    // Back to the rest length, so that the next drag is measured from zero again.
    m_offsetHandle->SetValue(GetHandleLength());
    if (m_gwifDialog)
        m_gwifDialog->SetPosition(origin);
}

void OffsetWithHandle::MoveHandle(double delta)
{
    Velkor::Vector3 direction;
    Velkor::Point3 origin;
    GetHandle(&direction, &origin);
    origin.x += delta * direction.x;
    origin.y += delta * direction.y;
    origin.z += delta * direction.z;
    SetHandle(&direction, &origin);
}

Velkor::OM::UpdateResult OffsetWithHandle::update()
{
    if (!m_offset || !m_offsetGwif)
        return Velkor::OM::UpdateNotHandled;
    double delta = 0.0;
    if (m_offsetObserver && IsDragEvent(m_offsetObserver->ask_event())) {
        const double length = GetHandleLength();
        const double current = m_offset->ask_value();
        // With a rest length of 50 and an offset of 3, a handle read at 52 gives delta 2 and
        // offset 5.
        delta = m_offsetObserver->ask_value() - length;
        double value = current + delta;
        const double tolerance = EQ_ask_length_tolerance();
        if (value < -tolerance) {
            // Already at zero: the handle goes back to rest and nothing changes.
            if (std::fabs(current) <= tolerance) {
                m_offsetHandle->SetValue(length);
                return Velkor::OM::UpdateNotHandled;
            }
            // Held at zero, and the handle moves only as far as the offset did: offset 3 dragged
            // by -5 gives value 0 and delta -3.
            value = 0.0;
            delta = -current;
        }
        m_offset->set_value(value);
        m_offsetGwif->set_value(value);
    } else if (m_offset->ask_event()) {
        // The field that did not fire still holds the old value, so it must be read before it is
        // overwritten: 3 typed over with 7 gives delta 4.
        const double old = m_offsetGwif->ask_value();
        m_offsetGwif->set_value(m_offset->ask_value());
        delta = m_offset->ask_value() - old;
    } else if (m_offsetGwif->ask_event()) {
        const double old = m_offset->ask_value();
        m_offset->set_value(m_offsetGwif->ask_value());
        delta = m_offsetGwif->ask_value() - old;
    } else {
        return Velkor::OM::UpdateNotHandled;
    }
    MoveHandle(delta);
    return Velkor::OM::UpdateHandled;
}

void OffsetWithHandle::on_hijack()
{
    UICOMP::on_hijack();
    if (m_offset && m_offsetGwif)
        m_offsetGwif->set_value(m_offset->ask_value());
}

} // namespace Velkor::CamUI
