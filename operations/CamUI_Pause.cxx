/*
 * Puts up a dialog over a PauseDataObject: option toggles, an overlap distance and the replay,
 * list, display and save buttons. implement_init stores the data object and calls CreateWidgets,
 * which fills the widgets from its current values and ends with UpdateVisibility to show, hide and
 * relabel them for the mode. From then on update() carries events the other way: changed values go
 * into the data object first, then pressed buttons act on the PARAM it refers to. The host
 * receives just the two outer groups, since the other widgets are nested inside them.
 */
#include "operations/CamUI_Pause.hxx"

#include <array>

#include "forma/DialogItem.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogCodes.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_Visibility.hxx"
#include "machina/Operation.hxx"
#include "machina/PauseDataObject.hxx"
#include "navis/OperationUi.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

// Generation modes of the host; only these three change what is offered.
constexpr int ModeGenerate = 0;
constexpr int ModeDisplay = 1;
constexpr int ModePlanarMilling = 2;

// A null widget is skipped, so a mode can be applied whichever widgets exist.
void Relabel(Velkor::UICOMP* widget, const char* label)
{
    if (widget)
        widget->set_label(label);
}

} // namespace

void Pause::implement_init(Velkor::OM::MethodicObject* data)
{
    // A null argument keeps the data object already stored, while an object of another class
    // clears it. The static_cast relies on the IsA test before it.
    if (data)
        set_m_dataObject(IsA(data, Velkor::Cam::PauseDataObjectClassId)
                             ? static_cast<Velkor::Cam::PauseDataObject*>(data)
                             : nullptr);
    CreateWidgets();
}

void Pause::CreateWidgets()
{
    // Title and cue come before the data check, so a dialog without a data object still has both,
    // though no widgets.
    set_title("Path Generation");
    set_cue("Specify Display Parameters");
    Velkor::Cam::PauseDataObject* data = m_dataObject;
    if (!data)
        return;

    // Toggles start from the stored values. The table in update() pairs the same widgets with the
    // matching setters, so a toggle added here needs a row there too.
    set_m_displayCutRegions(Velkor::UICOMP_toggleFactory::Create("Display Cut Regions", data->GetDisplayCutRegions()));
    set_m_displayUncutRegions(
        Velkor::UICOMP_toggleFactory::Create("Display Uncut Regions", data->GetDisplayUncutRegions()));
    set_m_pause(Velkor::UICOMP_toggleFactory::Create("Pause After Each Path", data->GetPause()));
    set_m_refresh(Velkor::UICOMP_toggleFactory::Create("Refresh Before Each Path", data->GetRefresh()));
    set_m_acceptPath(Velkor::UICOMP_toggleFactory::Create("Accept Path", data->GetAcceptPath()));
    set_m_continue(Velkor::UICOMP_toggleFactory::Create("Continue", data->GetContinue()));
    set_m_overlapDistance(Velkor::UICOMP_doubleFactory::Create("Overlap Distance", data->GetOverlapDistance(), 0));
    set_m_replay(Velkor::UICOMP_buttonFactory::ActionIcon(" ", "toolpath_replay"));
    set_m_list(Velkor::UICOMP_buttonFactory::ActionIcon(" ", "toolpath_list"));
    set_m_displayButton(Velkor::UICOMP_buttonFactory::ActionIcon("Display Uncut Regions", "flashlight"));
    set_m_save(Velkor::UICOMP_buttonFactory::ActionIcon("Save Uncut Regions", "filesave"));

    // The arrays copy the member pointers as they are now, so the widgets must be created first.
    // The count passed to the factory has to match the array length.
    Velkor::UICOMP* toggles[] = {m_displayCutRegions, m_displayUncutRegions, m_pause, m_refresh, m_acceptPath, m_continue};
    set_m_groupToggle(Velkor::UICOMP_groupFactory::Create("Display Options", 6, toggles));
    Velkor::UICOMP* icons[] = {m_replay, m_list};
    set_m_groupIconButton(Velkor::UICOMP_groupFactory::Create("", 2, icons));
    // The icon row is itself a member of this group, so it has to be built before it.
    Velkor::UICOMP* actions[] = {m_groupIconButton, m_overlapDistance, m_displayButton, m_save};
    set_m_groupButton(Velkor::UICOMP_groupFactory::Create("Actions", 4, actions));
    // The mode is read for this label once, at creation; UpdateVisibility does not set the group
    // label again.
    if (data->GetMode() == ModePlanarMilling)
        m_groupButton->set_label("Uncut Regions");

    // The two icon buttons sit side by side, centred, without a group frame or title.
    m_groupIconButton->ask_dialog_layout().center();
    m_groupIconButton->set_label("");
    m_groupIconButton->set_with_group(false);
    m_replay->SetTooltipText("Replay");
    // The attachments mirror each other: the right side of Replay goes to List and the left side
    // of List goes to Replay. Change them as a pair.
    m_replay->ask_dialog_layout().set_right_attachment(m_list);
    m_list->SetTooltipText("List");
    m_list->ask_dialog_layout().set_top_attachment(nullptr);
    m_list->ask_dialog_layout().set_left_attachment(m_replay);

    UpdateVisibility();
}

