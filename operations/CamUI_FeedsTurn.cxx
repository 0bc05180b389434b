/*
 * Shows and edits the feeds and speeds of a turning operation or method on top of one builder.
 * implement_init stores the builder and creates the groups its kind calls for; each creator
 * records its widgets by place in member arrays, and the place enums are the key by which the
 * other methods find them again. update answers the first event it finds and leaves the rest to
 * UpdateSpindle and UpdateSettings. ResetFromTable runs the other way, computing values from a
 * library entry and entering them through the fields. A widget that could not be made is a null
 * member, so lookups go through checked helpers.
 */
#include "operations/CamUI_FeedsTurn.hxx"

#include <cmath>
#include <utility>

#include "artisan/FeedsTurnBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "framework/CamUI_ApplyErrors.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableExtendFeed.hxx"
#include "framework/CamUI_InheritableFeed.hxx"
#include "framework/CamUI_InheritableFeedMode.hxx"
#include "framework/CamUI_InheritableText.hxx"
#include "framework/CamUI_Visibility.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/ClassAttributes.hxx"
#include "kernos/Error.hxx"
#include "machina/FeedsTable.hxx"
#include "machina/ParamLabels.hxx"
#include "machina/ParamValues.hxx"
#include "machina/Turning.hxx"
#include "machina/TurnFeedsTable.hxx"
#include "operations/CamUI_FeedsGroups.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int TurnRapidIndex = 10;
constexpr int TurnCutIndex = 17;
constexpr int TurnSpindleParam = 1000;
constexpr int TurnFlutesParam = 1017;
// A parameter with this status is left out of the table computations in ResetFromTable.
constexpr int TurnUnusedStatus = 2;
// The one library error that ResetFromTable turns into a message; every other code is thrown on.
constexpr int TurnNoEntryError = 1740011;
// Percentages whose size is at or below this count as none, so the test does not depend on an
// exact floating-point zero.
constexpr double TurnNoPercentage = 1e-10;
constexpr int TurnObjectAttribute = 4;
constexpr int TurnVariableArray = 1;
constexpr const char* TurnTableTitle = "Feeds and Speeds - Reset from table";

// These enums are places in the member arrays and must keep the order of the lists given to Fill.
// Moving a member in CreateGroupSpindleSpeed, for instance, without moving its name here would
// make ShowSpindle cast and hide the wrong widget.
enum TurnSpindlePlace { TurnOutputModePlace, TurnSurfaceSpeedPlace, TurnSpindleSubPlace, TurnPresetSubPlace, TurnEngageSubPlace,
                        TurnDirectionGroupPlace, TurnSettingsGroupPlace };
enum TurnSubPlace { TurnSubTogglePlace, TurnSubFirstValuePlace, TurnSubSecondValuePlace };
enum TurnSettingsPlace { TurnRangeTogglePlace, TurnRangeTextPlace, TurnTextTogglePlace, TurnTextTextPlace };
enum TurnFeedRatesPlace { TurnCutPlace, TurnRapidGroupPlace, TurnMoreGroupPlace, TurnUnitsGroupPlace };
enum TurnRapidPlace { TurnRapidOutputPlace, TurnRapidFeedPlace };
enum TurnUnitsPlace { TurnNonCutUnitPlace, TurnNonCutUpdatePlace, TurnCutUnitPlace, TurnCutUpdatePlace };
enum TurnLimitPlace { TurnLimitTogglePlace, TurnLimitValuePlace, TurnLimitUnitPlace };
enum TurnShortPlace { TurnRoundFeedPlace, TurnRoundTogglePlace, TurnRoundLengthPlace, TurnChamferFeedPlace, TurnChamferTogglePlace,
                      TurnChamferLengthPlace };

constexpr const char* TurnMetricUnits[] = {"##130None", "mmpm", "mmpr", "Rapid", "%Cut"};
constexpr const char* TurnInchUnits[] = {"##02none", "ipm", "ipr", "Rapid", "%Cut"};
constexpr const char* TurnOutputModes[] = {"RPM", "SFM", "SMM", "##128None"};
constexpr const char* TurnDirections[] = {"##129None", "CLW", "CCLW"};
constexpr const char* TurnSpindleDirections[] = {"None", "CLW", "CCLW"};
constexpr int TurnSpindleDirectionStyle = 5;
constexpr int TurnRangeTextSetting = 132;
constexpr int TurnStatusTextSetting = 27;
// The "More" feeds by position.
constexpr int TurnMoreIndexes[] = {13, 11, 12, 16, 14, 15, 2660, 18, 19, 9};
// Offered for every operation type: CreateGroupFeedRatesMore skips the test for an active feed on
// this index.
constexpr int TurnAlwaysOffered = 2660;
// Feeds that CreateFeedItem gives the titles of a length or a percentage instead of feed-rate
// units.
constexpr int TurnLengthIndexes[] = {2674, 2677, 3728, 3733};
constexpr int TurnAccelerateIndex = 2672;
constexpr int TurnDecelerateIndex = 2675;
constexpr int TurnProfileIndexes[] = {2662, 2664, 2666, 2668, 2670};
// Positions in TurnMoreIndexes, not parameter indexes: 1 stands for 11, 2 for 12, 7 for 18, 8 for
// 19 and 9 for 9. A change to the order of that table has to be repeated here, or ResetFromTable
// fills the wrong feeds.
enum TurnMorePosition { TurnEngageMorePosition = 1, TurnRetractMorePosition = 2, TurnFirstCutMorePosition = 7,
                        TurnDepartureMorePosition = 8, TurnLastMorePosition = 9 };

// Casts constness away for factories that take a plain char pointer. Most texts passed are string
// literals, which must not be written to.
char* TurnLabel(const char* text) { return const_cast<char*>(text); }

bool TurnIsLengthIndex(int index)
{
    for (int length : TurnLengthIndexes)
        if (length == index)
            return true;
    return false;
}

template <class T>
T* TurnMemberAs(Velkor::UICOMP* member, int classId)
{
    return ObjectAs<T>(member, classId);
}

InheritableFeed* TurnFeedOf(Velkor::UICOMP* member)
{
    return TurnMemberAs<InheritableFeed>(member, Velkor::CamUI::InheritableFeedClassId);
}

// A missing toggle counts as off. The cast is unchecked, so the caller must know that the member
// is a toggle; where a place may hold a label, update tests the class first.
bool TurnToggleOn(Velkor::UICOMP* toggle)
{
    return toggle && static_cast<Velkor::UICOMP_toggle*>(toggle)->ask_value();
}

bool TurnEvent(Velkor::UICOMP* member) { return member && member->ask_event(); }

// A feed's unit write; raised, `show` puts the unit command back and the
// error goes on (the feed shows its builder's unit itself).
template <class Write, class Show>
bool WrittenOrShowing(Write write, Show show)
{
    try {
        // An answer of false passes straight through without show: the caller then learns which
        // feed refused and UpdateSettings puts the command back. Only an exception needs show
        // here, as it skips that later step.
        return write();
    } catch (...) {
        show();
        throw;
    }
}

// The table's "none" becomes the full cut feed: 0 gives 100, while 35 stays 35.
double TurnPercentOrHundred(double percent) { return std::fabs(percent) <= TurnNoPercentage ? 100.0 : percent; }

} // namespace

// Answers null when the stored builder is of another class, since m_feedsBuilder holds the base
// type; Kind turns that into -1.
Velkor::CamBuilder::FeedsTurnBuilder* FeedsTurn::GetFeedsBuilder()
{
    return ObjectAs<Velkor::CamBuilder::FeedsTurnBuilder>(m_feedsBuilder, Velkor::CamBuilder::FeedsTurnBuilderClassId);
}

int FeedsTurn::Kind()
{
    Velkor::CamBuilder::FeedsTurnBuilder* builder = GetFeedsBuilder();
    return builder ? builder->GetOperationKind() : -1;
}

// A place outside the array answers null, so callers may ask for members of a group that was not
// made for this kind without testing the kind first.
Velkor::UICOMP* FeedsTurn::Member(const Velkor::OM::VariableArray<Velkor::UICOMP*>& members, int place) const
{
    return place >= 0 && place < members.length ? members.data[place] : nullptr;
}

