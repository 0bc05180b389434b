/*
 * Creates the offset field of the boundary drive from the builder's current value and binds it to
 * the builder.
 */
#include "drive/CamUI_DmBndStockCi.hxx"

#include "artisan/BoundaryFlowBuilders.hxx"
#include "drive/CamUI_BoundaryDrive.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"

namespace Velkor::CamUI {

void DmBndStockCi::InitCreate(Velkor::CamBuilder::DmBndBuilder* builder)
{
    InitCreateOnRequiredBuilderParam(this, builder);
}

void DmBndStockCi::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::DmBndBuilder* builder = BoundaryBuilder(this);
    if (!builder)
        return;
    set_m_boundaryStock(Velkor::UICOMP_doubleFactory::Create("Boundary Offset", builder->GetBoundaryStock(), 0));
    // The binding ties the field to this builder property by name, which is why the class has no
    // update() of its own.
    m_boundaryStock->set_parent_builder(builder, "dm_bnd_stock");
}

} // namespace Velkor::CamUI
