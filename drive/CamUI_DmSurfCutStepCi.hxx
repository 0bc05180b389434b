// "##02Cut Step" of the surface-area drive method: by "Tolerances" (an
// inside and an outside one) or by "##43Number" of cuts (first, last, and a
// second count before it for one cut pattern), bound to its builder.
#pragma once

#include "CamUI_DmSurfCutStepCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

enum SurfaceCutStep : int { CutStepTolerances = 0, CutStepNumber = 1 };

class DmSurfCutStepCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmSurfCutStepCi)
public:
    void InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::DmSurfBuilder* builder);

    // The fields of the chosen cut step show, the others hide.
    void SetCompSensitivity() override;
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetCutStepComp() const { return m_dmSurfCutStep; }
    InheritableDouble* GetIntol() const { return m_dmSurfCutStepIntol; }
    InheritableDouble* GetOutol() const { return m_dmSurfCutStepOutol; }
    Velkor::UICOMP_integer* GetFirstCut() const { return m_dmSurfCutStepFirstCut; }
    Velkor::UICOMP_integer* GetSecondCut() const { return m_dmSurfCutStepSecondCut; }
    Velkor::UICOMP_integer* GetThirdCut() const { return m_dmSurfCutStepThirdCut; }
};

} // namespace Velkor::CamUI
