/*
 * Finds the area-milling builder behind a panel and, from it, the drive-method object. Each step
 * accepts the null of the step before, so callers can chain them and test only the last result.
 */
#include "drive/CamUI_AreaMilling.hxx"

#include "artisan/SurfaceContourBuilder.hxx"
#include "contora/DriveMethod.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"
#include "framework/CamUI_ClassChecks.hxx"

namespace Velkor::CamUI {

Velkor::CamBuilder::DmAmBuilder* AreaMillingBuilder(const CamCiBaseComp* panel)
{
    Velkor::JAX_BASE_BUILDER* builder = panel ? panel->GetCompBuilder() : nullptr;
    return ObjectAs<Velkor::CamBuilder::DmAmBuilder>(builder, Velkor::CamBuilder::DmAmBuilderClassId);
}

Velkor::DPM* ActiveAreaMilling(Velkor::CamBuilder::DmAmBuilder* builder)
{
    if (!builder)
        return nullptr;
    Velkor::DPM* driveMethod = DriveMethodObject(builder->GetParamObject());
    // Both conditions must hold: code 100 without a drive-method object still gives null.
    return driveMethod && builder->GetDriveMethodType() == AreaMillingDriveMethod ? driveMethod : nullptr;
}

Velkor::DPMAM* ActiveAreaMillingObject(Velkor::CamBuilder::DmAmBuilder* builder)
{
    Velkor::DPM* driveMethod = ActiveAreaMilling(builder);
    return ObjectAs<Velkor::DPMAM>(driveMethod, Velkor::DPMAMClassId);
}

} // namespace Velkor::CamUI
