/*
 * Builds the feeds and speeds dialog on a feeds builder and carries edits between its widgets and
 * that builder. Initialisation creates the groups and files their widgets in member arrays by
 * place; the update handlers find the widgets again through the same places, so creation order and
 * place enums must agree. Editing the cut feed, spindle speed, surface speed or feed per tooth
 * makes the calculator button beside it sensitive, and that sensitivity is the record of a pending
 * value. Pressing a calculator recalculates from its value and clears all pending marks. One
 * pending value is resolved on apply, two or more keep the dialog from being accepted.
 */
#include "operations/CamUI_Feeds.hxx"
#include "operations/CamUI_FeedsGroups.hxx"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "artisan/FeedsBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableExtendFeed.hxx"
#include "framework/CamUI_InheritableFeed.hxx"
#include "framework/CamUI_InheritableFeedMode.hxx"
#include "framework/CamUI_InheritableText.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_Visibility.hxx"
#include "framework/CamUI_WholeNumber.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machina/FeedsTable.hxx"
#include "machina/ParamLabels.hxx"
#include "machina/Setup.hxx"
#include "operations/CamUI_FeedsGroups.hxx"
#include "toolbelt/Messages.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* FeedsBuilderInterface = "CAM.FeedsBuilder";
// These three codes select the journalled call made through the interface above; each call passes
// the builder's tag first and then its own arguments.
constexpr int FeedsSetMachiningData = 19;
constexpr int FeedsSpindleOutput = 24;
constexpr int FeedsRecalculate = 26;
constexpr const char* CalculatorIcon = "calculator_sc";
constexpr const char* CalculatorTooltip = "Calculate Feeds and Speeds based on this value";
constexpr const char* InconsistentMessage = "Feeds and Speeds must be updated by choosing one of the calculator buttons.";
constexpr int InconsistentMessageCode = -1;
constexpr int RangeTextSetting = 132;
constexpr const char* TableErrorTitle = " Feeds Speeds Error";
// A table percentage whose magnitude is no larger than this counts as not given, so rounding noise
// around zero does not become a feed.
constexpr double NoPercentage = 1e-10;

// Parameter indexes, not places: they find a field through GetComponentByParamIndex and a value in
// the builder, whatever group the field sits in.
constexpr int SurfaceSpeedIndex = 4003;
constexpr int FeedPerToothIndex = 4004;
constexpr int SpindleSpeedIndex = 4005;
constexpr int RapidIndex = 10;
constexpr int CutIndex = 17;

// Places in the member arrays.
enum AutomaticPlace { MachiningDataPlace, SurfaceSpeedPlace, SurfaceCalculatorPlace, FeedPerToothPlace,
                      // The order must match the member list in GetGroupAutomaticSettings, which
                      // files its first five widgets by position and the nested group at the sixth
                      // place.
                      ToothCalculatorPlace, AutomaticMorePlace };
// Follows the member list of GetGroupSpindleSpeed: toggle 0, speed 1, calculator 2, nested
// settings group 3.
enum SpindlePlace { SpindleTogglePlace, SpindleSpeedPlace, SpindleCalculatorPlace, SpindleSettingsPlace };
enum SettingsPlace { OutputModePlace, DirectionPlace, RangeTogglePlace, RangeTextPlace, TextTogglePlace, TextTextPlace };
// From the rapid group on, GetGroupFeedRates takes the place from the number of members so far:
// the three nested groups get 2 to 4 and the optimisation widgets 5 to 13. A widget inserted in
// one list without the other shifts the lookups after it.
enum FeedRatesPlace { CutPlace, CutCalculatorPlace, RapidGroupPlace, MoreGroupPlace, UnitsGroupPlace,
                      OptimizePlace, StepoverPlace, DepthPlace, RangePlace, PercentLowerPlace, PercentUpperPlace,
                      ConstantLowerPlace, ConstantUpperPlace, IntervalPlace };
enum RapidPlace { RapidOutputPlace, RapidFeedPlace };
enum UnitsPlace { NonCutUnitPlace, NonCutUpdatePlace, CutUnitPlace, CutUpdatePlace };

// GetGroupUnits picks one of the two caption lists by the part's units. Both have the same length
// and order, so a choice keeps its position in either.
constexpr const char* MetricFeedUnits[] = {"##127None", "mmpm", "mmpr", "Rapid", "%Cut"};
constexpr const char* InchFeedUnits[] = {"##01none", "ipm", "ipr", "Rapid", "%Cut"};
constexpr const char* OutputModes[] = {"RPM", "SFM", "SMM", "##125None"};
constexpr const char* Directions[] = {"##126None", "CLW", "CCLW"};
constexpr const char* FeedRateRanges[] = {"% Feed Rate", "##20Constant"};
// The "More" feeds, in the order they are shown.
constexpr int MoreFeedIndexes[] = {13, 11, 18, 19, 16, 12, 14, 15};
// The feeds a reset from the table reads and writes, in this order.
constexpr int TableFeedIndexes[] = {11, 17, 18, 13, 19, 12, 14};
// The approach-type feeds: rapid when the table gives them no percentage.
constexpr int ApproachFeedIndexes[] = {11, 12, 13, 14};

// Lets literals go to factories that take a non-const pointer. The text is still constant, so the
// receiver must not write through it.
char* FeedsLabel(const char* text) { return const_cast<char*>(text); }

Velkor::UICOMP_button* NewCalculator()
{
    Velkor::UICOMP_button* calculator = Velkor::UICOMP_buttonFactory::ActionIcon("", CalculatorIcon);
    calculator->SetTooltipText(CalculatorTooltip);
    // GetActiveCalculators counts sensitive buttons, so a new calculator has to start insensitive
    // or a freshly opened dialog would already report pending values.
    calculator->set_sensitivity(false);
    return calculator;
}

// A limit or setting of feed-rate optimisation: above 0, or from `minimum` on.
Velkor::UICOMP_double* NewOptimizationValue(const char* label, double value, double minimum, bool inclusive)
{
    Velkor::UICOMP_double* field = Velkor::UICOMP_doubleFactory::Create(label, value, 0);
    field->set_minimum(minimum);
    // With minimum 0 and inclusive false, 0 itself is out of range. The length interval passes
    // true, so in a metric part exactly 0.1 is still accepted.
    Velkor::UI::FW::SetLogicalProperty(field, "MinInclusive", inclusive);
    return field;
}

