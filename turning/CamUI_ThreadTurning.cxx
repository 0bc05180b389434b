/*
 * Runs the dialog of a thread turning operation: it makes the widgets, keeps them in step with the
 * builder and sends edits on through journalled calls. implement_init makes the widgets in four
 * groups, and the item methods hand them out by code or fall back to TurningOperation. update
 * carries an event through the handlers, which convert, write or draw, then calls the base class
 * and refreshes sensitivity. A refused line or pitch option is replaced on screen by the one the
 * builder holds. The handlers take the builder for granted, since update leaves early without one.
 */
#include "turning/CamUI_ThreadTurning.hxx"

#include <climits>
#include <cmath>
#include <vector>

#include "artisan/CutAngle.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/ThreadTurningBuilder.hxx"
#include "artisan/TurnThreadFinishPassesBuilder.hxx"
#include "blocks/Selection.hxx"
#include "blocks/Selectors.hxx"
#include "blocks/WireSelect.hxx"
#include "cutting/CamUI_CutAngle.hxx"
#include "cutting/CamUI_Stepover.hxx"
#include "featscan/ManualHoles.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableJournal.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"
#include "lathedlg/ThreadTurningCalls.hxx"
#include "machina/Turning.hxx"
#include "navis/Wizard.hxx"
#include "noncutting/CamUI_TurnThreadEngageRetract.hxx"
#include "numera/Tolerance.hxx"
#include "toolbelt/Messages.hxx"
#include "turning/CamUI_TurnThreadFinishPassesList.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

namespace TTB = Velkor::CamBuilder;

// "CAM.OperationCollection" operation that hands out a thread turning builder.
constexpr int ThreadTurningBuilderOperation = 24;
// "CAM.PitchSetting" (pitch setting tag, value).
constexpr const char* ThreadTurningPitchInterface = "CAM.PitchSetting";
constexpr int SetPitchOptionOperation = 2;
// Variance and option decide which of these value operations is called: a constant thread count
// goes through 6 and a constant distance through 14, while either start value goes through 8 once
// the pitch varies.
constexpr int SetPitchThreadOperation = 6;
constexpr int SetPitchStartValue = 8; // the operation by the host's own name
constexpr int SetPitchEndValueOperation = 10;
constexpr int SetPitchIncrementOperation = 12;
constexpr int SetPitchDistanceOperation = 14;
// "CAM.ThreadTurningBuilder" (builder tag, value); an end line of 0 clears it.
constexpr const char* ThreadTurningLinesInterface = "CAM.ThreadTurningBuilder";
constexpr int SetCrestLineOperation = 2;
constexpr int SetCrestLineDirectionOperation = 4;
constexpr int SetRootLineOperation = 12;
constexpr int SetEndLineOperation = 18;
// Degrees in one radian: 0.5235988 radians times this factor is 30 degrees.
constexpr double ThreadTurningDegrees = 57.29577951308235;
// The stepover methods of thread cut depths: constant, individual, % remaining.
constexpr int ThreadTurningStepoverTypes = 0x80042;
// These are single bits of the mask above: 0x80042 is 0x80000 + 0x40 + 0x2, where 0x2 is the
// constant depth and 0x40 the individual one.
constexpr int ThreadTurningConstantDepth = 2;
constexpr int ThreadTurningIndividualDepth = 64;
// The values are also the positions in the Pitch Option menu and in the table of option pictures,
// so all three have to keep the same order.
enum ThreadTurningPitchOption : int { PitchOptionPitch, PitchOptionLead, PitchOptionThreads };
// The values match the order of the Pitch Variance menu and of its pictures.
enum ThreadTurningVariance : int { ConstantVariance, StartAndEndVariance, StartAndIncrementVariance };

// Widgets of items that are not present are not made, so a null widget counts as not fired. A true
// answer therefore also tells the caller that the widget exists.
bool ThreadTurningFired(Velkor::UICOMP* widget) { return widget && widget->ask_event(); }

// The pitch setting's operation that writes a converted value: the end value
// (or increment), the start of a varying pitch, else the thread count or the
// distance.
int ConvertedPitchOperation(bool end, bool threads, int variance)
{
    // A constant variance with end set falls to the end value operation, 10, so the end value is
    // converted along with the rest even while its field is hidden.
    if (end)
        return variance == StartAndIncrementVariance ? SetPitchIncrementOperation : SetPitchEndValueOperation;
    // The start of a varying pitch has one operation for both kinds of value: with variance 1 the
    // answer is 8 whether threads is true or false, and with variance 0 it is 6 or 14.
    if (variance == StartAndEndVariance || variance == StartAndIncrementVariance)
        return SetPitchStartValue;
    return threads ? SetPitchThreadOperation : SetPitchDistanceOperation;
}

// The builder's cut parameters when they are thread cutting parameters, else null.
TTB::ThreadCutParameters* ThreadCutOf(const TTB::ThreadTurningBuilder* builder)
{
    return builder ? ObjectAs<TTB::ThreadCutParameters>(builder->GetCutParameters(),
                                                        Velkor::CamBuilder::ThreadCutParametersClassId)
                   : nullptr;
}

void ThreadTurningShow(Velkor::UICOMP* widget, bool shown)
{
    // Callers pass widgets straight from the members, which are null when the item is not present.
    if (widget)
        widget->set_visibility(shown);
}

InheritableDouble* ThreadTurningField(const char* label, TTB::InheritableDoubleBuilder* builder)
{
    return InheritableDoubleFactory::Create(const_cast<char*>(label), builder);
}

Velkor::UICOMP_integer* ThreadTurningInteger(const char* label, int value, int minimum,
                                             Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    auto* field = Velkor::UICOMP_integerFactory::Create(label, value);
    // The lower limit comes from the caller, 0 for counts that may be absent and 1 for the number
    // of starts; INT_MAX leaves the upper end open.
    field->set_limits(minimum, INT_MAX);
    // The property name ties the field to its builder, so update has no write of its own for these
    // integers and at most refreshes their picture.
    field->set_parent_builder(builder, property);
    return field;
}

// Local return moves that return without a point: none, clear radial, clear
// axial, radial then clear axial.
bool ThreadTurningReturnsToPoint(int move) { return move != 0 && move != 6 && move != 7 && move != 10; }

} // namespace

// ---- builders -----------------------------------------------------------------------------

TTB::ThreadTurningBuilder* ThreadTurning::GetThreadTurningBuilder() const
{
    // The accessors below ask the whole chain again on each call and keep no pointers. A missing
    // link or an object of another class gives null.
    return ObjectAs<TTB::ThreadTurningBuilder>(GetBuilder(), Velkor::CamBuilder::ThreadTurningBuilderClassId);
}

