/*
 * Starts the region connection panel on a boundary drive builder and leaves the rest to
 * BndRegionCon.
 */
#include "drive/CamUI_DmBndRegionConCi.hxx"

#include "artisan/BoundaryFlowBuilders.hxx"
#include "framework/CamUI_CreationBodies.hxx"

namespace Velkor::CamUI {

void DmBndRegionConCi::InitCreate(Velkor::CamBuilder::DmBndBuilder* builder)
{
    InitCreateOnRequiredBuilderParam(this, builder);
}

} // namespace Velkor::CamUI
