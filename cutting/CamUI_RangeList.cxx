/*
 * Keeps the list's rows matched to the ranges of a cut-level builder. A changed row is found in
 * update() and written by RowChanged through JournalCutLevel; PopulateList or RefreshRow then
 * shows what the builder holds. A new row carries a range the builder does not have yet, and
 * CommitNewRange adds it once its object or depth changes. Values from the range handle are
 * entered into the selected row first, so they are judged like the row's own edits. m_updateType
 * tells update() whether the list itself has just created or deleted a row.
 */
#include "cutting/CamUI_RangeList.hxx"

#include <algorithm>
#include <cmath>
#include <utility>

#include "artisan/CutLevel.hxx"
#include "artisan/Inheritable.hxx"
#include "blocks/List.hxx"
#include "blocks/Selection.hxx"
#include "cutting/CamUI_CutLevelJournal.hxx"
#include "cutting/CamUI_RangeDefinition.hxx"
#include "cutting/CamUI_RangeHandle.hxx"
#include "cutting/CamUI_ValueList.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_HostUpdate.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machina/CutLevelData.hxx"
#include "numera/Tolerance.hxx"
#include "register/Undo.hxx"
#include "toolbelt/Status.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

constexpr const char* RangeColumnTitles[] = {"##03Range", "Range Depth", "Depth per Cut"};
constexpr const char* RefreshedNewRow = "##23New";
constexpr const char* CreatedNewRow = "##24New";
constexpr const char* DefaultNewRow = "##25New";
constexpr int FirstColumnWidth = 50;
constexpr int RangeListChanged = 2;
constexpr int OnlyAtRangeBottomLevels = 2;
constexpr int ConstantDepthPerCut = 1;
// The builder's answer to an add it does not take.
constexpr int NoRangeAdded = -1;
constexpr const char* RangeNotAdded =
    "The new range cannot be added there: it would lie at or above the top level or on another range's level.";

// The range a row made for a new range still holds goes at once; a refused
// update is shown on the dialog of `list`.
void DeleteNewRange(const Velkor::UICOMP* list, CB::RangeDefinition* range)
{
    // A range no longer marked as new belongs to the builder and is left alone.
    if (!range || !range->IsNewCreated() || !OM_valid_pointer(range))
        return;
    UPDATE_log_object_to_delete(range);
    UpdateHostModel(list);
}

} // namespace

bool RangeList::IsLocalDepthPerCutSensitive(CB::CutLevel* builder)
{
    // With levels at range bottoms only, a depth per cut of a range's own has no use, whatever the
    // range type.
    if (!builder || builder->GetCutLevelType() == OnlyAtRangeBottomLevels)
        return false;
    if (builder->GetRangeType() != CB::CutLevel::Single)
        return true;
    // A single range can be edited only while the common depth per cut is a constant in part
    // units. Any other step type or unit switches the row's field off.
    CB::DepthPerCut* common = builder->GetDepthPerCutBuilder();
    return common->GetStepoverType() == ConstantDepthPerCut &&
           common->GetDistanceBuilder()->GetUnit() == CB::InheritableToolDepBuilder::PartUnit;
}

void RangeList::InitCreate(CB::CutLevel* builder)
{
    if (!builder) {
        ERROR_note(__FILE__, __LINE__, "Range List class received no builder object.");
        return;
    }
    // The handle is made on the same builder as the list, and before the rows, whose methods may
    // ask for it.
    set_m_rangeHandle(RangeHandleFactory::Create(builder));
    init(builder);
    post_init();
    // Not selecting the current row at this stage also skips the sensitivity update inside
    // PopulateList.
    PopulateList(false);
}

void RangeList::implement_init(Velkor::OM::MethodicObject* data)
{
    // The list works on the builder it was made on; the builder stays its owner's.
    if (auto* builder = dynamic_cast<CB::CutLevel*>(data)) {
        set_delete_builder_on_destroy(false);
        SetBuilder(builder);
    }
    create_tree(data, true);
}

CB::CutLevel* RangeList::Builder() const { return dynamic_cast<CB::CutLevel*>(GetBuilder()); }