// Passes every member to set with its place, then groups the non-null ones. With {a, null, b} the
// array gets a at 0, null at 1 and b at 2, while the group shows a and b; the place enums
// therefore hold even when a factory fails.
Velkor::UICOMP_group* FeedsTurn::Fill(const char* title, const std::vector<Velkor::UICOMP*>& members,
                                      void (FeedsTurn::*set)(int, Velkor::UICOMP*), bool collapsed)
{
    // Every member keeps its place, a field that could not be made too; the group shows those made.
    std::vector<Velkor::UICOMP*> shown;
    for (int place = 0; place < static_cast<int>(members.size()); ++place) {
        (this->*set)(place, members[place]);
        if (members[place])
            shown.push_back(members[place]);
    }
    return NewFeedsGroup(title, shown, collapsed);
}

void FeedsTurn::implement_init(Velkor::OM::MethodicObject* data)
{
    // The builder comes before everything else, because Kind and all the group creators read it.
    // With a builder of another class, GetFeedsBuilder answers null, no group is made and the
    // dialog has a title and no items.
    set_m_feedsBuilder(
        ObjectAs<Velkor::CamBuilder::FeedsBaseBuilder>(data, Velkor::CamBuilder::FeedsBaseBuilderClassId));
    Velkor::CamBuilder::FeedsTurnBuilder* builder = GetFeedsBuilder();
    const int kind = Kind();
    if (kind == MethodKind) {
        set_title("Feeds");
    } else {
        set_title("Feeds and Speeds");
        if (builder) {
            set_m_groupAutomaticSettings(CreateGroupAutomaticSettings("Automatic Settings"));
            set_m_groupSpindleSpeed(CreateGroupSpindleSpeed("Spindle Speed"));
        }
    }
    if (builder) {
        set_m_groupFeedRates(CreateGroupFeedRates("Feed Rates"));
        // Kinds 2, 3, 4 and 7 stop at the feed rates. For the others each creator still decides
        // for itself: with kind 1, for instance, the rough and cleanup creators answer null and
        // the profile creator makes a group titled "Finish". The loop below therefore tests each
        // group before collapsing it.
        if (kind != 2 && kind != 3 && kind != 4 && kind != 7) {
            set_m_groupRoughFeedRates(CreateGroupRoughFeedRates("Rough Feed Rates"));
            set_m_groupCleanupFeedRates(CreateGroupCleanupFeedRates("Cleanup Feed Rates"));
            set_m_groupProfileFeedRates(CreateGroupProfileFeedRates("Profile Feed Rates"));
            set_m_groupRampsInCleanupAndProfile(
                CreateGroupRampsInCleanupAndProfile(kind == 1 ? "Ramps" : "Ramps in Cleanup and Profile"));
            set_m_groupShortSegments(CreateGroupShortSegments("Short Segments"));
            set_m_groupApproachDistanceLimit(CreateGroupApproachDistanceLimit("Approach Distance Limit"));
            set_m_groupAccelerateDecelerateLimit(CreateGroupAccelerateDecelerateLimit("Accelerate/Decelerate Limit"));
            for (Velkor::UICOMP_group* group :
                 {m_groupRoughFeedRates, m_groupCleanupFeedRates, m_groupProfileFeedRates, m_groupRampsInCleanupAndProfile,
                  m_groupShortSegments, m_groupApproachDistanceLimit, m_groupAccelerateDecelerateLimit})
                if (group)
                    group->set_expanded(false);
        }
    }
    // Counted only after all groups are made. ask_num_dialog_items gives this number to the host,
    // and ask_dialog_items fills one item for each group of the same list, so the two must agree.
    set_m_numberOfDialogItems(static_cast<int>(Groups().size()));
    set_reset_visibility(false);
    if (Velkor::UIFW_options* options = ask_ui_options())
        options->SetFavoriteMenuDisabled(true);
    post_init();
}

// The one place that fixes which groups the dialog has and their order from top to bottom. A new
// group has to be listed here to be counted and shown.
std::vector<Velkor::UICOMP_group*> FeedsTurn::Groups() const
{
    std::vector<Velkor::UICOMP_group*> groups;
    for (Velkor::UICOMP_group* group :
         {m_groupAutomaticSettings, m_groupSpindleSpeed, m_groupFeedRates, m_groupRoughFeedRates, m_groupCleanupFeedRates,
          m_groupProfileFeedRates, m_groupRampsInCleanupAndProfile, m_groupShortSegments,
          m_groupDecelerateInCleanupAndProfile, m_groupApproachDistanceLimit, m_groupAccelerateDecelerateLimit})
        if (group)
            groups.push_back(group);
    return groups;
}

Velkor::UICOMP_group* FeedsTurn::CreateGroupAutomaticSettings(const char* title)
{
    return Fill(title, {Velkor::UICOMP_buttonFactory::ActionIcon("Reset from Table", "inferflash")},
                &FeedsTurn::set_m_groupAutomaticSettingsMember, false);
}

// Needs a builder; implement_init calls it only when there is one. Alongside the group's own
// member array it fills the three sub-group arrays, which ShowSpindle and UpdateSpindle read
// directly by place.
Velkor::UICOMP_group* FeedsTurn::CreateGroupSpindleSpeed(const char* title)
{
    Velkor::CamBuilder::FeedsTurnBuilder* builder = GetFeedsBuilder();
    const int kind = Kind();
    const int mode = builder->GetSpindleOutputModeBuilder()->GetValue();
    Velkor::UICOMP_enum* output = NewFeedsEnum("Output Mode", 4, TurnOutputModes, mode);
    InheritableDouble* surface = InheritableDoubleFactory::Create(
        TurnLabel(FeedsIsMetricPart() ? "Surface Speed (smm)" : "Surface Speed (sfm)"), builder->GetSurfaceSpeedBuilder());

    // Toggle, maximum RPM and spindle speed; each value right of the toggle.
    auto* spindleToggle =
        Velkor::UICOMP_toggleFactory::Create(mode == 0 ? "Spindle Speed" : "Maximum RPM", builder->GetSpindleToggle() == 1);
    InheritableDouble* maximum = InheritableDoubleFactory::Create(TurnLabel(""), builder->GetMaximumRpmBuilder());
    InheritableDouble* speed = InheritableDoubleFactory::Create(TurnLabel(""), builder->GetSpindleSpeedBuilder());
    // Recorded by hand because these rows go to NewFeedsGroup directly and not through Fill; a
    // null value is recorded too, so the places stay fixed.
    set_m_subGroupSpindleSpeed(TurnSubTogglePlace, spindleToggle);
    set_m_subGroupSpindleSpeed(TurnSubFirstValuePlace, maximum);
    set_m_subGroupSpindleSpeed(TurnSubSecondValuePlace, speed);
    std::vector<Velkor::UICOMP*> spindleMembers = {spindleToggle, maximum, speed};
    // Both values hang on the same toggle and share one spot in the row: ShowSpindle shows the
    // maximum for surface modes and the spindle speed for RPM, not both at once.
    for (Velkor::UICOMP* value : {static_cast<Velkor::UICOMP*>(maximum), static_cast<Velkor::UICOMP*>(speed)})
        if (value)
            value->ask_dialog_layout().set_left_attachment(spindleToggle);
    Velkor::UICOMP_group* spindle = NewFeedsGroup("", spindleMembers, false);

    auto* presetToggle = Velkor::UICOMP_toggleFactory::Create("Preset RPM", builder->GetPresetRpm() == 1);
    InheritableDouble* preset = InheritableDoubleFactory::Create(TurnLabel(""), builder->GetPresetRpmBuilder());
    set_m_subGroupPresetRPM(TurnSubTogglePlace, presetToggle);
    set_m_subGroupPresetRPM(TurnSubFirstValuePlace, preset);
    std::vector<Velkor::UICOMP*> presetMembers = {presetToggle, preset};
    if (preset)
        preset->ask_dialog_layout().set_left_attachment(presetToggle);
    Velkor::UICOMP_group* presetGroup = NewFeedsGroup("", presetMembers, false);

    std::vector<Velkor::UICOMP*> engageMembers;
    // Only kind 2 has an engage speed. For the other kinds the sub-group entries are not set here,
    // and the empty group made below is hidden but still takes its place before the direction
    // group.
    if (kind == 2) {
        auto* engageToggle =
            Velkor::UICOMP_toggleFactory::Create("Engage Spindle Speed", builder->GetEngageSpindleSpeed() == 1);
        InheritableDouble* engage = InheritableDoubleFactory::Create(TurnLabel(""), builder->GetEngageSpindleSpeedBuilder());
        set_m_subGroupEngageSpindleSpeed(TurnSubTogglePlace, engageToggle);
        set_m_subGroupEngageSpindleSpeed(TurnSubFirstValuePlace, engage);
        if (engage)
            engage->ask_dialog_layout().set_left_attachment(engageToggle);
        engageMembers = {engageToggle, engage};
    }
    Velkor::UICOMP_group* engageGroup = NewFeedsGroup("", engageMembers, false);
    if (kind != 2)
        engageGroup->set_visibility(false);

    // The two direction groups differ in what place 0 holds: an enum for kind 7, the automatic
    // toggle for the rest. update and ShowDirectionTitle test the kind for that reason.
    Velkor::UICOMP_group* direction = kind == 7 ? CreateGroupSpindleDirection("Direction") : CreateGroupDirection("Direction");
    Velkor::UICOMP_group* group = Fill(title,
                                       {output, surface, spindle, presetGroup, engageGroup, direction,
                                        CreateGroupSettings("More")},
                                       &FeedsTurn::set_m_groupSpindleSpeedMember, false);
    // Has to follow Fill, because ShowSpindle finds the output mode through the member array that
    // Fill has just written.
    ShowSpindle();
    return group;
}

