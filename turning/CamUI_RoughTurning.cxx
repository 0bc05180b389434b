/*
 * Builds and runs the rough turning dialog: it creates widgets for the items present, shows or
 * hides them by roughing strategy, and carries settings between related builders. implement_init
 * binds the widgets, RoughComponents hands them out by item code, and update answers their events
 * before the sensitivities are set again. The strategy number, read from the builder, steers most
 * choices: 0-1 linear, 2-3 ramping, 4-5 contour, 6-9 plunge. A change of strategy must pass
 * through CutMethodChanged before the sensitivities are refreshed, because until then the stepover
 * builder still names the previous strategy. Widgets of absent items stay null, and item codes not
 * handled here go to RoughFinishTurning.
 */
#include "turning/CamUI_RoughTurning.hxx"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "artisan/Inheritable.hxx"
#include "artisan/PostEvents.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/TurnEngageRetractBuilders.hxx"
#include "artisan/TurnLocalReturnBuilder.hxx"
#include "artisan/TurnRegionBuilders.hxx"
#include "artisan/TurnRoughBuilders.hxx"
#include "artisan/TurnRoughChipBuilders.hxx"
#include "artisan/TurnRoughFinishNcmBuilders.hxx"
#include "artisan/TurnRoughParamBuilders.hxx"
#include "artisan/Ude.hxx"
#include "cutting/CamUI_InitialProfilePlunge.hxx"
#include "cutting/CamUI_Stepover.hxx"
#include "cutting/CamUI_TurnRoughCutMethod.hxx"
#include "cutting/CamUI_TurnRoughFinishCutMethod.hxx"
#include "cutting/CamUI_TurnRoughFinishDirection.hxx"
#include "cutting/CamUI_TurnRoughFinishDwell.hxx"
#include "cutting/CamUI_TurnRoughFinishLocalReturn.hxx"
#include "cutting/CamUI_TurnRoughFinishMachiningSequence.hxx"
#include "cutting/CamUI_TurnRoughFinishSpringPasses.hxx"
#include "cutting/CamUI_TurnRoughFinishStopAt.hxx"
#include "cutting/CamUI_TurnRoughFirstPlunge.hxx"
#include "cutting/CamUI_TurnRoughRampingMode.hxx"
#include "cutting/CamUI_CutAngle.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"
#include "navis/DataObject.hxx"
#include "noncutting/CamUI_TurnEngageRetract.hxx"
#include "turning/CamUI_ReliefCut.hxx"
#include "turning/CamUI_TurnRoughVariableIncrementList.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.OperationCollection" operation that hands out a rough turning builder.
constexpr int RoughTurningBuilderOperation = 22;

// The items whose visibility this class decides. SetItemSensitivity sends a code missing here
// straight to the base class, so a new case in its switch has no effect until its code is added to
// this list as well. Several base-class items are listed because roughing shows them only while
// additional profiling is on.
constexpr int OwnRoughTurningItems[] = {
    RoughTurning::RoughCutDepthItem,     RoughTurning::FirstPlungeItem,       RoughTurning::ChipControlItem,
    RoughTurning::ReversalModeItem,      RoughTurning::CleanupItem,           RoughTurning::RampingModeItem,
    RoughTurning::MultiRampItem,         RoughTurning::OmitLastPassItem,      RoughTurning::LevelDepthItem,
    RoughTurning::CleanupControlItem,    RoughTurning::CutConnectionItem,     RoughTurning::ProfileCutRegionsItem,
    RoughFinishTurning::FinishStrategyItem, RoughFinishTurning::CutFilletsItem, RoughFinishTurning::CutDepthItem,
    RoughFinishTurning::FinishPassesItem, RoughFinishTurning::SpringPassesItem, RoughFinishTurning::FinishDirectionItem,
    RoughFinishTurning::FinishDwellItem, RoughFinishTurning::StopAtItem,      RoughFinishTurning::OverlapItem,
    RoughFinishTurning::OmitReversalsItem, RoughFinishTurning::LevelAngleItem, RoughFinishTurning::CustomBoundaryItem,
    RoughFinishTurning::MachiningSequenceItem, RoughFinishTurning::InitialProfilePlungeItem,
    RoughTurning::ReliefPlungeItem,      RoughTurning::CutDwellItem,          RoughTurning::EngageLevelBlankItem,
    RoughTurning::EngageLevelPartItem,   RoughTurning::EngageLevelSafeItem,   RoughTurning::EngagePlungeItem,
    RoughTurning::EngageFirstPlungeItem, RoughTurning::RetractLevelBlankItem, RoughTurning::RetractLevelPartItem,
    RoughTurning::RetractPlungeItem,     RoughTurning::RetractFirstPlungeItem, RoughTurning::RoughLocalReturnItem,
    RoughTurning::ReliefCutItem,
};

// The cut-depth methods each family offers.
constexpr int RoughTurningDepthMasks[RoughTurning::Families] = {82562, 81924, 578, 163842};

// Plunge zig, plunge alternate and plunge castling start with a first plunge.
bool RoughTurningHasFirstPlunge(int strategy) { return strategy == 6 || strategy == 8 || strategy == 9; }
// These tests split strategies 0-9 into four families without overlap: 2-3 ramping, 4-5 contour,
// 6-9 plunge and 0-1 linear. The -1 that RoughStrategy gives without a builder passes none of
// them. Strategy 7 counts as plunge roughing but has no first plunge.
bool RoughTurningRampingStrategy(int strategy) { return strategy == 2 || strategy == 3; }
bool RoughTurningContourStrategy(int strategy) { return strategy == 4 || strategy == 5; }
bool RoughTurningPlungeStrategy(int strategy) { return strategy >= 6 && strategy <= 9; }
bool RoughTurningLinearStrategy(int strategy) { return strategy == 0 || strategy == 1; }
// The finish strategies with a second kind of cut to sequence, and those whose profile plunges first.
bool RoughTurningSequencedFinish(int finish) { return finish == 2 || finish == 3; }
// Callers fall back to finish strategy 2 when there are no cutting parameters: that value passes
// the sequence test above and fails this one, so the initial plunge then stays hidden.
bool RoughTurningPlungingFinish(int finish) { return finish == 6 || finish == 7; }

// Takes null because a widget exists only when its item is present; callers can then set the
// visibility of a whole group without testing each member.
void RoughTurningShow(Velkor::UICOMP* widget, bool shown)
{
    if (widget)
        widget->set_visibility(shown);
}

// The starting value for a bound menu; a missing builder reads as 0, the menu's first choice.
int RoughTurningIntOf(Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    return builder ? Velkor::CamBuilder::IntProperty(*builder, property, 0) : 0;
}

// A widget that was not created counts as having had no event, so update can ask about absent
// items too.
bool RoughTurningFired(Velkor::UICOMP* widget) { return widget && widget->ask_event(); }

// The memory block the data object owns.
void RoughTurningFreeCutDepthType(void* memory) { delete[] static_cast<std::int32_t*>(memory); }

// The non-cutting builder seen as the rough turning one. Callers take null to mean that there are
// no rough engage, retract or local return settings to work on, and skip that step.
Velkor::CamBuilder::NcmTurnRoughBuilder* RoughTurningNcm(Velkor::CamBuilder::RoughTurningBuilder* builder)
{
    return builder ? ObjectAs<Velkor::CamBuilder::NcmTurnRoughBuilder>(builder->GetNonCuttingBuilder(),
                                                                       Velkor::CamBuilder::NcmTurnRoughBuilderClassId)
                   : nullptr;
}

} // namespace

// The dialog's builder, checked against the rough turning class id. Callers must test for null
// before they use it; the exceptions are helpers reached only after such a test, such as
// SetRoughCutDepthSensitivity.
Velkor::CamBuilder::RoughTurningBuilder* RoughTurning::GetRoughTurningBuilder() const
{
    return ObjectAs<Velkor::CamBuilder::RoughTurningBuilder>(GetBuilder(),
                                                             Velkor::CamBuilder::RoughTurningBuilderClassId);
}

bool RoughTurning::CreateBuilder() { return CreateBuilderFromCollection(RoughTurningBuilderOperation); }

// The result is used as an index, both into the table of depth methods and into the cut-depth
// memory, so a caller has to reject -1 first. Strategy 3 gives RampingFamily, 7 gives
// PlungeFamily, and 10 or -1 gives -1.
int RoughTurning::FamilyOf(int strategy)
{
    if (RoughTurningLinearStrategy(strategy))
        return LinearFamily;
    if (RoughTurningRampingStrategy(strategy))
        return RampingFamily;
    if (RoughTurningContourStrategy(strategy))
        return ContourFamily;
    return RoughTurningPlungeStrategy(strategy) ? PlungeFamily : -1;
}

// The methods are a bit mask taken from the family's table entry; one entry is 578 = 512 + 64 + 2,
// and CreateRoughCutDepth uses those same three numbers to label methods. A strategy outside the
// families offers none, as 0.
int RoughTurning::CutDepthTypes(int strategy)
{
    const int family = FamilyOf(strategy);
    // The test for a negative family has to come before the table is indexed.
    return family < 0 ? 0 : RoughTurningDepthMasks[family];
}

// Used when the panel is created and again whenever its sensitivity is refreshed, so both give the
// same methods for a strategy. A null panel is left alone.
void RoughTurning::SetCutDepthTypes(Stepover* panel, int strategy)
{
    if (panel)
        panel->SetStepoverTypes(CutDepthTypes(strategy));
}

