/*
 * Runs the dialog that edits drive surfaces: a list with a row for each set, a face selection, a
 * button for starting a next row, and a floating block that shows custom data. Events come in
 * through update(), which passes them to one handler. A pick or a button press first leaves its
 * value in m_surface or m_startNextRow and then asks the list to create an item; the list calls
 * back into CreateRow, which reads and clears that value. Sets are made and given surfaces by
 * journalled calls on the builder. Afterwards the row texts, selection, drawing and block are
 * brought into line with it.
 */
#include "geometry/CamUI_SurfaceDriveGeometry.hxx"

#include <algorithm>
#include <cstdio>

#include "artisan/ObjectList.hxx"
#include "artisan/SurfaceDriveBuilders.hxx"
#include "blocks/List.hxx"
#include "blocks/SelectionExtras.hxx"
#include "forma/DialogItem.hxx"
#include "frameset/CurrentDialog.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ApplyErrors.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "geometry/CamUI_CustomData.hxx"
#include "geometry/CamUI_GeometryList.hxx"
#include "geometry/CamUI_SurfaceDriveGeometrySet.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "navis/Navigation.hxx"
#include "numera/Vector.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

constexpr const char* DriveGeometryInterface = "CAM.SurfaceDriveGeometry";
constexpr const char* DriveSetInterface = "CAM.SurfaceDriveGeometrySet";
// An operation number has meaning only together with its interface: 3 and 4 are called on
// DriveGeometryInterface, 22 on DriveSetInterface.
constexpr int DriveCreateSetOperation = 3;
constexpr int DriveCreateEmptySetOperation = 4;
constexpr int DriveSetSurfaceOperation = 22;
// Kept as plain source strings; set_default_configuration passes them through nat110 when it sets
// the columns. Their order is the column order that RefreshRow addresses as 0, 1 and 2.
constexpr const char* DriveColumnTitles[] = {"Set", "Number Of Items", "Custom Data"};
constexpr const char* DriveBlockType = "{5194F025-6225-4b13-B20B-6BA5046E3438}";
constexpr int FacesOnlyMask = 4;
constexpr int AnyPartScope = 3;

// The 32 bytes are ample, since the longest 32-bit int, -2147483648, needs 11 characters and a
// terminator. The format itself goes through nat110, so whatever comes back must still take
// exactly one int.
std::string DriveNumberText(int number)
{
    char text[32];
    std::snprintf(text, sizeof text, nat110("%d"), number);
    return text;
}

const char* DriveYesNo(bool yes) { return nat110(yes ? "Yes" : "No"); }

// clientData is the dialog pointer that set_default_configuration gives to set_create_fn. The cast
// from void* is unchecked, so nothing but a SurfaceDriveGeometry may be registered with this
// function or with DeleteDriveRow.
Velkor::UICOMP* CreateDriveRow(void* clientData, std::vector<std::string>* texts)
{
    return static_cast<SurfaceDriveGeometry*>(clientData)->CreateRow(texts);
}

void DeleteDriveRow(void* clientData, Velkor::UICOMP* row, int)
{
    static_cast<SurfaceDriveGeometry*>(clientData)->DeleteRow(row);
}

// The selection's filter: in a drive-geometry dialog, only surfaces the
// builder does not refuse.
bool AcceptDriveSurface(Velkor::OM::tag_t surface, void*)
{
    // The callback is registered with null client data, so the dialog is looked up here. When
    // another kind of dialog is current, the cast gives null and the surface is accepted.
    auto* dialog = dynamic_cast<SurfaceDriveGeometry*>(UIFW_ask_current_dialog());
    return !dialog || dialog->CanPickSurface(surface);
}

} // namespace

// Casts anew on each call and gives null when there is no builder or it is of another type.
// Callers have to check the result.
CB::SurfaceDriveGeometry* SurfaceDriveGeometry::GetDriveGeometry() const
{
    return dynamic_cast<CB::SurfaceDriveGeometry*>(GetBuilder());
}

