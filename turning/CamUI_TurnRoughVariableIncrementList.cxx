/*
 * Keeps a list of pass count and increment rows in step with the builder that holds the entries.
 * The item array ties the two together: an item's index is its entry's index, and a row outside
 * the array has no entry behind it. Insertions, changes and deletions go to the builder before the
 * array follows, and a refusal passes through TakenOrShown to RefreshItems. Moves run the other
 * way: the list has already moved the row, so FollowMovedRows replays the move on the array and
 * the builder.
 */
#include "turning/CamUI_TurnRoughVariableIncrementList.hxx"

#include <string>

#include "artisan/TurnRoughChipBuilders.hxx"
#include "blocks/List.hxx"
#include "cutting/CamUI_ValueList.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "kernos/System.hxx"
#include "tools/CamUI_ListBuilderEdits.hxx"
#include "tools/CamUI_ToolRowLists.hxx"
#include "turning/CamUI_TurnRoughVariableIncrement.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* VariableIncrementInterface = "CAM.TurnRoughVariableIncrementBuilder";
// Operation codes sent along with the interface name. Insertion and change carry index, passes and
// increment; deletion and move carry the index alone.
enum VariableIncrementOperation : int { InsertIncrement = 1, ChangeIncrement = 2, DeleteIncrement = 3, MoveIncrementUp = 4 };
constexpr int VariableIncrementColumns = 2;

std::vector<std::string> VariableIncrementRowTexts(TurnRoughVariableIncrement* row)
{
    int passes = 0;
    double increment = 0.0;
    row->GetValues(&passes, &increment);
    return CountAndValueTexts(passes, increment);
}

} // namespace

void TurnRoughVariableIncrementList::implement_init(Velkor::OM::MethodicObject* data) { CreateList(data); }

Velkor::CamBuilder::TurnRoughVariableIncrementBuilder* TurnRoughVariableIncrementList::IncrementBuilder() const
{
    return ObjectAs<Velkor::CamBuilder::TurnRoughVariableIncrementBuilder>(
        m_compBuilder, Velkor::CamBuilder::TurnRoughVariableIncrementBuilderClassId);
}

// Gives null for an index past the items, which RefreshItems takes as the sign that an entry still
// needs a row.
TurnRoughVariableIncrement* TurnRoughVariableIncrementList::GetItem(int index) const
{
    return index >= 0 && index < m_listVariableIncrementItems.length ? m_listVariableIncrementItems.data[index]
                                                                      : nullptr;
}

void TurnRoughVariableIncrementList::CreateList(Velkor::OM::MethodicObject*)
{
    // A second call keeps the list that exists, together with its rows.
    if (m_camList)
        return;
    const char* const titles[VariableIncrementColumns] = {nat110("Number of Passes"), nat110("Increment")};
    Velkor::UICOMP_list* rows = Velkor::UICOMP_listFactory::Create(
        TurnRoughVariableIncrementFactory::Create(), this, "Variable Increment", VariableIncrementColumns, titles,
        &TurnRoughVariableIncrementList::DeleteRow, this);
    SetCamList(rows);
    rows->set_title("Variable Increment");
    rows->set_with_group(true);
    rows->set_list_expanded_state(false);
    rows->SetValueOnlyLayout(true);
    rows->SetHasColumnTitles(true);
    rows->set_default_column_width(80);
}

void TurnRoughVariableIncrementList::SetIncrementBuilder(Velkor::CamBuilder::TurnRoughVariableIncrementBuilder* builder)
{
    // PopulateList finds the builder through this field, so it has to be set first.
    set_m_compBuilder(builder);
    PopulateList();
}

int TurnRoughVariableIncrementList::GetItemIndex(Velkor::UICOMP* row)
{
    // The test on row keeps a null argument from matching an empty slot of the array.
    for (int index = 0; row && index < m_listVariableIncrementItems.length; ++index)
        if (m_listVariableIncrementItems.data[index] == row)
            return index;
    return -1;
}

void TurnRoughVariableIncrementList::SetItem(int index, TurnRoughVariableIncrement* row)
{
    set_m_listVariableIncrementItems(index, row);
}

// Closes the gap and shortens the array by one; the index must be a valid one. Dropping index 1
// from A, B, C gives A, C, C, then clears the last slot and sets the length to 2, so no stale
// pointer stays behind the end.
void TurnRoughVariableIncrementList::DropItem(int index)
{
    const int length = m_listVariableIncrementItems.length;
    for (int at = index; at + 1 < length; ++at)
        SetItem(at, m_listVariableIncrementItems.data[at + 1]);
    SetItem(length - 1, nullptr);
    set_m_listVariableIncrementItems_length(length - 1);
}