// Puts a value field and its calculator on one row below `above`, with the field's right side tied
// to the button.
void AttachBeside(Velkor::UICOMP* value, Velkor::UICOMP* calculator, Velkor::UICOMP* above)
{
    Velkor::UIFW_dialog_layout& button = calculator->ask_dialog_layout();
    button.set_top_attachment(above);
    button.set_right_attachment(nullptr);
    Velkor::UIFW_dialog_layout& field = value->ask_dialog_layout();
    field.set_right_attachment(calculator);
    field.set_top_attachment(above);
    field.set_left_attachment(nullptr);
}

int FeedIndexOf(int paramIndex)
{
    int feed = PARAM_ask_feed_index_of_param_index(paramIndex);
    // The feed index addresses the fixed arrays of the table record, so anything outside them
    // becomes -1, which callers skip before indexing.
    return feed >= 0 && feed < PARAM_FEEDRATE_OPTS_FEEDS ? feed : -1;
}

bool IsApproachFeed(int paramIndex)
{
    for (int index : ApproachFeedIndexes)
        if (index == paramIndex)
            return true;
    return false;
}

// Class-checked lookup for the inheritable fields; callers test the result for null. Plain widgets
// are cast statically instead and rely on their place alone.
template <class T>
T* MemberAs(Velkor::UICOMP* member, int classId)
{
    return ObjectAs<T>(member, classId);
}

} // namespace

// The member is kept as the base builder, which is enough for the parameter object and validation.
// The feeds and speeds need the derived class, and callers test for null.
Velkor::CamBuilder::FeedsBuilder* Feeds::GetFeedsBuilder()
{
    return ObjectAs<Velkor::CamBuilder::FeedsBuilder>(m_feedsBuilder, Velkor::CamBuilder::FeedsBuilderClassId);
}

void Feeds::implement_init(Velkor::OM::MethodicObject* data)
{
    // Has to come first: GetFeedsBuilder and IsMethodFeeds both read this member, and the choice
    // of groups below depends on them.
    set_m_feedsBuilder(
        ObjectAs<Velkor::CamBuilder::FeedsBaseBuilder>(data, Velkor::CamBuilder::FeedsBaseBuilderClassId));
    Velkor::CamBuilder::FeedsBuilder* builder = GetFeedsBuilder();
    // A method has feed rates but no automatic settings or spindle group. Code that reaches into
    // those two groups therefore has to cope with missing widgets.
    if (IsMethodFeeds()) {
        set_title("Feeds");
        set_cue("Specify feeds parameters");
    } else {
        set_title("Feeds and Speeds");
        set_m_groupAutomaticSettings(GetGroupAutomaticSettings("Automatic Settings", builder));
        set_m_groupSpindleSpeed(GetGroupSpindleSpeed("Spindle Speed", builder));
        set_cue("Specify feeds and speeds parameters");
    }
    set_m_groupFeedRates(GetGroupFeedRates("Feed Rates", builder));
    // The group functions return null without a feeds builder, so the groups that exist are
    // counted: 1 for a method, 3 for other objects, 0 when there is no usable builder.
    int groups = 0;
    for (Velkor::UICOMP* group : {static_cast<Velkor::UICOMP*>(m_groupAutomaticSettings),
                                  static_cast<Velkor::UICOMP*>(m_groupSpindleSpeed),
                                  static_cast<Velkor::UICOMP*>(m_groupFeedRates)})
        groups += group ? 1 : 0;
    set_m_numberOfDialogItems(groups);
    set_reset_visibility(false);
    if (Velkor::UIFW_options* options = ask_ui_options())
        options->SetFavoriteMenuDisabled(true);
    // Runs after the groups and the item count are set, so the base class finds a complete dialog.
    post_init();
}

// True for the parameters of a milling or drilling method. Without a builder or a parameter object
// the answer is false, and the dialog is laid out as for an operation.
bool Feeds::IsMethodFeeds()
{
    Velkor::PARAM* param = m_feedsBuilder ? m_feedsBuilder->GetParamObject() : nullptr;
    return param && (param->IsOfClass(Velkor::MILL_mthdClassId) || param->IsOfClass(Velkor::DRILL_mthdClassId));
}

// Returns null for a place the array does not reach, which is how lookups into a group that was
// not built come back empty rather than reading past the end.
Velkor::UICOMP* Feeds::Member(const Velkor::OM::VariableArray<Velkor::UICOMP*>& members, int place) const
{
    return place >= 0 && place < members.length ? members.data[place] : nullptr;
}

Velkor::UICOMP_group* Feeds::GetGroupAutomaticSettings(const char* title, Velkor::CamBuilder::FeedsBuilder* builder)
{
    if (!builder)
        return nullptr;
    const char* surfaceLabel = FeedsIsMetricPart() ? "Surface Speed (smm)" : "Surface Speed (sfm)";
    // Positions follow AutomaticPlace; the layout code below and the update handlers index by
    // them.
    std::vector<Velkor::UICOMP*> members = {
        Velkor::UICOMP_buttonFactory::ActionIcon("Set Machining Data", "inferflash"),
        InheritableDoubleFactory::Create(FeedsLabel(surfaceLabel), builder->GetSurfaceSpeedBuilder()),
        NewCalculator(),
        InheritableDoubleFactory::Create(FeedsLabel("Feed per Tooth"), builder->GetFeedPerToothBuilder()),
        NewCalculator(),
    };
    for (int place = 0; place < static_cast<int>(members.size()); ++place)
        set_m_groupAutomaticSettingsMember(place, members[place]);
    // Built after the loop and appended as the sixth member, so its place equals
    // AutomaticMorePlace and it is shown last in the group.
    Velkor::UICOMP_group* more = GetGroupMore("More", builder);
    set_m_groupAutomaticSettingsMember(AutomaticMorePlace, more);
    members.push_back(more);
    AttachBeside(members[SurfaceSpeedPlace], members[SurfaceCalculatorPlace], members[MachiningDataPlace]);
    // The second row hangs button under button and field under field, so the two calculators and
    // the two values line up in columns.
    members[ToothCalculatorPlace]->ask_dialog_layout().set_top_attachment(members[SurfaceCalculatorPlace]);
    Velkor::UIFW_dialog_layout& tooth = members[FeedPerToothPlace]->ask_dialog_layout();
    tooth.set_right_attachment(members[ToothCalculatorPlace]);
    tooth.set_top_attachment(members[SurfaceSpeedPlace]);
    return NewFeedsGroup(title, members, false);
}

Velkor::UICOMP_group* Feeds::GetGroupMore(const char* title, Velkor::CamBuilder::FeedsBuilder*)
{
    std::vector<Velkor::UICOMP*> members = {Velkor::UICOMP_buttonFactory::ActionIcon("Reset from Table", "inferflash")};
    // The reset button is filed at place 0, where UpdateSettings looks for its event.
    set_m_groupMoreMember(0, members[0]);
    return NewFeedsGroup(title, members, true);
}

