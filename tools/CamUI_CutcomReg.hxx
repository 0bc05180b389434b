// The cutter-compensation register of a milling tool: one inheritable field bound to the builder property
// "tl_cutcom_reg", shown as one dialog item.
#pragma once

namespace Velkor::CamBuilder {
class InheritableIntBuilder;
}

#include "CamUI_CutcomReg_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class CutcomReg : public Velkor::UICOMP {
    CAMUI_CLASS(CutcomReg)
public:
    // Nothing is made without a builder.
    void InitCreate(Velkor::CamBuilder::InheritableIntBuilder* builder);

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    InheritableInt* GetField() const { return m_tlCutcomReg; }
};

} // namespace Velkor::CamUI
