/*
 * Builds and runs the widgets that a turning operation's dialog adds to those of Operation, keyed
 * by item code. Initialisation creates widgets for the items that are present and seeds them from
 * the operation builder or its non-cutting builder. The widget members are the shared state:
 * component queries, visibility rules, pictures and redraws read them and have to allow for null.
 * An event passes through update(), which may commit a holder change or open tracking, then goes
 * on to Operation::update and ends with a redraw of the avoidance paths. Generation runs through a
 * static callback that gets the UI object back as its client data.
 */
#include "turning/CamUI_TurningOperation.hxx"

#include <cstdlib>
#include <vector>

#include "artisan/FeedsTurnBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/TurnAvoidanceBuilders.hxx"
#include "artisan/TurnCornerCutcomBuilders.hxx"
#include "artisan/TurnRoughBuilders.hxx"
#include "cutting/CamUI_Cutcom.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableFeed.hxx"
#include "framework/CamUI_InheritableJournal.hxx"
#include "framework/CamUI_ItemListWriter.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_NestedDialog.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"
#include "lathedlg/TurningOperationCalls.hxx"
#include "machina/Turning.hxx"
#include "machina/TurningTools.hxx"
#include "navis/Navigation.hxx"
#include "navis/Wizard.hxx"
#include "noncutting/CamUI_TurnAvoidanceApproach.hxx"
#include "noncutting/CamUI_TurnAvoidanceClearance.hxx"
#include "noncutting/CamUI_TurnAvoidanceDeparture.hxx"
#include "noncutting/CamUI_TurnAvoidanceDisplay.hxx"
#include "noncutting/CamUI_TurnAvoidanceFrom.hxx"
#include "noncutting/CamUI_TurnAvoidanceGohome.hxx"
#include "noncutting/CamUI_TurnAvoidancePathPointsList.hxx"
#include "noncutting/CamUI_TurnAvoidanceReturn.hxx"
#include "noncutting/CamUI_TurnAvoidanceStart.hxx"
#include "noncutting/CamUI_TurnAvoidanceStartOfEngage.hxx"
#include "numera/Tolerance.hxx"
#include "operations/CamUI_LayoutCi.hxx"
#include "toolbelt/Messages.hxx"
#include "turning/CamUI_TurningTracking.hxx"

