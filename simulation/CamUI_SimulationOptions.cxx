/*
 * Shows the record of a simulation options builder in a dialog and carries each user edit back to
 * that builder. set_default_configuration fills the widgets from the record, and UpdateVisibility
 * then hides or greys what the application kind, machine code and permissions rule out. update()
 * treats one raised widget per call and hands its value to Write, which calls the setter directly
 * or goes through the journalled interface. The builder holds the truth: after a refused write the
 * widgets are filled from it again. ResetToDefaults works the other way round, overwriting the
 * record and having the dialog rebuilt.
 */
#include "simulation/CamUI_SimulationOptions.hxx"

#include <climits>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "artisan/SimulationOptionsBuilder.hxx"
#include "blocks/ColorPicker.hxx"
#include "forma/Commands.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"
#include "scribe/Journal.hxx"
#include "simulation/CamUI_IsvBlocks.hxx"
#include "simulo/OptionDefaults.hxx"
#include "simulo/Simulation.hxx"
#include "toolbelt/Status.hxx"

namespace Velkor::CamUI {

namespace {

using OptionsBuilder = Velkor::CamBuilder::SimulationOptionsBuilder;

// Values of applicationKind that UpdateVisibility treats specially; another kind, such as 0, takes
// its last branch.
constexpr int InspectionApplication = 3;
constexpr int MachineLineApplication = 2;
constexpr int CollisionPairsApplication = 1;
// Index of the fourth resolution choice, counted from 0; it must follow the order of the texts
// given to m_resolutionIpw.
constexpr int ExtraFineResolution = 3;
// Operation number under which the journalled interface hands out the collision configuration,
// used by SpecifyCollisionPairs.
constexpr int CollisionConfigurationOperation = 43;
constexpr int NoDialogBuilder = 3775002;

// The position of a text, from 0, is the number stored in the record: for {Off, On} a value of 1
// means on. Reordering the texts would change the meaning of stored options.
void SetChoices(Velkor::UICOMP_enum* choice, const char* title, std::initializer_list<const char*> texts)
{
    const std::vector<const char*> all(texts);
    choice->set_label(title);
    choice->set_choices(static_cast<int>(all.size()), all.data());
}

// Turns widgets of different classes into one array of base pointers. The count comes from the
// list itself, so adding a member needs no second edit.
void SetMembers(Velkor::UICOMP_group* group, const char* title, std::initializer_list<Velkor::UICOMP*> members)
{
    std::vector<Velkor::UICOMP*> all(members);
    group->set_label(title);
    group->set_members(static_cast<int>(all.size()), all.data());
}

void SetDouble(Velkor::UICOMP_double* field, const char* title, double value)
{
    field->set_label(title);
    field->set_value(value);
    field->set_increment(0.0);
    field->set_presentation_style(0);
}

void SetToggle(Velkor::UICOMP_toggle* toggle, const char* title, bool value)
{
    toggle->set_label(title);
    toggle->set_value(value);
}

} // namespace

// Accepts only an options builder. For a missing object or one of another class it raises an error
// that names the class received, or "none".
void SimulationOptions::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = dynamic_cast<OptionsBuilder*>(data);
    if (!builder) {
        const char* given = data ? OM_ask_class_name(data->GetClassId()) : nullptr;
        ERROR_raise(__FILE__, __LINE__, NoDialogBuilder, "%s class received no builder object (%s).",
                    "Velkor::CamUI::SimulationOptions", given ? given : "none");
    }
    // The builder is stored before the tree is made, because Builder(), from which the other
    // methods start, reads it back.
    SetBuilder(builder);
    create_tree(builder, true);
    set_reset_resetter(this);
}

// Null when the dialog holds no builder of this class. Entry points such as update() test for
// that; OfferIpw, Write and SpecifyCollisionPairs do not, and must be called only after such a
// test.
OptionsBuilder* SimulationOptions::Builder() const { return dynamic_cast<OptionsBuilder*>(GetBuilder()); }