// Touches only the item array; the entry, the list's row and the object itself are left to the
// caller.
bool TurnRoughVariableIncrementList::RemoveItem(Velkor::UICOMP* row)
{
    const int index = GetItemIndex(row);
    if (index < 0)
        return false;
    DropItem(index);
    return true;
}

void TurnRoughVariableIncrementList::InsertItemAfter(Velkor::UICOMP* anchor, TurnRoughVariableIncrement* row)
{
    const int length = m_listVariableIncrementItems.length;
    // The row is first written one past the end, which makes the array longer, and stays there
    // when the anchor is null, is no item or is the last item. Otherwise the items behind the
    // anchor shift up, last one first so that none is overwritten: X after A in A, B, C gives A,
    // B, C, X, then A, B, C, C, then A, B, B, C, and at last A, X, B, C.
    SetItem(length, row);
    const int at = GetItemIndex(anchor);
    if (at < 0 || at + 1 == length)
        return;
    for (int place = length; place > at + 1; --place)
        SetItem(place, m_listVariableIncrementItems.data[place - 1]);
    SetItem(at + 1, row);
}

bool TurnRoughVariableIncrementList::FindMovedItem(const std::vector<Velkor::UICOMP*>& rows, int count, int* index)
{
    *index = -1;
    if (count <= 0)
        return false;
    auto placeOf = [&](Velkor::UICOMP* item) {
        for (int place = 0; place < count && place < static_cast<int>(rows.size()); ++place)
            if (rows[static_cast<std::size_t>(place)] == item)
                return place;
        return -1;
    };
    // Places must rise from item to item; the first that does not is the moved one. With items A,
    // B, C and rows C, A, B the places are 1, 2, 0, so C is found at index 2 and swapped to give
    // A, C, B. The next call finds it at index 1 and gives C, A, B, and a third call finds
    // nothing. Each call makes one swap only, because the builder moves an entry by one place at a
    // time.
    int previous = -1;
    for (int at = 0; at < m_listVariableIncrementItems.length; ++at) {
        TurnRoughVariableIncrement* item = m_listVariableIncrementItems.data[at];
        const int place = placeOf(item);
        if (at > 0 && place <= previous) {
            *index = at;
            TurnRoughVariableIncrement* above = m_listVariableIncrementItems.data[at - 1];
            SetItem(at - 1, item);
            SetItem(at, above);
            return true;
        }
        previous = place;
    }
    return false;
}

// The new row belongs to neither the list nor the item array yet; the caller adds it to both.
TurnRoughVariableIncrement* TurnRoughVariableIncrementList::NewRow(int passes, double increment)
{
    TurnRoughVariableIncrement* row = TurnRoughVariableIncrementFactory::Create();
    if (!row)
        return nullptr;
    row->SetValues(passes, increment);
    if (auto* builder = IncrementBuilder())
        row->SetIncrementBuilder(builder);
    return row;
}

void TurnRoughVariableIncrementList::AppendRow(TurnRoughVariableIncrement* row)
{
    const std::vector<std::string> texts = VariableIncrementRowTexts(row);
    // The column pointers point into the strings of texts, which therefore has to live until the
    // append is done.
    const char* const columns[VariableIncrementColumns] = {texts[0].c_str(), texts[1].c_str()};
    Velkor::UICOMP* const components[] = {row};
    m_camList->append(1, columns, components);
}

void TurnRoughVariableIncrementList::ShowRowTexts(TurnRoughVariableIncrement* row)
{
    const int place = m_camList->find_index(row);
    if (place < 0)
        return;
    const std::vector<std::string> texts = VariableIncrementRowTexts(row);
    const char* const columns[VariableIncrementColumns] = {texts[0].c_str(), texts[1].c_str()};
    m_camList->set_row_texts(place, columns);
}

void TurnRoughVariableIncrementList::RemoveItemsFrom(int count)
{
    // Works from the end, so the indices of the items that stay do not change. The selection is
    // cleared before the row leaves the list, so that it does not keep pointing at a removed row.
    while (m_listVariableIncrementItems.length > count) {
        const int last = m_listVariableIncrementItems.length - 1;
        TurnRoughVariableIncrement* row = m_listVariableIncrementItems.data[last];
        DropItem(last);
        if (row && m_currentSelection == row)
            SetCurrentSelection(nullptr);
        if (row && m_camList->find_index(row) >= 0)
            m_camList->delete_index(m_camList->find_index(row));
    }
}

