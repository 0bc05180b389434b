// The turning boundary group dialog: the geometry-group dialog on a builder of
// "CAM.NCGroupCollection" operation 35.
#pragma once

#include "CamUI_TurnBoundaryGeom_SchemaRegistrant.hxx"
#include "geometry/CamUI_FeatureGeom.hxx"

namespace Velkor::CamUI {

class TurnBoundaryGeom : public FeatureGeom {
    CAMUI_CLASS(TurnBoundaryGeom)
public:
    static constexpr int BuilderOperation = 35;

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;
};

} // namespace Velkor::CamUI