const char* SimulationOptions::ask_help_context()
{
    // Without a builder the general help context is used, as for kinds other than the machine
    // line.
    const OptionsBuilder* builder = Builder();
    return builder && builder->GetOptions().applicationKind == MachineLineApplication ? "UI_CAM_ML_CONFIG_SIM"
                                                                                      : "UI_CAM_ISV_CONFIG_SIM";
}

// Sets labels, values and group members from the record. Write runs it again after a refused
// change, so it must be repeatable and take its values from the builder, not from the widgets.
void SimulationOptions::set_default_configuration()
{
    OptionsBuilder* builder = Builder();
    // The group filled last stands for the whole widget tree: if it is missing, the widgets are
    // taken as not built. update() and UpdateVisibility use the same test.
    if (!builder || !m_groupOtherOptions)
        return;
    const Velkor::CamBuilder::SimulationOptionsRecord& o = builder->GetOptions();
    set_title(nat110("Simulation Options"));
    set_cue(nat110("Specify options for frame display, collision checking and IPW"));
    // The builder was passed in from outside, so closing the dialog must not delete it.
    set_delete_builder_on_destroy(false);
    set_properties_from_memory(true);

    SetChoices(m_enableDisplay, "Simulation Display", {"##36Off", "##21On"});
    m_enableDisplay->set_value(o.display);
    SetChoices(m_stationaryDisplay, "##01Stationary", {"##03Earth", "Part", "##14Tool"});
    m_stationaryDisplay->set_value(o.stationary);
    m_historyBufferDisplay->set_label("History Buffer Size");
    m_historyBufferDisplay->set_value(o.historyBuffer);
    m_historyBufferDisplay->set_presentation_style(1);
    // Keeps a negative buffer size out while leaving the upper end open.
    m_historyBufferDisplay->set_limits(0, INT_MAX);
    SetToggle(m_stopOnHistoryBufferDisplay, "Stop on History Buffer Overflow", o.stopOnHistoryBuffer);
    SetMembers(m_groupDisplay, "Simulation Display",
               {m_enableDisplay, m_stationaryDisplay, m_historyBufferDisplay, m_stopOnHistoryBufferDisplay});

    SetChoices(m_enableCollision, "Collision Detection", {"##36Off", "##21On"});
    m_enableCollision->set_value(o.collision);
    m_specifyPairsCollision->set_label("Specify Collision Pairs");
    m_specifyPairsCollision->set_icon("select_pairs");
    // The pairs button is of use only with collision detection on; update() repeats this rule when
    // the choice changes.
    m_specifyPairsCollision->set_visibility(o.collision != 0);
    SetMembers(m_groupCollision, "Collision Detection", {m_enableCollision, m_specifyPairsCollision});

    SetChoices(m_enableIpw, "In Process Workpiece", {"##36Off", "Motion Based", "Length Increment"});
    m_enableIpw->set_value(o.ipw);
    SetChoices(m_resolutionIpw, "Resolution", {"##01Fast", "##16Normal", "Fine", "Extra Fine"});
    m_resolutionIpw->set_value(o.ipwResolution);
    SetChoices(m_animationAccuracyIpw, "Animation Accuracy", {"Fine", "Coarse"});
    m_animationAccuracyIpw->set_value(o.animationAccuracy);
    m_colorIpw->set_label("Color");
    m_colorIpw->set_value(o.ipwColor);
    m_translucencyIpw->set_label("Translucency");
    m_translucencyIpw->set_value(o.translucency);
    m_translucencyIpw->set_presentation_style(2);
    // Translucency is limited to 0 through 100.
    m_translucencyIpw->set_limits(0, 100);
    SetToggle(m_saveAsPartfileIpw, "Save as Part File", o.saveAsPartfile);
    // Filled here with the workpiece options but placed in "Other Options" below, so
    // ShowIpwWidgets leaves it alone.
    SetToggle(m_checkToolHolderCollisionIpw, "Check for Tool Holder Collision", o.checkToolHolder);
    SetToggle(m_stopOnRapidCut, "Stop On Rapid through IPW", o.stopOnRapidCut);
    SetMembers(m_groupIpw, "In Process Workpiece",
               {m_enableIpw, m_resolutionIpw, m_animationAccuracyIpw, m_colorIpw, m_translucencyIpw,
                m_saveAsPartfileIpw, m_stopOnRapidCut});
    // Choice 0 is off and hides the details; both other choices show them.
    ShowIpwWidgets(o.ipw != 0);

    SetDouble(m_mliInterpolation, "Maximum Length Increment", o.maxLengthIncrement);
    SetDouble(m_maiInterpolation, "Maximum Angular Increment", o.maxAngularIncrement);
    SetToggle(m_displayByTimeInterpolation, "Display by Time", o.displayByTime);
    SetDouble(m_mstInterpolation, "Minimum Simulation Time", o.timeIncrement);
    const bool plainApplication = o.applicationKind == 0 || o.applicationKind == MachineLineApplication;
    // The time field needs "Display by Time" and, for kind 0 or the machine line, machine code as
    // well. With displayByTime set and machineCode clear, kind 0 leaves it greyed while kind 3
    // enables it.
    m_mstInterpolation->set_sensitivity(o.displayByTime && (o.machineCode || !plainApplication));
    SetMembers(m_groupInterpolation, "Interpolation",
               {m_mliInterpolation, m_maiInterpolation, m_displayByTimeInterpolation, m_mstInterpolation});

    SetDouble(m_chordalToleranceSettings, "Chordal Tolerance", o.chordalTolerance);
    SetDouble(m_gougeTolerance, "Gouge Tolerance", o.gougeTolerance);
    // Hidden here, and UpdateVisibility does not show it again; its value is loaded all the same.
    m_gougeTolerance->set_visibility(false);
    SetToggle(m_stopOnCollisionSettings, "Stop on Collision", o.stopOnCollision);
    SetToggle(m_stopOnLimitViolationSettings, "Stop on Limit Violation", o.stopOnLimitViolation);
    SetToggle(m_cacheNcProgramSettings, "Cache NC Program", o.cacheNcProgram);
    SetToggle(m_interpretContactContourSettings, "Display Cutcom as Contact Contour", o.interpretContactContour);
    SetMembers(m_groupOtherOptions, "Other Options",
               {m_chordalToleranceSettings, m_gougeTolerance, m_checkToolHolderCollisionIpw, m_stopOnCollisionSettings,
                m_stopOnLimitViolationSettings, m_cacheNcProgramSettings, m_interpretContactContourSettings});
    m_groupOtherOptions->set_expanded(false);
}