void RangeList::set_default_configuration()
{
    UICOMP::set_default_configuration();
    if (!m_rangeList)
        return;
    CB::CutLevel* builder = Builder();
    // A restricted builder has no local depth per cut, so the third column is left out. RowTexts
    // asks the list for its column count to give a row the matching number of texts.
    const int columns = builder && builder->IsRestricted() ? 2 : 3;
    const char* titles[3];
    for (int column = 0; column < columns; ++column)
        titles[column] = nat110(RangeColumnTitles[column]);
    m_rangeList->set_columns(columns, titles);
    m_rangeList->set_app_id("RangeDefinition::RangeList");
    // The seed is a row without a range; AskFocusWidget falls back on it when no row is selected.
    m_rangeList->set_seed(RangeDefinitionFactory::Create(nullptr));
    m_rangeList->set_delete_fn(&RangeList::DeleteRowCallback, this);
    m_rangeList->set_create_fn(&RangeList::CreateRowCallback, this);
    m_rangeList->SetHasColumnTitles(true);
    m_rangeList->SetSelectNewRow(true);
    // The ranges lie in the order of their depths, which a moved row would not change.
    m_rangeList->ShowMoveUpDownButtons(false);
    m_rangeList->SetReorderObserver(this);
}

void RangeList::dialog_post_constructor(DLG_cb_data_s* shown)
{
    UICOMP::dialog_post_constructor(shown);
    if (m_rangeList)
        m_rangeList->set_column_width(0, FirstColumnWidth);
}

std::vector<RangeDefinition*> RangeList::Rows() const
{
    std::vector<RangeDefinition*> rows;
    if (!m_rangeList)
        return rows;
    for (Velkor::UICOMP* component : m_rangeList->ask_comps())
        if (auto* row = dynamic_cast<RangeDefinition*>(component))
            rows.push_back(row);
    return rows;
}

bool RangeList::IsBuilderRange(const CB::RangeDefinition* range) const
{
    CB::CutLevel* builder = Builder();
    // A range is the builder's own when it has an index there. A null range and a new one not yet
    // added both answer false.
    return range && builder && builder->IndexOfRange(range) >= 0;
}

// Column 0: the range's number, or `newText` for a range not in the builder;
// then the depth and depth per cut the row shows.
std::vector<std::string> RangeList::RowTexts(RangeDefinition* row, const char* newText) const
{
    CB::CutLevel* builder = Builder();
    const int index = builder ? builder->IndexOfRange(row->AskRange()) : -1;
    // Numbers start at 1 while indexes start at 0. The depth is the one in the row's widget,
    // relative to its reference, so the row must be refreshed first if the builder's depth is
    // wanted.
    std::vector<std::string> texts{index >= 0 ? std::to_string(index + 1) : nat110(newText), ValueText(row->AskRangeDepth())};
    if (m_rangeList && m_rangeList->ask_num_columns() > 2)
        texts.push_back(ValueText(row->AskDepthPerCut()));
    return texts;
}

void RangeList::AppendRow(RangeDefinition* row, const char* newText)
{
    AppendValueRow(m_rangeList, row, RowTexts(row, newText));
}

void RangeList::ShowRowTexts(RangeDefinition* row, const char* newText)
{
    // A row that is not in the list has no place, and its texts are left alone.
    const int place = m_rangeList ? m_rangeList->find_index(row) : -1;
    if (place < 0)
        return;
    RewriteValueRow(m_rangeList, place, RowTexts(row, newText));
}

void RangeList::RefreshRow(RangeDefinition* row)
{
    if (!row)
        return;
    // The widgets come first because the texts are read from them. The update type is cleared
    // last: the row now shows its range, so no edit is pending.
    row->RefreshFromBuilder();
    ShowRowTexts(row, RefreshedNewRow);
    row->refresh_dialog();
    row->ResetUpdateType();
}

void RangeList::RefreshRows()
{
    for (RangeDefinition* row : Rows())
        RefreshRow(row);
}

// A row loses the new range it holds.
void RangeList::DropNewRange(RangeDefinition* row)
{
    CB::RangeDefinition* range = row->AskRange();
    // Only a range the builder does not have is deleted. The row lets go of it first, so it is not
    // left pointing at a deleted range.
    if (range && !IsBuilderRange(range)) {
        row->SetRange(nullptr);
        DeleteNewRange(this, range);
    }
}