namespace Velkor::CamUI {

namespace {

// Tool types whose holder neither flips nor has a tracking point to pick.
bool TurningToolWithoutHolderChoice(const Velkor::CUTTER* tool)
{
    // Without a tool the answer is false, so the flip toggle and the tracking button, which show
    // the negated answer, stay visible.
    if (!tool)
        return false;
    const int type = CUTTER_ask_type(tool);
    return type == 1 || type == 8;
}

// Accepts null because a widget member is filled only when its item is present, and update() asks
// about widgets of absent items too.
bool TurningFired(Velkor::UICOMP* widget) { return widget && widget->ask_event(); }

// One sector of the angle rose, with bounds in degrees. The narrow flag decides in
// GetRosePictureName whether the tolerance widens or shrinks the sector, and key is the picture
// name returned.
struct TurningRoseBand {
    double low;
    double high;
    bool narrow;
    const char* key;
};

// Narrow bands hold the 45-degree directions, widened by the tolerance;
// the wide bands between them are narrowed by it.
constexpr TurningRoseBand TurningRoseBands[] = {
    {319, 358, false, "rose327"}, {311, 319, true, "rose315"},  {272, 311, false, "rose292"},
    {268, 272, true, "rose270"},  {229, 268, false, "rose247"}, {221, 229, true, "rose225"},
    {182, 221, false, "rose202"}, {178, 182, true, "rose180"},  {139, 178, false, "rose157"},
    {131, 139, true, "rose135"},  {92, 131, false, "rose112"},  {88, 92, true, "rose090"},
    {49, 88, false, "rose067"},   {41, 49, true, "rose045"},    {2, 41, false, "rose022"},
};

} // namespace

// Fetches the builder afresh on each call instead of keeping a pointer. Callers have to test the
// result for null before using it.
Velkor::CamBuilder::TurningOperationBuilder* TurningOperation::GetTurningOperationBuilder() const
{
    return ObjectAs<Velkor::CamBuilder::TurningOperationBuilder>(GetBuilder(),
                                                                 Velkor::CamBuilder::TurningOperationBuilderClassId);
}

// Reached through the operation builder, so it is null whenever that one is. Initialisation then
// goes on without creating the avoidance widgets.
Velkor::CamBuilder::NcmTurningBuilder* TurningOperation::GetNcmTurningBuilder() const
{
    Velkor::CamBuilder::TurningOperationBuilder* builder = GetTurningOperationBuilder();
    return builder ? ObjectAs<Velkor::CamBuilder::NcmTurningBuilder>(builder->GetNonCuttingBuilder(),
                                                                     Velkor::CamBuilder::NcmTurningBuilderClassId)
                   : nullptr;
}

Velkor::UICOMP_toggle* TurningOperation::GetUpdateIpw() const
{
    return ObjectAs<Velkor::UICOMP_toggle>(m_updateIpwMode, Velkor::UICOMP_toggleClassId);
}

// Turns a null image into an empty string, so AskImageForActiveChild never returns null for one of
// its panels.
const char* TurningOperation::PanelImage(const CamCiBaseComp* panel)
{
    return panel->GetActiveImage() ? panel->GetActiveImage() : "";
}

bool TurningOperation::IsOperationOf(int classId) const { return IsExactly(m_paramObject, classId); }

// For these two operation classes SetItemSensitivity withdraws one motion type choice from the
// start-of-engage panel and one from the return panel.
bool TurningOperation::RestrictsAvoidanceMotions() const
{
    return IsOperationOf(Velkor::TTDOPRClassId) || IsOperationOf(Velkor::TCDOPRClassId);
}

// The tabs list the avoidance items in the order the tool travels, from the From point to Gohome.
// Only the first group's title varies with the caller. Each OpenTab needs its CloseTab before the
// next tab opens.
void TurningOperation::AddApproachDepartureTabs(ItemListWriter& list, const char* fromPointTitle)
{
    list.OpenTab("Approach");
    list.AddGroup(1017, fromPointTitle, {AvoidanceFromItem});
    list.AddGroup(1017, "Motion to Start Point", {AvoidanceStartItem});
    list.AddGroup(1017, "Approach Path", {AvoidanceApproachItem});
    list.AddGroup(1017, "Motion to Start of Engage", {AvoidanceStartOfEngageItem});
    list.CloseTab();
    list.OpenTab("Departure");
    list.AddGroup(1017, "Departure Path", {AvoidanceDepartureItem});
    list.AddGroup(1017, "Motion to Return Point / Clearance Plane", {AvoidanceReturnItem});
    list.AddGroup(1017, "Motion to Gohome Point", {AvoidanceGohomeItem});
    list.CloseTab();
}

// ---- initialisation ----------------------------------------------------------------------

void TurningOperation::implement_init(Velkor::OM::MethodicObject*)
{
    // Both the builder and the operation are needed: the builder supplies the starting values and
    // the operation supplies the layout and the tool. Without either, no widgets are made and the
    // dialog is not marked initialised here.
    Velkor::CamBuilder::TurningOperationBuilder* builder = GetTurningOperationBuilder();
    if (!builder || !m_paramObject)
        return;
    CreateOperationWidgets(builder);
    // The non-cutting builder is optional. The dialog still counts as initialised without it, and
    // the avoidance members stay unfilled.
    if (Velkor::CamBuilder::NcmTurningBuilder* ncm = GetNcmTurningBuilder())
        CreateAvoidanceWidgets(ncm);
    if ((GetOmFlags() & 0x4) == 0)
        OM__log(this);
    SetInitialized(true);
}

// Each block runs only for an item the dialog holds. A toggle takes its first value from the
// builder and is then tied to a property by name, so the string has to match the builder's
// property exactly.
void TurningOperation::CreateOperationWidgets(Velkor::CamBuilder::TurningOperationBuilder* builder)
{
    if (IsItemPresent(UpdateIpwItem)) {
        auto* toggle = Velkor::UICOMP_toggleFactory::Create("Update IPW", builder->GetUpdateIpw());
        toggle->set_parent_builder(builder, "update_ipw");
        set_m_updateIpwMode(toggle);
    }
    if (IsItemPresent(LayoutItem))
        set_m_paramLayout(LayoutCiFactory::Create(m_paramObject, builder->GetLayoutCiBuilder()));
    // This item owns two widgets. The angle gets its whole inheritable builder rather than a plain
    // value, and SetItemSensitivity shows it only while the toggle is on.
    if (IsItemPresent(ReorientToolItem)) {
        set_m_machReorientTool(
            Velkor::UICOMP_toggleFactory::Create("Reorient Tool Holder", builder->GetReorientToolHolder()));
        m_machReorientTool->set_parent_builder(builder, "reorient_tool_holder");
        set_m_machToolOrientAngle(InheritableDoubleFactory::Create(const_cast<char*>("Tool Holder Angle"),
                                                                   builder->GetTurnMachTlHolderAngleBuilder()));
    }
    if (IsItemPresent(RotateTrackingItem)) {
        set_m_rotateTrackingPoint(Velkor::UICOMP_toggleFactory::Create("Rotate Tracking Point with Holder",
                                                                       builder->GetRotateTrackingPoint()));
        m_rotateTrackingPoint->set_parent_builder(builder, "rotate_tracking_point");
    }
    // The cutting, non-cutting and tracking buttons carry no value, so unlike the toggles they are
    // not tied to a builder property.
    if (IsItemPresent(CuttingItem))
        set_m_cuttingTurn(Velkor::UICOMP_buttonFactory::ActionIcon("Cutting Parameters", "cuttingmoves"));
    if (IsItemPresent(NonCuttingItem))
        set_m_nonCuttingTurn(Velkor::UICOMP_buttonFactory::ActionIcon("Non Cutting Moves", "noncuttingmoves"));
    if (IsItemPresent(TrackingItem))
        set_m_trackPoint(Velkor::UICOMP_buttonFactory::ActionIcon("Select Tracking", "circle_quadrants"));
    if (IsItemPresent(FlipToolItem)) {
        set_m_aAxis(
            Velkor::UICOMP_toggleFactory::Create("Flip Tool Around Holder", builder->GetFlipToolAroundHolder()));
        m_aAxis->set_parent_builder(builder, "flip_tool_around_holder");
        const auto* operation = ObjectAs<Velkor::OPR>(m_paramObject, Velkor::OPRClassId);
        // Visibility is settled here from the tool held at creation. The tracking button applies
        // the same tool test again on each sensitivity pass.
        m_aAxis->set_visibility(!TurningToolWithoutHolderChoice(operation ? OPR_ask_tool(operation) : nullptr));
    }
    if (IsItemPresent(MachineCycleItem)) {
        set_m_machCycle(Velkor::UICOMP_toggleFactory::Create("Machine Cycle From Post", builder->GetUseMachineCycle()));
        m_machCycle->set_parent_builder(builder, "use_machine_cycle");
        set_m_additionalCommands(
            Velkor::UICOMP_stringFactory::Create("Additional Commands", builder->GetMachAdditional()));
        m_additionalCommands->set_setting(1);
        m_additionalCommands->set_parent_builder(builder, "additional_commands");
    }
    if (IsItemPresent(MotionOutputItem)) {
        // The position in this array is the value exchanged with the builder, since
        // GetMotionOutput goes straight into set_value. Reordering the texts would change what a
        // held value means: Machine Cycle is 2 because it stands third.
        const char* const outputs[] = {"Linear Only", "##07Circular", "Machine Cycle"};
        set_m_motionOutput(Velkor::UICOMP_enumFactory::Create("Motion Output", 3, outputs));
        m_motionOutput->set_value(builder->GetMotionOutput());
        m_motionOutput->set_parent_builder(builder, "motion_output");
        set_m_machineCycleSubroutineName(
            Velkor::UICOMP_stringFactory::Create("Subroutine Name", builder->GetMachCycleSubroutineName()));
        m_machineCycleSubroutineName->set_setting(0);
        m_machineCycleSubroutineName->set_parent_builder(builder, "machine_cycle_subroutine_name");
    }
}

// The caller has already ruled out a null builder. Panels receive their own sub-builders, while
// the direct motion toggles are tied to properties of the non-cutting builder itself.
void TurningOperation::CreateAvoidanceWidgets(Velkor::CamBuilder::NcmTurningBuilder* ncm)
{
    if (IsItemPresent(AvoidanceFromItem))
        set_m_avoidanceFrom(TurnAvoidanceFromFactory::Create(ncm->GetAvoidanceFromBuilder()));
    if (IsItemPresent(AvoidanceStartItem))
        set_m_avoidanceStart(TurnAvoidanceStartFactory::Create(ncm->GetAvoidanceStartBuilder()));
    if (IsItemPresent(AvoidanceStartOfEngageItem))
        set_m_avoidanceStartOfEngage(
            TurnAvoidanceStartOfEngageFactory::Create(ncm->GetAvoidanceStartOfEngageBuilder()));
    if (IsItemPresent(AvoidanceDepartureItem))
        set_m_avoidanceDeparture(TurnAvoidanceDepartureFactory::Create(ncm->GetAvoidanceDepartureBuilder()));
    if (IsItemPresent(AvoidanceReturnItem))
        set_m_avoidanceReturn(TurnAvoidanceReturnFactory::Create(ncm->GetAvoidanceReturnBuilder()));
    if (IsItemPresent(AvoidanceGohomeItem))
        set_m_avoidanceGohome(TurnAvoidanceGohomeFactory::Create(ncm->GetAvoidanceGohomeBuilder()));
    // One item code stands for three toggles, so they are created together and TurningComponents
    // returns them in this same order.
    if (IsItemPresent(DirectMotionItem)) {
        set_m_avoidanceToStartOfEngage(
            Velkor::UICOMP_toggleFactory::Create("To Start of Engage", ncm->GetAvoidanceToStartOfEngage()));
        m_avoidanceToStartOfEngage->set_parent_builder(ncm, "avoidance_to_start_of_engage");
        set_m_avoidanceBetweenRegions(
            Velkor::UICOMP_toggleFactory::Create("Between Regions", ncm->GetAvoidanceBetweenRegions()));
        m_avoidanceBetweenRegions->set_parent_builder(ncm, "avoidance_between_regions");
        set_m_avoidanceAfterLastRetract(
            Velkor::UICOMP_toggleFactory::Create("After Last Retract", ncm->GetAvoidanceAfterLastRetract()));
        m_avoidanceAfterLastRetract->set_parent_builder(ncm, "avoidance_after_last_retract");
    }
    if (IsItemPresent(AvoidanceApproachItem))
        set_m_avoidanceApproach(TurnAvoidanceApproachFactory::Create(ncm->GetAvoidanceApproachBuilder()));
    if (IsItemPresent(AvoidanceClearanceItem))
        set_m_avoidanceClearance(TurnAvoidanceClearanceFactory::Create(ncm->GetAvoidanceClearanceBuilder()));
    if (IsItemPresent(CutcomItem))
        set_m_cutcom(CutcomFactory::Create(ncm->GetCutcomBuilder()));
}

// ---- items -------------------------------------------------------------------------------

LayerComponents TurningOperation::TurningComponents(int code) const
{
    // The single table from item code to widgets. GetComponentCount and GetComponents both read
    // it, so a new item added here is counted and listed consistently.
    switch (code) {
    case LayoutItem:
        return LayerComponents::Of({m_paramLayout});
    case CutcomItem:
        return LayerComponents::Of({m_cutcom});
    case AvoidanceFromItem:
        return LayerComponents::Of({m_avoidanceFrom});
    case AvoidanceStartItem:
        return LayerComponents::Of({m_avoidanceStart});
    case AvoidanceApproachItem:
        return LayerComponents::Of({m_avoidanceApproach});
    case AvoidanceStartOfEngageItem:
        return LayerComponents::Of({m_avoidanceStartOfEngage});
    case AvoidanceDepartureItem:
        return LayerComponents::Of({m_avoidanceDeparture});
    case AvoidanceReturnItem:
        return LayerComponents::Of({m_avoidanceReturn});
    case AvoidanceGohomeItem:
        return LayerComponents::Of({m_avoidanceGohome});
    case AvoidanceClearanceItem:
        return LayerComponents::Of({m_avoidanceClearance});
    case DirectMotionItem:
        return LayerComponents::Of(
            {m_avoidanceToStartOfEngage, m_avoidanceBetweenRegions, m_avoidanceAfterLastRetract});
    case MotionOutputItem:
        return LayerComponents::Of({m_motionOutput, m_machineCycleSubroutineName});
    case MachineCycleItem:
        return LayerComponents::Of({m_machCycle, m_additionalCommands});
    case FlipToolItem:
        return LayerComponents::Of({m_aAxis});
    case ReorientToolItem:
        return LayerComponents::Of({m_machReorientTool, m_machToolOrientAngle});
    case TrackingItem:
        return LayerComponents::Of({m_trackPoint});
    case UpdateIpwItem:
        return LayerComponents::Of({m_updateIpwMode});
    case CuttingItem:
        return LayerComponents::Of({m_cuttingTurn});
    case NonCuttingItem:
        return LayerComponents::Of({m_nonCuttingTurn});
    case RotateTrackingItem:
        return LayerComponents::Of({m_rotateTrackingPoint});
    default:
        // A code without a case gets an empty answer, which sends both component queries on to
        // Operation.
        return {};
    }
}

// The starting value comes from the caller and is not read from the named property, so the two
// have to agree. It is an index into choices: with three choices the valid values are 0 to 2.
Velkor::UICOMP_enum* TurningOperation::BoundEnum(const char* label, std::initializer_list<const char*> choices, int value,
                                     Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    const std::vector<const char*> texts(choices);
    auto* widget = Velkor::UICOMP_enumFactory::Create(label, static_cast<int>(texts.size()), texts.data());
    widget->set_value(value);
    widget->set_parent_builder(builder, property);
    return widget;
}

// Unlike BoundEnum, this reads the starting value from the property itself. Without a builder the
// toggle starts off, and false is also the fallback handed to FlagProperty.
Velkor::UICOMP_toggle* TurningOperation::BoundToggle(const char* label, Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    auto* widget = Velkor::UICOMP_toggleFactory::Create(
        label, builder && Velkor::CamBuilder::FlagProperty(*builder, property, false));
    widget->set_parent_builder(builder, property);
    return widget;
}

// The own flag, not a count of zero, decides whether Operation is asked.
int TurningOperation::GetComponentCount(int code)
{
    const LayerComponents layer = TurningComponents(code);
    return layer.own ? layer.Count() : Operation::GetComponentCount(code);
}

// The item index matters only to Operation, because the items of this class are told apart by code
// alone.
void TurningOperation::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(TurningComponents(code), components, count))
        Operation::GetComponents(code, itemIndex, components, count);
}