// Final visibility is settled after the base class has done its part, on top of what
// set_default_configuration set.
void SimulationOptions::dialog_post_constructor(DLG_cb_data_s* shown)
{
    UICOMP::dialog_post_constructor(shown);
    if (!Builder() || !m_resolutionIpw)
        return;
    UpdateVisibility();
    // The finest resolution is offered only where this environment variable is set; otherwise its
    // choice is hidden.
    if (!ENV_translate_variable("VQII_CAM_IPW_ENABLE_RGE"))
        m_resolutionIpw->set_option_visibility(ExtraFineResolution, false);
}

// Shows or hides the details of the workpiece group. m_enableIpw is left out on purpose: if it
// vanished with them, the user could not switch the workpiece on again.
void SimulationOptions::ShowIpwWidgets(bool shown)
{
    for (Velkor::UICOMP* widget : std::initializer_list<Velkor::UICOMP*>{
             m_resolutionIpw, m_animationAccuracyIpw, m_colorIpw, m_translucencyIpw, m_saveAsPartfileIpw, m_stopOnRapidCut})
        widget->set_visibility(shown);
}

// Applies the workpiece permission in one of two ways. If it is active by default, only the "Off"
// choice depends on the permission and the widget stays usable; otherwise the whole choice is
// greyed when not permitted.
void SimulationOptions::OfferIpw()
{
    const Velkor::CamBuilder::SimulationOptionsRecord& o = Builder()->GetOptions();
    if (o.ipwActivatedByDefault)
        m_enableIpw->set_option_visibility(0, o.ipwPermitted);
    else
        m_enableIpw->set_sensitivity(o.ipwPermitted);
}

