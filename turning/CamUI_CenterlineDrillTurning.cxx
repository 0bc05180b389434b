/*
 * Builds the centerline drilling dialog over the operation's builder and keeps its widgets,
 * validation and points in step with the user's choices. At opening, widgets are created only for
 * the items present, so later code tests them for null; one map from item code to widgets then
 * serves counting, listing and sensitivity, and codes it does not know go to TurningOperation.
 * When an event arrives, update sends or commits what changed, runs the base update, and only then
 * refreshes visibility. Visibility is decided from the builder's values, not from the menus, so
 * the builder must hold a change before the refresh.
 */
#include "turning/CamUI_CenterlineDrillTurning.hxx"

#include <vector>

#include "artisan/CenterlineDrillIncrementBuilder.hxx"
#include "artisan/CenterlineDrillTurningBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "blocks/Selection.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"
#include "lathedlg/TurningOperationCalls.hxx"
#include "machina/Turning.hxx"
#include "navis/Wizard.hxx"
#include "turning/CamUI_CenterlineDrillVariableIncrementList.hxx"

namespace Velkor::CamUI {

namespace {

namespace CDB = Velkor::CamBuilder;

// "CAM.OperationCollection" operation that hands out a centerline drilling builder.
constexpr int CenterlineDrillBuilderOperation = 25;
// "CAM.CenterlineDrillTurningBuilder" (builder tag, circle tag): the cross hole circle.
constexpr const char* CenterlineDrillInterface = "CAM.CenterlineDrillTurningBuilder";
constexpr int SetCrossHoleCircleOperation = 22;

// The values of the option menus the rules read.
enum CenterlineDrillCycle : int { DrillCycle, DeepCycle, BreakChipCycle, TapCycle, TapFloatCycle, BoreCycle };
// The enumerators stand in the order of the labels given to the Depth Option menu: Cross Hole is
// the fourth label and CrossHoleDepth is 3. Change both together.
enum CenterlineDrillDepth : int { DistanceDepth, EndPointDepth, CrossHoleDimensionsDepth, CrossHoleDepth,
                                  ShoulderDepth, CountersinkDepth };
constexpr int SimulatedOutput = 1;
constexpr int VariableIncrements = 1;

// A null widget counts as not fired, which lets update ask about widgets whose item is absent from
// the dialog.
bool CenterlineDrillFired(Velkor::UICOMP* widget) { return widget && widget->ask_event(); }

// Ignores null for the same reason, so the visibility rules can name widgets without testing each
// one.
void CenterlineDrillShow(Velkor::UICOMP* widget, bool shown)
{
    if (widget)
        widget->set_visibility(shown);
}

// The two pecking cycles decide between them the chip removal group, the step group and the
// validation of the variable increments, so a new pecking cycle is added here.
bool CenterlineDrillPecks(int cycle) { return cycle == DeepCycle || cycle == BreakChipCycle; }

// The factory takes a non-const label, hence the cast. The labels passed are string literals, so
// nothing may write through that pointer.
InheritableDouble* CenterlineDrillField(const char* label, CDB::InheritableDoubleBuilder* builder)
{
    return InheritableDoubleFactory::Create(const_cast<char*>(label), builder);
}

// Which of the nine depth widgets (Distance, end point, Diameter, cross
// Distance, Angle, circle, Break Through, its Distance) a depth option shows;
// the last is shown only with the break-through flag.
struct CenterlineDrillDepthRow {
    // Positions are matched by index with the widget array in SetDepthVisibility; the two orders
    // must stay the same.
    bool shown[8];
};

// Option 1 with the flag set shows the end point, the Break Through toggle and its distance; with
// the flag clear the last of these is hidden. Shoulder and countersink depths ignore the flag and
// show a single field.
CenterlineDrillDepthRow CenterlineDrillDepthWidgets(int option, bool breakThrough)
{
    switch (option) {
    case DistanceDepth:
        return {{true, false, false, false, false, false, true, breakThrough}};
    case EndPointDepth:
        return {{false, true, false, false, false, false, true, breakThrough}};
    case CrossHoleDimensionsDepth:
        return {{false, false, true, true, true, false, true, breakThrough}};
    case CrossHoleDepth:
        return {{false, false, false, false, false, true, true, breakThrough}};
    case ShoulderDepth:
        return {{true, false, false, false, false, false, false, false}};
    case CountersinkDepth:
        return {{false, false, true, false, false, false, false, false}};
    default:
        // An unknown option hides all the dependent fields. The option menu is not part of the
        // row, so the user can still choose another.
        return {{false, false, false, false, false, false, false, false}};
    }
}

} // namespace

// Asks the base class for the builder on every call instead of keeping a typed copy. Callers must
// test the result for null.
CDB::CenterlineDrillTurningBuilder* CenterlineDrillTurning::GetCenterlineDrillBuilder() const
{
    return ObjectAs<CDB::CenterlineDrillTurningBuilder>(GetBuilder(),
                                                        Velkor::CamBuilder::CenterlineDrillTurningBuilderClassId);
}

bool CenterlineDrillTurning::CreateBuilder() { return CreateBuilderFromCollection(CenterlineDrillBuilderOperation); }

// Cycle 1, output 1 and type 1 give true; changing only the cycle to 3, a tap, gives false because
// tapping does not peck.
bool CenterlineDrillTurning::ValidatesVariableIncrements(int cycle, int outputOption, int incrementType)
{
    return CenterlineDrillPecks(cycle) && outputOption == SimulatedOutput && incrementType == VariableIncrements;
}

void CenterlineDrillTurning::SetIncrementValidation(CDB::CenterlineDrillTurningBuilder& builder)
{
    const bool validates =
        ValidatesVariableIncrements(builder.GetCycle(), builder.GetOutputOption(), builder.GetIncrementType());
    // The builder's flag says skip, the opposite of validates, hence the negation. Unused
    // increments then cannot hold up a commit. The flag is not derived on demand, so this has to
    // run again after any change of cycle, output or increment type.
    builder.GetVariableIncrementBuilder()->SetSkipValidationOnCommit(!validates);
}

void CenterlineDrillTurning::implement_init(Velkor::OM::MethodicObject*)
{
    CDB::CenterlineDrillTurningBuilder* builder = GetCenterlineDrillBuilder();
    // Without a builder or a parameter object no widget is made and the dialog is not marked
    // initialized.
    if (!builder || !m_paramObject)
        return;
    CreateDrillWidgets(builder);
    if ((GetOmFlags() & 0x4) == 0)
        OM__log(this);
    // Comes last, so the dialog counts as initialized only once its widgets exist.
    SetInitialized(true);
}

// Items in the order 1, 2, 3, 5, 6, 8, 9, 4, 14, 11, 12, 15, 13, 16.
void CenterlineDrillTurning::CreateDrillWidgets(CDB::CenterlineDrillTurningBuilder* b)
{
    // Each presence test leaves the members of an absent item unset, and the rest of the class
    // relies on null to recognise that.
    if (IsItemPresent(EntranceDiameterItem))
        set_m_entranceDiameter(CenterlineDrillField("Entrance Diameter", b->GetEntranceDiamBuilder()));
    if (IsItemPresent(DwellItem)) {
        set_m_dwellModes(BoundEnum("Dwell", {"##111None", "##05Time", "Revolutions"}, b->GetDwellType(), b,
                                   "dwell_type"));
        set_m_dwellValue(CenterlineDrillField("Seconds", b->GetDwellBuilder()));
        // Sets the label for the type found at opening: 1 gives Seconds, 2 gives Revolutions. With
        // type 0 the first label stays, as SetItemSensitivity hides the field. That method repeats
        // the labelling when the type changes.
        if (b->GetDwellType() == 1)
            m_dwellValue->SetLabel("Seconds");
        else if (b->GetDwellType() == 2)
            m_dwellValue->SetLabel("Revolutions");
    }
    if (IsItemPresent(SpindleStopItem))
        set_m_spindleStop(BoundEnum("Spindle Stop", {"##112None", "Before Retract"}, b->GetSpindleStop(), b,
                                    "spindle_stop"));
    // Can run before the drilling location widgets exist because it reads the location and
    // distance from the builder, not from those widgets.
    CreatePointWidgets(b);
    if (IsItemPresent(DrillingLocationItem)) {
        set_m_drillingLocationMode(BoundEnum("Drilling Location", {"On Centerline", "Off Centerline"},
                                             b->GetDrillingLocation(), b, "drilling_location"));
        set_m_offCenterDistance(CenterlineDrillField("Distance", b->GetOffCenterDistBuilder()));
    }
    if (IsItemPresent(ReverseDirectionItem))
        set_m_reverseDirection(BoundToggle("Reverse Direction", b, "reverse_direction"));
    CreateChipRemovalWidgets(b);
    if (IsItemPresent(StepsItem)) {
        set_m_step(CenterlineDrillField("##02Step", b->GetStepBuilder()));
        set_m_stepModifier1(CenterlineDrillField("Step Modifier 1", b->GetStepModifier1Builder()));
        set_m_stepModifier2(CenterlineDrillField("Step Modifier 2", b->GetStepModifier2Builder()));
        // The group takes widgets already created, so the three fields come first, and the count
        // passed below must equal the length of this array.
        Velkor::UICOMP* members[] = {m_step, m_stepModifier1, m_stepModifier2};
        set_m_stepGroup(Velkor::UICOMP_groupFactory::Create("##02Steps", 3, members));
        m_stepGroup->set_expanded(false);
    }
    if (IsItemPresent(CycleItem)) {
        // The labels follow the order of CenterlineDrillCycle, so the third one, Drill, Break
        // Chip, stands for BreakChipCycle, which is 2. The rules compare the builder's value with
        // those enumerators.
        set_m_cycle(BoundEnum("Cycle", {"Drill", "Drill, Deep", "Drill, Break Chip", "Tap", "Tap, Float", "Bore"},
                              b->GetCycle(), b, "centerline_cycle"));
        set_m_outputOption(BoundEnum("Output Option", {"Machine Cycle", "Simulated"}, b->GetOutputOption(), b,
                                     "output_option"));
    }
    if (IsItemPresent(ClearanceItem))
        set_m_clearanceDistance(CenterlineDrillField("##01Clearance Distance", b->GetMinClearanceBuilder()));
    if (IsItemPresent(EngageItem))
        set_m_engageDistance(CenterlineDrillField("Engage Distance", b->GetEngageDistanceBuilder()));
    if (IsItemPresent(RetractItem)) {
        // Two fields carry the label Retract Distance, but the user sees at most one: this one
        // belongs to machine cycle output, the one below to simulated output with a manual
        // retract.
        set_m_centerlineRetractDistance(CenterlineDrillField("Retract Distance", b->GetRetDistanceBuilder()));
        set_m_finalRetractType(BoundEnum("Retract", {"To Start Position", "Manual"}, b->GetFinalRetractType(), b,
                                         "final_retract_type"));
        set_m_finalRetractDistance(CenterlineDrillField("Retract Distance", b->GetFinalRetractDistanceBuilder()));
    }
    // The button is bound to no builder value; update acts on its press.
    if (IsItemPresent(DisplayStartEndItem))
        set_m_displayStartEnd(Velkor::UICOMP_buttonFactory::ActionIcon("Display Start and End", "flashlight"));
}

// Items 5 and 6: the points start in the spindle coordinates of the
// operation, on the centreline or at the off-centre distance from it.
void CenterlineDrillTurning::CreatePointWidgets(CDB::CenterlineDrillTurningBuilder* b)
{
    const bool start = IsItemPresent(StartPositionItem);
    const bool depth = IsItemPresent(DepthItem);
    // The spindle coordinates are needed by either item, so the query is skipped only when both
    // are absent.
    if (!start && !depth)
        return;
    double spindle[12];
    TURN_ask_spindleCS(m_paramObject, spindle);
    // The stored distance counts only for Off Centerline. A distance of 5 gives radius 5 with
    // location 1 and radius 0 with location 0.
    const double radius = b->GetDrillingLocation() == 1 ? b->GetOffCenterDistBuilder()->GetValue() : 0.0;
    const Velkor::OM::tag_t autoStart = b->GetAutoStartPoint();
    // Takes only the first coordinate from the point. With radius 5, a point at (40, 3, 1) in
    // spindle coordinates gives (40, 5, 0), and no point at all gives (0, 5, 0).
    auto initialPosition = [&](Velkor::OM::tag_t point, double position[3]) {
        position[0] = 0.0;
        if (point)
            TURN_ask_coordinates_of_point(spindle, point, position);
        // Must follow the coordinate call, which fills all three values; set earlier, the radius
        // would be overwritten.
        position[1] = radius;
        position[2] = 0.0;
    };
    if (start) {
        set_m_startPositionMode(BoundEnum("Start Position", {"Automatic", "Specify"}, b->GetStartPosition(), b,
                                          "start_position"));
        double position[3];
        // A specified start opens on the automatic one, so the field can show a point that the
        // builder does not hold yet. SendShownStartPoint deals with that case.
        initialPosition(autoStart, position);
        PointVisual* point =
            PointVisualFactory::Create(m_paramObject, 6, autoStart, position, "Specify drilling start point", nullptr);
        point->set_parent_builder(b, "start_position_point");
        point->set_cue("Specify drilling start point");
        point->SetAllowApparentIntersection(true);
        point->set_title("Start Position");
        set_m_startPositionSpecifyPoint(point);
    }
    if (!depth)
        return;
    set_m_depthOption(BoundEnum("Depth Option",
                                {"Distance", "##05End Point", "Cross Hole Dimensions", "Cross Hole", "Shoulder Depth",
                                 "Countersink Diameter"},
                                b->GetDepthOption(), b, "depth_option"));
    // Some fields serve two options: this distance is used for Distance and Shoulder Depth, and
    // the diameter below for Cross Hole Dimensions and Countersink Diameter. Each pair therefore
    // shares one builder value.
    set_m_depthDistance(CenterlineDrillField("Distance", b->GetDepthBuilder()));
    const Velkor::OM::tag_t end = b->GetEndPoint();
    double position[3];
    // With no end point held, only the position falls back to the automatic start. The visual is
    // still created with the zero tag, so the start is not taken for a chosen end point.
    initialPosition(end ? end : autoStart, position);
    PointVisual* point = PointVisualFactory::Create(m_paramObject, 6, end, position, "Select drilling end point", nullptr);
    point->set_parent_builder(b, "depth_end_point");
    point->set_cue("Select drilling end point");
    point->SetAllowApparentIntersection(true);
    point->set_title("##05End Point");
    set_m_endPoint(point);
    set_m_crossHoleDiameter(CenterlineDrillField("Diameter", b->GetCrossHoleDiameterBuilder()));
    set_m_crossHoleDistance(CenterlineDrillField("Distance", b->GetCrossHoleDistanceBuilder()));
    set_m_crossHoleAngle(CenterlineDrillField("Angle", b->GetCrossHoleAngleBuilder()));
    Velkor::UICOMP_selection* circle = Velkor::UICOMP_selectionFactory::Create(false, "selection_cursor", "Select Circle");
    circle->set_label("Select Circle");
    circle->set_cue("Select cross hole");
    // Shows the circle already held when the dialog opens; a zero tag means there is none and is
    // not inserted.
    if (const Velkor::OM::tag_t held = b->GetCrossHoleCircle())
        circle->insert(held);
    const int circleTypes[] = {3, 5};
    SEL_enable_rm_types(circle->ask_filter(), 2, circleTypes);
    circle->set_scope(8);
    set_m_crossHoleCircle(circle);
    set_m_breakThroughFlag(BoundToggle("Break Through", b, "break_through"));
    set_m_breakThroughDistance(CenterlineDrillField("Distance", b->GetBreakthroughDistanceBuilder()));
}

// Item 4: the increments and distances of chip removal in one collapsed group.
void CenterlineDrillTurning::CreateChipRemovalWidgets(CDB::CenterlineDrillTurningBuilder* b)
{
    if (!IsItemPresent(ChipRemovalItem))
        return;
    set_m_incrementType(BoundEnum("Increment Type", {"##18Constant", "##02Variable"}, b->GetIncrementType(), b,
                                  "chip_removal_increment_type"));
    set_m_constantIncrement(CenterlineDrillField("Constant Increment", b->GetConstantIncrementBuilder()));
    CenterlineDrillVariableIncrementList* list =
        CenterlineDrillVariableIncrementListFactory::Create(b->GetVariableIncrementBuilder());
    if (list)
        list->set_parent_builder(b, "variable_increment_list");
    set_m_variableIncrementList(list);
    // The label is only the first one; SetChipRemovalVisibility changes it to Safe Distance for
    // the deep cycle.
    set_m_safeOrDepartureDistance(CenterlineDrillField("Departure Distance", b->GetDistanceBuilder()));
    set_m_repositionDistance(CenterlineDrillField("Reposition Distance", b->GetRepositionDistanceBuilder()));
    Velkor::UICOMP* members[] = {m_incrementType, m_constantIncrement, list, m_safeOrDepartureDistance,
                                 m_repositionDistance};
    set_m_chipRemovalGroup(Velkor::UICOMP_groupFactory::Create("Chip Removal", 5, members));
    m_chipRemovalGroup->set_expanded(false);
    // Brings the skip flag in line with the stored cycle, output and increment type at opening,
    // before any event could do so.
    SetIncrementValidation(*b);
}

// ---- components ---------------------------------------------------------------------------

LayerComponents CenterlineDrillTurning::DrillComponents(int code) const
{
    // The one place that ties an item code to its widgets. A widget missing here is neither
    // counted nor handed out, even if it was created.
    switch (code) {
    case EntranceDiameterItem:
        return LayerComponents::Of({m_entranceDiameter});
    case DwellItem:
        return LayerComponents::Of({m_dwellModes, m_dwellValue});
    case SpindleStopItem:
        return LayerComponents::Of({m_spindleStop});
    case ChipRemovalItem:
        // Only the group is listed, since its five members are reached through it. The steps item
        // does the same with its three.
        return LayerComponents::Of({m_chipRemovalGroup});
    case StartPositionItem:
        return LayerComponents::Of({m_startPositionMode, m_startPositionSpecifyPoint});
    case DepthItem:
        return LayerComponents::Of({m_depthOption, m_depthDistance, m_endPoint, m_crossHoleDiameter,
                                    m_crossHoleDistance, m_crossHoleAngle, m_crossHoleCircle, m_breakThroughFlag,
                                    m_breakThroughDistance});
    case DrillingLocationItem:
        return LayerComponents::Of({m_drillingLocationMode, m_offCenterDistance});
    case ReverseDirectionItem:
        return LayerComponents::Of({m_reverseDirection});
    case CycleItem:
        return LayerComponents::Of({m_cycle, m_outputOption});
    case ClearanceItem:
        return LayerComponents::Of({m_clearanceDistance});
    case RetractItem:
        return LayerComponents::Of({m_centerlineRetractDistance, m_finalRetractType, m_finalRetractDistance});
    case StepsItem:
        return LayerComponents::Of({m_stepGroup});
    case EngageItem:
        return LayerComponents::Of({m_engageDistance});
    case DisplayStartEndItem:
        return LayerComponents::Of({m_displayStartEnd});
    default:
        return {};
    }
}

int CenterlineDrillTurning::GetComponentCount(int code)
{
    const LayerComponents layer = DrillComponents(code);
    // Uses the same map as GetComponents, so the count and the array handed out agree for every
    // code.
    return layer.own ? layer.Count() : TurningOperation::GetComponentCount(code);
}

void CenterlineDrillTurning::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(DrillComponents(code), components, count))
        TurningOperation::GetComponents(code, itemIndex, components, count);
}

