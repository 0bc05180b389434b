// "Motion Output Type" of a milling operation: lines, arcs in one or in
// several planes, NURBS or the controller's spline, as far as the builder
// offers each; and the fitting tolerances of NURBS and spline output. A
// tolerance outside its limits is not refused: the user is told, and the
// nearer limit is taken.
#pragma once

#include "CamUI_ArcOutputTypeCi_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class ArcOutputTypeCi : public CamCiBaseComp {
    CAMUI_CLASS(ArcOutputTypeCi)
public:
    enum OutputType : int { LineOutput = 0, ArcPerpendicular = 1, ArcPerpendicularParallel = 2, Nurbs = 3, Spline = 4 };
    enum SplineToleranceKind : int { PercentOfTolerances = 0, PartUnits = 1 };

    // With a builder: keep it, and with its parameter object init on that
    // and post_init; else the panel has no widgets.
    void InitCreate(Velkor::CamBuilder::ArcOutputTypeCiBuilder* builder);

    // Shows the fields of the chosen output type.
    virtual void UpdateVisibility();

    Velkor::OM::UpdateResult update() override;
    void on_hijack() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetTypeComp() const { return m_arcOutputType; }
    Velkor::UICOMP_toggle* GetJoinSegmentsComp() const { return m_nurbsJoinSegments; }
    Velkor::UICOMP_double* GetAngleToleranceComp() const { return m_nurbsAngleTolerance; }
    Velkor::UICOMP_double* GetNurbsToleranceComp() const { return m_nurbsFitTolerance; }
    Velkor::UICOMP_enum* GetSplineKindComp() const { return m_splineFitToleranceType; }
    Velkor::UICOMP_double* GetSplinePercentComp() const { return m_splineFitTolerancePercent; }
    Velkor::UICOMP_double* GetSplineValueComp() const { return m_splineFitToleranceValue; }
    Velkor::UICOMP_enum* GetLineOutputComp() const { return m_splineLineOutputType; }
    Velkor::UICOMP_enum* GetArcOutputComp() const { return m_splineArcOutputType; }

private:
    Velkor::CamBuilder::ArcOutputTypeCiBuilder* Builder() const;
    void ShowSplineKind();
    void ClampNurbsTolerance(Velkor::CamBuilder::ArcOutputTypeCiBuilder* builder);
    void WriteSplinePercent();
    void WriteSplineValue(Velkor::CamBuilder::ArcOutputTypeCiBuilder* builder);
    // Writes the spline tolerance of the kind in force through the builder's
    // journal; a refused one is reported and the field shows the builder's value again.
    void WriteTolerance(double value, Velkor::UICOMP_double* field,
                        double (Velkor::CamBuilder::ArcOutputTypeCiBuilder::*held)() const);
};

} // namespace Velkor::CamUI
