/*
 * Adapts the feature geometry dialog to its own builder operation, answers the placeholder item
 * itself and leaves the other item codes to FeatureGeom.
 */
#include "geometry/CamUI_MillBoundaryGeom.hxx"

#include "artisan/GeometryBuilders.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"

namespace Velkor::CamUI {

void MillBoundaryGeom::implement_init(Velkor::OM::MethodicObject*) { SetInitialized(true); }

// The plain groups' item: no component at all.
int MillBoundaryGeom::GetComponentCount(int code)
{
    // The own flag tells an item of this level with no components from a code that belongs to the
    // base.
    const LayerComponents layer = LayerComponents::Placeholder(code, PlaceholderItem);
    return layer.own ? layer.Count() : FeatureGeom::GetComponentCount(code);
}

void MillBoundaryGeom::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    // Must use the same layer as GetComponentCount, so that count and list agree.
    if (!AnswerLayer(LayerComponents::Placeholder(code, PlaceholderItem), components, count))
        FeatureGeom::GetComponents(code, itemIndex, components, count);
}

bool MillBoundaryGeom::CreateBuilder()
{
    return CreateBuilderFromGroupCollection(*this, BuilderOperation, Velkor::CamBuilder::FeatureGeomBuilderClassId);
}

} // namespace Velkor::CamUI
