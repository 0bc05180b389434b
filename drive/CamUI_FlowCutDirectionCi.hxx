// "Cut Direction" ("##07Mixed", "Climb", "Conventional") of a flow-cut
// containment, bound to it, with the picture of the chosen direction.
#pragma once

#include "CamUI_FlowCutDirectionCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class FlowCutDirectionCi : public SCDriveMethodCi {
    CAMUI_CLASS(FlowCutDirectionCi)
public:
    void InitCreate(Velkor::CamBuilder::FlowCutSteepContainment* builder);

    void SetCompSensitivity() override;
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetDirectionComp() const { return m_flowCutDirection; }
};

} // namespace Velkor::CamUI
