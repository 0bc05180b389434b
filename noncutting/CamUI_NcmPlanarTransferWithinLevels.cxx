/*
 * Edits how the tool moves within a level through two independent choices, each with distances
 * that depend on it. "Transfer Using" is bound to its builder property and decides between the
 * follow distance and the lift height, while the transfer type goes through a table of codes and
 * decides on the safe distance. implement_init loads both from the builder, and UpdateVisibility
 * derives what is shown from the current choices, so it has to follow a change of either one.
 */
#include "noncutting/CamUI_NcmPlanarTransferWithinLevels.hxx"

#include <iterator>

#include "artisan/NcmBuilders.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_Visibility.hxx"
#include "noncutting/CamUI_NcmTransferChoices.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int SetWithinLevelsTypeOperation = 29;

// The first four rows have a code equal to their position, but the rest do not: "Clearance -
// Shortest Distance" is choice 4 with code 5, and "Blank Plane" is choice 6 with code 4. A choice
// must therefore go through the table before it is used as a code.
constexpr NcmTransferChoice WithinLevelsChoices[] = {
    {"Lowest Safe Z", 0, "ncm_planar_within_levels_type_safe_z", true},
    {"Previous Plane", 1, "ncm_planar_within_levels_type_plane", true},
    {"Direct", 2, "ncm_planar_within_levels_type_direct", false},
    {"Clearance - Tool Axis", 3, "ncm_planar_within_levels_type_clear", false},
    {"Clearance - Shortest Distance", 5, "ncm_planar_within_levels_type_short_dist", false},
    {"Clearance - Cut Plane", 6, "ncm_planar_within_levels_type_cut_plane", false},
    {"Blank Plane", 4, "ncm_planar_within_levels_type_blank_plane", true},
};
constexpr NcmTransferTable WithinLevels{WithinLevelsChoices, 3, 5, nullptr};

// "Transfer Using": the choice is the builder's value. Following the
// boundary is no longer offered; a builder holding it shows the first choice.
constexpr const char* TransferUsingLabels[] = {"Engage/Retract", "Follow Boundary", "Lift and Plunge", "##171None"};
// Runs parallel to the labels. The index is checked against the number of labels only, so a new
// label needs a key at the same position.
constexpr const char* TransferUsingKeys[] = {"ncm_planar_within_levels_with_use_engret",
                                             "ncm_planar_within_levels_with_follow_bnd",
                                             "ncm_planar_within_levels_with_lp", "ncm_planar_within_levels_with_none"};
constexpr int TransferUsingChoices = static_cast<int>(std::size(TransferUsingLabels));
// Hidden in the enum but kept in the arrays, so that "Lift and Plunge" stays at 2 and "None" at 3,
// the values the builder holds.
constexpr int FollowBoundaryChoice = 1;
constexpr int LiftAndPlungeChoice = 2;

} // namespace

// Without a planar non-cutting builder the panel makes no widgets.
void NcmPlanarTransferWithinLevels::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::NcmPlanarBuilder* builder = NcmPlanarBuilderOf(this);
    if (!builder)
        return;
    set_m_transferWith(Velkor::UICOMP_enumFactory::Create("Transfer Using", TransferUsingChoices, TransferUsingLabels));
    m_transferWith->set_option_visibility(FollowBoundaryChoice, false);
    m_transferWith->set_cue("Transfer Using");
    // Shown before binding, which leaves a choice no longer offered unshown.
    const int transferUsing = builder->GetTransferWithinLevelsWith();
    // A stored 1 shows as 0, "Engage/Retract", while 0, 2 and 3 show as themselves.
    m_transferWith->set_value(transferUsing == FollowBoundaryChoice ? 0 : transferUsing);
    m_transferWith->set_parent_builder(builder, "transfer_within_levels_with");

    set_m_maxFollowDistance(
        MakeDistanceField("Max Follow Distance", builder->GetTransferWithinLevelsMaxFollowDistanceBuilder()));
    m_maxFollowDistance->set_cue("Max Follow Distance");
    m_maxFollowDistance->set_visibility(false);
    set_m_height(MakeDistanceField("Lift/Plunge Height", builder->GetTransferWithinLevelsHeightBuilder()));
    m_height->set_cue("Lift/Plunge Height");

    set_m_transferType(
        MakeTransferTypeChoice("Transfer Type", WithinLevels, builder->GetTransferWithinLevelsType(), builder));
    set_m_safeDistance(
        MakeDistanceField("Safe Clearance Distance", builder->GetTransferWithinLevelsSafeDistanceBuilder()));
    m_safeDistance->set_cue("Safe Clearance Distance");

    // The count passed to the group below has to match this array.
    Velkor::UICOMP* members[] = {m_transferWith, m_maxFollowDistance, m_height, m_transferType, m_safeDistance};
    set_m_group(Velkor::UICOMP_groupFactory::Create("Within Regions", 5, members));
    UpdateVisibility();
}