Velkor::UICOMP_group* Feeds::GetGroupSpindleSpeed(const char* title, Velkor::CamBuilder::FeedsBuilder* builder)
{
    if (!builder)
        return nullptr;
    // The toggle is on when the spindle status is exactly 1. UpdateSettings applies the same test
    // when it restores the toggle after a change that was not taken.
    std::vector<Velkor::UICOMP*> members = {
        Velkor::UICOMP_toggleFactory::Create("", builder->GetSpindleStatusBuilder()->GetValue() == 1),
        InheritableDoubleFactory::Create(FeedsLabel("Spindle Speed (rpm)"), builder->GetSpindleSpeedBuilder()),
        NewCalculator(),
    };
    for (int place = 0; place < static_cast<int>(members.size()); ++place)
        set_m_groupSpindleSpeedMember(place, members[place]);
    Velkor::UICOMP_group* settings = GetGroupSettings("More", builder);
    set_m_groupSpindleSpeedMember(SpindleSettingsPlace, settings);
    members.push_back(settings);
    // The speed field fills the space between the toggle on its left and the calculator on its
    // right.
    Velkor::UIFW_dialog_layout& speed = members[SpindleSpeedPlace]->ask_dialog_layout();
    speed.set_left_attachment(members[SpindleTogglePlace]);
    speed.set_right_attachment(members[SpindleCalculatorPlace]);
    return NewFeedsGroup(title, members, false);
}

Velkor::UICOMP_group* Feeds::GetGroupSettings(const char* title, Velkor::CamBuilder::FeedsBuilder* builder)
{
    Velkor::CamBuilder::InheritableTextBuilder* range = builder->GetRangeStatusBuilder();
    Velkor::CamBuilder::InheritableTextBuilder* text = builder->GetTextStatusBuilder();
    // The on state is derived from the text: a first character other than the terminator means on,
    // so an empty text opens with its toggle off and its field hidden. Both builders must return a
    // non-null string here.
    const bool rangeOn = range->GetValue()[0] != '\0';
    const bool textOn = text->GetValue()[0] != '\0';
    InheritableText* rangeText = InheritableTextFactory::Create(FeedsLabel(""), range);
    InheritableText* textText = InheritableTextFactory::Create(FeedsLabel(""), text);
    std::vector<Velkor::UICOMP*> members = {
        NewFeedsEnum("Output Mode", 4, OutputModes, builder->GetSpindleOutputModeBuilder()->GetValue()),
        NewFeedsEnum("Direction", 3, Directions, builder->GetSpindleDirectionBuilder()->GetValue()),
        Velkor::UICOMP_toggleFactory::Create("Range Status", rangeOn),
        rangeText,
        Velkor::UICOMP_toggleFactory::Create("Text Status", textOn),
        textText,
    };
    for (auto [field, on] : {std::pair{rangeText, rangeOn}, std::pair{textText, textOn}}) {
        // A field that could not be created is passed over here but still takes its place in the
        // member list, so the places behind it stay right.
        if (!field)
            continue;
        if (Velkor::UICOMP_string* widget = field->GetTextComp())
            Velkor::UI::FW::SetIntegerProperty(widget, "TextFieldSetting", RangeTextSetting);
        field->set_visibility(on);
    }
    for (int place = 0; place < static_cast<int>(members.size()); ++place)
        set_m_groupSettingsMember(place, members[place]);
    return NewFeedsGroup(title, members, true);
}

Velkor::UICOMP_group* Feeds::GetGroupFeedRates(const char* title, Velkor::CamBuilder::FeedsBuilder* builder)
{
    if (!builder)
        return nullptr;
    InheritableFeed* cut = InheritableFeedFactory::Create(FeedsLabel("Cut"), builder->GetCutFeedBuilder());
    // Zero is shut out only when the builder says its minimum is exclusive; otherwise the field
    // keeps the property it was created with.
    if (cut && cut->GetDoubleValue() && !builder->IsCutFeedMinimumInclusive())
        Velkor::UI::FW::SetLogicalProperty(cut->GetDoubleValue(), "MinInclusive", false);
    Velkor::UICOMP_button* calculator = NewCalculator();
    std::vector<Velkor::UICOMP*> members = {cut, calculator};
    set_m_groupFeedRatesMember(CutPlace, cut);
    set_m_groupFeedRatesMember(CutCalculatorPlace, calculator);
    // A method has no speeds to calculate from, but the button is hidden rather than left out,
    // because the places after it count on it being there.
    if (IsMethodFeeds())
        calculator->set_visibility(false);
    // With the button hidden the field is not tied to it, so a method's cut feed is laid out
    // without a neighbour on the right.
    if (cut)
        cut->ask_dialog_layout().set_right_attachment(IsMethodFeeds() ? nullptr : calculator);
    for (Velkor::UICOMP_group* sub : {GetGroupRapid("Rapid", builder), GetGroupFeedRatesMore("More", builder),
                                      GetGroupUnits("Units", builder)}) {
        // The place is the count before the push: cut and calculator make 2, so the three groups
        // land on 2, 3 and 4 as FeedRatesPlace expects.
        set_m_groupFeedRatesMember(static_cast<int>(members.size()), sub);
        members.push_back(sub);
    }

    Velkor::CamBuilder::FeedsOptimizationData* data = builder->GetFeedsOptimizationData();
    const bool metric = FeedsIsMetricPart();
    auto* optimize = Velkor::UICOMP_toggleFactory::Create("Optimize Feed Rate When Generating", data->GetOptimize());
    // The toggle is bound to the builder's property, which is why its event in UpdateOptimization
    // adjusts visibility and writes nothing.
    optimize->set_parent_builder(builder, Velkor::CamBuilder::FeedsBuilder::OptimizeProperty);
    // Both pairs of limits, percent and constant, are created whatever the range type;
    // SetOptimizationVisibility decides which pair shows. The order must follow FeedRatesPlace
    // from OptimizePlace on.
    std::vector<Velkor::UICOMP*> optimization = {
        optimize,
        NewOptimizationValue("Nominal Stepover", data->GetNominalStepover(), 0.0, false),
        NewOptimizationValue("Nominal Depth per Cut", data->GetNominalDepthPerCut(), 0.0, false),
        NewFeedsEnum("Feed Rate Range", 2, FeedRateRanges, data->GetRangeType()),
        NewOptimizationValue("Lower Limit %", data->GetPercentLowerLimit(), 0.0, false),
        NewOptimizationValue("Upper Limit %", data->GetPercentUpperLimit(), 0.0, false),
        NewOptimizationValue(metric ? "Lower Limit (mmpm)" : "Lower Limit (ipm)", data->GetConstantLowerLimit(), 0.0,
                             false),
        NewOptimizationValue(metric ? "Upper Limit (mmpm)" : "Upper Limit (ipm)", data->GetConstantUpperLimit(), 0.0,
                             false),
        NewOptimizationValue("Length Interval", data->GetLengthInterval(), metric ? 0.1 : 0.004, true),
    };
    for (Velkor::UICOMP* field : optimization) {
        set_m_groupFeedRatesMember(static_cast<int>(members.size()), field);
        members.push_back(field);
    }
    // LimitFields reads the widgets back from the member array, so this can run only after the
    // loop has filed them.
    m_limits.Seed(data, LimitFields());
    Velkor::UICOMP_group* group = NewFeedsGroup(title, members, false);
    // Needs the toggle and range widgets in the member array, and sets the initial state that
    // later events keep up to date.
    SetOptimizationVisibility();
    return group;
}