void RangeList::PopulateList(bool selectCurrent)
{
    CB::CutLevel* builder = Builder();
    if (!builder || !m_rangeList)
        return;
    const int ranges = builder->GetNumberOfRanges();
    // Rows are reused in order, so the selected row and the focus in it survive where possible.
    // Row n takes range n; rows left over are deleted, and missing ones are made at the end.
    RangeDefinition* selected = dynamic_cast<RangeDefinition*>(m_rangeList->ask_selected_comp());
    bool selectedKept = false;
    RangeDefinition* lastReused = nullptr;
    int reused = 0;
    std::vector<RangeDefinition*> marked;
    for (RangeDefinition* row : Rows()) {
        if (reused < ranges) {
            DropNewRange(row);
            row->SetRange(builder->GetRange(reused++));
            RefreshRow(row);
            selectedKept = selectedKept || row == selected;
            lastReused = row;
        } else {
            DropNewRange(row);
            row->SetRange(nullptr);
            // The selected row is not marked when it is left over, since it takes over a range
            // further down.
            if (row != selected || selectedKept)
                marked.push_back(row);
        }
        row->refresh_dialog();
        // Each row can be deleted again at first; the last step withdraws this for a lone single
        // range.
        m_rangeList->SetItemDeletable(row, true);
    }
    // The index is looked up again for each row because every deletion may shift the rows after
    // it.
    for (auto it = marked.rbegin(); it != marked.rend(); ++it)
        m_rangeList->delete_index(m_rangeList->find_index(*it));
    if (selected && !selectedKept) {
        // With no range in the builder, the selected row stays and gets a default new range to
        // edit.
        if (ranges == 0 || !lastReused) {
            EnsureDefaultRange(selected);
        } else {
            // The selected row takes the last reused row's range and its place.
            selected->SetRange(lastReused->AskRange());
            lastReused->SetRange(nullptr);
            // The range is taken from the other row before that row is deleted, so two rows do not
            // end up holding the same one.
            RefreshRow(selected);
            m_rangeList->delete_index(m_rangeList->find_index(lastReused));
        }
    }
    // Rows and ranges match up to this index: with two rows and four ranges, rows are made for
    // ranges 2 and 3.
    for (int index = static_cast<int>(Rows().size()); index < ranges; ++index) {
        RangeDefinition* row = RangeDefinitionFactory::Create(builder->GetRange(index));
        if (row)
            AppendRow(row, RefreshedNewRow);
    }
    if (Rows().empty())
        EnsureDefaultRange(nullptr);
    // Done after the rows are settled, because AskCurrentRow looks for the row that holds the
    // builder's current range.
    if (selectCurrent) {
        if (RangeDefinition* current = AskCurrentRow())
            m_rangeList->set_selected_comp(current, false);
        UpdateSensitivity();
    }
    // A builder with a single range needs that range, so its only row cannot be deleted.
    if (builder->GetRangeType() == CB::CutLevel::Single && ranges == 1)
        if (RangeDefinition* only = FindRow(builder->GetRange(0)))
            m_rangeList->SetItemDeletable(only, false);
}

// What a new range takes when no row is selected: the builder's values below
// its last level; a first level takes the builder's default depth per cut.
void RangeList::DefaultNewRangeValues(double* depth, double* depthPerCut, Velkor::OM::tag_t* object) const
{
    CB::CutLevel* builder = Builder();
    int count = 0;
    const CLV_level_s* levels = CLV__ask_list(builder->GetCutLevelData(), &count);
    // The last level is handed over as the starting point, or null when there is none. The levels
    // are counted here, not the ranges.
    builder->AskNewRangeValues(count > 0 ? &levels[count - 1] : nullptr, depth, depthPerCut, object);
    if (count <= 1)
        *depthPerCut = builder->GetDefaultDepthPerCut();
}

Velkor::UICOMP* RangeList::CreateRowCallback(void* list, std::vector<std::string>* texts)
{
    return static_cast<RangeList*>(list)->CreateRangeRow(nullptr, nullptr, texts);
}

int RangeList::DeleteRowCallback(void* list, Velkor::UICOMP* row, int index)
{
    return static_cast<RangeList*>(list)->DeleteRangeRow(row, index);
}