// Creates the widgets in groups, each group skipping the items that are not present. The widgets
// start from the values the builders hold, so the builder has to exist first.
void RoughTurning::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::RoughTurningBuilder* builder = GetRoughTurningBuilder();
    // Leaves the dialog uninitialized, since SetInitialized is reached only at the end.
    if (!builder || !m_paramObject)
        return;
    CreateStrategyWidgets(builder);
    CreateChipControlWidgets(builder);
    CreateProfileWidgets(builder);
    CreateRoughCutDepth(builder);
    // A missing rough non-cutting builder costs only the engage, retract and rough local return
    // panels; the rest of the dialog is still set up.
    if (Velkor::CamBuilder::NcmTurnRoughBuilder* ncm = RoughTurningNcm(builder)) {
        CreateNonCuttingPanels(ncm);
        if (IsItemPresent(RoughLocalReturnItem))
            set_m_roughLocalReturn(TurnRoughFinishLocalReturnFactory::Create(ncm->GetRoughLocalReturnBuilder()));
    }
    // The memory does not depend on the cut-depth item being present. RestoreCutDepthMethod tests
    // for the memory and for the panel separately.
    CreateCutDepthMemory();
    if ((GetOmFlags() & 0x4) == 0)
        OM__log(this);
    SetInitialized(true);
}

// Items 0, 6, 5, 14, 15, 7, 16, 17 and 3.
void RoughTurning::CreateStrategyWidgets(Velkor::CamBuilder::RoughTurningBuilder* b)
{
    // The ramping mode, the multi ramp and the omit-last-pass toggle live in the cutting
    // parameters, so they are created only when those are turning ones. The other widgets here use
    // the main builder.
    Velkor::CamBuilder::TurnCutParameters* c = GetTurnCutParameters();
    if (IsItemPresent(RoughStrategyItem))
        set_m_roughCutMethod(TurnRoughCutMethodFactory::Create(b->GetRoughCutMethodBuilder()));
    if (IsItemPresent(RoughDirectionItem))
        set_m_roughDirection(TurnRoughFinishDirectionFactory::Create(b->GetRoughDirectionBuilder()));
    // The choices stand in the order of the stored values, and other code counts on their
    // positions: SetItemSensitivity withdraws choice 3, "Cut Later", from strategies that are not
    // linear.
    if (IsItemPresent(ReversalModeItem))
        set_m_reversalMode(BoundEnum("Reversal Mode", {"As Level", "##01Inverse", "Closest", "Cut Later", "Omit"},
                                     RoughTurningIntOf(b, "reversal_mode"), b, "reversal_mode"));
    if (c && IsItemPresent(RampingModeItem))
        set_m_rampingMode(TurnRoughRampingModeFactory::Create(c->GetRampingMode()));
    if (c && IsItemPresent(MultiRampItem)) {
        // The pattern and its length form one item. SetMultiRampVisibility later hides the length
        // while the pattern is 0.
        Velkor::CamBuilder::MultiRamp* ramp = c->GetMultiRamp();
        set_m_multiRampPattern(BoundEnum("Multi Ramp Pattern", {"##203None", "Out Only", "Out and In"},
                                         ramp->GetPattern(), ramp, "pattern"));
        // One picture for each choice, in the order of the titles. These are the ramping-out
        // pictures; SetMultiRampVisibility exchanges titles and pictures together once the ramping
        // mode is known.
        const char* const pictures[] = {"none", "turn_multi_ramp_pattern_out", "turn_multi_ramp_pattern_out_in"};
        m_multiRampPattern->set_bitmaps(3, pictures);
        m_multiRampPattern->SetHQBitmap(false);
        set_m_maxRampLength(
            InheritableDoubleFactory::Create(const_cast<char*>("Max Ramp Length"), ramp->GetMaxRampLengthBuilder()));
    }
    // The order is fixed by the stored value: SetItemSensitivity keeps choices 0, 1 and 6 for all
    // strategies, and RoughWidgetImage picks the picture by the same position.
    if (IsItemPresent(CleanupItem))
        set_m_cleanupMode(BoundEnum("Cleanup",
                                    {"##204None", "All", "Steep Only", "All but Steep", "Level Only", "All but Level",
                                     "Down Only", "Per Reversal"},
                                    RoughTurningIntOf(b, "cleanup"), b, "cleanup"));
    if (c && IsItemPresent(OmitLastPassItem))
        set_m_omitLastPass(BoundToggle("Omit Last Pass", c, "omit_last_pass"));
    // Two widgets for one item: the depth field shows only while the mode reads 1, "Specify".
    if (IsItemPresent(LevelDepthItem)) {
        set_m_levelDepthMode(BoundEnum("Level Depth Mode", {"From Tool", "Specify"},
                                       RoughTurningIntOf(b, "level_depth_mode"), b, "level_depth_mode"));
        set_m_levelDepth(BoundDouble("Level Depth", b, "level_depth"));
    }
    if (IsItemPresent(FirstPlungeItem))
        set_m_firstPlunge(TurnRoughFirstPlungeFactory::Create(b->GetFirstPlungeBuilder()));
}

// Item 4: the chip-control mode with its increments, departure and first-plunge-only.
void RoughTurning::CreateChipControlWidgets(Velkor::CamBuilder::RoughTurningBuilder* b)
{
    // All five widgets belong to the one item code, so they are created together or not at all.
    if (!IsItemPresent(ChipControlItem))
        return;
    Velkor::CamBuilder::ChipControl* chip = b->GetChipControl();
    // The five members stay null here. The visibility, event and picture code copes with that.
    if (!chip)
        return;
    // SetChipControlVisibility relies on these positions: 1 and 3 take the constant increment, 2
    // and 4 the variable one, and 3 and 4 clear the chips instead of breaking them.
    set_m_chipControlModeOption(BoundEnum("Chip Control",
                                          {"##205None", "Constant Break", "Variable Break", "Constant Clear",
                                           "Variable Clear"},
                                          RoughTurningIntOf(chip, "type"), chip, "type"));
    set_m_chipControlConstantIncrement(InheritableDoubleFactory::Create(const_cast<char*>("Constant Increment"),
                                                                        chip->GetChipctrlConstIncrementBuilder()));
    // The increment list is not bound to a property as the menus are. It gets its builder here and
    // has to be told to read it again, which on_hijack does after a sub-dialog.
    TurnRoughVariableIncrementList* list = TurnRoughVariableIncrementListFactory::Create();
    if (list)
        list->SetIncrementBuilder(chip->GetVariableIncrementBuilder());
    set_m_chipControlVariableIncrement(list);
    set_m_chipControlDepartureDistance(
        InheritableDoubleFactory::Create(const_cast<char*>("Departure Distance"), chip->GetDistanceBuilder()));
    set_m_chipControlFirstPlungeOnly(BoundToggle("Use for Initial Plunge Only", chip, "first_plunge_only"));
}

