/*
 * Puts a plane widget on a plane builder and hands its plane, step status and drag handles on to
 * the owning panel. InitCreate starts it; when the builder is of another kind no widget is made,
 * and the other methods then do nothing, return 0 or report the event as not handled.
 */
#include "geometry/CamUI_PartialCamPlane.hxx"

#include "artisan/PlaneBuilder.hxx"
#include "blocks/Plane.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"

namespace Velkor::CamUI {

namespace {

Velkor::CamBuilder::CamPlane* PlaneBuilderOf(Velkor::OM::Object* object)
{
    return IsA(object, "Velkor::CamBuilder::CamPlane") ? static_cast<Velkor::CamBuilder::CamPlane*>(object) : nullptr;
}

} // namespace

// The builder is stored before init, because implement_init reads it back through GetCompBuilder
// and ignores its own argument.
void PartialCamPlane::InitCreate(Velkor::CamBuilder::CamPlane* builder)
{
    SetCompBuilder(builder);
    init(builder);
    post_init();
}

// Without a plane builder the block has no widget.
void PartialCamPlane::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::CamPlane* builder = PlaneBuilderOf(GetCompBuilder());
    if (builder)
        set_m_plane(Velkor::UICOMP_planeFactory::Create("Specify Plane", builder->GetPlane()));
}

Velkor::OM::tag_t PartialCamPlane::AskPlaneTag() const { return m_plane ? m_plane->ask_plane_tag() : 0; }

void PartialCamPlane::SetStepStatus(int status)
{
    if (m_plane)
        m_plane->SetStepStatus(status);
}

// The owner reads the plane after the event; the block only marks its builder.
Velkor::OM::UpdateResult PartialCamPlane::update()
{
    if (!m_plane || !m_plane->ask_event())
        return Velkor::OM::UpdateNotHandled;
    if (Velkor::CamBuilder::CamPlane* builder = PlaneBuilderOf(GetCompBuilder()))
        builder->MarkAsModified();
    return Velkor::OM::UpdateHandled;
}

void PartialCamPlane::set_handle_visibility(bool visible, bool active)
{
    if (m_plane && m_plane->ask_visibility())
        m_plane->set_handle_visibility(visible, active);
}

// Uses the same m_plane test as ask_dialog_items, so the count and the items filled agree.
int PartialCamPlane::ask_num_dialog_items() { return m_plane ? OneDialogItem() : 0; }

void PartialCamPlane::ask_dialog_items(MT_item_s* items)
{
    if (m_plane)
        FillSingleChildItem(items, m_plane);
}

} // namespace Velkor::CamUI
