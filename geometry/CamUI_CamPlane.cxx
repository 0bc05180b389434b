/*
 * Embeds a plane-picking block in a dialog and ties it to a plane builder. InitCreate stores the
 * builder, and implement_init then reads its plane, finds the method that made it and creates the
 * inner plane block from both. After that the inner block holds the current choice: update reacts
 * to its events and can write the plane back to the builder. Focus, title, step status and handle
 * visibility are passed on to the inner block, and these methods do nothing while it does not
 * exist.
 */
#include "geometry/CamUI_CamPlane.hxx"

#include "artisan/GeometryBuilders.hxx"
#include "blocks/Plane.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "frameset/Uifw.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

namespace {
// Unjournalled "IPlane" (plane tag, out method): the method the plane was made by.
constexpr int AskPlaneMethodQuery = 2;
} // namespace

void CamPlane::InitCreate(CamBuilder::CamPlane* planeBuilder)
{
    if (MACH__checking_level > 0 && !planeBuilder)
        ERROR_assertion_failed(__FILE__, __LINE__, "planeBuilder != NULL");
    // implement_init reads m_compBuilder and ignores its own argument, so the builder has to be
    // stored before init runs.
    SetCompBuilder(planeBuilder);
    init(planeBuilder);
    post_init();
}

void CamPlane::implement_init(OM::MethodicObject*)
{
    // With a builder of another class no plane block is made and m_plane stays null, which is why
    // the other methods test it.
    if (!IsA(m_compBuilder, Velkor::CamBuilder::CamPlaneClassId))
        return;
    const OM::tag_t plane = static_cast<CamBuilder::CamPlane*>(m_compBuilder)->GetPlane();
    if (!m_planeInitData)
        set_m_planeInitData(PlaneUI::InitDataFactory::Create(0));
    m_planeInitData->SetPlane(plane);
    // Keeps the value 1 when the builder has no plane, since tag 0 is not queried.
    int method = 1;
    // A query: unanswered, the block offers its first method.
    if (plane != 0)
        static_cast<void>(
            JAM::ClassInitializer::GetUnjournalledInterface("IPlane")->Call(AskPlaneMethodQuery, {plane, &method}));
    set_m_plane(UICOMP_planeFactory::Create("Specify Plane", m_planeInitData, method, 2));
    m_plane->SetInterpartSelection(3);
    if (MACH__checking_level > 0 && RDEBUG_ask_flag("SO", 1) == 1)
        ERROR_lprintf("CamPlane: plane block holds plane %u\n", m_plane->ask_plane_tag());
    set_m_waveLinkName(ManufacturingPlaneLinkName);
}

UICOMP* CamPlane::ask_default_focus() const { return m_plane; }

OM::tag_t CamPlane::AskPlaneTag() const { return m_plane ? m_plane->ask_plane_tag() : 0; }

OM::UpdateResult CamPlane::update()
{
    if (!m_plane || !m_plane->ask_event())
        return OM::UpdateNotHandled;
    // The cast needs no check here: m_plane is only created after implement_init has confirmed the
    // builder's class.
    auto* builder = static_cast<CamBuilder::CamPlane*>(m_compBuilder);
    // With the flag off the builder is marked as modified but keeps its old plane, so the owner
    // has to fetch the new one through AskPlaneTag.
    if (m_updateBuilder)
        builder->SetPlane(m_plane->ask_plane_tag());
    builder->MarkAsModified();
    CleanManufacturingPlaneLinks(this, m_waveLinkName, m_plane->ask_plane_tag());
    return OM::UpdateHandled;
}

void CamPlane::focus(bool on)
{
    UICOMP::focus(on);
    if (on && m_plane)
        UIFW_ask_uifw()->SetFocus(m_plane);
}

void CamPlane::dialog_post_constructor(DLG_cb_data_s* shown)
{
    UICOMP::dialog_post_constructor(shown);
    if (!m_plane)
        return;
    // Handles are active only if this block is both visible and sensitive.
    m_plane->set_handle_visibility(true, ask_visibility() && ask_sensitivity());
    if (LinkSelectionManager* links = m_plane->ask_link_manager())
        links->ReleaseAllLinksNotReferencedByAFeature(0);
}

// Handles show only with the block, and hide before it.
void CamPlane::set_visibility(bool visible)
{
    if (visible) {
        UICOMP::set_visibility(true);
        set_handle_visibility(true, ask_sensitivity());
        return;
    }
    // set_handle_visibility acts only while the plane block reports itself visible, so handles are
    // switched off before hiding and on after showing.
    set_handle_visibility(false, false);
    UICOMP::set_visibility(false);
}

void CamPlane::SetStepStatus(int status)
{
    if (m_plane)
        m_plane->SetStepStatus(status);
}

void CamPlane::set_title(const char* title)
{
    if (m_plane)
        m_plane->set_title(title);
}

void CamPlane::set_handle_visibility(bool visible, bool active)
{
    if (m_plane && m_plane->ask_visibility())
        m_plane->set_handle_visibility(visible, active);
}

// Shared with the stand-alone plane dialog. A null link name is passed on as an empty one.
void CleanManufacturingPlaneLinks(UICOMP* component, const char* linkName, OM::tag_t plane)
{
    UI_CAM_set_wave_link_name(component, linkName ? linkName : "");
    UI_CAM_set_wave_link_visibility(component, 0);
    UI_CAM_clean_wave_link_of_plane(plane);
}

} // namespace Velkor::CamUI
