#include "geometry/CamUI_MillVolumeGeom.hxx"

#include "geometry/CamUI_GroupBuilders.hxx"

namespace Velkor::CamUI {

void MillVolumeGeom::implement_init(Velkor::OM::MethodicObject*) { SetInitialized(true); }

bool MillVolumeGeom::CreateBuilder()
{
    return CreateBuilderFromGroupCollection(*this, BuilderOperation, "Velkor::CamBuilder::FeatureGeomBuilder");
}

} // namespace Velkor::CamUI
