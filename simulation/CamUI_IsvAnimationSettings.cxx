/*
 * Makes the settings block of a simulation panel and turns its widget events into requests.
 * implement_init binds the builder and creates the widgets from the builder's state; update() then
 * takes one event per call, notes it as the last user action and calls the builder, or the
 * journalled interface while simulation debugging is on. Options, analysis and thickness display
 * have methods of their own, which reach the VCR through the builder's SimManager and the IPW
 * through the VCR. The last two switch the IPW's display off while they work, and on again if the
 * core still has an IPW.
 */
#include "simulation/CamUI_IsvAnimationSettings.hxx"

#include <algorithm>
#include <vector>

#include "artisan/IsvControlPanelBuilder.hxx"
#include "forma/Commands.hxx"
#include "forma/UserMessage.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_HostUpdate.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "machina/Param.hxx"
#include "machina/ParamValues.hxx"
#include "machina/Turning.hxx"
#include "register/Undo.hxx"
#include "scribe/Journal.hxx"
#include "simulation/CamUI_IsvBlocks.hxx"
#include "simulo/FringePlot.hxx"
#include "simulo/Positional.hxx"
#include "simulo/SimPanel.hxx"
#include "simulo/Simulation.hxx"
#include "toolbelt/Status.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

// The work part's units (PART_ask_units) of an inch part.
constexpr int AnimationSettingsInchUnits = 1;

using SettingsBuilder = Velkor::CamBuilder::IsvControlPanelBuilder;

constexpr int SettingsInspectionKind = 3;
constexpr int SettingsMachiningKind = 0;
constexpr int SettingsCseMachineCode = 0;
constexpr int SettingsToolPath = 2;
// The answer of UIFW_edit_command for an accepted dialog; EditOptions treats each other answer as
// a cancel.
constexpr int OptionsAccepted = -2;
// Operation numbers of the journalled control-panel interface. The builder's tag is the first
// argument of each.
constexpr int ShowIpwOperation = 21;
constexpr int ShowToolPathOperation = 22;
constexpr int SingleStepOperation = 23;
constexpr int ApplyOptionsOperation = 24;
constexpr int OptionsBuilderOperation = 25;
// The machine model's part geometry of an operation; the operation's thickness parameter.
constexpr int PartGeometryType = 3000;
constexpr int ThicknessParameter = 109;

Velkor::JAM::Interface* PanelJournal()
{
    return Velkor::JAM::ClassInitializer::GetJournalledInterface("SIM.IsvControlPanelBuilder");
}

// The journalled single-step code of an option for a visualization type.
int SingleStepCode(int type, int option)
{
    // Type 0 has its own range of codes: option 1 becomes 4 there and stays 1 for other types. An
    // option outside 0 to 2 gives 3, the same code as option 0 of type 0.
    if (option < 0 || option > 2)
        return 3;
    return type == SettingsCseMachineCode ? option + 3 : option;
}

// Answers null if the builder or its manager is missing, so callers need to test the result alone.
Velkor::Sim::SimVcr* SettingsVcr(SettingsBuilder* builder)
{
    Velkor::Sim::SimManager* manager = builder ? builder->GetSimManager() : nullptr;
    return manager ? manager->GetVcr() : nullptr;
}

// True while the VCR is set to generate an IPW, has a core for it and the core holds none yet. The
// caller must pass a VCR that is not null.
bool IsvVcrWantsIpw(Velkor::Sim::SimVcr* vcr)
{
    Velkor::Sim::IpwCore* core = vcr->GetIpwCore();
    return vcr->GeneratesIpw() && core && !core->HasIpw();
}

} // namespace

void ApplyToolPartCollisionRules(Velkor::Sim::SimVcr* vcr, int runKind)
{
    if (!vcr)
        return;
    Velkor::Sim::SIM_sim_opt_data_t* options = vcr->GetOptions();
    // Cleared first, so that a run without a collision check or a finder ends with the flag off.
    options->toolPartCollision = false;
    Velkor::Sim::CollisionFinder* finder = options->collisionCheck ? vcr->GetCollisionFinder() : nullptr;
    if (!finder)
        return;
    // There are three outcomes. Without a tool-part pair the finder's own check goes off; with
    // one, an inspection run switches the finder's check on and leaves the flag false; a run of
    // another kind sets the flag and leaves the finder's check as it was.
    if (!finder->ContainsToolPartPair())
        finder->SetToolPartCheck(false);
    else if (runKind == SettingsInspectionKind)
        finder->SetToolPartCheck(true);
    else
        options->toolPartCollision = true;
}