void TurnRoughVariableIncrementList::PopulateList()
{
    auto* builder = IncrementBuilder();
    if (!builder || !m_camList)
        return;
    // A builder given again replaces the rows of the one before.
    RemoveItemsFrom(0);
    const VariableIncrementEntries entries = ReadVariableIncrements(builder);
    for (int at = 0; at < entries.count(); ++at) {
        const auto entry = static_cast<std::size_t>(at);
        TurnRoughVariableIncrement* row = NewRow(entries.passes[entry], entries.increments[entry]);
        // Stopping here, rather than going on to the next entry, keeps the item indices equal to
        // the entry indices without a gap.
        if (!row)
            break;
        AppendRow(row);
        SetItem(at, row);
    }
    UpdateButtons();
}

// Rows that no entry backs (a "New" row, a row whose entry went) leave; the
// items left take the entries' values, new rows follow for new entries, and
// the rows stand in the items' order.
void TurnRoughVariableIncrementList::RefreshItems()
{
    auto* builder = IncrementBuilder();
    if (!builder || !m_camList)
        return;
    const VariableIncrementEntries entries = ReadVariableIncrements(builder);
    // Surplus items go first, so that the loop below can tell the rows without an entry by their
    // missing index. With 2 entries, 3 items and a "New" row, the third item leaves here and the
    // "New" row in the loop.
    RemoveItemsFrom(entries.count());
    bool newRowKept = false;
    for (Velkor::UICOMP* row : m_camList->ask_comps()) {
        if (!row || GetItemIndex(row) >= 0)
            continue;
        // An empty builder keeps one "New" row, as it was before the user typed.
        if (entries.count() == 0 && !newRowKept) {
            newRowKept = true;
            ShowNewRow(row);
            continue;
        }
        if (m_currentSelection == row)
            SetCurrentSelection(nullptr);
        m_camList->delete_index(m_camList->find_index(row));
    }
    // The rows are ordered before new ones are appended: the new rows belong to the last entries,
    // so the end of the list is already their right place.
    OrderRowsLikeItems();
    for (int at = 0; at < entries.count(); ++at) {
        const auto entry = static_cast<std::size_t>(at);
        TurnRoughVariableIncrement* row = GetItem(at);
        if (!row) {
            if (!(row = NewRow(entries.passes[entry], entries.increments[entry])))
                break;
            AppendRow(row);
            SetItem(at, row);
            continue;
        }
        // Kept rows take the values by position, whatever they showed before.
        row->SetValues(entries.passes[entry], entries.increments[entry]);
        ShowRowTexts(row);
    }
    UpdateButtons();
}

// Each item in turn goes right after the items before it, which already
// stand in order.
void TurnRoughVariableIncrementList::OrderRowsLikeItems()
{
    for (int at = 1; at < m_listVariableIncrementItems.length; ++at) {
        const int place = m_camList->find_index(m_listVariableIncrementItems.data[at]);
        const int above = m_camList->find_index(m_listVariableIncrementItems.data[at - 1]);
        // Taking out a row that stands above its predecessor lets the predecessor slide up by one,
        // so its old place is the one right after it. For items A, B, C and rows C, A, B, the row
        // C goes from 0 to 2 and the rows read A, B, C.
        if (place < above)
            m_camList->move_row(place, above);
    }
}

int TurnRoughVariableIncrementList::LiveRowCount()
{
    int count = 0;
    for (Velkor::UICOMP* row : m_camList->ask_comps())
        if (row)
            ++count;
    return count;
}

void TurnRoughVariableIncrementList::UpdateButtons()
{
    auto* builder = IncrementBuilder();
    if (!builder || !m_camList)
        return;
    const int rows = LiveRowCount();
    const int entries = builder->GetNumberOfEntries();
    for (Velkor::UICOMP* row : m_camList->ask_comps())
        if (row)
            m_camList->SetItemDeletable(row, rows > 0 || entries > 0);
    m_camList->ShowMoveUpDownButtons(rows > 1);
    // A single row without an entry is the "New" row; Add stays off until it has been filled in.
    // Otherwise Add is on while there are fewer rows than the builder's limit: with a limit of 10,
    // the tenth row turns it off.
    const bool onlyNewRow = rows == 1 && entries == 0;
    m_camList->set_add_button_sensitivity(rows < builder->GetEntryLimit() && !onlyNewRow);
}

