/*
 * Shows a builder's (cuts, increment) entries as list rows and sends the user's edits back to it
 * as journalled operations. PopulateList reads the entries into rows; update, CreateRow and
 * DeleteRow hand BuilderCalls to the shared edit helpers, which ask the builder first and change
 * the list by its answer. A row is tied to its entry by index alone, so list and builder must keep
 * the same order. The Add button depends on both counts, so FollowRowMaximum has to run after a
 * change to either.
 */
#include "turning/CamUI_CenterlineDrillVariableIncrementList.hxx"

#include <algorithm>
#include <array>
#include <functional>

#include "artisan/CenterlineDrillIncrementBuilder.hxx"
#include "blocks/List.hxx"
#include "cutting/CamUI_ValueList.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/System.hxx"
#include "tools/CamUI_ListBuilderEdits.hxx"
#include "tools/CamUI_ToolRowLists.hxx"
#include "turning/CamUI_CenterlineDrillVariableIncrement.hxx"
#include "turning/CamUI_CountValueListEdits.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* CenterlineIncrementJournal = "CAM.CenterlineDrillVariableIncrementBuilder";
// Operation numbers of the interface, each with its own argument order in BuilderCalls: append
// takes cuts and increment, replace puts the index before them, delete takes the index alone.
constexpr int AppendCenterlineIncrement = 2;
constexpr int ReplaceCenterlineIncrement = 3;
constexpr int DeleteCenterlineIncrement = 4;
constexpr int CenterlineIncrementColumns = 2;

std::array<const char*, CenterlineIncrementColumns> CenterlineIncrementTitles()
{
    return {nat110("Number of Cuts"), nat110("Increment")};
}

} // namespace

// The columns exist before the builder's entries are listed, so that rows
// keep both their texts; the rest of the layout comes with the configuration.
void CenterlineDrillVariableIncrementList::implement_init(Velkor::OM::MethodicObject*)
{
    if (m_camList)
        m_camList->set_columns(CenterlineIncrementColumns, CenterlineIncrementTitles().data());
}

Velkor::CamBuilder::CenterlineDrillVariableIncrementBuilder* CenterlineDrillVariableIncrementList::IncrementBuilder() const
{
    // The callers here accept null: PopulateList then leaves, CreateRow adds nothing, and
    // BuilderCalls answers no entries.
    return ObjectAs<Velkor::CamBuilder::CenterlineDrillVariableIncrementBuilder>(
        m_compBuilder, Velkor::CamBuilder::CenterlineDrillVariableIncrementBuilderClassId);
}

void CenterlineDrillVariableIncrementList::set_default_configuration()
{
    CamDataList::set_default_configuration();
    if (!m_camList)
        return;
    // A named local, because the layout receives a bare pointer into the array, which has to stay
    // alive through the call.
    const auto titles = CenterlineIncrementTitles();
    LayOutValueList(m_camList, nullptr,
                    {CenterlineIncrementColumns, titles.data(),
                     "CenterlineDrillVariableIncrementList::CenterlineDrillVariableIncrementList", NewRow(), nullptr});
    m_camList->set_column_width(0, 85);
    m_camList->set_list_expanded_state(true);
    // Both callbacks get this list back as a void pointer and cast it to exactly this class, so
    // the pointer registered must be of this type too.
    m_camList->set_delete_fn(&CenterlineDrillVariableIncrementList::DeleteRowCallback, this);
    m_camList->set_create_fn(&CenterlineDrillVariableIncrementList::CreateRowCallback, this);
    // Moving a row would break the match between row index and entry index, as BuilderCalls has no
    // operation that moves an entry.
    m_camList->ShowMoveUpDownButtons(false);
    FollowRowMaximum(GetItemCount());
}

CenterlineDrillVariableIncrement* CenterlineDrillVariableIncrementList::NewRow()
{
    return CenterlineDrillVariableIncrementFactory::Create(m_compBuilder);
}

