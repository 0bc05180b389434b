// The milling workpiece group dialog: the geometry-group dialog on a builder of
// "CAM.NCGroupCollection" operation 29.
#pragma once

#include "CamUI_MillGeom_SchemaRegistrant.hxx"
#include "geometry/CamUI_FeatureGeom.hxx"

namespace Velkor::CamUI {

class MillGeom : public FeatureGeom {
    CAMUI_CLASS(MillGeom)
public:
    static constexpr int BuilderOperation = 29;

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;
};

} // namespace Velkor::CamUI