// Applies the common rules first and the rules of the application kind after them, so a branch
// below can override what was set above. Its last branch covers the kinds without a constant.
void SimulationOptions::UpdateVisibility()
{
    OptionsBuilder* builder = Builder();
    if (!builder || !m_groupOtherOptions)
        return;
    const Velkor::CamBuilder::SimulationOptionsRecord& o = builder->GetOptions();
    const int k = o.applicationKind;
    const bool m = o.machineCode;
    const bool display = builder->IsDisplayEnabled();
    // Angular increments and display by time are offered only with machine code.
    m_maiInterpolation->set_visibility(m);
    m_displayByTimeInterpolation->set_visibility(m);
    // None of the branches below shows these two groups or the collision stop again, so hiding
    // them here is final for this call.
    if (!builder->IsCollisionOffered()) {
        m_groupCollision->set_visibility(false);
        m_groupIpw->set_visibility(false);
        m_stopOnCollisionSettings->set_visibility(false);
    }
    // Here the history buffer needs both machine code and an enabled display. "Display by Time" is
    // hidden even with machine code, overriding the rule above.
    if (k == InspectionApplication) {
        m_historyBufferDisplay->set_visibility(m && display);
        m_stopOnHistoryBufferDisplay->set_visibility(m && display);
        for (Velkor::UICOMP* widget : std::initializer_list<Velkor::UICOMP*>{
                 m_groupIpw, m_displayByTimeInterpolation, m_mstInterpolation, m_chordalToleranceSettings,
                 m_gougeTolerance, m_cacheNcProgramSettings, m_interpretContactContourSettings,
                 m_checkToolHolderCollisionIpw})
            widget->set_visibility(false);
    } else if (k == MachineLineApplication) {
        // Without machine code only two display options go; with it the whole display group does.
        if (!m) {
            m_stationaryDisplay->set_visibility(false);
            m_stopOnHistoryBufferDisplay->set_visibility(false);
        } else {
            m_groupDisplay->set_visibility(false);
        }
        OfferIpw();
        // In this case OfferIpw leaves the workpiece choice itself enabled, so the permission is
        // applied to the resolution instead.
        if (o.ipwActivatedByDefault)
            m_resolutionIpw->set_sensitivity(o.ipwPermitted);
        m_cacheNcProgramSettings->set_visibility(false);
        m_interpretContactContourSettings->set_visibility(false);
    } else if (k == CollisionPairsApplication) {
        for (Velkor::UICOMP* widget : std::initializer_list<Velkor::UICOMP*>{
                 m_enableDisplay, m_stationaryDisplay, m_enableCollision, m_groupIpw, m_stopOnCollisionSettings,
                 m_stopOnLimitViolationSettings, m_cacheNcProgramSettings, m_interpretContactContourSettings,
                 m_checkToolHolderCollisionIpw})
            widget->set_visibility(false);
        // Collision pairs are the point of this kind: the button shows even if collision detection
        // is off, where set_default_configuration had hidden it. The on/off choice is hidden
        // above.
        m_specifyPairsCollision->set_visibility(true);
    } else {
        m_stationaryDisplay->set_visibility(display);
        m_historyBufferDisplay->set_visibility(display);
        // The overflow stop needs machine code too, while the buffer size needs only the display.
        // update() keeps the same rule when the display is switched.
        m_stopOnHistoryBufferDisplay->set_visibility(display && m);
        m_specifyPairsCollision->set_visibility(builder->IsCollisionEnabled());
        OfferIpw();
        m_resolutionIpw->set_sensitivity(o.ipwPermitted);
        ShowIpwWidgets(builder->IsIpwEnabled());
        // Accuracy can be chosen for resolutions 0 to 2 and is greyed at 3, the extra fine one.
        m_animationAccuracyIpw->set_sensitivity(o.ipwResolution < ExtraFineResolution);
        m_cacheNcProgramSettings->set_visibility(m);
        // Offered only without machine code and when the record's contactContour is not set, the
        // opposite case to the program cache above.
        m_interpretContactContourSettings->set_visibility(!m && !o.contactContour);
    }
}

