// The range selection of the tool-path editor, a block that also serves as a
// dialog: its builder's path events, picked in graphics one at a time
// ("Single"), from a start to an end event ("Range"), between the rapid
// motions around a picked event ("Between Rapids") or on the cut level of a
// picked event ("Cut Level"). The builder stays its owner's.
#pragma once

#include "CamUI_TpeRangeSelection_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

struct RING_list_s;

namespace Velkor::CamUI {

class TpeRangeSelection : public Velkor::UICOMP {
    CAMUI_CLASS(TpeRangeSelection)
public:
    // The values of "Graphics Selection".
    enum Method : int { Single = 0, Range = 1, BetweenRapids = 2, CutLevel = 3 };

    void InitCreate(Velkor::CamBuilder::TpeRangeSelectionBuilder* builder);

    // Empties the builder's selection and the three selectors and shows
    // those of the current method.
    virtual void ResetSelection();
    // Shows the selectors of the current method.
    virtual void SetSelectorVisibility();

    Velkor::CamBuilder::TpeRangeSelectionBuilder* GetRangeBuilder() const;

    Velkor::OM::UpdateResult update() override;
    bool okay() override;
    int on_apply() override;
    const char* ask_help_context() override;

private:
    int CurrentMethod() const;
    // The focus goes where the current method picks first.
    void FocusFirstSelector();
    void EmptyBuilderSelection();
    void RefreshSelectors();
    // Adds `list` to the builder's selection and frees it.
    void SelectEvents(RING_list_s* list);
    void OnMethodChanged();
    void OnEventPicked();
    void OnStartPicked();
    void OnEndPicked();
};

} // namespace Velkor::CamUI
