/*
 * Runs the dialog that edits one set of user-defined events, with the available events in one list
 * and the used ones in another. A row of the used list stands for the entry with the same index in
 * the builder's event list, so adding, deleting and moving must keep the two in step. In update,
 * list and button events lead to EditEvent, AddEvent or ListEvents, while deletions and moves
 * arrive through OnDelete and OnMove. Parameters are edited in nested dialogs, and on_okay updates
 * the builder's object before the base class takes over.
 */
#include "operations/CamUI_UdeSet.hxx"

#include <cstring>
#include <string>

#include "artisan/ObjectList.hxx"
#include "artisan/OperationBuilder.hxx"
#include "artisan/Ude.hxx"
#include "forma/Commands.hxx"
#include "forma/DialogItem.hxx"
#include "forma/ItemDialog.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogCodes.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_HostUpdate.hxx"
#include "framework/CamUI_ListingWindow.hxx"
#include "framework/CamUI_NestedDialog.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ObjectListJournal.hxx"
#include "framework/CamUI_RememberedDialogSize.hxx"
#include "framework/SchemaSupport.hxx"
#include "kernos/Tag.hxx"
#include "machina/Operation.hxx"
#include "navis/DataObject.hxx"
#include "register/Undo.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

using UdeBuilder = CamBuilder::Ude;

namespace {

// Shared by every editor of the process, apart from the event panels' size.
RememberedDialogSize editorSize;

constexpr int ListRows = 10;
constexpr int AvailableListOption = 1;
constexpr int UsedListOption = 2;

// "CAM.UdeSet" (set tag, event name, out event tag): creates an event of the set.
constexpr int CreateSetEventOperation = 2;

// Events without parameters to edit here.
const char* const MarkerNames[] = {"Spindle_Marker",  "From_Marker",   "Start_Marker",
                                   "Approach_Marker", "Return_Marker", "GoHome_Marker"};

// AddEvent lists events with these names without opening a dialog, and EditEvent opens none for
// them either, apart from "Spindle_Marker", which it deals with earlier. A null name is no marker.
bool IsMarker(const char* name)
{
    for (const char* marker : MarkerNames)
        if (name && std::strcmp(name, marker) == 0)
            return true;
    return false;
}

// The feeds dialog of an operation's kind, or null when the kind has none.
const char* FeedsDialog(int kind)
{
    if (kind == 1)
        return "Velkor::CamUI::Feeds";
    if (kind == 2 || kind == 5)
        return "Velkor::CamUI::FeedsTurn";
    return nullptr;
}

} // namespace

// A null set leaves the editor uninitialised. The editor itself must not be null, and the text
// argument is ignored.
void UdeSet::InitCreateOnSet(UdeSet* editor, const char*, CamBuilder::UdeSet* set)
{
    if (!set)
        return;
    editor->init(set);
    editor->post_init();
}