// ---- visibility --------------------------------------------------------------------------

void TurningOperation::SetDialogSensitivity()
{
    // The base pass goes first, so the item rules applied after it have the last word on
    // visibility.
    Operation::SetDialogSensitivity();
    for (int code : ItemCodes())
        SetItemSensitivity(code);
}

void TurningOperation::SetItemSensitivity(int code)
{
    // Absent items have no widgets to adjust, and the rules below depend on the operation's class,
    // so both are checked before the builder is looked up.
    if (!IsItemPresent(code) || !m_paramObject)
        return;
    Velkor::CamBuilder::TurningOperationBuilder* builder = GetTurningOperationBuilder();
    if (!builder) {
        // The missing builder is noted only when checking is switched on. The item is left as it
        // was in either case.
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "SetItemSensitivity:TurningOperation builder does not exist!");
        return;
    }
    // Read from the widget rather than the builder. A dialog without the toggle counts as not
    // reoriented, which hides the angle and the rotate-tracking toggle.
    const bool reoriented = m_machReorientTool && m_machReorientTool->ask_value();
    switch (code) {
    case CutcomItem:
        if (m_cutcom)
            m_cutcom->SetCompSensitivity();
        break;
    case AvoidanceFromItem:
        if (m_avoidanceFrom)
            m_avoidanceFrom->SetCompSensitivity();
        break;
    case AvoidanceStartItem:
        if (m_avoidanceStart)
            m_avoidanceStart->SetCompSensitivity();
        break;
    case AvoidanceApproachItem:
        if (m_avoidanceApproach)
            m_avoidanceApproach->SetCompSensitivity();
        break;
    case AvoidanceDepartureItem:
        if (m_avoidanceDeparture)
            m_avoidanceDeparture->SetCompSensitivity();
        break;
    case AvoidanceGohomeItem:
        if (m_avoidanceGohome)
            m_avoidanceGohome->SetCompSensitivity();
        break;
    case AvoidanceClearanceItem:
        if (m_avoidanceClearance)
            m_avoidanceClearance->SetCompSensitivity();
        break;
    case AvoidanceStartOfEngageItem:
        // A withdrawn "Automatic" the builder holds still shows.
        if (m_avoidanceStartOfEngage && RestrictsAvoidanceMotions())
            OfferAvoidanceChoice(m_avoidanceStartOfEngage->GetMotionType(), 0, false);
        break;
    case AvoidanceReturnItem:
        if (!m_avoidanceReturn)
            break;
        // The panel applies its own rules first and the restriction follows, so the panel's pass
        // cannot offer the withdrawn choice again.
        m_avoidanceReturn->SetCompSensitivity();
        if (RestrictsAvoidanceMotions())
            OfferAvoidanceChoice(m_avoidanceReturn->GetMotionType(), 1, false);
        break;
    // The last-retract toggle is hidden for one operation class. The other two toggles of this
    // item keep their visibility.
    case DirectMotionItem:
        if (m_avoidanceAfterLastRetract)
            m_avoidanceAfterLastRetract->set_visibility(!IsOperationOf(Velkor::TTMOPRClassId));
        break;
    case MotionOutputItem:
        if (m_motionOutput)
            m_motionOutput->set_visibility(true);
        // These two classes keep the machine cycle choice. The subroutine name goes with it and
        // shows only while the builder holds that output, so changing to Linear Only hides the
        // name on the next pass.
        if (IsOperationOf(Velkor::TFOPRClassId) || IsOperationOf(Velkor::TROPRClassId)) {
            if (m_machineCycleSubroutineName)
                m_machineCycleSubroutineName->set_visibility(builder->GetMotionOutput() == MachineCycleOutput);
        } else if (m_motionOutput) {
            // A held machine cycle still shows; the builder keeps it until
            // the user picks another output.
            m_motionOutput->set_option_visibility(MachineCycleOutput, false);
        }
        break;
    case MachineCycleItem:
        SetMachineCycleVisibility();
        break;
    case ReorientToolItem:
        if (m_machToolOrientAngle)
            m_machToolOrientAngle->set_visibility(reoriented);
        break;
    case TrackingItem:
        if (m_trackPoint) {
            // The button is hidden only when a tool is found and its type rules out a choice. A
            // missing tool, or an operation of another class, leaves it visible.
            const auto* operation = ObjectAs<Velkor::TOPR>(m_paramObject, Velkor::TOPRClassId);
            m_trackPoint->set_visibility(!(operation && TurningToolWithoutHolderChoice(OPR_ask_tool(operation))));
        }
        break;
    case RotateTrackingItem:
        if (m_rotateTrackingPoint)
            m_rotateTrackingPoint->set_visibility(reoriented);
        break;
    default:
        Operation::SetItemSensitivity(code);
        break;
    }
}

