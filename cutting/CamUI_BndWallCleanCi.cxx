#include "cutting/CamUI_BndWallCleanCi.hxx"

#include "artisan/Builder.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"

namespace Velkor::CamUI {

void BndWallCleanCi::InitCreate(Velkor::CamBuilder::ParamBuilder* builder) { InitCreateOnCompBuilder(this, builder); }

void BndWallCleanCi::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::JAX_BASE_BUILDER* builder = GetCompBuilder();
    if (!builder)
        return;
    const char* const cleanups[] = {"##62None", "At Start", "At End", "Automatic"};
    set_m_bndWallClean(Velkor::UICOMP_enumFactory::Create("Wall Cleanup", 4, cleanups));
    m_bndWallClean->set_parent_builder(builder, "wall_cleanup");
}

int BndWallCleanCi::AskWallCleanup() const { return m_bndWallClean ? m_bndWallClean->ask_value() : -1; }

Velkor::OM::UpdateResult BndWallCleanCi::update() { return UpdateOnFirstWidget(m_bndWallClean); }

} // namespace Velkor::CamUI
