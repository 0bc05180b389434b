/*
 * Shows a builder's finish pass entries as list rows and sends the edits made there back to it. A
 * row's place in the list gives its entry index, so there is no item array to maintain. Adding,
 * editing and deleting run through shared helpers that reach the builder by the functions
 * BuilderCalls bundles, and Journal sends the actual changes. After each of these steps
 * FollowEntryLimit decides whether Add is offered. When the dialog is entered again, on_hijack
 * brings the rows back in line with the builder.
 */
#include "turning/CamUI_TurnThreadFinishPassesList.hxx"

#include <array>
#include <functional>

#include "artisan/TurnThreadFinishPassesBuilder.hxx"
#include "blocks/List.hxx"
#include "cutting/CamUI_ValueList.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "tools/CamUI_ListBuilderEdits.hxx"
#include "tools/CamUI_ToolRowLists.hxx"
#include "turning/CamUI_CountValueListEdits.hxx"
#include "turning/CamUI_TurnThreadFinishPasses.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* ThreadFinishJournal = "CAM.TurnThreadFinishPassesBuilder";
// Operation codes for Journal: appending carries passes and increment, replacing puts the index in
// front of them, and deleting carries the index alone.
constexpr int AppendThreadFinishPasses = 1;
constexpr int ReplaceThreadFinishPasses = 2;
constexpr int DeleteThreadFinishPasses = 3;
constexpr int ThreadFinishColumns = 2;

std::array<const char*, ThreadFinishColumns> ThreadFinishTitles()
{
    return {nat110("Number of Passes"), nat110("Increment")};
}

// The builder's entries, in the arrays it hands out and the reader frees.
struct ThreadFinishEntries {
    explicit ThreadFinishEntries(const Velkor::CamBuilder::TurnThreadFinishPassesBuilder* builder)
    {
        if (builder)
            count = builder->GetEntries(&passes, &increments);
        // If either array is missing the count drops to zero, so Holds refuses every index and
        // loops over the entries do not run.
        if (!passes || !increments)
            count = 0;
    }
    ~ThreadFinishEntries()
    {
        SM_free(passes);
        SM_free(increments);
    }
    // A copy would free the same two arrays a second time.
    ThreadFinishEntries(const ThreadFinishEntries&) = delete;
    ThreadFinishEntries& operator=(const ThreadFinishEntries&) = delete;
    bool Holds(int index) const { return index >= 0 && index < count; }

    // These defaults are in place before the constructor's body runs, so without a builder there
    // are no entries and no arrays.
    int count = 0;
    int* passes = nullptr;
    double* increments = nullptr;
};

} // namespace

// The columns exist before the builder's entries are listed, so that rows
// keep both their texts; the rest of the layout comes with the configuration.
void TurnThreadFinishPassesList::implement_init(Velkor::OM::MethodicObject*)
{
    if (m_camList)
        m_camList->set_columns(ThreadFinishColumns, ThreadFinishTitles().data());
}

Velkor::CamBuilder::TurnThreadFinishPassesBuilder* TurnThreadFinishPassesList::FinishPassesBuilder() const
{
    return ObjectAs<Velkor::CamBuilder::TurnThreadFinishPassesBuilder>(
        m_compBuilder, Velkor::CamBuilder::TurnThreadFinishPassesBuilderClassId);
}

void TurnThreadFinishPassesList::set_default_configuration()
{
    CamDataList::set_default_configuration();
    if (!m_camList)
        return;
    const auto titles = ThreadFinishTitles();
    LayOutValueList(m_camList, nullptr,
                    {ThreadFinishColumns, titles.data(), "TurnThreadFinishPassesList::finishPassesList",
                     TurnThreadFinishPassesFactory::Create(), nullptr});
    m_camList->set_list_expanded_state(true);
    m_camList->set_delete_fn(&TurnThreadFinishPassesList::DeleteRowCallback, this);
    m_camList->set_create_fn(&TurnThreadFinishPassesList::CreateRowCallback, this);
    // Rows can be neither moved nor sorted: the place of a row decides which entry it writes, and
    // there is no operation here that moves an entry.
    m_camList->ShowMoveUpDownButtons(false);
    m_camList->SetAllColumnsUnsortable();
    m_camList->set_title("##04Finish Passes");
    m_camList->set_with_group(true);
    FollowEntryLimit(GetItemCount(), EntryLimit() - 1);
}

// Unlike NewEntryRow, this makes a row with no values and no builder set; update attaches the
// builder once the row has made its first entry.
Velkor::UICOMP* TurnThreadFinishPassesList::CreateItem() { return TurnThreadFinishPassesFactory::Create(); }

TurnThreadFinishPasses* TurnThreadFinishPassesList::NewEntryRow(int passes, double increment)
{
    TurnThreadFinishPasses* row = TurnThreadFinishPassesFactory::Create();
    if (!row)
        return nullptr;
    row->SetValues(passes, increment);
    row->SetFinishPassesBuilder(FinishPassesBuilder());
    return row;
}

