// The hole geometry block: rows of the operation's representative features.
// Only what the operation dialog uses is here so far.
#pragma once

#include "CamUI_HoleGeometryCi_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class HoleGeometryCi : public Velkor::UICOMP {
    CAMUI_CLASS(HoleGeometryCi)
public:
    void InitCreate(Velkor::PARAM* param);
    // Refreshes the rows from the operation's representative features.
    virtual void RefreshRows();

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    // How often the rows were refreshed since the block was made.
    int GetRefreshCount() const { return m_refreshCount; }
};

} // namespace Velkor::CamUI