Velkor::UICOMP* RangeList::CreateRangeRow(CB::RangeDefinition* range, int* count, std::vector<std::string>* texts)
{
    CB::CutLevel* builder = Builder();
    if (!builder || !m_rangeList)
        return nullptr;
    if (range && !IsA(range, Velkor::CamBuilder::RangeDefinitionClassId))
        range = nullptr;
    // Called with null, this serves the list's add button; with a range, it makes a row for that
    // range and inserts nothing.
    RangeDefinition* selected = nullptr;
    if (!range) {
        set_m_updateType(ListRowCreated);
        selected = dynamic_cast<RangeDefinition*>(m_rangeList->ask_selected_comp());
        CB::RangeDefinition* source = selected ? selected->AskRange() : nullptr;
        // A new range waits for its add before another can be copied from it, so the request is
        // dropped.
        if (source && !IsBuilderRange(source))
            return nullptr;
        double depth = 0.0;
        double depthPerCut = 0.0;
        Velkor::OM::tag_t object = 0;
        if (source) {
            // A copy of the selected range: it starts at the same depth, which the user then
            // changes before it can be added.
            depth = source->GetRangeDepth();
            depthPerCut = source->GetDepthPerCut();
            object = source->GetSelectedObject();
        } else {
            // A selected row without a range gives no place to insert at, so it is treated as no
            // selection and the row is returned for the list to add.
            selected = nullptr;
            DefaultNewRangeValues(&depth, &depthPerCut, &object);
        }
        range = CB::RangeDefinitionFactory::Create(builder, depth, depthPerCut, object);
        // The mark makes the range the row's to delete until the builder has one of its own;
        // implement_destroy and DeleteNewRange both test it.
        range->SetNewCreated(true);
    }
    RangeDefinition* row = RangeDefinitionFactory::Create(range);
    if (!row)
        return nullptr;
    // The row is not in the list yet, so its range has no number and the first text is the one for
    // new rows.
    const std::vector<std::string> rowTexts = RowTexts(row, CreatedNewRow);
    if (count)
        *count = 3;
    if (texts)
        *texts = rowTexts;
    if (!selected)
        return row;
    // Put in after the selected row and selected: the list must not add it again.
    InsertValueRow(m_rangeList, selected, row, rowTexts);
    m_rangeList->set_selected_comp(row, false);
    return nullptr;
}

int RangeList::DeleteRangeRow(Velkor::UICOMP* component, int)
{
    auto* row = dynamic_cast<RangeDefinition*>(component);
    CB::CutLevel* builder = Builder();
    if (!row || !builder)
        return 0;
    // The highlight and the triangle go before the range does, while the row can still reach its
    // object and builder.
    ActivateRow(row, false, nullptr);
    row->ShowPlaneHandle(false, false);
    CB::RangeDefinition* range = row->AskRange();
    const bool builderRange = IsBuilderRange(range);
    if (builderRange) {
        int refused = 0;
        try {
            refused = JournalCutLevel(Builder(), CB::CutLevelDeleteRange, {builder->IndexOfRange(range)});
        } catch (...) {
            KeepDeletedRow(row);
            // The row is shown as before and the exception goes on to the caller; the range is
            // still the row's.
            throw;
        }
        if (refused) {
            ReportOnDialog(this, refused);
            KeepDeletedRow(row);
            set_m_updateType(ListNoChange);
            // Nonzero tells the list to keep the row; zero at the end lets it go.
            return 1;
        }
    }
    if (!builderRange) {
        // A range never added is unknown to the builder, so nothing is journalled and the list has
        // no deletion to report.
        DropNewRange(row);
        set_m_updateType(ListNoChange);
    } else {
        // The builder keeps the range it dropped until it goes: the row lets go of it.
        row->SetRange(nullptr);
        // New rows right after the deleted range go with it.
        const std::vector<RangeDefinition*> rows = Rows();
        auto after = std::find(rows.begin(), rows.end(), row);
        // Walks a copy of the rows, since the list changes during the loop. It stops at the first
        // row whose range is the builder's, or that has none.
        for (auto it = after == rows.end() ? after : after + 1; it != rows.end(); ++it) {
            CB::RangeDefinition* following = (*it)->AskRange();
            if (!following || !following->IsNewCreated())
                break;
            m_rangeList->delete_index(m_rangeList->find_index(*it));
        }
        set_m_updateType(ListRangeDeleted);
    }
    // Added at the end of the array. The row object outlives its place in the list and is deleted
    // in implement_destroy.
    set_m_doomedRanges(m_doomedRanges.length, row);
    return 0;
}

// The builder kept the range of a row the user deleted: the list keeps the
// row in its place, and the row shows as before the user pressed delete.
void RangeList::KeepDeletedRow(RangeDefinition* row)
{
    CB::CutLevel* builder = Builder();
    // The current row alone gets its highlight back, and none does while the top is the current
    // level.
    const bool current = builder->GetCurrentRange() == row->AskRange() && !builder->IsTopCurrent();
    row->ShowPlaneHandle(true, current);
    row->HighlightSelection(current);
}