void TurnThreadFinishPassesList::ShowRow(TurnThreadFinishPasses* row, int passes, double increment)
{
    row->SetValues(passes, increment);
    // The widgets and the column texts are separate, so both are set; a row that is not in the
    // list has no texts to rewrite.
    const int place = m_camList->find_index(row);
    if (place >= 0)
        RewriteValueRow(m_camList, place, CountAndValueTexts(passes, increment));
}

int TurnThreadFinishPassesList::Journal(int operation, std::initializer_list<Velkor::JAM::Argument> arguments)
{
    return JournalListOperation(ThreadFinishJournal, m_compBuilder, operation, arguments);
}

// The functions are matched by position: count, read, append, replace, delete and report. They
// hold this list and the builder of the moment, so a bundle is made for each operation and not
// kept.
CountValueBuilderCalls TurnThreadFinishPassesList::BuilderCalls()
{
    Velkor::CamBuilder::TurnThreadFinishPassesBuilder* builder = FinishPassesBuilder();
    return {
        [builder] { return builder ? builder->GetNumberOfEntries() : 0; },
        [builder](int index, int* passes, double* increment) {
            // The entries are fetched again on each read and freed on return, so the two values
            // are copied out before that. An index that is not held answers false and leaves the
            // outputs untouched.
            const ThreadFinishEntries entries(builder);
            if (!entries.Holds(index))
                return false;
            *passes = entries.passes[index];
            *increment = entries.increments[index];
            return true;
        },
        [this](int passes, double increment) {
            return Journal(AppendThreadFinishPasses, {passes, increment});
        },
        [this](int index, int passes, double increment) {
            return Journal(ReplaceThreadFinishPasses, {index, passes, increment});
        },
        [this](int index) { return Journal(DeleteThreadFinishPasses, {index}); },
        [this](int code) { ReportBuilderError(this, code); },
    };
}

// A row no entry backs (the "New" row of an empty builder) keeps Add off
// until it makes its entry: a copy of it would give the builder an entry
// the list shows no row for.
void TurnThreadFinishPassesList::FollowEntryLimit(int rows, int below)
{
    Velkor::CamBuilder::TurnThreadFinishPassesBuilder* builder = FinishPassesBuilder();
    if (!builder || !m_camList)
        return;
    // Add needs both conditions. With 3 rows, 3 entries and a bound of 4 it is on; with one "New"
    // row and no entries, 1 <= 0 fails and it is off.
    const bool backed = rows <= builder->GetNumberOfEntries();
    m_camList->set_add_button_sensitivity(rows < below && backed);
}

int TurnThreadFinishPassesList::EntryLimit()
{
    Velkor::CamBuilder::TurnThreadFinishPassesBuilder* builder = FinishPassesBuilder();
    return builder ? builder->GetEntryLimit() : 0;
}

void TurnThreadFinishPassesList::PopulateList()
{
    if (!m_camList)
        return;
    // The entries are a copy that lives until the end of this method, so the rows can be built
    // from it without asking the builder again.
    const ThreadFinishEntries entries(FinishPassesBuilder());
    for (int at = 0; at < entries.count; ++at)
        if (TurnThreadFinishPasses* row = NewEntryRow(entries.passes[at], entries.increments[at]))
            AppendValueRow(m_camList, row, CountAndValueTexts(entries.passes[at], entries.increments[at]));
    FollowEntryLimit(GetItemCount(), EntryLimit() - 1);
}

void TurnThreadFinishPassesList::SetSelectedItem(Velkor::UICOMP* row, bool)
{
    auto* item = dynamic_cast<TurnThreadFinishPasses*>(row);
    if (!item || !m_camList)
        return;
    const int index = GetItemIndex(m_camList->find_index(item));
    // The builder's selection has to be set before LoadSelectedEntry, which shows the entry at
    // that selection.
    if (FinishPassesBuilder() && index >= 0)
        FinishPassesBuilder()->SetSelectedTurnThreadFinishPasses(index);
    item->LoadSelectedEntry();
}

Velkor::OM::UpdateResult TurnThreadFinishPassesList::update()
{
    if (!m_camList || !m_camList->ask_event())
        return Velkor::OM::UpdateNotHandled;
    Velkor::OM::UpdateResult result = Velkor::OM::UpdateHandled;
    int updatedPlace = -1;
    auto* row = dynamic_cast<TurnThreadFinishPasses*>(m_camList->find_updated(&updatedPlace));
    Velkor::CamBuilder::TurnThreadFinishPassesBuilder* builder = FinishPassesBuilder();
    if (row && builder) {
        const int place = m_camList->find_index(row);
        // Read before the row is written, because writing may itself make the first entry; asked
        // afterwards, the builder would no longer look empty and the branch below would be missed.
        const bool held = builder->GetNumberOfEntries() > 0;
        if (!WriteCountValueRow(m_camList, row, place, GetItemIndex(place), BuilderCalls())) {
            // A row that could not be written leaves the update unhandled.
            result = Velkor::OM::UpdateNotHandled;
        } else if (!held) {
            // The first entry made: Add is offered from now on.
            row->SetFinishPassesBuilder(builder);
            FollowEntryLimit(GetItemCount(), EntryLimit());
        }
    }
    return result;
}