// Carries one value to the builder. T is deduced from both the setter and the value, so a widget's
// ask_value() must return exactly the type the setter takes, or the call does not compile.
template <class T>
void SimulationOptions::Write(void (OptionsBuilder::*set)(T), int operation, T value)
{
    OptionsBuilder* builder = Builder();
    // Operation 0 marks a setter that has no journalled call, so it runs directly even while
    // simulation debug is active. SetStopOnRapidCut passes 0, for example, while SetIpwResolution
    // passes 14 and is journalled then.
    if (operation == 0 || !IsSimulationDebugActive()) {
        (builder->*set)(value);
        return;
    }
    // Refused or raised, the widgets show the builder's options again.
    WrittenOrShowingHeld(
        this,
        [&] {
            // The journalled call names the builder by its tag and the setter by its operation
            // number. The number must therefore match the setter passed beside it.
            return Journalled("CAM.SimulationOptionsBuilder")->Call(operation, {OM_ask_object_tag(builder), value});
        },
        [this] { set_default_configuration(); });
}

// Gets the collision configuration, by journalled call or straight from the builder, and opens it
// in its own editor.
void SimulationOptions::SpecifyCollisionPairs()
{
    OptionsBuilder* builder = Builder();
    Velkor::OM::Object* configuration = nullptr;
    if (IsSimulationDebugActive()) {
        Velkor::OM::tag_t tag = 0;
        // A result other than zero is a refusal: it is reported on this dialog and no editor
        // opens. On success the call has filled `tag`, which is then turned into the object.
        if (int refused = Velkor::JAM::ClassInitializer::GetJournalledInterface("CAM.SimulationOptionsBuilder")
                              ->Call(CollisionConfigurationOperation, {OM_ask_object_tag(builder), &tag})) {
            ReportOnDialog(this, refused);
            return;
        }
        configuration = OM_ask_object_of_tag(tag);
    } else {
        configuration = builder->GetCollisionConfigurationBuilder();
    }
    // The configuration is a builder of its own: these options show none of it.
    static_cast<void>(UIFW_edit_command("Velkor::CamUI::CollisionConfiguration", configuration, nullptr));
    // Clears the status area once the edit command has returned.
    mtClearStatusArea();
}