void SurfaceDriveGeometry::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* geometry = dynamic_cast<CB::SurfaceDriveGeometry*>(data);
    // With other data the method leaves before SetBuilder, and no widgets are set up.
    if (!geometry)
        return;
    // The operation owns its drive geometry.
    set_delete_builder_on_destroy(false);
    // Has to precede the creation of rows and the default configuration, which read the builder
    // through GetDriveGeometry.
    Velkor::UICOMP::SetBuilder(geometry);
    DSS_REFRSH_refresh_display();
    // This block is made without a set, unlike the data of a row. It is a working copy:
    // ShowCurrentBlock fills it from the current row, and OnBlockEvent copies it back to the
    // selected rows.
    set_m_customGwif(CustomDataFactory::Create(nullptr, true));
    create_tree(data, true);
    if (!m_selection)
        set_m_selection(Velkor::UICOMP_selectionFactory::Create(false, "select_drive_surface", ""));
    // The item only describes the block to the dialog factory. It comes from SM_alloc, so it goes
    // back through SM_free once the factory has returned.
    auto* item = static_cast<MT_item_s*>(SM_alloc(sizeof(MT_item_s)));
    MT_initialize_item(item);
    item->type = MT_ask_component_type(DriveBlockType);
    item->component = static_cast<Velkor::UICOMP*>(m_customGwif);
    set_m_gwifDialog(Velkor::UIFW_gwif_dialogFactory::Create(0, item, nullptr, 1));
    SM_free(item);
    // Stays hidden until ShowCurrentBlock has a row whose data it can show.
    m_gwifDialog->set_visibility(false);
    m_customGwif->SetDontTraverseOnAskDialog(true);
    m_customGwif->SetForGwif(true);
    if (m_geometryList)
        m_geometryList->set_ja_list(geometry->GetGeometryJaList());
}

// Sets up those widgets that exist, then fills the list from the sets the builder already has, so
// an existing drive geometry opens with its rows.
void SurfaceDriveGeometry::set_default_configuration()
{
    UICOMP::set_default_configuration();
    if (m_geometryGroup) {
        m_geometryGroup->set_label("Geometry");
        Velkor::UICOMP* members[] = {m_selection, m_nextRow, m_geometryList};
        m_geometryGroup->set_members(3, members);
    }
    if (m_geometryList) {
        m_geometryList->set_label("Geometry");
        m_geometryList->set_app_id("Geometry::geometryList");
        const char* titles[3] = {nat110(DriveColumnTitles[0]), nat110(DriveColumnTitles[1]),
                                 nat110(DriveColumnTitles[2])};
        m_geometryList->set_columns(3, titles);
        // The seed is a row without a set: its GetSetBuilder() is null and its surface reads as 0.
        m_geometryList->set_seed(CreateSetRow(nullptr));
        m_geometryList->set_create_fn(&CreateDriveRow, this);
        m_geometryList->set_delete_fn(&DeleteDriveRow, this);
        // DeleteRow removes just the row object and leaves the set alone; this setting concerns
        // the item in the list that implement_init passed to set_ja_list.
        m_geometryList->SetDeleteJaItemDuringDeleteItem(true);
        m_geometryList->SetAddButtonVisible(false);
        m_geometryList->SetHasColumnTitles(true);
        m_geometryList->SetAllColumnsUnsortable();
        m_geometryList->SetMultipleEdit(true);
    }
    if (m_nextRow) {
        m_nextRow->set_label("Start Next Row");
        m_nextRow->set_icon("topology_start_next_row");
    }
    set_title("Drive Geometry");
    set_cue("Select Drive Geometry");
    if (m_selection) {
        m_selection->set_many(false);
        m_selection->set_mask(FacesOnlyMask);
        m_selection->allow_rectangle_select(false);
        m_selection->SetStepStatus(1);
        m_selection->set_scope(AnyPartScope);
        SEL_enable_all_faces(m_selection->ask_filter(), true);
        Velkor::SEL_set_filter_callback(m_selection, &AcceptDriveSurface, nullptr);
    }
    // The rows of the sets the drive geometry has.
    CB::SurfaceDriveGeometry* geometry = GetDriveGeometry();
    // Rows are added only to an empty list, so a second run of the configuration does not list the
    // sets twice.
    if (!geometry || !m_geometryList || m_geometryList->ask_row_count() != 0)
        return;
    for (CB::SurfaceDriveGeometrySet* set : geometry->GetSets()) {
        std::vector<std::string> texts;
        SurfaceDriveGeometrySet* row = CreateSetRow(set);
        const int index = geometry->IndexOf(set);
        // A set holds one surface or none, so the item count is 1 or 0. The set at index 0 reads
        // "1", "1" with a surface and "New", "0" without one.
        texts = set->GetSurface() ? std::vector<std::string>{DriveNumberText(index + 1), DriveNumberText(1)}
                                  : std::vector<std::string>{nat110("New"), DriveNumberText(0)};
        texts.push_back(DriveYesNo(row->HasCustomData()));
        // The pointers are taken after the last push_back, because growing the vector may move the
        // strings and leave earlier c_str() results dangling. They stay valid until texts goes at
        // the end of the pass.
        const char* columns[3] = {texts[0].c_str(), texts[1].c_str(), texts[2].c_str()};
        Velkor::UICOMP* component = row;
        m_geometryList->append(1, columns, &component);
    }
    // Gives dialog_post_constructor a current row to show.
    if (m_geometryList->ask_row_count() > 0)
        m_geometryList->set_selected_comp(m_geometryList->ask_row(0), false);
}

