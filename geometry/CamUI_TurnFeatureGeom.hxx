// The turning feature geometry group dialog: the geometry-group dialog with
// the group's containment (two radial and two axial trim planes, two trim
// points) and its cut-region options. "Display Cut Regions" shows the
// regions that result; the dynamic preview draws the trim planes and points
// from the builder as it stands, without committing it, so that Cancel
// still leaves the group as it was.
#pragma once

#include "CamUI_TurnFeatureGeom_SchemaRegistrant.hxx"
#include "geometry/CamUI_FeatureGeom.hxx"

namespace Velkor::CamBuilder {
class TurnFeatureGeomBuilder;
}

namespace Velkor::CamUI {

class TurnFeatureGeom : public FeatureGeom {
    CAMUI_CLASS(TurnFeatureGeom)
public:
    static constexpr int BuilderOperation = 36;
    static constexpr int PreviewItem = 4;
    static constexpr int WithinDistance = 1;
    static constexpr int SpecifyRegion = 1;

    // "Distance" shows only within a distance, the selection point only for "Specify".
    virtual void UpdateOptionVisibility();

    void DisplayPreview() override;
    void StaticPreview() override;
    void DeletePreview() override;
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    Velkor::OM::UpdateResult update() override;
    bool CreateBuilder() override;

    Velkor::UICOMP_enum* GetSurfaceSensitivityMode() const { return m_surfaceSensitivityMode; }
    Velkor::UICOMP_double* GetSurfaceSensitivityTolerance() const { return m_surfaceSensitivityTolerance; }
    Velkor::UICOMP_enum* GetCutRegionSelectionMode() const { return m_cutRegionSelectionMode; }
    Velkor::UICOMP_point* GetCutRegionSelectionPoint() const { return m_cutRegionSelectionPoint; }
    Velkor::UICOMP_button* GetDisplayCutRegionsButton() const { return m_displayCutRegionsButton; }
    TurnTrimPlane* GetTrimPlane(int index) const;
    TurnTrimPoint* GetTrimPoint(int index) const;

private:
    Velkor::CamBuilder::TurnFeatureGeomBuilder* GetTurnFeatureGeomBuilder() const;
    LayerComponents TurnComponents(int code) const;
    bool OffersCutRegionDisplay() const;
    void ShowPreviewBlock();
    void DisplayCutRegions();
};

} // namespace Velkor::CamUI