// Widgets whose change affects others come first, each with its own follow-up; the rest go through
// a table. The first raised widget ends the call, so one event writes one option.
Velkor::OM::UpdateResult SimulationOptions::update()
{
    OptionsBuilder* builder = Builder();
    if (!builder || !m_groupOtherOptions)
        return Velkor::OM::UpdateNotHandled;
    const Velkor::CamBuilder::SimulationOptionsRecord& o = builder->GetOptions();
    // Opening the pair editor writes none of these options, and the event is passed on as not
    // handled.
    if (m_specifyPairsCollision->ask_event()) {
        SpecifyCollisionPairs();
        return Velkor::OM::UpdateNotHandled;
    }
    if (m_enableDisplay->ask_event()) {
        Write(&OptionsBuilder::SetEnableDisplay, 0, m_enableDisplay->ask_value());
        // Read back from the builder, so it has to come after the write; the widgets then follow
        // what the builder holds.
        const bool display = builder->IsDisplayEnabled();
        const bool machineLine = o.applicationKind == MachineLineApplication;
        // The machine line is left out here because UpdateVisibility hides these widgets for it.
        m_stationaryDisplay->set_visibility(!machineLine && display);
        m_historyBufferDisplay->set_visibility(display);
        m_stopOnHistoryBufferDisplay->set_visibility(!machineLine && o.machineCode && display);
        return Velkor::OM::UpdateHandled;
    }
    if (m_enableCollision->ask_event()) {
        Write(&OptionsBuilder::SetEnableCollision, 0, m_enableCollision->ask_value());
        // As with the display, the builder's state after the write decides, not the widget.
        m_specifyPairsCollision->set_visibility(builder->IsCollisionEnabled());
        return Velkor::OM::UpdateHandled;
    }
    if (m_enableIpw->ask_event()) {
        Write(&OptionsBuilder::SetEnableIpw, 0, m_enableIpw->ask_value());
        // The details appear or vanish at once, by the same rule that set_default_configuration
        // applies.
        ShowIpwWidgets(m_enableIpw->ask_value() != 0);
        return Velkor::OM::UpdateHandled;
    }
    if (m_resolutionIpw->ask_event()) {
        Write(&OptionsBuilder::SetIpwResolution, 14, m_resolutionIpw->ask_value());
        // This write can be refused, after which the widget shows the builder's resolution again.
        // Asking the widget only now therefore gives the value that holds, not the refused one.
        m_animationAccuracyIpw->set_sensitivity(m_resolutionIpw->ask_value() < ExtraFineResolution);
        return Velkor::OM::UpdateHandled;
    }
    if (m_displayByTimeInterpolation->ask_event()) {
        Write(&OptionsBuilder::SetDisplayByTime, 30, m_displayByTimeInterpolation->ask_value());
        // Must follow the write for the same reason: a refused toggle has gone back to its old
        // state by now.
        m_mstInterpolation->set_sensitivity(m_displayByTimeInterpolation->ask_value());
        return Velkor::OM::UpdateHandled;
    }
    using B = OptionsBuilder;
    // Options without side effects on other widgets, each paired with its write. The writes are
    // stored as functions so that building the table runs none of them. Capturing by reference is
    // enough, since the table does not outlive this call. A new plain option needs an entry here,
    // besides its place in set_default_configuration.
    const std::vector<std::pair<Velkor::UICOMP*, std::function<void()>>> writes = {
        {m_stationaryDisplay, [&] { Write(&B::SetStationary, 4, m_stationaryDisplay->ask_value()); }},
        {m_historyBufferDisplay, [&] { Write(&B::SetHistoryBuffer, 6, m_historyBufferDisplay->ask_value()); }},
        {m_stopOnHistoryBufferDisplay,
         [&] { Write(&B::SetStopOnHistoryBuffer, 8, m_stopOnHistoryBufferDisplay->ask_value()); }},
        {m_animationAccuracyIpw, [&] { Write(&B::SetAnimationAccuracy, 16, m_animationAccuracyIpw->ask_value()); }},
        {m_colorIpw, [&] { Write(&B::SetIpwColor, 18, m_colorIpw->ask_value()); }},
        {m_translucencyIpw, [&] { Write(&B::SetTranslucencyValue, 20, m_translucencyIpw->ask_value()); }},
        {m_saveAsPartfileIpw, [&] { Write(&B::SetSaveAsPartfile, 22, m_saveAsPartfileIpw->ask_value()); }},
        {m_checkToolHolderCollisionIpw,
         [&] { Write(&B::SetCheckToolHolder, 24, m_checkToolHolderCollisionIpw->ask_value()); }},
        {m_stopOnRapidCut, [&] { Write(&B::SetStopOnRapidCut, 0, m_stopOnRapidCut->ask_value()); }},
        {m_mliInterpolation, [&] { Write(&B::SetMaxLengthIncr, 26, m_mliInterpolation->ask_value()); }},
        {m_maiInterpolation, [&] { Write(&B::SetMaxAngularIncr, 28, m_maiInterpolation->ask_value()); }},
        {m_mstInterpolation, [&] { Write(&B::SetMinSimulationTime, 32, m_mstInterpolation->ask_value()); }},
        {m_chordalToleranceSettings,
         [&] { Write(&B::SetChordalTolerance, 34, m_chordalToleranceSettings->ask_value()); }},
        {m_gougeTolerance, [&] { Write(&B::SetGougeTolerance, 0, m_gougeTolerance->ask_value()); }},
        {m_stopOnCollisionSettings, [&] { Write(&B::SetStopOnCollision, 36, m_stopOnCollisionSettings->ask_value()); }},
        {m_stopOnLimitViolationSettings,
         [&] { Write(&B::SetStopOnLimitViolation, 38, m_stopOnLimitViolationSettings->ask_value()); }},
        {m_cacheNcProgramSettings, [&] { Write(&B::SetCacheNcProgram, 40, m_cacheNcProgramSettings->ask_value()); }},
        {m_interpretContactContourSettings,
         [&] { Write(&B::SetInterpretContactContour, 42, m_interpretContactContourSettings->ask_value()); }},
    };
    // Stops at the first raised widget; the order of the table decides if several are raised.
    for (const auto& [widget, write] : writes)
        if (widget->ask_event()) {
            write();
            return Velkor::OM::UpdateHandled;
        }
    return Velkor::OM::UpdateNotHandled;
}

