#include "features/CamUI_CutVolumeGeom.hxx"

#include "blocks/List.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

namespace {

// The feature, floor stock and wall stock columns.
constexpr int CutVolumeColumnWidths[] = {125, 75, 75};

} // namespace

// No cut-volume row exists yet to make.
GeometrySeed* CutVolumeGeom::CreateItem(Velkor::CamBuilder::GeometrySeed* /*builder*/) { return nullptr; }

Velkor::CamBuilder::GeometrySeed* CutVolumeGeom::CreateItemBuilder() { return nullptr; }

void CutVolumeGeom::set_default_configuration()
{
    GeometryCollection::set_default_configuration();
    set_title("Cut Volume");
    if (m_groupGeometry)
        m_groupGeometry->set_label("Geometry");
}

void CutVolumeGeom::set_data_from_customer_default()
{
    GeometryCollection::set_data_from_customer_default();
    if (m_geometryList)
        m_geometryList->set_list_expanded_state(true);
}

void CutVolumeGeom::dialog_post_constructor(DLG_cb_data_s* shown)
{
    GeometryCollection::dialog_post_constructor(shown);
    if (!m_geometryList)
        return;
    for (int column = 0; column < 3; ++column)
        m_geometryList->set_column_width(column, CutVolumeColumnWidths[column]);
}

} // namespace Velkor::CamUI
