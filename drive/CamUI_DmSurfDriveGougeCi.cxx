/*
 * Shows the four reactions to gouging as one choice, loaded from the surface builder and then
 * bound to it, so a change needs no further code here.
 */
#include "drive/CamUI_DmSurfDriveGougeCi.hxx"

#include "drive/CamUI_SurfaceArea.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "machina/Param.hxx"

namespace Velkor::CamUI {

void DmSurfDriveGougeCi::InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::DmSurfBuilder* builder)
{
    InitCreateOnParam(this, param, builder);
}

void DmSurfDriveGougeCi::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::DmSurfBuilder* builder = SurfaceAreaBuilder(this);
    if (!IsA(data, Velkor::PARAMClassId) || !builder)
        return;
    // The position is the stored value, from 0 for "##122None" to 3 for "Retract". Reordering the
    // labels would change what existing values mean, and adding one means raising the count of 4
    // below.
    const char* const reactions[] = {"##122None", "Warning", "Skip", "Retract"};
    set_m_dmSurfGouge(Velkor::UICOMP_enumFactory::Create("When Gouging", 4, reactions));
    m_dmSurfGouge->set_value(builder->GetGougeOption());
    m_dmSurfGouge->set_parent_builder(builder, "dm_surf_gouge");
}

Velkor::OM::UpdateResult DmSurfDriveGougeCi::update() { return Velkor::OM::UpdateNotHandled; }

int DmSurfDriveGougeCi::ask_num_dialog_items() { return OneDialogItem(); }

void DmSurfDriveGougeCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_dmSurfGouge); }

} // namespace Velkor::CamUI