// Derives the visibility of the spindle rows from the output mode and the toggles, and writes
// nothing to the builder, so it can be called again after any change. Mode 0 is RPM, modes 1 and 2
// are surface speed, and mode 3 hides all the rows below it. With mode 1 and the toggle on, the
// toggle reads "Maximum RPM", the surface speed and the maximum show, and the plain spindle speed
// is hidden.
void FeedsTurn::ShowSpindle()
{
    auto* output = static_cast<Velkor::UICOMP_enum*>(Member(m_groupSpindleSpeedMember, TurnOutputModePlace));
    if (!output)
        return;
    const int mode = output->ask_value();
    const bool rpm = mode == 0;
    const bool surface = mode == 1 || mode == 2;
    Velkor::UICOMP* toggle = m_subGroupSpindleSpeed[TurnSubTogglePlace];
    const bool on = TurnToggleOn(toggle);
    if (toggle) {
        toggle->set_label(rpm ? "Spindle Speed" : "Maximum RPM");
        toggle->set_visibility(rpm || surface);
    }
    ShowIfPresent(Member(m_groupSpindleSpeedMember, TurnSurfaceSpeedPlace), surface);
    ShowIfPresent(m_subGroupSpindleSpeed[TurnSubFirstValuePlace], surface && on);
    ShowIfPresent(m_subGroupSpindleSpeed[TurnSubSecondValuePlace], rpm && on);
    ShowIfPresent(m_subGroupPresetRPM[TurnSubTogglePlace], surface);
    ShowIfPresent(m_subGroupPresetRPM[TurnSubFirstValuePlace], surface && TurnToggleOn(m_subGroupPresetRPM[TurnSubTogglePlace]));
    ShowIfPresent(m_subGroupEngageSpindleSpeed[TurnSubTogglePlace], rpm);
    ShowIfPresent(m_subGroupEngageSpindleSpeed[TurnSubFirstValuePlace],
                  rpm && TurnToggleOn(m_subGroupEngageSpindleSpeed[TurnSubTogglePlace]));
    // The preset row sits below whichever spindle value is shown.
    Velkor::UICOMP* shown = rpm ? m_subGroupSpindleSpeed[TurnSubSecondValuePlace] : m_subGroupSpindleSpeed[TurnSubFirstValuePlace];
    if (shown)
        for (Velkor::UICOMP* preset : {m_subGroupPresetRPM[TurnSubTogglePlace], m_subGroupPresetRPM[TurnSubFirstValuePlace]})
            if (preset)
                preset->ask_dialog_layout().set_top_attachment(shown);
}

Velkor::UICOMP_group* FeedsTurn::CreateGroupDirection(const char* title)
{
    Velkor::CamBuilder::FeedsTurnBuilder* builder = GetFeedsBuilder();
    const bool automatic = builder->GetAutomaticDirection() == 1;
    auto* toggle = Velkor::UICOMP_toggleFactory::Create("Automatic", automatic);
    Velkor::UICOMP_enum* direction =
        NewFeedsEnum("", 3, TurnDirections, builder->GetSpindleDirectionBuilder()->GetValue());
    direction->ask_dialog_layout().set_left_attachment(toggle);
    direction->set_visibility(!automatic);
    Velkor::UICOMP_group* group = Fill(title, {toggle, direction}, &FeedsTurn::set_m_groupDirectionMember, true);
    // Comes after Fill, since the title is set on the toggle found at place 0 of the member array.
    ShowDirectionTitle();
    return group;
}

void FeedsTurn::ShowDirectionTitle()
{
    Velkor::UICOMP* toggle = Member(m_groupDirectionMember, 0);
    Velkor::CamBuilder::FeedsTurnBuilder* builder = GetFeedsBuilder();
    // For kind 7 place 0 holds the direction enum and not a toggle, so its label must not be
    // touched here.
    if (!toggle || !builder || Kind() == 7)
        return;
    const char* title = "Automatic";
    if (TurnToggleOn(toggle)) {
        // The direction is worked out anew from the operation on each call: 1 gives "Automatic
        // (CLW)", 2 gives "Automatic (CCLW)" and anything else the bare word. A toggle that is off
        // skips the evaluation.
        const int direction = TOPR_eval_auto_spindle_direction(builder->GetParamObject());
        title = direction == 1 ? "Automatic (CLW)" : direction == 2 ? "Automatic (CCLW)" : "Automatic";
    }
    toggle->set_label(title);
}

Velkor::UICOMP_group* FeedsTurn::CreateGroupSpindleDirection(const char* title)
{
    Velkor::UICOMP_enum* direction = Velkor::UICOMP_enumFactory::Create("Spindle Direction", 3, TurnSpindleDirections);
    direction->set_style_option(TurnSpindleDirectionStyle);
    direction->set_value(GetFeedsBuilder()->GetDirectionBuilder()->GetValue());
    return Fill(title, {direction}, &FeedsTurn::set_m_groupDirectionMember, true);
}

Velkor::UICOMP_group* FeedsTurn::CreateGroupSettings(const char* title)
{
    Velkor::CamBuilder::FeedsTurnBuilder* builder = GetFeedsBuilder();
    std::vector<Velkor::UICOMP*> members;
    for (Velkor::CamBuilder::InheritableTextBuilder* status : {builder->GetRangeStatusBuilder(), builder->GetTextStatusBuilder()}) {
        // A status counts as on when its text is not empty. The first character is read without a
        // test, so GetValue must answer a string and not null.
        const bool on = status->GetValue()[0] != '\0';
        InheritableText* text = InheritableTextFactory::Create(TurnLabel(""), status);
        if (text) {
            if (Velkor::UICOMP_string* widget = text->GetTextComp()) {
                Velkor::UI::FW::SetIntegerProperty(widget, "TextFieldSetting", TurnRangeTextSetting);
                Velkor::UI::FW::SetIntegerProperty(widget, "TextFieldWidth", TurnStatusTextSetting);
            }
            text->set_visibility(on);
        }
        // Pushes toggle and text in turn, giving places 0 to 3 in the order of TurnSettingsPlace.
        // members is empty just on the first pass, which is how the first toggle becomes "Range
        // Status" and the second "Text Status". A null text is pushed as well, to hold its place.
        members.push_back(Velkor::UICOMP_toggleFactory::Create(members.empty() ? "Range Status" : "Text Status", on));
        members.push_back(text);
    }
    return Fill(title, members, &FeedsTurn::set_m_groupSettingsMember, true);
}

Velkor::UICOMP_group* FeedsTurn::CreateGroupFeedRates(const char* title)
{
    // Made in their order of places: the cut feed, then the sub-groups.
    return Fill(title,
                {CreateFeedItem(TurnCutIndex), CreateGroupRapid("Rapid"), CreateGroupFeedRatesMore("More"),
                 CreateGroupUnits("Units")},
                &FeedsTurn::set_m_groupFeedRatesMember, false);
}

Velkor::UICOMP_group* FeedsTurn::CreateGroupRapid(const char* title)
{
    Velkor::CamBuilder::FeedsTurnBuilder* builder = GetFeedsBuilder();
    std::vector<Velkor::UICOMP*> members =
        NewFeedsRapidMembers(builder->GetFeedRapidOutputBuilder(), builder->GetExtendFeedBuilder(TurnRapidIndex));
    set_m_groupRapidMember(TurnRapidOutputPlace, members[TurnRapidOutputPlace]);
    set_m_groupRapidMember(TurnRapidFeedPlace, members[TurnRapidFeedPlace]);
    // The missing feed is recorded in the member array above but must not reach the group.
    // Dropping it with pop_back relies on the feed being the last member.
    if (!members[TurnRapidFeedPlace])
        members.pop_back();
    return NewFeedsGroup(title, members, true);
}

