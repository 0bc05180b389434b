// The boundary cut direction (climb, conventional, follow or reverse
// boundary) on the cut parameters' cut-direction builder. Not a builder
// panel: it keeps its builder, parameter object and dialog itself.
#pragma once

#include "CamUI_ParamItems_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class Operation;

class BndCutDirCi : public Velkor::UICOMP {
    CAMUI_CLASS(BndCutDirCi)
public:
    static constexpr int Mixed = 4;

    // The operation dialog that refreshes its items after a change.
    void SetParentObject(Operation* parent);
    void SetBndCutDir(Velkor::UICOMP_enum* direction);
    Velkor::UICOMP_enum* GetCutDirectionComp() const { return m_bndCutDir; }
    // The chosen direction, -1 without the enum.
    int AskCutDirection() const;

    // Makes the direction enum: the four directions, no label.
    virtual void CiInit();

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
};

} // namespace Velkor::CamUI
