// The dialog base of every geometry group of the operation navigator: the
// part material button, the geometry block between its markers, the part,
// blank, check and trim offsets the group's builder has, and the layout
// panel. Its subclasses choose how their builder is made and add their own
// items.
#pragma once

#include "CamUI_FeatureGeom_SchemaRegistrant.hxx"
#include "framework/CamUI_Param.hxx"

namespace Velkor::CamBuilder {
class FeatureGeomBuilder;
}

namespace Velkor::CamUI {

class GeometryCi;
class InheritableDouble;
class LayoutCi;

class FeatureGeom : public Param {
    CAMUI_CLASS(FeatureGeom)
public:
    static constexpr int LayoutItem = 4071;
    static constexpr int OffsetsItem = 4085;
    static constexpr int GeometryEndItem = 4089;
    static constexpr int BoundaryEndItem = 4095;
    static constexpr int PartMaterialItem = 4114;
    // The item of the plain groups that shows nothing.
    static constexpr int PlaceholderItem = -4711;

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_button* GetPartMaterialButton() const { return m_partMaterialBtn; }
    GeometryCi* GetParamGeometry() const { return m_paramGeometry; }
    LayoutCi* GetParamLayout() const { return m_paramLayout; }
    int GetOffsetCount() const { return m_numGeomOffset; }
    InheritableDouble* GetOffset(int index) const;

protected:
    // The dialog's builder as a geometry-group builder; another kind is refused.
    Velkor::CamBuilder::FeatureGeomBuilder* GetFeatureGeomBuilder() const;

private:
    LayerComponents FeatureComponents(int code) const;
    void MaterialLabel(char (&label)[133]) const;
    void CreateGeometryBlock(Velkor::CamBuilder::FeatureGeomBuilder* builder);
    void CreateOffsets(Velkor::CamBuilder::FeatureGeomBuilder* builder);
    void ChoosePartMaterial();
};

} // namespace Velkor::CamUI
