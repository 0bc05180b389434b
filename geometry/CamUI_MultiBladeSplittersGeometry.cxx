/*
 * Edits the splitters of a multi-blade group: a panel holds a list, each list row is one splitter,
 * and each row has a wall and a blend face selection. Face gestures and new or appended splitters
 * reach the builders through journalled calls, while the rows mirror what the builders hold.
 * Components talk through update types: a row or the list records what changed, and the list's
 * update or the panel's Preselect button state is derived from it. A splitter without wall faces
 * counts as new, and a new one blocks Add until it gets walls or is deleted.
 */
#include "geometry/CamUI_MultiBladeSplittersGeometry.hxx"

#include <cstdio>
#include <string>
#include <vector>

#include "artisan/MultiBladeBuilders.hxx"
#include "artisan/ObjectList.hxx"
#include "blocks/List.hxx"
#include "blocks/SelectObject.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ObjectListJournal.hxx"
#include "geometry/CamUI_MultiBladeBaseGeometry.hxx"
#include "geometry/CamUI_Splitter.hxx"
#include "geometry/CamUI_SplitterList.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

namespace {

// Operation numbers count only together with their interface: 2 makes a splitter on this one but
// adds wall faces on the splitter interface.
constexpr const char* SplittersInterface = "CAM.MultiBladeSplittersGeometry";
constexpr int AskSplitterListOperation = 1;
constexpr int NewSplitterOperation = 2;
constexpr const char* SplitterInterface = "CAM.Splitter";
constexpr int AddWallFacesOperation = 2;
constexpr int RemoveWallFacesOperation = 3;
constexpr int AddBlendFacesOperation = 5;
constexpr int RemoveBlendFacesOperation = 6;
// This and the next two operations belong to ObjectListInterface, the generic journalled list that
// holds the splitters.
constexpr int AppendEntryOperation = 1;
constexpr int CountEntriesOperation = 3;
constexpr int EntryAtOperation = 6;
// The one event of the list widget that SplitterList::update reacts to; it ignores other values.
constexpr int ListChangeEvent = 2;

Velkor::CamBuilder::MultiBladeSplittersGeometry* SplittersBuilderOf(Velkor::OM::Object* builder)
{
    return IsA(builder, Velkor::CamBuilder::MultiBladeSplittersGeometryClassId)
               ? static_cast<Velkor::CamBuilder::MultiBladeSplittersGeometry*>(builder)
               : nullptr;
}

// The nearest component of the library that holds `component` (rows sit in
// the host's list widget, which passes nothing on).
Velkor::UICOMP* LibraryParentOf(const Velkor::UICOMP* component)
{
    // The search starts at the owner, not at the component itself, so a row or list never finds
    // itself and a focus notice cannot loop back to its sender.
    for (Velkor::OM::Object* owner = component->GetOwner(); owner; owner = owner->GetOwner())
        if (IsA(owner, Velkor::CamUI::CamCiBaseCompClassId) || IsA(owner, Velkor::CamUI::CamDataListClassId))
            return static_cast<Velkor::UICOMP*>(owner);
    return nullptr;
}

// Makes a selection already filled with the given faces. The temporary list belongs to this
// function, which frees it once the selection exists; with no faces the selection is still made,
// from an empty list.
Velkor::UICOMP_select_object* FacesSelection(const std::vector<Velkor::OM::tag_t>& faces)
{
    Velkor::SEL_list_s* list = SEL_create_list();
    for (Velkor::OM::tag_t face : faces) {
        Velkor::SEL_object_s object;
        SEL_initialize_selected_object_full(&object, face);
        SEL_add_to_list(list, &object);
    }
    Velkor::UICOMP_select_object* selection = Velkor::UICOMP_select_objectFactory::CreateFromNonCollectorSelectionList(list);
    SEL_free_list_quietly(list);
    return selection;
}

void ConfigureSplitterFaces(Velkor::UICOMP_select_object* selection, const char* label, const char* icon,
                            const char* tooltip)
{
    // A splitter initialised without a builder has no selections, so null is an expected input
    // here.
    if (!selection)
        return;
    selection->set_label_string(label);
    selection->set_icon(icon);
    ConfigureMultiBladeFaceSelection(selection);
    selection->SetSelectionOption(1);
    selection->set_face_method(1, UI_SC_getAllFaceMethodMask(), 16);
    selection->SetTooltipText(tooltip);
}

// Plain function for the list widget's create hook. The void pointer must be exactly the
// SplitterList pointer registered with it in set_default_configuration, because the cast back is
// unchecked.
Velkor::UICOMP* CreateSplitterRowCallback(void* list, std::vector<std::string>* texts)
{
    return static_cast<SplitterList*>(list)->CreateSplitterRow(texts);
}

// Counterpart for the delete hook, under the same rule for the pointer. The result of
// DeleteSplitterRow goes back unchanged: 0 after a deletion, 1 when the row stays.
int DeleteSplitterRowCallback(void* list, Velkor::UICOMP* row, int)
{
    return static_cast<SplitterList*>(list)->DeleteSplitterRow(row);
}

} // namespace