// Applies one of the three known modes to the existing widgets. Any other mode returns from the
// switch and leaves visibility and labels as they were.
void Pause::UpdateVisibility()
{
    Velkor::Cam::PauseDataObject* data = m_dataObject;
    if (!data)
        return;
    const int mode = data->GetMode();
    const int kind = data->GetOperationKind();
    const bool uncut = data->GetUncutRegions();
    switch (mode) {
    case ModeGenerate:
        ShowIfPresent(m_displayCutRegions, false);
        ShowIfPresent(m_displayUncutRegions, false);
        Relabel(m_pause, "Pause After Each Path");
        Relabel(m_refresh, "Refresh Before Each Path");
        ShowIfPresent(m_acceptPath, true);
        ShowIfPresent(m_continue, true);
        ShowIfPresent(m_groupButton, true);
        // The group is shown in this mode, so its uncut-region members are hidden one by one,
        // which leaves Replay and List.
        ShowIfPresent(m_overlapDistance, false);
        ShowIfPresent(m_displayButton, false);
        ShowIfPresent(m_save, false);
        ShowIfPresent(m_replay, true);
        ShowIfPresent(m_list, true);
        break;
    case ModeDisplay:
        ShowIfPresent(m_displayCutRegions, false);
        ShowIfPresent(m_displayUncutRegions, false);
        Relabel(m_pause, "Pause After Display");
        Relabel(m_refresh, "Refresh Before Display");
        ShowIfPresent(m_acceptPath, false);
        ShowIfPresent(m_continue, false);
        // Hiding the group is enough here; the buttons and the distance inside it keep their own
        // visibility flags.
        ShowIfPresent(m_groupButton, false);
        break;
    case ModePlanarMilling:
        ShowIfPresent(m_displayCutRegions, true);
        // Kind 2 or 110 gets this toggle but no actions group, because the group below also
        // demands kind 0.
        ShowIfPresent(m_displayUncutRegions, kind == 0 || kind == 2 || kind == 110);
        Relabel(m_pause, "Pause After Display");
        Relabel(m_refresh, "Refresh Before Display");
        ShowIfPresent(m_acceptPath, false);
        ShowIfPresent(m_continue, false);
        ShowIfPresent(m_groupButton, kind == 0 && uncut);
        // For kind 0 the three members follow the uncut flag. For another kind they are left
        // alone, since the group that holds them has just been hidden.
        if (kind == 0) {
            ShowIfPresent(m_overlapDistance, uncut);
            ShowIfPresent(m_displayButton, uncut);
            ShowIfPresent(m_save, uncut);
        }
        ShowIfPresent(m_replay, false);
        ShowIfPresent(m_list, false);
        break;
    default:
        return;
    }
    // Reached for the three known modes, which differ in the labels of these two toggles but not
    // in showing them.
    ShowIfPresent(m_pause, true);
    ShowIfPresent(m_refresh, true);
}

const char* Pause::ask_help_context()
{
    // Without a data object the mode counts as ModeDisplay, which matches neither test below, so
    // the base class supplies the context.
    const int mode = m_dataObject ? m_dataObject->GetMode() : ModeDisplay;
    if (mode == ModePlanarMilling)
        return "UI_CAM_PM_GEN";
    if (mode == ModeGenerate)
        return "UI_CAM_GENERATE";
    return Velkor::UICOMP::ask_help_context();
}