void NcmPlanarTransferWithinLevels::UpdateVisibility()
{
    ShowTransferDistance(WithinLevels, m_transferType, m_safeDistance);
    // Without the widget the value is -1, which equals neither choice, so both distances are
    // hidden.
    const int transferUsing = m_transferWith ? m_transferWith->ask_value() : -1;
    ShowIfPresent(m_maxFollowDistance, transferUsing == FollowBoundaryChoice);
    ShowIfPresent(m_height, transferUsing == LiftAndPlungeChoice);
}

const char* NcmPlanarTransferWithinLevels::AskImageForActiveChild(Velkor::OM::Object* child)
{
    if (!child)
        return NcmNoPicture;
    // Answers for the type and its safe distance first. A null key means that neither gave a
    // picture, and the search goes on with the other widgets.
    if (const char* key = TransferWidgetKey(WithinLevels, m_transferType, m_safeDistance, child,
                                            "ncm_planar_within_levels_safe_dist"))
        return key;
    if (child == m_transferWith) {
        const int transferUsing = m_transferWith->ask_value();
        // The range check keeps a value outside 0 to 3, such as -1 for no choice, from indexing
        // past the keys.
        return transferUsing >= 0 && transferUsing < TransferUsingChoices ? TransferUsingKeys[transferUsing] : NcmNoPicture;
    }
    // A widget that was not made is null here and cannot match, because a null child has already
    // returned above.
    const struct {
        const Velkor::OM::Object* widget;
        const char* key;
    } keys[] = {
        {m_maxFollowDistance, "ncm_planar_within_levels_max_follow_dist"},
        {m_height, "ncm_planar_within_levels_height"},
    };
    for (const auto& entry : keys)
        if (child == entry.widget)
            return entry.key;
    return NcmNoPicture;
}

Velkor::OM::UpdateResult NcmPlanarTransferWithinLevels::update()
{
    // The enum is bound, so no builder write is needed here, only a refresh. Focus is announced
    // again because the picture key depends on the chosen value, even though the same widget keeps
    // the focus.
    if (m_transferWith && m_transferWith->ask_event()) {
        UpdateVisibility();
        keyboard_focus_notify(m_transferWith, true);
    }
    // Runs whether or not "Transfer Using" had an event, as the two choices are independent.
    TakeTransferType(this, WithinLevels, m_transferType, SetWithinLevelsTypeOperation,
                     &Velkor::CamBuilder::NcmPlanarBuilder::GetTransferWithinLevelsType);
    return Velkor::OM::UpdateNotHandled;
}

int NcmPlanarTransferWithinLevels::ask_num_dialog_items() { return CountMadeWidgets({m_group}); }

void NcmPlanarTransferWithinLevels::ask_dialog_items(MT_item_s* items)
{
    FillMadeWidgetItems(items, {m_group});
    UpdateVisibility();
}

} // namespace Velkor::CamUI