// ---- the panel -------------------------------------------------------------------------

void MultiBladeSplittersGeometry::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::MultiBladeSplittersGeometry* builder = SplittersBuilderOf(data);
    // Without a splitters builder that has its parameter object the panel stays empty: no list,
    // button or group. The later methods therefore test these members before using them.
    if (!builder || !builder->GetParamObject())
        return;
    set_title("Splitter Geometry");
    set_cue("Select the Splitter Geometry");
    SetCompBuilder(builder);
    set_m_splitterList(SplitterListFactory::Create(builder));
    m_splitterList->set_parent_builder(builder, "splitter_list");
    set_m_preselect(Velkor::UICOMP_buttonFactory::ActionIcon("Preselect", "preselect_geometry"));
    Velkor::UICOMP* members[] = {m_splitterList, m_preselect};
    set_m_group(Velkor::UICOMP_groupFactory::Create("Define Splitters", 2, members));
}

int MultiBladeSplittersGeometry::ask_num_dialog_items() { return OneDialogItem(); }

void MultiBladeSplittersGeometry::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_group); }

void MultiBladeSplittersGeometry::set_default_configuration()
{
    CamCiBaseComp::set_default_configuration();
    if (m_compBuilder) {
        set_title("Splitter Geometry");
        set_cue("Select the Splitter Geometry");
    }
}

Velkor::OM::UpdateResult MultiBladeSplittersGeometry::update()
{
    // The button press is answered here, yet the result stays UpdateNotHandled, since the press
    // alone changes nothing the panel itself tracks.
    if (m_preselect && m_preselect->ask_event())
        Preselect();
    return Velkor::OM::UpdateNotHandled;
}

// Proposes blend faces for the selected row only; with no row selected, or one that is not a
// Splitter, the button does nothing.
void MultiBladeSplittersGeometry::Preselect()
{
    Velkor::UICOMP_list* list = m_splitterList ? m_splitterList->GetCamList() : nullptr;
    Velkor::UICOMP* row = list ? list->ask_selected_comp() : nullptr;
    if (IsA(row, Velkor::CamUI::SplitterClassId))
        static_cast<Splitter*>(row)->PreselectBlends();
}

// Turns Preselect off while the selected row's wall selection has the focus and on again when it
// loses it. Other update types, such as WallFacesChanged, leave the button as it is.
void MultiBladeSplittersGeometry::SetPreselectSensitivity()
{
    Velkor::UICOMP_list* list = m_splitterList ? m_splitterList->GetCamList() : nullptr;
    Velkor::UICOMP* row = list ? list->ask_selected_comp() : nullptr;
    if (!m_preselect || !IsA(row, Velkor::CamUI::SplitterClassId))
        return;
    const int change = static_cast<Splitter*>(row)->GetUpdateType();
    if (change == Splitter::WallFocusGained)
        m_preselect->set_sensitivity(false);
    else if (change == Splitter::WallFocusLost)
        m_preselect->set_sensitivity(true);
}

// Last stop of a focus notice that starts in Splitter::implement_focus_notify and climbs through
// the library parents. The arguments are not needed, because the selected row's update type
// already tells what happened.
void MultiBladeSplittersGeometry::implement_focus_notify(Velkor::OM::Object*, bool) { SetPreselectSensitivity(); }

int MultiBladeSplittersGeometry::on_apply()
{
    // The splitters builder is committed before the base class applies.
    if (Velkor::CamBuilder::MultiBladeSplittersGeometry* builder = SplittersBuilderOf(m_compBuilder))
        builder->Commit();
    return CamCiBaseComp::on_apply();
}

// ---- the list --------------------------------------------------------------------------

Velkor::CamBuilder::MultiBladeSplittersGeometry* SplitterList::SplittersBuilder() const
{
    return SplittersBuilderOf(m_compBuilder);
}

