// The cut-volume dialog that the geometry block runs by class name on an
// operation's cut volume: a geometry collection titled "Cut Volume". Its
// rows, the cut volumes, are not built yet: until they are, it makes no row
// builder and no row, and its list stays empty.
#pragma once

#include "CamUI_CutVolumeGeom_SchemaRegistrant.hxx"
#include "geometry/CamUI_GeometryCollection.hxx"

namespace Velkor::CamUI {

class CutVolumeGeom : public GeometryCollection {
    CAMUI_CLASS(CutVolumeGeom)
public:
    void set_default_configuration() override;
    void set_data_from_customer_default() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;

protected:
    GeometrySeed* CreateItem(Velkor::CamBuilder::GeometrySeed* builder) override;
    Velkor::CamBuilder::GeometrySeed* CreateItemBuilder() override;
};

} // namespace Velkor::CamUI