void IsvAnimationSettings::InitCreate(Velkor::CamBuilder::IsvControlPanelBuilder* builder)
{
    InitCreateOnBuilder(this, builder);
}

void IsvAnimationSettings::implement_init(Velkor::OM::MethodicObject* data)
{
    // Data that is null or of another class gives null here; no widgets are made then, and
    // update() turns events away because the group is missing.
    auto* builder = dynamic_cast<SettingsBuilder*>(data);
    if (!builder)
        return;
    BindBlockBuilder(this, builder);
    const bool inspection = builder->GetRunKind() == SettingsInspectionKind;
    set_m_showIpw(Velkor::UICOMP_toggleFactory::Create("Show 3D Material Removal", builder->GetShowIpw()));
    m_showIpw->set_visibility(!inspection);
    set_m_showToolPath(Velkor::UICOMP_toggleFactory::Create("Show Tool Path", builder->GetShowToolPath()));
    Velkor::Sim::SimManager* manager = builder->GetSimManager();
    // The toggle is of use only in a machining run whose manager has a tool path query; in other
    // runs it is made but hidden, so the member is still there for update().
    m_showToolPath->set_visibility(builder->GetRunKind() == SettingsMachiningKind && manager &&
                                   manager->HasToolPathQuery());
    set_m_analyze(Velkor::UICOMP_buttonFactory::ActionIcon("Analyze", "ipw_analyze"));
    // Both analysis buttons start insensitive. They need an IPW that is available and a VCR that
    // stands still, which is found out later.
    m_analyze->set_sensitivity(false);
    m_analyze->set_visibility(!inspection);
    set_m_fringePlot(Velkor::UICOMP_buttonFactory::ActionIcon("Show Thickness by Color", "ipw_thickness_by_color"));
    m_fringePlot->set_sensitivity(false);
    m_fringePlot->set_visibility(!inspection);
    set_m_options(Velkor::UICOMP_buttonFactory::ActionIcon("Options", "simulation_options"));
    const int type = builder->GetVisualizationType();
    // The two sets have the same length and positions, so the builder's single-step number picks
    // an entry in either.
    static const char* const cseSteps[] = {"Step Out", "Step In", "Display"};
    static const char* const steps[] = {"##04Block", "Move", "Event"};
    set_m_singleStep(Velkor::UICOMP_enumFactory::Create("Single Step", 3, type == SettingsCseMachineCode ? cseSteps : steps));
    m_singleStep->set_value(builder->GetSingleStep());
    Velkor::UI::FW::SetLogicalProperty(m_singleStep, "PullDown", true);
    // Option 1 is hidden, not taken out, so that the third entry keeps the value 2 in a tool path
    // run.
    if (type == SettingsToolPath)
        m_singleStep->set_option_visibility(1, false);
    // The order here is the order handed to the group, and the count passed with it must match
    // this array.
    Velkor::UICOMP* members[] = {m_showIpw, m_showToolPath, m_analyze, m_fringePlot, m_options, m_singleStep};
    set_m_animationSettingsGroup(Velkor::UICOMP_groupFactory::Create("Simulation Settings", 6, members));
    m_animationSettingsGroup->set_expanded(false);
    set_m_lastUserAction(NoAction);
}

