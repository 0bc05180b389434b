/*
 * Keeps a dialog's list of geometry sets in step with the geometry builder behind it, one row per
 * set, and mirrors the current row's custom data in a block shown in the graphics window. Widget
 * events enter through update(), which changes the builder, mostly by journalled calls, and then
 * refreshes or rebuilds the rows from it. The builder is the authority: row numbers come from its
 * set order, and a row whose set is gone is removed. The builder must be attached before the
 * widgets are configured, because the column count, titles and visibilities are read from its
 * options.
 */
#include "geometry/CamUI_Geometry.hxx"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "artisan/GeometrySetBuilder.hxx"
#include "forma/DialogItem.hxx"
#include "frameset/GwifLocation.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_NestedDialog.hxx"
#include "geometry/CamUI_CustomData.hxx"
#include "geometry/CamUI_GeometryList.hxx"
#include "geometry/CamUI_GeometrySelection.hxx"
#include "geometry/CamUI_GeometrySet.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "navis/Navigation.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

constexpr const char* GeometryInterface = "CAM.Geometry";
// These numbers select an operation of the journalled interface above when passed to Call. The
// argument list given with each call has to fit the operation it names.
constexpr int CreateSetOperation = 3;
constexpr int SetFromEntitiesOperation = 4;
constexpr int ExpandSetsOperation = 6;
constexpr int PreselectOperation = 7;
// Both ends belong to the range: update() reports a preselect result from 3776601 to 3776603 on
// the dialog.
constexpr int FirstPreselectError = 3776601;
constexpr int LastPreselectError = 3776603;
// The position in this array is the column index that RefreshRow writes to. The third title is
// used when the options ask for a custom data column, so code touching column 2 first checks the
// column count.
constexpr const char* SetColumnTitles[] = {"Set", "Number Of Items", "Custom Data"};
constexpr const char* CustomBlockType = "{5194F025-6225-4b13-B20B-6BA5046E3438}";
constexpr const char* TopologyDialog = "Velkor::CamUI::Topology";
constexpr const char* SplitText =
    "Multiple geometry sets were created because sets can only contain geometry from one component.";
constexpr const char* DroppedText = "Geometry picked from a component could not be made into a set and was not added.";
constexpr int BlockOffset = 30;

Velkor::JAM::Interface* GeometryJournal()
{
    return Velkor::JAM::ClassInitializer::GetJournalledInterface(GeometryInterface);
}

std::string NumberText(int number)
{
    // 32 characters leave ample room: the longest 32-bit value, -2147483648, takes 11 characters
    // and the terminator.
    char text[32];
    std::snprintf(text, sizeof text, nat110("%d"), number);
    return text;
}

const char* YesNo(bool yes) { return nat110(yes ? "Yes" : "No"); }

// The list's create callback. The client data must be the Geometry pointer registered in
// set_default_configuration, since the cast back from void* is unchecked; the same holds for the
// delete and popup callbacks below.
Velkor::UICOMP* CreateSetRow(void* clientData, std::vector<std::string>* texts)
{
    return static_cast<Geometry*>(clientData)->CreateRow(texts);
}

void DeleteSetRow(void* clientData, Velkor::UICOMP* row, int)
{
    static_cast<Geometry*>(clientData)->DeleteRow(row);
}

void ExpandFromPopup(void* clientData) { static_cast<Geometry*>(clientData)->ExpandSelectedSets(); }

} // namespace

// Gives null when the builder is absent or of another kind, so callers test the result before they
// use it.
CB::Geometry* Geometry::GetGeometry() const { return dynamic_cast<CB::Geometry*>(GetBuilder()); }

// A null geometry leaves the object uninitialised. Otherwise init runs before post_init, on the
// same geometry.
void Geometry::InitCreate(CB::Geometry* geometry)
{
    if (!geometry)
        return;
    init(geometry);
    post_init();
}

