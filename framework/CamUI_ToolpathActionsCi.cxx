/*
 * Builds a row of action buttons from one table and reports a press instead of acting on it:
 * update() finds the button holding the event, stores its number and answers handled.
 * UpdateSensitivity derives visibility and sensitivity from the parent's operation builder, then
 * carries each button's usability over to the main menu bar's states. The menu methods share
 * m_stateLeft, which pairs every state exit with one later entry. CreateButtons has to run first,
 * since the layout and refresh code does nothing without the group.
 */
#include "framework/CamUI_ToolpathActionsCi.hxx"

#include <cstring>

#include "artisan/IpwSettings.hxx"
#include "artisan/OperationBuilder.hxx"
#include "forma/MenuBar.hxx"
#include "frameset/Property.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "machina/Operation.hxx"
#include "machina/Param.hxx"
#include "machina/PathActions.hxx"

namespace Velkor::CamUI {

namespace {

// The number also indexes m_stateLeft, so a new button's number must stay below that array's size
// of 6.
struct ButtonSpec {
    int number;
    const char* label;
    const char* icon;
    int menuState; // 0: none
    int menuItem;  // 0: none
};

// Table order is the order of the row.
constexpr ButtonSpec Buttons[] = {
    {ToolpathActionsCi::Generate, "Generate", "toolpath_generate", 225, 19495},
    {ToolpathActionsCi::Replay, "Replay", "toolpath_replay", 226, 19496},
    {ToolpathActionsCi::Verify, "Verify", "toolpath_verify", 228, 19497},
    {ToolpathActionsCi::Ipw, "Display Resulting IPW", "ipw_3d_out_arrow", 0, 0},
    {ToolpathActionsCi::List, "List", "toolpath_list", 227, 19500},
};

// The order in which the block recomputes the menu states.
constexpr int MenuButtons[] = {ToolpathActionsCi::Generate, ToolpathActionsCi::Replay, ToolpathActionsCi::List,
                               ToolpathActionsCi::Verify};

// Shared by the property's getter and setter below, which must agree on the name.
constexpr const char* IpwVisibilityProperty = "IPWVisibility";

// Answers null for a number outside the table, NoButton included, so callers have to test the
// result.
const ButtonSpec* SpecOf(int button)
{
    for (const ButtonSpec& entry : Buttons)
        if (entry.number == button)
            return &entry;
    return nullptr;
}

// A null `previous` means that no visible button stands to the left.
void LayOutAfter(Velkor::UICOMP* widget, Velkor::UICOMP* previous)
{
    UIFW_dialog_layout& layout = widget->ask_dialog_layout();
    layout.set_left_attachment(previous);
    layout.set_top_attachment(nullptr);
}

} // namespace

void ToolpathActionsCi::implement_init(Velkor::OM::MethodicObject*) { CreateButtons(); }

void ToolpathActionsCi::InitCreate()
{
    // The buttons have to exist before post_init runs.
    CreateButtons();
    post_init();
}

void ToolpathActionsCi::implement_destroy()
{
    // What the block left goes back; its dialog has it done before it leaves
    // its own entries, so that no state is left more often than entered.
    EnterMenuStates();
}

int ToolpathActionsCi::GetLastButtonActivated() { return m_lastButtonActivated; }

Velkor::UICOMP_button* ToolpathActionsCi::GetButton(int button) const
{
    switch (button) {
    case Generate:
        return m_generateButton;
    case Replay:
        return m_replayButton;
    case Verify:
        return m_verifyButton;
    case Ipw:
        return m_ipwButton;
    case List:
        return m_listButton;
    default:
        return nullptr;
    }
}

void ToolpathActionsCi::SetButton(int button, Velkor::UICOMP_button* widget)
{
    switch (button) {
    case Generate:
        set_m_generateButton(widget);
        break;
    case Replay:
        set_m_replayButton(widget);
        break;
    case Verify:
        set_m_verifyButton(widget);
        break;
    case Ipw:
        set_m_ipwButton(widget);
        break;
    case List:
        set_m_listButton(widget);
        break;
    default:
        break;
    }
}

void ToolpathActionsCi::CreateButtons()
{
    set_m_lastButtonActivated(0);
    Velkor::UICOMP* members[std::size(Buttons)];
    int count = 0;
    for (const ButtonSpec& entry : Buttons) {
        Velkor::UICOMP_button* button = Velkor::UICOMP_buttonFactory::ActionIcon(entry.label, entry.icon);
        button->set_option(true);
        SetButton(entry.number, button);
        members[count++] = button;
    }
    // The group must be set before SetAttachments is called, because that method returns at once
    // without one.
    set_m_group(Velkor::UICOMP_groupFactory::Create(nullptr, 0, nullptr));
    m_group->set_members(count, members);
    SetAttachments(true);
}

// Chains each button to the nearest visible one on its left, so a hidden button leaves no gap.
// With Generate hidden, Replay gets no left neighbour and Verify attaches to Replay; with showIpw
// false, List attaches to the last visible button before the IPW one.
void ToolpathActionsCi::SetAttachments(bool showIpw)
{
    if (!m_group)
        return;
    Velkor::UICOMP* previous = m_generateButton->ask_visibility() ? m_generateButton : nullptr;
    for (Velkor::UICOMP_button* button : {m_replayButton, m_verifyButton}) {
        LayOutAfter(button, previous);
        if (button->ask_visibility())
            previous = button;
    }
    m_ipwButton->set_visibility(showIpw);
    if (showIpw) {
        LayOutAfter(m_ipwButton, previous);
        previous = m_ipwButton;
    }
    if (m_listButton->ask_visibility())
        LayOutAfter(m_listButton, previous);
    m_group->ask_dialog_layout().center();
}

Velkor::OM::UpdateResult ToolpathActionsCi::update()
{
    // Cleared on every pass, so that an update without a button event does not report the previous
    // press again.
    set_m_lastButtonActivated(0);
    for (const ButtonSpec& entry : Buttons) {
        Velkor::UICOMP_button* button = GetButton(entry.number);
        if (!button || !button->ask_event())
            continue;
        // The owning dialog carries out the action when the event reaches it.
        set_m_lastButtonActivated(static_cast<short>(entry.number));
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

void ToolpathActionsCi::UpdateSensitivity()
{
    // Done before the early return below, so that a block without an operation builder keeps none
    // of the menu states left.
    EnterMenuStates();
    Velkor::UICOMP* parent = ask_parent();
    Velkor::JAX_BUILDER* builder = parent ? parent->GetBuilder() : nullptr;
    if (!m_group || !IsA(builder, Velkor::CamBuilder::OperationBuilderClassId))
        return;
    auto* operation = static_cast<Velkor::CamBuilder::OperationBuilder*>(builder);

    Velkor::PARAM* param = operation->GetParamObject();
    if (IsA(param, Velkor::OPRClassId) && OPR_ask_no_tool_path(param)) {
        // Hidden before the layout call, which reads Generate's visibility to decide where the row
        // starts.
        m_generateButton->set_visibility(false);
        SetAttachments(false);
    } else {
        const int ipwSource = operation->GetParameter(327);
        const int ipwMode = operation->GetParameter(351);
        Velkor::CamBuilder::CutParameters* cut = operation->GetCutParameters();
        // Without cutting parameters there is no IPW to show.
        const int second = ipwSource != 2 && cut ? CUT_PARAMS_ask_ipw_setting(cut, 2) : 0;
        const int first = cut ? CUT_PARAMS_ask_ipw_setting(cut, 1) : 0;
        const bool hasPath = operation->GetPathGenerated();
        // An ipwSource of 2 needs only the first setting to be 1, as `second` is then forced to 0
        // and not consulted. With ipwSource 0 both settings must be 1. A missing `cut` makes
        // `first` 0 and so hides the button, and an ipwMode of 2 hides it whatever the settings
        // are.
        if (ipwMode != 2 && first == 1 && (ipwSource == 2 || second == 1)) {
            SetAttachments(true);
            m_ipwButton->set_sensitivity(hasPath && OPERATION_BUILDER_ask_ipw_query(operation) != 2);
        } else {
            SetAttachments(false);
        }
        for (Velkor::UICOMP_button* button : {m_replayButton, m_listButton, m_verifyButton})
            button->set_sensitivity(hasPath);
    }
    // Comes last because IsUsable reads the visibility and sensitivity settled above.
    for (int button : MenuButtons)
        UpdateMenuState(button);
}

// The menu state follows at once, but a hidden button stays unusable there even when made
// sensitive, since IsUsable asks for both.
void ToolpathActionsCi::SetButtonSensitivity(int button, bool sensitive)
{
    Velkor::UICOMP_button* widget = GetButton(button);
    if (!widget)
        return;
    widget->set_sensitivity(sensitive);
    UpdateMenuState(button);
}

// Replay is pressed through its own widget, so its number is not stored here; update() records it
// when that button holds the event. The other buttons store their number before the notification,
// so that whoever reacts to it can already read it.
void ToolpathActionsCi::ActivateButton(int button)
{
    switch (button) {
    case Generate:
    case Verify:
    case Ipw:
    case List:
        set_m_lastButtonActivated(static_cast<short>(button));
        Velkor::UIFW_events::Notify(this, 2);
        break;
    case Replay:
        if (m_replayButton)
            m_replayButton->mouse_activate(0);
        break;
    default:
        break;
    }
}

// The button's own state: a block left out of the dialog's items still serves
// the main menu through the dialog's path generator.
bool ToolpathActionsCi::IsUsable(int button)
{
    Velkor::UICOMP_button* widget = GetButton(button);
    return widget && widget->ask_sensitivity() && widget->ask_visibility();
}

// Acts only on a change against m_stateLeft. If Generate is found usable twice in a row, state 225
// is exited once; when it then becomes unusable, the state is entered once. Ipw has no menu state
// and returns early.
void ToolpathActionsCi::UpdateMenuState(int button)
{
    const ButtonSpec* entry = SpecOf(button);
    if (!entry || !entry->menuState)
        return;
    const bool usable = IsUsable(button);
    if (usable == m_stateLeft[button])
        return;
    m_stateLeft[button] = usable;
    if (usable)
        smUIexitState(MB_ask_main_menubar(), entry->menuState);
    else
        smUIenterState(MB_ask_main_menubar(), entry->menuState);
}

// Clearing each flag makes a repeated call do nothing, so deactivate() followed by
// implement_destroy() enters a state only once.
void ToolpathActionsCi::EnterMenuStates()
{
    for (const ButtonSpec& entry : Buttons) {
        if (!entry.menuState || !m_stateLeft[entry.number])
            continue;
        m_stateLeft[entry.number] = false;
        smUIenterState(MB_ask_main_menubar(), entry.menuState);
    }
}

void ToolpathActionsCi::dialog_post_constructor(DLG_cb_data_s* shown)
{
    UICOMP::dialog_post_constructor(shown);
    MB_menubar_s* menubar = MB_ask_main_menubar();
    // Ipw has no menu item and is passed over, which leaves items 19495, 19496, 19497 and 19500 to
    // be made available.
    for (const ButtonSpec& entry : Buttons)
        if (entry.menuItem)
            MB_set_availability(menubar, entry.menuItem, true);
}

void ToolpathActionsCi::set_visibility(bool visible)
{
    UICOMP::set_visibility(visible);
    // Follows the base call, so that the menu states are computed from whatever the buttons report
    // afterwards.
    reactivate();
}

void ToolpathActionsCi::set_sensitivity(bool sensitive)
{
    UICOMP::set_sensitivity(sensitive);
    reactivate();
}

// Reverses deactivate(): states entered there are left again for the buttons that are still
// usable.
void ToolpathActionsCi::reactivate()
{
    for (int button : MenuButtons)
        UpdateMenuState(button);
}

void ToolpathActionsCi::deactivate() { EnterMenuStates(); }

const char* ToolpathActionsCi::AskBlockName()
{
    // A derived class gets the base's answer, not this block's name.
    return GetClassId() == ToolpathActionsCiClassId ? "Tool Path Actions" : UICOMP::AskBlockName();
}

int ToolpathActionsCi::ask_num_dialog_items() { return OneDialogItem(); }

void ToolpathActionsCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_group); }

void ToolpathActionsCi::implement_ask_properties(Velkor::Property::List* list)
{
    if (!list)
        return;
    // A button not yet created is reported as not visible.
    const bool visible = m_ipwButton && m_ipwButton->ask_visibility();
    list->Add("Tool Path Actions Options", "IPW Visibility",
              Velkor::Property::Value::Logical(IpwVisibilityProperty, visible));
}

void ToolpathActionsCi::implement_set_property(const Velkor::Property::Value* value)
{
    if (!value || value->AskKind() != Velkor::Property::KindLogical)
        return;
    // The name has 13 characters, so comparing 14 takes in the terminator and demands an exact
    // match; a longer name with the same beginning is refused.
    if (std::strncmp(value->GetPrivateName(), IpwVisibilityProperty, 14) == 0)
        SetAttachments(value->AskLogical());
}

} // namespace Velkor::CamUI