Velkor::UICOMP_group* Feeds::GetGroupRapid(const char* title, Velkor::CamBuilder::FeedsBuilder* builder)
{
    // The builder is used unchecked; GetGroupFeedRates, which calls this, has already returned
    // when there is none.
    std::vector<Velkor::UICOMP*> members =
        NewFeedsRapidMembers(builder->GetFeedRapidOutputBuilder(), builder->GetFeedBuilder(RapidIndex));
    set_m_groupRapidMember(RapidOutputPlace, members[RapidOutputPlace]);
    set_m_groupRapidMember(RapidFeedPlace, members[RapidFeedPlace]);
    return NewFeedsGroup(title, members, true);
}

Velkor::UICOMP_group* Feeds::GetGroupFeedRatesMore(const char* title, Velkor::CamBuilder::FeedsBuilder* builder)
{
    Velkor::PARAM* param = builder->GetParamObject();
    std::vector<Velkor::UICOMP*> members;
    // Inactive feeds are left out without a gap, so a position here does not identify a feed. If
    // 11 is inactive, 13 sits at place 0 and 18 at place 1. Code that needs a certain feed goes by
    // parameter index, and the unit commands walk the whole array.
    for (int index : MoreFeedIndexes) {
        if (!IsFeedActiveFor(param, index))
            continue;
        Velkor::CamBuilder::InheritableExtendFeed* feedBuilder = builder->GetFeedBuilder(index);
        InheritableExtendFeed* feed =
            InheritableExtendFeedFactory::Create(FeedsLabel(PARAM_ask_label_of_param_index(index)), feedBuilder);
        if (!feed)
            continue;
        set_m_groupFeedRatesMoreMember(static_cast<int>(members.size()), feed);
        members.push_back(feed);
    }
    return NewFeedsGroup(title, members, true);
}

Velkor::UICOMP_group* Feeds::GetGroupUnits(const char* title, Velkor::CamBuilder::FeedsBuilder* builder)
{
    std::vector<Velkor::UICOMP*> members = NewFeedsUnitCommands(FeedsIsMetricPart() ? MetricFeedUnits : InchFeedUnits,
                                                                builder->GetFeedBuilder(RapidIndex),
                                                                builder->GetCutFeedBuilder());
    for (int place = 0; place < static_cast<int>(members.size()); ++place)
        set_m_groupUnitsMember(place, members[place]);
    return NewFeedsGroup(title, members, true);
}

// Maps a calculator code to its button. An unknown code, or a group that was not built, gives
// null, so callers must test the result.
Velkor::UICOMP_button* Feeds::Calculator(int code) const
{
    Velkor::UICOMP* calculator = nullptr;
    switch (code) {
    case SurfaceSpeedCalculator: calculator = Member(m_groupAutomaticSettingsMember, SurfaceCalculatorPlace); break;
    case FeedPerToothCalculator: calculator = Member(m_groupAutomaticSettingsMember, ToothCalculatorPlace); break;
    case SpindleCalculator: calculator = Member(m_groupSpindleSpeedMember, SpindleCalculatorPlace); break;
    case CutCalculator: calculator = Member(m_groupFeedRatesMember, CutCalculatorPlace); break;
    default: break;
    }
    return static_cast<Velkor::UICOMP_button*>(calculator);
}

InheritableFeed* Feeds::CutFeed() const
{
    return MemberAs<InheritableFeed>(Member(m_groupFeedRatesMember, CutPlace), Velkor::CamUI::InheritableFeedClassId);
}

InheritableFeed* Feeds::RapidFeed() const
{
    return MemberAs<InheritableFeed>(Member(m_groupRapidMember, RapidFeedPlace), Velkor::CamUI::InheritableFeedClassId);
}

Velkor::CamBuilder::FeedsOptimizationData* Feeds::OptimizationData()
{
    Velkor::CamBuilder::FeedsBuilder* builder = GetFeedsBuilder();
    return builder ? builder->GetFeedsOptimizationData() : nullptr;
}

FeedsLimitFields Feeds::LimitFields() const
{
    // The cast is unchecked and relies on the four limit places holding number widgets. A missing
    // member passes through as null.
    auto number = [this](int place) { return static_cast<Velkor::UICOMP_double*>(Member(m_groupFeedRatesMember, place)); };
    return {number(PercentLowerPlace), number(PercentUpperPlace), number(ConstantLowerPlace), number(ConstantUpperPlace)};
}

void Feeds::SetCalculatorSensitivity(bool sensitive)
{
    // Runs parallel to the codes below: the first two calculators share the automatic group, the
    // third belongs to the spindle group and the fourth to the feed rates. In a method dialog just
    // the last applies.
    const bool exists[] = {m_groupAutomaticSettings != nullptr, m_groupAutomaticSettings != nullptr,
                           m_groupSpindleSpeed != nullptr, m_groupFeedRates != nullptr};
    const int codes[] = {SurfaceSpeedCalculator, FeedPerToothCalculator, SpindleCalculator, CutCalculator};
    for (int i = 0; i < 4; ++i)
        if (Velkor::UICOMP_button* calculator = exists[i] ? Calculator(codes[i]) : nullptr)
            calculator->set_sensitivity(sensitive);
}

// Counts the calculators that are sensitive, meaning values edited since the last recalculation.
// Pass null to count only; otherwise `codes` needs room for as many entries as can be active, up
// to four.
int Feeds::GetActiveCalculators(int* codes)
{
    int count = 0;
    for (int code : {SurfaceSpeedCalculator, FeedPerToothCalculator, SpindleCalculator, CutCalculator}) {
        Velkor::UICOMP_button* calculator = Calculator(code);
        if (!calculator || !calculator->ask_sensitivity())
            continue;
        if (codes)
            codes[count] = code;
        // Advances only for an active calculator, so the codes are packed from index 0 in the
        // fixed order of the loop and not in the order of editing.
        ++count;
    }
    return count;
}