void Geometry::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* geometry = dynamic_cast<CB::Geometry*>(data);
    if (!geometry)
        return;
    // The geometry group owns the geometry.
    set_delete_builder_on_destroy(false);
    // GetGeometry reads the builder back from here, so it has to be set before the tree and its
    // widgets are set up; without it they would find no options and no sets.
    Velkor::UICOMP::SetBuilder(geometry);
    DSS_REFRSH_refresh_display();
    set_m_customGwif(CustomDataFactory::Create(nullptr, true));
    create_tree(data, true);
    // The item only describes the hosted component to the dialog factory. It is filled after
    // MT_initialize_item, so that the initialisation does not overwrite the type and component,
    // and it is freed once the dialog exists.
    auto* item = static_cast<MT_item_s*>(SM_alloc(sizeof(MT_item_s)));
    MT_initialize_item(item);
    item->type = MT_ask_component_type(CustomBlockType);
    item->component = static_cast<Velkor::UICOMP*>(m_customGwif);
    set_m_gwifDialog(Velkor::UIFW_gwif_dialogFactory::Create(0, item, nullptr, 1));
    SM_free(item);
    // The block's dialog starts hidden; AssociateCustomDataBlock shows it when the current row's
    // data calls for it.
    m_gwifDialog->set_visibility(false);
    m_customGwif->SetDontTraverseOnAskDialog(true);
    m_customGwif->SetForGwif(true);
}

// Sets up each widget that exists and then fills the list. Missing options are tolerated: the list
// gets two columns, and the preselect button is hidden.
void Geometry::set_default_configuration()
{
    UICOMP::set_default_configuration();
    CB::Geometry* geometry = GetGeometry();
    CB::GeometryOptions* options = geometry ? geometry->GetOptions() : nullptr;
    if (m_geometryGroup) {
        m_geometryGroup->set_label("Geometry");
        Velkor::UICOMP* members[] = {m_geometryList, m_preselect};
        m_geometryGroup->set_members(2, members);
    }
    if (m_geometryList) {
        m_geometryList->set_label("Geometry");
        m_geometryList->set_app_id("Geometry::geometryList");
        const char* titles[3] = {nat110(SetColumnTitles[0]), nat110(SetColumnTitles[1]), nat110(SetColumnTitles[2])};
        // The count chosen here decides the row layout from then on: CreateRow trims its texts to
        // it, and RefreshRow writes the custom data column only when there are more than two.
        m_geometryList->set_columns(options && options->customDataColumn ? 3 : 2, titles);
        // The seed is a row without a set. GetCurrentSet falls back to it when no row owns the
        // dialog, so code working on the current set must allow for a row that has no set builder.
        m_geometryList->set_seed(GeometrySetFactory::Create(nullptr));
        m_geometryList->set_delete_fn(&DeleteSetRow, this);
        m_geometryList->set_create_fn(&CreateSetRow, this);
        m_geometryList->SetReorderObserver(this);
        m_geometryList->SetDeleteJaItemDuringDeleteItem(true);
        m_geometryList->set_add_button_sensitivity(true);
        m_geometryList->SetHasColumnTitles(true);
        m_geometryList->SetAllColumnsUnsortable();
        m_geometryList->SetMultipleEdit(true);
    }
    if (m_preselect) {
        m_preselect->set_label("Preselect");
        m_preselect->set_icon("preselect_geometry");
        m_preselect->set_visibility(options && options->preselect);
    }
    if (m_topology) {
        m_topology->set_label("Topology");
        m_topology->set_icon("topology");
        m_topology->set_with_group(true);
    }
    UpdateTopologyVisibility();
    if (options) {
        set_title(options->GetTitle());
        set_cue(options->GetCue());
    }
    if (!geometry || !m_geometryList)
        return;
    // The list shows the geometry's sets as they are.
    RebuildSetList();
    if (auto* seed = dynamic_cast<GeometrySet*>(m_geometryList->ask_seed())) {
        seed->ConfigureSelection(geometry, true);
        seed->UpdateOptionVisibility();
    }
}

void Geometry::GetTypeName(const char** name, const char** picture)
{
    *name = "Geometry";
    *picture = "cam_new_geometry";
}

// Returns a copy in list order, leaving out places that are null or hold another kind of
// component. Because it is a snapshot, callers can insert or delete rows while they walk it.
std::vector<GeometrySet*> Geometry::SetRows()
{
    std::vector<GeometrySet*> rows;
    if (m_geometryList)
        for (Velkor::UICOMP* place : m_geometryList->ask_comps())
            if (auto* row = dynamic_cast<GeometrySet*>(place))
                rows.push_back(row);
    return rows;
}

std::vector<GeometrySet*> Geometry::SelectedRows()
{
    std::vector<GeometrySet*> rows;
    if (m_geometryList)
        for (Velkor::UICOMP* selected : m_geometryList->ask_selected_rows())
            if (auto* row = dynamic_cast<GeometrySet*>(selected))
                rows.push_back(row);
    return rows;
}