TTB::ThreadCutParameters* ThreadTurning::CutParameters() const { return ThreadCutOf(GetThreadTurningBuilder()); }

TTB::PitchSetting* ThreadTurning::PitchSetting() const
{
    TTB::ThreadCutParameters* cut = CutParameters();
    return cut ? cut->GetPitchSetting() : nullptr;
}

TTB::NcmTurnThreadBuilder* ThreadTurning::ThreadNcm() const
{
    TTB::ThreadTurningBuilder* b = GetThreadTurningBuilder();
    return b ? ObjectAs<TTB::NcmTurnThreadBuilder>(b->GetNonCuttingBuilder(),
                                                   Velkor::CamBuilder::NcmTurnThreadBuilderClassId)
             : nullptr;
}

// A unit answer of 1 is treated as an inch part; any other answer gets the millimetre labels.
bool ThreadTurning::InchPart() const { return PART_ask_units(CONTEXT_ask_work_part()) == 1; }

bool ThreadTurning::CreateBuilder() { return CreateBuilderFromCollection(ThreadTurningBuilderOperation); }

// The two sets differ in their texts and not in their positions, so option values 0 to 2 and
// output unit values 0 to 3 mean the same in inch and millimetre parts.
ThreadTurning::PitchLabels ThreadTurning::PitchLabelsFor(bool inches)
{
    if (inches)
        return {{"##06Pitch", "##05Lead", "Threads per inch"},
                {"Same as Input", "##08Pitch", "##07Lead", "Threads per inch"},
                "Thread per inch",
                "Threads per inch"};
    return {{"##05Pitch", "##04Lead", "Threads per mm"},
            {"Same as Input", "##07Pitch", "##06Lead", "Threads per mm"},
            "Thread per mm",
            "Threads per mm"};
}

void ThreadTurning::ConfigureLineSelection(Velkor::UICOMP_selection* selection, const char* label, Velkor::OM::tag_t line)
{
    if (!selection)
        return;
    SEL_enable_all_wires_and_edges(selection->ask_filter(), true);
    const int lineTypes[] = {3};
    SEL_enable_rm_types(selection->ask_filter(), 1, lineTypes);
    selection->set_mask(4);
    selection->set_label(label);
    // The line the builder already holds is put in, so that a newly made selection shows it. A tag
    // of 0 means no line and leaves the selection empty.
    if (line)
        selection->insert(line);
}

// ---- initialisation -----------------------------------------------------------------------

void ThreadTurning::implement_init(Velkor::OM::MethodicObject*)
{
    TTB::ThreadTurningBuilder* builder = GetThreadTurningBuilder();
    // This test covers the four Create methods, which use the cut parameters and the non-cutting
    // builder without testing them again. If it fails, no widget is made and the dialog is not
    // marked as initialised.
    if (!builder || !m_paramObject || !CutParameters() || !ThreadNcm())
        return;
    CreateMoveWidgets(builder);
    CreatePitchWidgets(builder);
    CreateGeometryWidgets(builder);
    CreateCutWidgets(builder);
    if ((GetOmFlags() & 0x4) == 0)
        OM__log(this);
    SetInitialized(true);
}

// Items 7, 15, 14, 0, 1.
void ThreadTurning::CreateMoveWidgets(TTB::ThreadTurningBuilder* b)
{
    TTB::ThreadCutParameters* cut = ThreadCutOf(b);
    TTB::NcmTurnThreadBuilder* ncm = ThreadNcm();
    if (IsItemPresent(ChasePassesItem))
        set_m_chasePasses(ThreadTurningInteger("Chase(Spring) Passes", cut->GetChasePasses(), 0, cut, "chase_passes"));
    if (IsItemPresent(OpstopsItem))
        set_m_opstops(ThreadTurningInteger("Opstops in Chase Passes", ncm->GetOpstops(), 0, ncm, "opstops"));
    // One item carries both the menu and the point. The point is made even if the held move does
    // not use it, and SetItemSensitivity decides whether it shows.
    if (IsItemPresent(LocalReturnItem)) {
        set_m_localReturnEnum(BoundEnum("Local Return Move",
                                        {"##223None", "Direct", "Radial->Axial", "Axial->Radial",
                                         "Clear Radial->Direct", "Clear Axial->Direct", "Clear Radial", "Clear Axial",
                                         "Radial->Clear Axial->Direct", "Radial->Axial->Radial", "Radial->Clear Axial"},
                                        ncm->GetLocalReturnMove(), ncm, "local_return_move"));
        Velkor::UICOMP_point* point =
            Velkor::UICOMP_pointFactory::Create("Local Return Point", ncm->GetLocalReturnPoint(), 2, false);
        point->set_parent_builder(ncm, "local_return_point");
        point->SetAllowApparentIntersection(true);
        set_m_localReturnPoint(point);
    }
    if (IsItemPresent(MinClearanceItem))
        set_m_minClear(ThreadTurningField("##04Minimum Clearance", ncm->GetMinimumClearanceBuilder()));
    // The minimum is 1 here, unlike the chase passes and opstops above, which may be 0. The same
    // count is passed to the conversion when the pitch option changes.
    if (IsItemPresent(NumStartsItem))
        set_m_numStarts(ThreadTurningInteger("Number of Starts", cut->GetNumberOfStarts(), 1, cut, "number_of_starts"));
}