// Items 8, 23, 19, 21, 20, 22, 24, 26, 25, 38 and 27.
void RoughTurning::CreateProfileWidgets(Velkor::CamBuilder::RoughTurningBuilder* b)
{
    // Nearly all these widgets are bound to the cutting parameters, so without turning ones the
    // whole group is skipped, including the safe distance, which is bound to the main builder.
    Velkor::CamBuilder::TurnCutParameters* c = GetTurnCutParameters();
    if (!c)
        return;
    if (IsItemPresent(AdditionalProfilingItem))
        set_m_additionalProfiling(BoundToggle("Additional Profiling", c, "additional_profiling"));
    if (IsItemPresent(ProfileCutRegionsItem))
        set_m_profileCutRegions(BoundEnum("Profile Cut Regions", {"Automatic Detection", "Same as Roughing"},
                                          RoughTurningIntOf(c, "profile_cut_regions"), c, "profile_cut_regions"));
    if (IsItemPresent(CleanupControlItem)) {
        set_m_cleanupControl(BoundEnum("Cleanup Control", {"Follow Shoulder", "Cut to Shoulder"},
                                       RoughTurningIntOf(c, "cleanup_control"), c, "cleanup_control"));
        m_cleanupControl->set_cue("Specify Cleanup Control");
    }
    // Creates the two ends of an angle range on one values builder and gives both the same cue.
    // The pair comes back minimum first, and the callers unpack it in that order.
    auto angles = [this](Velkor::CamBuilder::TurnValuesBuilder* builder, const char* minimum, const char* maximum,
                         const char* cue) {
        Velkor::UICOMP_double* fields[] = {BoundDouble(minimum, builder, "minimum"),
                                           BoundDouble(maximum, builder, "maximum")};
        for (Velkor::UICOMP_double* field : fields)
            field->set_cue(cue);
        return std::pair{fields[0], fields[1]};
    };
    if (IsItemPresent(SteepAnglesItem)) {
        auto [minimum, maximum] = angles(c->GetContourSteepAngle(), "Minimum Steep Angle", "Maximum Steep Angle",
                                         "Specify angles defining steep contour type");
        set_m_contourMinimumSteepAngle(minimum);
        set_m_contourMaximumSteepAngle(maximum);
    }
    if (IsItemPresent(LevelAnglesItem)) {
        auto [minimum, maximum] = angles(c->GetContourLevelAngle(), "Minimum Level Angle", "Maximum Level Angle",
                                         "Specify angles defining level contour type");
        set_m_contourMinimumLevelAngle(minimum);
        set_m_contourMaximumLevelAngle(maximum);
    }
    if (IsItemPresent(CutConnectionItem)) {
        set_m_cutConnection(BoundEnum("Cut Connection", {"Traverse", "Continuous Cuts"},
                                      RoughTurningIntOf(c, "cut_connection"), c, "cut_connection"));
        m_cutConnection->set_cue("Specify Cut Connection");
    }
    // The three fields belong to one stock object: a constant amount and separate amounts for
    // faces and radially. They share one cue and one item code.
    if (IsItemPresent(ProfileStockItem)) {
        Velkor::CamBuilder::TurnStock* stock = c->GetTurnProfileStock();
        set_m_constantProfileStock(
            InheritableDoubleFactory::Create(const_cast<char*>("##25Constant"), stock->GetConstantStock()));
        set_m_faceProfileStock(InheritableDoubleFactory::Create(const_cast<char*>("Face"), stock->GetFaceStock()));
        set_m_radialProfileStock(InheritableDoubleFactory::Create(const_cast<char*>("Radial"), stock->GetRadialStock()));
        for (InheritableDouble* field : {m_constantProfileStock, m_faceProfileStock, m_radialProfileStock})
            field->set_cue("Specify part stock for profile passes");
    }
    // The dwell type decides which field shows: 1 the seconds, 2 the revolutions, 0 neither.
    // SetItemSensitivity applies that rule.
    if (IsItemPresent(CutDwellItem)) {
        Velkor::CamBuilder::TurnCutDwell* dwell = c->GetCutDwell();
        set_m_dwellModes(BoundEnum("Dwell After Rough Cut", {"##206None", "##08Time", "Revolutions"}, dwell->GetType(),
                                   dwell, "type"));
        set_m_dwellTime(BoundDouble("Seconds", dwell, "time"));
        set_m_dwellRevolutions(BoundDouble("Revolutions", dwell, "revolutions"));
        // The casts give the braced list a single element type; the loop cannot deduce the list
        // from members of different widget classes.
        for (Velkor::UICOMP* field : {static_cast<Velkor::UICOMP*>(m_dwellModes), static_cast<Velkor::UICOMP*>(m_dwellTime),
                                      static_cast<Velkor::UICOMP*>(m_dwellRevolutions)})
            field->set_cue("Specify Dwell parameters");
    }
    if (IsItemPresent(ReliefPlungeItem)) {
        Velkor::CamBuilder::ReliefPlungeBuilder* relief = c->GetReliefPlunge();
        set_m_reliefPlungeModes(
            BoundEnum("Relief Plunge", {"##207None", "Distance to Wall"}, relief->GetType(), relief, "type"));
        set_m_reliefPlungeDistanceValue(BoundDouble("Distance", relief, "distance"));
        // Units of 0 mean a metric part. Only the first title differs between the two menus: "%"
        // is choice 1 in both, so the stored unit number keeps its place whatever the part's units
        // are.
        const bool metric = PART_ask_units(CONTEXT_ask_work_part()) == 0;
        set_m_reliefPlungeDistanceUnit(metric ? BoundEnum("", {"mm", "%"}, relief->GetUnit(), relief, "unit")
                                              : BoundEnum("", {"##07in", "%"}, relief->GetUnit(), relief, "unit"));
        m_reliefPlungeDistanceUnit->set_style_option(4);
        for (Velkor::UICOMP* field :
             {static_cast<Velkor::UICOMP*>(m_reliefPlungeModes), static_cast<Velkor::UICOMP*>(m_reliefPlungeDistanceValue),
              static_cast<Velkor::UICOMP*>(m_reliefPlungeDistanceUnit)})
            field->set_cue("Specify Relief Plunge parameters");
        // The distance sits below the menu with its unit on its right.
        Velkor::UIFW_dialog_layout& distance = m_reliefPlungeDistanceValue->ask_dialog_layout();
        distance.set_top_attachment(m_reliefPlungeModes);
        distance.set_right_attachment(m_reliefPlungeDistanceUnit);
        // The unit menu hangs from the mode menu as the distance field does, which puts the two on
        // the same row.
        m_reliefPlungeDistanceUnit->ask_dialog_layout().set_top_attachment(m_reliefPlungeModes);
    }
    if (IsItemPresent(ReliefCutItem))
        set_m_reliefCut(ReliefCutFactory::Create(c->GetReliefCut()));
    if (IsItemPresent(SafeDistanceItem)) {
        set_m_safeDistance(BoundDouble("Safe Distance", b, "safe_distance"));
        m_safeDistance->set_cue("Specify Safe Distance");
    }
}

// Item 1: the cut depth of roughing, its methods those of the strategy.
void RoughTurning::CreateRoughCutDepth(Velkor::CamBuilder::RoughTurningBuilder* b)
{
    // The titles set here are those for roughing other than plunge. SetRoughCutDepthSensitivity
    // changes the main title and the field title of method 2 when the strategy calls for a
    // stepover.
    if (!IsItemPresent(RoughCutDepthItem))
        return;
    set_m_roughStepover(StepoverFactory::Create(b->GetRoughStepoverBuilder()));
    if (!m_roughStepover)
        return;
    // Limits the methods to those of the strategy the builder holds at opening; later strategies
    // are applied by SetRoughCutDepthSensitivity through the same helper.
    SetCutDepthTypes(m_roughStepover, RoughStrategy());
    m_roughStepover->SetTypeTitle(nat110("Cut Depth"));
    m_roughStepover->SetTypeLabel(512, "##04Number of Levels");
    m_roughStepover->SetTypeLabel(64, "Individual");
    const char* const depth[] = {"Depth"};
    const char* const levels[] = {"##05Number of Levels"};
    // A field title is given per method as an array with its length; both methods here have a
    // single field.
    m_roughStepover->SetTypeFieldLabels(2, depth, 1);
    m_roughStepover->SetTypeFieldLabels(512, levels, 1);
}

// Items 28-36 on the non-cutting builder's engage and retract builders.
void RoughTurning::CreateNonCuttingPanels(Velkor::CamBuilder::NcmTurnRoughBuilder* n)
{
    using Get = Velkor::CamBuilder::TurnEngageRetractBuilder* (Velkor::CamBuilder::NcmTurnRoughBuilder::*)();
    // One row ties an item code to the builder behind the panel, the panel's title and the member
    // that keeps it. A new panel also needs a case in GetEngageRetractPanel, which component
    // lookup and sensitivity both use, and an entry in NonCuttingItems.
    struct Panel {
        int code;
        Get get;
        const char* label;
        void (RoughTurning::*set)(Velkor::CamUI::TurnEngageRetract*);
    };
    using N = Velkor::CamBuilder::NcmTurnRoughBuilder;
    // The engages have a "Safe" row with no counterpart among the retracts. "Part", "Plunge" and
    // "Initial Plunge" occur twice because NonCuttingItems puts engages and retracts on separate
    // pages.
    const Panel panels[] = {
        {EngageLevelBlankItem, &N::GetEngageLevelBlankBuilder, "##16Blank", &RoughTurning::set_m_engageLevelBlank},
        {EngageLevelPartItem, &N::GetEngageLevelPartBuilder, "Part", &RoughTurning::set_m_engageLevelPart},
        {EngageLevelSafeItem, &N::GetEngageLevelSafeBuilder, "Safe", &RoughTurning::set_m_engageLevelSafe},
        {EngagePlungeItem, &N::GetEngagePlungeBuilder, "Plunge", &RoughTurning::set_m_engagePlunge},
        {EngageFirstPlungeItem, &N::GetEngageFirstPlungeBuilder, "Initial Plunge", &RoughTurning::set_m_engageFirstPlunge},
        {RetractLevelBlankItem, &N::GetRetractLevelBlankBuilder, "##17Blank", &RoughTurning::set_m_retractLevelBlank},
        {RetractLevelPartItem, &N::GetRetractLevelPartBuilder, "Part", &RoughTurning::set_m_retractLevelPart},
        {RetractPlungeItem, &N::GetRetractPlungeBuilder, "Plunge", &RoughTurning::set_m_retractPlunge},
        {RetractFirstPlungeItem, &N::GetRetractFirstPlungeBuilder, "Initial Plunge",
         &RoughTurning::set_m_retractFirstPlunge},
    };
    // The member pointers are followed only for items that are present, so a builder is not even
    // asked for when its panel is not shown.
    for (const Panel& panel : panels)
        if (IsItemPresent(panel.code))
            (this->*panel.set)(TurnEngageRetractFactory::Create((n->*panel.get)(), panel.label, false));
}

// Sets up one cut-depth method per strategy family, kept in the data object. A block that is
// already there stays as it is, so the methods remembered in it survive a new initialization.
void RoughTurning::CreateCutDepthMemory()
{
    CstdDataObject* data = GetDataObject();
    if (!data || data->GetCustomData())
        return;
    // The data object frees the block from the moment it holds it; until
    // then the block is this step's.
    std::unique_ptr<std::int32_t[]> memory(new std::int32_t[Families]);
    // The first change to a family the user has not visited therefore brings up the default
    // method.
    std::fill(memory.get(), memory.get() + Families, DefaultCutDepthMethod);
    // Registered before the block is handed over, so the data object has the means to free it from
    // the start. The function uses delete[] on the same element type to match the array new above.
    data->SetFreeCustomDataFn("FreeCutDepthType", RoughTurningFreeCutDepthType);
    data->SetCustomData(memory.get());
    static_cast<void>(memory.release());
}

// The block belongs to the data object and callers must not free it. Null means that there is no
// data object or that no block has been stored yet.
std::int32_t* RoughTurning::GetCutDepthMemory() const
{
    CstdDataObject* data = GetDataObject();
    return data ? static_cast<std::int32_t*>(data->GetCustomData()) : nullptr;
}

// The one mapping from the nine engage and retract codes to their members. A null result means
// either another code or a panel that was not created, so callers test it before use.
TurnEngageRetract* RoughTurning::GetEngageRetractPanel(int code) const
{
    switch (code) {
    case EngageLevelBlankItem: return m_engageLevelBlank;
    case EngageLevelPartItem: return m_engageLevelPart;
    case EngageLevelSafeItem: return m_engageLevelSafe;
    case EngagePlungeItem: return m_engagePlunge;
    case EngageFirstPlungeItem: return m_engageFirstPlunge;
    case RetractLevelBlankItem: return m_retractLevelBlank;
    case RetractLevelPartItem: return m_retractLevelPart;
    case RetractPlungeItem: return m_retractPlunge;
    case RetractFirstPlungeItem: return m_retractFirstPlunge;
    default: return nullptr;
    }
}