const char* SurfaceDriveGeometry::ask_help_context() { return "UI_CAM_DRIVE_GEOM"; }

// Makes the rows for stored sets, for new sets and for the seed. The row's custom data gets the
// builder's valid stock and item words here, or 0 for both when there is no builder.
SurfaceDriveGeometrySet* SurfaceDriveGeometry::CreateSetRow(CB::SurfaceDriveGeometrySet* set)
{
    SurfaceDriveGeometrySet* row = SurfaceDriveGeometrySetFactory::Create(set);
    CB::SurfaceDriveGeometry* geometry = GetDriveGeometry();
    if (row && row->GetCustomData()) {
        row->GetCustomData()->SetValidStock(geometry ? geometry->GetValidStock() : 0);
        row->GetCustomData()->SetValidItems(geometry ? geometry->GetValidItems() : 0);
    }
    return row;
}

// Tag 0 and a missing builder both count as not pickable. A surface accepted here can still be
// turned down in CreateRow, by CheckSurface or by the journalled call.
bool SurfaceDriveGeometry::CanPickSurface(Velkor::OM::tag_t surface)
{
    CB::SurfaceDriveGeometry* geometry = GetDriveGeometry();
    return surface != 0 && geometry && !geometry->RefusesSurface(surface);
}

// The position is the one SyncSelection last stored in the row from the selection's handle. If no
// handle location was found, the row's earlier position is used.
void SurfaceDriveGeometry::PlaceCustomDataBlock(SurfaceDriveGeometrySet* row)
{
    if (!m_gwifDialog || !row)
        return;
    const double* at = row->GetGwifPosition();
    const Velkor::Point3 position{at[0], at[1], at[2]};
    m_gwifDialog->SetPosition(&position);
}

void SurfaceDriveGeometry::UpdateNextRowVisibility()
{
    CB::SurfaceDriveGeometry* geometry = GetDriveGeometry();
    if (m_nextRow)
        m_nextRow->set_visibility(geometry && geometry->CanStartNextRow());
}

void SurfaceDriveGeometry::ShowDriveGeometry(bool show)
{
    if (CB::SurfaceDriveGeometry* geometry = GetDriveGeometry())
        geometry->ShowDriveGeometry(show);
    // Hiding refreshes the display, showing does not. Hiding and then showing therefore redraws
    // changed sets on a refreshed display.
    if (!show)
        DSS_REFRSH_refresh_display();
}