// Item 2: the pitch group. Its value fields are not journalled by
// themselves: the dialog journals what was typed through the pitch setting.
void ThreadTurning::CreatePitchWidgets(TTB::ThreadTurningBuilder* b)
{
    if (!IsItemPresent(PitchItem))
        return;
    TTB::PitchSetting* pitch = ThreadCutOf(b)->GetPitchSetting();
    const PitchLabels labels = PitchLabelsFor(InchPart());
    // This menu gets no parent builder, unlike the variance and output unit menus. Its choice has
    // to go through PitchOptionChanged, which writes the option and converts the values with it; a
    // direct link would change the option and leave that handler nothing to compare.
    auto* option = Velkor::UICOMP_enumFactory::Create("Pitch Option", 3, labels.options);
    option->set_value(pitch->GetOption());
    set_m_pitchOption(option);
    set_m_pitchVariance(BoundEnum("Pitch Variance", {"##31Constant", "Start and End", "Start and Increment"},
                                  pitch->GetVariance(), pitch, "variance"));
    set_m_distance(ThreadTurningField("Distance", pitch->GetDistanceBuilder()));
    set_m_thread(ThreadTurningField(labels.threadLabel, pitch->GetThreadBuilder()));
    // The label is a starting one: SetPitchVisibility renames the field to End or Increment to
    // suit the variance.
    set_m_endIncrement(ThreadTurningField("##08End", pitch->GetEndIncrementBuilder()));
    for (InheritableDouble* field : {m_distance, m_thread, m_endIncrement})
        field->SetLinkedToJA(false);
    auto* unit = Velkor::UICOMP_enumFactory::Create("Output Unit", 4, labels.outputUnits);
    unit->set_value(pitch->GetOutputUnit());
    unit->set_parent_builder(pitch, "output_unit");
    set_m_outputUnit(unit);
    Velkor::UICOMP* members[] = {m_pitchOption, m_pitchVariance, m_distance, m_thread, m_endIncrement, m_outputUnit};
    // The count has to match the length of members, so a widget added to the array needs a new
    // count here.
    auto* group = Velkor::UICOMP_groupFactory::Create(nullptr, 6, members);
    group->set_title("##09Pitch");
    group->set_cue("Enter pitch, lead or tpi values");
    set_m_pitch(group);
}

// Items 3, 10, 4, 5.
void ThreadTurning::CreateGeometryWidgets(TTB::ThreadTurningBuilder* b)
{
    if (IsItemPresent(CrestLineItem)) {
        // The selection is given no parent builder. A pick reaches the builder through
        // CrestLinePicked, which can refuse it and show the held line again; the root and end line
        // selections work in the same way.
        auto* crest = Velkor::UICOMP_selectionFactory::Create(false, "selection_cursor", "Select Crest Line");
        ConfigureLineSelection(crest, "Select Crest Line", b->GetCrestLineTag());
        set_m_crestLine(crest);
    }
    if (IsItemPresent(DisplayStartEndItem))
        set_m_displayStartEnd(Velkor::UICOMP_buttonFactory::ActionIcon("Display Start and End", "flashlight"));
    if (IsItemPresent(OffsetItem)) {
        set_m_startOffset(ThreadTurningField("Start Offset", b->GetStartOffsetBuilder()));
        set_m_setEnd(Velkor::UICOMP_buttonFactory::ActionIcon("Set End Offset from Tool", "export_tools"));
        set_m_endOffset(ThreadTurningField("End Offset", b->GetEndOffsetBuilder()));
        set_m_crestOffset(ThreadTurningField("Crest Offset", b->GetCrestOffsetBuilder()));
        set_m_rootOffset(ThreadTurningField("Root Offset", b->GetRootOffsetBuilder()));
        Velkor::UICOMP* members[] = {m_startOffset, m_setEnd, m_endOffset, m_crestOffset, m_rootOffset};
        auto* group = Velkor::UICOMP_groupFactory::Create(nullptr, 5, members);
        group->set_title("Offset");
        group->set_expanded(false);
        set_m_groupOffset(group);
    }
    if (IsItemPresent(TotalDepthItem)) {
        // Option 0 is the root line and option 1 the depth and angle. The widgets of both are made
        // now, and SetItemSensitivity shows the ones that belong to the held option.
        set_m_depthOption(BoundEnum("Depth Option", {"Root Line", "Depth and Angle"}, b->GetDepthOption(), b,
                                    "depth_option"));
        auto* root = Velkor::UICOMP_selectionFactory::Create(false, "selection_cursor", "Select Root Line");
        ConfigureLineSelection(root, "Select Root Line", b->GetRootLineTag());
        set_m_selectRootLine(root);
        set_m_depth(ThreadTurningField("Depth", b->GetTotalDepthBuilder()));
        // The dialog owns the panel before the panel writes to its builder.
        CutAngle* angle = CutAngleFactory::Create(b->GetThreadAngleBuilder(), "Thread Angle");
        set_m_threadAngle(angle);
        if (angle)
            angle->SetOptionVisibility(false, true, false, false, false);
        Velkor::UICOMP* members[] = {m_depthOption, m_selectRootLine, m_depth, angle};
        set_m_groupTotalDepth(Velkor::UICOMP_groupFactory::Create(nullptr, 4, members));
    }
}

// Items 17, 13, 11, 6, 12, 16.
void ThreadTurning::CreateCutWidgets(TTB::ThreadTurningBuilder* b)
{
    TTB::ThreadCutParameters* cut = ThreadCutOf(b);
    TTB::NcmTurnThreadBuilder* ncm = ThreadNcm();
    if (IsItemPresent(ToleranceItem))
        set_m_tolerance(ThreadTurningField("Cut Depth Tolerance", cut->GetToleranceBuilder()));
    if (IsItemPresent(IncrementItem)) {
        Stepover* stepover = StepoverFactory::Create(cut->GetThreadStepoverBuilder());
        // A null stepover is stored as it is, and SetItemSensitivity tests for it later.
        if (stepover) {
            // The mask limits the panel to three methods. Field labels are then given for two of
            // them, one label each, and the % remaining method keeps the panel's own.
            stepover->SetStepoverTypes(ThreadTurningStepoverTypes);
            stepover->SetTypeTitle(nat110("Cut Depth"));
            stepover->SetTypeLabel(ThreadTurningIndividualDepth, nat110("Individual"));
            const char* depth[] = {"Depth"};
            const char* individual[] = {"Individual"};
            stepover->SetTypeFieldLabels(ThreadTurningConstantDepth, depth, 1);
            stepover->SetTypeFieldLabels(ThreadTurningIndividualDepth, individual, 1);
        }
        set_m_increment(stepover);
    }
    if (IsItemPresent(EndLineItem)) {
        auto* end = Velkor::UICOMP_selectionFactory::Create(false, "selection_cursor", "Select End Line");
        ConfigureLineSelection(end, "Select End Line", b->GetEndLineTag());
        set_m_endLine(end);
    }
    if (IsItemPresent(FinishPassesItem))
        set_m_finishPasses(TurnThreadFinishPassesListFactory::Create(cut->GetTurnThreadFinishPassesBuilder()));
    if (IsItemPresent(EngageItem))
        set_m_engage(TurnThreadEngageRetractFactory::Create(ncm->GetTurnThreadEngageBuilder(), "Engage", true));
    if (IsItemPresent(RetractItem))
        set_m_retract(TurnThreadEngageRetractFactory::Create(ncm->GetTurnThreadRetractBuilder(), "Retract", true));
}

