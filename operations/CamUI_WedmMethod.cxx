/*
 * Puts two buttons on top of the method group dialog and opens the matching dialog when one is
 * pressed. Item codes other than those two are answered by Method, which also gets its update on
 * every pass.
 */
#include "operations/CamUI_WedmMethod.hxx"

#include "artisan/FeedsWedmBuilder.hxx"
#include "artisan/MethodBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"

namespace Velkor::CamUI {

void WedmMethod::implement_init(Velkor::OM::MethodicObject*)
{
    // Without a builder of the wire-EDM class or a parameter object both buttons stay null and the
    // dialog is not marked initialized.
    if (!KindBuilder<Velkor::CamBuilder::WedmMethodBuilder>(Velkor::CamBuilder::WedmMethodBuilderClassId) ||
        !m_paramObject)
        return;
    set_m_wedmFeed(Velkor::UICOMP_buttonFactory::ActionIcon("Feeds", "feedrates"));
    set_m_wedmColor(Velkor::UICOMP_buttonFactory::ActionIcon("Colors", "color"));
    if ((GetOmFlags() & 0x4) == 0)
        OM__log(this);
    SetInitialized(true);
}

bool WedmMethod::CreateBuilder()
{
    return CreateBuilderFromGroupCollection(*this, BuilderOperation, Velkor::CamBuilder::WedmMethodBuilderClassId);
}

namespace {
// Maps an item code to its button for both the count and the component list, keeping them in step.
// The buttons are passed in because a free function cannot reach the dialog's members.
LayerComponents WedmMethodComponents(int code, Velkor::UICOMP* feeds, Velkor::UICOMP* colors)
{
    switch (code) {
    case WedmMethod::FeedsItem: return LayerComponents::Of({feeds});
    case WedmMethod::ColorsItem: return LayerComponents::Of({colors});
    default: return {};
    }
}
} // namespace

int WedmMethod::GetComponentCount(int code)
{
    const LayerComponents layer = WedmMethodComponents(code, m_wedmFeed, m_wedmColor);
    return layer.own ? layer.Count() : Method::GetComponentCount(code);
}

void WedmMethod::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(WedmMethodComponents(code, m_wedmFeed, m_wedmColor), components, count))
        Method::GetComponents(code, itemIndex, components, count);
}

Velkor::OM::UpdateResult WedmMethod::update()
{
    // At most one dialog opens per update: if both buttons report an event, feeds wins. The null
    // tests cover an init that returned early.
    if (m_wedmFeed && m_wedmFeed->ask_event())
        OpenFeeds<Velkor::CamBuilder::WedmMethodBuilder>(Velkor::CamBuilder::WedmMethodBuilderClassId,
                                                         "Velkor::CamUI::FeedsWedm");
    else if (m_wedmColor && m_wedmColor->ask_event())
        OpenPathDisplayColors(false);
    return Method::update();
}

} // namespace Velkor::CamUI
