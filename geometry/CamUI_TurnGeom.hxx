// The turning workpiece group dialog: the geometry-group dialog on a builder of
// "CAM.NCGroupCollection" operation 34.
#pragma once

#include "CamUI_TurnGeom_SchemaRegistrant.hxx"
#include "geometry/CamUI_FeatureGeom.hxx"

namespace Velkor::CamUI {

class TurnGeom : public FeatureGeom {
    CAMUI_CLASS(TurnGeom)
public:
    static constexpr int BuilderOperation = 34;

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;
};

} // namespace Velkor::CamUI
