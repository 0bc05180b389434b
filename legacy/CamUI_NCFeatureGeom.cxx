/*
 * Counts as initialized only once it has both a builder and a parameter object, and answers one
 * component layer of its own, the placeholder item. Other codes go to FeatureGeom for the count
 * and the list alike, so both must keep the same test.
 */
#include "legacy/CamUI_NCFeatureGeom.hxx"

#include "artisan/GeometryBuilders.hxx"

namespace Velkor::CamUI {

void NCFeatureGeom::implement_init(Velkor::OM::MethodicObject*)
{
    if (GetBuilder() && m_paramObject)
        SetInitialized(true);
}

int NCFeatureGeom::GetComponentCount(int code)
{
    const LayerComponents layer = LayerComponents::Placeholder(code, PlaceholderItem);
    return layer.own ? layer.Count() : FeatureGeom::GetComponentCount(code);
}

void NCFeatureGeom::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(LayerComponents::Placeholder(code, PlaceholderItem), components, count))
        FeatureGeom::GetComponents(code, itemIndex, components, count);
}

bool NCFeatureGeom::CreateBuilderThrough(ScriptApiBuilderCall call)
{
    return CreateBuilderThroughScriptApi(*this, call, Velkor::CamBuilder::FeatureGeomBuilderClassId);
}

} // namespace Velkor::CamUI
