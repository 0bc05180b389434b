/*
 * Fills a number field with the inside tolerance of the boundary drive and passes updates to the
 * tolerance routine it shares with the outside field.
 */
#include "drive/CamUI_DmBndIntolCi.hxx"

#include "artisan/BoundaryFlowBuilders.hxx"
#include "drive/CamUI_BoundaryDrive.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"

namespace Velkor::CamUI {

void DmBndIntolCi::InitCreate(Velkor::CamBuilder::DmBndBuilder* builder)
{
    InitCreateOnRequiredBuilderParam(this, builder);
}

void DmBndIntolCi::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::DmBndBuilder* builder = BoundaryBuilder(this);
    if (!builder)
        return;
    double tolerances[2] = {0.0, 0.0};
    builder->GetBoundaryTolerances(tolerances);
    // The builder hands over both tolerances in one call; index 0 is the inside one, and update()
    // passes the same index.
    set_m_boundaryIntol(Velkor::UICOMP_doubleFactory::Create("Boundary Intol", tolerances[0], 0));
}

Velkor::OM::UpdateResult DmBndIntolCi::update() { return UpdateBoundaryTolerance(this, m_boundaryIntol, 0); }

} // namespace Velkor::CamUI
