#include "geometry/CamUI_MillBoundaryGeom.hxx"

#include "geometry/CamUI_GroupBuilders.hxx"

namespace Velkor::CamUI {

void MillBoundaryGeom::implement_init(Velkor::OM::MethodicObject*) { SetInitialized(true); }

int MillBoundaryGeom::GetComponentCount(int code) { return code == PlaceholderItem ? 0 : FeatureGeom::GetComponentCount(code); }

void MillBoundaryGeom::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerPlaceholder(code, components, count))
        FeatureGeom::GetComponents(code, itemIndex, components, count);
}

bool MillBoundaryGeom::CreateBuilder()
{
    return CreateBuilderFromGroupCollection(*this, BuilderOperation, "Velkor::CamBuilder::FeatureGeomBuilder");
}

} // namespace Velkor::CamUI
