/*
 * Sets up a feature geometry dialog with its own builder operation and an empty placeholder item;
 * other items are answered by FeatureGeom.
 */
#include "geometry/CamUI_MillTextGeom.hxx"

#include "geometry/CamUI_GroupBuilders.hxx"

namespace Velkor::CamUI {

void MillTextGeom::implement_init(Velkor::OM::MethodicObject*) { SetInitialized(true); }

int MillTextGeom::GetComponentCount(int code) { return code == PlaceholderItem ? 0 : FeatureGeom::GetComponentCount(code); }

void MillTextGeom::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    // Tests the same item as GetComponentCount does, which keeps the list in line with the count
    // of 0.
    if (!AnswerPlaceholder(code, components, count))
        FeatureGeom::GetComponents(code, itemIndex, components, count);
}

bool MillTextGeom::CreateBuilder()
{
    return CreateBuilderFromGroupCollection(*this, BuilderOperation, "Velkor::CamBuilder::FeatureGeomBuilder");
}

} // namespace Velkor::CamUI
