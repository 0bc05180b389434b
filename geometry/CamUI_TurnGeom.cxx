/*
 * Puts the turning workpiece group dialog on a builder from the group collection and adds one item
 * of its own, the placeholder. Other codes fall through to FeatureGeom.
 */
#include "geometry/CamUI_TurnGeom.hxx"

#include "artisan/GeometryBuilders.hxx"
#include "framework/CamUI_MarkInitialized.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"

namespace Velkor::CamUI {

void TurnGeom::implement_init(Velkor::OM::MethodicObject*) { MarkInitialized(*this); }

// The plain groups' item: no component at all.
int TurnGeom::GetComponentCount(int code)
{
    // The test below is on own, not on the count: a placeholder with zero components must not be
    // mistaken for a code that belongs to FeatureGeom.
    const LayerComponents layer = LayerComponents::Placeholder(code, PlaceholderItem);
    return layer.own ? layer.Count() : FeatureGeom::GetComponentCount(code);
}

void TurnGeom::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(LayerComponents::Placeholder(code, PlaceholderItem), components, count))
        FeatureGeom::GetComponents(code, itemIndex, components, count);
}

bool TurnGeom::CreateBuilder()
{
    return CreateBuilderFromGroupCollection(*this, BuilderOperation, Velkor::CamBuilder::FeatureGeomBuilderClassId);
}

} // namespace Velkor::CamUI
