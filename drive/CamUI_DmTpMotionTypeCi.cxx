/*
 * Lists the feed rates of a tool path so that motions can be chosen by feed, and keeps the
 * builder's selected feeds in step with the list. The builder gathers the feeds and LoadList
 * writes them as rows, so row i stands for feed i. update() answers the buttons and the list,
 * while SetCompSensitivity reloads the rows and decides which buttons can be pressed. In the
 * builder's selection, slot 0 holds the count and the feeds start at slot 1; both selecting
 * methods keep to this.
 */
#include "drive/CamUI_DmTpMotionTypeCi.hxx"

#include <cmath>
#include <cstdio>

#include "artisan/DmTpBuilder.hxx"
#include "frameset/ListBox.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "kernos/Memory.hxx"
#include "pathcalc/Clsf.hxx"

namespace Velkor::CamUI {

namespace {

namespace DMT = Velkor::CamBuilder;

// Ample for "%f": the largest float takes 39 digits, a point and 6 decimals, so 48 characters with
// sign and terminator.
constexpr std::size_t FeedTextSize = 133;
// A feed at or below this is a rapid motion.
constexpr double RapidFeed = 0.001;

} // namespace

void DmTpMotionTypeCi::InitCreate(Velkor::CamBuilder::DmTpBuilder* builder) { InitCreateOnBuilderParam(this, builder); }

// The cast is unchecked, so only a DmTpBuilder may be set as the component's builder.
DMT::DmTpBuilder* DmTpMotionTypeCi::ToolPathBuilder() const { return static_cast<DMT::DmTpBuilder*>(GetCompBuilder()); }

void DmTpMotionTypeCi::implement_init(Velkor::OM::MethodicObject* data)
{
    // The host opening the panel by its name hands it the builder itself.
    if (!GetCompBuilder())
        if (auto* given = ObjectAs<Velkor::CamBuilder::DmTpBuilder>(data, Velkor::CamBuilder::DmTpBuilderClassId))
            SetCompBuilder(given);
    DMT::DmTpBuilder* builder = ToolPathBuilder();
    if (!builder)
        return;
    // Kept so that ReloadList can tell when the builder has moved to another path.
    set_m_pPath(builder->GetPath());
    set_m_listBox(Velkor::UICOMP_list_boxFactory::Create("", 0, nullptr));
    if (builder->GetPath()) {
        builder->GatherFeeds();
        LoadList();
    }
    set_m_selectButton(Velkor::UICOMP_buttonFactory::ActionIcon("Select All", "select_all"));
    set_m_listButton(Velkor::UICOMP_buttonFactory::ActionIcon("List", "toolpath_list"));
    Velkor::UICOMP* members[] = {m_listBox, m_selectButton, m_listButton};
    set_m_motionTypeGroup(Velkor::UICOMP_groupFactory::Create("Motion Types by Feed Rate", 3, members));
}

// Replaces the rows that exist and adds those that are missing, but removes none. The feeds must
// have been gathered before.
void DmTpMotionTypeCi::LoadList()
{
    DMT::DmTpBuilder* builder = ToolPathBuilder();
    if (!builder || !builder->GetPath())
        return;
    CMEM_pool_s* pool = builder->GetMemoryPool();
    auto* text = static_cast<char*>(CMEM_private_alloc_in_pool(pool, FeedTextSize));
    std::vector<int> chosen;
    for (int i = 0; i < builder->GetNumFeeds(); ++i) {
        const float feed = builder->GetFeeds()[i];
        // The sign is ignored in the test: 250 shows as "250.000000", -250 as "-250.000000" and
        // 0.0005 as "RAPID".
        if (std::fabs(feed) > RapidFeed)
            std::snprintf(text, FeedTextSize, "%f", static_cast<double>(feed));
        else
            std::snprintf(text, FeedTextSize, "RAPID");
        if (i < m_listBox->ask_num_items())
            m_listBox->replace_item(i, text);
        else
            m_listBox->insert_item(i, text);
        // The selection is looked up by feed value and not by row, so it holds when a reload moves
        // a feed to another row.
        if (builder->IsFeedSelected(feed))
            chosen.push_back(i);
    }
    m_listBox->set_selected(chosen);
    CMEM_private_delete_object(text);
}

void DmTpMotionTypeCi::ReloadList()
{
    DMT::DmTpBuilder* builder = ToolPathBuilder();
    if (!builder || !m_listBox)
        return;
    if (builder->GetPath()) {
        // Old rows go first because LoadList removes none: going from five feeds to three would
        // otherwise leave two stale rows.
        m_listBox->delete_items(0, -1);
        if (builder->GetPath() != m_pPath)
            set_m_pPath(builder->GetPath());
        builder->GatherFeeds();
        LoadList();
    }
    // Rows without a selection, or without a path behind them, must not leave feeds chosen in the
    // builder.
    if (m_listBox->ask_num_items() > 0 && (m_listBox->ask_selected().empty() || !builder->GetPath()))
        builder->ClearSelectedFeeds();
}

// Uses the list and the builder untested; update() checks both before calling.
int DmTpMotionTypeCi::SelectAllMotions()
{
    DMT::DmTpBuilder* builder = ToolPathBuilder();
    const int count = m_listBox->ask_num_items();
    if (static_cast<int>(m_listBox->ask_selected().size()) < count) {
        std::vector<int> all;
        for (int i = 0; i < count; ++i)
            all.push_back(i);
        m_listBox->set_selected(all);
    }
    // Feeds move up by one slot: three feeds fill slots 1 to 3, and slot 0 then gets 3.
    for (int i = 0; i < builder->GetNumFeeds(); ++i)
        builder->SetSelectedFeed(i + 1, builder->GetFeeds()[i]);
    builder->SetSelectedFeed(0, static_cast<float>(builder->GetNumFeeds()));
    builder->Refresh();
    return 1;
}

bool DmTpMotionTypeCi::ListSelectedMotions()
{
    if (m_listBox->ask_selected().empty())
        return true;
    mtrdat.flag = 1;
    // Any answer but 3 ends the method before the remaining calls.
    if (ed02(&mtrdat.flag) != 3)
        return false;
    // Read here but judged only at the end: the calls between run for any destination, and 2 makes
    // the result false.
    const int destination = g510(&mtrdat.flag);
    ed15(&mtrdat.flag);
    ed09(&mtrdat.flag);
    um2012(&mtrdat.flag, ToolPathBuilder()->GetPath());
    g511(&mtrdat.flag);
    ed03(&mtrdat.flag);
    return destination != 2;
}

void DmTpMotionTypeCi::ChooseSelectedFeeds()
{
    DMT::DmTpBuilder* builder = ToolPathBuilder();
    const std::vector<int>& selected = m_listBox->ask_selected();
    int place = 0;
    // Rows past the feed count are skipped without using a slot, so no gaps arise. With feeds
    // {100, 200, 300} and rows 0 and 2 selected, slot 1 gets 100, slot 2 gets 300 and slot 0 gets
    // 2.
    for (int index : selected)
        if (index < builder->GetNumFeeds())
            builder->SetSelectedFeed(++place, builder->GetFeeds()[index]);
    builder->SetSelectedFeed(0, static_cast<float>(place));
    builder->Refresh();
}

Velkor::OM::UpdateResult DmTpMotionTypeCi::update()
{
    if (!ToolPathBuilder() || !m_listBox)
        return Velkor::OM::UpdateNotHandled;
    if (m_selectButton->ask_event()) {
        SelectAllMotions();
        // Set directly, as SetCompSensitivity is not called on this way.
        m_listButton->set_sensitivity(true);
        return Velkor::OM::UpdateHandled;
    }
    if (m_listButton->ask_event()) {
        ListSelectedMotions();
        return Velkor::OM::UpdateHandled;
    }
    if (m_listBox->ask_event() && m_listBox->ask_event_code() == Velkor::UICOMP_list_box::SelectionChanged) {
        if (!m_listBox->ask_selected().empty()) {
            m_listButton->set_sensitivity(true);
            ChooseSelectedFeeds();
        } else {
            // Without a selection there is nothing to list, and the builder's choice is emptied to
            // match.
            m_listButton->set_sensitivity(false);
            ToolPathBuilder()->ClearSelectedFeeds();
        }
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

void DmTpMotionTypeCi::SetCompSensitivity()
{
    DMT::DmTpBuilder* builder = ToolPathBuilder();
    if (!builder || !m_listBox)
        return;
    // The reload comes first, so the tests below see the current rows and selection.
    if (builder->GetPath())
        ReloadList();
    if (m_listBox->ask_num_items() == 0) {
        m_selectButton->set_sensitivity(false);
        m_listButton->set_sensitivity(false);
        return;
    }
    m_selectButton->set_sensitivity(true);
    const bool some = !m_listBox->ask_selected().empty();
    m_listButton->set_sensitivity(some);
    // Rows may still be selected after the path is gone; the button just switched on for them is
    // then switched off again.
    if (!some || !builder->GetPath()) {
        builder->ClearSelectedFeeds();
        m_listButton->set_sensitivity(false);
    }
}

} // namespace Velkor::CamUI