// The code tells the recalculation which value to keep as its basis. The call goes through the
// journal with the builder's tag, so it changes the builder and not the widgets, which are brought
// up to date afterwards.
void Feeds::CalculateFromValue(int code)
{
    AcceptedOrReported(
        this, Journalled(FeedsBuilderInterface)->Call(FeedsRecalculate, {OM_ask_object_tag(m_feedsBuilder), code}));
    refresh_dialog();
    // The fields are not bound widgets: they show the recalculated values only when told.
    MapTo();
    // Clearing all four brings the pending count back to 0, so the next edit is again the only
    // pending one.
    SetCalculatorSensitivity(false);
}

// Copies one way, from builder to fields. Parameters without a field in this dialog are skipped,
// such as the speeds in a method dialog.
void Feeds::MapTo()
{
    for (int index : {SurfaceSpeedIndex, FeedPerToothIndex, SpindleSpeedIndex})
        if (GetComponentByParamIndex(index))
            SetUIDoubleValue(index, GetBuilderDoubleValue(index));
    // Transfers only the feed values; the units shown in the fields are not touched here.
    for (int index : {17, 10, 10, 13, 11, 18, 19, 16, 12, 14, 15})
        if (GetComponentByParamIndex(index))
            SetUIFeedValue(index, GetBuilderDoubleValue(index));
}

// One pending value is fine, because it can serve as the basis for the others. From two on there
// is no telling which should win, so the user is asked to choose.
void Feeds::WarnWhenInconsistent()
{
    if (GetActiveCalculators(nullptr) > 1)
        ReportOnDialog(this, InconsistentMessageCode, InconsistentMessage, 0);
}

// Marks an inheritable field as changed, arms the calculator for the value and then checks for
// conflicts. Editing the spindle speed gives a count of 1 and no message; editing the surface
// speed as well gives 2, so the message appears and okay returns false.
void Feeds::ValueChanged(Velkor::UICOMP* field, int code)
{
    if (IsA(field, Velkor::CamUI::InheritableCompClassId))
        static_cast<InheritableComp*>(field)->SetValueChanged(true);
    if (Velkor::UICOMP_button* calculator = Calculator(code))
        calculator->set_sensitivity(true);
    // Must follow the arming above, since the check counts sensitive buttons and would otherwise
    // miss this edit.
    WarnWhenInconsistent();
}

// Derives visibility from the current widget values and can be called repeatedly. With
// optimisation on and a constant range, the constant limits show and the percent limits hide; with
// it off, just the toggle remains.
void Feeds::SetOptimizationVisibility()
{
    Velkor::CamBuilder::FeedsBuilder* builder = GetFeedsBuilder();
    Velkor::CamBuilder::FeedsOptimizationData* data = OptimizationData();
    if (!builder || !data)
        return;
    auto* toggle = static_cast<Velkor::UICOMP_toggle*>(Member(m_groupFeedRatesMember, OptimizePlace));
    auto* range = static_cast<Velkor::UICOMP_enum*>(Member(m_groupFeedRatesMember, RangePlace));
    const bool allowed = FRO_isFeedrateOptimzationAllowed(builder->GetParamObject());
    // The toggle alone is not enough: where optimisation is not allowed for the object, everything
    // is hidden even if the toggle is still on.
    const bool on = allowed && toggle && toggle->ask_value();
    const bool constant = range && range->ask_value() == Velkor::CamBuilder::FeedsOptimizationData::ConstantRange;
    ShowIfPresent(toggle, allowed);
    for (int place : {StepoverPlace, DepthPlace, RangePlace, IntervalPlace})
        ShowIfPresent(Member(m_groupFeedRatesMember, place), on);
    for (int place : {PercentLowerPlace, PercentUpperPlace})
        ShowIfPresent(Member(m_groupFeedRatesMember, place), on && !constant);
    for (int place : {ConstantLowerPlace, ConstantUpperPlace})
        ShowIfPresent(Member(m_groupFeedRatesMember, place), on && constant);
}

// The first unit a builder refuses ends the change: the user hears of it
// once, and the feeds after it keep what their builders hold.
bool Feeds::ApplyNonCutUnit(int unit)
{
    for (int place = 0; place < m_groupFeedRatesMoreMember.length; ++place)
        if (auto* feed = MemberAs<InheritableExtendFeed>(m_groupFeedRatesMoreMember.data[place],
                                                         Velkor::CamUI::InheritableExtendFeedClassId)) {
            // The result is kept so that the value field's visibility is refreshed even after a
            // refusal, before the loop is left.
            const bool taken = feed->WriteNonCutFeedUnit(unit);
            feed->SetDoubleVisibility();
            if (!taken)
                return false;
        }
    // The rapid feed takes only the units from UnitNone to UnitPerRevolution. Any other choice
    // applies to the feeds above alone and still counts as taken.
    if (unit >= InheritableFeed::UnitNone && unit <= InheritableFeed::UnitPerRevolution)
        if (InheritableFeed* rapid = RapidFeed())
            return rapid->WriteNonCutFeedUnit(unit);
    return true;
}

bool Feeds::ApplyCutUnit(int unit)
{
    for (int place = 0; place < m_groupFeedRatesMoreMember.length; ++place)
        if (auto* feed = MemberAs<InheritableExtendFeed>(m_groupFeedRatesMoreMember.data[place],
                                                         Velkor::CamUI::InheritableExtendFeedClassId)) {
            const bool taken = feed->WriteCutFeedUnit(unit);
            feed->SetDoubleVisibility();
            if (!taken)
                return false;
        }
    InheritableFeed* cut = CutFeed();
    // Without a cut field, or with a unit the cut feed cannot have, the work ends with the feeds
    // in the loop, and that is a success.
    if (!cut || unit < InheritableFeed::UnitNone || unit > InheritableFeed::UnitPerRevolution)
        return true;
    // Choosing the unit the cut feed already has must not count as an edit, or it would arm the
    // cut calculator for nothing.
    if (!cut->GetFeedUnit() || cut->GetFeedUnit()->ask_value() == unit)
        return true;
    if (!cut->WriteCutFeedUnit(unit))
        return false;
    // The same number in another unit is a different feed, so a changed unit is treated as an
    // edited value: it arms the cut calculator and may raise the conflict message.
    ValueChanged(cut, CutCalculator);
    return true;
}