// The builder's journalled list of splitters ("CAM.MultiBladeSplittersGeometry" 1).
Velkor::UICOMPJA_list* SplitterList::SplitterJaList() const
{
    Velkor::CamBuilder::MultiBladeSplittersGeometry* builder = SplittersBuilder();
    if (!builder)
        return nullptr;
    Velkor::OM::tag_t list = 0;
    // A query: unanswered, no list.
    static_cast<void>(Journalled(SplittersInterface)->Call(AskSplitterListOperation, {OM_ask_object_tag(builder), &list}));
    Velkor::OM::Object* object = list ? OM_ask_object_of_tag(list) : nullptr;
    return IsA(object, Velkor::UICOMPJA_listClassId) ? static_cast<Velkor::UICOMPJA_list*>(object) : nullptr;
}

// Counts the entries of the builder's list, not the rows shown. New splitters are included,
// because CreateSplitterRow appends them at once.
int SplitterList::CountSplitters() const
{
    Velkor::UICOMPJA_list* list = SplitterJaList();
    int count = 0;
    if (list)
        // A query: unanswered, no entries.
        static_cast<void>(Journalled(ObjectListInterface)->Call(CountEntriesOperation, {OM_ask_object_tag(list), &count}));
    return count;
}

void SplitterList::InitCreate(Velkor::CamBuilder::MultiBladeSplittersGeometry* builder)
{
    if (!builder || !builder->GetParamObject())
        return;
    // The order matters: the builder must be set before PopulateList can ask for its journalled
    // list, and PopulateList does nothing unless the list widget exists by then.
    SetCompBuilder(builder);
    init(builder);
    PopulateList();
    if (Velkor::UICOMPJA_list* list = SplitterJaList(); list && m_camList)
        m_camList->set_ja_list(list);
    post_init();
}

// Made with the list, so that the rows it lists keep both texts.
void SplitterList::ShowColumns()
{
    if (!m_camList || m_camList->ask_num_columns() == 2)
        return;
    const char* titles[] = {nat110("##45Number"), nat110("Name")};
    m_camList->set_columns(2, titles);
}

// Makes a splitter builder and a row over it, marked new. It neither appends the splitter to the
// journalled list nor touches the Add button; CreateSplitterRow adds those steps.
Splitter* SplitterList::NewSplitter()
{
    Velkor::CamBuilder::MultiBladeSplittersGeometry* builder = SplittersBuilder();
    if (!builder)
        return nullptr;
    Velkor::OM::tag_t made = 0;
    // Refused, nothing is made, and no row stands for it.
    static_cast<void>(
        Journalled(SplittersInterface)->Call(NewSplitterOperation, {OM_ask_object_tag(builder), 0, 0, 0, 0, &made}));
    Velkor::OM::Object* object = made ? OM_ask_object_of_tag(made) : nullptr;
    if (!IsA(object, Velkor::CamBuilder::SplitterClassId))
        return nullptr;
    Splitter* row = SplitterFactory::Create(static_cast<Velkor::CamBuilder::Splitter*>(object));
    if (row)
        row->SetNewComponentStatus(true);
    return row;
}

void SplitterList::PopulateList()
{
    Velkor::UICOMPJA_list* list = SplitterJaList();
    if (!list || !m_camList)
        return;
    ShowColumns();
    const int count = CountSplitters();
    // An empty list gets one new row to fill in. CreateSplitterRow has already appended its
    // splitter to the journalled list, so only the widget still needs the row.
    if (count == 0) {
        std::vector<std::string> texts;
        Velkor::UICOMP* row = CreateSplitterRow(&texts);
        if (!row)
            return;
        // These pointers reach into `texts`, which must outlive the append; the size tests keep a
        // short vector from being read past its end.
        const char* shown[] = {texts.size() > 0 ? texts[0].c_str() : "", texts.size() > 1 ? texts[1].c_str() : ""};
        m_camList->append(1, shown, &row);
        return;
    }
    for (int index = 0; index < count; ++index) {
        Velkor::OM::tag_t tag = 0;
        // A query: unanswered, no entry, and no row.
        static_cast<void>(Journalled(ObjectListInterface)->Call(EntryAtOperation, {OM_ask_object_tag(list), index, &tag}));
        Velkor::OM::Object* object = tag ? OM_ask_object_of_tag(tag) : nullptr;
        if (!IsA(object, Velkor::CamBuilder::SplitterClassId))
            continue;
        // Rows over existing splitters are not marked new here, unlike those from NewSplitter.
        // Their number is the entry's place plus one, so the entry at index 2 shows "3".
        Velkor::UICOMP* row = SplitterFactory::Create(static_cast<Velkor::CamBuilder::Splitter*>(object));
        const std::string number = std::to_string(index + 1);
        const char* texts[] = {number.c_str(), nat110("Splitter")};
        m_camList->append(1, texts, &row);
    }
}

