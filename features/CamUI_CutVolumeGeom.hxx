// The cut-volume dialog that the geometry block runs by class name on an
// operation's or group's cut volume: a geometry collection titled "Cut
// Volume" whose rows are cut-volume items. Items of an operation's cut
// volume start with the operation's floor and wall stock.
#pragma once

#include "CamUI_CutVolumeGeom_SchemaRegistrant.hxx"
#include "geometry/CamUI_GeometryCollection.hxx"

namespace Velkor {
class PARAM;
namespace CamBuilder {
class CutVolumeGeom;
}
} // namespace Velkor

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

private:
    Velkor::CamBuilder::CutVolumeGeom* GetCutVolumeGeomBuilder() const;
    // The collection's parameter object when it is an operation, else null.
    Velkor::PARAM* GetOperation() const;
};

} // namespace Velkor::CamUI
