// "Tracking Points" of a turning tool in a dialog of its own, opened on the
// tool's tracking builder: the list as a turning tool dialog makes it.
#pragma once

#include "CamUI_TrackingTestDialog_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"
#include "tools/CamUI_TrackingList.hxx"

namespace Velkor::CamUI {

class TrackingTestDialog : public Velkor::UICOMP {
    CAMUI_CLASS(TrackingTestDialog)
public:
    TrackingList* GetTrackingList() const { return m_trackingList; }

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
};

} // namespace Velkor::CamUI
