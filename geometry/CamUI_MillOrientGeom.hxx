// The milling MCS group dialog: the MCS group with the transfer clearance,
// the from, start, return and go-home points and the lower-limit plane.
#pragma once

#include <array>

#include "CamUI_MillOrientGeom_SchemaRegistrant.hxx"
#include "geometry/CamUI_OrientGeom.hxx"

namespace Velkor::CamBuilder {
class MillOrientGeomBuilder;
}

namespace Velkor::CamUI {

class MillOrientGeom : public OrientGeom {
    CAMUI_CLASS(MillOrientGeom)
public:
    static constexpr int BuilderOperation = 25;
    static constexpr int LowerLimitPlane = 1;

    void SetVisibilities() override;
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    Velkor::OM::UpdateResult update() override;
    bool CreateBuilder() override;

    Velkor::UICOMP_enum* GetLowerLimitMode() const { return m_lowerLimitMode; }
    CamPlane* GetPlane() const { return m_plane; }

private:
    Velkor::CamBuilder::MillOrientGeomBuilder* GetMillOrientGeomBuilder() const;
    // The components of one of this level's items (-1: not one of them).
    LayerComponents MillComponents(int code) const;
    int AskLowerLimit() const;
    // From, start, return and go-home point.
    std::array<NcmAvoidancePoint*, 4> AvoidancePoints() const;
};

} // namespace Velkor::CamUI