// Makes a row for the Add button, for an empty list in PopulateList and for update after the last
// row is gone. The caller puts the row into the widget; null means there is nothing to add.
Velkor::UICOMP* SplitterList::CreateSplitterRow(std::vector<std::string>* texts)
{
    Splitter* row = NewSplitter();
    if (!row)
        return nullptr;
    // The new splitter is listed at once, so that the list counts it and
    // the host's list keeps its entry at the row's place. A splitter the
    // list refuses gets no row.
    if (Velkor::UICOMPJA_list* list = SplitterJaList()) {
        const int refused =
            Journalled(ObjectListInterface)
                ->Call(AppendEntryOperation, {OM_ask_object_tag(list), OM_ask_object_tag(row->GetSplitterBuilder())});
        if (refused != 0) {
            ReportOnDialog(this, refused);
            // The row was made before the list could refuse it, so it has to be deleted here, and
            // before Add is blocked or an update type is set.
            OM_delete_object(row);
            return nullptr;
        }
    }
    // The new splitter has no walls yet. Add comes back in update when it gets some, or in
    // DeleteSplitterRow.
    if (m_camList)
        m_camList->set_add_button_sensitivity(false);
    if (texts)
        *texts = {nat110("##27New"), nat110(" ")};
    // Tells the next update that the rows changed, so that it renumbers them.
    SetUpdateType(RowCreated);
    return row;
}

// Deletes a row and decides whether Add may come back. Both the count and the new status are read
// first, because the row is gone after OM_delete_object.
int SplitterList::DeleteSplitterRow(Velkor::UICOMP* row)
{
    auto* splitter = IsA(row, Velkor::CamUI::SplitterClassId) ? static_cast<Splitter*>(row) : nullptr;
    const int listed = CountSplitters();
    const bool isNew = splitter && splitter->IsNewComponentStatus();
    // A lone new row stays, since deleting it would only bring another empty one. A lone row with
    // walls may go: update then finds no items and makes a fresh new row.
    if (listed <= 1 && isNew)
        return 1;
    // The row's splitter still counts while it is deleted: what remains decides.
    // Another new row left in the list keeps Add blocked.
    const int remaining = listed - 1;
    bool otherNewRow = false;
    for (Velkor::UICOMP* other : m_camList ? m_camList->ask_comps() : std::vector<Velkor::UICOMP*>{})
        otherNewRow = otherNewRow || (other != row && IsA(other, Velkor::CamUI::SplitterClassId) &&
                                      static_cast<Splitter*>(other)->IsNewComponentStatus());
    // Deleting one of MaxSplitters finished rows leaves MaxSplitters - 1, which is below the
    // limit, so Add returns. Deleting a new row lifts the block that row itself caused. Either way
    // a second new row keeps it.
    if (m_camList && !otherNewRow && (isNew || remaining < MaxSplitters))
        m_camList->set_add_button_sensitivity(true);
    OM_delete_object(row);
    SetUpdateType(RowDeleted);
    return 0;
}

void SplitterList::OnMove(Velkor::UICOMP* list, Velkor::UICOMP* row, int from, int to)
{
    CamDataList::OnMove(list, row, from, to);
    SetUpdateType(RowMoved);
}

void SplitterList::set_default_configuration()
{
    CamDataList::set_default_configuration();
    if (!m_camList)
        return;
    m_camList->set_dimension(210, 100);
    m_camList->set_column_width(0, 50);
    m_camList->set_default_column_width(100);
    const char* titles[] = {nat110("##45Number"), nat110("Name")};
    m_camList->set_columns(2, titles);
    m_camList->set_app_id("Splitter::SplitterList");
    // The seed comes from NewSplitter rather than CreateSplitterRow, so it is not appended to the
    // journalled list, does not block Add and does not report RowCreated.
    m_camList->set_seed(NewSplitter());
    // Both hooks receive `this` as their data, which the callbacks cast straight back to
    // SplitterList.
    m_camList->set_delete_fn(&DeleteSplitterRowCallback, this);
    m_camList->set_create_fn(&CreateSplitterRowCallback, this);
    m_camList->set_add_button_sensitivity(true);
    m_camList->ShowMoveUpDownButtons(true);
    m_camList->SetHasColumnTitles(true);
    m_camList->set_list_expanded_state(false);
    m_camList->set_title("List");
    m_camList->set_with_group(true);
}

