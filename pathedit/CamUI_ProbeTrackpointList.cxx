/*
 * Presents the tracking points of a probe tool as rows of a two-column list and keeps rows and
 * tool in step. InitCreate builds the list from the tool's points, and dialog_post_constructor
 * later hooks in adding and sets the starting selection. Edits arrive through update, which
 * rewrites the changed row's texts from its builder. AddRow and DeleteRow are static callbacks
 * that get the list object back through their client data pointer. NewRow gives null when the host
 * refuses a builder, and the code that adds rows tests for that.
 */
#include "pathedit/CamUI_ProbeTrackpointList.hxx"

#include "artisan/ProbeTrackingBuilder.hxx"
#include "blocks/List.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/System.hxx"
#include "machina/Cutter.hxx"
#include "pathedit/CamUI_ProbeTracking.hxx"
#include "tools/CamUI_ToolParameters.hxx"
#include "tools/CamUI_TrackpointRows.hxx"

namespace Velkor::CamUI {

namespace {

// Sizes the title array and is passed to the list twice; ColumnTexts has to return the same number
// of strings.
constexpr int ProbeTrackpointColumns = 2;
constexpr const char* ProbeTrackpointListInterface = "CAM.ProbeTrackingBuilder";
constexpr int ProbeTrackpointListDelete = 5;

// Gives null for a null row and for a row whose builder is of another class, so callers can test
// the result instead of the row. The class id is checked before the static cast, which does no
// check of its own.
Velkor::CamBuilder::ProbeTrackingBuilder* ProbeTrackingBuilderOf(Velkor::UICOMP* row)
{
    Velkor::JAX_BUILDER* builder = row ? row->GetBuilder() : nullptr;
    return IsA(builder, Velkor::CamBuilder::ProbeTrackingBuilderClassId)
               ? static_cast<Velkor::CamBuilder::ProbeTrackingBuilder*>(builder)
               : nullptr;
}

} // namespace

// Rows are made for the kept tool, so InitCreate calls KeepToolOf before it asks for the first
// row.
ProbeTracking* ProbeTrackpointList::NewRow(Velkor::TRACKPOINT* point) const
{
    return ProbeTrackingFactory::Create(point, OM_ask_object_tag(KeptTool()));
}

void ProbeTrackpointList::InitCreate(Velkor::PARAM* paramObject)
{
    const char* const titles[ProbeTrackpointColumns] = {nat110("Name"), nat110("Adjust Register")};
    // Returning here leaves the page without a list widget, which is why update and
    // dialog_post_constructor test m_camList first.
    if (!paramObject)
        return;
    if (!GetBuilder())
        SetBuilder(Velkor::CamBuilder::CamListBuilderFactory::Create(paramObject));
    KeepToolOf(*this);
    Velkor::CamBuilder::CamListBuilder* builder = TrackpointListBuilder(*this);
    // Read before the seed row is made: a host may give the tool the new
    // tracking point of a seed made on none.
    const std::vector<Velkor::OM::tag_t> points = ToolTrackpointTags(builder);
    // The seed row shows what a new row starts from: the tool's first point.
    const Velkor::OM::tag_t first = builder ? builder->GetTag(ToolParameters::Trackpoints) : 0;
    Velkor::UICOMP_list* rows =
        Velkor::UICOMP_listFactory::Create(NewRow(TrackpointOfTag(first)), this, "Tracking Points",
                                           ProbeTrackpointColumns, titles, &ProbeTrackpointList::DeleteRow, this);
    SetCamList(rows);
    rows->set_dimension(210, 100);
    rows->set_column_width(0, 50);
    rows->set_default_column_width(100);
    rows->set_columns(ProbeTrackpointColumns, titles);
    rows->SetHasColumnTitles(true);
    Velkor::UICOMP* members[] = {rows};
    SetListGroup(Velkor::UICOMP_groupFactory::Create(nat110("Tracking Point"), 1, members));
    if (points.empty())
        AppendDefaultRow();
    // The first point gets a row of its own here although the seed row was made from it too, as
    // the seed is only a template. With points P1 and P2 and a builder refused for P2, the list
    // shows P1 alone and P2 is recorded as a point without a row.
    for (Velkor::OM::tag_t point : points) {
        if (ProbeTracking* row = NewRow(TrackpointOfTag(point)))
            AppendRow(row);
        else
            KeepPointWithoutRow(point);
    }
    post_init();
}

// A row without a probe builder still yields two texts, an empty name and register "0", so the
// columns stay filled.
std::vector<std::string> ProbeTrackpointList::ColumnTexts(Velkor::UICOMP* row)
{
    Velkor::CamBuilder::ProbeTrackingBuilder* builder = ProbeTrackingBuilderOf(row);
    if (!builder)
        return {"", "0"};
    return {builder->GetTrackingName(), TrackpointNumberText(builder->GetAdjustRegister())};
}

void ProbeTrackpointList::AppendRow(ProbeTracking* row) { AppendTrackpointRow(m_camList, row, ColumnTexts(row)); }

// A row the host made no builder for is not added: the user was told.
void ProbeTrackpointList::AppendDefaultRow()
{
    ProbeTracking* row = NewRow(nullptr);
    if (!row)
        return;
    AppendRow(row);
    row->on_apply();
    SetCurrentSelection(row);
}

void ProbeTrackpointList::dialog_post_constructor(DLG_cb_data_s* shown)
{
    CamList::dialog_post_constructor(shown);
    if (!KeptTool() || !m_camList)
        return;
    // Deletion was hooked in when the list was created; adding waits until here, and only with a
    // kept tool.
    m_camList->set_create_fn(&ProbeTrackpointList::AddRow, this);
    m_camList->set_selection_cb(&IgnoreListSelection, this);
    SetCurrentSelection(SelectedOrFirstTrackpointRow(m_camList));
    m_camList->set_add_button_sensitivity(true);
}

Velkor::OM::UpdateResult ProbeTrackpointList::update()
{
    if (!m_camList || !m_camList->ask_event())
        return Velkor::OM::UpdateNotHandled;
    int updatedPlace = -1;
    Velkor::UICOMP* changed = m_camList->find_updated(&updatedPlace);
    // Also false when no row was updated, as find_updated then gives no row to take a builder
    // from. The texts are rewritten before the row is applied.
    if (ProbeTrackingBuilderOf(changed)) {
        RewriteTrackpointRow(m_camList, changed, ColumnTexts(changed));
        changed->on_apply();
    }
    if (auto* selected = dynamic_cast<Trackpoint*>(m_camList->ask_selected_comp()))
        selected->DisplayTP();
    // The base class's answer is dropped: once the list had an event, the update counts as handled
    // whichever row changed.
    static_cast<void>(CamList::update());
    return Velkor::OM::UpdateHandled;
}

// Makes the row but does not append it: row and texts go back to the list widget that called. Null
// means the host refused the builder, and the list's buttons are then left as they were.
Velkor::UICOMP* ProbeTrackpointList::AddRow(void* clientData, std::vector<std::string>* texts)
{
    auto* list = static_cast<ProbeTrackpointList*>(clientData);
    list->SetCurrentSelection(nullptr);
    ProbeTracking* row = list->NewRow(nullptr);
    if (!row)
        return nullptr;
    list->m_camList->delete_available(true);
    list->m_camList->ShowMoveUpDownButtons(true);
    if (texts)
        *texts = ColumnTexts(row);
    row->on_apply();
    return row;
}

// The builder deletes the tracking point first; a refusal (reported) keeps
// the row, in step with the builder.
int ProbeTrackpointList::DeleteRow(void* clientData, Velkor::UICOMP* row, int)
{
    auto* list = static_cast<ProbeTrackpointList*>(clientData);
    // A row without a probe builder has nothing to delete in the host and is removed directly.
    // Returning 1 leaves the row and the selection untouched, 0 reports that the row is gone.
    if (Velkor::CamBuilder::ProbeTrackingBuilder* builder = ProbeTrackingBuilderOf(row))
        if (RefusedAndReported(list, Journalled(ProbeTrackpointListInterface)
                                         ->Call(ProbeTrackpointListDelete, {OM_ask_object_tag(builder)})))
            return 1;
    list->SetCurrentSelection(nullptr);
    // Has to run while the row still exists, so before OM_delete_object.
    if (auto* item = dynamic_cast<CamListItem*>(row))
        item->ClearParentBuilders();
    OM_delete_object(row);
    // The widget may still hold the deleted row, so its address is compared and skipped along with
    // null entries. With rows A and B, deleting A finds B and adds nothing; deleting B afterwards
    // finds no other row and appends a default one.
    bool empty = true;
    for (Velkor::UICOMP* other : list->m_camList->ask_comps())
        empty = empty && (!other || other == row);
    if (empty)
        list->AppendDefaultRow();
    return 0;
}

int ProbeTrackpointList::ask_num_dialog_items() { return OneDialogItem(); }

void ProbeTrackpointList::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_listGroup); }

ProbeTrackpointList* ProbeTrackpointListFactory::Create(Velkor::PARAM* paramObject)
{
    return CreateTrackpointList<ProbeTrackpointList>(ProbeTrackpointListClassId, paramObject);
}

} // namespace Velkor::CamUI