// The toggle shows for threading, and for drilling only with the legacy variable set and a cycle
// type of 6, 7 or 8. The commands field also needs the builder's machine cycle flag. With
// drilling, the variable set and cycle 7, the toggle shows; with cycle 5 both widgets are hidden.
void TurningOperation::SetMachineCycleVisibility()
{
    Velkor::CamBuilder::TurningOperationBuilder* builder = GetTurningOperationBuilder();
    // Only the presence of the variable counts, not its text.
    const bool legacyDrillCycle = ENV_translate_variable("VQII_SHOW_LEGACY_CENTERLINE_DRILL_CYCLE_BUTTON") != nullptr;
    const bool threading = IsOperationOf(Velkor::TTDOPRClassId);
    const bool drilling = IsOperationOf(Velkor::TCDOPRClassId);
    bool toggleShown = false;
    bool commandsShown = false;
    if (threading || (drilling && legacyDrillCycle)) {
        // The cycle type is asked for drilling alone. Threading leaves it at 0, which does no harm
        // because threading already decides the test below.
        const int cycle = drilling ? UI_TCDOPR_get_cycle_type(GetUiObject()) : 0;
        toggleShown = threading || cycle == 6 || cycle == 7 || cycle == 8;
        commandsShown = toggleShown && builder && builder->GetUseMachineCycle();
    }
    if (m_machCycle)
        m_machCycle->set_visibility(toggleShown);
    if (m_additionalCommands)
        m_additionalCommands->set_visibility(commandsShown);
}