// ---- visibility ---------------------------------------------------------------------------

void CenterlineDrillTurning::SetItemSensitivity(int code)
{
    const LayerComponents layer = DrillComponents(code);
    // These five items have widgets here but no visibility rule of their own, so they take the
    // base behaviour along with the codes this class does not know.
    if (!layer.own || code == EntranceDiameterItem || code == ReverseDirectionItem || code == CycleItem ||
        code == ClearanceItem || code == DisplayStartEndItem) {
        TurningOperation::SetItemSensitivity(code);
        return;
    }
    if (!IsItemPresent(code) || !m_paramObject)
        return;
    CDB::CenterlineDrillTurningBuilder* b = GetCenterlineDrillBuilder();
    if (!b) {
        // The missing builder is noted only when the checking level is above zero; at zero the
        // method returns silently and visibility stays as it was.
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "SetItemSensitivity:CenterlineDrillTurningBuilder builder does not exist!");
        return;
    }
    const int cycle = b->GetCycle();
    const int output = b->GetOutputOption();
    switch (code) {
    case DwellItem: {
        const int dwell = b->GetDwellType();
        CenterlineDrillShow(m_dwellValue, dwell == 1 || dwell == 2);
        if (m_dwellValue && (dwell == 1 || dwell == 2))
            m_dwellValue->SetLabel(dwell == 1 ? "Seconds" : "Revolutions");
        break;
    }
    case SpindleStopItem:
        // Simulated output shows the menu for all but the two tap cycles; machine cycle output
        // hides it whatever the cycle.
        CenterlineDrillShow(m_spindleStop, output == SimulatedOutput &&
                                               (cycle == DrillCycle || CenterlineDrillPecks(cycle) || cycle == BoreCycle));
        break;
    case ChipRemovalItem:
        SetChipRemovalVisibility(*b);
        break;
    case StartPositionItem:
        CenterlineDrillShow(m_startPositionSpecifyPoint, b->GetStartPosition() == 1);
        break;
    case DepthItem:
        SetDepthVisibility(*b);
        break;
    case DrillingLocationItem:
        CenterlineDrillShow(m_offCenterDistance, b->GetDrillingLocation() == 1);
        break;
    case RetractItem:
        // Simulated output with retract type 1 hides this distance and shows the menu and the
        // final distance. With type 0 only the menu remains.
        CenterlineDrillShow(m_centerlineRetractDistance, output != SimulatedOutput);
        CenterlineDrillShow(m_finalRetractType, output == SimulatedOutput);
        CenterlineDrillShow(m_finalRetractDistance, output == SimulatedOutput && b->GetFinalRetractType() == 1);
        break;
    case StepsItem:
        // Mirrors the chip removal rule: a pecking cycle shows the steps with machine cycle output
        // and chip removal with simulated output, never both.
        CenterlineDrillShow(m_stepGroup, CenterlineDrillPecks(cycle) && output == 0);
        break;
    case EngageItem:
        CenterlineDrillShow(m_engageDistance, output == SimulatedOutput);
        break;
    default:
        break;
    }
}