// Keeps the list's order, which OnListEvent relies on when it takes the last row as the new one.
// Components that are not set rows are skipped.
std::vector<SurfaceDriveGeometrySet*> SurfaceDriveGeometry::SetRows()
{
    std::vector<SurfaceDriveGeometrySet*> rows;
    if (m_geometryList)
        for (Velkor::UICOMP* place : m_geometryList->ask_comps())
            if (auto* row = dynamic_cast<SurfaceDriveGeometrySet*>(place))
                rows.push_back(row);
    return rows;
}

std::vector<SurfaceDriveGeometrySet*> SurfaceDriveGeometry::SelectedRows()
{
    std::vector<SurfaceDriveGeometrySet*> rows;
    if (m_geometryList)
        for (Velkor::UICOMP* place : m_geometryList->ask_selected_rows())
            if (auto* row = dynamic_cast<SurfaceDriveGeometrySet*>(place))
                rows.push_back(row);
    return rows;
}

// Null when there is no list, when nothing is selected, or when the selected component is not a
// set row.
SurfaceDriveGeometrySet* SurfaceDriveGeometry::SelectedRow()
{
    return m_geometryList ? dynamic_cast<SurfaceDriveGeometrySet*>(m_geometryList->ask_selected_comp()) : nullptr;
}

// Rebuilds the selection from the selected rows instead of patching it, then gives it the focus.
// The current row's surface goes in first.
void SurfaceDriveGeometry::SyncSelection()
{
    if (!m_selection)
        return;
    m_selection->remove_all();
    SurfaceDriveGeometrySet* current = SelectedRow();
    if (current && current->GetSurface() != 0) {
        m_selection->insert(current->GetSurface());
        // The handle is asked for while the current surface is the only one in the selection, so
        // the stored position belongs to that surface and not to another selected row.
        double at[3] = {};
        if (Velkor::SEL_get_handle_location(m_selection, at))
            current->SetGwifPosition(at);
    }
    for (SurfaceDriveGeometrySet* row : SelectedRows())
        if (row != current && row->GetSurface() != 0)
            m_selection->insert(row->GetSurface());
    UIFW_ask_uifw()->SetFocus(m_selection);
}

// Sets go only from the end, one at a time, or all together.
void SurfaceDriveGeometry::UpdateDeletable()
{
    CB::SurfaceDriveGeometry* geometry = GetDriveGeometry();
    if (!geometry || !m_geometryList)
        return;
    const std::vector<CB::SurfaceDriveGeometrySet*> sets = geometry->GetSets();
    const std::vector<SurfaceDriveGeometrySet*> selected = SelectedRows();
    const std::size_t count = sets.size();
    // Only selected rows are marked. With three sets, selecting all three makes them all
    // deletable, selecting just the third makes it deletable, and selecting the second alone or
    // any two makes none deletable. A single set counts as "all selected", and then the builder
    // decides through CanDeleteSingleSet.
    for (SurfaceDriveGeometrySet* row : selected) {
        bool deletable = false;
        if (selected.size() == count)
            deletable = count != 1 || geometry->CanDeleteSingleSet();
        else if (selected.size() == 1)
            deletable = !sets.empty() && row->GetSetBuilder() == sets.back();
        m_geometryList->SetItemDeletable(row, deletable);
    }
}

