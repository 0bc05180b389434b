/*
 * Shows whether islands are cleaned up as one toggle over two kinds of builder, a planar operation
 * or a boundary drive. implement_init reads the start value from whichever the panel keeps, and
 * update() writes a change straight to the same one with its setter, as the toggle is bound to no
 * property.
 */
#include "cutting/CamUI_BndIslandCleanCi.hxx"

#include "artisan/BoundaryFlowBuilders.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"

namespace Velkor::CamUI {

namespace {

Velkor::CamBuilder::PlanarOperationBuilder* IslandCleanupBuilder(const CamCiBaseComp& panel)
{
    return ObjectAs<Velkor::CamBuilder::PlanarOperationBuilder>(panel.GetCompBuilder(),
                                                                Velkor::CamBuilder::PlanarOperationBuilderClassId);
}

Velkor::CamBuilder::DmBndBuilder* IslandCleanupDrive(const CamCiBaseComp& panel)
{
    return ObjectAs<Velkor::CamBuilder::DmBndBuilder>(panel.GetCompBuilder(), Velkor::CamBuilder::DmBndBuilderClassId);
}

} // namespace

void BndIslandCleanCi::InitCreate(Velkor::JAX_BUILDER* builder) { InitCreateWithCompBuilder(this, builder); }

// A planar operation or a boundary drive says whether it cleans up islands; other builders start off.
void BndIslandCleanCi::implement_init(Velkor::OM::MethodicObject*)
{
    if (!GetCompBuilder())
        return;
    Velkor::CamBuilder::PlanarOperationBuilder* planar = IslandCleanupBuilder(*this);
    Velkor::CamBuilder::DmBndBuilder* drive = IslandCleanupDrive(*this);
    // The drive holds a number, not a flag: 0 is off and anything else on, so a held 2 starts the
    // toggle on, while update() writes only 0 or 1.
    const bool on = planar ? planar->GetCutIslandCleanup() : drive && drive->GetDpmbdIslandClean() != 0;
    set_m_bndIslandClean(Velkor::UICOMP_toggleFactory::Create("Island Cleanup", on));
}

bool BndIslandCleanCi::IsIslandCleanupOn() const { return m_bndIslandClean && m_bndIslandClean->ask_value(); }

Velkor::OM::UpdateResult BndIslandCleanCi::update()
{
    if (!m_bndIslandClean || !m_bndIslandClean->ask_event())
        return Velkor::OM::UpdateNotHandled;
    const bool on = m_bndIslandClean->ask_value();
    // Asked in the same order as in implement_init. With a builder of neither kind nothing is
    // written, and the toggle alone holds the state that IsIslandCleanupOn returns.
    if (Velkor::CamBuilder::PlanarOperationBuilder* planar = IslandCleanupBuilder(*this))
        planar->SetCutIslandCleanup(on);
    else if (Velkor::CamBuilder::DmBndBuilder* drive = IslandCleanupDrive(*this))
        drive->SetDpmbdIslandClean(on ? 1 : 0);
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