// Gives the widgets behind each item of this class. Both component queries below go through it, so
// the count and the list cannot disagree.
LayerComponents RoughTurning::RoughComponents(int code) const
{
    auto* increments = static_cast<Velkor::UICOMP*>(static_cast<TurnRoughVariableIncrementList*>(m_chipControlVariableIncrement));
    switch (code) {
    case RoughStrategyItem: return LayerComponents::Of({m_roughCutMethod});
    case RoughCutDepthItem: return LayerComponents::Of({m_roughStepover});
    case FirstPlungeItem: return LayerComponents::Of({m_firstPlunge});
    // Items made of several widgets have to name all of them here, including those hidden at the
    // moment, because visibility is decided separately in SetItemSensitivity.
    case ChipControlItem:
        return LayerComponents::Of({m_chipControlModeOption, m_chipControlConstantIncrement, increments,
                                    m_chipControlDepartureDistance, m_chipControlFirstPlungeOnly});
    case ReversalModeItem: return LayerComponents::Of({m_reversalMode});
    case RoughDirectionItem: return LayerComponents::Of({m_roughDirection});
    case CleanupItem: return LayerComponents::Of({m_cleanupMode});
    case AdditionalProfilingItem: return LayerComponents::Of({m_additionalProfiling});
    case RampingModeItem: return LayerComponents::Of({m_rampingMode});
    case MultiRampItem: return LayerComponents::Of({m_multiRampPattern, m_maxRampLength});
    case OmitLastPassItem: return LayerComponents::Of({m_omitLastPass});
    case LevelDepthItem: return LayerComponents::Of({m_levelDepthMode, m_levelDepth});
    case CleanupControlItem: return LayerComponents::Of({m_cleanupControl});
    case LevelAnglesItem: return LayerComponents::Of({m_contourMinimumLevelAngle, m_contourMaximumLevelAngle});
    case SteepAnglesItem: return LayerComponents::Of({m_contourMinimumSteepAngle, m_contourMaximumSteepAngle});
    case CutConnectionItem: return LayerComponents::Of({m_cutConnection});
    case ProfileCutRegionsItem: return LayerComponents::Of({m_profileCutRegions});
    case ProfileStockItem:
        return LayerComponents::Of({m_constantProfileStock, m_faceProfileStock, m_radialProfileStock});
    case ReliefPlungeItem:
        return LayerComponents::Of({m_reliefPlungeModes, m_reliefPlungeDistanceValue, m_reliefPlungeDistanceUnit});
    case CutDwellItem: return LayerComponents::Of({m_dwellModes, m_dwellTime, m_dwellRevolutions});
    case SafeDistanceItem: return LayerComponents::Of({m_safeDistance});
    case RoughLocalReturnItem: return LayerComponents::Of({m_roughLocalReturn});
    case ReliefCutItem: return LayerComponents::Of({static_cast<Velkor::UICOMP*>(static_cast<ReliefCut*>(m_reliefCut))});
    default:
        // Depends on the engage and retract codes running without a gap from 28 to 36. A code for
        // anything else placed inside that range would be answered here as a missing panel and
        // would not reach the base class.
        if (code >= EngageLevelBlankItem && code <= RetractFirstPlungeItem)
            return LayerComponents::Of({GetEngageRetractPanel(code)});
        // The empty answer marks the item as not this class's, and the callers then ask
        // RoughFinishTurning.
        return {};
    }
}

int RoughTurning::GetComponentCount(int code)
{
    const LayerComponents layer = RoughComponents(code);
    return layer.own ? layer.Count() : RoughFinishTurning::GetComponentCount(code);
}

// The item index matters only to the base class; the items of this class are answered by code
// alone.
void RoughTurning::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(RoughComponents(code), components, count))
        RoughFinishTurning::GetComponents(code, itemIndex, components, count);
}

// Reads the builder and not the panel. The -1 for a missing builder falls in no family, so the
// family tests turn false and CutDepthTypes gives 0.
int RoughTurning::RoughStrategy() const
{
    Velkor::CamBuilder::RoughTurningBuilder* builder = GetRoughTurningBuilder();
    return builder ? builder->GetRoughCutMethodBuilder()->GetValue() : -1;
}

// Reads the toggle itself, so a dialog without item 8 counts as not profiling and the profile
// items governed by it are hidden.
bool RoughTurning::ProfilingOn() const { return m_additionalProfiling && m_additionalProfiling->ask_value(); }

// Lists the pages and items of the cutting sub-dialog for one strategy. Strategy 6 gets the chip
// control page, 3 the ramping page, and 4 neither but the cut connection item. The widgets are
// created separately by item code when the sub-dialog opens, so an item left out here is never
// created there.
ItemListWriter RoughTurning::CuttingItems(int s)
{
    ItemListWriter list;
    list.OpenTab("Strategy");
    list.Add(1017, nat110("Cutting"));
    list.AddEach({25, 38, 26, 134});
    // The same test as the item's visibility rule in SetItemSensitivity; the two should change
    // together.
    if (RoughTurningContourStrategy(s))
        list.Add(CutConnectionItem);
    list.AddEach({19, 1018});
    list.AddGroup(1017, "Cut Constraints", {131, 132});
    list.AddGroup(1019, "Cutter Clearance Angles", {141});
    list.CloseTab();
    // Chip control applies to plunge roughing alone, and SetChipControlVisibility hides its fields
    // for the other strategies as well.
    if (RoughTurningPlungeStrategy(s)) {
        list.OpenTab("Chip Control");
        list.AddGroup(1017, "Chip Control", {4});
        list.CloseTab();
    }
    list.OpenTab("Stock");
    list.AddGroup(1017, "Rough Stock", {133});
    list.AddGroup(1019, "Profile Stock", {24});
    list.AddGroup(1019, "Blank Stock", {126});
    list.AddGroup(1017, "Tolerances", {4037});
    list.CloseTab();
    list.OpenTab("Corners");
    list.AddGroup(1017, "Path Shape in Corners", {129, 130, 142});
    list.CloseTab();
    list.OpenTab("Contour Types");
    list.AddGroup(1017, "Face and Diameter Range", {128, 127});
    list.AddGroup(1017, "Steep and Level Range", {21, 20});
    list.CloseTab();
    // These three items are hidden outside strategies 2 and 3, so for other strategies the page
    // would have nothing to show.
    if (RoughTurningRampingStrategy(s)) {
        list.OpenTab("Ramping");
        list.AddGroup(1017, "Ramping", {14, 15, 16});
        list.CloseTab();
    }
    list.OpenTab("Profiling");
    list.AddGroup(1017, "Additional Profiling", {8});
    // Most of the items on this page follow the additional profiling toggle above them and are
    // hidden while it is off; see SetItemSensitivity.
    list.AddGroup(1017, "Path Settings", {23, 100, 105, 146, 140, 101, 106, 139, 107});
    list.AddGroup(1019, "Multiple Passes", {102, 103});
    list.AddGroup(1019, "Spring Passes", {104});
    list.CloseTab();
    return list;
}

// Level engages and retracts belong to all but plunge roughing; plunge
// moves to linear and plunge roughing.
ItemListWriter RoughTurning::NonCuttingItems(int s)
{
    const bool plunge = RoughTurningPlungeStrategy(s);
    // True for strategies 0-3 and 6-9, ramping included. Contour strategies 4 and 5 get level
    // moves only, as does the -1 of a missing builder.
    const bool plunges = plunge || RoughTurningLinearStrategy(s) || RoughTurningRampingStrategy(s);
    ItemListWriter list;
    list.OpenTab("Engage");
    list.Add(135);
    if (!plunge)
        list.Add(EngageLevelBlankItem);
    // The part moves are listed for every strategy, here and among the retracts, while the blank
    // and safe moves drop out for plunge roughing.
    list.Add(EngageLevelPartItem);
    if (!plunge)
        list.Add(EngageLevelSafeItem);
    if (plunges)
        list.AddEach({EngagePlungeItem, EngageFirstPlungeItem});
    list.CloseTab();
    list.OpenTab("Retract");
    list.Add(136);
    if (!plunge)
        list.Add(RetractLevelBlankItem);
    list.Add(RetractLevelPartItem);
    if (plunges)
        list.AddEach({RetractPlungeItem, RetractFirstPlungeItem});
    list.CloseTab();
    AddClearanceTabs(list, "##09From Point");
    // Both local returns share a page: the profile one can be reset from the rough one, which
    // ResetProfileLocalReturn carries out when it sees the event.
    list.OpenTab("Local Return");
    list.AddGroup(1017, "##01Rough", {37});
    list.AddGroup(1017, "##04Profile", {138});
    list.CloseTab();
    AddMoreTab(list);
    return list;
}

// The list is made afresh at each opening, so it follows the strategy chosen since the last one.
// The answer is -3 without a builder, the same value RunTurningSubDialog gives for that case.
int RoughTurning::CuttingDialog()
{
    if (!GetRoughTurningBuilder())
        return -3;
    return RunTurningSubDialog(CuttingItems(RoughStrategy()), false, "Rough Turning Cutting dialog pool",
                               "Cutting Parameters", "Specify cutting parameters", "UI_CAM_TURN_ROUGH_CUTTING");
}

// Works like CuttingDialog with the non-cutting list; the true argument marks it as such for the
// helper's report on a list that is too long.
int RoughTurning::NonCuttingDialog()
{
    if (!GetRoughTurningBuilder())
        return -3;
    return RunTurningSubDialog(NonCuttingItems(RoughStrategy()), true, "Rough Turning Non Cutting dialog pool",
                               "Non Cutting Moves", "Specify non cutting parameters", "UI_CAM_TURN_ROUGH_NON_CUT");
}