void TurnRoughVariableIncrementList::EnsureDefaultItem()
{
    if (!m_camList || LiveRowCount() > 0)
        return;
    // This row is made directly and not through NewRow, and it is not put among the items. Its
    // index therefore stays -1, by which WriteEditedRow knows that it has to insert an entry and
    // not change one.
    TurnRoughVariableIncrement* row = TurnRoughVariableIncrementFactory::Create();
    if (!row)
        return;
    Velkor::UICOMP* const components[] = {row};
    m_camList->append(1, nullptr, components);
    ShowNewRow(row);
    row->keyboard_focus(true);
}

void TurnRoughVariableIncrementList::ShowNewRow(Velkor::UICOMP* row)
{
    if (auto* increment = dynamic_cast<TurnRoughVariableIncrement*>(row))
        increment->SetValues(0, 0.0);
    const int place = m_camList->find_index(row);
    const char* const columns[VariableIncrementColumns] = {nat110("##32New"), ""};
    if (place >= 0)
        m_camList->set_row_texts(place, columns);
}

void TurnRoughVariableIncrementList::dialog_post_constructor(DLG_cb_data_s* shown)
{
    CamList::dialog_post_constructor(shown);
    if (!m_camList)
        return;
    m_camList->set_create_fn(&TurnRoughVariableIncrementList::CreateRow, this);
    m_camList->set_selection_cb(&IgnoreListSelection, this);
    UpdateButtons();
}

void TurnRoughVariableIncrementList::focus(bool on)
{
    CamList::focus(on);
    if (!on || !m_camList)
        return;
    // The selected row gets the keyboard; without a selection a "New" row appears, but only when
    // the list has no rows at all.
    if (Velkor::UICOMP* selected = m_camList->ask_selected_comp())
        selected->keyboard_focus(true);
    else
        EnsureDefaultItem();
    UpdateButtons();
}

void TurnRoughVariableIncrementList::implement_focus_notify(Velkor::OM::Object* child, bool gained)
{
    auto* row = dynamic_cast<TurnRoughVariableIncrement*>(child);
    if (!row)
        return;
    const int index = GetItemIndex(row);
    // The builder's selection is set first because LoadSelectedEntry reads the entry at that
    // selection; the other way round the row would load the values of the entry selected before. A
    // row without an entry leaves the selection alone.
    if (auto* builder = IncrementBuilder(); builder && index >= 0)
        builder->SetSelectedItem(index);
    if (gained)
        row->LoadSelectedEntry();
}

bool TurnRoughVariableIncrementList::TakenOrShown(int code)
{
    if (code == 0)
        return true;
    ReportBuilderError(this, code);
    RefreshItems();
    return false;
}

void TurnRoughVariableIncrementList::WriteEditedRow(TurnRoughVariableIncrement* row)
{
    int passes = 0;
    double increment = 0.0;
    row->GetValues(&passes, &increment);
    // The texts follow the typed values at once, also when there is no builder; a refusal later
    // puts the builder's values back.
    ShowRowTexts(row);
    auto* builder = IncrementBuilder();
    if (!builder)
        return;
    const int index = GetItemIndex(row);
    // Raised, the rows show the builder's entries again and the error goes on.
    auto written = [&](int operation, int at) {
        try {
            return TakenOrShown(
                JournalListOperation(VariableIncrementInterface, builder, operation, {at, passes, increment}));
        } catch (...) {
            RefreshItems();
            throw;
        }
    };
    // While the builder has entries, only a row that is an item can change one; a row without an
    // index writes nothing.
    if (builder->GetNumberOfEntries() > 0) {
        if (index >= 0)
            written(ChangeIncrement, index);
        return;
    }
    // The "New" row's values make the first entry; it becomes an item once
    // the builder holds that entry.
    if (!written(InsertIncrement, index + 1))
        return;
    // With a null anchor the row goes to the end of the item array.
    InsertItemAfter(nullptr, row);
    row->SetIncrementBuilder(builder);
}

