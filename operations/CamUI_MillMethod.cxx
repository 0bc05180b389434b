/*
 * Adds a part stock field to the shared method dialog and supplies the milling builder. Its feeds
 * button opens the feeds dialog on that builder's feeds; other items and events pass to Method.
 */
#include "operations/CamUI_MillMethod.hxx"

#include "artisan/FeedsBuilder.hxx"
#include "artisan/MethodBuilders.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "frameset/Widgets.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

void MillMethod::implement_init(Velkor::OM::MethodicObject*)
{
    auto* builder = KindBuilder<Velkor::CamBuilder::MillMethodBuilder>(Velkor::CamBuilder::MillMethodBuilderClassId);
    if (!builder || !m_paramObject)
        return;
    Velkor::CamBuilder::CutParameters* cut = builder->GetCutParameters();
    // The stock field is made even without cut parameters, on a null builder. The cast is there
    // because the factory takes a plain char pointer.
    set_m_stockPart(InheritableDoubleFactory::Create(const_cast<char*>(nat110("Part Stock")),
                                                     cut ? cut->GetPartStock() : nullptr));
    if ((GetOmFlags() & 0x4) == 0)
        OM__log(this);
    SetInitialized(true);
}

bool MillMethod::CreateBuilder()
{
    return CreateBuilderFromGroupCollection(*this, BuilderOperation, Velkor::CamBuilder::MillMethodBuilderClassId);
}

int MillMethod::GetComponentCount(int code)
{
    return code == PartStockItem ? LayerComponents::Of({m_stockPart}).Count() : Method::GetComponentCount(code);
}

void MillMethod::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    // The base answers for other codes, and also for part stock if AnswerLayer declines it.
    if (code != PartStockItem || !AnswerLayer(LayerComponents::Of({m_stockPart}), components, count))
        Method::GetComponents(code, itemIndex, components, count);
}

Velkor::OM::UpdateResult MillMethod::update()
{
    Velkor::UICOMP_button* feeds = GetParamFeed();
    // The feeds event is handled here because the builder class differs by kind; Method::update
    // follows in either case.
    if (feeds && feeds->ask_event())
        OpenFeeds<Velkor::CamBuilder::MillMethodBuilder>(Velkor::CamBuilder::MillMethodBuilderClassId,
                                                         "Velkor::CamUI::Feeds");
    return Method::update();
}

} // namespace Velkor::CamUI
