// Centerline drilling's variable increments: one row a (number of cuts,
// increment) entry of the builder, at most six. Every append, change and
// deletion goes to the builder through
// "CAM.CenterlineDrillVariableIncrementBuilder"; a refusal is shown as
// "Input Validation" with the host's text and the rows keep the builder's
// entries.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "CamUI_CenterlineDrillVariableIncrementList_SchemaRegistrant.hxx"
#include "framework/CamUI_CamDataList.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamBuilder {
class CenterlineDrillVariableIncrementBuilder;
}

namespace Velkor::CamUI {

class CenterlineDrillVariableIncrement;
struct CountValueBuilderCalls;

class CenterlineDrillVariableIncrementList : public CamDataList {
    CAMUI_CLASS(CenterlineDrillVariableIncrementList)
public:
    // The most rows the list holds.
    static constexpr int MaximumRows = 6;

    void PopulateList() override;
    void SetSelectedItem(Velkor::UICOMP* row, bool selected) override;
    Velkor::UICOMP* CreateItem() override;

    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    void set_default_configuration() override;

    Velkor::CamBuilder::CenterlineDrillVariableIncrementBuilder* IncrementBuilder() const;

private:
    CenterlineDrillVariableIncrement* NewRow();
    int Journal(int operation, std::initializer_list<Velkor::JAM::Argument> arguments);
    CountValueBuilderCalls BuilderCalls();
    // Add is offered exactly while the list holds fewer than MaximumRows
    // rows (`rows` the live rows it will hold), each backed by an entry.
    void FollowRowMaximum(int rows);
    static Velkor::UICOMP* CreateRowCallback(void* list, std::vector<std::string>* texts);
    static int DeleteRowCallback(void* list, Velkor::UICOMP* row, int place);
    Velkor::UICOMP* CreateRow(std::vector<std::string>* texts);
    int DeleteRow(Velkor::UICOMP* row, int place);
};

} // namespace Velkor::CamUI
