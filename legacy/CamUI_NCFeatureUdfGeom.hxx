// The dialog of the host's UDF NC-feature group: marked initialised
// whenever it opens; without a builder from the host it makes one through
// JA_CAM_GROUP_create_ncfeature_udf_geom_builder.
#pragma once

#include "CamUI_NCFeatureUdfGeom_SchemaRegistrant.hxx"
#include "legacy/CamUI_NCFeatureGeom.hxx"

namespace Velkor::CamUI {

class NCFeatureUdfGeom : public NCFeatureGeom {
    CAMUI_CLASS(NCFeatureUdfGeom)
public:
    bool CreateBuilder() override;
};

} // namespace Velkor::CamUI
