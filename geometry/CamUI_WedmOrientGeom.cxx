/*
 * Adds one placeholder item to the MCS group dialog and has its builder made from the group
 * collection; codes the placeholder layer does not own fall through to OrientGeom.
 */
#include "geometry/CamUI_WedmOrientGeom.hxx"

#include "artisan/OrientGeomBuilders.hxx"
#include "framework/CamUI_MarkInitialized.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"

namespace Velkor::CamUI {

void WedmOrientGeom::implement_init(Velkor::OM::MethodicObject*) { MarkInitialized(*this); }

int WedmOrientGeom::GetComponentCount(int code)
{
    const LayerComponents layer = LayerComponents::Placeholder(code, PlaceholderItem);
    return layer.own ? layer.Count() : OrientGeom::GetComponentCount(code);
}

void WedmOrientGeom::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    // Count and list must build the same layer, or the number reported would not match the
    // components handed out.
    if (!AnswerLayer(LayerComponents::Placeholder(code, PlaceholderItem), components, count))
        OrientGeom::GetComponents(code, itemIndex, components, count);
}

bool WedmOrientGeom::CreateBuilder()
{
    return CreateBuilderFromGroupCollection(*this, BuilderOperation, Velkor::CamBuilder::OrientGeomBuilderClassId);
}

} // namespace Velkor::CamUI
