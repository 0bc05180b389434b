#include "features/CamUI_CutVolumeGeom.hxx"

#include "artisan/CutVolumeBuilders.hxx"
#include "blocks/List.hxx"
#include "features/CamUI_CutVolume.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "kernos/Error.hxx"
#include "machina/ParamValues.hxx"
#include "vellum/ToolingLayers.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

// The feature, floor stock and wall stock columns.
constexpr int CutVolumeColumnWidths[] = {125, 75, 75};
// The operation's floor and wall stock, and the status of a parameter the operation does not use.
constexpr int CutVolumeFloorStockParameter = 264;
constexpr int CutVolumeWallStockParameter = 3018;
constexpr int CutVolumeUnusedParameter = 2;
constexpr int CutVolumeToolingLayers[] = {200, 201};
constexpr int CutVolumeToolingLayerStatus = 3;

} // namespace

CB::CutVolumeGeom* CutVolumeGeom::GetCutVolumeGeomBuilder() const
{
    return ObjectAs<CB::CutVolumeGeom>(GetBuilder(), Velkor::CamBuilder::CutVolumeGeomClassId);
}

Velkor::PARAM* CutVolumeGeom::GetOperation() const
{
    CB::CutVolumeGeom* collection = GetCutVolumeGeomBuilder();
    Velkor::PARAM* param = collection ? collection->GetParamObject() : nullptr;
    return IsA(param, Velkor::OPRClassId) ? param : nullptr;
}

// An item of a cut volume that belongs to no operation has no stocks.
CB::GeometrySeed* CutVolumeGeom::CreateItemBuilder()
{
    CB::CutVolume* item = CB::CutVolumeFactory::Create();
    if (item && !GetOperation())
        item->SetFloorStock(-1.0);
    return item;
}

// A row takes a cut-volume item only: another builder has none of its
// lists, so it gets no row and its class is reported.
GeometrySeed* CutVolumeGeom::CreateItem(CB::GeometrySeed* builder)
{
    CB::CutVolume* item = ObjectAs<CB::CutVolume>(builder, Velkor::CamBuilder::CutVolumeClassId);
    if (builder && !item) {
        ERROR_lprintf("Cut volume: no row for an item builder of class %s\n", OM_ask_class_name(builder->GetClassId()));
        return nullptr;
    }
    CB::CutVolumeGeom* collection = GetCutVolumeGeomBuilder();
    if (item && collection && collection->AskMode() == 0) {
        if (Velkor::PARAM* operation = GetOperation()) {
            if (PARAM_ask_status(operation, CutVolumeFloorStockParameter) != CutVolumeUnusedParameter)
                item->SetFloorStock(PARAM_ask_double(operation, CutVolumeFloorStockParameter));
            if (PARAM_ask_status(operation, CutVolumeWallStockParameter) != CutVolumeUnusedParameter)
                item->SetWallStock(PARAM_ask_double(operation, CutVolumeWallStockParameter));
        } else {
            item->SetFloorStock(-1.0);
        }
    }
    return CutVolumeFactory::Create(item);
}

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
    if (m_geometryList)
        for (int column = 0; column < 3; ++column)
            m_geometryList->set_column_width(column, CutVolumeColumnWidths[column]);
    for (int layer : CutVolumeToolingLayers)
        TOOLING_set_layer_status(layer, CutVolumeToolingLayerStatus);
}

} // namespace Velkor::CamUI