Velkor::OM::UpdateResult IsvAnimationSettings::update()
{
    auto* builder = dynamic_cast<SettingsBuilder*>(GetBuilder());
    Velkor::Sim::SimVcr* vcr = SettingsVcr(builder);
    if (!builder || !m_animationSettingsGroup)
        return Velkor::OM::UpdateNotHandled;
    const bool debug = IsSimulationDebugActive();
    const Velkor::OM::tag_t tag = OM_ask_object_tag(builder);
    if (m_showIpw->ask_event()) {
        set_m_lastUserAction(ShowIpwAction);
        const bool show = m_showIpw->ask_value();
        // By the time the event arrives the toggle already shows the user's choice. If the request
        // is refused or raises, this puts back what the builder holds, so that the two do not
        // drift apart.
        const auto showHeld = [&] { m_showIpw->set_value(builder->GetShowIpw()); };
        int answer = 0;
        try {
            answer = debug ? PanelJournal()->Call(ShowIpwOperation, {tag, show}) : builder->ShowIpw(show);
        } catch (...) {
            showHeld();
            throw;
        }
        // -3 is the builder's own answer (no IPW to show); any other refusal is the host's.
        if (answer != 0 && answer != -3) {
            ReportOnDialog(this, answer);
            showHeld();
        } else if (answer == -3) {
            // With no IPW to show, the toggle goes off and insensitive instead of showing the held
            // value, and there is nothing to analyze either.
            m_showIpw->set_value(false);
            m_showIpw->set_sensitivity(false);
            m_analyze->set_sensitivity(false);
        } else {
            // The analysis needs an IPW at rest: one must be available and the VCR stopped. A null
            // VCR leaves both buttons insensitive.
            const bool ready = builder->GetSimManager()->IsIpwAvailable() && vcr && vcr->IsStopped();
            m_analyze->set_sensitivity(ready);
            m_fringePlot->set_sensitivity(ready);
        }
        return Velkor::OM::UpdateHandled;
    }
    if (m_showToolPath->ask_event()) {
        set_m_lastUserAction(ShowToolPathAction);
        // The first lambda is the request, the second the way back: it shows the builder's value
        // again, as showHeld does for the IPW toggle.
        if (debug)
            WrittenOrShowingHeld(
                this, [&] { return PanelJournal()->Call(ShowToolPathOperation, {tag, m_showToolPath->ask_value()}); },
                [&] { m_showToolPath->set_value(builder->GetShowToolPath()); });
        else
            builder->ShowToolPath(m_showToolPath->ask_value());
        return Velkor::OM::UpdateHandled;
    }
    if (m_analyze->ask_event()) {
        set_m_lastUserAction(AnalyzeAction);
        Analyze();
        return Velkor::OM::UpdateHandled;
    }
    if (m_fringePlot->ask_event()) {
        set_m_lastUserAction(ThicknessAction);
        ShowThickness();
        return Velkor::OM::UpdateHandled;
    }
    if (m_options->ask_event()) {
        set_m_lastUserAction(OptionsAction);
        // EditOptions gives its own answer: a cancelled dialog counts as not handled, while the
        // other branches answer handled whatever came of the request.
        return EditOptions();
    }
    if (m_singleStep->ask_event()) {
        set_m_lastUserAction(SingleStepAction);
        const int option = m_singleStep->ask_value();
        if (debug)
            WrittenOrShowingHeld(
                this,
                [&] {
                    // The journal takes a code that depends on the visualization type; the direct
                    // call below takes the plain option.
                    return PanelJournal()->Call(SingleStepOperation,
                                                {tag, SingleStepCode(builder->GetVisualizationType(), option)});
                },
                [&] { m_singleStep->set_value(builder->GetSingleStep()); });
        else
            builder->UpdateSingleStep(option);
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

Velkor::OM::UpdateResult IsvAnimationSettings::EditOptions()
{
    auto* builder = dynamic_cast<SettingsBuilder*>(GetBuilder());
    Velkor::Sim::SimVcr* vcr = SettingsVcr(builder);
    if (!vcr)
        return Velkor::OM::UpdateNotHandled;
    Velkor::Sim::SIM_sim_opt_data_t* options = vcr->GetOptions();
    // What the options dialog starts from; a Cancel puts it back.
    const Velkor::Sim::SIM_sim_opt_data_t before = *options;
    // These three go straight into the VCR's live options, which is why each exit below without
    // accepted options copies the saved state back.
    options->toolPartCollision = false;
    options->pendingIpw = IsvVcrWantsIpw(vcr);
    options->machineRoot = SIM_KIM_ask_machine_root_component(vcr->GetKinematicModel());
    Velkor::CamBuilder::SimulationOptionsBuilder* optionsBuilder = nullptr;
    if (IsSimulationDebugActive()) {
        Velkor::OM::tag_t optionsTag = 0;
        // The call answers through the pointer: it fills the tag, from which the options builder
        // is then looked up.
        if (RefusedAndReported(
                this, PanelJournal()->Call(OptionsBuilderOperation, {OM_ask_object_tag(builder), &optionsTag}))) {
            *options = before;
            return Velkor::OM::UpdateNotHandled;
        }
        optionsBuilder = dynamic_cast<Velkor::CamBuilder::SimulationOptionsBuilder*>(OM_ask_object_of_tag(optionsTag));
    } else {
        optionsBuilder = builder->GetSimulationOptionsBuilder();
    }
    // The minimum time lives in the options builder, not in the options copied above, so a cancel
    // has to restore it separately.
    const double minimumTime = optionsBuilder ? optionsBuilder->GetMinSimulationTime() : 0.0;
    // For type 0 the dialog starts from the VCR's cycle time instead of the time stored in the
    // builder.
    if (optionsBuilder && builder->GetVisualizationType() == SettingsCseMachineCode)
        optionsBuilder->SetMinSimulationTime(vcr->GetCycleTime());
    if (UIFW_edit_command("Velkor::CamUI::SimulationOptions", optionsBuilder, nullptr) != OptionsAccepted) {
        *options = before;
        // Written only if it differs, so that a cancel with the time unchanged does not touch the
        // builder.
        if (optionsBuilder && optionsBuilder->GetMinSimulationTime() != minimumTime)
            optionsBuilder->SetMinSimulationTime(minimumTime);
        return Velkor::OM::UpdateNotHandled;
    }
    if (IsSimulationDebugActive()) {
        // Options the panel did not take change nothing of the simulation.
        if (RefusedAndReported(this, PanelJournal()->Call(ApplyOptionsOperation, {OM_ask_object_tag(builder)}))) {
            *options = before;
            return Velkor::OM::UpdateNotHandled;
        }
    } else
        builder->ApplySimulationOptions();
    // Comes after the options are applied, since the dialog may have changed both the check and
    // its pairs.
    if (options->collisionCheck) {
        UI_SIMD_ValidateCollisionPairs(vcr->GetKinematicModel(), options);
        if (Velkor::Sim::CollisionFinder* finder = vcr->GetCollisionFinder()) {
            if (builder->GetRunKind() == SettingsMachiningKind && finder->ContainsWorkpiecePair()) {
                // A workpiece pair in a machining run needs the IPW, so the option is forced on
                // while the VCR is to generate one and has none yet.
                if (IsvVcrWantsIpw(vcr))
                    options->ipw = true;
            } else if (!options->ipw) {
                UI_show_message("The WORKPIECE classification has been selected in a collision pair during "
                                "simulation.\nThe collision pair will be ignored until the simulation is reset.");
            }
            // Follows the validation of the pairs, because the rules depend on whether a tool-part
            // pair is among them.
            ApplyToolPartCollisionRules(vcr, builder->GetRunKind());
        }
    }
    Velkor::Sim::IpwCore* core = vcr->GetIpwCore();
    // An IPW that already exists takes the new settings in place; without one, they stay in the
    // options.
    if (core && core->HasIpw()) {
        core->SetQuality(options->ipwQuality != 0);
        core->SetSaveAsComponent(options->saveAsComponent == 1);
        core->SetCheckHolder(options->checkHolder == 1);
        bool state = false;
        bool second = false;
        ds9_ask_boolean_window_option(1, &state, &second);
        // Redraws only if the colour differs, or if the translucency differs while the window
        // option's second answer is false. Both values are then written together.
        if (options->ipwColor != core->GetColor() || (!second && options->ipwTranslucency != core->GetTranslucency())) {
            core->SetColor(options->ipwColor);
            core->SetTranslucency(options->ipwTranslucency);
            mtStatusArea("Updating In Process Workpiece");
            core->Redraw();
            mtClearStatusArea();
        }
    }
    return Velkor::OM::UpdateHandled;
}

void IsvAnimationSettings::Analyze()
{
    auto* builder = dynamic_cast<SettingsBuilder*>(GetBuilder());
    Velkor::Sim::SimVcr* vcr = SettingsVcr(builder);
    Velkor::Sim::IpwCore* core = vcr ? vcr->GetIpwCore() : nullptr;
    if (!core)
        return;
    // The lock is lowered for the display update and raised again below. The two calls belong
    // together, so an early return between them would leave the level one too low.
    ABORT_decrement_lock_level();
    mtStatusAreaImmediate("Displaying facets...");
    // The dialog works on the IPW's bodies in the kinematic model, so they are added and the
    // core's own display goes off before the host model is updated.
    core->AddIpwBodiesToKim();
    core->SetDisplayOnOff(false);
    UpdateHostModel(this);
    mtClearStatusArea();
    ABORT_increment_lock_level();
    // A faceted body belongs to the IPW when the IPW core finds an IPW for it.
    UI_VERIFY_analyze__create_dialog(
        [](int body, void* data) {
            Velkor::Sim::IpwCore* ipwCore = static_cast<Velkor::Sim::SimVcr*>(data)->GetIpwCore();
            return ipwCore && ipwCore->GetIpwFromFacetedBodyTag(static_cast<Velkor::OM::tag_t>(body)) != nullptr;
        },
        [](int, void*, void*) {}, vcr);
    // Asked again, since the IPW may be gone once the dialog has ended. The steps above are undone
    // in reverse: display on, then bodies out of the model.
    if (core->HasIpw()) {
        core->SetDisplayOnOff(true);
        core->RemoveIpwBodiesFromKim();
        UpdateHostModel(this);
    }
}

void IsvAnimationSettings::ShowThickness()
{
    auto* builder = dynamic_cast<SettingsBuilder*>(GetBuilder());
    Velkor::Sim::SimVcr* vcr = SettingsVcr(builder);
    Velkor::Sim::IpwCore* core = vcr ? vcr->GetIpwCore() : nullptr;
    if (!core)
        return;
    Velkor::Sim::Ipw* ipw = core->GetActiveIpw();
    Velkor::PARAM* operation = core->GetActiveOpr();
    // An operation of this class gets no plot; leaving here means that the display has not been
    // switched off yet.
    if (IsA(operation, Velkor::TOPRClassId))
        return;
    Velkor::Cam::FringePlotInput input;
    static constexpr double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // The identity is the fallback; the display transformation of the IPW's body replaces it below
    // if there is one.
    std::copy_n(identity, 16, input.transformation);
    if (ipw) {
        Velkor::SV_KIM* model = vcr->GetKinematicModel();
        input.facetedBody = ipw->facetedBody;
        // With an active operation, the component is the one that holds the operation's part
        // geometry in the machine model; without one, it is the IPW's own.
        const Velkor::OM::tag_t component =
            operation ? SIM_KIM_find_component_by_geo(
                            model, SIM_KIM_find_geometry_of_operation(model, ipw->operation, PartGeometryType))
                      : ipw->component;
        input.faceIds = SIM_KIM_ask_component_faces(model, component);
        double transformation[16];
        if (DISP_OBJ_ask_transformation(ipw->facetedBody, transformation))
            std::copy_n(transformation, 16, input.transformation);
    }
    if (operation) {
        input.operationName = operation->AskName();
        PARAM_ask_doubles(operation, ThicknessParameter, 2, input.thickness);
    }
    // Thinner than the plot can tell: a tenth of a millimetre in the part's units.
    const double least =
        PART_ask_units(CONTEXT_ask_work_part()) == AnimationSettingsInchUnits ? 0.1 * 0.03937007874015748 : 0.1;
    // Zero and negative values count as too thin as well: in a millimetre part, 0 and 0.5 become
    // 0.1 and 0.5.
    for (double& thickness : input.thickness)
        if (thickness < 1e-10)
            thickness = least;
    // The IPW is hidden and the host model updated before the plot is drawn; the end of the method
    // brings the IPW back if the core still has one.
    core->SetDisplayOnOff(false);
    UpdateHostModel(this);
    Velkor::Cam::FringePlot* plot = Velkor::Cam::FringePlot_Factory::Create(input);
    if (plot->Accepts(operation, input.transformation))
        plot->Display();
    // Released whether or not it was displayed; the plot must not be used after this.
    plot->Release();
    if (core->HasIpw()) {
        core->SetDisplayOnOff(true);
        UpdateHostModel(this);
    }
}

int IsvAnimationSettings::ask_num_dialog_items() { return OneDialogItem(); }

// Fills the one item that ask_num_dialog_items announces: the group, which holds the block's
// widgets.
void IsvAnimationSettings::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_animationSettingsGroup); }

} // namespace Velkor::CamUI