// Applies the rule for one item from the current strategy and the profiling toggle. It keeps no
// state between calls, so it has to run again after any change to either; update has that done for
// all items once something was handled.
void RoughTurning::SetItemSensitivity(int code)
{
    // This has to come first: the base class makes its own checks for the items that are not
    // listed.
    if (!IsOneOf(code, OwnRoughTurningItems)) {
        RoughFinishTurning::SetItemSensitivity(code);
        return;
    }
    if (!IsItemPresent(code) || !m_paramObject)
        return;
    Velkor::CamBuilder::RoughTurningBuilder* builder = GetRoughTurningBuilder();
    // Noted only while checking is switched on; otherwise the item is quietly left as it was.
    if (!builder) {
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "SetItemSensitivity:RoughTurning builder does not exist!");
        return;
    }
    const int s = RoughStrategy();
    const bool profiling = ProfilingOn();
    switch (code) {
    case RoughCutDepthItem: SetRoughCutDepthSensitivity(s); break;
    case FirstPlungeItem: RoughTurningShow(m_firstPlunge, RoughTurningHasFirstPlunge(s)); break;
    case ChipControlItem: SetChipControlVisibility(s); break;
    case ReversalModeItem:
        if (m_reversalMode) {
            m_reversalMode->set_visibility(RoughTurningLinearStrategy(s) || RoughTurningRampingStrategy(s));
            // A withdrawn choice the builder holds still shows, as the
            // cleanups below do, until the user picks another.
            m_reversalMode->set_option_visibility(3, RoughTurningLinearStrategy(s));
        }
        break;
    case CleanupItem:
        if (m_cleanupMode) {
            // "None", "All" and "Down Only" (0, 1 and 6) are offered for any strategy; the other
            // five only for linear roughing. Ramping strategy 2, for example, leaves three
            // choices.
            for (int choice = 0; choice < 8; ++choice)
                m_cleanupMode->set_option_visibility(choice, choice == 0 || choice == 1 || choice == 6 || RoughTurningLinearStrategy(s));
        }
        break;
    case RampingModeItem: RoughTurningShow(m_rampingMode, RoughTurningRampingStrategy(s)); break;
    case MultiRampItem: SetMultiRampVisibility(s); break;
    case OmitLastPassItem: RoughTurningShow(m_omitLastPass, RoughTurningRampingStrategy(s)); break;
    case LevelDepthItem:
        // Strategies 0-5 hide both widgets and 6-9 show the menu, with the depth only in mode 1.
        // An unknown strategy such as -1 matches neither branch and leaves the widgets as they
        // are.
        if (s >= 0 && s <= 5) {
            RoughTurningShow(m_levelDepthMode, false);
            RoughTurningShow(m_levelDepth, false);
        } else if (RoughTurningPlungeStrategy(s)) {
            RoughTurningShow(m_levelDepthMode, true);
            RoughTurningShow(m_levelDepth, m_levelDepthMode && m_levelDepthMode->ask_value() == 1);
        }
        break;
    case CleanupControlItem: RoughTurningShow(m_cleanupControl, RoughTurningContourStrategy(s)); break;
    case CutConnectionItem: RoughTurningShow(m_cutConnection, RoughTurningContourStrategy(s)); break;
    // From here on the profile's items follow the toggle: with no additional profiling there is no
    // profile pass for them to describe.
    case ProfileCutRegionsItem: RoughTurningShow(m_profileCutRegions, profiling); break;
    case FinishStrategyItem: RoughTurningShow(m_cutMethod, profiling); break;
    case CutFilletsItem: RoughTurningShow(m_filletsMode, profiling); break;
    case FinishPassesItem: RoughTurningShow(m_cutDepthAlternate, profiling); break;
    case SpringPassesItem:
        // The base class applies its own rule first, and the toggle then has the last word on the
        // panel. In the other order the base could undo the hiding.
        RoughFinishTurning::SetItemSensitivity(code);
        RoughTurningShow(m_springPasses, profiling);
        break;
    case FinishDirectionItem: RoughTurningShow(m_direction, profiling); break;
    case FinishDwellItem:
        RoughFinishTurning::SetItemSensitivity(code);
        RoughTurningShow(m_finishDwell, profiling);
        break;
    case CutDepthItem:
        RoughTurningShow(m_cutDepth, profiling);
        // The fields inside the panel are refreshed only while it is shown, after its visibility
        // has been set.
        if (m_cutDepth && profiling)
            m_cutDepth->UpdateSensitivity();
        break;
    case StopAtItem:
        // The finish strategy's rule, and nothing of the profile without profiling.
        RoughFinishTurning::SetItemSensitivity(code);
        // Hides but does not show: with profiling on, the base class's decision must stand, and
        // showing the widget here would override it.
        if (!profiling)
            RoughTurningShow(m_stopAt, false);
        break;
    case OverlapItem:
        RoughFinishTurning::SetItemSensitivity(code);
        // One way again, as for the stop position: which overlap field shows with profiling on is
        // left to the base class.
        if (!profiling)
            for (Velkor::UICOMP* field : {static_cast<Velkor::UICOMP*>(m_overlapMode),
                                          static_cast<Velkor::UICOMP*>(m_overlapDistance),
                                          static_cast<Velkor::UICOMP*>(m_overlapPercentage)})
                RoughTurningShow(field, false);
        break;
    // The counterpart of the reversal mode, which shows for strategies 0-3: this toggle shows for
    // 4 and above, and also for a missing strategy.
    case OmitReversalsItem: RoughTurningShow(m_omitReversals, s < 0 || s > 3); break;
    case LevelAngleItem:
        // The same field serves both kinds of roughing and only its title changes.
        if (m_levelOrStepAngle)
            m_levelOrStepAngle->SetLabel(RoughTurningPlungeStrategy(s) ? "Step Angle" : "Level Angle");
        break;
    case CustomBoundaryItem: SetCustomBoundarySensitivity(); break;
    case MachiningSequenceItem:
        if (m_machiningSequence) {
            // Finish strategy 2 stands in when there are no cutting parameters. The labels are set
            // even while the panel is hidden, so they are right when it shows again.
            const int finish = FinishStrategy(2);
            m_machiningSequence->set_visibility(profiling && RoughTurningSequencedFinish(finish));
            m_machiningSequence->SetSequenceLabels(finish);
        }
        break;
    case InitialProfilePlungeItem:
        RoughTurningShow(m_initialProfilePlunge, profiling && RoughTurningPlungingFinish(FinishStrategy(2)));
        break;
    case ReliefPlungeItem: {
        RoughTurningShow(m_reliefPlungeModes, true);
        Velkor::CamBuilder::TurnCutParameters* cut = GetTurnCutParameters();
        // The type comes from the builder here, whereas the dwell below reads its menu. Type 1,
        // "Distance to Wall", is the one that needs a distance and its unit.
        const bool distance = cut && cut->GetReliefPlunge()->GetType() == 1;
        RoughTurningShow(m_reliefPlungeDistanceValue, distance);
        RoughTurningShow(m_reliefPlungeDistanceUnit, distance);
        break;
    }
    case CutDwellItem: {
        RoughTurningShow(m_dwellModes, true);
        // A missing menu reads as 0, no dwell, which hides both value fields.
        const int type = m_dwellModes ? m_dwellModes->ask_value() : 0;
        RoughTurningShow(m_dwellTime, type == 1);
        RoughTurningShow(m_dwellRevolutions, type == 2);
        break;
    }
    case RoughLocalReturnItem:
        if (m_roughLocalReturn)
            m_roughLocalReturn->SetCompSensitivity();
        break;
    // Nothing to decide, but the case and the entry in the list keep the code from being passed to
    // the base class.
    case ReliefCutItem: break;
    default:
        // Only engage and retract codes get here, since the list at the top admits no other code
        // without a case of its own. Each panel then settles its own fields.
        if (TurnEngageRetract* panel = GetEngageRetractPanel(code))
            panel->SetCompSensitivity();
        break;
    }
}

// Needs the builder to exist, which its caller has already tested.
void RoughTurning::SetRoughCutDepthSensitivity(int s)
{
    if (!m_roughStepover)
        return;
    // From here on the stepover builder names the new strategy. RestoreCutDepthMethod reads this
    // value as the previous one, so it must run before this line: update calls CutMethodChanged
    // first and has the sensitivities set afterwards.
    GetRoughTurningBuilder()->GetRoughStepoverBuilder()->SetCutStrategy(s);
    SetCutDepthTypes(m_roughStepover, s);
    m_roughStepover->UpdateSensitivity();
    const bool plunge = RoughTurningPlungeStrategy(s);
    m_roughStepover->SetTypeTitle(nat110(plunge ? "##04Stepover" : "Cut Depth"));
    // Method 2 measures a sideways distance in plunge roughing and a depth otherwise; its single
    // field is retitled to match the panel title.
    const char* const label[] = {plunge ? "Distance" : "Depth"};
    m_roughStepover->SetTypeFieldLabels(2, label, 1);
}

// The chip-control fields by the mode chosen; the departure reads as a safe
// distance when the chips are cleared.
void RoughTurning::SetChipControlVisibility(int s)
{
    Velkor::UICOMP* variable =
        static_cast<Velkor::UICOMP*>(static_cast<TurnRoughVariableIncrementList*>(m_chipControlVariableIncrement));
    // The branches below pick by position: 0 mode, 1 constant, 2 variable, 3 departure, 4 first
    // plunge only. Changing this order changes what each mode shows.
    Velkor::UICOMP* const fields[] = {m_chipControlModeOption, m_chipControlConstantIncrement, variable,
                                      m_chipControlDepartureDistance, m_chipControlFirstPlungeOnly};
    // Chip control is for strategies 6-9; for any other, even the mode menu goes.
    if (!RoughTurningPlungeStrategy(s)) {
        for (Velkor::UICOMP* field : fields)
            RoughTurningShow(field, false);
        return;
    }
    RoughTurningShow(m_chipControlModeOption, true);
    const int mode = m_chipControlModeOption ? m_chipControlModeOption->ask_value() : 0;
    switch (mode) {
    // With no chip control only the menu stays, so the user can still switch it on.
    case 0:
        for (Velkor::UICOMP* field : {fields[1], fields[2], fields[3], fields[4]})
            RoughTurningShow(field, false);
        break;
    // Constant break and constant clear show the same fields. Mode 3, for example, shows the
    // increment, the distance and the toggle, and hides the list.
    case 1:
    case 3:
        for (Velkor::UICOMP* field : {fields[1], fields[3], fields[4]})
            RoughTurningShow(field, true);
        RoughTurningShow(variable, false);
        break;
    case 2:
    case 4:
        for (Velkor::UICOMP* field : {fields[2], fields[3], fields[4]})
            RoughTurningShow(field, true);
        RoughTurningShow(m_chipControlConstantIncrement, false);
        break;
    // Reached only for a mode outside 0-4: both increments are shown and the other fields keep
    // their state.
    default:
        RoughTurningShow(m_chipControlConstantIncrement, true);
        RoughTurningShow(variable, true);
        break;
    }
    if (m_chipControlDepartureDistance)
        m_chipControlDepartureDistance->SetLabel(mode == 3 || mode == 4 ? "Safe Distance" : "Departure Distance");
}