// Called by the list when it creates an item. The set comes from one of three places: an empty set
// that starts a next row, the builder's pending set, or a newly created set. Null tells the list
// there is no new row, which is not always a failure.
Velkor::UICOMP* SurfaceDriveGeometry::CreateRow(std::vector<std::string>* texts)
{
    CB::SurfaceDriveGeometry* geometry = GetDriveGeometry();
    if (!geometry)
        return nullptr;
    CB::SurfaceDriveGeometrySet* set = nullptr;
    if (m_startNextRow) {
        Velkor::OM::tag_t made = 0;
        const int refused = Journalled(DriveGeometryInterface)
                                ->Call(DriveCreateEmptySetOperation, {OM_ask_object_tag(geometry), Velkor::OM::tag_t{0}, &made});
        // Cleared before the answer is looked at, so a refusal does not make the following pick
        // start a next row too.
        set_m_startNextRow(false);
        // Refused, no set comes out, and no row is made for it.
        if (refused != 0) {
            ReportOnDialog(this, refused, nullptr, 0);
            return nullptr;
        }
        set = dynamic_cast<CB::SurfaceDriveGeometrySet*>(OM_ask_object_of_tag(made));
    } else {
        const Velkor::OM::tag_t surface = m_surface;
        // The surface is used up here. A later creation without a pick then sees 0 and cannot
        // reuse an old surface.
        set_m_surface(0);
        if (CB::SurfaceDriveGeometrySet* pending = geometry->GetPendingSet()) {
            // Without a surface the pending set itself gets a row.
            if (surface == 0) {
                set = pending;
            } else {
                // The waiting set takes the surface; its row is there already.
                int error = geometry->CheckSurface(pending, surface);
                // The journalled call is made only for a surface that CheckSurface accepts; both
                // kinds of error are reported in the same way below.
                if (error == 0)
                    error = Journalled(DriveSetInterface)->Call(DriveSetSurfaceOperation, {OM_ask_object_tag(pending), surface});
                if (error != 0)
                    ReportOnDialog(this, error, nullptr, 0);
                // Null even on success, because a second row for the same set would otherwise
                // appear. The caller refreshes the row that is there.
                return nullptr;
            }
        } else {
            // The surface may be 0 here, when the list started the creation without a pick.
            Velkor::OM::tag_t made = 0;
            const int error = Journalled(DriveGeometryInterface)
                                  ->Call(DriveCreateSetOperation, {OM_ask_object_tag(geometry), surface, &made});
            if (error != 0) {
                ReportOnDialog(this, error, nullptr, 0);
                return nullptr;
            }
            set = dynamic_cast<CB::SurfaceDriveGeometrySet*>(OM_ask_object_of_tag(made));
        }
    }
    if (!set)
        return nullptr;
    SurfaceDriveGeometrySet* row = CreateSetRow(set);
    // The same texts as in set_default_configuration: index 2 with a surface gives "3", "1", and a
    // set without a surface, or one the builder cannot place, gives "New", "0".
    if (texts && row) {
        const int index = geometry->IndexOf(set);
        if (index < 0 || set->GetSurface() == 0)
            *texts = {nat110("New"), DriveNumberText(0)};
        else
            *texts = {DriveNumberText(index + 1), DriveNumberText(1)};
        texts->push_back(DriveYesNo(row->HasCustomData()));
    }
    return row;
}

void SurfaceDriveGeometry::DeleteRow(Velkor::UICOMP* place)
{
    auto* row = dynamic_cast<SurfaceDriveGeometrySet*>(place);
    if (!row)
        return;
    // The block lets go of this row's data first; once the row is deleted it can no longer be
    // asked for it.
    if (m_customGwif)
        m_customGwif->ReleaseAssociation(row->GetCustomData());
    OM_delete_object(row);
}

void SurfaceDriveGeometry::RefreshRow(SurfaceDriveGeometrySet* row)
{
    CB::SurfaceDriveGeometry* geometry = GetDriveGeometry();
    const int place = m_geometryList ? m_geometryList->find_index(row) : -1;
    if (!geometry || place < 0)
        return;
    // A row without a surface keeps the first two texts it was created with. The number shown is
    // the set's index plus one, so index 0 reads "1".
    if (row->GetSurface() != 0) {
        m_geometryList->set_column(place, 0, DriveNumberText(geometry->IndexOf(row->GetSetBuilder()) + 1).c_str());
        m_geometryList->set_column(place, 1, DriveNumberText(1).c_str());
    }
    m_geometryList->set_column(place, 2, DriveYesNo(row->HasCustomData()));
}