void UdeSet::implement_init(OM::MethodicObject* data)
{
    auto* set = dynamic_cast<CamBuilder::UdeSet*>(data);
    if (!set)
        return;
    set_m_udeSetBuilder(set);
    set_title("User Defined Events");
    UIFW_options* options = ask_ui_options();
    if (options)
        options->SetDockPolicy(false);

    // Row i of this list is available event i; AddEvent passes the row back to the builder as that
    // index.
    std::vector<const char*> labels;
    for (int i = 0; i < set->GetNumAvailable(); ++i)
        labels.push_back(set->GetAvailableLabel(i));
    std::vector<std::string> infos;
    const int used = set->GetUdeJaList()->Size();
    for (int row = 0; row < used; ++row)
        if (UdeBuilder* event = EventAt(row))
            infos.push_back(event->GetUdeInfo());
    // The pointers are collected in a second loop, once the strings are complete. Taken while the
    // first vector was still growing, they could be left dangling when it moves its strings.
    std::vector<const char*> lines;
    for (const std::string& info : infos)
        lines.push_back(info.c_str());

    set_m_listAvailable(UICOMP_list_boxFactory::Create("", static_cast<int>(labels.size()), labels.data()));
    set_m_buttonAdd(UICOMP_buttonFactory::ActionIcon("Add new event", "add_new"));
    // Add and Edit start greyed, since nothing is selected yet; update enables them when a
    // selection comes in.
    m_buttonAdd->set_sensitivity(false);
    UICOMP* available[] = {m_listAvailable, m_buttonAdd};
    set_m_groupAvailable(UICOMP_groupFactory::Create("Events Available", 2, available));

    set_m_listUsed(UICOMP_list_boxFactory::Create("", static_cast<int>(lines.size()), lines.data()));
    set_m_buttonEdit(UICOMP_buttonFactory::ActionIcon("", "edit"));
    m_buttonEdit->set_sensitivity(false);
    set_m_buttonInfo(UICOMP_buttonFactory::ActionIcon("", "information"));
    // This reads the used list and sets the info button, so both must exist by now.
    UpdateInfoSensitivity();
    UICOMP* usedMembers[] = {m_listUsed, m_buttonEdit, m_buttonInfo};
    set_m_groupUsed(UICOMP_groupFactory::Create("Events Used", 3, usedMembers));

    m_listAvailable->set_visible_rows(ListRows);
    m_listUsed->set_visible_rows(ListRows);
    // Registers this object with the used list for deletions and, below, for moves; OnDelete and
    // OnMove then carry them over to the builder's list.
    m_listUsed->ShowDeleteButton(true, this);
    m_listUsed->set_list_option(UsedListOption, true);
    m_listUsed->SetMoveCallback(this);
    m_listAvailable->set_list_option(AvailableListOption, true);

    m_buttonAdd->ask_dialog_layout().set_top_attachment(m_listAvailable);
    m_buttonAdd->ask_dialog_layout().set_right_attachment(nullptr);
    m_buttonEdit->ask_dialog_layout().set_top_attachment(m_listUsed);
    m_buttonEdit->ask_dialog_layout().set_left_attachment(nullptr);
    m_buttonInfo->ask_dialog_layout().set_top_attachment(m_listUsed);
    m_buttonInfo->ask_dialog_layout().set_left_attachment(m_buttonEdit);

    if (options)
        options->SetFavoriteMenuDisabled(true);
}

// Must agree with the number of entries that ask_dialog_items fills.
int UdeSet::ask_num_dialog_items() { return 2; }

void UdeSet::ask_dialog_items(MT_item_s* items)
{
    if (!items || !m_groupAvailable || !m_groupUsed)
        return;
    FillSingleChildItem(&items[0], m_groupAvailable);
    FillSingleChildItem(&items[1], m_groupUsed);
}

// The row is an index into the builder's list, not into the widget, so it is right only while both
// hold the same entries in the same order. The result can be null, and callers test it.
UdeBuilder* UdeSet::EventAt(int row) const
{
    if (!m_udeSetBuilder)
        return nullptr;
    OM::tag_t tag = 0;
    // A refused entry hands out no tag: no event.
    static_cast<void>(Journalled(ObjectListInterface)
                          ->Call(AskListEntryOperation, {OM_ask_object_tag(m_udeSetBuilder->GetUdeJaList()), row, &tag}));
    return dynamic_cast<UdeBuilder*>(TAG_ask_pointer_of_tag(tag));
}

OM::UpdateResult UdeSet::update()
{
    if (!m_udeSetBuilder || !m_listUsed)
        return CamCiBaseComp::update();
    const std::vector<int>& used = m_listUsed->ask_selected();
    const std::vector<int>& available = m_listAvailable->ask_selected();
    const bool usedEvent = m_listUsed->ask_event();
    const bool availableEvent = m_listAvailable->ask_event();
    const int usedCode = usedEvent ? m_listUsed->ask_event_code() : 0;
    const int availableCode = availableEvent ? m_listAvailable->ask_event_code() : 0;

    // Selection changes are dealt with first and end the call, so they open no dialog. Edit works
    // on one event at a time and is greyed when none or several are selected.
    if (usedCode == UICOMP_list_box::SelectionChanged) {
        m_buttonEdit->set_sensitivity(used.size() == 1);
        return OM::UpdateHandled;
    }
    if (availableCode == UICOMP_list_box::SelectionChanged) {
        if (available.size() == 1)
            m_buttonAdd->set_sensitivity(true);
        return OM::UpdateHandled;
    }
    // Activating a row does the same as the Edit button. Both take the first selected row, and the
    // test for an empty selection protects the call of front.
    if ((m_buttonEdit->ask_event() || usedCode == UICOMP_list_box::RowActivated) && !used.empty()) {
        EditEvent(used.front());
        return OM::UpdateHandled;
    }
    if (m_buttonInfo->ask_event() && m_listUsed->ask_num_items() > 0) {
        ListEvents();
        return OM::UpdateHandled;
    }
    if ((m_buttonAdd->ask_event() || availableCode == UICOMP_list_box::RowActivated) && !available.empty()) {
        AddEvent(available.front());
        return OM::UpdateHandled;
    }
    return OM::UpdateNotHandled;
}

