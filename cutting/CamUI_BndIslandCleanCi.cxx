#include "cutting/CamUI_BndIslandCleanCi.hxx"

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

} // namespace

void BndIslandCleanCi::InitCreate(Velkor::JAX_BUILDER* builder) { InitCreateWithCompBuilder(this, builder); }

// Other builders (the boundary drive's comes with its own panel) start off.
void BndIslandCleanCi::implement_init(Velkor::OM::MethodicObject*)
{
    if (!GetCompBuilder())
        return;
    Velkor::CamBuilder::PlanarOperationBuilder* planar = IslandCleanupBuilder(*this);
    set_m_bndIslandClean(Velkor::UICOMP_toggleFactory::Create("Island Cleanup", planar && planar->GetCutIslandCleanup()));
}

bool BndIslandCleanCi::IsIslandCleanupOn() const { return m_bndIslandClean && m_bndIslandClean->ask_value(); }

Velkor::OM::UpdateResult BndIslandCleanCi::update()
{
    if (!m_bndIslandClean || !m_bndIslandClean->ask_event())
        return Velkor::OM::UpdateNotHandled;
    if (Velkor::CamBuilder::PlanarOperationBuilder* planar = IslandCleanupBuilder(*this))
        planar->SetCutIslandCleanup(m_bndIslandClean->ask_value());
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
