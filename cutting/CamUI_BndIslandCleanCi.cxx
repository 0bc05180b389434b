#include "cutting/CamUI_BndIslandCleanCi.hxx"

#include "artisan/Builder.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"

namespace Velkor::CamUI {

void BndIslandCleanCi::InitCreate(Velkor::JAX_BUILDER* builder) { InitCreateOnCompBuilder(this, builder); }

void BndIslandCleanCi::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::JAX_BASE_BUILDER* builder = GetCompBuilder();
    if (!builder)
        return;
    set_m_bndIslandClean(Velkor::UICOMP_toggleFactory::Create("Island Cleanup", false));
    m_bndIslandClean->set_parent_builder(builder, "island_cleanup");
}

bool BndIslandCleanCi::IsIslandCleanupOn() const { return m_bndIslandClean && m_bndIslandClean->ask_value(); }

Velkor::OM::UpdateResult BndIslandCleanCi::update() { return UpdateOnFirstWidget(m_bndIslandClean); }

} // namespace Velkor::CamUI
