// The "Selection Filter" block a tool-path editor's navigator shows above its
// tree: which sub-operations the navigator's path selection may pick, and a
// range selection whose events the navigator takes as its selection. The
// block owns the range selection's builder; the navigator and the root
// container are the navigator's.
#pragma once

#include "CamUI_ToolPathEditorSelectionFilter_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class ISubopNavigation;

class ToolPathEditorSelectionFilter : public Velkor::UICOMP {
    CAMUI_CLASS(ToolPathEditorSelectionFilter)
public:
    void InitCreate(Velkor::CamBuilder::SubopRootContainer* root, ISubopNavigation* navigation);

    // Both pass to the range selection, when there is one.
    virtual void SetSelectorVisibility();
    virtual void ResetSelection();

    TpeRangeSelection* GetRangeSelection() const { return m_rangeSelection; }

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

private:
    // Hands the events of the range selection to the navigator.
    void TakeRangeSelection();
};

} // namespace Velkor::CamUI
