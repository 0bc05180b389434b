/*
 * Builds the widgets that feeds dialogs share, in two stages. The member functions return a vector
 * whose order fixes each widget's place, NewFeedsGroup wraps such a vector into a titled group,
 * and PlaceFeedsGroups turns the finished groups into dialog items. Starting values are read from
 * the builders once, at creation, so later changes have to be shown by the caller.
 */
#include "operations/CamUI_FeedsGroups.hxx"

#include "artisan/Inheritable.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableExtendFeed.hxx"
#include "framework/CamUI_InheritableFeed.hxx"
#include "framework/CamUI_InheritableFeedMode.hxx"
#include "machina/FeedsTable.hxx"
#include "machina/ParamLabels.hxx"
#include "machina/Setup.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int FeedsGroupsEnumStyle = 4;
constexpr int FeedsGroupsRapidIndex = 10;
// Places in the vector NewFeedsUnitCommands returns. Its initializer list must keep this order,
// since the loop there casts each member by its place.
enum FeedsGroupsUnitsPlace { GroupsNonCutPlace, GroupsNonCutUpdatePlace, GroupsCutPlace, GroupsCutUpdatePlace };

} // namespace

bool FeedsIsMetricPart() { return PART_ask_units(CONTEXT_ask_work_part()) == 0; }

bool IsFeedActiveFor(Velkor::PARAM* param, int paramIndex)
{
    const int feedIndex = PARAM_ask_feed_index_of_param_index(paramIndex);
    // Parameter and feed indices are separate numberings. A negative answer means there is no feed
    // index, and the test stops there, so the activity query never gets a negative one.
    return feedIndex < 0 || PARAM_is_feed_index_active(OPR_ask_type(param), feedIndex);
}

Velkor::UICOMP_group* NewFeedsGroup(const char* title, std::vector<Velkor::UICOMP*>& members, bool collapsed)
{
    Velkor::UICOMP_group* group =
        Velkor::UICOMP_groupFactory::Create(title, static_cast<int>(members.size()), members.data());
    // An expanded group is left in the state the factory gave it.
    if (collapsed)
        group->set_expanded(false);
    return group;
}

void PlaceFeedsGroups(MT_item_s* items, std::initializer_list<Velkor::UICOMP*> groups)
{
    // Null groups are dropped first so that no gap is left: for A, null, B the count passed on is
    // 2, with B second.
    std::vector<Velkor::UICOMP*> existing;
    for (Velkor::UICOMP* group : groups)
        if (group)
            existing.push_back(group);
    FillChildItems(items, existing.data(), static_cast<int>(existing.size()));
}

Velkor::UICOMP_enum* NewFeedsEnum(const char* label, int count, const char* const* choices, int value)
{
    Velkor::UICOMP_enum* choice = Velkor::UICOMP_enumFactory::Create(label, count, choices);
    choice->set_style_option(FeedsGroupsEnumStyle);
    choice->set_value(value);
    return choice;
}

int HeldNonCutUnit(const Velkor::CamBuilder::InheritableFeedBuilder* rapid)
{
    // Relies on the order of the unit codes: UnitRapid and anything above it fall back to per
    // minute, as does a missing builder.
    return rapid && rapid->GetUnit() < InheritableFeed::UnitRapid ? rapid->GetUnit() : InheritableFeed::UnitPerMinute;
}

int HeldCutUnit(const Velkor::CamBuilder::InheritableFeedBuilder* cut)
{
    return cut ? cut->GetUnit() : InheritableFeed::UnitPerMinute;
}

std::vector<Velkor::UICOMP*> NewFeedsUnitCommands(const char* const* units, Velkor::CamBuilder::InheritableFeedBuilder* rapid,
                                                  Velkor::CamBuilder::InheritableFeedBuilder* cut)
{
    // Both lists receive all five titles and hide the one that does not apply. Leaving a title out
    // would shift the positions, which are used directly as unit codes.
    Velkor::UICOMP_enum* nonCut = NewFeedsEnum("Set Non Cut Units", 5, units, HeldNonCutUnit(rapid));
    nonCut->set_option_visibility(InheritableFeed::UnitPercentCut, false);
    Velkor::UICOMP_enum* cutUnits = NewFeedsEnum("Set Cut Units", 5, units, HeldCutUnit(cut));
    cutUnits->set_option_visibility(InheritableFeed::UnitRapid, false);
    std::vector<Velkor::UICOMP*> members = {nonCut, Velkor::UICOMP_buttonFactory::ActionIcon("", "update_arrow_blue_sc"),
                                            cutUnits,
                                            Velkor::UICOMP_buttonFactory::ActionIcon("", "update_arrow_blue_sc")};
    for (int place = 0; place < static_cast<int>(members.size()); ++place) {
        if (place == GroupsNonCutUpdatePlace || place == GroupsCutUpdatePlace)
            members[place]->SetTooltipText("Update");
        else
            static_cast<Velkor::UICOMP_enum*>(members[place])->SetUpdateAlways(true);
    }
    // Lays out two rows: each list ends at its own Update button, and the cut row hangs below the
    // non-cut row.
    nonCut->ask_dialog_layout().set_right_attachment(members[GroupsNonCutUpdatePlace]);
    cutUnits->ask_dialog_layout().set_right_attachment(members[GroupsCutUpdatePlace]);
    cutUnits->ask_dialog_layout().set_top_attachment(nonCut);
    members[GroupsCutUpdatePlace]->ask_dialog_layout().set_top_attachment(members[GroupsNonCutUpdatePlace]);
    return members;
}

std::vector<Velkor::UICOMP*> NewFeedsRapidMembers(Velkor::CamBuilder::InheritableFeedModeBuilder* output,
                                                  Velkor::CamBuilder::InheritableExtendFeed* rapid)
{
    InheritableExtendFeed* feed = InheritableExtendFeedFactory::Create(
        const_cast<char*>(PARAM_ask_label_of_param_index(FeedsGroupsRapidIndex)), rapid);
    if (feed) {
        feed->SetLabel("Rapid Feed");
        // Set only once here; when the output changes later, the caller has to switch the
        // visibility itself.
        feed->set_visibility(output->GetValue() != 0);
    }
    // The vector has two entries even when no feed could be created, so the output keeps place 0
    // and the feed, or null, place 1.
    return {InheritableFeedModeFactory::Create("Output", output), feed};
}

} // namespace Velkor::CamUI