// The host moves a row any number of places; the builder moves an entry one
// place up at a time, so every step the rows show is sent until the items
// stand as the rows do.
void TurnRoughVariableIncrementList::FollowMovedRows()
{
    auto* builder = IncrementBuilder();
    if (!builder)
        return;
    // Sorting n items by swapping neighbours takes at most n(n-1)/2 steps, so this bound is more
    // than enough: 3 items need up to 3 steps and get 10. It ends the loop should the order never
    // settle.
    const int limit = m_listVariableIncrementItems.length * m_listVariableIncrementItems.length + 1;
    for (int step = 0; step < limit; ++step) {
        const std::vector<Velkor::UICOMP*> rows = m_camList->ask_comps();
        int moved = -1;
        // FindMovedItem has already swapped the two items when it answers true, while the index it
        // gives is the one before the swap, which is still the entry's index in the builder. That
        // is why a refusal has to swap them back before TakenOrShown lines the rows up with the
        // items.
        if (!FindMovedItem(rows, static_cast<int>(rows.size()), &moved))
            return;
        const int code = JournalListOperation(VariableIncrementInterface, builder, MoveIncrementUp, {moved});
        if (code != 0) {
            // The items go back to the builder's order; the rows follow them.
            TurnRoughVariableIncrement* up = m_listVariableIncrementItems.data[moved - 1];
            SetItem(moved - 1, m_listVariableIncrementItems.data[moved]);
            SetItem(moved, up);
            TakenOrShown(code);
            return;
        }
    }
}

Velkor::OM::UpdateResult TurnRoughVariableIncrementList::update()
{
    const bool event = m_camList && m_camList->ask_event();
    int updatedPlace = -1;
    if (event)
        if (auto* row = dynamic_cast<TurnRoughVariableIncrement*>(m_camList->find_updated(&updatedPlace)))
            WriteEditedRow(row);
    // Moves are looked for on every update, with or without a list event, and after the edit, so
    // that an edited row is still written at its old index. A move alone does not make the update
    // count as handled.
    if (m_camList)
        FollowMovedRows();
    if (event)
        UpdateButtons();
    return event ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

Velkor::UICOMP* TurnRoughVariableIncrementList::CreateRow(void* clientData, std::vector<std::string>* texts)
{
    auto* list = static_cast<TurnRoughVariableIncrementList*>(clientData);
    Velkor::UICOMP_list* rows = list->m_camList;
    // Add copies the selected row, or the seed row when the list is empty. Rows without a
    // selection give no source, and nothing is added.
    auto* source = dynamic_cast<TurnRoughVariableIncrement*>(list->LiveRowCount() > 0 ? rows->ask_selected_comp()
                                                                                       : rows->ask_seed());
    if (!source)
        return nullptr;
    int passes = 0;
    double increment = 0.0;
    source->GetValues(&passes, &increment);
    if (auto* builder = list->IncrementBuilder()) {
        // The entry goes in right behind the source: a source at index 1 gives index 2. The seed
        // is no item, so its -1 gives 0, the first entry. No row is made until the builder has
        // accepted the entry.
        const int code = JournalListOperation(VariableIncrementInterface, builder, InsertIncrement,
                                              {list->GetItemIndex(source) + 1, passes, increment});
        if (!list->TakenOrShown(code))
            return nullptr;
    }
    TurnRoughVariableIncrement* row = list->NewRow(passes, increment);
    if (!row)
        return nullptr;
    list->InsertItemAfter(source, row);
    if (texts)
        *texts = CountAndValueTexts(passes, increment);
    return row;
}

int TurnRoughVariableIncrementList::DeleteRow(void* clientData, Velkor::UICOMP* row, int)
{
    auto* list = static_cast<TurnRoughVariableIncrementList*>(clientData);
    list->SetCurrentSelection(nullptr);
    const int index = list->GetItemIndex(row);
    auto* builder = list->IncrementBuilder();
    // A row without an entry, such as the "New" row, skips the builder and is simply removed.
    if (builder && index >= 0 && index < builder->GetNumberOfEntries()) {
        // A refused deletion keeps the row, in the list and among the items.
        if (!list->TakenOrShown(JournalListOperation(VariableIncrementInterface, builder, DeleteIncrement, {index})))
            return 1;
    }
    // The row leaves the array before it is deleted, so that no item points at a deleted object.
    // The result 0 tells the list that the row is gone, 1 that it stays.
    list->RemoveItem(row);
    OM_delete_object(row);
    return 0;
}

int TurnRoughVariableIncrementList::ask_num_dialog_items() { return OneDialogItem(); }

void TurnRoughVariableIncrementList::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_camList); }

} // namespace Velkor::CamUI