// Prefers the row whose options the list is showing and falls back to the seed. The result is null
// when there is no list or neither of the two is a GeometrySet.
GeometrySet* Geometry::GetCurrentSet()
{
    if (!m_geometryList)
        return nullptr;
    if (auto* row = dynamic_cast<GeometrySet*>(m_geometryList->GetDialogOwnerItem()))
        return row;
    return dynamic_cast<GeometrySet*>(m_geometryList->ask_seed());
}

// The list calls this through CreateSetRow when a row is to be created. The new set is made by the
// journal and comes back as a tag; a tag that yields no set ends the creation with null.
Velkor::UICOMP* Geometry::CreateRow(std::vector<std::string>* texts)
{
    CB::Geometry* geometry = GetGeometry();
    if (!geometry || !m_geometryList)
        return nullptr;
    Velkor::OM::tag_t made = 0;
    // Refused, no set comes out, and no row is made for it.
    static_cast<void>(GeometryJournal()->Call(CreateSetOperation, {OM_ask_object_tag(geometry), &made}));
    auto* set = dynamic_cast<CB::GeometrySet*>(OM_ask_object_of_tag(made));
    if (!set)
        return nullptr;
    GeometrySet* row = GeometrySetFactory::Create(set);
    if (texts) {
        *texts = {nat110("New"), NumberText(0), YesNo(false)};
        // The texts must match the list's columns: with two columns the row starts as "New" and
        // "0", with three it also gets "No".
        texts->resize(m_geometryList->ask_num_columns() > 2 ? 3 : 2);
    }
    // Adding stays off while the new row is unfinished. UpdateAddButton turns it on again once
    // every row is okay.
    m_geometryList->set_add_button_sensitivity(false);
    return row;
}

// The order matters: the set pointer is read while the row still exists, the block lets go of the
// row's custom data before the row is deleted, and the set goes last, when no row refers to it any
// more.
void Geometry::DeleteRow(Velkor::UICOMP* place)
{
    auto* row = dynamic_cast<GeometrySet*>(place);
    if (!row)
        return;
    CB::GeometrySet* set = row->GetSetBuilder();
    if (set)
        set->SetDeleteCollectorInDestroy(true);
    if (m_customGwif)
        m_customGwif->ReleaseAssociation(row->GetCustomData());
    OM_delete_object(row);
    // The list holds no builder list of its own: the set goes with its row.
    if (CB::Geometry* geometry = GetGeometry(); geometry && set)
        geometry->DeleteSet(set);
}

// Adding is allowed when each row reports okay. An empty list counts as okay too, since all_of is
// true for an empty range, so a first set can be added.
void Geometry::UpdateAddButton()
{
    if (!m_geometryList)
        return;
    const std::vector<GeometrySet*> rows = SetRows();
    m_geometryList->set_add_button_sensitivity(
        std::all_of(rows.begin(), rows.end(), [](GeometrySet* row) { return row->okay(); }));
}

// Writes one row's columns from its set. Numbers start at 1: the set at index 2 shows "3", and a
// set the geometry does not know has index -1 and shows "0". The row needs a place in the list,
// which the caller ensures.
void Geometry::RefreshRow(GeometrySet* row)
{
    CB::Geometry* geometry = GetGeometry();
    const int place = m_geometryList->find_index(row);
    const int index = geometry ? geometry->IndexOf(row->GetSetBuilder()) : -1;
    // An empty row keeps the text it has in the first column, such as "New", until it holds
    // geometry.
    if (!row->IsEmpty()) {
        m_geometryList->set_column(place, 0, NumberText(index + 1).c_str());
        const bool blockShown = m_customGwif && m_customGwif->IsShownInGraphicsWindow();
        // While the block is shown for the current row it carries that row's number itself, so the
        // row's own number is left alone to avoid showing it twice.
        if (row != GetCurrentSet() || !blockShown)
            row->SetSetNumber(index + 1);
    }
    m_geometryList->set_column(place, 1, NumberText(row->GetNumberOfItems()).c_str());
    if (m_geometryList->ask_num_columns() > 2)
        m_geometryList->set_column(place, 2, YesNo(row->HasCustomData()));
    UpdateAddButton();
    row->UpdateOptionVisibility();
}