// The time step that "Minimum Simulation Time" shows is the record's time
// increment, so its customer default refills that field.
bool SimulationOptions::ResetToDefaults()
{
    // set_default_configuration has the dialog keep its properties in memory, so the remembered
    // ones are reset along with the record.
    reset_memory_properties();
    if (OptionsBuilder* builder = Builder()) {
        // A reference, not a copy: the assignments change the builder's own record. They bypass
        // the setters and Write, so no journalled operation is called for them. applicationKind,
        // machineCode and the workpiece permission are not touched.
        Velkor::CamBuilder::SimulationOptionsRecord& o = builder->GetOptions();
        // Reduced to 0 or 1 to match the Off and On choices; the collision default is treated
        // alike.
        o.display = CCD_ask_isv_activate_proc_display() ? 1 : 0;
        o.stationary = CCD_ask_isv_stationary();
        o.historyBuffer = CCD_ask_isv_his_buffer();
        o.stopOnHistoryBuffer = CCD_ask_isv_stop_on_his_buffer();
        o.collision = CCD_ask_isv_activate_proc_collision() ? 1 : 0;
        o.stopOnCollision = CCD_ask_isv_stop_on_collision();
        // Taken over unchanged, since this choice has three values: 0 for off, 1 for motion based
        // and 2 for length increment.
        o.ipw = CCD_ask_isv_activate_proc_ipw();
        o.ipwResolution = CCD_ask_vis_ipw_resolution();
        o.animationAccuracy = CP_ask_vsz_animation_accuracy();
        o.ipwColor = CP_ask_vsz_ipw_color();
        o.translucency = CP_ask_vsz_ipw_translucency();
        o.saveAsPartfile = CCD_ask_vis_ipw_save_as_comp();
        o.stopOnRapidCut = CCD_ask_vis_ipw_stop_on_rapid();
        o.maxLengthIncrement = CCD_ask_isv_max_length_incr();
        o.maxAngularIncrement = CCD_ask_isv_max_angular_incr();
        o.displayByTime = CCD_ask_isv_display_by_time();
        o.timeIncrement = CCD_ask_isv_max_time_incr();
        o.gougeTolerance = CCD_ask_isv_gouge_tolerance();
        o.chordalTolerance = CCD_ask_isv_chordal_tolerance();
        o.stopOnLimitViolation = CCD_ask_isv_stop_on_limit_violation();
        o.cacheNcProgram = CCD_ask_isv_cache_nc_program();
        // Has no customer default and no widget here; it simply starts again at 0.
        o.cacheNcProgramNext = 0;
        o.checkToolHolder = CCD_ask_vis_use_holder();
    }
    // The widgets still show the old values at this point, so the rebuild must come after the
    // record is filled. Without a framework only the record changes.
    if (Velkor::UIFW_framework* framework = ask_framework())
        framework->RebuildDialog(this);
    return true;
}

} // namespace Velkor::CamUI
