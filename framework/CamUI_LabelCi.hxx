// A plain label item (text or icon) that customised item lists place.
#pragma once

#include "CamUI_Cstd_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class LabelCi : public Velkor::UICOMP {
    CAMUI_CLASS(LabelCi)
public:
    // A null argument leaves that part as it was.
    virtual void InitData(const char* label, const char* icon);

    const char* GetLabel() const { return m_label; }
    const char* GetIcon() const { return m_icon; }
    bool GetUseIcon() const { return m_useIcon; }

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
};

} // namespace Velkor::CamUI
