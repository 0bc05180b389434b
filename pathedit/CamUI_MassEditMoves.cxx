/*
 * Builds three widgets over one feed data object and copies values both ways: stored values into
 * the widgets at creation, and a changed widget's value straight back during update. The motion
 * list is offset by one from the stored type, while the feed list uses the stored number as it is.
 * The rate's visibility follows the feed list, both when the dialog items are handed out and when
 * the feed type changes.
 */
#include "pathedit/CamUI_MassEditMoves.hxx"

#include <iterator>

#include "forma/DialogItem.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_Visibility.hxx"
#include "machina/FeedData.hxx"

namespace Velkor::CamUI {

namespace {

// Motion types run 1 (rapid) to 9 (return): the list index plus one.
constexpr const char* MassEditMotionChoices[] = {"##01Rapid", "Engage",    "##55Cut",   "##01Stepover", "Retract",
                                                 "Approach",  "Traversal", "Departure", "Return"};
constexpr const char* MassEditFeedChoices[] = {"Use Motion", "##25Custom "};
constexpr int MassEditMotionCount = static_cast<int>(std::size(MassEditMotionChoices));
constexpr int MassEditFeedCount = static_cast<int>(std::size(MassEditFeedChoices));
// Serves as list index and stored feed type alike, since the two are the same number.
constexpr int MassEditFeedTypeCustom = 1;

// The index a stored value shows; a value with no choice shows none, so the
// list never claims a choice the moves do not hold.
int MassEditShownIndex(int index, int count) { return index >= 0 && index < count ? index : -1; }

} // namespace

void MassEditMoves::implement_init(Velkor::OM::MethodicObject* data)
{
    // Without data the widgets are not made, which is why the later methods test each widget for
    // null.
    if (!data)
        return;
    // An object of another class still gets the widgets, but the null feed data leaves them at
    // their creation values and their edits are not stored.
    set_m_feedData(IsA(data, Velkor::Cam::FeedDataClassId) ? static_cast<Velkor::Cam::FeedData*>(data) : nullptr);
    CreateComponents();
}

void MassEditMoves::CreateComponents()
{
    set_m_motionType(Velkor::UICOMP_enumFactory::Create("Motion Type", MassEditMotionCount, MassEditMotionChoices));
    set_m_feedType(Velkor::UICOMP_enumFactory::Create("Feed Rate Type", MassEditFeedCount, MassEditFeedChoices));
    m_feedType->set_style_option(0);
    set_m_feedRate(Velkor::UICOMP_doubleFactory::Create("Custom Feed Rate", 0.0, 0));
    m_feedRate->set_presentation_style(0);
    Velkor::UICOMP* members[] = {m_motionType, m_feedType, m_feedRate};
    set_m_motionGroup(Velkor::UICOMP_groupFactory::Create("Motion", 3, members));
    set_title("Edit Multiple Moves");
    InitComponentValues();
}

void MassEditMoves::InitComponentValues()
{
    Velkor::Cam::FeedData* data = m_feedData;
    if (!data)
        return;
    // A stored type of 3 shows index 2; 0 or 10 falls outside indexes 0 to 8 and selects nothing.
    if (m_motionType)
        m_motionType->set_value(MassEditShownIndex(data->GetMotionType() - 1, MassEditMotionCount));
    if (m_feedType)
        m_feedType->set_value(MassEditShownIndex(data->GetFeedType(), MassEditFeedCount));
    if (m_feedRate)
        m_feedRate->set_value(data->GetFeedRate());
}

// Handles one event per call: the first widget that has one ends the update, so the order of the
// tests decides.
Velkor::OM::UpdateResult MassEditMoves::update()
{
    Velkor::Cam::FeedData* data = m_feedData;
    if (m_motionType && m_motionType->ask_event()) {
        if (data)
            data->SetMotionType(m_motionType->ask_value() + 1);
        return Velkor::OM::UpdateHandled;
    }
    if (m_feedType && m_feedType->ask_event()) {
        const int index = m_feedType->ask_value();
        if (data)
            data->SetFeedType(index);
        // Index 1 reveals the rate at once; index 0 hides it but leaves the stored rate as it was.
        ShowIfPresent(m_feedRate, index == MassEditFeedTypeCustom);
        return Velkor::OM::UpdateHandled;
    }
    if (m_feedRate && m_feedRate->ask_event()) {
        if (data)
            data->SetFeedRate(m_feedRate->ask_value());
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

// Must agree with ask_dialog_items: zero items here matches its early return when there is no
// group.
int MassEditMoves::ask_num_dialog_items() { return m_motionGroup ? OneDialogItem() : 0; }

void MassEditMoves::ask_dialog_items(MT_item_s* items)
{
    if (!items || !m_motionGroup)
        return;
    FillSingleChildItem(items, m_motionGroup);
    // The custom feed rate counts only while the list shows the custom feed.
    ShowIfPresent(m_feedRate, m_feedType && m_feedType->ask_value() == MassEditFeedTypeCustom);
    set_properties_from_memory(true);
}

} // namespace Velkor::CamUI