// The block copies and shows only the items and stock the builder accepts:
// it holds the builder's words before it copies any row.
void SurfaceDriveGeometry::GiveBlockValidWords()
{
    CB::SurfaceDriveGeometry* geometry = GetDriveGeometry();
    if (!m_customGwif || !geometry)
        return;
    m_customGwif->SetValidStock(geometry->GetValidStock());
    m_customGwif->SetValidItems(geometry->GetValidItems());
}

// Null means the list's dialog owner item or, failing that, the selected row. A row without custom
// data leaves the block as it is.
void SurfaceDriveGeometry::ShowCurrentBlock(SurfaceDriveGeometrySet* row)
{
    if (!row && m_geometryList)
        row = dynamic_cast<SurfaceDriveGeometrySet*>(m_geometryList->GetDialogOwnerItem());
    if (!row)
        row = SelectedRow();
    if (!row || !m_customGwif || !row->GetCustomData())
        return;
    GiveBlockValidWords();
    m_customGwif->CopyFrom(row->GetCustomData(), false);
    m_customGwif->UpdateVisibility();
    PlaceCustomDataBlock(row);
    // Asked last, when the block holds this row's data and has updated its own visibility.
    if (m_gwifDialog)
        m_gwifDialog->set_visibility(m_customGwif->IsShownInGraphicsWindow());
}

// What a changed row brings about: its columns, its custom data and the rules
// that depend on the rows.
void SurfaceDriveGeometry::AfterRowChange(SurfaceDriveGeometrySet* row)
{
    if (!row)
        return;
    RefreshRow(row);
    row->UpdateCustomDataVisibility();
    // Committed before ShowCurrentBlock, so that the block copies the row's data after the commit.
    if (row->GetCustomData())
        row->GetCustomData()->CommitChangedValue();
    ShowCurrentBlock(row);
    UpdateNextRowVisibility();
    UpdateDeletable();
}

void SurfaceDriveGeometry::OnListEvent()
{
    int updatedPlace = -1;
    auto* row = dynamic_cast<SurfaceDriveGeometrySet*>(m_geometryList->find_updated(&updatedPlace));
    if (!row)
        row = SelectedRow();
    if (!row) {
        // No surface is waiting, so CreateRow takes the pending set or asks for a set with surface
        // 0. If no row comes of it, row stays null and AfterRowChange does nothing.
        m_geometryList->initiate_creation();
        const std::vector<SurfaceDriveGeometrySet*> rows = SetRows();
        if (!rows.empty()) {
            m_geometryList->set_selected_comp(rows.back(), false);
            row = rows.back();
        }
    }
    AfterRowChange(row);
    ShowDriveGeometry(false);
    ShowDriveGeometry(true);
    SyncSelection();
}

// With several rows selected, all of them take the block's values. With one, it does so only if
// the block is associated with its data: when row 2 is selected while the block still belongs to
// row 1, nothing is copied.
void SurfaceDriveGeometry::OnBlockEvent()
{
    const std::vector<SurfaceDriveGeometrySet*> selected = SelectedRows();
    for (SurfaceDriveGeometrySet* row : selected) {
        CustomData* data = row->GetCustomData();
        if (data && (selected.size() > 1 || m_customGwif->GetAssociatedComp() == data))
            data->CopyFrom(m_customGwif, true);
    }
}

