// The "Tracking Points" dialog of a milling tool, opened by class name on the
// tool's milling tracking-point builder: one row a tracking point. Every
// change goes to the builder at once through "CAM.MillingTrackpointBuilder";
// a code the builder answers is reported and the list keeps its state. The
// builder keeps names unique, and the dialog says so when it changed one.
#pragma once

namespace Velkor::CamBuilder {
class MillingTrackpointBuilder;
}

#include <initializer_list>
#include <string>
#include <vector>

#include "CamUI_MillingTrackpointList_SchemaRegistrant.hxx"
#include "framework/CamUI_CamDataList.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

class MillingTrackpoint;
struct MillingTrackpointData;

class MillingTrackpointList : public CamDataList {
    CAMUI_CLASS(MillingTrackpointList)
public:
    void PopulateList() override;
    void SetSelectedItem(Velkor::UICOMP* row, bool selected) override;
    Velkor::UICOMP* CreateItem() override;
    void OnMove(Velkor::UICOMP* list, Velkor::UICOMP* row, int from, int to) override;

    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    void set_default_configuration() override;

    Velkor::CamBuilder::MillingTrackpointBuilder* TrackpointBuilder() const;

private:
    MillingTrackpoint* NewRow(const MillingTrackpointData* values);
    int Journal(int operation, std::initializer_list<Velkor::JAM::Argument> arguments);
    // Operation 1 or 2 with the nine values; `stored` gets the name the builder kept.
    int WritePoint(int operation, int index, const MillingTrackpointData& values, std::string* stored);
    static Velkor::UICOMP* CreateRowCallback(void* list, std::vector<std::string>* texts);
    static int DeleteRowCallback(void* list, Velkor::UICOMP* row, int place);
    Velkor::UICOMP* CreateRow(std::vector<std::string>* texts);
    int DeleteRow(Velkor::UICOMP* row, int place);
};

} // namespace Velkor::CamUI