// Takes each number from the builder's order rather than counting rows. With three sets of which
// the second is empty, the rows read 1, "New" and 3, because rows that are empty or not okay are
// skipped.
void Geometry::RenumberRows()
{
    CB::Geometry* geometry = GetGeometry();
    if (!geometry)
        return;
    for (GeometrySet* row : SetRows()) {
        if (!row->okay() || row->IsEmpty())
            continue;
        const int index = geometry->IndexOf(row->GetSetBuilder());
        m_geometryList->set_column(m_geometryList->find_index(row), 0, NumberText(index + 1).c_str());
        row->SetSetNumber(index + 1);
    }
}

// Brings the rows in line with the builder in three passes: match the existing rows to sets and
// refresh them, delete rows without a set, then create rows for sets that have none. Rows that
// still match are kept rather than recreated, so their state survives. The selection is noted at
// the start, cleared during the work and restored at the end.
void Geometry::RebuildSetList()
{
    CB::Geometry* geometry = GetGeometry();
    if (!geometry || !m_geometryList)
        return;
    Velkor::UICOMP* selected = m_geometryList->ask_selected_comp();
    const int selectedIndex = m_geometryList->find_index(selected);
    m_geometryList->unselect_all();
    const std::vector<CB::GeometrySet*>& sets = geometry->GetSets();
    // Slot i holds the row that shows set i, or null while that set has no row. The last pass
    // fills the null slots and uses the others to find where a new row belongs.
    std::vector<GeometrySet*> rowOfSet(sets.size(), nullptr);
    std::vector<GeometrySet*> gone;
    int previous = -1;
    for (GeometrySet* row : SetRows()) {
        // A set the geometry deleted leaves its row without one.
        const bool hasSet = row->GetBuilder() && OM_valid_pointer(row->GetBuilder());
        const int index = hasSet && row->GetSetBuilder() ? geometry->IndexOf(row->GetSetBuilder()) : -1;
        if (index < 0) {
            gone.push_back(row);
            continue;
        }
        // Surviving rows are expected in the order of the sets, without duplicates: indexes 0, 2
        // pass, while 2, 1 or 1, 1 trip the assertion. It is tested only when the checking level
        // is above zero.
        if (index <= previous && MACH__checking_level > 0)
            ERROR_assertion_failed(__FILE__, __LINE__, "setIndex > preIndex");
        previous = index;
        row->refresh_dialog();
        RefreshRow(row);
        rowOfSet[static_cast<std::size_t>(index)] = row;
    }
    for (auto row = gone.rbegin(); row != gone.rend(); ++row) {
        if (m_customGwif)
            m_customGwif->ReleaseAssociation((*row)->GetCustomData());
        // The index is looked up at the moment of deletion because each earlier deletion may have
        // shifted the places.
        m_geometryList->delete_index(m_geometryList->find_index(*row));
    }
    GeometrySet* visited = nullptr;
    for (std::size_t index = 0; index < sets.size(); ++index) {
        if (rowOfSet[index])
            continue;
        GeometrySet* row = GeometrySetFactory::Create(sets[index]);
        const std::string number = NumberText(static_cast<int>(index) + 1);
        const std::string items = NumberText(row->GetNumberOfItems());
        const char* texts[3] = {number.c_str(), items.c_str(), YesNo(row->HasCustomData())};
        const auto before = std::find_if(rowOfSet.begin(), rowOfSet.begin() + static_cast<long>(index),
                                         [](GeometrySet* known) { return known != nullptr; });
        // Ends up as the row of the nearest earlier set. Slots below this index were filled by
        // earlier rounds, so it stays null only for the first set.
        GeometrySet* reference = nullptr;
        for (std::size_t earlier = 0; earlier < index; ++earlier)
            if (rowOfSet[earlier])
                reference = rowOfSet[earlier];
        // True when no earlier set has a row but a later one does, so the new row must go to the
        // top. With sets A, B, C and a row for B only, A gets no reference and is moved to place
        // 0, while C is inserted with B as its reference.
        const bool first = before == rowOfSet.begin() + static_cast<long>(index) &&
                           std::any_of(rowOfSet.begin() + static_cast<long>(index), rowOfSet.end(),
                                       [](GeometrySet* known) { return known != nullptr; });
        m_geometryList->insert(reference, texts, row);
        if (first)
            m_geometryList->move_row(m_geometryList->find_index(row), 0);
        row->SetSetNumber(static_cast<int>(index) + 1);
        rowOfSet[index] = row;
        visited = row;
    }
    if (m_geometryList->ask_row_count() == 0)
        return;
    // Keeps the old selection if that row survived. Otherwise the first row at or after the old
    // place is taken: if the row at place 2 of four was deleted, the one now at place 2 is
    // selected. If nothing follows, the last row created here is used. The pointer is checked
    // first because the deletions above may have destroyed the row.
    int select = selected && OM_valid_pointer(selected) ? m_geometryList->find_index(selected) : -1;
    const int places = m_geometryList->ask_row_count();
    for (int index = std::max(selectedIndex, 0); select < 0 && index < places; ++index)
        if (m_geometryList->ask_row(index))
            select = index;
    if (select < 0 && visited)
        select = m_geometryList->find_index(visited);
    m_geometryList->set_selected_comp(m_geometryList->ask_row(select), false);
}

