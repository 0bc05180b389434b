/*
 * Runs a single-choice panel that edits where corners are smoothed, directly on a corner control
 * builder. The builder arrives as init data and is stored on the panel; the later methods fetch it
 * from there again. A pick refreshes the enum's visibility and then announces focus, and the focus
 * handler chooses the help picture from the builder's value.
 */
#include "drive/CamUI_DmBndCornerCtrl.hxx"

#include "artisan/MillCutParts.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"

namespace Velkor::CamUI {

namespace {

Velkor::CamBuilder::CornerControlBuilder* SmoothingBuilder(const CamCiBaseComp* panel)
{
    return ObjectAs<Velkor::CamBuilder::CornerControlBuilder>(panel->GetCompBuilder(),
                                                              Velkor::CamBuilder::CornerControlBuilderClassId);
}

} // namespace

void DmBndCornerCtrl::InitCreate(Velkor::CamBuilder::CornerControlBuilder* builder, int, int)
{
    InitCreateOnBuilder(this, builder);
}

void DmBndCornerCtrl::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder =
        ObjectAs<Velkor::CamBuilder::CornerControlBuilder>(data, Velkor::CamBuilder::CornerControlBuilderClassId);
    if (!builder)
        return;
    // Must come before anything that calls SmoothingBuilder, which reads the builder back from the
    // panel. With data of another class neither builder nor enum is set, hence the null checks in
    // the other methods.
    SetCompBuilder(builder);
    const char* const places[] = {"Boundary", "Part Surface", "Boundary and Part Surface"};
    set_m_bndCornerControlEnum(Velkor::UICOMP_enumFactory::Create("Smooth Corners at", 3, places));
    m_bndCornerControlEnum->set_value(builder->GetSmoothCornersAt());
    m_bndCornerControlEnum->set_parent_builder(builder, "smooth_corners_at");
}

void DmBndCornerCtrl::SetCompSensitivity()
{
    Velkor::CamBuilder::CornerControlBuilder* builder = SmoothingBuilder(this);
    if (builder && m_bndCornerControlEnum)
        m_bndCornerControlEnum->set_visibility(builder->GetSmoothingOption() > 0);
}

Velkor::OM::UpdateResult DmBndCornerCtrl::update()
{
    // Only event 2 counts as a pick; other events are reported as not handled.
    if (!m_bndCornerControlEnum || m_bndCornerControlEnum->ask_event() != 2)
        return Velkor::OM::UpdateNotHandled;
    SetCompSensitivity();
    keyboard_focus_notify(m_bndCornerControlEnum, true);
    return Velkor::OM::UpdateHandled;
}

void DmBndCornerCtrl::implement_keyboard_focus_notify(Velkor::OM::Object* object, bool gained)
{
    if (!gained || !IsA(object, Velkor::UICOMPClassId))
        return;
    Velkor::CamBuilder::CornerControlBuilder* builder = SmoothingBuilder(this);
    if (object == m_bndCornerControlEnum && builder) {
        const char* const pictures[] = {"corner_control_smooth_corners_boundary",
                                        "corner_control_smooth_corners_surface",
                                        "corner_control_smooth_corners_boundary_surface"};
        // The builder's value indexes the pictures, so their order must match the labels in
        // implement_init. Place 1 shows the surface picture; -1 or 3 keeps the current one.
        const int place = builder->GetSmoothCornersAt();
        if (place >= 0 && place < 3)
            SetActiveImage(pictures[place]);
    }
    if (Velkor::UICOMP* parent = ask_parent())
        parent->keyboard_focus_notify(this, gained);
}

} // namespace Velkor::CamUI