void SplitterList::dialog_post_constructor(DLG_cb_data_s* shown)
{
    CamDataList::dialog_post_constructor(shown);
    if (!m_camList)
        return;
    // A new, empty splitter blocks Add as five splitters do.
    bool newRow = false;
    for (Velkor::UICOMP* row : m_camList->ask_comps())
        newRow =
            newRow || (IsA(row, Velkor::CamUI::SplitterClassId) && static_cast<Splitter*>(row)->IsNewComponentStatus());
    // The default configuration switches Add on without looking at the rows, so their state is
    // checked here. The count test holds from MaxSplitters items upwards.
    if (newRow || GetItemCount() > MaxSplitters - 1)
        m_camList->set_add_button_sensitivity(false);
}

// Numbers the finished rows in sequence and skips new ones, which keep their "New" text: finished,
// new, finished becomes 1, New, 2. The list widget must exist; update checks that before calling.
void SplitterList::Renumber()
{
    int number = 0;
    const int rows = m_camList->ask_row_count();
    for (int place = 0; place < rows; ++place) {
        Velkor::UICOMP* row = m_camList->ask_row(place);
        if (!IsA(row, Velkor::CamUI::SplitterClassId) || static_cast<Splitter*>(row)->IsNewComponentStatus())
            continue;
        const std::string text = std::to_string(++number);
        const char* texts[] = {text.c_str(), nat110("Splitter")};
        m_camList->set_row_texts(place, texts);
    }
}

// Answers a list change in two steps: first the selected row's walls decide its new status and the
// Add button, then a created, deleted or moved row leads to renumbering. The status must be
// settled first, because Renumber skips rows that are still new.
Velkor::OM::UpdateResult SplitterList::update()
{
    if (!m_camList || m_camList->ask_event() != ListChangeEvent)
        return Velkor::OM::UpdateNotHandled;
    Velkor::OM::UpdateResult result = Velkor::OM::UpdateNotHandled;
    Velkor::UICOMP* selected = m_camList->ask_selected_comp();
    if (selected) {
        result = Velkor::OM::UpdateHandled;
        auto* row = IsA(selected, Velkor::CamUI::SplitterClassId) ? static_cast<Splitter*>(selected) : nullptr;
        Velkor::CamBuilder::Splitter* builder = row ? row->GetSplitterBuilder() : nullptr;
        if (builder && row->GetUpdateType() == Splitter::WallFacesChanged) {
            const std::size_t walls = builder->GetWallFaces().size();
            // A new row that got its first walls becomes an ordinary one. Add returns only below
            // MaxSplitters, so finishing the last permitted splitter leaves it blocked.
            if (row->IsNewComponentStatus() && walls > 0) {
                if (GetItemCount() < MaxSplitters)
                    m_camList->set_add_button_sensitivity(true);
                row->SetNewComponentStatus(false);
            } else if (walls == 0) {
                m_camList->set_add_button_sensitivity(false);
                if (!row->IsNewComponentStatus()) {
                    row->SetNewComponentStatus(true);
                    const char* texts[] = {nat110("##26New"), ""};
                    m_camList->set_row_texts(m_camList->find_index(row), texts);
                }
            }
        }
    }
    if (m_updateType == RowCreated || m_updateType == RowDeleted || m_updateType == RowMoved) {
        result = Velkor::OM::UpdateHandled;
        if (GetItemCount() > 0) {
            Renumber();
        } else {
            // The last row was deleted, so a new one takes its place and is selected, ready for
            // wall faces.
            std::vector<std::string> texts;
            if (Velkor::UICOMP* row = CreateSplitterRow(&texts)) {
                const char* shown[] = {texts.size() > 0 ? texts[0].c_str() : "", texts.size() > 1 ? texts[1].c_str() : ""};
                m_camList->append(1, shown, &row);
                m_camList->set_selected_comp(row, false);
            }
        }
    }
    return result;
}

// When focus comes in, the selected row moves it to its wall selection. The notice then goes to
// the library parent by hand, because the widgets in between do not pass it on, and finally to the
// base class.
void SplitterList::focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (gained && m_camList)
        if (Velkor::UICOMP* row = m_camList->ask_selected_comp(); IsA(row, Velkor::CamUI::SplitterClassId))
            static_cast<Splitter*>(row)->SetFocus();
    if (Velkor::UICOMP* parent = LibraryParentOf(this))
        parent->focus_notify(child, gained);
    CamDataList::focus_notify(child, gained);
}