void Feeds::ShowHeldUnit(Velkor::UICOMP_enum* units, bool nonCut) const
{
    // A missing field gives a null builder, and so does a builder of another class, since the
    // dynamic cast fails to null.
    const auto builderOf = [](InheritableFeed* feed) {
        return feed ? dynamic_cast<Velkor::CamBuilder::InheritableFeedBuilder*>(feed->GetCompBuilder()) : nullptr;
    };
    units->set_value(nonCut ? HeldNonCutUnit(builderOf(RapidFeed())) : HeldCutUnit(builderOf(CutFeed())));
}

// Handles the four values that depend on each other and their calculators. An edit arms the row's
// calculator, a press calculates from it.
Velkor::OM::UpdateResult Feeds::UpdateValues()
{
    struct ValueField {
        Velkor::UICOMP* field;
        Velkor::UICOMP* calculator;
        int code;
    };
    const ValueField values[] = {
        {Member(m_groupFeedRatesMember, CutPlace), Member(m_groupFeedRatesMember, CutCalculatorPlace), CutCalculator},
        {Member(m_groupSpindleSpeedMember, SpindleSpeedPlace), Member(m_groupSpindleSpeedMember, SpindleCalculatorPlace),
         SpindleCalculator},
        {Member(m_groupAutomaticSettingsMember, SurfaceSpeedPlace),
         Member(m_groupAutomaticSettingsMember, SurfaceCalculatorPlace), SurfaceSpeedCalculator},
        {Member(m_groupAutomaticSettingsMember, FeedPerToothPlace),
         Member(m_groupAutomaticSettingsMember, ToothCalculatorPlace), FeedPerToothCalculator},
    };
    // The first row with an event ends the pass. Within a row the field is tested before its
    // button, and rows of groups that were not built hold nulls and are skipped.
    for (const ValueField& value : values) {
        if (value.field && value.field->ask_event()) {
            ValueChanged(value.field, value.code);
            return Velkor::OM::UpdateHandled;
        }
        if (value.calculator && value.calculator->ask_event()) {
            CalculateFromValue(value.code);
            return Velkor::OM::UpdateHandled;
        }
    }
    return Velkor::OM::UpdateNotHandled;
}

Velkor::OM::UpdateResult Feeds::UpdateSettings()
{
    Velkor::CamBuilder::FeedsBuilder* builder = GetFeedsBuilder();
    Velkor::UICOMP* rapidOutput = Member(m_groupRapidMember, RapidOutputPlace);
    if (rapidOutput && rapidOutput->ask_event()) {
        auto* output = static_cast<InheritableFeedMode*>(rapidOutput);
        // A rapid output of 0 needs no feed value, so the rapid feed field is shown only for the
        // other modes.
        ShowIfPresent(RapidFeed(), output->GetEnum() && output->GetEnum()->ask_value() != 0);
        return Velkor::OM::UpdateHandled;
    }
    // Each unit choice has an update button beside it, and both apply the unit. The button lets
    // the user apply the shown unit again without changing the choice.
    for (int place : {NonCutUnitPlace, NonCutUpdatePlace, CutUnitPlace, CutUpdatePlace}) {
        Velkor::UICOMP* member = Member(m_groupUnitsMember, place);
        if (!member || !member->ask_event())
            continue;
        const bool nonCut = place == NonCutUnitPlace || place == NonCutUpdatePlace;
        // The unit is read from the choice whichever of the two fired: an event at CutUpdatePlace
        // (3) still reads the widget at CutUnitPlace (2).
        auto* units = static_cast<Velkor::UICOMP_enum*>(Member(m_groupUnitsMember, nonCut ? NonCutUnitPlace : CutUnitPlace));
        // A unit a feed did not take, refused or raised, leaves the command
        // showing the unit the feeds kept.
        bool taken = false;
        try {
            taken = nonCut ? ApplyNonCutUnit(units->ask_value()) : ApplyCutUnit(units->ask_value());
        } catch (...) {
            ShowHeldUnit(units, nonCut);
            // Passes the same exception on, so correcting the display does not hide the failure
            // from the caller.
            throw;
        }
        if (!taken)
            ShowHeldUnit(units, nonCut);
        return Velkor::OM::UpdateNotHandled;
    }
    Velkor::UICOMP* spindle = Member(m_groupSpindleSpeedMember, SpindleTogglePlace);
    if (spindle && spindle->ask_event()) {
        auto* output = static_cast<Velkor::UICOMP_toggle*>(spindle);
        // A spindle output the feeds did not take, refused or raised, shows what they hold.
        WrittenOrShowingHeld(
            this,
            [&] {
                return Journalled(FeedsBuilderInterface)
                    ->Call(FeedsSpindleOutput, {OM_ask_object_tag(m_feedsBuilder), output->ask_value()});
            },
            [&] {
                // Without a feeds builder there is no held status to show, so the toggle is left
                // as it is.
                if (builder)
                    output->set_value(builder->GetSpindleStatusBuilder()->GetValue() == 1);
            });
        return Velkor::OM::UpdateHandled;
    }
    Velkor::UICOMP* mode = Member(m_groupSettingsMember, OutputModePlace);
    // Output mode and direction are written straight to their builders. The function then carries
    // on to the remaining checks.
    if (builder && mode && mode->ask_event())
        builder->GetSpindleOutputModeBuilder()->SetValue(static_cast<Velkor::UICOMP_enum*>(mode)->ask_value());
    Velkor::UICOMP* direction = Member(m_groupSettingsMember, DirectionPlace);
    if (builder && direction && direction->ask_event())
        builder->GetSpindleDirectionBuilder()->SetValue(static_cast<Velkor::UICOMP_enum*>(direction)->ask_value());
    Velkor::UICOMP* reset = Member(m_groupMoreMember, 0);
    if (reset && reset->ask_event()) {
        // Zeroed because ResetFromTable fills entries only for feeds that have a field; the others
        // must not reach the table lookup as garbage.
        PARAM_feedrate_opts_s record{};
        ResetFromTable(&record);
    }
    Velkor::UICOMP* machiningData = Member(m_groupAutomaticSettingsMember, MachiningDataPlace);
    if (machiningData && machiningData->ask_event())
        SetMachiningData();
    for (auto [togglePlace, textPlace] : {std::pair{RangeTogglePlace, RangeTextPlace}, std::pair{TextTogglePlace, TextTextPlace}}) {
        auto* toggle = static_cast<Velkor::UICOMP_toggle*>(Member(m_groupSettingsMember, togglePlace));
        if (!toggle || !toggle->ask_event())
            continue;
        auto* text =
            MemberAs<InheritableText>(Member(m_groupSettingsMember, textPlace), Velkor::CamUI::InheritableTextClassId);
        if (text && text->GetCompBuilder()) {
            // On means the object has its own text, off means it inherits. Switching the range off
            // calls SetInherited(true), loads the parent's text into the field and then hides it.
            text->GetCompBuilder()->SetInherited(!toggle->ask_value());
            // Inherited, the builder holds the parent's text now.
            text->ShowHeld();
        }
        ShowIfPresent(text, toggle->ask_value());
    }
    return Velkor::OM::UpdateNotHandled;
}

