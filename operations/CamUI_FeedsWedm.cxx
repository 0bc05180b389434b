/*
 * Builds the feed rates dialog from a wire-EDM feeds builder and carries the user's changes back
 * to it. Init stores the builder first, since the group getters and item factories reach it
 * through GetFeedsBuilder, then makes the groups and counts them for the host. Widgets go into
 * member arrays at fixed places, which is how update finds the option and the units toggle again.
 * The option is written through a journalled call, the units value directly on the builder. The
 * material side group joins the dialog, and its count, when it is first asked for.
 */
#include "operations/CamUI_FeedsWedm.hxx"

#include <optional>
#include <string>
#include <vector>

#include "artisan/FeedsWedmBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableFeed.hxx"
#include "framework/CamUI_InheritableJournal.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ProcessWide.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Widgets.hxx"
#include "machina/FeedsTable.hxx"
#include "machina/ParamLabels.hxx"
#include "operations/CamUI_FeedsGroups.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* WedmOptionInterface = "CAM.InheritableIntBuilder";
constexpr int WedmCutIndex = 17;

// These places index the member arrays. The code that fills an array and the getter that reads it
// must use the same place, because the getters cast by place alone.
enum WedmOutputPlace { WedmOptionPlace, WedmUnitsPlace };
enum WedmFeedRatesPlace { WedmCutPlace, WedmMorePlace };
enum WedmSidePlace { WedmCutSidePlace, WedmSideMorePlace };

// The position of a string is the option's value: it goes from the option builder to the widget
// and back without conversion, so the order must not change.
constexpr const char* WedmFeedRatesOptions[] = {"##131None", "Rapid only", "All moves"};
constexpr const char* WedmSides[] = {"inside", "outside"};
// The further feeds, in the order they are shown.
constexpr int WedmMoreFeedIndexes[] = {10, 13, 11, 19, 12, 14};
// The further material sides, in the order they are shown.
constexpr int WedmMoreSideIndexes[] = {10, 11, 12, 18, 13, 19, 14, 15, 16, 9};

// Two lookups: the param index gives the feed index, and that gives the wire-EDM label.
const char* WedmLabel(int paramIndex)
{
    return PARAM_ask_wedm_label_of_feed_index(PARAM_ask_feed_index_of_param_index(paramIndex));
}

// The host's label of the cut feed does not change while the program runs:
// it is asked once.
ProcessWide<std::optional<std::string>> wedmCutSideLabel{std::nullopt};

Velkor::UICOMP_enum* NewWedmSide(const char* label, int value)
{
    Velkor::UICOMP_enum* side = Velkor::UICOMP_enumFactory::Create(label, 2, WedmSides);
    side->set_value(value);
    return side;
}

// A group of the members that exist.
Velkor::UICOMP_group* NewWedmGroup(const char* title, std::initializer_list<Velkor::UICOMP*> candidates, bool collapsed)
{
    // Null candidates are dropped here, so a caller can pass a getter's result unchecked: {cut,
    // more} with a null cut gives a group that holds just the sub-group.
    std::vector<Velkor::UICOMP*> members;
    for (Velkor::UICOMP* member : candidates)
        if (member)
            members.push_back(member);
    return NewFeedsGroup(title, members, collapsed);
}

Velkor::UICOMP* WedmMember(const Velkor::OM::VariableArray<Velkor::UICOMP*>& members, int place)
{
    // An array that was not filled as far as the place gives null, as for the output widgets in a
    // method's dialog, where no output group is built.
    return place >= 0 && place < members.length ? members.data[place] : nullptr;
}

} // namespace

Velkor::CamBuilder::FeedsWedmBuilder* FeedsWedm::GetFeedsBuilder()
{
    return ObjectAs<Velkor::CamBuilder::FeedsWedmBuilder>(m_feedsBuilder, Velkor::CamBuilder::FeedsWedmBuilderClassId);
}

bool FeedsWedm::IsMethodFeeds()
{
    return IsA(m_feedsBuilder ? m_feedsBuilder->GetParamObject() : nullptr, Velkor::WEDM_mthdClassId);
}

