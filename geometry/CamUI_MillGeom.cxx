#include "geometry/CamUI_MillGeom.hxx"

#include "geometry/CamUI_GroupBuilders.hxx"

namespace Velkor::CamUI {

void MillGeom::implement_init(Velkor::OM::MethodicObject*) { SetInitialized(true); }

int MillGeom::GetComponentCount(int code) { return code == PlaceholderItem ? 0 : FeatureGeom::GetComponentCount(code); }

void MillGeom::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerPlaceholder(code, components, count))
        FeatureGeom::GetComponents(code, itemIndex, components, count);
}

bool MillGeom::CreateBuilder()
{
    return CreateBuilderFromGroupCollection(*this, BuilderOperation, "Velkor::CamBuilder::FeatureGeomBuilder");
}

} // namespace Velkor::CamUI