Velkor::UICOMP* CenterlineDrillVariableIncrementList::CreateItem() { return NewRow(); }

int CenterlineDrillVariableIncrementList::Journal(int operation, std::initializer_list<Velkor::JAM::Argument> arguments)
{
    return JournalListOperation(CenterlineIncrementJournal, m_compBuilder, operation, arguments);
}

CountValueBuilderCalls CenterlineDrillVariableIncrementList::BuilderCalls()
{
    // The builder is looked up once and captured by the reading calls, so the set is made anew for
    // each edit rather than kept. The initialisers follow the member order of
    // CountValueBuilderCalls: entries, entry, append, replace, remove, report.
    Velkor::CamBuilder::CenterlineDrillVariableIncrementBuilder* builder = IncrementBuilder();
    return {
        [builder] { return builder ? builder->GetNumberOfVariableIncrementItems() : 0; },
        [builder](int index, int* cuts, double* increment) {
            return builder && builder->GetVariableIncrementItem(index, cuts, increment);
        },
        [this](int cuts, double increment) { return Journal(AppendCenterlineIncrement, {cuts, increment}); },
        [this](int index, int cuts, double increment) {
            return Journal(ReplaceCenterlineIncrement, {index, cuts, increment});
        },
        [this](int index) { return Journal(DeleteCenterlineIncrement, {index}); },
        [](int code) { ReportInputValidation(code); },
    };
}

// A row no entry backs (the "New" row of an empty builder) keeps Add off
// until it makes its entry: a copy of it would give the builder an entry
// the list shows no row for.
void CenterlineDrillVariableIncrementList::FollowRowMaximum(int rows)
{
    Velkor::CamBuilder::CenterlineDrillVariableIncrementBuilder* builder = IncrementBuilder();
    const bool backed = !builder || rows <= builder->GetNumberOfVariableIncrementItems();
    // With 5 rows on 5 entries Add is on, with 6 rows it is off, and with 1 row on 0 entries it is
    // off as well. Without a builder the maximum alone decides.
    if (m_camList)
        m_camList->set_add_button_sensitivity_with_default_action(rows < MaximumRows && backed, false);
}

void CenterlineDrillVariableIncrementList::PopulateList()
{
    Velkor::CamBuilder::CenterlineDrillVariableIncrementBuilder* builder = IncrementBuilder();
    if (!builder || !m_camList)
        return;
    // The arrays are sized from the builder's count, a negative one taken as 0, and the number it
    // then reports is clamped to that room, so the loop stays inside both arrays.
    const int room = std::max(builder->GetNumberOfVariableIncrementItems(), 0);
    std::vector<int> cuts(static_cast<std::size_t>(room));
    std::vector<double> increments(static_cast<std::size_t>(room));
    const int count = std::clamp(builder->GetVariableIncrementItems(cuts.data(), increments.data(), room), 0, room);
    for (int at = 0; at < count; ++at) {
        const auto entry = static_cast<std::size_t>(at);
        if (CenterlineDrillVariableIncrement* row = NewRow()) {
            row->SetValues(cuts[entry], increments[entry]);
            AppendValueRow(m_camList, row, CountAndValueTexts(cuts[entry], increments[entry]));
        }
    }
    // Brings a stale selection back into range: with 3 entries a selected index of 4 becomes 2 and
    // -1 becomes 0. With no entries the selection is left alone.
    if (count > 0)
        builder->SetSelectedVariableIncrementItem(std::clamp(builder->GetSelectedVariableIncrementItem(), 0, count - 1));
    FollowRowMaximum(GetItemCount());
}

void CenterlineDrillVariableIncrementList::SetSelectedItem(Velkor::UICOMP* row, bool)
{
    auto* item = dynamic_cast<CenterlineDrillVariableIncrement*>(row);
    if (!item || !m_camList)
        return;
    const int index = GetItemIndex(m_camList->find_index(item));
    // The builder's selection has to move before the row loads, because LoadSelectedEntry shows
    // whatever entry is selected at that moment.
    if (IncrementBuilder() && index >= 0)
        IncrementBuilder()->SetSelectedVariableIncrementItem(index);
    item->LoadSelectedEntry();
}

