/*
 * Keeps a value field and its lock pop-up in step with a host inferred double. What the user does
 * arrives in update, which sends it to the builder as a journalled call and shows again what the
 * builder holds. SetBuilder, SetLocked and on_hijack work the other way: they read the builder and
 * set the widgets quietly. Sensitivity follows from the lock entry shown, so the lock has to be
 * set before UpdateSensitivity runs.
 */
#include "framework/CamUI_PositionLockDouble.hxx"

#include "artisan/InferredDouble.hxx"
#include "forma/DialogItem.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_PositionLock.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* InferredDoubleInterface = "CAM.InferredDouble";
constexpr int SetLockedOperation = 2;
constexpr int SetValueOperation = 4;

constexpr int TypedValueEvent = 1;
constexpr int LockChangedEvent = 2;

// Maps the builder's flag to the pop-up's entry: locked is entry 1, From Geometry, and unlocked is
// entry 0, User Defined.
int LockSelection(bool locked) { return locked ? 1 : 0; }

} // namespace

// The host builds the owned value widget and lock from the attribute table.
void PositionLockDouble::implement_init(Velkor::OM::MethodicObject* data) { create_tree(data, true); }

// The original child is passed up unchanged, so the parent learns which widget gained or lost the
// focus.
void PositionLockDouble::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (UICOMP* parent = ask_parent())
        parent->keyboard_focus_notify(child, gained);
}

// The value field is what the user reads the label on.
void PositionLockDouble::SetLabel(const char* label)
{
    if (!m_doubleValue)
        return;
    m_doubleValue->set_title(label);
    m_doubleValue->set_label(label);
}

void PositionLockDouble::SetValue(double value)
{
    if (m_doubleValue)
        m_doubleValue->set_value(value);
}

double PositionLockDouble::GetValue() { return m_doubleValue ? m_doubleValue->ask_value() : 0.0; }

void PositionLockDouble::SetFieldSensitivity(bool valueSensitive, bool lockSensitive)
{
    if (m_doubleValue)
        m_doubleValue->set_sensitivity(valueSensitive);
    if (m_positionLock)
        m_positionLock->set_sensitivity(lockSensitive);
}

void PositionLockDouble::UpdateSensitivity()
{
    // Typing needs both conditions: entry 0 in the lock and a value that is not marked as coming
    // from a table. Without a builder the lock itself stays sensitive.
    if (m_doubleValue)
        m_doubleValue->set_sensitivity(!IsLocked() && !m_isFromTableAndNonCustom);
    if (m_positionLock)
        m_positionLock->set_sensitivity(!m_compBuilder || m_compBuilder->CanLock());
}

bool PositionLockDouble::SetBuilder(Velkor::CamBuilder::InferredDouble* builder)
{
    if (!builder)
        return false;
    // A builder once kept is not replaced, so update can pass the kept one in again just to
    // refresh the value and the lock.
    if (!m_compBuilder)
        set_m_compBuilder(builder);
    SetValue(builder->GetValue());
    if (m_positionLock)
        m_positionLock->SetUncommittedSelection(LockSelection(builder->IsLocked()));
    return true;
}

bool PositionLockDouble::IsLocked() { return m_positionLock && m_positionLock->GetSelection() != 0; }

// Changes what is shown and leaves the builder's own lock as it is. For true the pop-up goes to
// entry 1 and the field to the geometry value; for false, to entry 0 and the user value.
void PositionLockDouble::SetLocked(bool locked)
{
    if (m_positionLock)
        m_positionLock->SetUncommittedSelection(LockSelection(locked));
    if (m_compBuilder)
        SetValue(locked ? m_compBuilder->GetGeometryValue() : m_compBuilder->GetUserValue());
    UpdateSensitivity();
}

void PositionLockDouble::SetAttachments()
{
    // The field's right side is attached to the lock, so nothing is laid out unless both widgets
    // exist.
    if (!m_doubleValue || !m_positionLock)
        return;
    UIFW_dialog_layout& lock = m_positionLock->ask_dialog_layout();
    lock.set_right_attachment(nullptr);
    lock.set_top_attachment(nullptr);
    UIFW_dialog_layout& value = m_doubleValue->ask_dialog_layout();
    value.set_left_attachment(nullptr);
    value.set_right_attachment(m_positionLock);
}

Velkor::OM::UpdateResult PositionLockDouble::update()
{
    auto journal = [] { return Velkor::JAM::ClassInitializer::GetJournalledInterface(InferredDoubleInterface); };
    // The field is asked first and its event ends the update, so the lock is looked at only when
    // the field has no event.
    if (m_doubleValue && m_doubleValue->ask_event()) {
        set_m_event(TypedValueEvent);
        if (m_compBuilder) {
            WrittenOrShowingHeld(
                this,
                [&] {
                    return journal()->Call(SetValueOperation,
                                           {OM_ask_object_tag(m_compBuilder), m_doubleValue->ask_value()});
                },
                [&] { m_doubleValue->set_value(m_compBuilder->GetValue()); });
            SetBuilder(m_compBuilder);
        }
        return Velkor::OM::UpdateHandled;
    }
    if (!m_positionLock || !m_positionLock->ask_event())
        return Velkor::OM::UpdateNotHandled;
    Velkor::OM::UpdateResult result = Velkor::OM::UpdateNotHandled;
    const int selection = m_positionLock->GetSelection();
    // Choosing the entry that the builder already holds writes nothing and sets no event: with a
    // locked builder, selection 1 equals LockSelection(true), and the result stays
    // UpdateNotHandled.
    if (m_compBuilder && selection != LockSelection(m_compBuilder->IsLocked())) {
        WrittenOrShowingHeld(
            this, [&] { return journal()->Call(SetLockedOperation, {OM_ask_object_tag(m_compBuilder), selection}); },
            [&] { m_positionLock->SetUncommittedSelection(LockSelection(m_compBuilder->IsLocked())); });
        refresh_dialog();
        set_m_event(LockChangedEvent);
        result = Velkor::OM::UpdateHandled;
    }
    // Back on User Defined the user types at once, whatever the builder held.
    if (selection == 0)
        UIFW_ask_uifw()->SetFocus(m_doubleValue);
    return result;
}

void PositionLockDouble::on_hijack()
{
    UICOMP::on_hijack();
    if (!m_compBuilder)
        return;
    if (m_positionLock)
        m_positionLock->SetUncommittedSelection(LockSelection(m_compBuilder->IsLocked()));
    SetValue(m_compBuilder->GetValue());
    UpdateSensitivity();
}

int PositionLockDouble::ask_num_dialog_items() { return 2; }

void PositionLockDouble::ask_dialog_items(MT_item_s* items)
{
    if (!items)
        return;
    // The field becomes item 0 and the lock item 1, so the array needs room for the two items that
    // ask_num_dialog_items reports.
    UICOMP* widgets[] = {m_doubleValue, m_positionLock};
    for (int i = 0; i < 2; ++i) {
        MT_initialize_item(&items[i]);
        items[i].type = MT_ask_component_type(ComponentTypeGuid);
        items[i].component = widgets[i];
    }
    SetAttachments();
}

void PositionLockDouble::dialog_post_constructor(DLG_cb_data_s* shown)
{
    UICOMP::dialog_post_constructor(shown);
    if (!m_compBuilder)
        return;
    // Unlike the quiet setter used elsewhere here, SetSelection notifies the owner when this
    // changes the entry shown.
    if (m_positionLock)
        m_positionLock->SetSelection(LockSelection(m_compBuilder->IsLocked()));
    SetValue(m_compBuilder->GetValue());
}

} // namespace Velkor::CamUI