void CenterlineDrillTurning::SetChipRemovalVisibility(const CDB::CenterlineDrillTurningBuilder& b)
{
    const int cycle = b.GetCycle();
    // Hiding the group is enough here. The members keep their old state, which is why each one is
    // set again below when the group returns.
    if (!CenterlineDrillPecks(cycle) || b.GetOutputOption() != SimulatedOutput) {
        CenterlineDrillShow(m_chipRemovalGroup, false);
        return;
    }
    CenterlineDrillShow(m_chipRemovalGroup, true);
    // For a simulated deep cycle with variable increments the list, the Safe Distance and the
    // reposition distance are shown. Break chip instead drops the reposition distance and reads
    // Departure Distance.
    const bool variable = b.GetIncrementType() == VariableIncrements;
    CenterlineDrillShow(m_constantIncrement, !variable);
    CenterlineDrillShow(m_variableIncrementList, variable);
    CenterlineDrillShow(m_safeOrDepartureDistance, true);
    CenterlineDrillShow(m_repositionDistance, cycle == DeepCycle);
    if (m_safeOrDepartureDistance)
        m_safeOrDepartureDistance->SetLabel(cycle == DeepCycle ? "Safe Distance" : "Departure Distance");
}

void CenterlineDrillTurning::SetDepthVisibility(const CDB::CenterlineDrillTurningBuilder& b)
{
    const CenterlineDrillDepthRow row = CenterlineDrillDepthWidgets(b.GetDepthOption(), b.GetBreakThrough());
    // The order must match the columns of CenterlineDrillDepthWidgets. Swapping two entries would
    // still compile but show the wrong field.
    Velkor::UICOMP* widgets[] = {m_depthDistance,     m_endPoint,        m_crossHoleDiameter,
                                 m_crossHoleDistance, m_crossHoleAngle,  m_crossHoleCircle,
                                 m_breakThroughFlag,  m_breakThroughDistance};
    for (int at = 0; at < 8; ++at)
        CenterlineDrillShow(widgets[at], row.shown[at]);
}

