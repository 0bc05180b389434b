// The bounding-block blank: the box around the part, along the machine's
// or a given coordinate system, enlarged by one offset per face. Dragging a
// face's handle or typing its offset moves that face; its four neighbours
// stretch to meet it.
#pragma once

#include <array>

#include "CamUI_BoundingBlockGeometry_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"
#include "numera/Vector.hxx"

namespace Velkor::CamBuilder {
class BoundingBlockGeometry;
}

namespace Velkor::CamUI {

// One face of a box: its outward normal and its four corners in drawing order.
struct BlockFace {
    Velkor::Vector3 normal;
    Velkor::Point3 corners[4];
};

// The six faces of the box of a coordinate system (origin, X, Y, Z axes) and
// extent (minimum and maximum x, y, z), in the order the block handles them:
// -Y, +Y, +X, -X, +Z, -Z. A face too small for a normal points along its axis.
std::array<BlockFace, 6> BlockFacesOf(const double csys[12], const double extent[6]);

class BoundingBlockGeometry : public Velkor::UICOMP {
    CAMUI_CLASS(BoundingBlockGeometry)
public:
    virtual void GetTypeName(const char** name, const char** picture);
    virtual void SetBlockVisibility(bool visible);
    virtual void SetBlockBuilder(Velkor::JAX_BASE_BUILDER* builder);
    virtual void DimensionChanged(AutoBlockOffset* changed);
    virtual bool UpdateBlockFaces();
    virtual void UpdateOffsetLabels();

    Velkor::OM::UpdateResult update() override;
    void set_default_configuration() override;

    Velkor::UICOMP_enum* GetOrientationType() const { return m_orientationType; }
    Velkor::UICOMP_coord_system* GetCsys() const { return m_csys; }
    Velkor::UICOMP_group* GetOrientationGroup() const { return m_orientationGroup; }
    Velkor::UICOMP_group* GetDimensionGroup() const { return m_dimensionGroup; }
    // The offset field of a face in face order (0 to 5), or null.
    AutoBlockOffset* GetFaceOffset(int face) const;

private:
    Velkor::CamBuilder::BoundingBlockGeometry* BlockBuilder() const;
    // The builder SetBlockBuilder bound the fields to (kept outside the
    // registered table); a bound block leaves writing the values to the binding.
    Velkor::JAX_BASE_BUILDER* m_blockBuilder = nullptr;
};

} // namespace Velkor::CamUI
