/*
 * Keeps the rows of the tracking-point list in step with the tool's tracking points. InitCreate
 * binds a list builder, makes the list widget around a seed row and has Fill add a row for each
 * point. Afterwards the widget calls back into AddRow and DeleteRow with the list as client data,
 * while update writes edits through to the changed row's builder. Adding, filling and deleting all
 * readjust whether rows may be deleted or moved, so that the last row stays.
 */
#include "tools/CamUI_GenericTrackpointList.hxx"

#include <cstdio>

#include "artisan/TrackingBuilders.hxx"
#include "blocks/List.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machina/Cutter.hxx"
#include "tools/CamUI_GenericTracking.hxx"
#include "tools/CamUI_ToolParameters.hxx"
#include "tools/CamUI_TrackpointRows.hxx"

namespace Velkor::CamUI {

namespace {

// Titles and row texts both have this many entries; a new column needs a title in InitCreate and a
// text in both returns of ColumnTexts.
constexpr int GenericTrackpointColumns = 3;

Velkor::CamBuilder::GenericTrackingBuilder* GenericTrackingBuilderOf(Velkor::UICOMP* row)
{
    // The class check comes before the static_cast, so a null row or a row with another builder
    // gives null instead of a wrongly typed pointer.
    Velkor::JAX_BUILDER* builder = row ? row->GetBuilder() : nullptr;
    return IsA(builder, Velkor::CamBuilder::GenericTrackingBuilderClassId)
               ? static_cast<Velkor::CamBuilder::GenericTrackingBuilder*>(builder)
               : nullptr;
}

} // namespace

Velkor::CamBuilder::CamListBuilder* GenericTrackpointList::ListBuilder() const { return TrackpointListBuilder(*this); }

void GenericTrackpointList::InitCreate(Velkor::PARAM* paramObject)
{
    const char* const titles[GenericTrackpointColumns] = {nat110("Name"), nat110("Adjust Register"),
                                                          nat110("Cutcom Register")};
    if (!paramObject)
        return;
    // A builder that is already set is kept.
    if (!GetBuilder())
        SetBuilder(Velkor::CamBuilder::CamListBuilderFactory::Create(paramObject));
    KeepToolOf(*this);
    Velkor::CamBuilder::CamListBuilder* builder = ListBuilder();
    const Velkor::OM::tag_t tool = OM_ask_object_tag(paramObject);
    // The seed row shows what a new row starts from: the tool's first point.
    const Velkor::OM::tag_t first = builder ? builder->GetTag(ToolParameters::Trackpoints) : 0;
    // The list widget gets DeleteRow here, but the create function is set later, in
    // dialog_post_constructor.
    Velkor::UICOMP_list* rows = Velkor::UICOMP_listFactory::Create(
        GenericTrackingFactory::Create(TrackpointOfTag(first), tool), this, "Tracking Points", GenericTrackpointColumns,
        titles, &GenericTrackpointList::DeleteRow, this);
    SetCamList(rows);
    rows->set_dimension(210, 100);
    rows->set_column_width(0, 50);
    rows->set_default_column_width(100);
    rows->set_columns(GenericTrackpointColumns, titles);
    rows->SetHasColumnTitles(true);
    Velkor::UICOMP* members[] = {rows};
    SetListGroup(Velkor::UICOMP_groupFactory::Create(nat110("Tracking Point"), 1, members));
    // Fill returns at once without a kept tool or a list widget, so KeepToolOf and SetCamList have
    // to run before it.
    Fill(tool);
    post_init();
}

void GenericTrackpointList::Fill(Velkor::OM::tag_t tool)
{
    Velkor::CamBuilder::CamListBuilder* builder = ListBuilder();
    if (!KeptTool() || !m_camList)
        return;
    // The tags are read before any row is made. When there are none, the point created below is
    // not in this vector, so the loop does not give it a second row.
    const std::vector<Velkor::OM::tag_t> points = ToolTrackpointTags(builder);
    if (points.empty()) {
        // A generic tool always has a tracking point to edit.
        if (GenericTracking* row = GenericTrackingFactory::Create(nullptr, tool)) {
            // The row is in the list before it is applied and selected.
            AppendRow(row);
            row->on_apply();
            SetCurrentSelection(row);
        }
    }
    for (Velkor::OM::tag_t point : points) {
        // A point whose row cannot be made is recorded instead of being passed over silently.
        if (GenericTracking* row = GenericTrackingFactory::Create(TrackpointOfTag(point), tool))
            AppendRow(row);
        else
            KeepPointWithoutRow(point);
    }
    OfferRowEdits();
}

std::vector<std::string> GenericTrackpointList::ColumnTexts(Velkor::UICOMP* row)
{
    Velkor::CamBuilder::GenericTrackingBuilder* builder = GenericTrackingBuilderOf(row);
    // Without a generic tracking builder the row still gets three texts, an empty name and two
    // zero registers, to match the column count.
    if (!builder)
        return {"", "0", "0"};
    return {builder->GetTrackingName(), TrackpointNumberText(builder->GetAdjustRegister()),
            TrackpointNumberText(builder->GetCutcomRegister())};
}

void GenericTrackpointList::AppendRow(GenericTracking* row) { AppendTrackpointRow(m_camList, row, ColumnTexts(row)); }

void GenericTrackpointList::RefreshColumns(Velkor::UICOMP* row)
{
    RewriteTrackpointRow(m_camList, row, ColumnTexts(row));
}

int GenericTrackpointList::LiveRowCount(const Velkor::UICOMP* leaving) const
{
    int count = 0;
    // The component array can hold null entries, so its size is not the number of rows.
    for (Velkor::UICOMP* row : m_camList->ask_comps())
        if (row && row != leaving)
            ++count;
    return count;
}

void GenericTrackpointList::OfferRowEdits(const Velkor::UICOMP* leaving)
{
    if (!m_camList)
        return;
    // Example: with two rows and one of them passed as leaving, the count is 1, so the remaining
    // row cannot be deleted and the move buttons are hidden.
    const bool several = LiveRowCount(leaving) > 1;
    for (Velkor::UICOMP* row : m_camList->ask_comps())
        if (row && row != leaving)
            m_camList->SetItemDeletable(row, several);
    m_camList->ShowMoveUpDownButtons(several);
}

void GenericTrackpointList::dialog_post_constructor(DLG_cb_data_s* shown)
{
    CamList::dialog_post_constructor(shown);
    if (!KeptTool() || !m_camList)
        return;
    m_camList->set_create_fn(&GenericTrackpointList::AddRow, this);
    m_camList->set_selection_cb(&IgnoreListSelection, this);
    // The selection falls to a row even if the user has chosen none, as the helper picks the
    // selected row or else the first.
    Velkor::UICOMP* selected = SelectedOrFirstTrackpointRow(m_camList);
    SetCurrentSelection(selected);
    m_camList->set_add_button_sensitivity(true);
    OfferRowEdits();
}

Velkor::OM::UpdateResult GenericTrackpointList::update()
{
    if (!m_camList || !m_camList->ask_event())
        return Velkor::OM::UpdateNotHandled;
    // The changed row and the selected row are looked up separately: the first has its columns
    // rewritten and is applied, the second has its tracking point displayed.
    int updatedPlace = -1;
    Velkor::UICOMP* changed = m_camList->find_updated(&updatedPlace);
    if (GenericTrackingBuilderOf(changed)) {
        RefreshColumns(changed);
        changed->on_apply();
    }
    if (auto* selected = dynamic_cast<Trackpoint*>(m_camList->ask_selected_comp()))
        selected->DisplayTP();
    // The base class result is dropped on purpose, since an event in the list has been dealt with
    // by now whatever the base reports.
    static_cast<void>(CamList::update());
    return Velkor::OM::UpdateHandled;
}

Velkor::UICOMP* GenericTrackpointList::AddRow(void* clientData, std::vector<std::string>* texts)
{
    // The callback is static, so the list comes in as client data, the same pointer that was
    // registered with the callback.
    auto* list = static_cast<GenericTrackpointList*>(clientData);
    list->SetCurrentSelection(nullptr);
    Velkor::CUTTER* tool = list->KeptTool();
    // A null point asks for a new tracking point on the kept tool. If no row results, the function
    // leaves before any button has changed.
    GenericTracking* row = GenericTrackingFactory::Create(nullptr, OM_ask_object_tag(tool));
    if (!row)
        return nullptr;
    // The new row makes two at least.
    for (Velkor::UICOMP* other : list->m_camList->ask_comps())
        if (other)
            list->m_camList->SetItemDeletable(other, true);
    list->m_camList->ShowMoveUpDownButtons(true);
    // The row is applied first, and its column texts are then read from its builder. The row is
    // returned to the caller, not appended here.
    row->on_apply();
    if (texts)
        *texts = ColumnTexts(row);
    return row;
}

int GenericTrackpointList::DeleteRow(void* clientData, Velkor::UICOMP* row, int)
{
    auto* list = static_cast<GenericTrackpointList*>(clientData);
    // The tracking point is discarded through the row's builder, so this has to come before
    // ClearParentBuilders and before the row is deleted.
    if (auto* builder = dynamic_cast<Velkor::CamBuilder::TrackpointBuilder*>(row ? row->GetBuilder() : nullptr))
        builder->DiscardTrackpoint();
    list->SetCurrentSelection(nullptr);
    if (auto* item = dynamic_cast<CamListItem*>(row))
        item->ClearParentBuilders();
    // The row still exists at this point and is passed as leaving, so that it is neither counted
    // nor changed. Deleting it comes last because the steps above use it.
    list->OfferRowEdits(row);
    OM_delete_object(row);
    return 0;
}

int GenericTrackpointList::ask_num_dialog_items() { return OneDialogItem(); }

void GenericTrackpointList::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_listGroup); }

GenericTrackpointList* GenericTrackpointListFactory::Create(Velkor::PARAM* paramObject)
{
    return CreateTrackpointList<GenericTrackpointList>(GenericTrackpointListClassId, paramObject);
}

} // namespace Velkor::CamUI
