// The tracking points of a turning tool, one `Tracking` row a point, kept in
// step with the host's tracking builder through "CAM.TrackingBuilder".
#pragma once

#include "CamUI_TrackingList_SchemaRegistrant.hxx"
#include "framework/CamUI_CamDataList.hxx"

namespace Velkor::CamUI {

class Tracking;

class TrackingList : public CamDataList {
    CAMUI_CLASS(TrackingList)
public:
    void InitCreate(Velkor::CamBuilder::TrackingBuilder* builder);

    // Removes the points whose radius ID lies above the builder's maximum.
    virtual void DeleteTooHighRadiusID();
    // Moves the points so that the first has the offsets (x, y) and the
    // others keep their place relative to it.
    virtual void ShiftTrackingPoints(double x, double y);

    void PopulateList() override;
    void SetSelectedItem(Velkor::UICOMP* row, bool selected) override;
    Velkor::UICOMP* CreateItem() override;

    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    void set_default_configuration() override;

    Velkor::CamBuilder::TrackingBuilder* GetTrackingBuilder() const;
    // The selected row, null without one.
    Tracking* GetSelectedTracking();
};

} // namespace Velkor::CamUI