RangeDefinition* RangeList::EnsureDefaultRange(RangeDefinition* row)
{
    CB::CutLevel* builder = Builder();
    // Does nothing while the builder has a range, so callers may use it without checking; the row
    // they passed comes back unchanged.
    if (!builder || builder->GetNumberOfRanges() > 0 || !m_rangeList)
        return row;
    double depth = 0.0;
    double depthPerCut = 0.0;
    Velkor::OM::tag_t object = 0;
    DefaultNewRangeValues(&depth, &depthPerCut, &object);
    CB::RangeDefinition* range =
        CB::RangeDefinitionFactory::Create(builder, depth, builder->GetDefaultDepthPerCut(), object);
    range->SetNewCreated(true);
    // Without a row, one is made and put at the end. The result may be null if it could not be
    // made.
    if (!row) {
        row = RangeDefinitionFactory::Create(range);
        if (row)
            AppendRow(row, DefaultNewRow);
        return row;
    }
    // A new range the row already held is deleted before it is replaced, or nothing would refer to
    // it any more.
    DropNewRange(row);
    row->SetRange(range);
    RefreshRow(row);
    return row;
}

RangeDefinition* RangeList::FindRow(CB::RangeDefinition* range)
{
    for (RangeDefinition* row : Rows())
        if (range && row->AskRange() == range)
            return row;
    return nullptr;
}

RangeDefinition* RangeList::FindNewRow()
{
    for (RangeDefinition* row : Rows())
        if (row->AskRange() && !IsBuilderRange(row->AskRange()))
            return row;
    return nullptr;
}

RangeDefinition* RangeList::AskCurrentRow()
{
    CB::CutLevel* builder = Builder();
    // While the top is current, no row counts as current, whatever range the builder still names.
    return builder && !builder->IsTopCurrent() ? FindRow(builder->GetCurrentRange()) : nullptr;
}

RangeDefinition* RangeList::AskSelectedRow()
{
    auto* selected = m_rangeList ? dynamic_cast<RangeDefinition*>(m_rangeList->ask_selected_comp()) : nullptr;
    if (!selected)
        return AskCurrentRow();
    if (CB::CutLevel* builder = Builder())
        builder->SetCurrentRange(selected->AskRange());
    return selected;
}

void RangeList::SelectRow(RangeDefinition* row)
{
    if (!m_rangeList)
        return;
    if (!row) {
        // With null the first row is selected; an empty list is left as it is.
        const std::vector<RangeDefinition*> rows = Rows();
        if (rows.empty())
            return;
        row = rows.front();
    }
    m_rangeList->set_selected_comp(row, false);
}

Velkor::UICOMP* RangeList::AskFocusWidget()
{
    auto* selected = m_rangeList ? dynamic_cast<RangeDefinition*>(m_rangeList->ask_selected_comp()) : nullptr;
    auto* seed = m_rangeList ? dynamic_cast<RangeDefinition*>(m_rangeList->ask_seed()) : nullptr;
    RangeDefinition* row = selected ? selected : seed;
    return row ? row->AskRangeSelection() : nullptr;
}

void RangeList::UpdateSensitivity()
{
    CB::CutLevel* builder = Builder();
    if (!builder || !m_rangeList)
        return;
    // One new row at a time: the button is off until the waiting range has been added or dropped.
    // A single range type takes no further ranges at all.
    m_rangeList->set_add_button_sensitivity(builder->GetRangeType() != CB::CutLevel::Single && !FindNewRow());
    const bool sensitive = IsLocalDepthPerCutSensitive(builder);
    for (RangeDefinition* row : Rows())
        row->SetDepthPerCutSensitivity(sensitive);
}

void RangeList::AttachRangeHandle(bool on)
{
    if (!m_rangeHandle)
        return;
    // Turning it off passes a null row, which hides the handle.
    RangeDefinition* row = on ? AskSelectedRow() : nullptr;
    m_rangeHandle->AttachToRow(row);
    if (!row)
        return;
    char* label = row->AskRangeLabel();
    mtStatusAreaImmediate(label);
    SM_free(label);
}