// ---- pictures ----------------------------------------------------------------------------

const char* TurningOperation::AskImageForActiveChild(Velkor::OM::Object* child)
{
    // A null child has to leave here. Further down it would compare equal to a toggle member that
    // was never created, and that null toggle would then be asked for its value.
    if (!child)
        return Operation::AskImageForActiveChild(child);
    const CamCiBaseComp* panels[] = {m_avoidanceFrom,      m_avoidanceStart,     m_avoidanceStartOfEngage,
                                     m_avoidanceDeparture, m_avoidanceReturn,    m_avoidanceGohome,
                                     m_avoidanceApproach,  m_avoidanceClearance, m_cutcom};
    for (const CamCiBaseComp* panel : panels)
        if (panel && child == panel)
            return PanelImage(panel);
    // The toggles have no panel to supply an image, so the picture follows their current value.
    // update() calls UpdateImage when one of them fires, which keeps the picture in step.
    if (child == m_avoidanceToStartOfEngage)
        return m_avoidanceToStartOfEngage->ask_value() ? "turn_avoidance_to_start_of_engage_on"
                                                       : "turn_avoidance_to_start_of_engage_off";
    if (child == m_avoidanceBetweenRegions)
        return m_avoidanceBetweenRegions->ask_value() ? "turn_avoidance_between_regions_on"
                                                      : "turn_avoidance_between_regions_off";
    if (child == m_avoidanceAfterLastRetract)
        return m_avoidanceAfterLastRetract->ask_value() ? "turn_avoidance_after_last_retract_on"
                                                        : "turn_avoidance_after_last_retract_off";
    return Operation::AskImageForActiveChild(child);
}