// Makes the further feeds that the operation type uses and packs them without gaps, so a feed's
// place no longer equals its position in TurnMoreIndexes. m_availableFeeds keeps the link: if 13
// is not offered but 11 and 12 are, it begins -1, 0, 1, and position 2 is found at place 1.
Velkor::UICOMP_group* FeedsTurn::CreateGroupFeedRatesMore(const char* title)
{
    Velkor::CamBuilder::FeedsTurnBuilder* builder = GetFeedsBuilder();
    const int type = OPR_ask_type(builder->GetParamObject());
    std::vector<Velkor::UICOMP*> members;
    // Emptied first, so that no entry of an earlier filling outlives this one.
    set_m_availableFeeds_length(0);
    for (int position = 0; position < static_cast<int>(std::size(TurnMoreIndexes)); ++position) {
        const int index = TurnMoreIndexes[position];
        const int feedIndex = PARAM_ask_feed_index_of_param_index(index);
        // Three ways to be offered: the index that skips the test, an index without a feed index
        // (negative), or a feed active for this operation type. The negative case must be decided
        // before PARAM_is_feed_index_active, which is asked about real feed indexes only.
        const bool offered = index == TurnAlwaysOffered || feedIndex < 0 || PARAM_is_feed_index_active(type, feedIndex);
        InheritableExtendFeed* feed = offered ? CreateExtendFeedItem(index) : nullptr;
        // Taken before the push, when the size of members is still the place the new feed will
        // get; -1 marks a feed that was not offered or could not be made.
        set_m_availableFeeds(position, feed ? static_cast<int>(members.size()) : -1);
        if (!feed)
            continue;
        set_m_groupFeedRatesMoreMember(static_cast<int>(members.size()), feed);
        members.push_back(feed);
    }
    return NewFeedsGroup(title, members, true);
}

Velkor::UICOMP_group* FeedsTurn::CreateGroupUnits(const char* title)
{
    Velkor::CamBuilder::FeedsTurnBuilder* builder = GetFeedsBuilder();
    std::vector<Velkor::UICOMP*> members =
        NewFeedsUnitCommands(FeedsIsMetricPart() ? TurnMetricUnits : TurnInchUnits,
                             builder->GetFeedBuilder(TurnRapidIndex), builder->GetCutFeedBuilder());
    for (int place = 0; place < static_cast<int>(members.size()); ++place)
        set_m_groupUnitsMember(place, members[place]);
    return NewFeedsGroup(title, members, true);
}

// Answers null when the builder has no feed for the index. Callers push that null all the same and
// let Fill keep the place.
InheritableFeed* FeedsTurn::CreateFeedItem(int paramIndex)
{
    Velkor::CamBuilder::InheritableFeedBuilder* feedBuilder = GetFeedsBuilder()->GetFeedBuilder(paramIndex);
    if (!feedBuilder)
        return nullptr;
    InheritableFeed* feed = InheritableFeedFactory::Create(TurnLabel(PARAM_ask_label_of_param_index(paramIndex)), feedBuilder);
    if (feed && TurnIsLengthIndex(paramIndex)) {
        const char* metric[] = {"mm", "%"};
        const char* inch[] = {"inch", "%"};
        feed->SetTitles(2, FeedsIsMetricPart() ? metric : inch);
    }
    return feed;
}

InheritableExtendFeed* FeedsTurn::CreateExtendFeedItem(int paramIndex)
{
    Velkor::CamBuilder::InheritableExtendFeed* feedBuilder = GetFeedsBuilder()->GetExtendFeedBuilder(paramIndex);
    if (!feedBuilder)
        return nullptr;
    return InheritableExtendFeedFactory::Create(TurnLabel(PARAM_ask_label_of_param_index(paramIndex)), feedBuilder);
}

// The strategy decides which feeds exist, and so where they stand. With strategy 0 or 1 accelerate
// is at place 0; with 8 or 9, or for a method, the two ramp feeds come first and it moves to place
// 2. Other strategies give an empty group. m_rampFeed and m_accelFeed record which part was made,
// and ResetFromTable looks the feeds up by parameter index.
Velkor::UICOMP_group* FeedsTurn::CreateGroupRoughFeedRates(const char* title)
{
    const int kind = Kind();
    // Cleared before the early return, so that the flags are false too when the kind gets no rough
    // group.
    set_m_rampFeed(false);
    set_m_accelFeed(false);
    if (kind != MethodKind && kind != 0)
        return nullptr;
    const int strategy = GetFeedsBuilder()->GetCutStrategy();
    std::vector<Velkor::UICOMP*> members;
    if (kind == MethodKind || strategy == 8 || strategy == 9) {
        set_m_rampFeed(true);
        members.push_back(CreateExtendFeedItem(3700));
        members.push_back(CreateExtendFeedItem(3702));
    }
    if (kind == MethodKind || strategy == 0 || strategy == 1 || strategy == 8 || strategy == 9) {
        set_m_accelFeed(true);
        members.push_back(CreateExtendFeedItem(TurnAccelerateIndex));
        members.push_back(CreateFeedItem(2674));
        members.push_back(CreateExtendFeedItem(TurnDecelerateIndex));
        members.push_back(CreateFeedItem(2677));
        members.push_back(CreateGroupRoughFeedRatesLastCut("Last Pass"));
    }
    return Fill(title, members, &FeedsTurn::set_m_groupRoughFeedRatesMember, false);
}

Velkor::UICOMP_group* FeedsTurn::CreateGroupRoughFeedRatesLastCut(const char* title)
{
    // The toggle, when there is one, is at place 1, where UpdateSettings looks for it. A method
    // has no such toggle and the place is then outside the array.
    std::vector<Velkor::UICOMP*> members = {CreateExtendFeedItem(3736)};
    if (Kind() != MethodKind)
        members.push_back(Velkor::UICOMP_toggleFactory::Create("Apply to Entire Last Pass",
                                                                GetFeedsBuilder()->GetLastPass() == 1));
    return Fill(title, members, &FeedsTurn::set_m_groupRoughFeedRatesLastCutMember, true);
}

Velkor::UICOMP_group* FeedsTurn::CreateGroupCleanupFeedRates(const char* title)
{
    const int kind = Kind();
    if (kind != MethodKind && kind != 0)
        return nullptr;
    std::vector<Velkor::UICOMP*> members;
    for (int index : {3708, 3710, 3712, 3714, 3716, 3718})
        members.push_back(CreateExtendFeedItem(index));
    return Fill(title, members, &FeedsTurn::set_m_groupCleanupFeedRatesMember, false);
}

// For kind 1 the cut feed 3706 is left out and the profile feeds start at place 0; for a method or
// kind 0 they start at place 1. m_profileCutFeed tells the two layouts apart.
Velkor::UICOMP_group* FeedsTurn::CreateGroupProfileFeedRates(const char*)
{
    const int kind = Kind();
    if (kind != MethodKind && kind != 0 && kind != 1)
        return nullptr;
    std::vector<Velkor::UICOMP*> members;
    set_m_profileCutFeed(false);
    if (kind == MethodKind || kind == 0) {
        set_m_profileCutFeed(true);
        members.push_back(CreateExtendFeedItem(3706));
    }
    for (int index : TurnProfileIndexes)
        members.push_back(CreateExtendFeedItem(index));
    // The title follows the kind, whatever the caller passed.
    const char* title = kind == MethodKind ? "Finish/Profile" : kind == 0 ? "Profile" : "Finish";
    return Fill(title, members, &FeedsTurn::set_m_groupProfileFeedRatesMember, false);
}

Velkor::UICOMP_group* FeedsTurn::CreateGroupRampsInCleanupAndProfile(const char* title)
{
    std::vector<Velkor::UICOMP*> members;
    for (int index : {3720, 3722, 3724, 3726})
        members.push_back(CreateExtendFeedItem(index));
    // The two length feeds are made as plain feeds among extended ones. ApplyNonCutUnit picks
    // extended feeds by class and so passes over them.
    members.push_back(CreateFeedItem(3728));
    members.push_back(CreateExtendFeedItem(3731));
    members.push_back(CreateFeedItem(3733));
    return Fill(title, members, &FeedsTurn::set_m_groupRampsInCleanupAndProfileMember, false);
}