void RangeList::UpdateRangeHandles()
{
    CB::CutLevel* builder = Builder();
    if (!builder)
        return;
    // Read once, before AttachRangeHandle, which may set the builder's current range; the handle
    // and the triangles then follow the same answer.
    const bool topCurrent = builder->IsTopCurrent();
    AttachRangeHandle(!topCurrent);
    auto* selected = m_rangeList ? dynamic_cast<RangeDefinition*>(m_rangeList->ask_selected_comp()) : nullptr;
    for (RangeDefinition* row : Rows())
        row->ShowPlaneHandle(true, row == selected && !topCurrent);
}

void RangeList::ActivateRow(RangeDefinition* row, bool activate, bool* changed)
{
    if (changed)
        *changed = false;
    if (!row)
        return;
    CB::CutLevel* builder = Builder();
    if (activate && builder) {
        CB::RangeDefinition* range = row->AskRange();
        // Nothing is switched for a row without a range or one that is already current; the status
        // line shows its label again and `changed` stays false.
        if (!range || builder->GetCurrentRange() == range) {
            char* label = row->AskRangeLabel();
            mtStatusAreaImmediate(label);
            SM_free(label);
        } else {
            // The previous row is found through the builder's current range, so its highlight has
            // to go before that range is replaced.
            if (RangeDefinition* previous = AskCurrentRow())
                previous->HighlightSelection(false);
            builder->SetCurrentRange(range);
            // The top may still count as current after a range is set, and AskCurrentRow would
            // then find no row; clearing it gives way to the range.
            if (builder->IsTopCurrent())
                builder->ClearCurrent();
            if (changed)
                *changed = true;
        }
    }
    row->HighlightSelection(activate);
}

void RangeList::OnRowSelected(Velkor::OM::Object* object, bool gained)
{
    // The sender may be the list, in which case its selected row is meant, or a row itself. Any
    // other object gives a null row, which ActivateRow ignores.
    RangeDefinition* row = object == m_rangeList && m_rangeList ? dynamic_cast<RangeDefinition*>(m_rangeList->ask_selected_comp())
                                                                : dynamic_cast<RangeDefinition*>(object);
    bool changed = false;
    ActivateRow(row, gained, &changed);
    // Only a real change of the current range is announced; selecting the same row again is quiet.
    if (gained && changed)
        Velkor::UIFW_events::Notify(this, RangeListChanged);
}

void RangeList::OnInsert(Velkor::UICOMP*, Velkor::UICOMP*, int) {}

void RangeList::OnDelete(Velkor::UICOMP*, int) {}

void RangeList::OnMove(Velkor::UICOMP*, Velkor::UICOMP*, int, int) {}

// A row the user selects in the list gets the focus, which makes its range current.
void RangeList::OnSelect(Velkor::UICOMP*, Velkor::UICOMP* row, int) { OnRowSelected(row, true); }

void RangeList::OnDeSelect(Velkor::UICOMP*, Velkor::UICOMP* row, int) { OnRowSelected(row, false); }

void RangeList::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (dynamic_cast<RangeDefinition*>(child))
        OnRowSelected(child, gained);
}

void RangeList::focus(bool gained)
{
    UICOMP::focus(gained);
    if (!gained || !m_rangeList)
        return;
    auto* row = dynamic_cast<RangeDefinition*>(m_rangeList->ask_selected_comp());
    if (!row) {
        // Looks for a row in this order: the selected one, a new one still waiting to be added,
        // then a default one if the builder has no ranges.
        row = FindNewRow();
        if (row) {
            SelectRow(row);
            m_rangeList->set_add_button_sensitivity(false);
        }
    }
    if (!row)
        row = EnsureDefaultRange(nullptr);
    if (row) {
        UIFW_ask_uifw()->SetFocus(row);
        // Follows the focus on the row, to end at its selection, where the defining object is
        // picked.
        row->FocusSelection();
    }
}

// The row whose change is being delivered: the one that contains its source.
RangeDefinition* RangeList::ChangedRow() const
{
    for (RangeDefinition* row : Rows())
        if (row->ask_event())
            return row;
    return nullptr;
}

int RangeList::PrecedingIndex(RangeDefinition* row)
{
    CB::CutLevel* builder = Builder();
    int preceding = -1;
    for (RangeDefinition* above : Rows()) {
        if (above == row)
            break;
        // Rows whose range is not in the builder are passed over. With rows for ranges 0 and 1
        // above a new one the answer is 1; for a new row at the top it is -1.
        if (IsBuilderRange(above->AskRange()))
            preceding = builder->IndexOfRange(above->AskRange());
    }
    return preceding;
}

