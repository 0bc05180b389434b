// Thread turning's finish passes: one row a (number of passes, increment)
// entry of the builder, in its order, up to the builder's limit. Every
// append, change and deletion goes to the builder through
// "CAM.TurnThreadFinishPassesBuilder"; a refusal is reported through the
// framework's error call and the rows keep showing the builder's entries.
// When the dialog is re-entered (after an undo) the rows are rebuilt from
// the builder.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "CamUI_TurnThreadFinishPassesList_SchemaRegistrant.hxx"
#include "framework/CamUI_CamDataList.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamBuilder {
class TurnThreadFinishPassesBuilder;
}

namespace Velkor::CamUI {

class TurnThreadFinishPasses;
struct CountValueBuilderCalls;

class TurnThreadFinishPassesList : public CamDataList {
    CAMUI_CLASS(TurnThreadFinishPassesList)
public:
    void PopulateList() override;
    void SetSelectedItem(Velkor::UICOMP* row, bool selected) override;
    Velkor::UICOMP* CreateItem() override;

    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    void set_default_configuration() override;
    void on_hijack() override;

    Velkor::CamBuilder::TurnThreadFinishPassesBuilder* FinishPassesBuilder() const;

private:
    TurnThreadFinishPasses* NewEntryRow(int passes, double increment);
    void ShowRow(TurnThreadFinishPasses* row, int passes, double increment);
    int Journal(int operation, std::initializer_list<Velkor::JAM::Argument> arguments);
    CountValueBuilderCalls BuilderCalls();
    // Add is offered while the list holds fewer than `below` rows (`rows`
    // the live rows it will hold), each backed by an entry.
    void FollowEntryLimit(int rows, int below);
    // The builder's entry limit L (0 without a builder): opening and
    // re-entry offer Add below L - 1 rows, Add and a deletion below L.
    int EntryLimit();
    static Velkor::UICOMP* CreateRowCallback(void* list, std::vector<std::string>* texts);
    static int DeleteRowCallback(void* list, Velkor::UICOMP* row, int place);
    Velkor::UICOMP* CreateRow();
    int DeleteRow(Velkor::UICOMP* row, int place);
};

} // namespace Velkor::CamUI
