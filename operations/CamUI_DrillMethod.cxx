/*
 * Runs the drilling method group panel on builder operation 11 of the group collection. Setup only
 * confirms what the panel needs, and a press on the feeds button is served before the base class
 * update runs.
 */
#include "operations/CamUI_DrillMethod.hxx"

#include "artisan/FeedsBuilder.hxx"
#include "artisan/MethodBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"

namespace Velkor::CamUI {

void DrillMethod::implement_init(Velkor::OM::MethodicObject*)
{
    // Without a drilling method builder or a parameter object the panel returns early and is not
    // marked initialized.
    if (!KindBuilder<Velkor::CamBuilder::DrillMethodBuilder>(Velkor::CamBuilder::DrillMethodBuilderClassId) ||
        !m_paramObject)
        return;
    if ((GetOmFlags() & 0x4) == 0)
        OM__log(this);
    SetInitialized(true);
}

bool DrillMethod::CreateBuilder()
{
    return CreateBuilderFromGroupCollection(*this, BuilderOperation, Velkor::CamBuilder::DrillMethodBuilderClassId);
}

Velkor::OM::UpdateResult DrillMethod::update()
{
    Velkor::UICOMP_button* feeds = GetParamFeed();
    if (feeds && feeds->ask_event())
        OpenFeeds<Velkor::CamBuilder::DrillMethodBuilder>(Velkor::CamBuilder::DrillMethodBuilderClassId,
                                                          "Velkor::CamUI::Feeds");
    return Method::update();
}

} // namespace Velkor::CamUI
