/*
 * Wraps one two-value tolerance field as a panel and picks the picture for the half in use.
 * Creation stores the field and both picture keys before post_init; events and dialog items are
 * then answered from that single field.
 */
#include "cutting/CamUI_InOutTolerance.hxx"

#include "artisan/Inheritable.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_Inheritable2dLength.hxx"

namespace Velkor::CamUI {

void InOutTolerance::InitCreate(Velkor::CamBuilder::Inheritable2dLength* builder, const char* intolKey,
                                const char* outtolKey)
{
    if (!builder)
        return;
    set_m_tolerances(
        Inheritable2dLengthFactory::Create(const_cast<char*>("Intol"), const_cast<char*>("Outtol"), builder));
    SetIntolImageName(intolKey);
    SetOuttolImageName(outtolKey);
    post_init();
}

Velkor::OM::UpdateResult InOutTolerance::update() { return UpdateOnFirstWidget(m_tolerances); }

// Losing the focus shows the picture of the field as gaining it does.
void InOutTolerance::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    // The null test matters when no field was created, since a null child would then equal the
    // null member. Focus index 1 selects the outtol picture, and other indexes the intol one.
    if (child && child == m_tolerances)
        SetActiveImage(m_tolerances->GetKeyboardFocusIndex() == 1 ? GetOuttolImageName() : GetIntolImageName());
    if (Velkor::UICOMP* parent = ask_parent())
        parent->keyboard_focus_notify(this, gained);
}

int InOutTolerance::ask_num_dialog_items() { return OneDialogItem(); }

void InOutTolerance::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_tolerances); }

} // namespace Velkor::CamUI
