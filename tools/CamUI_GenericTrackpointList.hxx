// The "Tracking Points" list of a generic tool: one GenericTracking row per
// tracking point of the tool, and always at least one.
#pragma once

#include <string>
#include <vector>

#include "CamUI_GenericTrackpointList_SchemaRegistrant.hxx"
#include "framework/CamUI_CamList.hxx"
#include "tools/CamUI_TrackpointRows.hxx"

namespace Velkor {
class CUTTER;
class PARAM;
} // namespace Velkor

namespace Velkor::CamBuilder {
class CamListBuilder;
}

namespace Velkor::CamUI {

class GenericTracking;

class GenericTrackpointList : public CamList, public KeptTrackpoints {
    CAMUI_CLASS(GenericTrackpointList)
public:
    // The creation step on the tool's parameter object.
    void InitCreate(Velkor::PARAM* paramObject);

    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

private:
    Velkor::CamBuilder::CamListBuilder* ListBuilder() const;
    void Fill(Velkor::OM::tag_t tool);
    void AppendRow(GenericTracking* row);
    // A row's three column texts, from its builder.
    static std::vector<std::string> ColumnTexts(Velkor::UICOMP* row);
    void RefreshColumns(Velkor::UICOMP* row);
    // The live rows, but for `leaving` (a row on its way out).
    int LiveRowCount(const Velkor::UICOMP* leaving) const;
    // Deleting and moving rows is offered only while there is more than one.
    void OfferRowEdits(const Velkor::UICOMP* leaving = nullptr);
    static Velkor::UICOMP* AddRow(void* clientData, std::vector<std::string>* texts);
    static int DeleteRow(void* clientData, Velkor::UICOMP* row, int index);
};

struct GenericTrackpointListFactory {
    // The list of the tool `paramObject`; without one, an empty list.
    static GenericTrackpointList* Create(Velkor::PARAM* paramObject);
};

} // namespace Velkor::CamUI
