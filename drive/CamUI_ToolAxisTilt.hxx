// The tool tilt of a Z-level operation: the direction the tool tilts in
// (away from the part, from or toward a point, from or toward curves), up
// to a maximum wall height, by an automatic or a specified angle. The panel
// edits the tilt builder only through its bound widgets and keeps the
// picture of the field in focus for its dialog.
#pragma once

#include "CamUI_ToolAxisTilt_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class ToolAxisTilt : public CamCiBaseComp {
    CAMUI_CLASS(ToolAxisTilt)
public:
    // The tilt directions a user may choose (the others hold the host's places).
    enum Direction : int {
        NoTilt = 0,
        AwayFromPart = 7,
        AwayFromPoint = 9,
        TowardPoint = 10,
        AwayFromCurves = 13,
        TowardCurves = 14,
    };
    static constexpr int DirectionCount = 15;

    // The label and the flag are the creator's, of no use to the panel.
    void InitCreate(Velkor::CamBuilder::ToolAxisTiltBuilder* builder, const char* label, bool flag);
    // Shows the fields the tilt direction and the angle choice call for.
    virtual void UpdateVisibility();

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetDirection() const { return m_tlaxisType; }
    Velkor::UICOMP_double* GetMaxWallHeight() const { return m_effectiveHeight; }
    Velkor::UICOMP_enum* GetAngleType() const { return m_autoTilt; }
    Velkor::UICOMP_double* GetDegrees() const { return m_tlaxisTiltAngle; }
    Velkor::UICOMP_point* GetPoint() const { return m_point; }
    Velkor::UICOMP_selection* GetCurve() const { return m_curve; }

private:
    // The picture of `widget` as it stands; null for no widget of the panel.
    const char* ImageOf(const Velkor::OM::Object* widget) const;
    // The selected curves go to the builder the panel works on.
    void HandCurvesToBuilder();
    int CurrentDirection() const;
};

} // namespace Velkor::CamUI
