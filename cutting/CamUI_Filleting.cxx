/*
 * Edits how corners are smoothed, with a menu, a radius and a stepover limit on a corner control
 * builder. implement_init makes the widgets, and SetCompSensitivity decides from the builder's
 * values which of them show. A changed widget and a newly focused one both lead to UpdateImage,
 * which picks the picture and tells an enclosing Cstd dialog.
 */
#include "cutting/CamUI_Filleting.hxx"

#include "artisan/MillCutParts.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "cutting/CamUI_CornerPanelSupport.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"

namespace Velkor::CamUI {

void Filleting::InitCreate(Velkor::CamBuilder::CornerControlBuilder* builder, int, int)
{
    InitCreateOnCompBuilder(this, builder);
}

Velkor::CamBuilder::CornerControlBuilder* Filleting::Builder() const { return CornerBuilderOf(*this); }

void Filleting::implement_init(Velkor::OM::MethodicObject* data)
{
    // The builder comes from the init data and is stored on the panel, where Builder finds it
    // later. Without one no widgets are made.
    Velkor::CamBuilder::CornerControlBuilder* builder = CornerBuilderOfData(data);
    if (!builder)
        return;
    SetCompBuilder(builder);
    const char* const options[] = {"##132None", "All Passes"};
    set_m_mopCornerFilletType(Velkor::UICOMP_enumFactory::Create("Smoothing", 2, options));
    // The menu takes the builder's option before it is bound, so the two agree from the start.
    m_mopCornerFilletType->set_value(builder->GetSmoothingOption());
    m_mopCornerFilletType->set_parent_builder(builder, "smoothing_option");
    set_m_mopCornerFilletRadius(
        InheritableToolDepFactory::Create(const_cast<char*>("Radius"), builder->GetCornerFilletPathRadiusBuilder()));
    // The stepover limit belongs to the cut parameters, not to the corner builder. Without them
    // the field is still made, on a null builder.
    Velkor::CamBuilder::MillCutParameters* cut = builder->GetCutParameters();
    set_m_cornerFilletStepoverLimit(InheritableDoubleFactory::Create(const_cast<char*>("Stepover Limit"),
                                                                     cut ? cut->GetStepoverLimit() : nullptr));
}

void Filleting::SetCompSensitivity()
{
    Velkor::CamBuilder::CornerControlBuilder* builder = Builder();
    if (!builder || !m_mopCornerFilletType)
        return;
    // With the flag off, all three widgets are hidden. With it on, option 0 shows the menu alone
    // and option 1 also shows the radius and the limit.
    const bool offered = builder->GetCornerFilletFlag();
    const bool smoothed = offered && builder->GetSmoothingOption() != 0;
    m_mopCornerFilletType->set_visibility(offered);
    for (Velkor::UICOMP* value : {static_cast<Velkor::UICOMP*>(m_mopCornerFilletRadius),
                                  static_cast<Velkor::UICOMP*>(m_cornerFilletStepoverLimit)})
        if (value)
            value->set_visibility(smoothed);
}

void Filleting::UpdateImage(Velkor::OM::Object* widget)
{
    Velkor::CamBuilder::CornerControlBuilder* builder = Builder();
    if (builder && m_mopCornerFilletType && IsWidgetOrInside(widget, m_mopCornerFilletType)) {
        const int option = builder->GetSmoothingOption();
        // Another option keeps the present picture.
        if (option == 0 || option == 1)
            SetActiveImage(option == 0 ? "corner_control_fillet_none" : "corner_control_all_passes");
    } else if (m_mopCornerFilletRadius && IsWidgetOrInside(widget, m_mopCornerFilletRadius)) {
        SetActiveImage("corner_control_fillet_radius");
    } else if (m_cornerFilletStepoverLimit && IsWidgetOrInside(widget, m_cornerFilletStepoverLimit)) {
        SetActiveImage("corner_control_fillet_stepover_limit");
    }
    // The dialog is told even if no picture was chosen above; a parent of another class is passed
    // over.
    if (auto* dialog = ObjectAs<Cstd>(ask_parent(), Velkor::CamUI::CstdClassId))
        dialog->UpdateImage(this);
}

Velkor::OM::UpdateResult Filleting::update()
{
    Velkor::UICOMP* changed =
        LastChangedCornerWidget({m_mopCornerFilletType, m_mopCornerFilletRadius, m_cornerFilletStepoverLimit});
    if (!changed)
        return Velkor::OM::UpdateNotHandled;
    // The visibility is settled before the picture, since a new option may show or hide the two
    // values.
    SetCompSensitivity();
    UpdateImage(changed);
    return Velkor::OM::UpdateHandled;
}

void Filleting::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    // A lost focus, or a child that is no UICOMP, changes nothing.
    if (gained && IsA(child, Velkor::UICOMPClassId))
        UpdateImage(child);
}

} // namespace Velkor::CamUI
