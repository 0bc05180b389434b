/*
 * Lets the user choose how the tool is drawn and how often, with both values bound to the display
 * builder. The frequency field depends on the type: it is hidden while the type is None, and this
 * is worked out again after binding and on each type event.
 */
#include "operations/CamUI_DisplayTool.hxx"

#include "artisan/Builder.hxx"
#include "frameset/Widgets.hxx"
#include "operations/CamUI_DisplayPanels.hxx"

namespace Velkor::CamUI {

namespace {
// Position of the None entry in the options list, which therefore has to stay first.
constexpr int NoToolDisplay = 0;
}

void DisplayTool::InitCreate(UICOMP* component, Velkor::OM::MethodicObject* data)
{
    // With either argument null the component is left uninitialised, and the caller gets no sign
    // of it.
    if (!component || !data)
        return;
    component->init(data);
    component->post_init();
}

// The widgets come from the panel's own attributes, bound to the display
// builder; set_default_configuration gives them their labels and choices.
void DisplayTool::implement_init(Velkor::OM::MethodicObject* data)
{
    SetCompBuilder(dynamic_cast<JAX_BASE_BUILDER*>(data));
    create_tree(data, data != nullptr);
    BindDisplayPanel(this,
                     {{m_toolDisplayType, "tool_display_type"}, {m_toolDisplayFrequency, "tool_display_frequency"}});
    // Has to follow the binding, which loads the builder's value into the type choice; run
    // earlier, it would judge the field by a value not yet taken from the builder.
    UpdateFrequencyVisibility();
}

void DisplayTool::set_default_configuration()
{
    CamCiBaseComp::set_default_configuration();
    static const char* const options[] = {"##118None", "2D", "3D", "Axis"};
    if (m_toolDisplayType) {
        m_toolDisplayType->set_label("Tool Display");
        m_toolDisplayType->set_choices(4, options);
    }
    if (m_toolDisplayFrequency)
        m_toolDisplayFrequency->set_label("Frequency");
}

void DisplayTool::UpdateFrequencyVisibility()
{
    // A missing type choice hides the frequency as well. With a choice, 0 (None) hides it and 1 to
    // 3 (2D, 3D, Axis) show it.
    if (m_toolDisplayFrequency)
        m_toolDisplayFrequency->set_visibility(m_toolDisplayType && m_toolDisplayType->ask_value() != NoToolDisplay);
}

void DisplayTool::SetOptionVisibility(int index, bool visible)
{
    // The index follows the options order, so 3 addresses Axis. Hiding an option here doesn't
    // re-evaluate the frequency field.
    if (m_toolDisplayType)
        m_toolDisplayType->set_option_visibility(index, visible);
}

Velkor::OM::UpdateResult DisplayTool::update()
{
    // Frequency events aren't caught here, as no other widget depends on that value.
    if (m_toolDisplayType && m_toolDisplayType->ask_event()) {
        UpdateFrequencyVisibility();
        return Velkor::OM::UpdateHandled;
    }
    return UICOMP::update();
}

int DisplayTool::ask_num_dialog_items() { return CountDisplayPanelItems({m_toolDisplayType, m_toolDisplayFrequency}); }

void DisplayTool::ask_dialog_items(MT_item_s* items)
{
    FillDisplayPanelItems(items, {m_toolDisplayType, m_toolDisplayFrequency});
}

} // namespace Velkor::CamUI