void ThreadTurning::on_hijack()
{
    TurningOperation::on_hijack();
    if (!GetThreadTurningBuilder())
        return;
    // The option menu has no parent builder, so nothing else sets it when the builder's data has
    // changed underneath; it is set by hand, and the local return point gets its tag again in the
    // same way.
    if (TTB::PitchSetting* pitch = PitchSetting(); pitch && m_pitchOption)
        m_pitchOption->set_value(pitch->GetOption());
    // The list itself follows the builder's entries after an undo.
    if (m_finishPasses)
        m_finishPasses->on_hijack();
    if (TTB::NcmTurnThreadBuilder* ncm = ThreadNcm(); ncm && m_localReturnPoint)
        m_localReturnPoint->set_point_tag(ncm->GetLocalReturnPoint());
}

// ---- components ---------------------------------------------------------------------------

LayerComponents ThreadTurning::ThreadComponents(int code) const
{
    // The codes here have to cover the items the Create methods make, since a code that falls to
    // the default is answered by the base class instead. LocalReturnItem is the one case with two
    // widgets, the menu first.
    switch (code) {
    case MinClearanceItem: return LayerComponents::Of({m_minClear});
    case NumStartsItem: return LayerComponents::Of({m_numStarts});
    case PitchItem: return LayerComponents::Of({m_pitch});
    case CrestLineItem: return LayerComponents::Of({m_crestLine});
    case OffsetItem: return LayerComponents::Of({m_groupOffset});
    case TotalDepthItem: return LayerComponents::Of({m_groupTotalDepth});
    case FinishPassesItem: return LayerComponents::Of({m_finishPasses});
    case ChasePassesItem: return LayerComponents::Of({m_chasePasses});
    case DisplayStartEndItem: return LayerComponents::Of({m_displayStartEnd});
    case EndLineItem: return LayerComponents::Of({m_endLine});
    case EngageItem: return LayerComponents::Of({m_engage});
    case IncrementItem: return LayerComponents::Of({m_increment});
    case LocalReturnItem: return LayerComponents::Of({m_localReturnEnum, m_localReturnPoint});
    case OpstopsItem: return LayerComponents::Of({m_opstops});
    case RetractItem: return LayerComponents::Of({m_retract});
    case ToleranceItem: return LayerComponents::Of({m_tolerance});
    default: return {};
    }
}

int ThreadTurning::GetComponentCount(int code)
{
    const LayerComponents layer = ThreadComponents(code);
    // An unowned code is counted by the base class. GetComponents tests the same layer, which
    // keeps the count and the array it fills in agreement.
    return layer.own ? layer.Count() : TurningOperation::GetComponentCount(code);
}

void ThreadTurning::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(ThreadComponents(code), components, count))
        TurningOperation::GetComponents(code, itemIndex, components, count);
}

// ---- visibility ---------------------------------------------------------------------------

void ThreadTurning::SetItemSensitivity(int code)
{
    // These seven codes have widgets that depend on values held by the builder; other codes go to
    // the base class. A case added to the switch below needs its code here too, or it is never
    // reached.
    if (code != PitchItem && code != TotalDepthItem && code != EngageItem && code != RetractItem &&
        code != IncrementItem && code != LocalReturnItem && code != OpstopsItem) {
        TurningOperation::SetItemSensitivity(code);
        return;
    }
    if (!IsItemPresent(code) || !m_paramObject)
        return;
    TTB::ThreadTurningBuilder* b = GetThreadTurningBuilder();
    if (!b) {
        // The missing builder is noted only at a checking level above 0. The widgets stay as they
        // are either way.
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "SetItemSensitivity:ThreadTurning builder does not exist!");
        return;
    }
    switch (code) {
    case PitchItem:
        SetPitchVisibility();
        break;
    case TotalDepthItem: {
        // The two ways of giving the depth exclude each other on screen: option 0 shows the root
        // line selection and hides depth and angle, and option 1 does the reverse.
        const bool rootLine = b->GetDepthOption() == 0;
        ThreadTurningShow(m_selectRootLine, rootLine);
        ThreadTurningShow(m_depth, !rootLine);
        ThreadTurningShow(m_threadAngle, !rootLine);
        break;
    }
    case EngageItem:
    case RetractItem:
        if (TurnThreadEngageRetract* panel = code == EngageItem ? m_engage : m_retract)
            panel->SetCompSensitivity();
        break;
    case IncrementItem:
        if (m_increment)
            m_increment->UpdateSensitivity();
        break;
    case LocalReturnItem:
        // The point shows for moves 1 to 5, 8 and 9. Move 4, Clear Radial->Direct, shows it, while
        // move 6, Clear Radial, hides it.
        if (TTB::NcmTurnThreadBuilder* ncm = ThreadNcm())
            ThreadTurningShow(m_localReturnPoint, ThreadTurningReturnsToPoint(ncm->GetLocalReturnMove()));
        break;
    case OpstopsItem:
        // Opstops belong to the chase passes, so with 0 passes the field is hidden, and with 1 or
        // more it shows.
        if (TTB::ThreadCutParameters* cut = CutParameters())
            ThreadTurningShow(m_opstops, cut->GetChasePasses() > 0);
        break;
    default:
        break;
    }
}

void ThreadTurning::SetPitchVisibility()
{
    TTB::PitchSetting* pitch = PitchSetting();
    if (!pitch)
        return;
    // The three value fields are hidden first and the fitting ones shown afterwards, so no field
    // of an earlier option or variance is left behind. An option outside 0 to 2 leaves them
    // hidden.
    for (InheritableDouble* field : {m_distance, m_thread, m_endIncrement})
        ThreadTurningShow(field, false);
    const int option = pitch->GetOption();
    const int variance = pitch->GetVariance();
    const bool threads = option == PitchOptionThreads;
    if (option < PitchOptionPitch || option > PitchOptionThreads)
        return;
    // Pitch and lead share the distance field, and threads have their own. Option 2 with variance
    // 2, for example, shows the thread field as Start and the end field as Increment, while the
    // distance field stays hidden.
    InheritableDouble* start = threads ? m_thread : m_distance;
    // A constant pitch needs one value, so the end field stays hidden and the start field carries
    // the name of the quantity instead of Start.
    if (variance == ConstantVariance) {
        ThreadTurningShow(start, true);
        if (start)
            start->SetLabel(threads ? PitchLabelsFor(InchPart()).threadsLabel : "Distance");
    } else if (variance == StartAndEndVariance || variance == StartAndIncrementVariance) {
        ThreadTurningShow(m_endIncrement, true);
        if (m_endIncrement)
            m_endIncrement->SetLabel(variance == StartAndEndVariance ? "End" : "Increment");
        ThreadTurningShow(start, true);
        if (start)
            start->SetLabel("Start");
    }
}

