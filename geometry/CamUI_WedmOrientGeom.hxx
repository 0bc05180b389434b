// The wire-EDM MCS group dialog: the MCS group on a builder of
// "CAM.NCGroupCollection" operation 24, with one item that shows nothing.
#pragma once

#include "CamUI_WedmOrientGeom_SchemaRegistrant.hxx"
#include "geometry/CamUI_OrientGeom.hxx"

namespace Velkor::CamUI {

class WedmOrientGeom : public OrientGeom {
    CAMUI_CLASS(WedmOrientGeom)
public:
    static constexpr int BuilderOperation = 24;
    static constexpr int PlaceholderItem = -4711;

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;
};

} // namespace Velkor::CamUI
