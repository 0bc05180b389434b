#include "geometry/CamUI_WedmOrientGeom.hxx"

#include "geometry/CamUI_GroupBuilders.hxx"

namespace Velkor::CamUI {

void WedmOrientGeom::implement_init(Velkor::OM::MethodicObject*) { SetInitialized(true); }

int WedmOrientGeom::GetComponentCount(int code)
{
    return code == PlaceholderItem ? 0 : OrientGeom::GetComponentCount(code);
}

void WedmOrientGeom::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (code != PlaceholderItem) {
        OrientGeom::GetComponents(code, itemIndex, components, count);
        return;
    }
    Velkor::UICOMP* const none[1] = {nullptr};
    AnswerComponents(none, 1, components, count);
}

bool WedmOrientGeom::CreateBuilder()
{
    return CreateBuilderFromGroupCollection(*this, BuilderOperation, "Velkor::CamBuilder::WedmOrientGeomBuilder");
}

} // namespace Velkor::CamUI