Velkor::OM::UpdateResult Pause::update()
{
    Velkor::Cam::PauseDataObject* data = m_dataObject;
    Velkor::PARAM* object = data ? data->GetObject() : nullptr;
    // Without a PARAM nothing is processed, not even toggle events: the data object stays
    // unchanged and the update counts as not handled.
    if (!object)
        return Velkor::OM::UpdateNotHandled;

    Velkor::OM::UpdateResult result = Velkor::OM::UpdateNotHandled;
    using Setter = void (Velkor::Cam::PauseDataObject::*)(bool);
    // Pairs each toggle with the setter for its value, so one loop can serve them. The array size
    // is part of the type and must grow with a new row.
    const std::array<std::pair<Velkor::UICOMP_toggle*, Setter>, 6> toggles = {{
        {m_displayCutRegions, &Velkor::Cam::PauseDataObject::SetDisplayCutRegions},
        {m_displayUncutRegions, &Velkor::Cam::PauseDataObject::SetDisplayUncutRegions},
        {m_pause, &Velkor::Cam::PauseDataObject::SetPause},
        {m_refresh, &Velkor::Cam::PauseDataObject::SetRefresh},
        {m_acceptPath, &Velkor::Cam::PauseDataObject::SetAcceptPath},
        {m_continue, &Velkor::Cam::PauseDataObject::SetContinue},
    }};
    for (const auto& [toggle, setter] : toggles) {
        if (toggle && toggle->ask_event()) {
            (data->*setter)(toggle->ask_value());
            result = Velkor::OM::UpdateHandled;
        }
    }
    // Stored before the buttons are looked at, so a save in the same call reads the new distance
    // from the data object.
    if (m_overlapDistance && m_overlapDistance->ask_event()) {
        data->SetOverlapDistance(m_overlapDistance->ask_value());
        result = Velkor::OM::UpdateHandled;
    }

    const bool isOperation = IsA(object, Velkor::OPRClassId);
    const bool isGroup = IsA(object, Velkor::NCOPTIMClassId);
    if (m_replay && m_replay->ask_event()) {
        if (isOperation)
            OPR_replay(object);
        else if (isGroup)
            NCOPTIM_replay(object);
        result = Velkor::OM::UpdateHandled;
    }
    if (m_list && m_list->ask_event()) {
        // The order matters: get a file name, write the listing to it, show it, then delete it.
        // Deleting before the output call would leave nothing to show.
        char file[1024] = "";
        CAM_ask_tmp_out_file(file, static_cast<int>(sizeof file));
        if (isOperation)
            OPR_list(object, 0, file);
        else if (isGroup)
            NCOPTIM_list(object, file);
        UI_ZEP_output_to_ld(file);
        // A temporary listing: one left behind changes nothing the user sees.
        static_cast<void>(CAM_FILE_remove(file));
        result = Velkor::OM::UpdateHandled;
    }
    if (m_displayButton && m_displayButton->ask_event()) {
        // Returns the result gathered so far, so a toggle handled earlier in this call still
        // counts, while this button press does not.
        if (!IsA(object, Velkor::PMOPClassId))
            return result;
        PM_display_uncut_regions(PMOP_ask_processor(object));
        result = Velkor::OM::UpdateHandled;
    }
    if (m_save && m_save->ask_event()) {
        if (!IsA(object, Velkor::PMOPClassId))
            return result;
        PM_processor_s* processor = PMOP_ask_processor(object);
        // The warning needs both conditions: boundaries already saved, and an operation that wants
        // the replacement confirmed. If either fails, saving goes ahead without a question.
        if (PM_ask_saved_uncut_boundaries(processor) && OPR_ask_confirm_uncut_replace(object)) {
            const char* lines[] = {"Previously saved Uncut Boundaries will be replaced.", "Do you want to proceed ?"};
            // Cancelling leaves the saved boundaries and the processor's overlap distance
            // untouched, and the save button stays enabled.
            if (mtWarningDialog("Uncut Boundary Output Warning", lines, 2, 0, "OK/Cancel") == Cancelled)
                return result;
        }
        // The processor must get the current distance before it saves. Afterwards the button is
        // disabled; UpdateVisibility does not undo that, as it changes visibility and not
        // sensitivity.
        PM_set_overlap_distance(processor, data->GetOverlapDistance());
        PM_save_uncut_regions(processor);
        m_save->set_sensitivity(false);
        result = Velkor::OM::UpdateHandled;
    }
    return result;
}

// The dialog shows its two groups; the icon buttons stand inside the actions group.
int Pause::ask_num_dialog_items() { return (m_groupToggle ? 1 : 0) + (m_groupButton ? 1 : 0); }

// The caller's array needs room for as many entries as ask_num_dialog_items() returns. Entries are
// packed from the front: if only the second group exists, it goes into items[0].
void Pause::ask_dialog_items(MT_item_s* items)
{
    if (!items)
        return;
    int next = 0;
    // The casts give both pointers the common base type that the braced list needs.
    for (Velkor::UICOMP* group : {static_cast<Velkor::UICOMP*>(m_groupToggle), static_cast<Velkor::UICOMP*>(m_groupButton)})
        if (group)
            FillSingleChildItem(&items[next++], group);
}

} // namespace Velkor::CamUI