// ---- pictures -----------------------------------------------------------------------------

const char* ThreadTurning::ThreadWidgetImage(const Velkor::OM::Object* child) const
{
    // The tables are indexed by menu value, so their order has to follow the menus made in
    // CreateMoveWidgets and CreatePitchWidgets. The counts given to pick below, 11, 3, 3 and 4,
    // have to follow their lengths.
    static const char* const localReturns[] = {
        "turn_local_return_none",
        "turn_local_return_direct",
        "turn_local_return_radial_axial",
        "turn_local_return_axial_radial",
        "turn_local_return_clear_radial_direct",
        "turn_local_return_clear_axial_direct",
        "turn_local_return_clear_radial",
        "turn_local_return_clear_axial",
        "turn_local_return_radial_clear_axial_direct",
        "turn_local_return_radial_axial_radial",
        "turn_local_return_radial_clear_axial"};
    static const char* const options[] = {"turn_pitch_option_types_pitch", "turn_pitch_option_types_lead",
                                          "turn_pitch_option_types_threads_per_mm"};
    static const char* const variances[] = {"turn_pitch_variance_types_constant",
                                            "turn_pitch_variance_types_start_and_end",
                                            "turn_pitch_variance_types_start_and_increment"};
    static const char* const units[] = {"turn_output_unit_types_same_as_input", "turn_output_unit_types_pitch",
                                        "turn_output_unit_types_lead", "turn_output_unit_types_threads_per_mm"};
    const auto pick = [](const Velkor::UICOMP_enum* menu, const char* const* keys, int count) {
        // A value outside the table gets the no-picture key. That key is not null, so
        // AskImageForActiveChild returns it and does not ask the base class.
        const int value = menu->ask_value();
        return value >= 0 && value < count ? keys[value] : "cd_no_picture";
    };
    // Without a variance menu the value is -1, which matches none of the tests below, and the
    // value fields get the picture at the end of their own line.
    const int variance = m_pitchVariance ? m_pitchVariance->ask_value() : -1;
    if (child == m_chasePasses)
        return "turn_chase_passes";
    if (child == m_opstops)
        return "turn_opstops";
    if (child == m_localReturnEnum)
        return pick(m_localReturnEnum, localReturns, 11);
    if (child == m_localReturnPoint)
        return "turn_local_return_point";
    if (child == m_minClear)
        return "turn_minimum_clearance";
    if (child == m_pitchOption)
        return pick(m_pitchOption, options, 3);
    if (child == m_pitchVariance)
        return pick(m_pitchVariance, variances, 3);
    if (child == m_outputUnit)
        return pick(m_outputUnit, units, 4);
    if (child == m_distance)
        return variance == 1 ? "turn_start_increment" : variance == 2 ? "turn_start_distance" : "turn_pitch_distance";
    if (child == m_thread)
        return variance == 1 ? "turn_start_increment" : "turn_pitch_thread";
    if (child == m_endIncrement)
        return variance == 2 ? "turn_increment" : "turn_end_increment";
    if (child == m_finishPasses)
        return "turn_finish_passes";
    if (child == m_engage || child == m_retract)
        return PanelImage(child == m_engage ? m_engage : m_retract);
    if (child == m_increment) {
        const Velkor::UICOMP_enum* method = m_increment->GetStepoverTypeComp();
        // A panel without a type menu gives -1 and so the no-picture key.
        switch (method ? method->ask_value() : -1) {
        case 1: return "turn_stepover_types_constant";
        case 4: return "turn_stepover_types_multiple";
        case 11: return "turn_stepover_types_percent_remaining";
        default: return "cd_no_picture";
        }
    }
    // Null means the widget is not one of those above, and the caller then asks the base class.
    return nullptr;
}

const char* ThreadTurning::AskImageForActiveChild(Velkor::OM::Object* child)
{
    // The test for a null child matters: ThreadWidgetImage compares pointers, and a null child
    // would match the first widget that was not made and get its picture.
    if (child && GetThreadTurningBuilder())
        if (const char* image = ThreadWidgetImage(child))
            return image;
    return TurningOperation::AskImageForActiveChild(child);
}

// ---- sub-dialogs --------------------------------------------------------------------------

ItemListWriter ThreadTurning::CuttingItems()
{
    ItemListWriter list;
    list.OpenTab("Strategy");
    list.AddGroup(1017, "Cutting", {NumStartsItem, IncrementItem, ToleranceItem});
    list.CloseTab();
    list.OpenTab("Pitch");
    // PitchItem is already a titled group, so it goes straight into the tab; AddGroup would nest
    // it in a second one.
    list.Add(PitchItem);
    list.CloseTab();
    list.OpenTab("Additional Passes");
    list.AddGroup(1017, "##03Finish Passes", {FinishPassesItem});
    list.AddGroup(1017, "Chase (Spring) Passes", {ChasePassesItem});
    list.CloseTab();
    return list;
}

ItemListWriter ThreadTurning::NonCuttingItems()
{
    ItemListWriter list;
    list.OpenTab("Engage");
    list.Add(EngageItem);
    list.CloseTab();
    list.OpenTab("Retract");
    list.Add(RetractItem);
    list.CloseTab();
    list.OpenTab("##01Clearance");
    list.AddGroup(1017, "Clearance Planes", {AvoidanceClearanceItem});
    list.AddGroup(1017, "##05Minimum Clearance", {MinClearanceItem});
    list.CloseTab();
    AddApproachDepartureTabs(list, "##11From Point");
    list.OpenTab("Local Return");
    list.AddGroup(1017, "Local Return for Chase Passes", {OpstopsItem, LocalReturnItem});
    list.CloseTab();
    return list;
}

int ThreadTurning::CuttingDialog()
{
    // -3 reports that no dialog was run, because there is no operation or no builder to edit.
    if (!m_paramObject || !GetBuilder())
        return -3;
    return CuttingItems().RunSubDialog(*this, "Thread Turning Cutting dialog pool", "Cutting Parameters",
                                       "Specify cutting parameters", "UI_CAM_TURN_THREAD_CUTTING");
}

int ThreadTurning::NonCuttingDialog()
{
    if (!m_paramObject || !GetBuilder())
        return -3;
    return NonCuttingItems().RunSubDialog(*this, "Thread Turning Non Cutting dialog pool", "Non Cutting Moves",
                                          "Specify non cutting parameters", "UI_CAM_TURN_THREAD_NON_CUT");
}

