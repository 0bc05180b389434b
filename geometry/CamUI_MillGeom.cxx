/*
 * Supplies the builder operation and the placeholder item for a feature geometry dialog; codes it
 * does not own go on to FeatureGeom.
 */
#include "geometry/CamUI_MillGeom.hxx"

#include "artisan/GeometryBuilders.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"

namespace Velkor::CamUI {

void MillGeom::implement_init(Velkor::OM::MethodicObject*) { SetInitialized(true); }

// The plain groups' item: no component at all.
int MillGeom::GetComponentCount(int code)
{
    const LayerComponents layer = LayerComponents::Placeholder(code, PlaceholderItem);
    // A count of 0 is a valid answer for an owned item, so own decides here and not the count.
    return layer.own ? layer.Count() : FeatureGeom::GetComponentCount(code);
}

void MillGeom::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(LayerComponents::Placeholder(code, PlaceholderItem), components, count))
        FeatureGeom::GetComponents(code, itemIndex, components, count);
}

// BuilderOperation is bound to this class at compile time; a derived class with its own number has
// to override this method as well.
bool MillGeom::CreateBuilder()
{
    return CreateBuilderFromGroupCollection(*this, BuilderOperation, Velkor::CamBuilder::FeatureGeomBuilderClassId);
}

} // namespace Velkor::CamUI
