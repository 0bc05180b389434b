/*
 * Offers a toggle that starts with the builder's region-connection value and is bound to the
 * builder's property.
 */
#include "drive/CamUI_DmAmRegionConCi.hxx"

#include "artisan/SurfaceContourBuilder.hxx"
#include "drive/CamUI_AreaMilling.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"

namespace Velkor::CamUI {

void DmAmRegionConCi::InitCreate(Velkor::CamBuilder::DmAmBuilder* builder) { InitCreateOnCompBuilder(this, builder); }

void DmAmRegionConCi::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::DmAmBuilder* builder = AreaMillingBuilder(this);
    // The init object is needed here besides the builder, though it is only tested and not read;
    // without either one no toggle is created.
    if (!data || !builder)
        return;
    set_m_dmAmRegionCon(Velkor::UICOMP_toggleFactory::Create("Region Connection", builder->GetRegionConnection()));
    m_dmAmRegionCon->set_parent_builder(builder, "dm_am_region_con");
}

void DmAmRegionConCi::SetCompSensitivity()
{
    Velkor::CamBuilder::DmAmBuilder* builder = AreaMillingBuilder(this);
    // This can only hide the toggle. When a parameter object is there again, nothing in this
    // method shows it once more.
    if (builder && m_dmAmRegionCon && !builder->GetParamObject())
        m_dmAmRegionCon->set_visibility(false);
}

int DmAmRegionConCi::ask_num_dialog_items() { return OneDialogItem(); }

void DmAmRegionConCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_dmAmRegionCon); }

} // namespace Velkor::CamUI