int ThreadTurning::RunThreadSubDialog(int (ThreadTurning::*dialog)())
{
    // The object is a named local for the sake of its lifetime: it spans the sub-dialog and the
    // refresh after it, and its destructor runs when the method is left, also by an exception.
    ValidationSkipped skipped(GetBuilder());
    const int answer = (this->*dialog)();
    refresh_dialog();
    return answer;
}

// ---- events -------------------------------------------------------------------------------

// A new option converts the shown pitch, lead or threads and the end value.
bool ThreadTurning::PitchOptionChanged()
{
    // False means the menu did not fire. Once it has fired the answer is true, even if the option
    // was unchanged or refused, because the picture is refreshed in any case.
    if (!ThreadTurningFired(m_pitchOption))
        return false;
    TTB::PitchSetting* pitch = PitchSetting();
    TTB::ThreadCutParameters* cut = CutParameters();
    if (pitch && cut) {
        const int h = m_pitchOption->ask_value();
        // The held option is read before the write. Afterwards the builder would answer the new
        // option, and the conversion would no longer know what it starts from.
        const int l = pitch->GetOption();
        const int m = cut->GetNumberOfStarts();
        // Refused or raised, the menu shows the option the builder holds, beside its fields.
        if (h != l && WrittenOrShowingHeld(
                          this,
                          [&] {
                              return Journalled(ThreadTurningPitchInterface)
                                  ->Call(SetPitchOptionOperation, {OM_ask_object_tag(pitch), h});
                          },
                          [&] { m_pitchOption->set_value(pitch->GetOption()); })) {
            // The old value comes from the builder that belongs to the old option. Going from
            // Pitch (0) to Threads (2) reads the distance, and ConvertPitchField then writes the
            // result to the thread count.
            const double c = l == PitchOptionPitch || l == PitchOptionLead ? pitch->GetDistanceBuilder()->GetValue()
                             : l == PitchOptionThreads                     ? pitch->GetThreadBuilder()->GetValue()
                                                                           : 0.0;
            ConvertPitchField(h == PitchOptionThreads ? m_thread : m_distance, c, l, h, m, false);
            // The end value is converted whatever the variance is, so it is in the new unit if the
            // variance is changed later.
            ConvertPitchField(m_endIncrement, pitch->GetEndIncrementBuilder()->GetValue(), l, h, m, true);
        }
    }
    UpdateImage(m_pitchOption);
    return true;
}

void ThreadTurning::ConvertPitchField(InheritableDouble* field, double old, int from, int to, int starts, bool end)
{
    // The pitch setting is not tested here, so a caller must have found one first, as
    // PitchOptionChanged does.
    TTB::PitchSetting* pitch = PitchSetting();
    double converted = 0.0;
    // A value the host cannot convert (none to invert) stays as it is.
    if (TTDOPR__convert_pitch_lead_tpu(from, to, old, &converted, starts) != 0 ||
        std::fabs(old - converted) <= EQ_ask_length_tolerance())
        return;
    // The new option picks the target. From Lead to Threads, the value written and shown is the
    // thread count, although the old one was a distance.
    TTB::InheritableDoubleBuilder* value = end                        ? pitch->GetEndIncrementBuilder()
                                           : to == PitchOptionThreads ? pitch->GetThreadBuilder()
                                                                      : pitch->GetDistanceBuilder();
    // Through the pitch setting, as a typed value of the field goes.
    const int operation = ConvertedPitchOperation(end, to == PitchOptionThreads, pitch->GetVariance());
    static_cast<void>(AcceptedOrReported(
        this, Journalled(ThreadTurningPitchInterface)->Call(operation, {OM_ask_object_tag(pitch), converted})));
    // The field shows what the builder holds and not the converted number, so after a refused
    // write it still agrees with the builder.
    if (field)
        field->SetValue(value->GetValue());
}

// A typed pitch value goes to the pitch setting by variance.
bool ThreadTurning::PitchValueTyped()
{
    TTB::PitchSetting* pitch = PitchSetting();
    if (!pitch)
        return false;
    const int variance = pitch->GetVariance();
    const bool varying = variance == StartAndEndVariance || variance == StartAndIncrementVariance;
    struct Typed {
        InheritableDouble* field;
        TTB::InheritableDoubleBuilder* value;
        int operation;
    };
    // The operation follows the variance: a typed thread count goes out as 6 with a constant pitch
    // and as 8 with a varying one. The end field has operation 0 with a constant pitch, which
    // means there is nothing to write.
    const Typed typed[] = {
        {m_thread, pitch->GetThreadBuilder(), varying ? SetPitchStartValue : SetPitchThreadOperation},
        {m_endIncrement, pitch->GetEndIncrementBuilder(),
         variance == StartAndEndVariance         ? SetPitchEndValueOperation
         : variance == StartAndIncrementVariance ? SetPitchIncrementOperation
                                                 : 0},
        {m_distance, pitch->GetDistanceBuilder(), varying ? SetPitchStartValue : SetPitchDistanceOperation},
    };
    bool handled = false;
    // The loop goes on after a match, so several fields fired by one event are all written.
    for (const Typed& each : typed) {
        if (!ThreadTurningFired(each.field))
            continue;
        UpdateImage(each.field);
        // The value sent is read from the builder behind the field. A field without an operation
        // still refreshes its picture and counts as handled.
        if (each.operation)
            static_cast<void>(AcceptedOrReported(
                this, Journalled(ThreadTurningPitchInterface)
                          ->Call(each.operation, {OM_ask_object_tag(pitch), each.value->GetValue()})));
        handled = true;
    }
    return handled;
}

bool ThreadTurning::WriteLine(int operation, Velkor::OM::tag_t value)
{
    // The builder is not tested, since update reaches the handlers only with one. The answer is
    // whether the line was accepted; a refusal has been reported by then, and the caller has only
    // to show the held line again.
    TTB::ThreadTurningBuilder* b = GetThreadTurningBuilder();
    return AcceptedOrReported(this,
                              Journalled(ThreadTurningLinesInterface)->Call(operation, {OM_ask_object_tag(b), value}));
}

void ThreadTurning::ShowHeldLine(Velkor::UICOMP_selection* selection, Velkor::OM::tag_t line)
{
    if (!selection)
        return;
    // The refused pick is still in the selection, so it is emptied before the held line goes in. A
    // held line of 0 leaves it empty.
    selection->remove_all();
    if (line)
        selection->insert(line);
}

