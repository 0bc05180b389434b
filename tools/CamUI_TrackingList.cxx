#include "tools/CamUI_TrackingList.hxx"

#include "artisan/TrackingBuilder.hxx"
#include "tools/CamUI_Tracking.hxx"

namespace Velkor::CamUI {

void TrackingList::InitCreate(Velkor::CamBuilder::TrackingBuilder* builder)
{
    SetCompBuilder(builder);
    init(nullptr);
    post_init();
}

void TrackingList::DeleteTooHighRadiusID() {}

void TrackingList::ShiftTrackingPoints(double, double) {}

void TrackingList::PopulateList() {}

void TrackingList::SetSelectedItem(Velkor::UICOMP* row, bool selected) { CamDataList::SetSelectedItem(row, selected); }

Velkor::UICOMP* TrackingList::CreateItem() { return nullptr; }

Velkor::OM::UpdateResult TrackingList::update() { return CamDataList::update(); }

void TrackingList::dialog_post_constructor(DLG_cb_data_s* shown) { CamDataList::dialog_post_constructor(shown); }

void TrackingList::set_default_configuration() { CamDataList::set_default_configuration(); }

Velkor::CamBuilder::TrackingBuilder* TrackingList::GetTrackingBuilder() const
{
    return dynamic_cast<Velkor::CamBuilder::TrackingBuilder*>(GetCompBuilder());
}

Tracking* TrackingList::GetSelectedTracking() { return nullptr; }

} // namespace Velkor::CamUI