void UdeSet::EditEvent(int row)
{
    UdeBuilder* event = EventAt(row);
    if (!event)
        return;
    const char* name = event->GetUdeName();
    // This name is also in the marker list, so it has to be tested before IsMarker, which would
    // end the method. Its feeds belong to the operation, so the dialog needs both a feeds builder
    // and a parameter object that is an operation. Kind 1 opens "Feeds", kinds 2 and 5 open
    // "FeedsTurn", and for another kind nothing opens.
    if (std::strcmp(name, "Spindle_Marker") == 0) {
        CamBuilder::FeedsBaseBuilder* feeds = m_udeSetBuilder->GetFeeds();
        PARAM* param = m_udeSetBuilder->GetParamObject();
        const bool operation = param && OM::IsSubClass(param->GetClassId(), Velkor::OPRClassId);
        if (!feeds || !operation)
            return;
        if (const char* dialog = FeedsDialog(OPR_ask_type(param)))
            EditNamedDialog(this, dialog, feeds);
        return;
    }
    if (IsMarker(name))
        return;
    if (EditNamedDialog(this, "Velkor::CamUI::UdeCi", event) != OkResult)
        return;
    // The row's text comes from the event's own description, which the dialog may have changed, so
    // it is fetched anew. On any result but OK the row is left alone.
    m_listUsed->replace_item(row, event->GetUdeInfo().c_str());
    m_listUsed->set_selected({row});
}

void UdeSet::ListEvents()
{
    // A copy, because it is filled up when nothing is selected: with three rows and no selection
    // it becomes 0, 1, 2, and all events are listed.
    std::vector<int> rows = m_listUsed->ask_selected();
    if (rows.empty())
        for (int row = 0; row < m_listUsed->ask_num_items(); ++row)
            rows.push_back(row);
    if (!OpenListingWindow())
        return;
    for (int row : rows)
        if (UdeBuilder* event = EventAt(row))
            base_ListWin_OutputPrintf("%s\n", event->GetUdeInfo().c_str());
    CloseListingWindow();
}

void UdeSet::AddEvent(int available)
{
    const int count = m_listUsed->ask_num_items();
    const std::vector<int>& used = m_listUsed->ask_selected();
    // With one row selected the new event goes right behind it, otherwise to the end. Of four
    // rows, selecting row 1 gives position 2, while none or several selected give 4. Selecting the
    // last row also gives 4, which counts as appending below.
    const int position = used.size() == 1 ? used.front() + 1 : count;

    const char* name = m_udeSetBuilder->GetAvailableEvent(available);
    OM::tag_t tag = 0;
    if (!AcceptedOrReported(
            this,
            Journalled("CAM.UdeSet")->Call(CreateSetEventOperation, {OM_ask_object_tag(m_udeSetBuilder), name, &tag})))
        return;
    auto* event = dynamic_cast<UdeBuilder*>(TAG_ask_pointer_of_tag(tag));
    if (!event)
        return;
    // Cancelled, refused by the list or raised on the way there: the event
    // goes again, its record in the part first.
    auto discard = [this, event] {
        if (OM::Object* record = event->GetDataObject())
            OM_delete_object(record);
        UPDATE_log_object_to_delete(event);
        UpdateHostModel(this);
    };
    // Stays false when the nested dialog is left without OK and when the list refuses the event,
    // so the single test after the block covers both cases.
    bool listed = false;
    DiscardIfRaised(
        [&] {
            if (!IsMarker(name) && EditNamedDialog(this, "Velkor::CamUI::UdeCi", event) != OkResult)
                return;
            // The row shows only an event the builder's list took.
            const OM::tag_t list = OM_ask_object_tag(m_udeSetBuilder->GetUdeJaList());
            const int answer = position < count
                                   ? Journalled(ObjectListInterface)->Call(InsertIntoListOperation, {list, position, tag})
                                   : Journalled(ObjectListInterface)->Call(AppendToListOperation, {list, tag});
            listed = AcceptedOrReported(this, answer);
        },
        discard);
    if (!listed) {
        discard();
        return;
    }
    // The row goes in at the position used for the builder's list, which keeps the indices of both
    // the same.
    m_listUsed->insert_item(position, event->GetUdeInfo().c_str());
    UpdateInfoSensitivity();
}