void SurfaceDriveGeometry::OnSelectionEvent()
{
    // If a field of the dialog or of the floating block has the focus, it is told to give it up
    // before the selection takes it.
    Velkor::UICOMP* focused = Velkor::UIFW::FindInFocus(this);
    if (!focused && m_customGwif)
        focused = Velkor::UIFW::FindInFocus(m_customGwif);
    if (focused && focused != m_selection) {
        focused->keyboard_focus(false);
        UIFW_ask_uifw()->SetFocus(m_selection);
    }
    switch (m_selection->ask_last()) {
    case Velkor::SEL_reason_reset: {
        // Hidden while the sets still exist, since clearing the list removes their rows.
        ShowDriveGeometry(false);
        m_geometryList->clear_list();
        break;
    }
    case Velkor::SEL_reason_unpick:
        // Deselecting does not remove a surface: the current row's surface is put back, and the
        // builder stays unchanged.
        if (SurfaceDriveGeometrySet* row = SelectedRow(); row && row->GetSurface() != 0)
            m_selection->insert(row->GetSurface());
        return;
    case Velkor::SEL_reason_pick: {
        std::vector<Velkor::SEL_object_s> picked;
        std::vector<Velkor::SEL_object_s> dropped;
        m_selection->ask_last_selected(&picked, &dropped);
        // Must be set before initiate_creation, because CreateRow reads it during that call. Of
        // several picked objects the last one counts.
        set_m_surface(picked.empty() ? 0 : picked.back().tag);
        m_geometryList->initiate_creation();
        break;
    }
    default:
        return;
    }
    // Stores the new handle position in the row before AfterRowChange places the block there.
    SyncSelection();
    AfterRowChange(SelectedRow());
    ShowDriveGeometry(true);
}

Velkor::OM::UpdateResult SurfaceDriveGeometry::update()
{
    // A missing widget counts as having no event, so a handler can use the widget that triggered
    // it without a null check.
    const auto hasEvent = [](Velkor::UICOMP* widget) { return widget && widget->ask_event() != 0; };
    if (!GetDriveGeometry())
        return Velkor::OM::UpdateNotHandled;
    // One event is dealt with per call, the list's before the others.
    if (hasEvent(m_geometryList))
        OnListEvent();
    else if (hasEvent(m_customGwif))
        OnBlockEvent();
    else if (hasEvent(m_nextRow)) {
        // Tells CreateRow to make an empty set for a next row instead of using a picked surface.
        set_m_startNextRow(true);
        m_geometryList->initiate_creation();
        UpdateNextRowVisibility();
        SyncSelection();
    } else if (hasEvent(m_selection)) {
        OnSelectionEvent();
    }
    return Velkor::OM::UpdateNotHandled;
}

void SurfaceDriveGeometry::dialog_post_constructor(DLG_cb_data_s* shown)
{
    UICOMP::dialog_post_constructor(shown);
    if (SurfaceDriveGeometrySet* row = SelectedRow()) {
        SyncSelection();
        row->UpdateCustomDataVisibility();
        ShowCurrentBlock(row);
    }
    UpdateNextRowVisibility();
    UpdateDeletable();
    ShowDriveGeometry(true);
}

void SurfaceDriveGeometry::implement_focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (!gained || !child)
        return;
    // Rows and the list itself are of interest; for the list row is null, and ShowCurrentBlock
    // chooses one.
    auto* row = dynamic_cast<SurfaceDriveGeometrySet*>(child);
    if (!row && child != m_geometryList)
        return;
    UpdateDeletable();
    SyncSelection();
    ShowCurrentBlock(row);
}

// Shows the block but does not call SyncSelection, which would move the focus to the selection and
// away from the child that has just received it.
void SurfaceDriveGeometry::keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    UICOMP::keyboard_focus_notify(child, gained);
    if (!gained || !child)
        return;
    auto* row = dynamic_cast<SurfaceDriveGeometrySet*>(child);
    if (row || child == m_geometryList)
        ShowCurrentBlock(row);
}

int SurfaceDriveGeometry::on_apply()
{
    CB::SurfaceDriveGeometry* geometry = GetDriveGeometry();
    // Validation runs inside the helper, which turns a failure into the returned error. Without a
    // builder there is nothing to validate.
    const int error = ApplyReportingInputValidation(__FILE__, __LINE__, [geometry] {
        if (geometry)
            geometry->validate();
    });
    // An invalid drive geometry keeps the dialog open with the geometry shown.
    if (error == 0)
        ShowDriveGeometry(false);
    return error;
}

// Takes the drawing away before the base class cancels, while the dialog still has its builder.
void SurfaceDriveGeometry::on_cancel()
{
    ShowDriveGeometry(false);
    UICOMP::on_cancel();
}

} // namespace Velkor::CamUI