Velkor::UICOMP_group* FeedsTurn::CreateGroupShortSegments(const char* title)
{
    Velkor::CamBuilder::FeedsTurnBuilder* builder = GetFeedsBuilder();
    const bool round = builder->GetSpecifyMaximumRoundBuilder()->GetValue() == 1;
    const bool chamfer = builder->GetSpecifyMaximumChamferBuilder()->GetValue() == 1;
    InheritableDouble* roundLength = InheritableDoubleFactory::Create(TurnLabel("Round Length"), builder->GetRoundLengthBuilder());
    InheritableDouble* chamferLength =
        InheritableDoubleFactory::Create(TurnLabel("Chamfer Length"), builder->GetChamferLengthBuilder());
    // A length is shown only while its maximum is specified; UpdateSettings repeats this when the
    // toggle changes. The list below must follow TurnShortPlace, by which toggle and length are
    // paired there.
    ShowIfPresent(roundLength, round);
    ShowIfPresent(chamferLength, chamfer);
    const std::vector<Velkor::UICOMP*> members = {
        InheritableExtendFeedFactory::Create(TurnLabel("Round Feed"), builder->GetRoundFeedBuilder()),
        Velkor::UICOMP_toggleFactory::Create("Specify Maximum Round", round),
        roundLength,
        InheritableExtendFeedFactory::Create(TurnLabel("Chamfer Feed"), builder->GetChamferFeedBuilder()),
        Velkor::UICOMP_toggleFactory::Create("Specify Maximum Chamfer", chamfer),
        chamferLength,
    };
    return Fill(title, members, &FeedsTurn::set_m_groupShortSegmentsMember, false);
}

Velkor::UICOMP_group* FeedsTurn::CreateGroupDecelerateInCleanupAndProfile(const char* title)
{
    Velkor::CamBuilder::FeedsTurnBuilder* builder = GetFeedsBuilder();
    // The toggle has no builder to write: it only shows.
    return Fill(title,
                {InheritableExtendFeedFactory::Create(TurnLabel("Accelerate"), builder->GetAccelerateBuilder()),
                 InheritableDoubleFactory::Create(TurnLabel("Length"), builder->GetAccelerateLengthBuilder()),
                 InheritableExtendFeedFactory::Create(TurnLabel("Decelerate"), builder->GetDecelerateBuilder()),
                 InheritableDoubleFactory::Create(TurnLabel("Length"), builder->GetDecelerateLengthBuilder()),
                 Velkor::UICOMP_toggleFactory::Create("Also Apply to Start and End of Pass", false)},
                &FeedsTurn::set_m_groupDecelerateInCleanupAndProfileMember, true);
}

// Builds both limit groups. A method gets a plain label as first member and its value is shown
// throughout; an operation gets a toggle that shows or hides value and unit. Both variants keep
// three places, so update can treat the groups alike once it has checked that the first member is
// a toggle.
Velkor::UICOMP_group* FeedsTurn::LimitGroup(const char* title, int kind, bool on,
                                            Velkor::CamBuilder::InheritableDoubleBuilder* length, bool maximum)
{
    const char* label = maximum ? "Maximum Length" : "Minimum Length";
    Velkor::UICOMP* first = kind == MethodKind
                                ? static_cast<Velkor::UICOMP*>(Velkor::UICOMP_labelFactory::Create(label, ""))
                                : static_cast<Velkor::UICOMP*>(Velkor::UICOMP_toggleFactory::Create(label, on));
    const bool shown = kind == MethodKind || on;
    InheritableDouble* value = InheritableDoubleFactory::Create(TurnLabel(""), length);
    Velkor::UICOMP_label* unit = Velkor::UICOMP_labelFactory::Create(FeedsIsMetricPart() ? "mm" : "inch", "");
    ShowIfPresent({value, unit}, shown);
    if (value)
        value->ask_dialog_layout().set_left_attachment(first);
    // The unit hangs on the value or, if that could not be made, on the first member, so the row
    // has no attachment to a null widget.
    unit->ask_dialog_layout().set_left_attachment(value ? static_cast<Velkor::UICOMP*>(value) : first);
    const std::vector<Velkor::UICOMP*> members = {first, value, unit};
    // Picks the setter by the same flag as the label; the array it fills is the one update pairs
    // with SetMaximumLength or SetMinimumLength.
    auto set = maximum ? &FeedsTurn::set_m_groupApproachDistanceLimitMember
                       : &FeedsTurn::set_m_groupAccelerateDecelerateLimitMember;
    return Fill(title, members, set, false);
}

Velkor::UICOMP_group* FeedsTurn::CreateGroupApproachDistanceLimit(const char* title)
{
    Velkor::CamBuilder::FeedsTurnBuilder* builder = GetFeedsBuilder();
    return LimitGroup(title, Kind(), builder->GetMaximumLength() == 1, builder->GetMaximumLengthBuilder(), true);
}

Velkor::UICOMP_group* FeedsTurn::CreateGroupAccelerateDecelerateLimit(const char* title)
{
    Velkor::CamBuilder::FeedsTurnBuilder* builder = GetFeedsBuilder();
    return LimitGroup(title, Kind(), builder->GetMinimumLength() == 1, builder->GetMinimumLengthBuilder(), false);
}

void FeedsTurn::SetAttachments() {}

// The answer points at this object's own arrays, so it shows their present content and must not be
// kept longer than the object. The arrays also hold toggles, groups and nulls; the unit methods
// sort these out by class.
std::vector<const Velkor::OM::VariableArray<Velkor::UICOMP*>*> FeedsTurn::NonCutFeedArrays() const
{
    return {&m_groupFeedRatesMember,         &m_groupRapidMember,          &m_groupFeedRatesMoreMember,
            &m_groupRoughFeedRatesMember,    &m_groupCleanupFeedRatesMember, &m_groupProfileFeedRatesMember,
            &m_groupRampsInCleanupAndProfileMember, &m_groupApproachDistanceLimitMember,
            &m_groupAccelerateDecelerateLimitMember};
}

std::vector<const Velkor::OM::VariableArray<Velkor::UICOMP*>*> FeedsTurn::CutFeedArrays() const
{
    std::vector<const Velkor::OM::VariableArray<Velkor::UICOMP*>*> arrays = NonCutFeedArrays();
    // The last pass and the short segments follow the cut unit alone: a change of the non-cut unit
    // does not reach them.
    arrays.push_back(&m_groupRoughFeedRatesLastCutMember);
    arrays.push_back(&m_groupShortSegmentsMember);
    return arrays;
}

// The first unit a builder refuses ends the change: the user hears of it
// once, and the feeds after it keep what their builders hold.
InheritableFeed* FeedsTurn::ApplyNonCutUnit(int unit)
{
    // True from UnitNone to UnitPerRevolution, false for rapid and percentage of cut. It is worked
    // out once because the same unit goes to every feed.
    const bool plainUnit = unit >= InheritableFeed::UnitNone && unit <= InheritableFeed::UnitPerRevolution;
    for (const auto* members : NonCutFeedArrays())
        for (int place = 0; place < members->length; ++place) {
            auto* feed =
                TurnMemberAs<InheritableExtendFeed>(members->data[place], Velkor::CamUI::InheritableExtendFeedClassId);
            if (!feed)
                continue;
            // The rapid feed takes no "Rapid" or percentage of its own.
            const bool taken =
                (feed->GetParamIndex() == TurnRapidIndex && !plainUnit) ||
                WrittenOrShowing([&] { return feed->WriteNonCutFeedUnit(unit); }, [&] { ShowUnitHeldBy(true, feed); });
            // Runs before the refusal is answered, so the feed that refused is brought up to date
            // as well.
            feed->SetDoubleVisibility();
            if (!taken)
                return feed;
        }
    return nullptr;
}

// The command shows the unit the feed that did not take it still holds,
// not one it did not take.
void FeedsTurn::ShowUnitHeldBy(bool nonCut, InheritableFeed* feed)
{
    auto* units =
        static_cast<Velkor::UICOMP_enum*>(Member(m_groupUnitsMember, nonCut ? TurnNonCutUnitPlace : TurnCutUnitPlace));
    // GetCompBuilder answers a more general type, hence the checked cast. With no feed, no unit
    // builder or no command the command is left as it stands.
    auto* builder = feed ? dynamic_cast<Velkor::CamBuilder::InheritableFeedBuilder*>(feed->GetCompBuilder()) : nullptr;
    if (units && builder)
        units->set_value(builder->GetUnit());
}