// Ramping out first or in first ramps once: no pattern then. The pattern's
// choices read in or out by the ramping mode.
void RoughTurning::SetMultiRampVisibility(int s)
{
    // Shows the pattern and the length only for strategies 2 and 3, and then narrows that by
    // ramping mode and by pattern.
    if (!RoughTurningRampingStrategy(s)) {
        RoughTurningShow(m_multiRampPattern, false);
        RoughTurningShow(m_maxRampLength, false);
        return;
    }
    RoughTurningShow(m_multiRampPattern, true);
    RoughTurningShow(m_maxRampLength, true);
    if (!m_multiRampPattern)
        return;
    // A missing ramping panel or menu counts as mode 0, which leads to the ramping-out titles.
    const int ramping = m_rampingMode && m_rampingMode->GetRampingModeComp()
                            ? m_rampingMode->GetRampingModeComp()->ask_value()
                            : 0;
    if (ramping == 2 || ramping == 3) {
        // The pattern is set to "None" before it is hidden, so that a multi ramp chosen earlier
        // does not stay in force where the user can no longer see it.
        m_multiRampPattern->set_value(0);
        RoughTurningShow(m_multiRampPattern, false);
        RoughTurningShow(m_maxRampLength, false);
        return;
    }
    // A length has a meaning only with a pattern, so pattern 0 hides it again.
    RoughTurningShow(m_maxRampLength, m_multiRampPattern->ask_value() != 0);
    // Modes 2 and 3 have already returned, so here mode 0 means ramping out and any other ramping
    // in. RoughWidgetImage uses the same test for its pictures.
    const bool in = ramping != 0 && ramping != 2;
    const char* const inLabels[] = {"##209None", "Ramp In only", "Ramp In/Out"};
    const char* const outLabels[] = {"##208None", "Ramp Out only", "Ramp Out/In"};
    const char* const inPictures[] = {"none", "turn_multi_ramp_pattern_in", "turn_multi_ramp_pattern_in_out"};
    const char* const outPictures[] = {"none", "turn_multi_ramp_pattern_out", "turn_multi_ramp_pattern_out_in"};
    // Only the wording and pictures change, not the value: pattern 1 reads "Ramp Out only" in
    // ramping mode 0 and "Ramp In only" in mode 1.
    m_multiRampPattern->set_titles(3, in ? inLabels : outLabels);
    m_multiRampPattern->set_bitmaps(3, in ? inPictures : outPictures);
}

// Answers for the plain widgets of this class. Null means the child is none of them and lets the
// caller go on looking, whereas "cd_no_picture" is a final answer. The builder must exist, because
// the chip distance branch uses it untested.
const char* RoughTurning::RoughWidgetImage(const Velkor::OM::Object* child) const
{
    Velkor::CamBuilder::TurnCutParameters* cut = GetTurnCutParameters();
    // The pictures have to stand in the order of the menu's values. A cleanup of 2 gives
    // "turn_cleanup_control_steep_only", and a value below 0 or past the end gives the no-picture
    // name instead of reading outside the list.
    auto pick = [](int value, std::initializer_list<const char*> images) {
        return value >= 0 && value < static_cast<int>(images.size()) ? images.begin()[value] : "cd_no_picture";
    };
    if (child == m_chipControlModeOption)
        return pick(m_chipControlModeOption->ask_value(),
                    {"turn_chip_control_none", "turn_chip_control_const_break", "turn_chip_control_var_break",
                     "turn_chip_control_const_clear", "turn_chip_control_var_clear"});
    if (child == m_chipControlConstantIncrement)
        return "turn_chip_control_constant_increment";
    if (m_chipControlVariableIncrement && child == m_chipControlVariableIncrement)
        return "turn_chip_control_variable_increment";
    if (child == m_chipControlDepartureDistance) {
        // The type is read from the builder, and 3 and 4, the clearing modes, make the distance a
        // safe distance, in line with the title set by SetChipControlVisibility.
        Velkor::CamBuilder::ChipControl* chip = GetRoughTurningBuilder()->GetChipControl();
        const int type = chip ? RoughTurningIntOf(chip, "type") : 0;
        return type == 3 || type == 4 ? "turn_chip_control_safe_distance" : "turn_chip_control_departure_distance";
    }
    if (child == m_chipControlFirstPlungeOnly)
        return m_chipControlFirstPlungeOnly->ask_value() ? "turn_chip_control_first_plunge_only_on"
                                                         : "turn_chip_control_first_plunge_only_off";
    if (child == m_multiRampPattern && cut) {
        const int ramping = m_rampingMode && m_rampingMode->GetRampingModeComp()
                                ? m_rampingMode->GetRampingModeComp()->ask_value()
                                : 0;
        const bool in = ramping != 0 && ramping != 2;
        // The pattern alone is not enough for a picture: 1 and 2 each stand for two movements,
        // depending on whether the ramping mode goes in or out.
        switch (cut->GetMultiRamp()->GetPattern()) {
        case 0: return "turn_multi_ramp_patterns_none";
        case 1: return in ? "turn_multi_ramp_patterns_ramp_in_only" : "turn_multi_ramp_patterns_ramp_out_only";
        case 2: return in ? "turn_multi_ramp_patterns_ramp_in_then_out" : "turn_multi_ramp_patterns_ramp_out_then_in";
        default: return "cd_no_picture";
        }
    }
    if (child == m_omitLastPass)
        return m_omitLastPass->ask_value() ? "turn_omit_last_pass_on" : "turn_omit_last_pass_off";
    if (child == m_maxRampLength)
        return "turn_maximum_ramping_length";
    if (child == m_additionalProfiling)
        return m_additionalProfiling->ask_value() ? "turn_additional_profiling_on" : "turn_additional_profiling_off";
    if (child == m_profileCutRegions)
        return pick(m_profileCutRegions->ask_value(),
                    {"turn_profile_cut_regions_automatic_detection", "turn_profile_cut_regions_same_as_roughing"});
    if (child == m_cleanupMode)
        return pick(m_cleanupMode->ask_value(),
                    {"turn_cleanup_control_none", "turn_cleanup_control_all", "turn_cleanup_control_steep_only",
                     "turn_cleanup_control_all_but_steep", "turn_cleanup_control_level_only",
                     "turn_cleanup_control_all_but_level", "turn_cleanup_control_down_only",
                     "turn_cleanup_control_per_reversal"});
    if (child == m_contourMinimumSteepAngle)
        return "turn_minimum_steep_angle";
    if (child == m_contourMaximumSteepAngle)
        return "turn_maximum_steep_angle";
    if (child == m_contourMinimumLevelAngle)
        return "turn_minimum_level_angle";
    if (child == m_contourMaximumLevelAngle)
        return "turn_maximum_level_angle";
    if (child == m_cutConnection)
        return pick(m_cutConnection->ask_value(), {"turn_cut_connection_traverse", "turn_cut_connection_continuous_cuts"});
    if (child == m_constantProfileStock)
        return "turn_profile_constant_stock";
    if (child == m_faceProfileStock)
        return "turn_profile_face_stock";
    if (child == m_radialProfileStock)
        return "turn_profile_radial_stock";
    if (child == m_dwellModes)
        return pick(m_dwellModes->ask_value(),
                    {"turn_cut_dwell_none", "turn_cut_dwell_time", "turn_cut_dwell_revolutions"});
    if (child == m_dwellTime)
        return "turn_dwell_time";
    if (child == m_dwellRevolutions)
        return "turn_dwell_revolutions";
    if (child == m_reliefPlungeModes)
        return pick(m_reliefPlungeModes->ask_value(), {"turn_relief_plunge_none", "turn_relief_plunge_distance_to_wall"});
    // The value and its unit describe one distance, so focus on either shows the same picture.
    if (child == m_reliefPlungeDistanceValue || child == m_reliefPlungeDistanceUnit)
        return "turn_relief_plunge_distance";
    if (child == m_safeDistance)
        return "turn_safe_distance";
    return nullptr;
}

ReliefCut* RoughTurning::GetReliefCut() const { return static_cast<ReliefCut*>(m_reliefCut); }