void ThreadTurning::CrestLinePicked(UI_TTDOPR_t* ui)
{
    TTB::ThreadTurningBuilder* b = GetThreadTurningBuilder();
    const int count = m_crestLine->ask_count();
    // The last entry is taken as the pick. An empty selection gives 0, which is compared and
    // written below like any other value.
    const Velkor::OM::tag_t line = count > 0 ? m_crestLine->ask_object(count - 1) : 0;
    bool direction = false;
    double first[3] = {0.0, 0.0, 0.0};
    double second[3] = {0.0, 0.0, 0.0};
    double matrix[9] = {};
    if (line) {
        double pick[3];
        // The crest line selection holds one line at most: with a line it is
        // full, and the pick is seen in the current view.
        UIPOS_in_current_view(pick);
        double start[3];
        double end[3];
        TURN_ask_coordinates_of_line(line, nullptr, start, end);
        // map02 changes its argument in place, so it gets copies for the side test. The unmapped
        // start and end are needed again for the spindle coordinates.
        double mappedStart[3] = {start[0], start[1], start[2]};
        double mappedEnd[3] = {end[0], end[1], end[2]};
        map02(mappedStart);
        map02(mappedEnd);
        const int side = h203(mappedStart, mappedEnd, pick);
        double origin[3];
        TURN_ask_spindleCS_matrix(m_paramObject, matrix);
        TURN_ask_spindleCS_origin(m_paramObject, origin);
        const auto toSpindle = [&matrix, &origin](const double p[3], double out[3]) {
            // The matrix is stored row by row, and the origin is taken off before the rotation.
            // With a unit matrix and the origin (10, 0, 0), the point (12, 5, 0) becomes (2, 5,
            // 0).
            for (int row = 0; row < 3; ++row)
                out[row] = matrix[3 * row] * (p[0] - origin[0]) + matrix[3 * row + 1] * (p[1] - origin[1]) +
                           matrix[3 * row + 2] * (p[2] - origin[2]);
        };
        // Only a side of 2 keeps the line's own order, with start as the first point. Any other
        // answer sets direction to true and makes end the first point.
        direction = side != 2;
        toSpindle(direction ? end : start, first);
        toSpindle(direction ? start : end, second);
    }
    // The new crest line goes first: a refused one leaves the end line, the
    // thread angle and the drawing as they were.
    const Velkor::OM::tag_t previousCrest = b->GetCrestLineTag();
    // Picking the held line again skips the write but carries on, because the new pick may lie on
    // another side and change the direction.
    if (line != previousCrest && !WriteLine(SetCrestLineOperation, line)) {
        ShowHeldLine(m_crestLine, previousCrest);
        return;
    }
    if (line) {
        // The end line belongs to the crest line: only another crest line clears it.
        if (line != previousCrest && b->GetEndLineTag()) {
            // The tag is saved before the write clears it, since the highlight of the old end line
            // has to be taken off afterwards.
            const Velkor::OM::tag_t previous = b->GetEndLineTag();
            if (WriteLine(SetEndLineOperation, 0)) {
                if (m_endLine)
                    m_endLine->remove_all();
                UI_TOPR__unset_line(previous);
            }
        }
        double radians = 0.0;
        // The thread angle follows the crest line only while the menu stands at Depth and Angle
        // (1). If no angle can be worked out from the two points, the held angle stays. The
        // conversion to degrees comes before the mapping by the spindle matrix.
        if (m_depthOption && m_depthOption->ask_value() == 1 && m_threadAngle &&
            TURN_ask_angle_of_line(second, first, &radians) == 0) {
            const double angle = TURN_map_angle_s_w(matrix, radians * ThreadTurningDegrees);
            // The host compares angles with its length tolerance as well.
            if (std::fabs(angle - b->GetThreadAngleBuilder()->GetAngle()) > EQ_ask_length_tolerance())
                m_threadAngle->SetAngle(angle, true);
        }
    }
    // With an emptied selection direction is still false, so a held direction of true is changed
    // to false here.
    if (direction != b->GetCrestLineDirection())
        static_cast<void>(
            AcceptedOrReported(this, Journalled(ThreadTurningLinesInterface)
                                         ->Call(SetCrestLineDirectionOperation, {OM_ask_object_tag(b), direction})));
    // Drawn as the builder holds it, also after a refused direction.
    if (line && AcceptedOrReported(this, CommitWithoutValidation(GetBuilder())))
        UI_TTDOPR__geometry_ci_display_start_end_pt_of_crest_line(line, b->GetCrestLineDirection(), true, ui);
}

void ThreadTurning::DisplayStartAndEnd(UI_TTDOPR_t* ui)
{
    TTB::ThreadTurningBuilder* b = GetThreadTurningBuilder();
    // The builder is committed before anything is drawn, and a refused commit ends the display
    // here.
    if (!AcceptedOrReported(this, CommitWithoutValidation(GetBuilder())))
        return;
    // The crest line and the end line are drawn independently, and one that is not set is skipped.
    if (const Velkor::OM::tag_t crest = b->GetCrestLineTag())
        UI_TTDOPR__geometry_ci_display_start_end_pt_of_crest_line(crest, b->GetCrestLineDirection(), true, ui);
    if (const Velkor::OM::tag_t end = b->GetEndLineTag())
        UI_TOPR__set_line(end);
}

void ThreadTurning::SetEndOffsetFromTool(UI_TTDOPR_t* ui)
{
    TTB::ThreadTurningBuilder* b = GetThreadTurningBuilder();
    if (!AcceptedOrReported(this, CommitWithoutValidation(GetBuilder())))
        return;
    // The host reads the whole record: what this dialog does not set is zero.
    UI_TTDOPR_offsets_data_t offsets{};
    offsets.crest_offset = b->GetCrestOffsetBuilder()->GetValue();
    offsets.root_offset = b->GetRootOffsetBuilder()->GetValue();
    double value = 0.0;
    // A non-zero answer means there is no usable value, so the held end offset and its field stay
    // as they are.
    if (UI_TTDOPR_calculate_end_offset_from_tool(ui, &offsets, &value) != 0)
        return;
    TTB::InheritableDoubleBuilder* endOffset = b->GetEndOffsetBuilder();
    static_cast<void>(
        AcceptedOrReported(this, Journalled(InheritableDoubleInterface)
                                     ->Call(WriteInheritableValueOperation, {OM_ask_object_tag(endOffset), value})));
    // The field is filled from the builder and not from the calculated value, so a refused write
    // leaves the held offset on screen.
    if (m_endOffset)
        m_endOffset->SetValue(endOffset->GetValue());
}