// ---- sub-dialog and panels ----------------------------------------------------------------

ItemListWriter CenterlineDrillTurning::NonCuttingItems()
{
    ItemListWriter list;
    list.OpenTab("##01Clearance");
    list.AddGroup(1017, "Clearance Planes", {AvoidanceClearanceItem});
    list.CloseTab();
    // Added after the Clearance tab is closed, so these tabs stand beside it and not inside it.
    AddApproachDepartureTabs(list, "##02From Point");
    return list;
}

int CenterlineDrillTurning::NonCuttingDialog()
{
    // Returns -3 before any list is built when there is nothing for the sub-dialog to work on.
    if (!m_paramObject || !GetBuilder())
        return -3;
    return NonCuttingItems().RunSubDialog(*this, "Centerline Drill Turning Non Cutting dialog pool",
                                          "Non Cutting Moves", "Specify non cutting parameters",
                                          "UI_CAM_TURN_CENTERLINE_NON_CUT");
}

void CenterlineDrillTurning::UpdateAvoidancePanels()
{
    // The two points exist only with their items, so each is tested before its tool display is
    // refreshed; the base class then updates its own panels.
    for (PointVisual* point : {m_startPositionSpecifyPoint, m_endPoint})
        if (point)
            point->RefreshToolDisplay();
    TurningOperation::UpdateAvoidancePanels();
}