// The focused rough panels name their own pictures; the plain widgets theirs.
const char* RoughTurning::AskImageForActiveChild(Velkor::OM::Object* child)
{
    // Looks in three places in turn: the plain widgets, the panels created here, then the base
    // class. The test for a builder protects RoughWidgetImage, which needs one.
    if (child && GetRoughTurningBuilder()) {
        if (const char* image = RoughWidgetImage(child))
            return image;
        // Cast to the common base so that differing panel classes fit one list. Panels that were
        // not created are skipped by the null test.
        for (const CamCiBaseComp* panel :
             {static_cast<const CamCiBaseComp*>(m_rampingMode), static_cast<const CamCiBaseComp*>(m_roughCutMethod),
              static_cast<const CamCiBaseComp*>(m_roughDirection), static_cast<const CamCiBaseComp*>(m_roughLocalReturn), static_cast<const CamCiBaseComp*>(m_engageLevelBlank),
              static_cast<const CamCiBaseComp*>(m_engageLevelPart), static_cast<const CamCiBaseComp*>(m_engageLevelSafe),
              static_cast<const CamCiBaseComp*>(m_engagePlunge), static_cast<const CamCiBaseComp*>(m_engageFirstPlunge),
              static_cast<const CamCiBaseComp*>(m_retractLevelBlank), static_cast<const CamCiBaseComp*>(m_retractLevelPart),
              static_cast<const CamCiBaseComp*>(m_retractPlunge), static_cast<const CamCiBaseComp*>(m_retractFirstPlunge),
              static_cast<const CamCiBaseComp*>(GetReliefCut())})
            if (panel && child == panel)
                return PanelImage(panel);
    }
    return RoughFinishTurning::AskImageForActiveChild(child);
}

// Brings the dependent builders and panels in line with a newly chosen roughing method. It reads
// the strategy from the builder, so it relies on the method panel having stored the choice by the
// time its event is handled.
void RoughTurning::CutMethodChanged()
{
    Velkor::CamBuilder::RoughTurningBuilder* builder = GetRoughTurningBuilder();
    if (!builder)
        return;
    const int s = RoughStrategy();
    if (Velkor::CamBuilder::NcmTurnRoughBuilder* ncm = RoughTurningNcm(builder)) {
        ncm->GetRoughLocalReturnBuilder()->SetIsPlungeMode(RoughTurningPlungeStrategy(s));
        // The two profile moves, whose panels belong to the base class, are included because they
        // are told the roughing method too. All builders get the strategy before any panel is
        // updated, so no panel decides its visibility from a half-changed set.
        for (Velkor::CamBuilder::TurnEngageRetractBuilder* moves :
             {ncm->GetEngageFirstPlungeBuilder(), ncm->GetEngageLevelBlankBuilder(), ncm->GetEngageLevelPartBuilder(),
              ncm->GetEngageLevelSafeBuilder(), ncm->GetEngagePlungeBuilder(), ncm->GetRetractFirstPlungeBuilder(),
              ncm->GetRetractLevelBlankBuilder(), ncm->GetRetractLevelPartBuilder(), ncm->GetRetractPlungeBuilder(),
              ncm->GetEngageProfileBuilder(), ncm->GetRetractProfileBuilder()})
            moves->SetRoughCutMethod(s);
        for (TurnEngageRetract* panel : {m_engageFirstPlunge, m_engageLevelBlank, m_engageLevelPart, m_engageLevelSafe,
                                         m_engagePlunge, m_retractFirstPlunge, m_retractLevelBlank, m_retractLevelPart,
                                         m_retractPlunge, GetEngageProfile(), GetRetractProfile()})
            if (panel)
                panel->UpdatePanelVisibility();
    }
    // Done outside the non-cutting branch, since the cut depth has to follow the strategy even
    // without that builder.
    RestoreCutDepthMethod(s);
}

// Without the cut-depth panel (an item list without item 1) or without the
// memory there is nothing to keep or bring back.
void RoughTurning::RestoreCutDepthMethod(int s)
{
    // Keeps the method in use for the family being left and brings back the one last used in the
    // family being entered. Going from strategy 0 to 6 stores the menu's value in the linear slot
    // and shows the plunge slot, which holds the default on a first visit.
    std::int32_t* memory = GetCutDepthMemory();
    Velkor::UICOMP_enum* method = m_roughStepover ? m_roughStepover->GetStepoverTypeComp() : nullptr;
    if (!memory || !method)
        return;
    // The stepover builder still holds the old strategy here, because SetRoughCutDepthSensitivity
    // has not run yet; the argument is the new one.
    const int before = FamilyOf(GetRoughTurningBuilder()->GetRoughStepoverBuilder()->GetCutStrategy());
    const int after = FamilyOf(s);
    // Both numbers are about to be used as indexes into the memory, so an unknown strategy on
    // either side ends the step.
    if (before < 0 || after < 0)
        return;
    // Saved before the other slot is read. Within a family, as from strategy 0 to 1, both are the
    // same slot, and this order leaves the menu on its present method; reversed, an older value
    // would come back.
    memory[before] = method->ask_value();
    method->set_value(memory[after]);
}

// Any handled change may change what the strategies show: every item is refreshed.
Velkor::OM::UpdateResult RoughTurning::update()
{
    // Collects whether anything was handled and does not stop at the first event, so several
    // changes in one pass are all dealt with.
    bool handled = false;
    // Handled before the sensitivities are refreshed at the end, while the stepover builder still
    // names the previous strategy.
    if (RoughTurningFired(m_roughCutMethod)) {
        CutMethodChanged();
        handled = true;
    }
    // Widgets whose picture depends on their value have it refreshed; for the rest it is enough to
    // note the event.
    for (Velkor::UICOMP* pictured : {static_cast<Velkor::UICOMP*>(m_rampingMode),
                                     static_cast<Velkor::UICOMP*>(m_multiRampPattern),
                                     static_cast<Velkor::UICOMP*>(m_omitLastPass)})
        if (RoughTurningFired(pictured)) {
            UpdateImage(pictured);
            handled = true;
        }
    if (CustomBoundaryButtons(UI_TROPR__edit_inherited_geom, UI_TROPR__display_inherited_geom))
        handled = true;
    if (RoughTurningFired(m_levelDepthMode) || RoughTurningFired(m_levelDepth))
        handled = true;
    Velkor::UICOMP* variable =
        static_cast<Velkor::UICOMP*>(static_cast<TurnRoughVariableIncrementList*>(m_chipControlVariableIncrement));
    for (Velkor::UICOMP* chip : {static_cast<Velkor::UICOMP*>(m_chipControlModeOption),
                                 static_cast<Velkor::UICOMP*>(m_chipControlConstantIncrement), variable,
                                 static_cast<Velkor::UICOMP*>(m_chipControlDepartureDistance),
                                 static_cast<Velkor::UICOMP*>(m_chipControlFirstPlungeOnly)})
        if (RoughTurningFired(chip)) {
            UpdateImage(chip);
            handled = true;
        }
    // A sub-dialog may change values that this dialog shows, so it is refreshed whatever the
    // sub-dialog answers.
    if (Velkor::UICOMP_button* cutting = GetCuttingButton(); RoughTurningFired(cutting)) {
        CuttingDialog();
        refresh_dialog();
        handled = true;
    }
    for (Velkor::UICOMP* pictured : {static_cast<Velkor::UICOMP*>(m_additionalProfiling),
                                     static_cast<Velkor::UICOMP*>(m_profileCutRegions),
                                     static_cast<Velkor::UICOMP*>(m_cleanupControl),
                                     static_cast<Velkor::UICOMP*>(m_cutConnection),
                                     static_cast<Velkor::UICOMP*>(m_dwellModes),
                                     static_cast<Velkor::UICOMP*>(m_reliefPlungeModes)})
        if (RoughTurningFired(pictured)) {
            UpdateImage(pictured);
            handled = true;
        }
    // These need no new picture, since theirs does not depend on the value entered; the event only
    // has to lead to a refresh.
    for (Velkor::UICOMP* plain :
         {static_cast<Velkor::UICOMP*>(m_contourMinimumSteepAngle), static_cast<Velkor::UICOMP*>(m_contourMaximumSteepAngle),
          static_cast<Velkor::UICOMP*>(m_contourMinimumLevelAngle), static_cast<Velkor::UICOMP*>(m_contourMaximumLevelAngle),
          static_cast<Velkor::UICOMP*>(m_constantProfileStock), static_cast<Velkor::UICOMP*>(m_faceProfileStock),
          static_cast<Velkor::UICOMP*>(m_radialProfileStock), static_cast<Velkor::UICOMP*>(m_dwellTime),
          static_cast<Velkor::UICOMP*>(m_dwellRevolutions), static_cast<Velkor::UICOMP*>(m_reliefPlungeDistanceUnit),
          static_cast<Velkor::UICOMP*>(m_safeDistance)})
        if (RoughTurningFired(plain))
            handled = true;
    if (Velkor::UICOMP_button* nonCutting = GetNonCuttingButton(); RoughTurningFired(nonCutting)) {
        NonCuttingDialog();
        refresh_dialog();
        handled = true;
    }
    if (RoughTurningFired(m_roughLocalReturn))
        handled = true;
    // This and the next step report an event of their panels as handled even when no value had to
    // be copied.
    if (ResetProfileLocalReturn())
        handled = true;
    if (ShareEngageSafeDistance())
        handled = true;
    TurnEngageRetract* retractProfile = GetRetractProfile();
    // Noted before the base class handles its events and used after it, so that moving the focus
    // is the last thing done, once visibility is settled.
    const bool retractProfileEvent = retractProfile && retractProfile->ask_event();
    // Called even when nothing was handled here, because the base class has events of its own to
    // look at.
    const Velkor::OM::UpdateResult result = FinishSubclassUpdate(handled);
    if (retractProfileEvent)
        FocusRetractProfilePoint();
    return result;
}