void TurnThreadFinishPassesList::dialog_post_constructor(DLG_cb_data_s* shown)
{
    if (m_camList) {
        Velkor::UICOMP* row = SelectedOrFirstRow(this);
        // Only a row with an entry index is selected, so the builder is not pointed at an entry it
        // does not have.
        if (row && GetItemIndex(m_camList->find_index(row)) >= 0)
            SetSelectedItem(row, true);
        FollowEntryLimit(GetItemCount(), EntryLimit() - 1);
    }
    CamDataList::dialog_post_constructor(shown);
}

// Re-entered after an undo or another dialog, the builder may hold other
// entries than the rows show: the rows take the builder's entries, surplus
// rows go, missing ones are appended, and the first row is selected.
void TurnThreadFinishPassesList::on_hijack()
{
    CamDataList::on_hijack();
    Velkor::CamBuilder::TurnThreadFinishPassesBuilder* builder = FinishPassesBuilder();
    if (!builder || !m_camList)
        return;
    const ThreadFinishEntries entries(builder);
    // Counts the rows that took over an entry; the loop further down appends rows from that number
    // on. With 2 rows and 4 entries, entries 0 and 1 go into the rows and 2 and 3 get new ones.
    int shown = 0;
    for (Velkor::UICOMP* place : m_camList->ask_comps()) {
        auto* row = dynamic_cast<TurnThreadFinishPasses*>(place);
        if (!place)
            continue;
        // The index is looked up for each row in turn, since earlier deletions may have changed
        // the places.
        const int index = GetItemIndex(m_camList->find_index(place));
        if (row && entries.Holds(index)) {
            row->SetFinishPassesBuilder(builder);
            ShowRow(row, entries.passes[index], entries.increments[index]);
            ++shown;
            continue;
        }
        // Cleared before the row goes, so that the remembered selection does not point at a
        // removed row.
        if (place == m_previousSelectedItem)
            set_m_previousSelectedItem(nullptr);
        m_camList->delete_index(m_camList->find_index(place));
    }
    for (int index = shown; index < entries.count; ++index)
        if (TurnThreadFinishPasses* row = NewEntryRow(entries.passes[index], entries.increments[index]))
            AppendValueRow(m_camList, row, CountAndValueTexts(entries.passes[index], entries.increments[index]));
    if (Velkor::UICOMP* first = GetItem(0)) {
        // The builder is set to entry 0 before the focus notice goes out, so that whatever reads
        // the selected entry in response finds the first one. An empty builder leaves no rows, and
        // then nothing is selected.
        builder->SetSelectedTurnThreadFinishPasses(0);
        m_camList->set_selected_comp(first, false);
        focus_notify(first, true);
    }
    FollowEntryLimit(GetItemCount(), EntryLimit() - 1);
}

Velkor::UICOMP* TurnThreadFinishPassesList::CreateRowCallback(void* list, std::vector<std::string>*)
{
    return static_cast<TurnThreadFinishPassesList*>(list)->CreateRow();
}

int TurnThreadFinishPassesList::DeleteRowCallback(void* list, Velkor::UICOMP* row, int place)
{
    return static_cast<TurnThreadFinishPassesList*>(list)->DeleteRow(row, place);
}

// Add copies the selected row, or the seed row into an empty list, to the
// end of the list, where the builder appends it; the copy becomes the
// selected row.
Velkor::UICOMP* TurnThreadFinishPassesList::CreateRow()
{
    auto* source = dynamic_cast<TurnThreadFinishPasses*>(RowToCopy(this));
    if (!FinishPassesBuilder())
        return nullptr;
    // Makes a blank row that already has the builder attached, for the helper to use for the copy.
    const std::function<TurnThreadFinishPasses*()> makeRow = [this] { return NewEntryRow(0, 0.0); };
    if (TurnThreadFinishPasses* row = AppendCountValueCopy(m_camList, source, BuilderCalls(), makeRow)) {
        SelectItem(row);
        // The new row is in the list already: L rows now are L - 1 asked on.
        FollowEntryLimit(GetItemCount(), EntryLimit());
    }
    // The result is null after a successful copy too: the row has already been put into the list
    // here, so there is none left to hand back.
    return nullptr;
}

int TurnThreadFinishPassesList::DeleteRow(Velkor::UICOMP* row, int place)
{
    // The builder deletes its entry first; if that fails, 1 is returned and the row stays as it
    // was.
    if (!DeleteCountValueEntry(GetItemIndex(place), BuilderCalls()))
        return 1;
    // The remembered selection is dropped before the object is deleted. The count given to
    // FollowEntryLimit is one less because the entry is gone while its row is not: after deleting
    // one of 5, 4 rows match 4 entries and Add can be on, whereas 5 rows would look as if one had
    // no entry.
    if (row == m_previousSelectedItem)
        set_m_previousSelectedItem(nullptr);
    // The row still holds its place while it is being deleted.
    FollowEntryLimit(GetItemCount() - 1, EntryLimit());
    OM_delete_object(row);
    return 0;
}

} // namespace Velkor::CamUI