// ---- one splitter ----------------------------------------------------------------------

void Splitter::InitCreate(Velkor::CamBuilder::Splitter* builder)
{
    init(builder);
    post_init();
}

void Splitter::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder =
        IsA(data, Velkor::CamBuilder::SplitterClassId) ? static_cast<Velkor::CamBuilder::Splitter*>(data) : nullptr;
    SetCompBuilder(builder);
    if (builder) {
        // The selections start with the faces the builder already holds, without a journalled
        // call. Without a builder they stay unset.
        set_m_wallFaces(FacesSelection(builder->GetWallFaces()));
        set_m_blendFaces(FacesSelection(builder->GetBlendFaces()));
    }
    create_tree(builder, true);
}

Velkor::CamBuilder::Splitter* Splitter::GetSplitterBuilder() const
{
    return IsA(m_compBuilder, Velkor::CamBuilder::SplitterClassId)
               ? static_cast<Velkor::CamBuilder::Splitter*>(m_compBuilder)
               : nullptr;
}

// Keeps the status on the row and on its builder alike, so change it through this method only.
void Splitter::SetNewComponentStatus(bool isNew)
{
    m_newComponentStatus = isNew;
    if (Velkor::CamBuilder::Splitter* builder = GetSplitterBuilder())
        builder->SetNewCreated(isNew);
}

void Splitter::SetFocus()
{
    if (Velkor::UIFW_framework* framework = ask_framework(); framework && m_wallFaces)
        framework->SetCurrentComponent(m_wallFaces);
}

void Splitter::set_default_configuration()
{
    CamCiBaseComp::set_default_configuration();
    ConfigureSplitterFaces(m_wallFaces, "Select Wall Faces", "geom_type_splitter_wall", "Select or Edit the Wall Faces");
    ConfigureSplitterFaces(m_blendFaces, "Select Blend Faces", "geom_type_splitter_blend",
                           "Select or Edit the Blend Faces");
}

// Passes wall and blend gestures to the splitter's builder and records which kind changed.
// SplitterList::update reads WallFacesChanged from the selected row and then asks the builder for
// its walls, so the gesture has to be passed on before the type is read.
Velkor::OM::UpdateResult Splitter::update()
{
    Velkor::CamBuilder::Splitter* builder = GetSplitterBuilder();
    if (!builder)
        return Velkor::OM::UpdateNotHandled;
    Velkor::OM::UpdateResult result = Velkor::OM::UpdateNotHandled;
    if (m_wallFaces && m_wallFaces->ask_event()) {
        PassSelectionGesture(m_wallFaces, SplitterInterface, builder, AddWallFacesOperation, RemoveWallFacesOperation);
        SetUpdateType(WallFacesChanged);
        result = Velkor::OM::UpdateHandled;
    }
    if (m_blendFaces && m_blendFaces->ask_event()) {
        PassSelectionGesture(m_blendFaces, SplitterInterface, builder, AddBlendFacesOperation,
                             RemoveBlendFacesOperation);
        SetUpdateType(BlendFacesChanged);
        result = Velkor::OM::UpdateHandled;
    }
    return result;
}

void Splitter::PreselectBlends()
{
    Velkor::CamBuilder::Splitter* builder = GetSplitterBuilder();
    if (!builder || !m_blendFaces)
        return;
    // Both start empty, so a builder that proposes nothing hands on zero and null.
    // AppendProposedFaces frees the proposal, so it must not be freed or used here afterwards.
    int count = 0;
    Velkor::OM::tag_t* faces = nullptr;
    const bool proposed = builder->AskProposedBlendFaces(&count, &faces);
    AppendProposedFaces(m_blendFaces, {SplitterInterface, builder, AddBlendFacesOperation}, proposed, count, faces,
                        builder->GetBlendFaces());
}

void Splitter::implement_focus_notify(Velkor::OM::Object* child, bool gained)
{
    // Only the wall selection's focus matters, since it alone drives the Preselect button; focus
    // on the blend faces goes no further from here.
    if (!m_wallFaces || child != m_wallFaces)
        return;
    // The type is set before the parent is told, because SetPreselectSensitivity reads it from the
    // row while the notice is being handled.
    SetUpdateType(gained ? WallFocusGained : WallFocusLost);
    if (Velkor::UICOMP* parent = LibraryParentOf(this))
        parent->focus_notify(child, gained);
}

} // namespace Velkor::CamUI