// Turns picks held back on a row into sets of their own, one per component, and returns the rows
// that show them. If the given row has no pending picks, the first selected row that has some is
// used. A null row, or one without a set, gives an empty result.
std::vector<GeometrySet*> Geometry::CreateSetsFromPendingEntities(GeometrySet* row)
{
    CB::Geometry* geometry = GetGeometry();
    if (!geometry)
        return {};
    if (row && !row->GetPendingEntities()) {
        row = nullptr;
        for (GeometrySet* other : SelectedRows())
            if (!row && other->GetPendingEntities())
                row = other;
    }
    if (!row || !row->GetSetBuilder())
        return {};
    std::vector<CB::GeometrySet*> made;
    bool dropped = false;
    // Each component's entities go into a separate call. With 3 picks from one component and 2
    // from another there are two calls; if the second is refused, one row is returned and both the
    // dropped and the split message are reported.
    for (auto& [component, entities] : *row->GetPendingEntities()) {
        if (entities.empty())
            continue;
        Velkor::OM::tag_t newSet = 0;
        // Refused, no set comes out: counted as dropped below.
        static_cast<void>(GeometryJournal()->Call(SetFromEntitiesOperation,
                                                  {OM_ask_object_tag(geometry), OM_ask_object_tag(row->GetSetBuilder()),
                                                   static_cast<int>(entities.size()), entities.data(), &newSet}));
        if (auto* set = dynamic_cast<CB::GeometrySet*>(OM_ask_object_of_tag(newSet)))
            made.push_back(set);
        else
            dropped = true;
        // Emptied even after a refusal, so that the next event does not submit the same picks
        // again.
        entities.clear();
    }
    // Picks the user saw taken must not vanish without a word.
    if (dropped)
        ReportOnDialog(this, 0, DroppedText, 0);
    if (made.empty())
        return {};
    // The new sets have no rows until the list is rebuilt, so this must come before the search for
    // the rows to return.
    RebuildSetList();
    std::vector<GeometrySet*> rows;
    for (GeometrySet* known : SetRows())
        if (std::find(made.begin(), made.end(), known->GetSetBuilder()) != made.end())
            rows.push_back(known);
    ReportOnDialog(this, 0, SplitText, 0);
    return rows;
}

void Geometry::UpdateSetHighlights()
{
    const std::vector<GeometrySet*> selected = SelectedRows();
    for (GeometrySet* row : SetRows())
        row->SetSecondaryVisibility(std::find(selected.begin(), selected.end(), row) != selected.end());
}

// The topology button needs both the option and a topology object; with either missing, or without
// a geometry, it is hidden.
void Geometry::UpdateTopologyVisibility()
{
    if (!m_topology)
        return;
    CB::Geometry* geometry = GetGeometry();
    m_topology->set_visibility(geometry && geometry->GetOptions()->topology && geometry->GetTopology());
}

// A row is told true only when it is the single selected one. With none or several selected, each
// row is told false.
void Geometry::UpdateMaterialSides()
{
    const std::vector<GeometrySet*> selected = SelectedRows();
    for (GeometrySet* row : SetRows())
        row->UpdateMaterialSide(selected.size() == 1 && selected.front() == row);
}