Velkor::OM::UpdateResult Feeds::UpdateOptimization()
{
    Velkor::CamBuilder::FeedsOptimizationData* data = OptimizationData();
    if (!data)
        return Velkor::OM::UpdateNotHandled;
    // Limits refused or accepted, the optimisation settings leave the result as it is.
    if (m_limits.Update(data, LimitFields()))
        return Velkor::OM::UpdateNotHandled;
    // The new state has already reached the builder through the toggle's binding, so what remains
    // is showing or hiding the dependent fields.
    Velkor::UICOMP* toggle = Member(m_groupFeedRatesMember, OptimizePlace);
    if (toggle && toggle->ask_event()) {
        SetOptimizationVisibility();
        return Velkor::OM::UpdateNotHandled;
    }
    struct OptimizationField {
        int place;
        // Passed to WriteOptimizationSetting to select the setting being written; it is unrelated
        // to the widget's place.
        int operation;
    };
    for (OptimizationField field : {OptimizationField{StepoverPlace, 2}, OptimizationField{DepthPlace, 4},
                                    OptimizationField{IntervalPlace, 16}}) {
        auto* widget = static_cast<Velkor::UICOMP_double*>(Member(m_groupFeedRatesMember, field.place));
        if (widget && widget->ask_event()) {
            // One setting is written per event, and the function leaves right after it.
            WriteOptimizationSetting(this, data, field.operation, widget);
            return Velkor::OM::UpdateNotHandled;
        }
    }
    auto* range = static_cast<Velkor::UICOMP_enum*>(Member(m_groupFeedRatesMember, RangePlace));
    if (range && range->ask_event()) {
        WriteOptimizationSetting(this, data, 6, range);
        // Switching between percent and constant swaps the visible pair of limits. The visibility
        // is computed from the range widget itself, so it follows whatever the widget shows after
        // the write.
        SetOptimizationVisibility();
    }
    return Velkor::OM::UpdateNotHandled;
}

// The stages run in a fixed order and a handled result stops the chain. The unit commands report
// not handled, so the optimisation stage still runs after them.
Velkor::OM::UpdateResult Feeds::update()
{
    if (UpdateValues() == Velkor::OM::UpdateHandled)
        return Velkor::OM::UpdateHandled;
    if (UpdateSettings() == Velkor::OM::UpdateHandled)
        return Velkor::OM::UpdateHandled;
    return UpdateOptimization();
}

// A single pending value passes because on_apply can calculate from it. With two it could not know
// which one to use.
bool Feeds::okay() { return GetActiveCalculators(nullptr) < 2; }

int Feeds::on_apply()
{
    if (Velkor::CamBuilder::FeedsOptimizationData* data = OptimizationData()) {
        auto* toggle = static_cast<Velkor::UICOMP_toggle*>(Member(m_groupFeedRatesMember, OptimizePlace));
        // The limits are checked only while optimisation is on, so leftover values in hidden
        // fields do not block the apply.
        data->SetCheckValidate(toggle && toggle->ask_value());
        // Limits out of order apply nothing: the user hears why once.
        if (const int invalid = data->Validate()) {
            ReportOnDialog(this, invalid);
            // Leaves before the recalculation, the builder's validation and the base apply, so
            // nothing further happens with limits out of order.
            return invalid;
        }
    }
    int code = 0;
    // The count is tested before the codes are fetched, because `code` has room for one entry
    // only. A method is excluded, as it has no speeds to derive.
    if (GetActiveCalculators(nullptr) == 1 && !IsMethodFeeds()) {
        GetActiveCalculators(&code);
        CalculateFromValue(code);
    }
    // Placed after the calculation so that the builder validates the final values.
    if (m_feedsBuilder)
        m_feedsBuilder->validate();
    // The path status changes only when optimisation is switched on and allowed for the operation;
    // otherwise the operation keeps its status.
    if (Velkor::CamBuilder::FeedsOptimizationData* data = OptimizationData())
        if (data->GetOptimize() && FRO_isFeedrateOptimzationAllowed(data->GetOprObject()))
            OPR_set_path_status(data->GetOprObject(), 2);
    return UICOMP::on_apply();
}

int Feeds::ask_num_dialog_items() { return m_numberOfDialogItems; }

void Feeds::ask_dialog_items(MT_item_s* items)
{
    // Names the same three groups that implement_init counts for ask_num_dialog_items. A group
    // added in one place must be added in the other, or the count and the placed items no longer
    // match.
    PlaceFeedsGroups(items, {m_groupAutomaticSettings, m_groupSpindleSpeed, m_groupFeedRates});
    set_properties_from_memory(true);
}

const char* Feeds::ask_help_context() { return "UI_CAM_FEEDRT"; }

void Feeds::SetMachiningData()
{
    const int result =
        Journalled(FeedsBuilderInterface)->Call(FeedsSetMachiningData, {OM_ask_object_tag(m_feedsBuilder)});
    // A nonzero result is reported together with the parameter object, and the dialog is not
    // refreshed.
    if (result != 0) {
        OPR_report_set_mach_data_error(m_feedsBuilder ? m_feedsBuilder->GetParamObject() : nullptr, result);
        return;
    }
    refresh_dialog();
    // The machining data may have changed the units of the approach feeds, so their value fields
    // are shown or hidden again to suit.
    for (int index : {11, 13, 12, 14})
        if (auto* feed = ObjectAs<InheritableExtendFeed>(GetComponentByParamIndex(index),
                                                         Velkor::CamUI::InheritableExtendFeedClassId))
            feed->SetDoubleVisibility();
}

// Returns the object whose material, tool and cut method the table lookup uses. For a machining
// feature operation that is the first operation it holds; any other object stands for itself.
Velkor::PARAM* Feeds::TableObject()
{
    Velkor::PARAM* param = m_feedsBuilder ? m_feedsBuilder->GetParamObject() : nullptr;
    if (!param || param->GetClassId() != Velkor::MEOPClassId)
        return param;
    int count = 0;
    Velkor::PARAM** operations = MEOP_ask_operations(param, &count);
    Velkor::PARAM* first = operations && count > 0 ? operations[0] : nullptr;
    // Frees just the array of pointers; the first operation was read out before and stays valid
    // for the caller.
    SM_free(operations);
    // An empty feature operation is explained to the user here, so the caller can leave on null
    // without another message.
    if (!first) {
        const char* lines[] = {"The machining feature operation holds no operation", "to take feeds and speeds from.",
                               "No parameters have been changed."};
        mtInformationDialog(TableErrorTitle, lines, 3, 0, nullptr);
    }
    return first;
}

