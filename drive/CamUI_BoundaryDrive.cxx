/*
 * Finds the boundary builder behind a panel, tells whether boundary driving is active, and writes
 * the two boundary tolerances. The lookups build on each other: ActiveBoundaryObject narrows what
 * ActiveBoundary returns, which is null without a parameter object or with another drive method.
 * UpdateBoundaryTolerance starts from BoundaryBuilder and either sends the changed pair through
 * the journalled interface or puts the builder's value back in the field.
 */
#include "drive/CamUI_BoundaryDrive.hxx"

#include <cmath>

#include "artisan/BoundaryFlowBuilders.hxx"
#include "contora/BoundaryDrive.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "numera/Tolerance.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.DmBndBuilder" operation 1: (builder tag, 2, inside, outside).
constexpr const char* BoundaryBuilderInterface = "CAM.DmBndBuilder";
constexpr int BoundaryTolerancesOperation = 1;

} // namespace

Velkor::CamBuilder::DmBndBuilder* BoundaryBuilder(const CamCiBaseComp* panel)
{
    Velkor::JAX_BASE_BUILDER* builder = panel ? panel->GetCompBuilder() : nullptr;
    return ObjectAs<Velkor::CamBuilder::DmBndBuilder>(builder, Velkor::CamBuilder::DmBndBuilderClassId);
}

Velkor::DPM* ActiveBoundary(Velkor::CamBuilder::DmBndBuilder* builder)
{
    if (!builder || !builder->GetParamObject())
        return nullptr;
    Velkor::DPM* driveMethod = DriveMethodObject(builder->GetParamObject());
    return driveMethod && builder->GetDriveMethodType() == BoundaryDriveMethod ? driveMethod : nullptr;
}

Velkor::DPMBD* ActiveBoundaryObject(Velkor::CamBuilder::DmBndBuilder* builder)
{
    return ObjectAs<Velkor::DPMBD>(ActiveBoundary(builder), Velkor::DPMBDClassId);
}

// The code comes from the operation builder, not from this builder as in ActiveBoundary, so no
// parameter object or drive-method object is needed.
bool OperationDrivesBoundary(Velkor::CamBuilder::DmBndBuilder* builder)
{
    Velkor::CamBuilder::SurfaceContourBuilder* operation = builder ? builder->GetOperationBuilder() : nullptr;
    return operation && operation->GetDriveMethodType() == BoundaryDriveMethod;
}

Velkor::OM::UpdateResult UpdateBoundaryTolerance(CamCiBaseComp* panel, Velkor::UICOMP_double* field, int member)
{
    Velkor::CamBuilder::DmBndBuilder* builder = BoundaryBuilder(panel);
    if (!builder || !field)
        return Velkor::OM::UpdateNotHandled;
    const Velkor::OM::tag_t tag = OM_ask_object_tag(builder);
    if (!field->ask_event())
        return Velkor::OM::UpdateNotHandled;
    const double value = field->ask_value();
    // The operation takes the pair, so both are read first and the other member goes back as it
    // was. With 0.03 and 0.05 held and 0.01 entered for member 1, the call carries 0.03 and 0.01.
    double tolerances[2] = {0.0, 0.0};
    builder->GetBoundaryTolerances(tolerances);
    if (std::fabs(value - tolerances[member]) > EQ_ask_length_tolerance()) {
        tolerances[member] = value;
        WrittenOrShowingHeld(
            panel,
            [&] {
                return Journalled(BoundaryBuilderInterface)
                    ->Call(BoundaryTolerancesOperation, {tag, 2, tolerances[0], tolerances[1]});
            },
            [&] {
                // The array still holds the refused value, so it is read again before the field is
                // set.
                builder->GetBoundaryTolerances(tolerances);
                field->set_value(tolerances[member]);
            });
    }
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