void ThreadTurning::RootLinePicked()
{
    TTB::ThreadTurningBuilder* b = GetThreadTurningBuilder();
    const std::vector<Velkor::OM::tag_t> selected = m_selectRootLine->flatten();
    // A write needs exactly one selected line that differs from the held one. An emptied selection
    // therefore leaves the root line in the builder untouched, and a refused line is replaced on
    // screen by the held one.
    if (selected.size() == 1 && selected.front() != b->GetRootLineTag() &&
        !WriteLine(SetRootLineOperation, selected.front()))
        ShowHeldLine(m_selectRootLine, b->GetRootLineTag());
}

void ThreadTurning::EndLinePicked()
{
    TTB::ThreadTurningBuilder* b = GetThreadTurningBuilder();
    const std::vector<Velkor::OM::tag_t> selected = m_endLine->flatten();
    // An empty selection or the line already held ends the method before the intersection test, so
    // neither brings up the error dialog.
    if (selected.size() != 1 || selected.front() == b->GetEndLineTag())
        return;
    const Velkor::OM::tag_t line = selected.front();
    double start[3];
    double end[3];
    double crestStart[3];
    double crestEnd[3];
    TURN_ask_coordinates_of_line(line, nullptr, start, end);
    TURN_ask_coordinates_of_line(b->GetCrestLineTag(), nullptr, crestStart, crestEnd);
    // 4 is the one answer that lets the line through; any other brings the message and puts the
    // held line back without a write.
    if (h630(start, end, crestStart, crestEnd) != 4) {
        const char* lines[] = {"End line and crest line", "do not intersect"};
        mtErrorDialog("Error", lines, 2, 0, nullptr);
        // The selection shows the line the builder keeps.
        ShowHeldLine(m_endLine, b->GetEndLineTag());
        return;
    }
    // Written before the highlights move: a refused line keeps the old one lit.
    const Velkor::OM::tag_t previous = b->GetEndLineTag();
    if (!WriteLine(SetEndLineOperation, line)) {
        ShowHeldLine(m_endLine, previous);
        return;
    }
    // The old highlight is taken off only if there was an end line before; the accepted line is
    // lit in either case.
    if (previous)
        UI_TOPR__unset_line(previous);
    UI_TOPR__set_line(line);
}

Velkor::OM::UpdateResult ThreadTurning::update()
{
    bool handled = false;
    if (!GetThreadTurningBuilder())
        return TurningOperation::update();
    // A fresh legacy object each time: it reads the operation as it is now.
    UI_TTDOPR_t* ui = m_paramObject ? UI_CAM_create_ui_obj(m_paramObject, GetMemoryPool()) : nullptr;
    if (Velkor::UICOMP_button* cutting = GetCuttingButton(); ThreadTurningFired(cutting)) {
        // The sub-dialog's answer is not used: confirmed or not, the event counts as handled and
        // the sensitivity is refreshed below.
        RunThreadSubDialog(&ThreadTurning::CuttingDialog);
        handled = true;
    }
    if (Velkor::UICOMP_button* nonCutting = GetNonCuttingButton(); ThreadTurningFired(nonCutting)) {
        RunThreadSubDialog(&ThreadTurning::NonCuttingDialog);
        handled = true;
    }
    // The change is remembered here and acted on at the end of the method, after the base class
    // and SetDialogSensitivity have run.
    const bool localReturnChanged = ThreadTurningFired(m_localReturnEnum);
    // The casts give the braced list one element type, which the range loop needs. Null entries
    // are allowed, as ThreadTurningFired answers false for them.
    for (Velkor::UICOMP* pictured :
         {static_cast<Velkor::UICOMP*>(m_chasePasses), static_cast<Velkor::UICOMP*>(m_opstops),
          static_cast<Velkor::UICOMP*>(m_localReturnEnum), static_cast<Velkor::UICOMP*>(m_localReturnPoint),
          static_cast<Velkor::UICOMP*>(m_minClear)})
        if (ThreadTurningFired(pictured)) {
            UpdateImage(pictured);
            handled = true;
        }
    // The option comes before the typed values, so its conversion has finished when
    // PitchValueTyped reads the builder.
    if (PitchOptionChanged())
        handled = true;
    // Both menus are tied to the pitch setting, so the dialog writes nothing for them. Marking the
    // event as handled brings on the refresh that the fields of a new variance depend on.
    for (Velkor::UICOMP* pictured :
         {static_cast<Velkor::UICOMP*>(m_pitchVariance), static_cast<Velkor::UICOMP*>(m_outputUnit)})
        if (ThreadTurningFired(pictured)) {
            UpdateImage(pictured);
            handled = true;
        }
    if (PitchValueTyped())
        handled = true;
    if (ThreadTurningFired(m_crestLine)) {
        CrestLinePicked(ui);
        handled = true;
    }
    if (ThreadTurningFired(m_displayStartEnd)) {
        DisplayStartAndEnd(ui);
        handled = true;
    }
    if (ThreadTurningFired(m_setEnd)) {
        SetEndOffsetFromTool(ui);
        handled = true;
    }
    const bool depthOptionChanged = ThreadTurningFired(m_depthOption);
    // The menu is tied to the builder, so nothing is written here; handled is set to bring on the
    // refresh for the new option.
    if (depthOptionChanged)
        handled = true;
    if (ThreadTurningFired(m_selectRootLine)) {
        RootLinePicked();
        handled = true;
    }
    if (ThreadTurningFired(m_endLine)) {
        EndLinePicked();
        handled = true;
    }
    if (ThreadTurningFired(m_finishPasses)) {
        UpdateImage(m_finishPasses);
        handled = true;
    }
    // The base class gets the event even when a handler above has taken it, so the items shared
    // with other turning dialogs still see it.
    if (TurningOperation::update() == Velkor::OM::UpdateHandled)
        handled = true;
    if (handled)
        SetDialogSensitivity();
    // Focus moves last, once the refresh for the new option has been done. Only Root Line (0) has
    // a selection waiting for a pick; Depth and Angle leaves the focus where it is.
    if (depthOptionChanged && m_depthOption->ask_value() == 0 && m_selectRootLine)
        UIFW_ask_uifw()->SetFocus(m_selectRootLine);
    // The same holds for the local return point: a change to Direct (1) moves the focus to it, and
    // a change to Clear Axial (7), which uses no point, does not.
    if (localReturnChanged && ThreadTurningReturnsToPoint(m_localReturnEnum->ask_value()) && m_localReturnPoint)
        UIFW_ask_uifw()->SetFocus(m_localReturnPoint);
    return handled ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