void FeedsWedm::implement_init(Velkor::OM::MethodicObject* data)
{
    // IsMethodFeeds and the group getters read m_feedsBuilder, so it has to be set before them.
    set_m_feedsBuilder(
        ObjectAs<Velkor::CamBuilder::FeedsBaseBuilder>(data, Velkor::CamBuilder::FeedsBaseBuilderClassId));
    if (IsMethodFeeds()) {
        set_title("Feed Rates in Method");
    } else {
        set_title("Feed Rates");
        set_m_groupOutput(GetGroupOutput("Output"));
    }
    set_m_groupFeedRates(GetGroupFeedRates("Feed Rates"));
    // Counts the groups that were really made: 2 for an operation with both groups, 1 for a
    // method, whose output group is skipped. A missing feeds builder gives null groups and a count
    // of 0.
    set_m_numberOfDialogItems((m_groupOutput ? 1 : 0) + (m_groupFeedRates ? 1 : 0));
    set_reset_visibility(false);
    if (Velkor::UIFW_options* options = ask_ui_options())
        options->SetFavoriteMenuDisabled(true);
    post_init();
}

Velkor::UICOMP_group* FeedsWedm::GetGroupOutput(const char* title)
{
    Velkor::CamBuilder::FeedsWedmBuilder* builder = GetFeedsBuilder();
    if (!builder)
        return nullptr;
    const int option = builder->GetFeedRatesOptionBuilder()->GetValue();
    Velkor::UICOMP_enum* choice = Velkor::UICOMP_enumFactory::Create("Feed Rates", 3, WedmFeedRatesOptions);
    choice->set_value(option);
    Velkor::UICOMP_toggle* units = Velkor::UICOMP_toggleFactory::Create("Units", builder->GetUnitsToggle());
    units->set_parent_builder(builder, Velkor::CamBuilder::FeedsWedmBuilder::UnitsToggleProperty);
    // The units matter to the user just for AllMoves; ShowUnitsFor applies the same rule when the
    // option changes later.
    units->set_visibility(option == Velkor::CamBuilder::FeedsWedmBuilder::AllMoves);
    set_m_groupOutputMember(WedmOptionPlace, choice);
    set_m_groupOutputMember(WedmUnitsPlace, units);
    return NewWedmGroup(title, {choice, units}, false);
}

Velkor::UICOMP_group* FeedsWedm::GetGroupFeedRates(const char* title)
{
    if (!GetFeedsBuilder())
        return nullptr;
    InheritableFeed* cut = CreateFeedItem(WedmCutIndex);
    set_m_groupFeedRatesMember(WedmCutPlace, cut);
    // The sub-group has one owner, its parent's member array: an object held
    // by two owning attributes would be deleted twice with the dialog.
    Velkor::UICOMP_group* more = GetGroupFeedRatesMore("More");
    set_m_groupFeedRatesMember(WedmMorePlace, more);
    return NewWedmGroup(title, {cut, more}, false);
}

Velkor::UICOMP_group* FeedsWedm::GetGroupFeedRatesMore(const char* title)
{
    Velkor::CamBuilder::FeedsWedmBuilder* builder = GetFeedsBuilder();
    if (!builder)
        return nullptr;
    // The array is opened to its full length of 6, filled from the front and then cut to what was
    // made. With three active feeds they take places 0 to 2 and the length ends at 3, leaving no
    // gaps.
    set_m_groupFeedRatesMoreMember_length(static_cast<int>(std::size(WedmMoreFeedIndexes)));
    int made = 0;
    for (int index : WedmMoreFeedIndexes)
        if (IsFeedActiveFor(builder->GetParamObject(), index))
            if (InheritableFeed* feed = CreateFeedItem(index))
                set_m_groupFeedRatesMoreMember(made++, feed);
    set_m_groupFeedRatesMoreMember_length(made);
    std::vector<Velkor::UICOMP*> members(m_groupFeedRatesMoreMember.data, m_groupFeedRatesMoreMember.data + made);
    return NewFeedsGroup(title, members, true);
}

// Nothing the dialog opens with holds this group: it is kept, and placed,
// once something asks for it.
Velkor::UICOMP_group* FeedsWedm::GetGroupMaterialSide(const char* title)
{
    // The early return also keeps the dialog item count from being raised again by a second
    // request.
    if (m_groupMaterialSide)
        return m_groupMaterialSide;
    if (!*wedmCutSideLabel)
        *wedmCutSideLabel = WedmLabel(WedmCutIndex);
    // The cut side starts at 0, inside, without asking the builder, while the further sides start
    // from the unit of their feed builder.
    Velkor::UICOMP_enum* cut = NewWedmSide((*wedmCutSideLabel)->c_str(), 0);
    set_m_groupMaterialSideMember(WedmCutSidePlace, cut);
    Velkor::UICOMP_group* more = GetGroupMaterialSideMore("More");
    set_m_groupMaterialSideMember(WedmSideMorePlace, more);
    set_m_groupMaterialSide(NewWedmGroup(title, {cut, more}, false));
    // What ask_dialog_items places and what the host is told stay one count.
    set_m_numberOfDialogItems(m_numberOfDialogItems + 1);
    return m_groupMaterialSide;
}

