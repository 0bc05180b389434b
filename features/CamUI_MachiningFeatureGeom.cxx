/*
 * Supplies the collection with its row type: a builder handed in becomes a MachiningFeature row
 * through the row factory, and a new row gets its builder from the builder factory. The two setup
 * overrides run the base first, then set their own texts and column width, skipping an absent
 * group or list.
 */
#include "features/CamUI_MachiningFeatureGeom.hxx"

#include "artisan/CutVolumeBuilders.hxx"
#include "blocks/List.hxx"
#include "features/CamUI_MachiningFeature.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"

namespace Velkor::CamUI {

namespace CB = Velkor::CamBuilder;

GeometrySeed* MachiningFeatureGeom::CreateItem(CB::GeometrySeed* builder)
{
    return MachiningFeatureFactory::Create(
        ObjectAs<CB::MachiningFeature>(builder, Velkor::CamBuilder::MachiningFeatureClassId));
}

CB::GeometrySeed* MachiningFeatureGeom::CreateItemBuilder() { return CB::MachiningFeatureFactory::Create(); }

void MachiningFeatureGeom::set_default_configuration()
{
    GeometryCollection::set_default_configuration();
    set_title("Create Feature");
    if (m_groupGeometry)
        m_groupGeometry->set_label("Geometry");
}

void MachiningFeatureGeom::dialog_post_constructor(DLG_cb_data_s* shown)
{
    GeometryCollection::dialog_post_constructor(shown);
    if (m_geometryList)
        m_geometryList->set_column_width(0, 75);
}

} // namespace Velkor::CamUI
