/*
 * Overrides CreateBuilder so that operation 31 is used in place of MillGeom's 29; the item answers
 * are inherited unchanged.
 */
#include "geometry/CamUI_MillVolumeGeom.hxx"

#include "artisan/GeometryBuilders.hxx"
#include "framework/CamUI_MarkInitialized.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"

namespace Velkor::CamUI {

void MillVolumeGeom::implement_init(Velkor::OM::MethodicObject*) { MarkInitialized(*this); }

bool MillVolumeGeom::CreateBuilder()
{
    return CreateBuilderFromGroupCollection(*this, BuilderOperation, Velkor::CamBuilder::FeatureGeomBuilderClassId);
}

} // namespace Velkor::CamUI
