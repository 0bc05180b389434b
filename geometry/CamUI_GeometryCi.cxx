#include "geometry/CamUI_GeometryCi.hxx"

#include <vector>

#include "artisan/Builder.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "frameset/Widgets.hxx"
#include "machina/Param.hxx"

namespace Velkor::CamUI {

void GeometryCi::InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::GeometryCiBuilder* builder,
                            CAM_items_list_s* items)
{
    set_m_geomCiBuilder(builder);
    set_m_itemList(items);
    init(param);
    post_init();
    std::vector<Velkor::UICOMP*> rows;
    const int count = builder ? builder->GetGeometryTypeCount() : 0;
    for (int i = 0; i < count; ++i) {
        Velkor::UICOMP_label* row = Velkor::UICOMP_labelFactory::Create("", nullptr);
        set_m_geomRows(i, row);
        rows.push_back(row);
    }
    set_m_geomGroup(Velkor::UICOMP_groupFactory::Create("", static_cast<int>(rows.size()), rows.data()));
    set_m_geomCiCount(count);
}

void GeometryCi::UpdateSensitivity()
{
    for (int i = 0; i < m_geomRows.length; ++i)
        m_geomRows[i]->set_sensitivity(is_sensitive());
}

void GeometryCi::SetParentBuilder(void* builder)
{
    if (!(GetOmFlags() & 0x4))
        OM__log(this);
    set_m_parentBuilder(builder);
}

void GeometryCi::SetParentComp(void* component)
{
    if (!(GetOmFlags() & 0x4))
        OM__log(this);
    set_m_parentComp(component);
}

int GeometryCi::ask_num_dialog_items() { return OneDialogItem(); }

void GeometryCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_geomGroup); }

GeometryCi* GeometryCiFactory::Create(Velkor::PARAM* param, Velkor::CamBuilder::GeometryCiBuilder* builder,
                                      CAM_items_list_s* items)
{
    auto* object = static_cast<GeometryCi*>(Velkor::OM::ObjectFactory::CreateObject(GeometryCiClassId, 1, nullptr));
    if (!object)
        return nullptr;
    object->InitCreate(param, builder, items);
    return object;
}

} // namespace Velkor::CamUI