Velkor::OM::UpdateResult CenterlineDrillVariableIncrementList::update()
{
    if (!m_camList || !m_camList->ask_event())
        return Velkor::OM::UpdateNotHandled;
    Velkor::OM::UpdateResult result = Velkor::OM::UpdateHandled;
    int updatedPlace = -1;
    auto* row = dynamic_cast<CenterlineDrillVariableIncrement*>(m_camList->find_updated(&updatedPlace));
    Velkor::CamBuilder::CenterlineDrillVariableIncrementBuilder* builder = IncrementBuilder();
    if (row && builder) {
        // The place is asked for from the row itself; updatedPlace merely receives the call's
        // output. The place addresses the texts in the list, the item index made from it the
        // builder's entry.
        const int place = m_camList->find_index(row);
        if (!WriteCountValueRow(m_camList, row, place, GetItemIndex(place), BuilderCalls()))
            result = Velkor::OM::UpdateNotHandled;
    }
    // The edit may have given the "New" row its entry: 1 row on 0 entries becomes 1 on 1, and Add
    // comes on.
    FollowRowMaximum(GetItemCount());
    return result;
}

void CenterlineDrillVariableIncrementList::dialog_post_constructor(DLG_cb_data_s* shown)
{
    if (m_camList) {
        Velkor::UICOMP* row = SelectedOrFirstRow(this);
        // A row without an item index is not selected, since SetSelectedItem would still make it
        // load the entry the builder has selected.
        if (row && GetItemIndex(m_camList->find_index(row)) >= 0)
            SetSelectedItem(row, true);
        FollowRowMaximum(GetItemCount());
    }
    CamDataList::dialog_post_constructor(shown);
}

Velkor::UICOMP* CenterlineDrillVariableIncrementList::CreateRowCallback(void* list, std::vector<std::string>* texts)
{
    return static_cast<CenterlineDrillVariableIncrementList*>(list)->CreateRow(texts);
}

int CenterlineDrillVariableIncrementList::DeleteRowCallback(void* list, Velkor::UICOMP* row, int place)
{
    return static_cast<CenterlineDrillVariableIncrementList*>(list)->DeleteRow(row, place);
}

// Add copies the selected row, or the seed row into an empty list. The
// builder appends the copy, so the row goes to the end of the list too and
// becomes the selected one: list and builder keep one order.
Velkor::UICOMP* CenterlineDrillVariableIncrementList::CreateRow(std::vector<std::string>*)
{
    auto* source = dynamic_cast<CenterlineDrillVariableIncrement*>(RowToCopy(this));
    // Checked here because the append call journals without looking at the builder.
    if (!IncrementBuilder())
        return nullptr;
    const std::function<CenterlineDrillVariableIncrement*()> makeRow = [this] { return NewRow(); };
    if (CenterlineDrillVariableIncrement* row = AppendCountValueCopy(m_camList, source, BuilderCalls(), makeRow)) {
        SelectItem(row);
        FollowRowMaximum(GetItemCount());
    }
    // Null on success too: the row already stands at the end of the list, and a returned one would
    // be placed by the host list after the selected row.
    return nullptr;
}

int CenterlineDrillVariableIncrementList::DeleteRow(Velkor::UICOMP* row, int place)
{
    // A refused removal answers 1 before anything is touched, so the row stays with its entry. A
    // row outside the entries passes and is deleted alone. Deleting one of 6 backed rows leaves 5
    // rows on 5 entries, which turns Add on again.
    if (!DeleteCountValueEntry(GetItemIndex(place), BuilderCalls()))
        return 1;
    // The row still holds its place while it is being deleted.
    FollowRowMaximum(GetItemCount() - 1);
    OM_delete_object(row);
    return 0;
}

} // namespace Velkor::CamUI