// Tells whether the block is tied to something other than the current row's custom data, or to an
// object that no longer exists. Having no current row also counts as stale.
bool Geometry::IsCustomDataBlockStale()
{
    GeometrySet* current = GetCurrentSet();
    Velkor::OM::Object* associated = m_customGwif ? m_customGwif->GetAssociatedComp() : nullptr;
    return !current || associated != current->GetCustomData() || !OM_valid_pointer(associated);
}

// Loads the block from a row's custom data; null stands for the current set. Visibility is updated
// after the copy because it is read back to decide whether the row's own number label gives way
// and whether the hosting dialog is shown.
void Geometry::AssociateCustomDataBlock(GeometrySet* row)
{
    if (!row)
        row = GetCurrentSet();
    if (!m_customGwif || !row || !row->GetCustomData())
        return;
    m_customGwif->CopyFrom(row->GetCustomData(), false);
    m_customGwif->UpdateVisibility();
    const bool shown = m_customGwif->IsShownInGraphicsWindow();
    if (shown)
        row->UpdateSetNumberLabel(false);
    if (m_gwifDialog)
        m_gwifDialog->set_visibility(shown);
}

// Moves the block to the row's handle. A row without a handle location leaves the block where it
// was, but the label is still updated.
void Geometry::PlaceCustomDataBlock(GeometrySet* row)
{
    if (!m_gwifDialog || !row || !row->GetCustomData() || !m_customGwif)
        return;
    Velkor::Point3 at;
    if (row->GetHandleLocation(&at.x)) {
        if (m_customGwif->IsShownInGraphicsWindow())
            Velkor::UIFW_gwif_location::set_offset(m_gwifDialog, BlockOffset, BlockOffset);
        m_gwifDialog->SetPosition(&at);
    }
    // The label shows what the row's first column shows.
    m_customGwif->SetSetNumberLabel(m_geometryList->GetItemText(row, 0).c_str());
}

void Geometry::ExpandSelectedSets()
{
    CB::Geometry* geometry = GetGeometry();
    if (!geometry)
        return;
    std::vector<Velkor::OM::tag_t> tags;
    for (GeometrySet* row : SelectedRows())
        if (row->GetSetBuilder())
            tags.push_back(OM_ask_object_tag(row->GetSetBuilder()));
    // With nothing selected that has a set, no call is made and no empty operation reaches the
    // journal.
    if (tags.empty())
        return;
    // The list is rebuilt from the builder whether or not it expanded the sets.
    if (const int refused = GeometryJournal()->Call(
            ExpandSetsOperation, {OM_ask_object_tag(geometry), static_cast<int>(tags.size()), tags.data()}))
        ReportOnDialog(this, refused);
    RebuildSetList();
}

// Must equal the number of entries that ask_popup_items fills in.
int Geometry::ask_num_popup_items() { return 1; }

void Geometry::ask_popup_items(Velkor::UIFW_popup_item_s* items)
{
    items[0].label = nat110("Expand");
    items[0].callback = &ExpandFromPopup;
    items[0].clientData = this;
}