// Takes the record through four stages: filled from the fields, completed by the table lookup,
// checked as a whole and then applied. It returns 1 only when the lookup returns 1, and 0
// otherwise, whether or not values were applied.
int Feeds::ResetFromTable(PARAM_feedrate_opts_s* record)
{
    Velkor::PARAM* param = TableObject();
    if (!param || !record)
        return 0;
    // The record is input as well as output: the lookup starts from the feeds now shown in the
    // dialog. Feeds without a field keep the zeros the caller put there.
    for (int index : TableFeedIndexes) {
        const int feed = FeedIndexOf(index);
        auto* field = ObjectAs<InheritableFeed>(GetComponentByParamIndex(index), Velkor::CamUI::InheritableFeedClassId);
        if (feed < 0 || !field)
            continue;
        record->feedValue[feed] = GetUIDoubleValue(index);
        record->feedUnit[feed] = field->GetFeedUnit() ? field->GetFeedUnit()->ask_value() : 0;
    }
    const int result = PARAM_retrieve_feedrate_opts(param, record);
    // This result ends the reset without a message from here and leaves the fields as they were.
    if (result == 1)
        return 1;
    if (result >= 2 && result <= 4) {
        const char* undefined[] = {"Part Material Undefined.", "Tool Material Undefined.", "Cut Method Undefined."};
        // The results 2, 3 and 4 select the texts at index 0, 1 and 2, so 3 reports the undefined
        // tool material. One line is passed, starting at the chosen entry.
        mtErrorDialog(TableErrorTitle, &undefined[result - 2], 1, 0, nullptr);
        return 0;
    }
    if (result == 5) {
        const char* lines[] = {"Unable to find an entry in the Feeds and", "Speeds library matching the current Part",
                               "Material, Tool Material and Cut Method.", "No parameters have been changed."};
        mtInformationDialog(TableErrorTitle, lines, 4, 0, nullptr);
        return 0;
    }
    // Checked before the first write, so an unusable percentage cannot leave the dialog half
    // filled from the table.
    if (!TablePercentagesFit(*record)) {
        const char* lines[] = {"The Feeds and Speeds library entry holds a percentage", "no feed rate can take.",
                               "No parameters have been changed."};
        mtInformationDialog(TableErrorTitle, lines, 3, 0, nullptr);
        return 0;
    }
    ApplyTable(*record);
    // The values now come from one table entry and none is a pending edit, so the calculators are
    // disarmed.
    SetCalculatorSensitivity(false);
    return 0;
}

// An entry is taken whole or not at all: a percentage beyond any integer is
// no feed rate, and a clamped one would replace the user's feed with
// another wrong value, so the entry is refused as an unusable one is.
bool Feeds::TablePercentagesFit(const PARAM_feedrate_opts_s& record)
{
    for (int index : TableFeedIndexes) {
        const int feed = FeedIndexOf(index);
        // The cut feed is skipped because it is applied as a value with a unit, not as a
        // percentage. A feed without a field is not applied either, so its percentage cannot cause
        // a refusal.
        if (index == CutIndex || feed < 0 || !GetComponentByParamIndex(index))
            continue;
        // An empty result means the percentage has no integer form.
        if (!WholeNumber(record.feedPercent[feed]))
            return false;
    }
    return true;
}

// Expects a record that TablePercentagesFit has accepted. Speeds and the cut feed are taken as
// absolute values, the other feeds as a percentage of the cut feed or as rapid.
void Feeds::ApplyTable(const PARAM_feedrate_opts_s& record)
{
    Velkor::CamBuilder::FeedsBuilder* builder = GetFeedsBuilder();
    struct Speed {
        int index;
        double value;
        // Pairs each speed with its own temporary setter, so one loop can serve all three.
        void (Velkor::CamBuilder::FeedsBuilder::*temporary)(double);
    };
    for (const Speed& speed : {Speed{SurfaceSpeedIndex, record.surfaceSpeed, &Velkor::CamBuilder::FeedsBuilder::SetTempSurfaceSpeed},
                               Speed{FeedPerToothIndex, record.feedPerTooth, &Velkor::CamBuilder::FeedsBuilder::SetTempFeedPerTooth},
                               Speed{SpindleSpeedIndex, record.spindleSpeed, &Velkor::CamBuilder::FeedsBuilder::SetTempSpindleSpeed}}) {
        if (!GetComponentByParamIndex(speed.index))
            continue;
        // Field and builder are both written because the field is not bound; setting one alone
        // would leave the two apart.
        SetUIDoubleValue(speed.index, speed.value);
        SetBuilderDoubleValue(speed.index, speed.value);
        if (builder)
            (builder->*speed.temporary)(speed.value);
    }
    for (int index : TableFeedIndexes) {
        const int feed = FeedIndexOf(index);
        if (feed < 0 || !GetComponentByParamIndex(index))
            continue;
        // The cut feed is the base the other feeds' percentages refer to, so it takes the table's
        // own value and unit.
        if (index == CutIndex) {
            SetUIFeedValue(index, record.feedValue[feed]);
            SetUIFeedUnit(index, record.feedUnit[feed]);
            if (builder) {
                builder->SetTempCutFeedRate(record.feedValue[feed]);
                builder->SetTempCutFeedUnit(record.feedUnit[feed]);
            }
            continue;
        }
        // The approach feeds keep the library's fraction; only 18 and 19 are whole.
        const double percent = record.feedPercent[feed];
        // Worked through: 0 makes an approach feed rapid with value 0, and 62.5 makes it 62.5
        // percent of cut. For feeds 18 and 19, 0 becomes 100 percent and 50 stays 50.
        const bool none = std::fabs(percent) <= NoPercentage;
        if (IsApproachFeed(index) && none) {
            SetUIFeedUnit(index, InheritableFeed::UnitRapid);
            SetUIFeedValue(index, 0.0);
        } else if (IsApproachFeed(index)) {
            SetUIFeedUnit(index, InheritableFeed::UnitPercentCut);
            SetUIFeedValue(index, percent);
        } else {
            SetUIFeedUnit(index, InheritableFeed::UnitPercentCut);
            // The fallback of 100 covers a percentage without an integer form, which the check in
            // ResetFromTable has already refused by this point.
            SetUIFeedValue(index, none ? 100.0 : WholeNumber(percent).value_or(100));
        }
    }
}

} // namespace Velkor::CamUI
