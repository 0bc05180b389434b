// The multi-blade geometry group (impellers, blisks): the geometry group
// with the axis of rotation and the blade count; its geometry block opens
// the member panels that pick hub, shroud, blade, blend and splitter faces.
#pragma once

#include "CamUI_MultiBladeGeom_SchemaRegistrant.hxx"
#include "geometry/CamUI_FeatureGeom.hxx"

namespace Velkor::CamBuilder {
class MultiBladeGeomBuilder;
}

namespace Velkor::CamUI {

class MultiBladeGeom : public FeatureGeom {
    CAMUI_CLASS(MultiBladeGeom)
public:
    static constexpr int BuilderOperation = 67;
    static constexpr int BladeCountItem = 4244;
    static constexpr int AxisItem = 4245;

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;
    Velkor::OM::UpdateResult update() override;
    virtual void SetAxisVisibility();

    Velkor::UICOMP_enum* GetAxisOfRotation() const { return m_axisOfRotation; }
    Velkor::UICOMP_group* GetAxisGroup() const { return m_axisGroup; }
    InheritableInt* GetNumberOfBlades() const { return m_numberOfBlades; }

private:
    Velkor::CamBuilder::MultiBladeGeomBuilder* GetMultiBladeBuilder() const;
    LayerComponents MultiBladeComponents(int code) const;
};

} // namespace Velkor::CamUI