// Unlike ApplyNonCutUnit this takes plain feeds too, so the length feeds and the cut feed itself
// are offered the unit.
InheritableFeed* FeedsTurn::ApplyCutUnit(int unit)
{
    const bool plainUnit = unit >= InheritableFeed::UnitNone && unit <= InheritableFeed::UnitPerRevolution;
    for (const auto* members : CutFeedArrays())
        for (int place = 0; place < members->length; ++place) {
            InheritableFeed* feed = TurnFeedOf(members->data[place]);
            // The cut feed is passed over when the unit is rapid or a percentage, as it cannot be
            // a percentage of itself; that does not count as a refusal. The order of the tests
            // matters: the write comes last and runs only for feeds that should get it.
            if (feed && (feed->GetParamIndex() != TurnCutIndex || plainUnit) &&
                !WrittenOrShowing([&] { return feed->WriteCutFeedUnit(unit); }, [&] { ShowUnitHeldBy(false, feed); }))
                return feed;
        }
    return nullptr;
}

// Each branch writes its flag first and then calls ShowSpindle, so values appear or vanish with
// their toggle. update calls this only when one of the three toggles has the event, and the answer
// is not handled in each case.
Velkor::OM::UpdateResult FeedsTurn::UpdateSpindle()
{
    Velkor::CamBuilder::FeedsTurnBuilder* builder = GetFeedsBuilder();
    if (TurnEvent(m_subGroupSpindleSpeed[TurnSubTogglePlace])) {
        builder->SetSpindleToggle(TurnToggleOn(m_subGroupSpindleSpeed[TurnSubTogglePlace]) ? 1 : 0);
        auto* output = static_cast<Velkor::UICOMP_enum*>(Member(m_groupSpindleSpeedMember, TurnOutputModePlace));
        // Writes the output mode along with the toggle, because the toggle's meaning depends on
        // it: spindle speed in mode 0, maximum RPM otherwise.
        if (output)
            builder->GetSpindleOutputModeBuilder()->SetValue(output->ask_value());
        ShowSpindle();
        return Velkor::OM::UpdateNotHandled;
    }
    if (TurnEvent(m_subGroupPresetRPM[TurnSubTogglePlace])) {
        builder->SetPresetRpm(TurnToggleOn(m_subGroupPresetRPM[TurnSubTogglePlace]) ? 1 : 0);
        ShowSpindle();
        return Velkor::OM::UpdateNotHandled;
    }
    if (TurnEvent(m_subGroupEngageSpindleSpeed[TurnSubTogglePlace])) {
        builder->SetEngageSpindleSpeed(TurnToggleOn(m_subGroupEngageSpindleSpeed[TurnSubTogglePlace]) ? 1 : 0);
        ShowSpindle();
    }
    return Velkor::OM::UpdateNotHandled;
}