// Normalises the angle to one turn and returns the first band that holds it. For example, 60 lies
// between 49 and 88 and gives rose067, while -45 becomes 315 and gives rose315.
const char* TurningOperation::GetRosePictureName(double angle)
{
    const double a = TURN_g2d_normalize_angle(angle, 360.0, 0.001);
    const double t = EQ_ask_number_tolerance();
    for (const TurningRoseBand& band : TurningRoseBands) {
        // With a positive tolerance a shared bound belongs to the narrow band. At exactly 319 the
        // wide band fails, since 319 less the tolerance is not above 319, and the narrow one
        // accepts it, giving rose315.
        const bool inside =
            band.narrow ? (a + t > band.low && a < band.high + t) : (a - t > band.low && a < band.high - t);
        if (inside)
            return band.key;
    }
    // No band covers the directions around zero, so angles from about 358 through 0 to about 2 end
    // up here.
    return "rose000";
}

// ---- redraws -----------------------------------------------------------------------------

void TurningOperation::UpdateAvoidancePanels()
{
    // Panels exist only for items the dialog holds, hence a test before each redraw.
    if (m_avoidanceStart)
        m_avoidanceStart->UpdateDisplay();
    if (m_avoidanceFrom)
        m_avoidanceFrom->UpdateDisplay();
    if (m_avoidanceGohome)
        m_avoidanceGohome->UpdateDisplay();
    if (m_avoidanceReturn)
        m_avoidanceReturn->UpdateDisplay();
    if (m_avoidanceDeparture)
        m_avoidanceDeparture->UpdateDisplay();
    if (m_avoidanceApproach)
        m_avoidanceApproach->UpdateDisplay();
    if (m_avoidanceClearance)
        m_avoidanceClearance->UpdateDisplay();
}

