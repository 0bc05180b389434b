/*
 * Shows the held pop-up as the single dialog item and records its selection at each update that
 * finds an event on it; with no pop-up or no event the update stays unhandled.
 */
#include "framework/CamUI_TestPopupOwner.hxx"

#include "framework/CamUI_DialogItems.hxx"

namespace Velkor::CamUI {

Velkor::OM::UpdateResult TestPopupOwner::update()
{
    if (!m_popup || !m_popup->ask_event())
        return Velkor::OM::UpdateNotHandled;
    m_seen.push_back(m_popup->GetSelection());
    return Velkor::OM::UpdateHandled;
}

int TestPopupOwner::ask_num_dialog_items() { return OneDialogItem(); }

void TestPopupOwner::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_popup); }

} // namespace Velkor::CamUI
