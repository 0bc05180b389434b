#include "drive/CamUI_DmBndApproxCi.hxx"

#include "artisan/BoundaryFlowBuilders.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "drive/CamUI_BoundaryDrive.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "kernos/Error.hxx"
#include "operations/CamUI_MillOperation.hxx"

namespace Velkor::CamUI {

void DmBndApproxCi::InitCreate(Velkor::CamBuilder::DmBndBuilder* builder)
{
    InitCreateOnRequiredBuilderParam(this, builder);
}

// The value lives on the surface-contour operation builder; the toggle leaves
// the boundary builder it was bound to without writing into it.
void DmBndApproxCi::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::DmBndBuilder* builder = BoundaryBuilder(this);
    if (!builder || !m_bndApprox)
        return;
    Velkor::CamBuilder::SurfaceContourBuilder* operation = builder->GetOperationBuilder();
    if (MACH__checking_level > 0)
        OM_check_ptr_class(__FILE__, __LINE__, operation, Velkor::OM::MethodicObjectClassId);
    RebindShowingHeld(m_bndApprox, operation, "bnd_approx_toggle");
}

// The cut parameters approximate the boundary only while boundary driving is active.
Velkor::OM::UpdateResult DmBndApproxCi::update()
{
    Velkor::CamBuilder::DmBndBuilder* builder = BoundaryBuilder(this);
    if (!builder || !m_bndApprox || !m_bndApprox->ask_event())
        return BndApproxCi::update();
    const bool approximate = ActiveBoundary(builder) && m_bndApprox->ask_value();
    Velkor::CamBuilder::SurfaceContourBuilder* operation = builder->GetOperationBuilder();
    if (auto* cut = ObjectAs<Velkor::CamBuilder::MillCutParameters>(operation ? operation->GetCutParameters() : nullptr,
                                                                    Velkor::CamBuilder::MillCutParametersClassId))
        cut->SetBoundaryApproximation(approximate);
    // The milling dialog's own toggle shows the cut parameters' flag.
    if (auto* dialog = ObjectAs<MillOperation>(ask_parent(), Velkor::CamUI::MillOperationClassId))
        if (Velkor::UICOMP_toggle* shown = dialog->GetBndApprox())
            shown->refresh_dialog();
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
