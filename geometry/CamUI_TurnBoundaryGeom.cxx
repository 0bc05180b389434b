/*
 * Gives the turning boundary group dialog its builder and answers its placeholder item with no
 * components of its own. Other item codes go on to FeatureGeom, so the count and the list must
 * agree on the placeholder code.
 */
#include "geometry/CamUI_TurnBoundaryGeom.hxx"

#include "geometry/CamUI_GroupBuilders.hxx"

namespace Velkor::CamUI {

void TurnBoundaryGeom::implement_init(Velkor::OM::MethodicObject*) { SetInitialized(true); }

int TurnBoundaryGeom::GetComponentCount(int code) { return code == PlaceholderItem ? 0 : FeatureGeom::GetComponentCount(code); }

void TurnBoundaryGeom::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerPlaceholder(code, components, count))
        FeatureGeom::GetComponents(code, itemIndex, components, count);
}

bool TurnBoundaryGeom::CreateBuilder()
{
    return CreateBuilderFromGroupCollection(*this, BuilderOperation, "Velkor::CamBuilder::FeatureGeomBuilder");
}

} // namespace Velkor::CamUI
