/*
 * Shows an on/off choice and a radius that is visible only for on. implement_init fills both
 * widgets from the non-cutting builder, and UpdateVisibility then derives the radius's visibility
 * from the choice, once when the dialog items are filled and again after each event of the choice.
 */
#include "noncutting/CamUI_NcmScSmoothing.hxx"

#include "artisan/NcmScBuilder.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_Visibility.hxx"

namespace Velkor::CamUI {

namespace {
// Both arrays are indexed by the choice's value, so their order must match SmoothingOn and
// SmoothingOff.
constexpr const char* SmoothingOptions[] = {"##19On", "##35Off"};
constexpr const char* SmoothingOptionKeys[] = {"ncm_sc_smoothing_option_on", "ncm_sc_smoothing_option_off"};
constexpr int SmoothingOn = 0;
constexpr int SmoothingOff = 1;
} // namespace

// Without a surface-contour non-cutting builder the panel makes no widgets.
void NcmScSmoothing::implement_init(Velkor::OM::MethodicObject*)
{
    set_title("Smoothing");
    set_with_group(true);
    Velkor::JAX_BASE_BUILDER* builder = GetCompBuilder();
    if (!IsA(builder, Velkor::CamBuilder::NcmScBuilderClassId))
        return;
    auto* scBuilder = static_cast<Velkor::CamBuilder::NcmScBuilder*>(builder);
    set_m_option(Velkor::UICOMP_enumFactory::Create("Smoothing", 2, SmoothingOptions));
    m_option->set_value(scBuilder->GetSmoothingOption());
    m_option->set_parent_builder(builder, "smoothing_option");
    set_m_radius(MakeDistanceField("Smoothing Radius", scBuilder->GetSmoothingRadiusBuilder()));
}

void NcmScSmoothing::UpdateVisibility()
{
    const int option = m_option ? m_option->ask_value() : -1;
    // Any other value, including the -1 of a missing widget, leaves the radius as it is.
    if (option == SmoothingOn || option == SmoothingOff)
        ShowIfPresent(m_radius, option == SmoothingOn);
}

const char* NcmScSmoothing::AskImageForActiveChild(Velkor::OM::Object* child)
{
    // The null test keeps a null child from matching a widget that was not made.
    if (child && child == m_option) {
        const int option = m_option->ask_value();
        // The range is checked before the value is used as an index into the keys.
        return option == SmoothingOn || option == SmoothingOff ? SmoothingOptionKeys[option] : NcmNoPicture;
    }
    return child && child == m_radius ? "ncm_sc_smoothing_radius" : NcmNoPicture;
}

Velkor::OM::UpdateResult NcmScSmoothing::update()
{
    if (m_option && m_option->ask_event()) {
        UpdateVisibility();
        keyboard_focus_notify(m_option, true);
    }
    return Velkor::OM::UpdateNotHandled;
}

int NcmScSmoothing::ask_num_dialog_items() { return CountMadeWidgets({m_option, m_radius}); }

void NcmScSmoothing::ask_dialog_items(MT_item_s* items)
{
    FillMadeWidgetItems(items, {m_option, m_radius});
    // implement_init does not set the radius's visibility, so without this call a dialog opened
    // with smoothing off would not have it hidden by this panel.
    UpdateVisibility();
}

} // namespace Velkor::CamUI
