/*
 * Gives the curve, spiral and radial-cut panels their typed builders and finds the active spiral
 * drive method. The three builder lookups share PanelBuilderOf, which passes the panel's builder
 * and the wanted class to ObjectAs, or null when there is no panel.
 */
#include "drive/CamUI_CurveSpiralRadial.hxx"

#include "artisan/ProfileCurveBuilders.hxx"
#include "contora/SpiralDrive.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"
#include "framework/CamUI_ClassChecks.hxx"

namespace Velkor::CamUI {

namespace {

template <class Builder>
Builder* PanelBuilderOf(const CamCiBaseComp* panel, int classId)
{
    return ObjectAs<Builder>(panel ? panel->GetCompBuilder() : nullptr, classId);
}

} // namespace

Velkor::CamBuilder::DmCurveBuilder* CurveBuilder(const CamCiBaseComp* panel)
{
    return PanelBuilderOf<Velkor::CamBuilder::DmCurveBuilder>(panel, Velkor::CamBuilder::DmCurveBuilderClassId);
}

Velkor::CamBuilder::DmSpiralBuilder* SpiralBuilder(const CamCiBaseComp* panel)
{
    return PanelBuilderOf<Velkor::CamBuilder::DmSpiralBuilder>(panel, Velkor::CamBuilder::DmSpiralBuilderClassId);
}

Velkor::CamBuilder::DmRadBuilder* RadialBuilder(const CamCiBaseComp* panel)
{
    return PanelBuilderOf<Velkor::CamBuilder::DmRadBuilder>(panel, Velkor::CamBuilder::DmRadBuilderClassId);
}

Velkor::DPMSP* SpiralProcessor(Velkor::CamBuilder::DmSpiralBuilder* builder)
{
    // The code is checked before the parameter object is used, so a builder set to another drive
    // method never reaches the conversion to DPMSP.
    if (!builder || builder->GetDriveMethodType() != SpiralDriveMethod)
        return nullptr;
    return ObjectAs<Velkor::DPMSP>(DriveMethodObject(builder->GetParamObject()), Velkor::DPMSPClassId);
}

} // namespace Velkor::CamUI
