/*
 * Fills a number field with the outside tolerance of the boundary drive and passes updates to the
 * tolerance routine it shares with the inside field.
 */
#include "drive/CamUI_DmBndOutolCi.hxx"

#include "artisan/BoundaryFlowBuilders.hxx"
#include "drive/CamUI_BoundaryDrive.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"

namespace Velkor::CamUI {

void DmBndOutolCi::InitCreate(Velkor::CamBuilder::DmBndBuilder* builder)
{
    InitCreateOnRequiredBuilderParam(this, builder);
}

void DmBndOutolCi::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::DmBndBuilder* builder = BoundaryBuilder(this);
    if (!builder)
        return;
    double tolerances[2] = {0.0, 0.0};
    builder->GetBoundaryTolerances(tolerances);
    // Index 1 picks the outside value from the pair and must stay the same as the index update()
    // passes.
    set_m_boundaryOuttol(Velkor::UICOMP_doubleFactory::Create("Boundary Outtol", tolerances[1], 0));
}

Velkor::OM::UpdateResult DmBndOutolCi::update() { return UpdateBoundaryTolerance(this, m_boundaryOuttol, 1); }

} // namespace Velkor::CamUI
