// "Create Feature", which a cut-volume row runs on a collection of new
// machining features: one row a feature, defined by faces.
#pragma once

#include "CamUI_MachiningFeatureGeom_SchemaRegistrant.hxx"
#include "geometry/CamUI_GeometryCollection.hxx"

namespace Velkor::CamUI {

class MachiningFeatureGeom : public GeometryCollection {
    CAMUI_CLASS(MachiningFeatureGeom)
public:
    void set_default_configuration() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;

protected:
    GeometrySeed* CreateItem(Velkor::CamBuilder::GeometrySeed* builder) override;
    Velkor::CamBuilder::GeometrySeed* CreateItemBuilder() override;
};

} // namespace Velkor::CamUI
