// One row of the containment-curves list of "Thickness by Color": the IPW's
// containment curves at one thickness, taken at a point picked on the IPW or
// at a typed distance, smoothed, named and kept in the row's builder. The
// dialog makes and deletes the row and its builder; the row never deletes
// the builder.
#pragma once

namespace Velkor::Cam {
class IFpGeometry;
class IpwFringePlot;
} // namespace Velkor::Cam

#include "CamUI_IpwContainmentCurves_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"
#include "frameset/Validator.hxx"

namespace Velkor::CamBuilder {
class IpwContainmentCurvesBuilder;
}

namespace Velkor::CamUI {

class IpwContainmentCurves : public Velkor::UICOMP, public Velkor::UI::FW::IValidator {
    CAMUI_CLASS(IpwContainmentCurves)
public:
    // Highlights the curves the builder keeps, or takes the highlight away.
    virtual void HighlightCurves(Velkor::CamBuilder::IpwContainmentCurvesBuilder* builder, bool on);
    // The point block in mode 0, the distance field in mode 1.
    virtual void UpdateModeVisibility();

    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;
    void focus(bool on) override;
    bool Validate(Velkor::UICOMP* component) override;

    Velkor::CamBuilder::IpwContainmentCurvesBuilder* RowBuilder() const;
    Velkor::Cam::IFpGeometry* CurveObject() const { return m_curveObject; }
    Velkor::UICOMP_enum* ModeField() const { return m_thicknessMode; }
    Velkor::UICOMP_point* PointField() const { return m_pointSpecify; }
    Velkor::UICOMP_double* DistanceField() const { return m_specifyDistance; }
    Velkor::UICOMP_string* NameField() const { return m_featureName; }
    Velkor::UICOMP_double* SmoothingField() const { return m_smoothingTolerance; }

private:
    Velkor::Cam::IpwFringePlot* FringePlot() const;
    void PointPicked();
    void DistanceGiven();
    void SmoothingGiven();
    void ShowCurvesFound();
};

// The curve tolerance of point-mode computations: `VQII_CAM_FP_CC_TOL`, a
// finite number not below 0; anything else is 0, with a note.
double ContainmentCurveTolerance();

// The display transformation of the plot, or null when none applies.
const double* DisplayTransformationOf(const Velkor::Cam::IpwFringePlot* plot, double matrix[16]);

} // namespace Velkor::CamUI
