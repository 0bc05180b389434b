/*
 * Shows the surface offset as a single inheritable value, created directly on the builder's stock
 * drive builder, so no value is copied in or out here.
 */
#include "drive/CamUI_DmSurfDriveStockCi.hxx"

#include "drive/CamUI_SurfaceArea.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "machina/Param.hxx"

namespace Velkor::CamUI {

void DmSurfDriveStockCi::InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::DmSurfBuilder* builder)
{
    InitCreateOnParam(this, param, builder);
}

void DmSurfDriveStockCi::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::DmSurfBuilder* builder = SurfaceAreaBuilder(this);
    // The data object serves only as a type check; the value itself comes from the builder that
    // this panel holds.
    if (!IsA(data, Velkor::PARAMClassId) || !builder)
        return;
    // Create takes a plain char*, hence the cast; the literal behind it must not be written to.
    set_m_dmSurfDriveStk(
        InheritableDoubleFactory::Create(const_cast<char*>("Surface Offset"), builder->GetStockDriveBuilder()));
}

Velkor::OM::UpdateResult DmSurfDriveStockCi::update() { return Velkor::OM::UpdateNotHandled; }

int DmSurfDriveStockCi::ask_num_dialog_items() { return OneDialogItem(); }

void DmSurfDriveStockCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_dmSurfDriveStk); }

} // namespace Velkor::CamUI
