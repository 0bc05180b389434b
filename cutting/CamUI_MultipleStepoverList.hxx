// The list of the "Multiple" stepover method: one row a number of passes at
// one distance, kept in the host's multiple-stepover builder. Every change
// of the rows reaches the builder through "CAM.MultipleStepoverBuilder"; a
// change the builder refuses is reported and the list shows what the builder
// kept: a refused deletion keeps its row, a refused edit shows the row the
// builder holds, a refused move is undone.
#pragma once

namespace Velkor::CamBuilder {
class MultipleStepoverBuilder;
}

#include <initializer_list>
#include <string>
#include <vector>

#include "CamUI_MultipleStepoverList_SchemaRegistrant.hxx"
#include "framework/CamUI_CamDataList.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

class MultipleStepover;

class MultipleStepoverList : public CamDataList {
    CAMUI_CLASS(MultipleStepoverList)
public:
    // A list without units (made when the builder takes no tool-dependent distance).
    void InitCreate();

    void PopulateList() override;
    void SetSelectedItem(Velkor::UICOMP* row, bool selected) override;
    Velkor::UICOMP* CreateItem() override;
    void OnMove(Velkor::UICOMP* list, Velkor::UICOMP* row, int from, int to) override;

    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    void set_default_configuration() override;

    bool IsIntentAvailable() const { return m_intentAvailable; }

private:
    Velkor::CamBuilder::MultipleStepoverBuilder* MultipleBuilder() const;
    void Configure();
    MultipleStepover* NewRow();
    std::vector<std::string> RowTexts(int passes, double distance, int units) const;
    [[nodiscard]] int Journal(int operation, std::initializer_list<Velkor::JAM::Argument> arguments);
    static Velkor::UICOMP* CreateRowCallback(void* list, std::vector<std::string>* texts);
    static int DeleteRowCallback(void* list, Velkor::UICOMP* row, int place);
    Velkor::UICOMP* CreateRow(std::vector<std::string>* texts);
    // Non-zero keeps the row: the builder refused to delete its row.
    int DeleteRow(Velkor::UICOMP* row, int place);
    void ShowHeldRow(MultipleStepover* row, int index);
    bool MoveBuilderRow(int from, int steps);
};

} // namespace Velkor::CamUI
