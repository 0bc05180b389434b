// The dialog of the host's UDA NC-feature group: marked initialised
// whenever it opens; without a builder from the host it makes one through
// JA_CAM_GROUP_create_ncfeature_uda_geom_builder.
#pragma once

#include "CamUI_NCFeatureUdaGeom_SchemaRegistrant.hxx"
#include "legacy/CamUI_NCFeatureGeom.hxx"

namespace Velkor::CamUI {

class NCFeatureUdaGeom : public NCFeatureGeom {
    CAMUI_CLASS(NCFeatureUdaGeom)
public:
    bool CreateBuilder() override;
};

} // namespace Velkor::CamUI
