// "Interpolate Angle to Part" and "Interpolate Angle to Drive": the dialog
// in which the user edits the data points of an angle-interpolated tool
// axis, on the variable tool-axis builder, whose axis code (11 or 12) says
// which of its two angle builders the list edits. OK commits the variable
// tool-axis builder; only when that fails are the list's edits set back.
#pragma once

#include "CamUI_ToolAxisInterpolateAngle_SchemaRegistrant.hxx"
#include "artisan/ToolAxisBuilders.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class InterpolateAngleList;

class ToolAxisInterpolateAngle : public CamCiBaseComp {
    CAMUI_CLASS(ToolAxisInterpolateAngle)
public:
    // The list of the builder's axis code is shown and follows its visibility.
    virtual void ShowActiveList();

    int on_apply() override;

    Velkor::CamBuilder::ToolAxisVariable* GetToolAxisBuilder() const;
    InterpolateAngleList* GetPartList() const { return m_interpolationAngleToPart; }
    InterpolateAngleList* GetDriveList() const { return m_interpolationAngleToDrive; }
    // The list of the builder's axis code, or null.
    InterpolateAngleList* GetActiveList() const;
};

} // namespace Velkor::CamUI
