// "Number of Stepovers per Side" of a flow-cut containment, an inheritable
// count; offered when flow cut makes multiple passes.
#pragma once

#include "CamUI_FlowNumPassCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class FlowNumPassCi : public SCDriveMethodCi {
    CAMUI_CLASS(FlowNumPassCi)
public:
    // The operation's flow-cut number of cuts.
    static constexpr int NumberOfCutsParameter = 421;

    void InitCreate(Velkor::CamBuilder::FlowCutSteepContainment* builder);

    void SetCompSensitivity() override;
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    InheritableInt* GetPassesComp() const { return m_flowNumPass; }
};

} // namespace Velkor::CamUI
