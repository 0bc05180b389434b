// "Specify Loops to Ignore": lists the hole loops of a set's faces; the user
// marks loops as ignored. Selected rows have their loops highlighted, and
// picking an edge of a listed loop selects its row.
#pragma once

#include <string>
#include <vector>

#include "CamUI_CustomLoops_SchemaRegistrant.hxx"
#include "blocks/List.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamBuilder {
class CustomLoops;
class CustomLoopSet;
} // namespace Velkor::CamBuilder

namespace Velkor::CamUI {

class CustomLoops : public Velkor::UICOMP, public Velkor::UI::Comp::IReorderObserver {
    CAMUI_CLASS(CustomLoops)
public:
    // True when a row's loop has that edge; the row at the same place when asked for.
    virtual bool FindLoopRow(Velkor::OM::tag_t edge, Velkor::UICOMP** row);

    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    void set_default_configuration() override;
    void OnInsert(Velkor::UICOMP*, Velkor::UICOMP*, int) override {}
    void OnDelete(Velkor::UICOMP*, int) override {}
    void OnMove(Velkor::UICOMP*, Velkor::UICOMP*, int, int) override {}
    void OnSelect(Velkor::UICOMP*, Velkor::UICOMP*, int) override {}
    void OnDeSelect(Velkor::UICOMP* list, Velkor::UICOMP* row, int index) override;

    Velkor::UICOMP_list* GetLoops() const { return m_loops; }
    // The rows whose loops are highlighted now (empty places left out).
    std::vector<Velkor::UICOMP*> GetHighlightedRows() const;
    // Every selected row's loop highlighted, every other one not.
    void UpdateHighlights();
    // What the dialog's pick callback does with a picked edge.
    int OnPick(Velkor::OM::tag_t edge);

private:
    Velkor::CamBuilder::CustomLoops* LoopsBuilder() const;
    void HighlightLoop(Velkor::UICOMP* row, bool on);
    void FillRowTexts(int position, Velkor::CamBuilder::CustomLoopSet* loop, std::vector<std::string>* texts);
};

} // namespace Velkor::CamUI