// The information button also works without a selection, so it depends only on whether the list
// has rows.
void UdeSet::UpdateInfoSensitivity() { m_buttonInfo->set_sensitivity(m_listUsed->ask_num_items() > 0); }

bool UdeSet::OnDelete(UICOMP_list_box* list, const std::vector<int>& rows)
{
    if (list != m_listUsed || !m_udeSetBuilder)
        return true;
    const OM::tag_t events = OM_ask_object_tag(m_udeSetBuilder->GetUdeJaList());
    // Each removal moves the later entries down by one, so the number already removed is
    // subtracted: rows 1, 3 and 4 are removed at 1, 2 and 2. This needs the rows in ascending
    // order.
    int removed = 0;
    for (int row : rows) {
        // At a refusal the list loses only the rows the builder gave up, and
        // keeps the refused one and those after it.
        if (!AcceptedOrReported(
                this, Journalled(ObjectListInterface)->Call(RemoveFromListOperation, {events, row - removed, 0}))) {
            // Runs backwards so that the rows still to be deleted keep their numbers. If rows 1
            // and 3 are gone and row 4 is refused, row 3 is deleted first and then row 1.
            for (int done = removed - 1; done >= 0; --done)
                m_listUsed->delete_items(rows[done], 1);
            UpdateInfoSensitivity();
            return false;
        }
        ++removed;
    }
    // On this path the method has not touched the widget's rows, so UpdateInfoSensitivity would
    // still count them; the builder's list already has the new size.
    if (m_udeSetBuilder->GetUdeJaList()->Size() == 0)
        m_buttonInfo->set_sensitivity(false);
    return true;
}

bool UdeSet::OnMove(UICOMP_list_box* list, bool up, const std::vector<int>& rows)
{
    if (list != m_listUsed || !m_udeSetBuilder || rows.empty())
        return true;
    UICOMPJA_list* events = m_udeSetBuilder->GetUdeJaList();
    if (up) {
        // Going upwards through the rows keeps their order. With a, b, c, d and rows 2 and 3
        // selected, c moves to 1 and then d to 2, giving a, c, d, b. The first row must not be 0.
        for (int row : rows)
            events->Move(row, row - 1);
        return true;
    }
    // The block from the first selected row moves down from its last row on.
    const int first = rows.front();
    // Starting from the last row keeps the block's own rows from passing one another. With a, b, c
    // and rows 0 and 1 selected, b moves to 2 and then a to 1, giving c, a, b.
    for (int row = first + static_cast<int>(rows.size()) - 1; row >= first; --row)
        events->Move(row, row + 1);
    return true;
}

int UdeSet::on_okay()
{
    if (MT_dialog_s* dialog = UIFW_ask_item_dialog(this))
        editorSize.Store(dialog);
    if (m_udeSetBuilder)
        m_udeSetBuilder->UpdateObject();
    return CamCiBaseComp::on_okay();
}

void UdeSet::dialog_post_constructor(DLG_cb_data_s* shown)
{
    CamCiBaseComp::dialog_post_constructor(shown);
    editorSize.Apply(UIFW_ask_item_dialog(this));
}

int UdeSet::RememberedHeight() { return editorSize.Height(); }

int UdeSet::RememberedWidth() { return editorSize.Width(); }

} // namespace Velkor::CamUI