void RangeList::CommitNewRange(RangeDefinition* row)
{
    CB::CutLevel* builder = Builder();
    CB::RangeDefinition* range = row ? row->AskRange() : nullptr;
    // Does nothing unless the row is in the list and its range is new and still not added, so a
    // range is not added twice.
    if (!builder || !range || !range->IsNewCreated() || IsBuilderRange(range) || m_rangeList->find_index(row) < 0)
        return;
    // Compared after the call, since an index alone does not prove that the builder gained a
    // range.
    const int before = builder->GetNumberOfRanges();
    int index = -1;
    try {
        if (row->GetUpdateType() == RowObjectChanged) {
            index =
                JournalCutLevel(Builder(), CB::CutLevelAddAtObject, {row->AskSelectedObject(), row->AskDepthPerCut()});
        } else if (row->GetUpdateType() == RowDepthChanged) {
            // A new range's own top is the bottom of the range it follows, which
            // the builder measures "Current Range Bottom" from.
            int reference = row->AskMeasuredFrom();
            if (reference == CB::FromRangeTop)
                reference = CB::FromRangeBottom;
            index = JournalCutLevel(Builder(), CB::CutLevelAddAtDepth,
                                    {row->AskRangeDepth(), row->AskDepthPerCut(), reference, PrecedingIndex(row)});
        }
    } catch (...) {
        // Raised, the builder took nothing: the row shows what its range still holds.
        RefreshRow(row);
        throw;
    }
    // A host that refuses the add answers its code in place of the index.
    if (index < 0 || builder->GetNumberOfRanges() <= before) {
        // The builder took nothing: the new row stays, selected, to change
        // and try again. A level the builder turns down keeps what the user
        // typed; a call the host refused shows what the range still holds.
        if (index == NoRangeAdded) {
            UIFW_ask_uifw()->ShowError(RangeNotAdded);
            ShowRowTexts(row, RefreshedNewRow);
            row->ResetUpdateType();
        } else {
            ReportOnDialog(this, index);
            RefreshRow(row);
        }
        // Selected again, so that the next attempt and the handle apply to the row that was not
        // taken.
        SelectRow(row);
        return;
    }
    // The row moves to the builder's own range before the temporary one is deleted; in the other
    // order it would point at a deleted range.
    row->SetRange(builder->GetRange(index));
    DeleteNewRange(this, range);
    // A range added between others changes the numbers of those below it, so all rows are matched
    // again.
    PopulateList(true);
}

Velkor::OM::UpdateResult RangeList::RowChanged(RangeDefinition* row)
{
    CB::CutLevel* builder = Builder();
    CB::RangeDefinition* range = row->AskRange();
    // Negative for a range not yet added, which each case below treats apart from one the builder
    // holds. The caller has made sure that the row has a range.
    const int index = builder->IndexOfRange(range);
    switch (row->GetUpdateType()) {
    case RowObjectChanged:
        if (index < 0) {
            CommitNewRange(row);
        } else {
            const Velkor::OM::tag_t object = row->AskSelectedObject();
            if (WrittenOrShowingHeld(
                    this, [&] { return JournalCutLevel(Builder(), CB::CutLevelSetRangeObject, {index, object}); },
                    [&] { RefreshRow(row); }) &&
                object)
                PopulateList(true);
        }
        set_m_updateType(ListRangeEdited);
        return Velkor::OM::UpdateHandled;
    case RowDepthChanged:
        if (index < 0) {
            CommitNewRange(row);
        } else {
            // Kept before the list is filled again, because a refresh puts each row's reference
            // back to the top level.
            const int reference = row->AskMeasuredFrom();
            // The list shows the builder's ranges again, taken, refused or raised.
            if (WrittenOrShowingHeld(
                    this,
                    [&] {
                        return JournalCutLevel(Builder(), CB::CutLevelSetRangeDepth,
                                               {index, row->AskRangeDepth(), reference});
                    },
                    [&] { PopulateList(true); }))
                PopulateList(true);
            if (RangeDefinition* selected = dynamic_cast<RangeDefinition*>(m_rangeList->ask_selected_comp()))
                selected->SetMeasuredFrom(reference);
        }
        set_m_updateType(ListRangeEdited);
        return Velkor::OM::UpdateHandled;
    case RowDepthPerCutChanged:
        if (index < 0) {
            // The range is not in the builder yet, so the value goes straight onto it, without the
            // journal. It is passed on when the range is added.
            range->SetDepthPerCut(row->AskDepthPerCut());
            RefreshRow(row);
            return Velkor::OM::UpdateHandled;
        }
        // The row shows what the builder holds, taken, refused or raised.
        if (WrittenOrShowingHeld(
                this,
                [&] {
                    return JournalCutLevel(Builder(), CB::CutLevelSetRangeDepthPerCut, {index, row->AskDepthPerCut()});
                },
                [&] { RefreshRow(row); }))
            RefreshRow(row);
        return Velkor::OM::UpdateHandled;
    case RowFocused: {
        bool changed = false;
        ActivateRow(row, true, &changed);
        // The focus has been dealt with, and left standing the type would be taken for the row's
        // next change.
        row->ResetUpdateType();
        return changed ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
    }
    default: return Velkor::OM::UpdateNotHandled;
    }
}

