// The "Drill Steps" list of the step-drill dialog: one numbered row a step.
// Every edit, insertion, deletion and move goes to the step builder at once
// through "CAM.StepParamsBuilder"; a code the builder answers is reported
// and the list keeps its state.
#pragma once

namespace Velkor::CamBuilder {
class StepParamsBuilder;
}

#include <initializer_list>
#include <string>
#include <vector>

#include "CamUI_StepParamsList_SchemaRegistrant.hxx"
#include "framework/CamUI_CamDataList.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

class StepParams;
struct StepParamsData;

class StepParamsList : public CamDataList {
    CAMUI_CLASS(StepParamsList)
public:
    void PopulateList() override;
    void SetSelectedItem(Velkor::UICOMP* row, bool selected) override;
    Velkor::UICOMP* CreateItem() override;
    void OnMove(Velkor::UICOMP* list, Velkor::UICOMP* row, int from, int to) override;

    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    void set_default_configuration() override;

    Velkor::CamBuilder::StepParamsBuilder* StepBuilder() const;

private:
    StepParams* NewRow(const StepParamsData* values);
    int Journal(int operation, std::initializer_list<Velkor::JAM::Argument> arguments);
    // Every live row from live index `first` on is numbered its index + 1 + `shift`.
    void Renumber(int first, int shift);
    void FollowMaximum();
    static Velkor::UICOMP* CreateRowCallback(void* list, std::vector<std::string>* texts);
    static int DeleteRowCallback(void* list, Velkor::UICOMP* row, int place);
    Velkor::UICOMP* CreateRow(std::vector<std::string>* texts);
    int DeleteRow(Velkor::UICOMP* row, int place);
};

} // namespace Velkor::CamUI