// Called at the end of update() whether or not the event was handled, so the drawn paths also
// follow changes made by Operation::update.
void TurningOperation::UpdateAvoidancePathDisplay()
{
    DisplayAvoidancePaths(m_avoidanceApproach, m_avoidanceDeparture);
}

// ---- events ------------------------------------------------------------------------------

void TurningOperation::CommitHolderChange()
{
    // The commit comes before the redraw so that the panels draw from the new holder state. Its
    // outcome is not tested here, so the panels are redrawn after a reported failure as well.
    AcceptedOrReported(this, CommitWithoutValidation(GetTurningOperationBuilder()));
    UpdateAvoidancePanels();
}

// The angle's value is written back so that the operation holds it as its
// own once the holder is reoriented.
void TurningOperation::RewriteHolderAngle()
{
    Velkor::CamBuilder::TurningOperationBuilder* builder = GetTurningOperationBuilder();
    if (!builder)
        return;
    // Passes the angle's tag and its current value through the journalled interface, so the write
    // is recorded like a user's edit. The number stays the same: an angle of 90 is written back as
    // 90.
    Velkor::CamBuilder::InheritableDoubleBuilder* angle = builder->GetTurnMachTlHolderAngleBuilder();
    AcceptedOrReported(this, Journalled(InheritableDoubleInterface)
                                 ->Call(WriteInheritableValueOperation, {OM_ask_object_tag(angle), angle->GetValue()}));
}

bool TurningOperation::SelectTracking()
{
    // Without a usable tool the helper has already done the reporting, so false only tells
    // update() to stop.
    Velkor::CUTTER* tool = TrackingToolOrReported(m_paramObject);
    if (!tool)
        return false;
    // The dialog's own legacy object, made once in its pool.
    RunTrackingSubdialog(GetUiObject(), tool);
    return true;
}

