// "Cut Step" of the curve/point drive method: by "Tolerance", with the step
// tolerance, or by "Number", with the number of segments.
#pragma once

#include "CamUI_DmCurveCutStepCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class DmCurveCutStepCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmCurveCutStepCi)
public:
    enum StepType : int { ByTolerance = 0, ByNumber = 1 };

    // With a builder that holds its parameter object: keep the builder, init
    // on the parameter object, post_init; else the panel stays empty.
    void InitCreate(Velkor::CamBuilder::DmCurveBuilder* builder);

    void SetCompSensitivity() override;

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetStepComp() const { return m_curveCutStepOption; }
    InheritableInt* GetNumberComp() const { return m_curveCutStepPoints; }
    InheritableDouble* GetToleranceComp() const { return m_curveCutStepNotPoints; }
};

} // namespace Velkor::CamUI
