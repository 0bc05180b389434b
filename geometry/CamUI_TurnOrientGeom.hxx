// The turning MCS group dialog: the MCS group with the lathe work plane and
// the mapping of the work coordinate system onto it, which the dialog keeps
// applied to the work coordinate system.
#pragma once

#include "CamUI_TurnOrientGeom_SchemaRegistrant.hxx"
#include "geometry/CamUI_OrientGeom.hxx"

namespace Velkor::CamBuilder {
class TurnOrientGeomBuilder;
}

namespace Velkor::CamUI {

class TurnOrientGeom : public OrientGeom {
    CAMUI_CLASS(TurnOrientGeom)
public:
    static constexpr int BuilderOperation = 26;
    static constexpr int PlaneItem = 0;
    static constexpr int WcsItem = 1;

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    Velkor::OM::UpdateResult update() override;
    bool CreateBuilder() override;

    Velkor::UICOMP_enum* GetPlaneType() const { return m_scsTypeOption; }
    TurnOrientWcs* GetWcsBlock() const { return m_turnOrientWcs; }

private:
    LayerComponents TurnComponents(int code) const;
    Velkor::CamBuilder::TurnOrientGeomBuilder* GetTurnOrientGeomBuilder() const;
    void ApplyWorkCoordinateSystem();
};

} // namespace Velkor::CamUI
