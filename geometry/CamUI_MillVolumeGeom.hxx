// The milling volume group dialog: the geometry-group dialog on a builder of
// "CAM.NCGroupCollection" operation 31. It answers the items of MillGeom.
#pragma once

#include "CamUI_MillVolumeGeom_SchemaRegistrant.hxx"
#include "geometry/CamUI_MillGeom.hxx"

namespace Velkor::CamUI {

class MillVolumeGeom : public MillGeom {
    CAMUI_CLASS(MillVolumeGeom)
public:
    static constexpr int BuilderOperation = 31;

    bool CreateBuilder() override;
};

} // namespace Velkor::CamUI
