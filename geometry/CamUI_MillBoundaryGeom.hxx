// The milling boundary group dialog: the geometry-group dialog on a builder of
// "CAM.NCGroupCollection" operation 32.
#pragma once

#include "CamUI_MillBoundaryGeom_SchemaRegistrant.hxx"
#include "geometry/CamUI_FeatureGeom.hxx"

namespace Velkor::CamUI {

class MillBoundaryGeom : public FeatureGeom {
    CAMUI_CLASS(MillBoundaryGeom)
public:
    static constexpr int BuilderOperation = 32;

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;
};

} // namespace Velkor::CamUI