// Looks for the event in a fixed order and acts on the first widget that has it: units, output
// mode, table reset, status texts, last pass, short segments. Nothing found answers not handled.
Velkor::OM::UpdateResult FeedsTurn::UpdateSettings()
{
    Velkor::CamBuilder::FeedsTurnBuilder* builder = GetFeedsBuilder();
    for (int place : {TurnNonCutUnitPlace, TurnNonCutUpdatePlace, TurnCutUnitPlace, TurnCutUpdatePlace}) {
        if (!TurnEvent(Member(m_groupUnitsMember, place)))
            continue;
        // The update command does the same as choosing a unit: both read the unit from the enum,
        // so an unchanged unit can be applied again to feeds that have since been given another.
        const bool nonCut = place == TurnNonCutUnitPlace || place == TurnNonCutUpdatePlace;
        auto* units = static_cast<Velkor::UICOMP_enum*>(Member(m_groupUnitsMember, nonCut ? TurnNonCutUnitPlace : TurnCutUnitPlace));
        // A null answer means that every feed took the unit. Otherwise the command returns to the
        // unit that the refusing feed still holds; feeds before it keep the new one.
        if (InheritableFeed* refused = nonCut ? ApplyNonCutUnit(units->ask_value()) : ApplyCutUnit(units->ask_value()))
            ShowUnitHeldBy(nonCut, refused);
        return Velkor::OM::UpdateHandled;
    }
    auto* output = static_cast<Velkor::UICOMP_enum*>(Member(m_groupSpindleSpeedMember, TurnOutputModePlace));
    if (TurnEvent(output)) {
        builder->GetSpindleOutputModeBuilder()->SetValue(output->ask_value());
        ShowSpindle();
        return Velkor::OM::UpdateHandled;
    }
    if (TurnEvent(Member(m_groupAutomaticSettingsMember, 0))) {
        ResetFromTable();
        return Velkor::OM::UpdateNotHandled;
    }
    const std::pair<int, int> statuses[] = {{TurnRangeTogglePlace, TurnRangeTextPlace}, {TurnTextTogglePlace, TurnTextTextPlace}};
    for (auto [togglePlace, textPlace] : statuses) {
        Velkor::UICOMP* toggle = Member(m_groupSettingsMember, togglePlace);
        auto* text = TurnMemberAs<InheritableText>(Member(m_groupSettingsMember, textPlace),
                                                   Velkor::CamUI::InheritableTextClassId);
        if (TurnEvent(toggle)) {
            if (text && text->GetCompBuilder()) {
                // The toggle is the reverse of inheritance: off means that the parent's status
                // applies, on means that the operation has its own.
                text->GetCompBuilder()->SetInherited(!TurnToggleOn(toggle));
                // Inherited, the builder holds the parent's text now.
                text->ShowHeld();
            }
            ShowIfPresent(text, TurnToggleOn(toggle));
            return Velkor::OM::UpdateHandled;
        }
        Velkor::UICOMP_string* widget = text ? text->GetTextComp() : nullptr;
        // The field writes its text through the journal itself (a refusal
        // stays refused); only the text status is answered as handled.
        if (TurnEvent(widget))
            return togglePlace == TurnTextTogglePlace ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
    }
    Velkor::UICOMP* lastPass = Member(m_groupRoughFeedRatesLastCutMember, 1);
    // The class is tested as well as the event, because TurnToggleOn casts without a check.
    if (IsA(lastPass, Velkor::UICOMP_toggleClassId) && TurnEvent(lastPass)) {
        builder->SetLastPass(TurnToggleOn(lastPass) ? 1 : 0);
        return Velkor::OM::UpdateHandled;
    }
    // Ties a toggle to the length it shows and to the flag it writes, so round and chamfer share
    // one loop.
    struct ShortToggle {
        int toggle;
        int length;
        Velkor::CamBuilder::InheritableIntBuilder* builder;
    };
    for (const ShortToggle& segment :
         {ShortToggle{TurnRoundTogglePlace, TurnRoundLengthPlace, builder->GetSpecifyMaximumRoundBuilder()},
          ShortToggle{TurnChamferTogglePlace, TurnChamferLengthPlace, builder->GetSpecifyMaximumChamferBuilder()}}) {
        Velkor::UICOMP* toggle = Member(m_groupShortSegmentsMember, segment.toggle);
        if (!TurnEvent(toggle))
            continue;
        segment.builder->SetValue(TurnToggleOn(toggle) ? 1 : 0);
        ShowIfPresent(Member(m_groupShortSegmentsMember, segment.length), TurnToggleOn(toggle));
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

// Answers one event per call. The order is rapid output, limits, direction, spindle toggles, then
// UpdateSettings for the rest; each handler returns at once, so a widget must be tested in one
// place only.
Velkor::OM::UpdateResult FeedsTurn::update()
{
    Velkor::CamBuilder::FeedsTurnBuilder* builder = GetFeedsBuilder();
    if (!builder)
        return Velkor::OM::UpdateNotHandled;
    Velkor::UICOMP* rapidOutput = Member(m_groupRapidMember, TurnRapidOutputPlace);
    if (TurnEvent(rapidOutput)) {
        auto* output = static_cast<InheritableFeedMode*>(rapidOutput);
        // Changes visibility and writes nothing: the rapid feed shows for every output value
        // except 0, and is hidden when the mode field has no enum.
        ShowIfPresent(Member(m_groupRapidMember, TurnRapidFeedPlace), output->GetEnum() && output->GetEnum()->ask_value() != 0);
        return Velkor::OM::UpdateHandled;
    }
    // Pairs a member array with the builder setter for its flag, so both limits run through the
    // same steps.
    struct Limit {
        const Velkor::OM::VariableArray<Velkor::UICOMP*>* members;
        void (Velkor::CamBuilder::FeedsTurnBuilder::*set)(int);
    };
    for (const Limit& limit : {Limit{&m_groupApproachDistanceLimitMember, &Velkor::CamBuilder::FeedsTurnBuilder::SetMaximumLength},
                               Limit{&m_groupAccelerateDecelerateLimitMember,
                                     &Velkor::CamBuilder::FeedsTurnBuilder::SetMinimumLength}}) {
        Velkor::UICOMP* toggle = Member(*limit.members, TurnLimitTogglePlace);
        // For a method the first member is a label, so the class has to be checked before the
        // value is read as a toggle's.
        if (IsA(toggle, Velkor::UICOMP_toggleClassId) && TurnEvent(toggle)) {
            const bool on = TurnToggleOn(toggle);
            (builder->*limit.set)(on ? 1 : 0);
            ShowIfPresent({Member(*limit.members, TurnLimitValuePlace), Member(*limit.members, TurnLimitUnitPlace)}, on);
            return Velkor::OM::UpdateNotHandled;
        }
    }
    // The kind must be tested before the casts, because place 0 holds an enum for kind 7 and a
    // toggle for the others.
    if (Kind() == 7) {
        auto* direction = static_cast<Velkor::UICOMP_enum*>(Member(m_groupDirectionMember, 0));
        if (TurnEvent(direction)) {
            builder->GetDirectionBuilder()->SetValue(direction->ask_value());
            return Velkor::OM::UpdateNotHandled;
        }
    } else {
        Velkor::UICOMP* automatic = Member(m_groupDirectionMember, 0);
        auto* direction = static_cast<Velkor::UICOMP_enum*>(Member(m_groupDirectionMember, 1));
        if (TurnEvent(automatic)) {
            builder->SetAutomaticDirection(TurnToggleOn(automatic) ? 1 : 0);
            // The manual choice is hidden while automatic is on. The builder has the new flag by
            // now, which matters for the title, since ShowDirectionTitle evaluates the operation's
            // direction.
            ShowIfPresent(direction, !TurnToggleOn(automatic));
            ShowDirectionTitle();
            return Velkor::OM::UpdateNotHandled;
        }
        if (TurnEvent(direction)) {
            builder->GetSpindleDirectionBuilder()->SetValue(direction->ask_value());
            return Velkor::OM::UpdateNotHandled;
        }
    }
    if (TurnEvent(m_subGroupSpindleSpeed[TurnSubTogglePlace]) || TurnEvent(m_subGroupPresetRPM[TurnSubTogglePlace]) ||
        TurnEvent(m_subGroupEngageSpindleSpeed[TurnSubTogglePlace]))
        return UpdateSpindle();
    return UpdateSettings();
}

// Guards the setters that take an attribute id from outside: the attribute must hold objects in a
// variable-length array. The kernel queries answer 0 for success, and they run left to right, so
// the array is described only after the type has matched. Anything else leaves a note and changes
// nothing.
bool FeedsTurn::CheckedMemberAttribute(int attribute, const char* note)
{
    int type = 0;
    int kind = 0;
    int size = 0;
    if (OM_ask_attribute_type(attribute, &type) == 0 && type == TurnObjectAttribute &&
        OM_ask_array_description(attribute, &kind, &size) == 0 && kind == TurnVariableArray)
        return true;
    ERROR_note(__FILE__, __LINE__, "%s", note);
    return false;
}

// Tests the bounds before the element is read, so a bad index or a failed query answers null, as
// does an object that is no widget.
Velkor::UICOMP* FeedsTurn::ElementOf(int attribute, int element)
{
    int length = 0;
    Velkor::OM::Object* object = nullptr;
    if (OM_ask_array_length(this, attribute, &length) != 0 || element < 0 || element >= length ||
        OM_ask_pointer_elem(this, attribute, element, &object) != 0)
        return nullptr;
    return IsA(object, Velkor::UICOMPClassId) ? static_cast<Velkor::UICOMP*>(object) : nullptr;
}

// Takes a number field or a feed; null and other widgets are ignored. A number is set in the field
// and then written to its builder, while a feed gets the value through its own SetValue.
void FeedsTurn::SetElementDouble(Velkor::UICOMP* element, double value)
{
    if (auto* number = TurnMemberAs<InheritableDouble>(element, Velkor::CamUI::InheritableDoubleClassId)) {
        number->SetValue(value);
        Velkor::CamBuilder::InheritableBaseBuilder* builder = number->GetCompBuilder();
        // Written as the user's own change would be; a value not taken shows what the builder holds.
        if (builder)
            WriteBuilderDouble(builder, value, [&] {
                // Runs when the value was not taken. The builder is held by a base type here, so
                // the cast finds out whether it has a number to put back.
                if (auto* held = ObjectAs<Velkor::CamBuilder::InheritableDoubleBuilder>(
                        builder, Velkor::CamBuilder::InheritableDoubleBuilderClassId))
                    number->SetValue(held->GetValue());
            });
        return;
    }
    if (InheritableFeed* feed = TurnFeedOf(element))
        feed->SetValue(value);
}

void FeedsTurn::SetDoubleValue(int element, int attribute, double value)
{
    if (CheckedMemberAttribute(attribute, "Velkor::CamUI::FeedsTurn::SetDoubleValue received unsupported class or attribute type"))
        SetElementDouble(ElementOf(attribute, element), value);
}

void FeedsTurn::SetFeedUnit(int element, int attribute, int unit)
{
    if (!CheckedMemberAttribute(attribute, "Velkor::CamUI::FeedsTurn::SetFeedUnit received unsupported class or attribute type"))
        return;
    if (InheritableFeed* feed = TurnFeedOf(ElementOf(attribute, element)))
        feed->SetUnit(unit);
}

// Sets the first field of the array whose builder has the given parameter index, and then stops.
// The index keeps working where places shift, as in the rough group.
void FeedsTurn::SetDoubleValueByParamIndex(int paramIndex, int attribute, double value)
{
    Velkor::CamBuilder::FeedsTurnBuilder* builder = GetFeedsBuilder();
    const int feedIndex = PARAM_ask_feed_index_of_param_index(paramIndex);
    // An index with no feed index (negative) is let through; a real feed that is not active for
    // this operation type is left alone without a note.
    if (!builder || (feedIndex >= 0 && !PARAM_is_feed_index_active(OPR_ask_type(builder->GetParamObject()), feedIndex)))
        return;
    if (!CheckedMemberAttribute(attribute,
                                "Velkor::CamUI::FeedsTurn::SetDoubleValueByParamIndex received unsupported class or attribute type"))
        return;
    int length = 0;
    if (OM_ask_array_length(this, attribute, &length) != 0)
        return;
    for (int element = 0; element < length; ++element) {
        Velkor::UICOMP* member = ElementOf(attribute, element);
        auto* field = TurnMemberAs<InheritableComp>(member, Velkor::CamUI::InheritableCompClassId);
        if (!field || !field->GetCompBuilder() || field->GetCompBuilder()->GetParamIndex() != paramIndex)
            continue;
        if (auto* number = TurnMemberAs<InheritableDouble>(member, Velkor::CamUI::InheritableDoubleClassId))
            number->SetValue(value);
        else if (InheritableFeed* feed = TurnFeedOf(member))
            feed->SetValue(value);
        return;
    }
}

// The table needs the material and cut method of the whole operation, so for an item inside one
// the owner is answered. Without a builder the answer is null, which ResetFromTable reports as an
// undefined part material.
Velkor::PARAM* FeedsTurn::TableParam()
{
    Velkor::PARAM* param = m_feedsBuilder ? m_feedsBuilder->GetParamObject() : nullptr;
    if (IsA(param, Velkor::TTMOPR_itemClassId))
        return TTMOPR_item_ask_owner(param);
    return param;
}

// Sets the unit before the value, so that the number is entered as a percentage of cut. With
// rapidWhenNone, 0 turns the feed to rapid and 50 becomes 50 % of cut; without it, 0 becomes 100 %
// and 80 stays 80 %. A null feed is skipped, so callers need not know which feeds were made.
void FeedsTurn::ResetPercent(InheritableFeed* feed, double percent, bool rapidWhenNone)
{
    if (!feed)
        return;
    const bool none = std::fabs(percent) <= TurnNoPercentage;
    if (rapidWhenNone && none) {
        feed->SetUnit(InheritableFeed::UnitRapid);
        return;
    }
    feed->SetUnit(InheritableFeed::UnitPercentCut);
    feed->SetValue(rapidWhenNone ? percent : TurnPercentOrHundred(percent));
}

// Looks up the library entry for the present materials and cut method and fills the fields from
// it. Answers 1 without a library or builder, and 0 otherwise, also when the user was told that
// nothing could be done. All checks and the lookup come before the first write, so those early
// ends leave the parameters as they were.
int FeedsTurn::ResetFromTable()
{
    CAM_feeds_library_s* library = CAM_session_ask_feeds_library(CAM_session_ask_current());
    Velkor::CamBuilder::FeedsTurnBuilder* builder = GetFeedsBuilder();
    if (!library || !builder)
        return 1;
    Velkor::PARAM* param = TableParam();
    const std::pair<int, const char*> required[] = {{4000, "The Part Material is undefined."},
                                                    {4001, "The Tool Material is undefined."},
                                                    {4002, "The Cut Method is undefined."}};
    // Stops at the first missing parameter and names only that one; the user meets the next
    // message on a later try.
    for (const auto& [index, message] : required)
        if (!param || !PARAM_ask_has_value(param, index)) {
            mtErrorDialog(TurnTableTitle, &message, 1, 0, nullptr);
            return 0;
        }
    CAM_feeds_entry_s* entry = nullptr;
    try {
        entry = CAM_feeds_library_select(library, param);
    } catch (const Velkor::Error::Exception& error) {
        // Finding no entry is an ordinary outcome and gets a message; any other error goes on to
        // the caller.
        if (error.askCode() != TurnNoEntryError)
            throw;
        const char* lines[] = {"Unable to find any entry in the Feeds and\nSpeeds library matching the current Part\n"
                               "Material, Tool Material and Cut Method.\nNo parameters have been changed."};
        mtInformationDialog(TurnTableTitle, lines, 1, 0, nullptr);
        return 0;
    }
    const double surfaceSpeed = CAM_feeds_entry_ask_real(entry, "surface_speed");
    const double feedPerTooth = CAM_feeds_entry_ask_real(entry, "feed_per_tooth");
    const double acceleratePercent = CAM_feeds_entry_ask_real(entry, "accelerate_percent");
    const double deceleratePercent = CAM_feeds_entry_ask_real(entry, "decelerate_percent");
    const double profilePercent = CAM_feeds_entry_ask_real(entry, "profile_percent");
    const int engagePercent = CAM_feeds_entry_ask_int(entry, "engage_percent");
    const int retractPercent = CAM_feeds_entry_ask_int(entry, "retract_percent");
    const int firstCutPercent = CAM_feeds_entry_ask_int(entry, "first_cut_percent");

    // The parameter's own value is used if it is set, otherwise that of the operation's tool. With
    // neither, or with the parameter unused, the speed stays 0.0 and goes into the cut feed and
    // the spindle fields as it is.
    double spindleSpeed = 0.0;
    if (PARAM_ask_status(param, TurnSpindleParam) != TurnUnusedStatus) {
        if (PARAM_ask_is_set(param, TurnSpindleParam)) {
            spindleSpeed = PARAM_compute_spindle_speed(surfaceSpeed, PARAM_ask_double(param, TurnSpindleParam));
        } else {
            Velkor::CUTTER* tool =
                IsA(param, Velkor::OPRClassId) ? OPR_ask_tool(static_cast<Velkor::OPR*>(param)) : nullptr;
            if (tool)
                spindleSpeed = PARAM_compute_spindle_speed(surfaceSpeed, PARAM_ask_double(tool, TurnSpindleParam));
        }
    }

    Velkor::CamBuilder::InheritableFeedBuilder* cutBuilder = builder->GetCutFeedBuilder();
    // Where the flutes parameter is unused, the table's feed per tooth is taken as the cut feed
    // unchanged. Otherwise the feed is computed in the cut builder's present unit, which needs
    // spindleSpeed and so has to come after it.
    double cutFeed = feedPerTooth;
    if (PARAM_ask_status(param, TurnFlutesParam) != TurnUnusedStatus)
        cutFeed = PARAM_compute_cut_feed_rate(feedPerTooth, PARAM_ask_double(param, TurnFlutesParam), spindleSpeed,
                                              cutBuilder->GetUnit());
    InheritableFeed* cut = TurnFeedOf(Member(m_groupFeedRatesMember, TurnCutPlace));
    // Through the field where there is one, so a refused value shows the builder's.
    if (cut)
        cut->SetValue(cutFeed);
    else
        SetBuilderDoubleValue(TurnCutIndex, cutFeed);

    auto moreFeed = [this](int position) -> InheritableFeed* {
        // Translates a position in TurnMoreIndexes into a place in the group. A position past the
        // array or marked -1 answers null, which ResetPercent and the tests below accept.
        if (position >= m_availableFeeds.length || m_availableFeeds.data[position] < 0)
            return nullptr;
        return TurnFeedOf(Member(m_groupFeedRatesMoreMember, m_availableFeeds.data[position]));
    };
    // Engage and retract go to rapid when the entry gives them no percentage; the first cut falls
    // back to 100 % of cut instead.
    ResetPercent(moreFeed(TurnEngageMorePosition), engagePercent, true);
    ResetPercent(moreFeed(TurnRetractMorePosition), retractPercent, true);
    ResetPercent(moreFeed(TurnFirstCutMorePosition), firstCutPercent, false);
    if (InheritableFeed* departure = moreFeed(TurnDepartureMorePosition))
        if (Velkor::CamBuilder::InheritableFeedBuilder* traversal = builder->GetFeedBuilder(18))
            departure->SetValue(traversal->GetValue());
    // Reads the cut builder and not cutFeed, so after a refused cut feed it gets the value really
    // held. It must stay behind the cut feed's write for that.
    if (InheritableFeed* last = moreFeed(TurnLastMorePosition))
        last->SetValue(cutBuilder->GetValue());

    // A method has no spindle group, so its sub-group fields must not be touched. Both the maximum
    // and the plain speed receive the computed value, whichever of them is visible, so a later
    // change of output mode shows it too.
    if (m_groupSpindleSpeed) {
        SetDoubleValue(TurnSurfaceSpeedPlace, m_groupSpindleSpeedMemberAttId.Value(), surfaceSpeed);
        SetElementDouble(m_subGroupSpindleSpeed[TurnSubFirstValuePlace], spindleSpeed);
        SetElementDouble(m_subGroupSpindleSpeed[TurnSubSecondValuePlace], spindleSpeed);
    }
    if (Kind() == 5)
        return 0;
    // By parameter index: a feed that could not be made shifts the places.
    if (m_groupRoughFeedRates && m_accelFeed) {
        ResetPercent(TurnFeedOf(GetComponentByParamIndex(TurnAccelerateIndex)), acceleratePercent, false);
        ResetPercent(TurnFeedOf(GetComponentByParamIndex(TurnDecelerateIndex)), deceleratePercent, false);
    }
    // Without the group there is nothing to look up. Each profile feed gets the same percentage,
    // with none read as 100.
    if (m_groupProfileFeedRates)
        for (int index : TurnProfileIndexes)
            ResetPercent(TurnFeedOf(GetComponentByParamIndex(index)), profilePercent, false);
    return 0;
}

// An input-validation error keeps the dialog open with its message shown.
int FeedsTurn::on_apply()
{
    Velkor::CamBuilder::FeedsBaseBuilder* builder = m_feedsBuilder;
    if (builder) {
        // A refusal is a number other than 0 and is returned before the base class applies
        // anything; without a builder there is nothing to validate and the base class decides.
        if (const int refused = ApplyReportingInputValidation(__FILE__, __LINE__, [builder] { builder->validate(); }))
            return refused;
    }
    return UICOMP::on_apply();
}

int FeedsTurn::ask_num_dialog_items() { return m_numberOfDialogItems; }

void FeedsTurn::ask_dialog_items(MT_item_s* items)
{
    // Asks for the groups anew instead of keeping a list. items must have room for as many entries
    // as ask_num_dialog_items announced, which holds as long as no group is made or dropped after
    // implement_init.
    std::vector<Velkor::UICOMP_group*> groups = Groups();
    std::vector<Velkor::UICOMP*> children(groups.begin(), groups.end());
    FillChildItems(items, children.data(), static_cast<int>(children.size()));
    SetAttachments();
    set_properties_from_memory(true);
}

const char* FeedsTurn::ask_help_context() { return "UI_CAM_TURN_FEED_RATES"; }

} // namespace Velkor::CamUI
