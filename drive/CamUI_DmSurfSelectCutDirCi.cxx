/*
 * Lets the user pick a cut direction on the drive surfaces and passes it to the surface builder. A
 * press takes update() into SelectCutDirection, which runs the host's selection, records the
 * direction through a journalled call and then has the builder apply it. The button is made in
 * InitCreate itself, before post_init runs.
 */
#include "drive/CamUI_DmSurfSelectCutDirCi.hxx"

#include "drive/CamUI_SurfaceArea.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Error.hxx"
#include "milldlg/SurfaceArea.hxx"
#include "pathcalc/SurfaceArea.hxx"

namespace Velkor::CamUI {

namespace {
// The answer of the host's selection when the user picked a direction.
constexpr int CutDirectionPicked = 3;
} // namespace

void DmSurfSelectCutDirCi::InitCreate(Velkor::CamBuilder::SurfCutDirCiBuilder* builder)
{
    if (!builder) {
        // Nothing half made stays behind for the creator.
        OM_delete_object(this);
        // The object is already deleted here, so no member may be touched, and the raise must not
        // return into the lines below.
        ERROR_raise(__FILE__, __LINE__, 3775002, "DmSurfSelectCutDirCi class received no object.");
    }
    SetCompBuilder(builder);
    set_m_dmSurfCutDirection(Velkor::UICOMP_buttonFactory::ActionIcon("Cut Direction", "cut_direction"));
    CallPostInit(this);
}

void DmSurfSelectCutDirCi::SetCompSensitivity()
{
    Velkor::CamBuilder::DmSurfPartBuilder* builder = SurfaceAreaPartBuilder(this);
    if (!builder || !m_dmSurfCutDirection)
        return;
    m_dmSurfCutDirection->set_visibility(SurfaceCount(OperationDriveSurfaces(builder->GetParamObject())) > 0);
}

void DmSurfSelectCutDirCi::SetLabel(const char* label)
{
    if (m_dmSurfCutDirection)
        m_dmSurfCutDirection->set_label(label);
}

void DmSurfSelectCutDirCi::SelectCutDirection()
{
    Velkor::CamBuilder::DmSurfPartBuilder* part = SurfaceAreaPartBuilder(this);
    // The surface builder is reached through the part builder; if either is missing, the method
    // ends below.
    Velkor::CamBuilder::DmSurfBuilder* builder = part ? part->GetSurfBuilder() : nullptr;
    if (!builder) {
        // The assertion is reported only with checking switched on; at level 0 the press simply
        // has no effect.
        if (MACH__checking_level > 0)
            ERROR_assertion_failed(__FILE__, __LINE__, "iBuilder != NULL");
        return;
    }
    const std::vector<Velkor::OM::tag_t>& surfaces = builder->GetDriveSurfaces();
    if (surfaces.empty())
        return;
    int answer = 0;
    int direction = 0;
    UI_CAM_select_cut_dir(surfaces.data(), static_cast<int>(surfaces.size()), 2, nullptr, &answer, &direction);
    // Any other answer leaves the builder as it was.
    if (answer != CutDirectionPicked)
        return;
    // A non-zero code is a refusal. It is reported and ends the method, so the builder does not
    // apply a direction it did not take.
    if (const int refused = Journalled("CAM.DmSurfBuilder")
                                ->Call(Velkor::CamBuilder::DmSurfSetCutDirection, {OM_ask_object_tag(builder), direction})) {
        ReportOnDialog(this, refused);
        return;
    }
    builder->ApplyCutDirection();
}

Velkor::OM::UpdateResult DmSurfSelectCutDirCi::update()
{
    if (!m_dmSurfCutDirection || !m_dmSurfCutDirection->ask_event())
        return Velkor::OM::UpdateNotHandled;
    SelectCutDirection();
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