Velkor::UICOMP_group* FeedsWedm::GetGroupMaterialSideMore(const char* title)
{
    std::vector<Velkor::UICOMP*> members;
    for (int index : WedmMoreSideIndexes) {
        Velkor::UICOMP_enum* side = CreateSideItem(index);
        // The place is the vector's size before the push, so array and vector stay in step.
        // CreateSideItem makes a widget even without a feed builder, so no entry is skipped.
        set_m_groupMaterialSideMoreMember(static_cast<int>(members.size()), side);
        members.push_back(side);
    }
    return NewFeedsGroup(title, members, true);
}

void FeedsWedm::SetAttachments() {}

InheritableFeed* FeedsWedm::CreateFeedItem(int index)
{
    Velkor::CamBuilder::FeedsWedmBuilder* builder = GetFeedsBuilder();
    Velkor::CamBuilder::InheritableFeedBuilder* feedBuilder = builder ? builder->GetFeedBuilder(index) : nullptr;
    if (!feedBuilder)
        return nullptr;
    InheritableFeed* feed = InheritableFeedFactory::Create(const_cast<char*>(WedmLabel(index)), feedBuilder);
    feed->SetTitles(2, WedmSides);
    return feed;
}

Velkor::UICOMP_enum* FeedsWedm::CreateSideItem(int index)
{
    Velkor::CamBuilder::FeedsWedmBuilder* builder = GetFeedsBuilder();
    Velkor::CamBuilder::InheritableFeedBuilder* feedBuilder = builder ? builder->GetFeedBuilder(index) : nullptr;
    // Without a feed builder the side falls back to 0, inside, where CreateFeedItem would return
    // null.
    return NewWedmSide(WedmLabel(index), feedBuilder ? feedBuilder->GetUnit() : 0);
}

Velkor::UICOMP_enum* FeedsWedm::GetFeedRatesOption() const
{
    return static_cast<Velkor::UICOMP_enum*>(WedmMember(m_groupOutputMember, WedmOptionPlace));
}

Velkor::UICOMP_toggle* FeedsWedm::GetUnitsToggle() const
{
    return static_cast<Velkor::UICOMP_toggle*>(WedmMember(m_groupOutputMember, WedmUnitsPlace));
}

void FeedsWedm::ShowUnitsFor(int option)
{
    if (Velkor::UICOMP_toggle* units = GetUnitsToggle())
        units->set_visibility(option == Velkor::CamBuilder::FeedsWedmBuilder::AllMoves);
}

void FeedsWedm::ApplyFeedRatesOption(Velkor::UICOMP_enum* option)
{
    Velkor::CamBuilder::FeedsWedmBuilder* builder = GetFeedsBuilder();
    if (!builder)
        return;
    Velkor::CamBuilder::InheritableIntBuilder* held = builder->GetFeedRatesOptionBuilder();
    // The first function writes the chosen value and returns the host's answer; the second puts
    // the held value back into the widget.
    WrittenOrShowingHeld(
        this,
        [&] {
            return Journalled(WedmOptionInterface)
                ->Call(WriteInheritableValueOperation, {OM_ask_object_tag(held), option->ask_value()});
        },
        [&] { option->set_value(held->GetValue()); });
    // The units follow the builder's value, not the widget's, so after a refused write they still
    // match the option in force.
    ShowUnitsFor(held->GetValue());
}

Velkor::OM::UpdateResult FeedsWedm::update()
{
    Velkor::UICOMP_enum* option = GetFeedRatesOption();
    Velkor::UICOMP_toggle* units = GetUnitsToggle();
    // The option is looked at first; the units toggle is read just when the option did not fire.
    if (option && option->ask_event())
        ApplyFeedRatesOption(option);
    else if (units && units->ask_event() && GetFeedsBuilder())
        GetFeedsBuilder()->SetUnitsToggle(units->ask_value());
    // The material sides are bound to nothing: their events change nothing.
    return Velkor::OM::UpdateNotHandled;
}

// The host must get the same number here as ask_dialog_items places, which is why each group that
// appears has to be counted.
int FeedsWedm::ask_num_dialog_items() { return m_numberOfDialogItems; }

void FeedsWedm::ask_dialog_items(MT_item_s* items)
{
    PlaceFeedsGroups(items, {m_groupOutput, m_groupFeedRates, m_groupMaterialSide});
    SetAttachments();
    set_properties_from_memory(true);
}

const char* FeedsWedm::ask_help_context() { return "UI_CAM_FEEDRT"; }

} // namespace Velkor::CamUI
