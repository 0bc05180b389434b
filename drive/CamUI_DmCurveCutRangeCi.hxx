// "Start Cut %" and "End Cut %": the part of the drive curves that the
// curve/point drive method cuts.
#pragma once

#include "CamUI_DmCurveCutRangeCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class DmCurveCutRangeCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmCurveCutRangeCi)
public:
    // With a builder that holds its parameter object: keep the builder, init
    // on the parameter object, post_init; else the panel stays empty.
    void InitCreate(Velkor::CamBuilder::DmCurveBuilder* builder);

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    InheritableDouble* GetStartComp() const { return m_curveCutRangeStart; }
    InheritableDouble* GetEndComp() const { return m_curveCutRangeEnd; }
};

} // namespace Velkor::CamUI
