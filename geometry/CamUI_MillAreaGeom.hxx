// The milling area group dialog: the geometry-group dialog on a builder of
// "CAM.NCGroupCollection" operation 30. It answers the items of MillGeom.
#pragma once

#include "CamUI_MillAreaGeom_SchemaRegistrant.hxx"
#include "geometry/CamUI_MillGeom.hxx"

namespace Velkor::CamUI {

class MillAreaGeom : public MillGeom {
    CAMUI_CLASS(MillAreaGeom)
public:
    static constexpr int BuilderOperation = 30;

    bool CreateBuilder() override;
};

} // namespace Velkor::CamUI
