#include "geometry/CamUI_TurnGeom.hxx"

#include "geometry/CamUI_GroupBuilders.hxx"

namespace Velkor::CamUI {

void TurnGeom::implement_init(Velkor::OM::MethodicObject*) { SetInitialized(true); }

int TurnGeom::GetComponentCount(int code) { return code == PlaceholderItem ? 0 : FeatureGeom::GetComponentCount(code); }

void TurnGeom::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerPlaceholder(code, components, count))
        FeatureGeom::GetComponents(code, itemIndex, components, count);
}

bool TurnGeom::CreateBuilder()
{
    return CreateBuilderFromGroupCollection(*this, BuilderOperation, "Velkor::CamBuilder::FeatureGeomBuilder");
}

} // namespace Velkor::CamUI