// Handles what a row reports through its update type. The row is the one the list names as
// updated, or else the current set. After the case for that type, the numbers, topology button and
// material sides are brought up to date, since a change to one row can affect the others.
void Geometry::OnSetListEvent()
{
    int updatedPlace = -1;
    GeometrySet* row = dynamic_cast<GeometrySet*>(m_geometryList->find_updated(&updatedPlace));
    if (!row)
        row = GetCurrentSet();
    if (!row)
        return;
    // With two or more rows selected, each of them is refreshed and the block follows the current
    // set; otherwise just the reporting row is used. Changed values are committed before the block
    // copies the row's data, so that the copy has them.
    const auto refresh = [this, row] {
        const std::vector<GeometrySet*> selected = SelectedRows();
        if (selected.size() < 2)
            RefreshRow(row);
        else
            for (GeometrySet* each : selected)
                RefreshRow(each);
        if (row->GetCustomData())
            row->GetCustomData()->CommitChangedValue();
        AssociateCustomDataBlock(selected.size() > 1 ? nullptr : row);
        PlaceCustomDataBlock(selected.size() > 1 ? GetCurrentSet() : row);
    };
    switch (row->GetUpdateType()) {
    case GeometrySet::SelectionChanged: {
        const std::vector<GeometrySet*> made = CreateSetsFromPendingEntities(row);
        // Making sets rebuilds the list, so the row is refreshed only if it still has a place
        // there.
        if (m_geometryList->find_index(row) >= 0)
            refresh();
        if (!made.empty()) {
            // The sets just made join the selection, so that they show as picked.
            std::vector<Velkor::UICOMP*> selection;
            for (GeometrySet* selected : SelectedRows())
                selection.push_back(selected);
            for (GeometrySet* added : made)
                if (std::find(selection.begin(), selection.end(), added) == selection.end())
                    selection.push_back(added);
            // Rebuilding the list may have changed the selection, so it is set again as the rows
            // selected now plus the new ones, without duplicates. The highlights are then
            // recomputed from it.
            m_geometryList->SetSelectedComps(selection);
            UpdateSetHighlights();
        } else {
            row->ConfigureSelection(GetGeometry(), false);
        }
        break;
    }
    case GeometrySet::OptionsChanged:
    case 4:
    case GeometrySet::DirectEntityStored:
        refresh();
        break;
    case GeometrySet::OtherSetPicked:
        // Only a row the list names is the one whose pick switched sets.
        if (updatedPlace >= 0) {
            // The pick belongs to another set: the row showing that set becomes the selected one,
            // and the request is cleared so that it is not followed again.
            if (Velkor::OM::Object* switched = row->GetSwitchedSet())
                for (GeometrySet* other : SetRows())
                    if (other != row && other->GetSetBuilder() == switched)
                        m_geometryList->set_selected_comp(other, false);
            row->ClearSwitchedSet();
        }
        UpdateAddButton();
        break;
    default:
        UpdateAddButton();
        break;
    }
    RenumberRows();
    UpdateTopologyVisibility();
    UpdateMaterialSides();
    // Reset last, so that the cases above see the type and a later event does not handle the same
    // change twice.
    row->SetUpdateType(GeometrySet::NothingPending);
}

// Carries values from the block back to the rows. Several selected rows each receive them; a
// single row does so only if the block is associated with its data, which keeps an edit from
// landing in a row the block was not showing.
void Geometry::OnCustomDataBlockEvent()
{
    const std::vector<GeometrySet*> selected = SelectedRows();
    for (GeometrySet* row : selected) {
        CustomData* data = row->GetCustomData();
        if (data && (selected.size() > 1 || m_customGwif->GetAssociatedComp() == data))
            data->CopyFrom(m_customGwif, true);
    }
}

