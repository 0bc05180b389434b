// The milling text group dialog: the geometry-group dialog on a builder of
// "CAM.NCGroupCollection" operation 33.
#pragma once

#include "CamUI_MillTextGeom_SchemaRegistrant.hxx"
#include "geometry/CamUI_FeatureGeom.hxx"

namespace Velkor::CamUI {

class MillTextGeom : public FeatureGeom {
    CAMUI_CLASS(MillTextGeom)
public:
    static constexpr int BuilderOperation = 33;

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;
};

} // namespace Velkor::CamUI
