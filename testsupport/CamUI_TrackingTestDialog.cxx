/*
 * Opens a tracking list on the tracking builder passed to init and reports it as the single dialog
 * item; with data of another class no list is made and the item count is 0.
 */
#include "testsupport/CamUI_TrackingTestDialog.hxx"

#include "artisan/TrackingBuilder.hxx"
#include "framework/CamUI_DialogItems.hxx"

namespace Velkor::CamUI {

void TrackingTestDialog::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = dynamic_cast<Velkor::CamBuilder::TrackingBuilder*>(data);
    if (!builder)
        return;
    set_title("Tracking Points Test");
    set_m_trackingList(TrackingListFactory::Create(builder));
}

int TrackingTestDialog::ask_num_dialog_items() { return m_trackingList ? 1 : 0; }

void TrackingTestDialog::ask_dialog_items(MT_item_s* items)
{
    Velkor::UICOMP* lists[] = {m_trackingList};
    if (m_trackingList)
        FillChildItems(items, lists, 1);
}

} // namespace Velkor::CamUI