// Handles one widget per call, in the order tested, and does nothing without a geometry. The
// preselect branch is the one that reports the event as handled.
Velkor::OM::UpdateResult Geometry::update()
{
    const auto hasEvent = [](Velkor::UICOMP* widget) { return widget && widget->ask_event() != 0; };
    CB::Geometry* geometry = GetGeometry();
    if (!geometry)
        return Velkor::OM::UpdateNotHandled;
    if (hasEvent(m_geometryList)) {
        OnSetListEvent();
        return Velkor::OM::UpdateNotHandled;
    }
    if (hasEvent(m_customGwif)) {
        OnCustomDataBlockEvent();
        return Velkor::OM::UpdateNotHandled;
    }
    if (hasEvent(m_topology)) {
        // The list is rebuilt only when the nested dialog returns -2; other results leave the rows
        // as they are.
        if (Velkor::OM::Object* topology = geometry->GetTopology())
            if (EditNamedDialog(this, TopologyDialog, topology) == -2)
                RebuildSetList();
        return Velkor::OM::UpdateNotHandled;
    }
    if (hasEvent(m_preselect)) {
        const int code = GeometryJournal()->Call(PreselectOperation, {OM_ask_object_tag(geometry)});
        if (code == 0)
            RebuildSetList();
        else if (code >= FirstPreselectError && code <= LastPreselectError)
            ReportOnDialog(this, code, nullptr, 0);
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

// Finishes the setup once the dialog is built. A geometry without sets starts creating one at
// once, so that the user has a row to pick into, and the selected row then gets its options and
// custom data block.
void Geometry::dialog_post_constructor(DLG_cb_data_s* shown)
{
    UICOMP::dialog_post_constructor(shown);
    CB::Geometry* geometry = GetGeometry();
    if (!m_geometryList)
        return;
    if (!geometry || geometry->GetSets().empty())
        m_geometryList->InitiateCreation();
    if (auto* row = dynamic_cast<GeometrySet*>(m_geometryList->ask_selected_comp())) {
        // The list shows the selected row's option widgets from now on.
        m_geometryList->CopyDialogOwnerProperties(row);
        m_geometryList->focus_notify(row, true);
        row->UpdateOptionVisibility();
        CB::GeometryOptions* options = geometry ? geometry->GetOptions() : nullptr;
        if (m_customGwif) {
            // The limits are set before the row's data is loaded into the block below; without
            // options both are zero.
            m_customGwif->SetValidStock(options ? options->validStock : 0);
            m_customGwif->SetValidItems(options ? options->validItems : 0);
        }
        AssociateCustomDataBlock(row);
        PlaceCustomDataBlock(row);
        if (ask_visibility())
            row->InitializeSelectionFilter();
    }
    m_geometryList->set_column_width(0, 50);
    m_geometryList->set_column_width(1, 100);
    UpdateMaterialSides();
}

void Geometry::set_visibility(bool visible)
{
    UICOMP::set_visibility(visible);
    if (visible)
        UpdateMaterialSides();
}

// Gives null when the options name no context, which lets ask_help_context fall back to the base
// class. The returned pointer refers to the options' own string and is usable only while that
// string is unchanged.
const char* GeometryHelpContext(CB::Geometry* geometry)
{
    if (geometry && !geometry->GetOptions()->helpContext.empty())
        return geometry->GetOptions()->helpContext.c_str();
    return nullptr;
}

const char* Geometry::ask_help_context()
{
    const char* context = GeometryHelpContext(GetGeometry());
    return context ? context : UICOMP::ask_help_context();
}

// Picks a focus target in order of preference: the selected row, the first row that is not okay,
// then a newly created one. Losing focus, or having no list, is left to the base class.
void Geometry::focus(bool on)
{
    if (!on || !m_geometryList) {
        UICOMP::focus(on);
        return;
    }
    Velkor::UICOMP* target = m_geometryList->ask_selected_comp();
    if (!target) {
        for (GeometrySet* row : SetRows())
            if (!target && !row->okay()) {
                target = row;
                m_geometryList->set_selected_comp(row, false);
                // An unfinished row exists, so adding another is blocked, the same rule that
                // UpdateAddButton keeps.
                m_geometryList->set_add_button_sensitivity(false);
            }
    }
    if (!target && m_geometryList->InitiateCreation()) {
        target = m_geometryList->ask_selected_comp();
        if (auto* row = dynamic_cast<GeometrySet*>(target))
            row->UpdateOptionVisibility();
    }
    if (target)
        UIFW_ask_uifw()->SetFocus(target);
}

// Besides answering, this selects the first row that is not okay, so that the widget it returns
// belongs to the row on show.
Velkor::UICOMP* Geometry::ask_default_focus()
{
    for (GeometrySet* row : SetRows())
        if (!row->okay()) {
            m_geometryList->set_selected_comp(row, false);
            return row->ask_default_focus();
        }
    return UICOMP::ask_default_focus();
}

void Geometry::implement_focus_notify(Velkor::OM::Object*, bool gained)
{
    if (!gained)
        return;
    // Read before the block is reloaded, since loading may change what it is associated with. The
    // block is moved only when it was stale, so it stays put when focus returns to the same row.
    const bool stale = IsCustomDataBlockStale();
    AssociateCustomDataBlock(nullptr);
    if (stale)
        PlaceCustomDataBlock(GetCurrentSet());
    UpdateMaterialSides();
}

void Geometry::keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    UICOMP::keyboard_focus_notify(child, gained);
    if (!gained)
        return;
    const bool stale = IsCustomDataBlockStale();
    AssociateCustomDataBlock(nullptr);
    if (stale)
        PlaceCustomDataBlock(GetCurrentSet());
}

// Highlights are recomputed for all rows because the selection can hold several; the number labels
// are then updated for the selected ones.
void Geometry::OnSelect(Velkor::UICOMP*, Velkor::UICOMP*, int)
{
    UpdateSetHighlights();
    for (GeometrySet* row : SelectedRows())
        row->UpdateSetNumberLabel(true);
}

void Geometry::OnDeSelect(Velkor::UICOMP*, Velkor::UICOMP* row, int)
{
    UpdateSetHighlights();
    // The row leaving the selection is no longer among the selected rows, so its label is updated
    // here by itself.
    if (auto* set = dynamic_cast<GeometrySet*>(row))
        set->UpdateSetNumberLabel(true);
}

} // namespace Velkor::CamUI
