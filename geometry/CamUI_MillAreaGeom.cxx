/*
 * Repeats CreateBuilder because the inherited one would use MillGeom's BuilderOperation, 29, and
 * not the 30 of this class.
 */
#include "geometry/CamUI_MillAreaGeom.hxx"

#include "artisan/GeometryBuilders.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"

namespace Velkor::CamUI {

void MillAreaGeom::implement_init(Velkor::OM::MethodicObject*) { SetInitialized(true); }

bool MillAreaGeom::CreateBuilder()
{
    return CreateBuilderFromGroupCollection(*this, BuilderOperation, Velkor::CamBuilder::FeatureGeomBuilderClassId);
}

} // namespace Velkor::CamUI
