#include "cutting/CamUI_PocketDirectionCi.hxx"

#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"

namespace Velkor::CamUI {

// The derived panels come here only with a builder; the panel is never
// created without one, so the null test of the shared body changes nothing.
void PocketDirectionCi::InitCreate(Velkor::JAX_BASE_BUILDER* builder) { InitCreateWithComponents(this, builder); }

void PocketDirectionCi::CreateComponents()
{
    const char* const directions[] = {"Outward", "Inward"};
    set_m_pocketDirection(Velkor::UICOMP_enumFactory::Create("Pattern Direction", 2, directions));
}

} // namespace Velkor::CamUI