void CenterlineDrillTurning::focus_notify(Velkor::OM::Object* object, bool gained)
{
    // The parent hears of the focus change first. The call below names UICOMP directly, so an
    // override in a class between it and this one is not run.
    if (Velkor::UICOMP* parent = ask_parent())
        parent->focus_notify(object, gained);
    Velkor::UICOMP::focus_notify(object, gained);
}

// ---- events -------------------------------------------------------------------------------

void CenterlineDrillTurning::CommitSkippingValidation()
{
    // The result is dropped on purpose: the refusal has been reported, and update goes on with its
    // remaining steps either way.
    static_cast<void>(AcceptedOrReported(this, CommitWithoutValidation(GetBuilder())));
}

bool CenterlineDrillTurning::TakeCrossHoleCircle()
{
    if (!CenterlineDrillFired(m_crossHoleCircle))
        return false;
    CDB::CenterlineDrillTurningBuilder* b = GetCenterlineDrillBuilder();
    // Only the first entry is used. Picking the circle the builder already holds makes no call, so
    // it cannot be refused.
    const std::vector<Velkor::OM::tag_t> selected = m_crossHoleCircle->flatten();
    // An emptied selection keeps the builder's circle; a refused one leaves
    // the selection on the circle the builder keeps.
    if (b && !selected.empty() && selected.front() != b->GetCrossHoleCircle() &&
        !AcceptedOrReported(this, Journalled(CenterlineDrillInterface)
                                      ->Call(SetCrossHoleCircleOperation, {OM_ask_object_tag(b), selected.front()}))) {
        m_crossHoleCircle->remove_all();
        if (const Velkor::OM::tag_t kept = b->GetCrossHoleCircle())
            m_crossHoleCircle->insert(kept);
    }
    // True for every event, including an emptied or refused selection, so that update still
    // refreshes the dialog.
    return true;
}