// The branches form one chain, so a single call acts on the first fired widget it finds. Many
// branches only mark the event as handled, because the work is done by the widget itself or by the
// calls at the end.
Velkor::OM::UpdateResult TurningOperation::update()
{
    if (!m_paramObject)
        return Velkor::OM::UpdateNotHandled;
    bool handled = false;
    if (TurningFired(m_paramLayout)) {
        handled = true;
    } else if (TurningFired(m_aAxis)) {
        CommitHolderChange();
        handled = true;
    } else if (TurningFired(m_machReorientTool) || TurningFired(m_machToolOrientAngle) ||
               TurningFired(m_rotateTrackingPoint)) {
        // The angle is rewritten only when the reorient toggle itself fired and is now on. Editing
        // the angle or the rotate-tracking toggle goes straight to the commit. The rewrite comes
        // first so that the commit includes it.
        if (m_machReorientTool && m_machReorientTool->ask_event() && m_machReorientTool->ask_value())
            RewriteHolderAngle();
        CommitHolderChange();
        handled = true;
    } else if (TurningFired(m_machCycle) || TurningFired(m_motionOutput)) {
        handled = true;
    } else if (TurningFired(m_trackPoint)) {
        // Returning here skips Operation::update and the path redraw. Nothing has set handled on
        // this branch yet, so the event is answered as not handled.
        if (!SelectTracking())
            return handled ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
        handled = true;
    } else if (TurningFired(m_avoidanceFrom) || TurningFired(m_avoidanceStart) || TurningFired(m_avoidanceDeparture) ||
               TurningFired(m_avoidanceReturn) || TurningFired(m_avoidanceGohome)) {
        handled = true;
    } else if (TurningFired(m_avoidanceToStartOfEngage) || TurningFired(m_avoidanceBetweenRegions) ||
               TurningFired(m_avoidanceAfterLastRetract)) {
        // The outer condition proves that one of the three fired, so once the first two are ruled
        // out the third needs no test.
        Velkor::UICOMP* toggle = TurningFired(m_avoidanceToStartOfEngage)  ? m_avoidanceToStartOfEngage
                                 : TurningFired(m_avoidanceBetweenRegions) ? m_avoidanceBetweenRegions
                                                                           : m_avoidanceAfterLastRetract;
        UpdateImage(toggle);
        handled = true;
    } else if (TurningFired(m_avoidanceApproach) || TurningFired(m_avoidanceClearance) || TurningFired(m_cutcom)) {
        handled = true;
    }
    // The operation's update answers "Feeds and Speeds" with FeedrateDialog:
    // answering it here as well would open the feeds twice.
    if (Operation::update() != Velkor::OM::UpdateNotHandled)
        handled = true;
    UpdateAvoidancePathDisplay();
    return handled ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

// ---- feeds and generation ----------------------------------------------------------------

int TurningOperation::FeedrateDialog()
{
    Velkor::CamBuilder::TurningOperationBuilder* builder = GetTurningOperationBuilder();
    Velkor::CamBuilder::FeedsTurnBuilder* feeds = builder ? builder->GetFeedsTurnBuilder() : nullptr;
    // Only rough turning has a cut method to pass on. It is copied before the dialog opens, so the
    // feeds are edited with the current strategy.
    if (auto* rough =
            ObjectAs<Velkor::CamBuilder::RoughTurningBuilder>(builder, Velkor::CamBuilder::RoughTurningBuilderClassId))
        if (feeds)
            feeds->SetCutStrategy(rough->GetRoughCutMethodBuilder()->GetValue());
    const int result = EditNamedDialog(this, "Velkor::CamUI::FeedsTurn", feeds);
    // The feed widget is refreshed whatever the dialog answered, ahead of the early return.
    if (m_cutFeed)
        m_cutFeed->refresh_dialog();
    // Only a result of -2 goes on to refresh this dialog, reapply visibility and mark the feeds as
    // modified. Other results are handed back unchanged.
    if (result != -2)
        return result;
    refresh_dialog();
    SetDialogSensitivity();
    if (feeds)
        feeds->SetModified(true);
    return result;
}

// Paired with PostGenerateToolPath: the callback is off while the path is generated and is
// registered again afterwards. A path that skipped the second call would leave it off.
void TurningOperation::PreGenerateToolPath() { UI_SETUP_register_2d_turn_ipw_callback(false); }

void TurningOperation::PostGenerateToolPath() { UI_SETUP_register_2d_turn_ipw_callback(true); }

// The answer travels through out, and the return value is null in either case. The client data has
// to remain the UI object, because TurningGenerationCallback casts it back to that type without a
// check.
void* TurningOperation::GetGenerateCallback(GenerateCallback* out)
{
    if (out) {
        out->function = &TurningOperation::TurningGenerationCallback;
        out->clientData = GetUiObject();
    }
    return nullptr;
}

int TurningOperation::TurningGenerationCallback(int reason, void* callData, void* clientData)
{
    auto* ui = static_cast<UI_PARAM_s*>(clientData);
    // Missing client data or a parameter object that is not an operation ends the step with 0,
    // before any generation work.
    auto* operation = ui ? ObjectAs<Velkor::OPR>(ui->param, Velkor::OPRClassId) : nullptr;
    if (!operation)
        return 0;
    // The result is kept while the workpiece is drawn, so the display step cannot alter what the
    // caller receives. Drawing comes after the step in order to show its outcome.
    const int result = UI_TOPR__generation_step(operation, reason, callData);
    if (CP_ask_display_turning_operation_2d_workpiece()) {
        UI_TOPR__show_2d_turn_ipw(operation, true, true, true, ui);
        UI_TOPR__update(ui);
    }
    return result;
}

} // namespace Velkor::CamUI