Velkor::OM::UpdateResult RangeList::update()
{
    CB::CutLevel* builder = Builder();
    if (!builder || !m_rangeList)
        return Velkor::OM::UpdateNotHandled;
    // The handle is asked first; its value goes into the selected row, and the rest of the method
    // is skipped for this call.
    if (m_rangeHandle && m_rangeHandle->ask_event()) {
        double depth = 0.0;
        double depthPerCut = 0.0;
        const int event = m_rangeHandle->TakeHandleEvent(&depth, &depthPerCut);
        ApplyHandleValue(event, event == HandleDepthPerCutTyped ? depthPerCut : depth);
        return Velkor::OM::UpdateHandled;
    }
    if (m_rangeList->ask_event() != Velkor::UIFW_EVENT_CHANGED)
        return Velkor::OM::UpdateNotHandled;
    switch (m_updateType) {
    case ListNoChange: break;
    case ListRowCreated:
        if (RangeDefinition* selected = dynamic_cast<RangeDefinition*>(m_rangeList->ask_selected_comp()))
            selected->FocusSelection();
        // The creation is dealt with once; later events then reach the part that looks for a
        // changed row.
        set_m_updateType(ListNoChange);
        return Velkor::OM::UpdateNotHandled;
    case ListRangeDeleted:
        if (!Rows().empty())
            RefreshRows();
        else
            SelectRow(EnsureDefaultRange(nullptr));
        return Velkor::OM::UpdateHandled;
    default: return Velkor::OM::UpdateHandled;
    }
    RangeDefinition* row = ChangedRow();
    // A change without a row or a range has nowhere to be written, so the selected row shows its
    // range again and takes the focus.
    if (!row || !row->AskRange()) {
        auto* selected = dynamic_cast<RangeDefinition*>(m_rangeList->ask_selected_comp());
        RefreshRow(selected);
        if (selected)
            selected->FocusSelection();
        return Velkor::OM::UpdateNotHandled;
    }
    return RowChanged(row);
}

void RangeList::ApplyHandleValue(int handleEvent, double value)
{
    auto* row = m_rangeList ? dynamic_cast<RangeDefinition*>(m_rangeList->ask_selected_comp()) : nullptr;
    CB::RangeDefinition* range = row ? row->AskRange() : nullptr;
    if (!range)
        return;
    const double tolerance = EQ_ask_length_tolerance();
    // A typed depth and a finished drag are treated alike. A value within the length tolerance of
    // the range's is dropped; the row then applies the builder's own tolerance before it notifies.
    if ((handleEvent == HandleDepthTyped || handleEvent == HandleDragged) &&
        std::fabs(value - range->GetRangeDepth()) > tolerance)
        row->EnterRangeDepth(value);
    else if (handleEvent == HandleDepthPerCutTyped && std::fabs(value - range->GetDepthPerCut()) > tolerance)
        row->EnterDepthPerCut(value);
}

// The rows it took out stay with the list until it goes.
void RangeList::implement_destroy()
{
    for (int i = 0; i < m_doomedRanges.length; ++i) {
        Velkor::UICOMP* row = m_doomedRanges[i];
        // A row may have been deleted elsewhere in the meantime, so its pointer and class are
        // checked before it is deleted.
        if (row && OM_valid_pointer(row) && IsA(row, Velkor::CamUI::RangeDefinitionClassId))
            OM_delete_object(row);
    }
    // Emptied once the loop is done, so no deleted row stays within reach.
    set_m_doomedRanges_length(0);
}

} // namespace Velkor::CamUI
