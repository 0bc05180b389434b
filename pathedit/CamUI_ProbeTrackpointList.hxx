// The "Tracking Points" list of a probe: one ProbeTracking row per tracking
// point of the tool, and always at least one. A row the host makes no
// builder for is not added (a point of the tool stays the tool's), and a
// row whose builder refuses its deletion stays.
#pragma once

#include <string>
#include <vector>

#include "CamUI_ProbeTrackpointList_SchemaRegistrant.hxx"
#include "framework/CamUI_CamList.hxx"
#include "tools/CamUI_TrackpointRows.hxx"

namespace Velkor {
class PARAM;
class TRACKPOINT;
} // namespace Velkor

namespace Velkor::CamUI {

class ProbeTracking;

class ProbeTrackpointList : public CamList, public KeptTrackpoints {
    CAMUI_CLASS(ProbeTrackpointList)
public:
    // The creation step on the tool's parameter object.
    void InitCreate(Velkor::PARAM* paramObject);

    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

private:
    // A row on the tool's tracking point `point` (null: a new one); null
    // when the host made no builder for it.
    ProbeTracking* NewRow(Velkor::TRACKPOINT* point) const;
    // A new row on no tracking point, appended, applied and made current:
    // what an empty list shows.
    void AppendDefaultRow();
    void AppendRow(ProbeTracking* row);
    // A row's two column texts, from its builder.
    static std::vector<std::string> ColumnTexts(Velkor::UICOMP* row);
    static Velkor::UICOMP* AddRow(void* clientData, std::vector<std::string>* texts);
    static int DeleteRow(void* clientData, Velkor::UICOMP* row, int index);
};

struct ProbeTrackpointListFactory {
    // The list of the tool `paramObject`; without one, an empty list.
    static ProbeTrackpointList* Create(Velkor::PARAM* paramObject);
};

} // namespace Velkor::CamUI