void CenterlineDrillTurning::SendShownStartPoint()
{
    CDB::CenterlineDrillTurningBuilder* b = GetCenterlineDrillBuilder();
    PointVisual* point = m_startPositionSpecifyPoint;
    // The mode is read from the menu, so this works on what the user sees. Nothing is sent for an
    // automatic start.
    if (!b || !point || !m_startPositionMode || m_startPositionMode->ask_value() != 1)
        return;
    // Setting the tag the field already has looks redundant, but it is what sends the shown point
    // on. A start the builder already holds is left alone.
    if (b->GetStartPositionPoint() == 0 && point->ask_point_tag() != 0)
        point->set_point_tag(point->ask_point_tag());
}

// Not at opening: a cancelled dialog leaves the builder as it was.
int CenterlineDrillTurning::on_apply()
{
    // Must come before the base call, which would otherwise apply a builder that lacks the shown
    // start point.
    SendShownStartPoint();
    return TurningOperation::on_apply();
}

Velkor::OM::UpdateResult CenterlineDrillTurning::update()
{
    bool handled = false;
    // A fresh legacy object each time: it reads the operation as it is now.
    UI_TCDOPR_s* ui = m_paramObject ? UI_CAM_create_ui_obj(m_paramObject, GetMemoryPool()) : nullptr;
    if (Velkor::UICOMP_button* nonCutting = GetNonCuttingButton(); CenterlineDrillFired(nonCutting)) {
        NonCuttingDialog();
        // The sub-dialog works on the same builder, so the fields here are refreshed once it
        // closes, whatever its result.
        refresh_dialog();
        handled = true;
    }
    // Both events are kept in locals because they are needed again for the focus at the end, after
    // the base update has run.
    const bool startPositionChanged = CenterlineDrillFired(m_startPositionMode);
    const bool depthOptionChanged = CenterlineDrillFired(m_depthOption);
    if (startPositionChanged)
        SendShownStartPoint();
    // These events need no commit here; marking them handled is enough to have the visibility
    // worked out again below.
    if (CenterlineDrillFired(m_dwellModes) || startPositionChanged || CenterlineDrillFired(m_startPositionSpecifyPoint) ||
        depthOptionChanged)
        handled = true;
    if (TakeCrossHoleCircle())
        handled = true;
    if (CenterlineDrillFired(m_breakThroughFlag) || CenterlineDrillFired(m_drillingLocationMode))
        handled = true;
    if (CenterlineDrillFired(m_reverseDirection)) {
        // Committed before the tool displays are refreshed, so that they are drawn with the new
        // direction.
        CommitSkippingValidation();
        UpdateAvoidancePanels();
        handled = true;
    }
    if (CenterlineDrillFired(m_incrementType)) {
        if (CDB::CenterlineDrillTurningBuilder* b = GetCenterlineDrillBuilder())
            SetIncrementValidation(*b);
        handled = true;
    }
    // Kept apart from the retract type because only the cycle and the output affect whether the
    // increments are in use.
    const bool cycleOrOutput = CenterlineDrillFired(m_cycle) || CenterlineDrillFired(m_outputOption);
    if (cycleOrOutput || CenterlineDrillFired(m_finalRetractType)) {
        CommitSkippingValidation();
        handled = true;
    }
    // The increments fall in and out of use with the cycle and the output too.
    if (cycleOrOutput && m_incrementType)
        if (CDB::CenterlineDrillTurningBuilder* b = GetCenterlineDrillBuilder())
            SetIncrementValidation(*b);
    if (CenterlineDrillFired(m_displayStartEnd)) {
        // The points are displayed only after an accepted commit. A refused one displays nothing,
        // yet the press still counts as handled.
        if (AcceptedOrReported(this, CommitWithoutValidation(GetBuilder())))
            UI_TCDOPR_display_start_and_end_point(ui);
        handled = true;
    }
    // Runs even when an event was handled above, so the base class does not miss its own widgets'
    // events.
    if (TurningOperation::update() == Velkor::OM::UpdateHandled)
        handled = true;
    // One refresh after all the handlers and the base update, so the visibility reflects the final
    // builder values.
    if (handled)
        SetDialogSensitivity();
    // Focus moves only after the refresh, since the point is hidden until the mode is Specify. The
    // menu needs no null test: a missing one could not have fired.
    if (startPositionChanged && m_startPositionMode->ask_value() == 1 && m_startPositionSpecifyPoint)
        UIFW_ask_uifw()->SetFocus(m_startPositionSpecifyPoint);
    if (depthOptionChanged) {
        // Only End Point and Cross Hole ask for something to be picked, so only they move the
        // focus; the other options leave it where it is.
        const int option = m_depthOption->ask_value();
        if (option == EndPointDepth && m_endPoint)
            UIFW_ask_uifw()->SetFocus(m_endPoint);
        else if (option == CrossHoleDepth && m_crossHoleCircle)
            UIFW_ask_uifw()->SetFocus(m_crossHoleCircle);
    }
    return handled ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