// The safe distance of the level-blank, plunge and first-plunge engages is one.
bool RoughTurning::ShareEngageSafeDistance()
{
    // The level part and level safe engages are left out: their distances stay independent.
    TurnEngageRetract* const panels[] = {m_engageLevelBlank, m_engagePlunge, m_engageFirstPlunge};
    TurnEngageRetract* fired = nullptr;
    // Takes the first panel with an event, in the order above, as the source. Should two have
    // fired together, the later one is overwritten with the first one's distance.
    for (TurnEngageRetract* panel : panels)
        if (!fired && panel && panel->ask_event())
            fired = panel;
    if (!fired)
        return false;
    auto builderOf = [](TurnEngageRetract* panel) {
        return panel ? ObjectAs<Velkor::CamBuilder::TurnEngageRetractBuilder>(
                           panel->GetCompBuilder(), Velkor::CamBuilder::TurnEngageRetractBuilderClassId)
                     : nullptr;
    };
    if (Velkor::CamBuilder::TurnEngageRetractBuilder* source = builderOf(fired)) {
        // Copied on any event of the panel, not just an edit of this field. If the blank engage
        // holds 3.0, the plunge and initial plunge engages get 3.0 as well.
        const double distance = source->GetSafeDistance();
        for (TurnEngageRetract* panel : panels)
            if (panel != fired)
                if (Velkor::CamBuilder::TurnEngageRetractBuilder* target = builderOf(panel))
                    target->SetSafeDistance(distance);
    }
    // The builders were changed behind the panels, so each panel that exists has to be refreshed
    // to show the shared distance.
    for (TurnEngageRetract* panel : panels)
        if (panel)
            panel->refresh_dialog();
    return true;
}

// A point retract after the last level: the point field takes the focus.
void RoughTurning::FocusRetractProfilePoint()
{
    // All three retract panels and the point field are needed for the decision; without any one of
    // them the focus stays where it is.
    TurnEngageRetract* profile = GetRetractProfile();
    if (!profile || !m_retractLevelBlank || !m_retractLevelPart || !profile->GetPointField())
        return;
    // Type 5 is the retract to a point; for other types there is nothing to pick.
    if (profile->GetEngageRetractType() != 5)
        return;
    // When a level retract is of the point type too, the focus is not taken at once. It then goes
    // to the profile's point only if that field already had it and the direction was just changed,
    // which asks for it again.
    const bool levelPoints =
        m_retractLevelBlank->GetEngageRetractType() == 5 || m_retractLevelPart->GetEngageRetractType() == 5;
    const bool pointFocused = Velkor::UIFW::FindInFocus(profile) == profile->GetPointField();
    if (!levelPoints || (pointFocused && profile->GetDirectionChanged()))
        UIFW_ask_uifw()->SetFocus(profile->GetPointField());
}

// Answers whether the panel had an event, whether or not that was a reset, so that update
// refreshes in both cases.
bool RoughTurning::ResetProfileLocalReturn()
{
    if (!m_localReturn || !m_localReturn->ask_event())
        return false;
    auto* profile = ObjectAs<Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilder>(
        m_localReturn->GetCompBuilder(), Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilderClassId);
    // The panel's reset button leaves a flag in its builder. It is cleared after the copy; left
    // set, the next ordinary edit would overwrite the profile's settings again.
    if (profile && profile->GetIsResetFromRoughingButtonEvent()) {
        CopyRoughLocalReturn();
        profile->SetIsResetFromRoughingButtonEvent(false);
        // The panel shows what its builder now holds, the unbound limit units too.
        m_localReturn->refresh_dialog();
        ShowLimitModes(m_localReturn);
        m_localReturn->SetCompSensitivity();
        // The point field is given the copied point explicitly, and the resequence list is updated
        // after it to match the copied order.
        if (m_localReturn->GetPointField())
            m_localReturn->GetPointField()->set_point_tag(profile->GetLocalRtnPt());
        m_localReturn->UpdateResequenceList();
    }
    return true;
}

// Every setting of the rough local return, in the profile's terms: the
// profile counts passes only, so cuts and levels become passes. The limit
// not shown is copied first, so that the shown one is the one its field reads.
void RoughTurning::CopyRoughLocalReturn()
{
    // Copies from the rough local return builder to the profile's, both held by the non-cutting
    // builder. If any of the three is missing, nothing is changed.
    Velkor::CamBuilder::NcmTurnRoughBuilder* ncm = RoughTurningNcm(GetRoughTurningBuilder());
    if (!ncm)
        return;
    Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilder* rough = ncm->GetRoughLocalReturnBuilder();
    Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilder* profile = ncm->GetLocalReturnBuilder();
    if (!rough || !profile)
        return;
    const int mode = rough->GetLocalRtnMode();
    // Modes 4 and 5 become 3 and the rest carry over unchanged: a rough mode of 5 arrives as 3 and
    // a mode of 2 as 2. The count below goes into the number of passes to suit.
    profile->SetLocalRtnMode(mode == 4 || mode == 5 ? 3 : mode);
    profile->SetLocalDistance(rough->GetLocalDistance());
    profile->SetLocalTime(rough->GetLocalTime());
    profile->SetNumberOfPasses(rough->GetLocalCount());
    profile->SetAdjustmentMode(rough->GetAdjustmentMode());
    // The limit mode is 0 or 1, so 1 - lower is the other one. With mode 1, limit 0 is written
    // first and limit 1 last, and then the mode itself is set.
    const int lower = rough->GetLowerLimitMode();
    profile->SetLowerLimit(1 - lower, rough->GetLowerLimitOf(1 - lower));
    profile->SetLowerLimit(lower, rough->GetLowerLimitOf(lower));
    profile->SetLowerLimitMode(lower);
    // The upper limit follows the same order for the same reason.
    const int upper = rough->GetUpperLimitMode();
    profile->SetUpperLimit(1 - upper, rough->GetUpperLimitOf(1 - upper));
    profile->SetUpperLimit(upper, rough->GetUpperLimitOf(upper));
    profile->SetUpperLimitMode(upper);
    // The return-point mode follows the point.
    profile->SetLocalRtnPt(rough->GetLocalRtnPt());
    profile->SetReturnMoveMode(rough->GetReturnMoveMode());
    profile->SetFrequency(rough->GetFrequency());
    profile->SetOutputStop(rough->GetOutputStop());
    profile->SetOutputOpstop(rough->GetOutputOpstop());
    profile->SetOutputOpskip(rough->GetOutputOpskip());
    profile->SetOutputOperatorMsg(rough->GetOutputOperatorMsg());
    profile->SetLocalOperatorMsg(rough->GetLocalOperatorMsg());
    // The dwell is output while a unit is chosen: the unit carries the flag.
    profile->SetDwell(rough->GetDwell());
    profile->SetDwellUnit(rough->GetDwellUnit());
    const std::vector<int>& order = rough->GetLocalRtnOrder();
    // The length is set before the elements so that each position written already exists in the
    // target.
    profile->SetLocalRtnOrderCount(static_cast<int>(order.size()));
    for (int position = 0; position < static_cast<int>(order.size()); ++position)
        profile->SetLocalRtnOrderElement(position, order[static_cast<std::size_t>(position)]);
    // The events are objects in their own right, so they are duplicated and not merely pointed to;
    // both returns can then be edited separately.
    CopyPathEvents(rough->GetStartOfPathBuilder(), profile->GetStartOfPathBuilder());
    CopyPathEvents(rough->GetEndOfPathBuilder(), profile->GetEndOfPathBuilder());
}

// The target never points at events it no longer owns: what it held is
// deleted and cleared before the source's, if any, are copied.
void RoughTurning::CopyPathEvents(Velkor::CamBuilder::PostEventsCiBuilder* source,
                                  Velkor::CamBuilder::PostEventsCiBuilder* target)
{
    // Replaces the target's path events by a copy of the source's. Without either side the target
    // keeps what it has.
    if (!source || !target)
        return;
    const Velkor::OM::tag_t held = target->GetUdeEvents();
    // When both sides hold the same events object it is not deleted, since the source still needs
    // it; the target is then given its own copy below. A tag of 0 means that nothing is held.
    if (held != 0 && held != source->GetUdeEvents()) {
        if (Velkor::OM::Object* old = OM_ask_object_of_tag(held))
            OM_delete_object(old);
        target->SetUdeEvents(0);
    }
    // The source's events object; its copy is made of the same class.
    if (auto* events = static_cast<Velkor::CamBuilder::UdePath*>(OM_ask_object_of_tag(source->GetUdeEvents()))) {
        // Created from the class id of the source's object, so a copy keeps the actual class even
        // where it is more specific than UdePath.
        auto* copy = static_cast<Velkor::CamBuilder::UdePath*>(
            Velkor::OM::ObjectFactory::CreateObject(events->GetClassId(), 1, nullptr));
        copy->SetEvents(events->GetEvents());
        target->SetUdeEvents(OM_ask_object_tag(copy));
        // The target's event set is tied to the new object as well; otherwise it would still
        // reflect the events it had before.
        if (Velkor::CamBuilder::UdeSet* set = target->GetUdeSet())
            set->SyncBuiderToPath(OM_ask_object_tag(copy));
    }
    // Copied even when the source has no events, so the status matches the source in either case.
    target->SetUdeEventsStatus(source->GetUdeEventsStatus());
}

// The first plunge panel is this class's own addition; the avoidance panels themselves are left to
// the base class.
void RoughTurning::UpdateAvoidancePanels()
{
    if (m_firstPlunge)
        m_firstPlunge->UpdateDisplay();
    RoughFinishTurning::UpdateAvoidancePanels();
}

// The ramping mode, the chip-control increments and the rough local
// return's limit units are not bound: they show what the builders hold now.
void RoughTurning::on_hijack()
{
    // The base class goes first and sees to the profile local return; the rest brings this class's
    // unbound widgets up to date.
    RoughFinishTurning::on_hijack();
    if (!GetRoughTurningBuilder())
        return;
    Velkor::CamBuilder::TurnCutParameters* cut = GetTurnCutParameters();
    // Only the menu's value is set from the builder here. What depends on the ramping mode, such
    // as the multi ramp titles, changes when the item sensitivities are next set.
    if (cut && m_rampingMode && m_rampingMode->GetRampingModeComp())
        m_rampingMode->GetRampingModeComp()->set_value(cut->GetRampingMode()->GetValue());
    if (auto* increments = static_cast<TurnRoughVariableIncrementList*>(m_chipControlVariableIncrement))
        increments->RefreshItems();
    ShowLimitModes(m_roughLocalReturn);
    SyncAvoidancePathPoints();
}

} // namespace Velkor::CamUI
