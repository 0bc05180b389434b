/*
 * Drives the dialog for a geometry's topology, keeping one list row in step with each shell set.
 * Rows are matched to sets by place, so after a rebuild RefreshShellList points existing rows at
 * the new sets, deletes surplus rows and appends missing ones. Unify, reverse and delete run as
 * numbered operations of a journalled interface, called with the topology's tag and a zero-based
 * shell index. A row only records a unify or reverse request; update() here finds that row, makes
 * the call and shows the row again. The list's create and delete callbacks come back into the
 * dialog through its client data pointer.
 */
#include "geometry/CamUI_Topology.hxx"

#include <cstdio>
#include <string>
#include <vector>

#include "artisan/ObjectList.hxx"
#include "artisan/TopologyBuilder.hxx"
#include "contora/BoundaryDrive.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "geometry/CamUI_TopologyShellSet.hxx"
#include "kernos/System.hxx"
#include "navis/TempPlaneDisplay.hxx"
#include "scribe/Journal.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

constexpr const char* TopologyInterface = "CAM.Topology";
// The journal interface tells requests apart by these numbers alone. Rebuild passes just the
// topology's tag, while the three shell operations pass the tag and then the shell index.
constexpr int RebuildTopologyOperation = 6;
constexpr int UnifyShellOperation = 7;
constexpr int ReverseShellOperation = 8;
constexpr int DeleteShellOperation = 9;
constexpr int TopologyAnswerYes = -2;
constexpr const char* ShellColumnTitles[] = {"Set", "Number of Items"};
constexpr const char* DeleteIntentLine = "Selection Intent will be removed. \nDo you want to continue?";

Velkor::JAM::Interface* TopologyJournal()
{
    return Velkor::JAM::ClassInitializer::GetJournalledInterface(TopologyInterface);
}

// 32 characters are ample for a 32-bit int, whose longest text, -2147483648, takes 11 and a
// terminator.
std::string ShellNumberText(int number)
{
    char text[32];
    std::snprintf(text, sizeof text, nat110("%d"), number);
    return text;
}

// The rebuild button's host callback.
int RebuildTopologyCallback(Velkor::OM::tag_t topology)
{
    // The operation's result goes straight back to the button as the callback's own result.
    return TopologyJournal()->Call(RebuildTopologyOperation, {topology});
}

int DeleteTopologyShellRow(void* clientData, Velkor::UICOMP* row, int)
{
    return static_cast<Topology*>(clientData)->DeleteShellSetRow(row);
}

// The Add button is hidden: a row the program creates shows the first shell
// set that has none yet.
Velkor::UICOMP* CreateTopologyShellRow(void* clientData, std::vector<std::string>* texts)
{
    // The client data is the dialog that set_default_configuration registered, so the cast holds
    // only while that call passes a Topology pointer.
    auto* dialog = static_cast<Topology*>(clientData);
    CB::Topology* topology = dialog->GetTopology();
    CB::TopologyShellSet* unshown = nullptr;
    if (topology) {
        const std::vector<TopologyShellSet*> rows = dialog->ShellRows();
        // With sets A, B, C and rows showing A and C, B is picked. If every set is shown, the
        // pointer stays null and the new row is titled "New".
        for (CB::TopologyShellSet* set : topology->shell_sets()) {
            bool shown = false;
            for (TopologyShellSet* row : rows)
                shown = shown || row->GetShellSet() == set;
            if (!shown && !unshown)
                unshown = set;
        }
    }
    return dialog->CreateShellSetRow(unshown, texts);
}

} // namespace

CB::Topology* Topology::GetTopology() const { return dynamic_cast<CB::Topology*>(GetBuilder()); }

// Without a topology the widget tree is still created, but no builder is attached and the rebuild
// button gets no callback.
void Topology::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* topology = dynamic_cast<CB::Topology*>(data);
    create_tree(topology, topology != nullptr);
    if (!topology)
        return;
    // The geometry owns its topology.
    set_delete_builder_on_destroy(false);
    // Must come before ShowBuilderFlags, which reaches the topology through GetBuilder.
    SetBuilder(topology);
    if (m_rebuild)
        m_rebuild->SetBuilderCallback(topology, &RebuildTopologyCallback);
    ShowBuilderFlags();
}

// Copies the two display flags from the topology into the toggles. The opposite direction, toggle
// to topology, is handled in update().
void Topology::ShowBuilderFlags()
{
    CB::Topology* topology = GetTopology();
    if (!topology)
        return;
    if (m_display)
        m_display->set_value(topology->GetShowMaterialSide());
    if (m_refresh)
        m_refresh->set_value(topology->GetRefresh());
}

void Topology::on_hijack()
{
    UICOMP::on_hijack();
    ShowBuilderFlags();
}

void Topology::set_default_configuration()
{
    UICOMP::set_default_configuration();
    set_title("Topology");
    if (m_distanceTolerance)
        m_distanceTolerance->set_label("Distance");
    if (m_angleTolerance)
        m_angleTolerance->set_label("Angle");
    if (m_rebuild) {
        m_rebuild->set_label("Rebuild Topology");
        m_rebuild->set_icon("rebuild_topology");
    }
    if (m_toleranceGroup) {
        m_toleranceGroup->set_label("Tolerances");
        Velkor::UICOMP* members[] = {m_distanceTolerance, m_angleTolerance, m_rebuild};
        m_toleranceGroup->set_members(3, members);
    }
    if (m_display)
        m_display->set_label("Display Material Side");
    if (m_refresh)
        m_refresh->set_label("Refresh Before Display");
    if (m_materialSideGroup) {
        m_materialSideGroup->set_label("Material Side");
        Velkor::UICOMP* members[] = {m_display, m_refresh};
        m_materialSideGroup->set_members(2, members);
    }
    if (m_shellList) {
        const char* titles[2] = {nat110(ShellColumnTitles[0]), nat110(ShellColumnTitles[1])};
        m_shellList->set_columns(2, titles);
        m_shellList->set_app_id("Topology::shellList");
        // The seed is a row without a shell set, so row code has to cope with a null set.
        m_shellList->set_seed(TopologyShellSetFactory::Create(nullptr));
        m_shellList->SetAddButtonVisible(false);
        // Both callbacks receive this as client data and cast it straight back to Topology, so the
        // pointer must be of exactly that type.
        m_shellList->set_delete_fn(&DeleteTopologyShellRow, this);
        m_shellList->set_create_fn(&CreateTopologyShellRow, this);
        // The list holds no journalled list: the shell set of a deleted row
        // goes through "CAM.Topology" 9 alone.
        m_shellList->SetDeleteJaItemDuringDeleteItem(true);
        m_shellList->SetHasColumnTitles(true);
        m_shellList->SetAllColumnsUnsortable();
        m_shellList->set_column_width(0, 50);
        m_shellList->set_column_width(1, 100);
    }
    if (m_shellGroup) {
        m_shellGroup->set_label("Shell");
        Velkor::UICOMP* members[] = {m_shellList};
        m_shellGroup->set_members(1, members);
    }
}

void Topology::dialog_post_constructor(DLG_cb_data_s* shown)
{
    UICOMP::dialog_post_constructor(shown);
    RefreshShellList();
    UpdateDeletable();
    // RefreshShellList has set the selection by now. The list is told of the focus explicitly so
    // that the selected row is treated as focused from the start.
    if (m_shellList)
        if (Velkor::UICOMP* row = m_shellList->ask_selected_comp())
            m_shellList->focus_notify(row, true);
}

std::vector<TopologyShellSet*> Topology::ShellRows() const
{
    std::vector<TopologyShellSet*> rows;
    if (m_shellList)
        for (Velkor::UICOMP* place : m_shellList->ask_comps())
            if (auto* row = dynamic_cast<TopologyShellSet*>(place))
                rows.push_back(row);
    return rows;
}

// Writes 1, 2, 3 and so on into column 0, counting only shell set rows. Places of other components
// are skipped without using up a number, which is why place and number are kept apart. The caller
// must have checked that the list exists.
void Topology::RenumberRows()
{
    int number = 0;
    const std::vector<Velkor::UICOMP*> places = m_shellList->ask_comps();
    for (std::size_t place = 0; place < places.size(); ++place)
        if (dynamic_cast<TopologyShellSet*>(places[place]))
            m_shellList->set_column(static_cast<int>(place), 0, ShellNumberText(++number).c_str());
}

// The row whose values or buttons the user changed.
TopologyShellSet* Topology::ChangedRow() const
{
    // The list's own answer is preferred; when it names no shell set row, the first row with a
    // pending event is taken instead. Null means that the list event came from no particular row.
    int updatedPlace = -1;
    if (auto* changed = dynamic_cast<TopologyShellSet*>(m_shellList->find_updated(&updatedPlace)))
        return changed;
    for (TopologyShellSet* row : ShellRows())
        if (row->ask_event() != 0)
            return row;
    return nullptr;
}

// Handles one source per call, in the order list, rebuild, material side, refresh; a widget later
// in that order is not looked at once an earlier one has an event. The result is UpdateNotHandled
// on every path.
Velkor::OM::UpdateResult Topology::update()
{
    const auto hasEvent = [](Velkor::UICOMP* widget) { return widget && widget->ask_event() != 0; };
    CB::Topology* topology = GetTopology();
    if (hasEvent(m_shellList)) {
        // Done on every list event, before any request is looked at, so that the numbers stay
        // consecutive whatever happened to the rows.
        RenumberRows();
        if (TopologyShellSet* row = ChangedRow()) {
            // A row event other than unify or reverse, such as a new face or edge choice, was
            // already dealt with by the row and needs nothing more here.
            const int request = row->GetUpdateType();
            if (request != TopologyShellSet::UnifyRequest && request != TopologyShellSet::ReverseRequest)
                return Velkor::OM::UpdateNotHandled;
            // An index of -1, used also when there is no topology, skips the journal call but
            // still lets the row be refreshed.
            const int index = topology ? topology->GetShellIndex(row->GetShellSet()) : -1;
            // The row shows its shell set again below, changed or not.
            if (index != -1)
                if (const int refused =
                        TopologyJournal()->Call(request == TopologyShellSet::UnifyRequest ? UnifyShellOperation
                                                                                          : ReverseShellOperation,
                                                {OM_ask_object_tag(topology), index}))
                    ReportOnDialog(this, refused);
            row->refresh_dialog();
            // The operation can change the face counts, and with them which of the two buttons is
            // usable and which choices are offered.
            row->UpdateShellSetOptions();
            row->HighlightShellSet();
            // Without this reset, the next event on the same row would be taken for the same
            // request and run it again.
            row->ResetUpdateType();
        }
        UpdateDeletable();
        return Velkor::OM::UpdateNotHandled;
    }
    if (hasEvent(m_rebuild)) {
        // The rebuild itself runs in the button's callback. What remains is to show the tolerances
        // again and bring the rows in line with the shell sets.
        if (m_distanceTolerance)
            m_distanceTolerance->refresh_dialog();
        if (m_angleTolerance)
            m_angleTolerance->refresh_dialog();
        RefreshShellList();
        UpdateDeletable();
        return Velkor::OM::UpdateNotHandled;
    }
    if (hasEvent(m_display)) {
        if (topology)
            topology->SetShowMaterialSide(m_display->ask_value());
        return Velkor::OM::UpdateNotHandled;
    }
    if (hasEvent(m_refresh) && topology)
        topology->SetRefresh(m_refresh->ask_value());
    return Velkor::OM::UpdateNotHandled;
}

// Rows are reused by place. With three rows and two sets, rows 0 and 1 are pointed at sets 0 and 1
// and row 2 is deleted; with one row and three sets, two rows are appended, numbered 2 and 3.
// Without a list or a topology nothing changes.
void Topology::RefreshShellList()
{
    CB::Topology* topology = GetTopology();
    if (!m_shellList || !topology)
        return;
    // Read before unselect_all, which would lose the selection that is restored at the end.
    Velkor::UICOMP* remembered = m_shellList->ask_selected_comp();
    m_shellList->unselect_all();
    const std::vector<CB::TopologyShellSet*> sets = topology->shell_sets();
    const int count = static_cast<int>(sets.size());
    int shell = 0;
    std::vector<Velkor::UICOMP*> stale;
    for (TopologyShellSet* row : ShellRows()) {
        if (shell < count) {
            // Rows follow the shell sets by place.
            row->set_m_rangeBuilder(sets[static_cast<std::size_t>(shell)]);
            // Has to follow the assignment above, since RefreshShellRow reads the row's shell set
            // for its number and item count.
            RefreshShellRow(row);
            ++shell;
            continue;
        }
        // Rows are only collected here and deleted after the loop. A remembered selection among
        // them is dropped, because its pointer would outlive the row.
        stale.push_back(row);
        if (row == remembered)
            remembered = nullptr;
    }
    // The index is looked up anew for each row, so a deletion cannot leave a later one with an
    // outdated place.
    for (auto it = stale.rbegin(); it != stale.rend(); ++it)
        m_shellList->delete_index(m_shellList->find_index(*it));
    for (; shell < count; ++shell) {
        Velkor::UICOMP* row = TopologyShellSetFactory::Create(sets[static_cast<std::size_t>(shell)]);
        const std::string number = ShellNumberText(shell + 1);
        const std::string items = ShellNumberText(sets[static_cast<std::size_t>(shell)]->GetNumberOfItems());
        const char* texts[2] = {number.c_str(), items.c_str()};
        m_shellList->append(1, texts, &row);
    }
    // If the earlier selection is gone or there was none, the row of the last shell set is chosen.
    // With no sets and nothing remembered, the list stays unselected.
    Velkor::UICOMP* chosen = remembered;
    if (!chosen && count > 0) {
        const std::vector<TopologyShellSet*> rows = ShellRows();
        chosen = rows.size() >= static_cast<std::size_t>(count) ? rows[static_cast<std::size_t>(count - 1)] : nullptr;
    }
    if (!chosen)
        return;
    m_shellList->set_selected_comp(chosen, false);
    if (auto* row = dynamic_cast<TopologyShellSet*>(chosen))
        row->HighlightShellSet();
}

void Topology::RefreshShellRow(Velkor::UICOMP* component)
{
    auto* row = dynamic_cast<TopologyShellSet*>(component);
    CB::Topology* topology = GetTopology();
    if (!row || !row->GetShellSet() || !m_shellList || !topology)
        return;
    row->refresh_dialog();
    row->UpdateShellSetOptions();
    const int place = m_shellList->find_index(row);
    // Shell indices start at 0 and the shown numbers at 1, so index 0 reads "1".
    m_shellList->set_column(place, 0, ShellNumberText(topology->GetShellIndex(row->GetShellSet()) + 1).c_str());
    m_shellList->set_column(place, 1, ShellNumberText(row->GetNumberOfItems()).c_str());
}

// Deletability is one answer of the topology that applies to all rows alike; without a topology no
// row can be deleted.
void Topology::UpdateDeletable()
{
    CB::Topology* topology = GetTopology();
    if (!m_shellList)
        return;
    const bool deletable = topology && topology->GetShellSetsDeletable();
    for (TopologyShellSet* row : ShellRows())
        m_shellList->SetItemDeletable(row, deletable);
}

// Asks only when deleting would discard selection intent, and returns true without a question
// otherwise. Any answer but TopologyAnswerYes counts as a refusal.
bool Topology::ConfirmShellSetDelete(Velkor::UICOMP* component)
{
    CB::Topology* topology = GetTopology();
    auto* row = dynamic_cast<TopologyShellSet*>(component);
    if (!topology || !row || !topology->HasSelectionIntent(row->GetShellSet()))
        return true;
    const char buttons[3] = {1, 0, 1};
    const char* line = DeleteIntentLine;
    return mtWarningDialog("Topology", &line, 1, 0, buttons) == TopologyAnswerYes;
}

// Returning 1 keeps the row, be it for a missing topology, sets that may not be deleted, a
// declined question or a refused operation. 0 means that the row is gone.
int Topology::DeleteShellSetRow(Velkor::UICOMP* component)
{
    auto* row = dynamic_cast<TopologyShellSet*>(component);
    CB::Topology* topology = GetTopology();
    if (!row || !topology || !topology->GetShellSetsDeletable() || !ConfirmShellSetDelete(row))
        return 1;
    // The row's shell set tells its place; the row goes only once the
    // topology has let its set go, so that a refusal leaves both in step.
    const int index = topology->GetShellIndex(row->GetShellSet());
    if (index != -1) {
        if (const int refused = TopologyJournal()->Call(DeleteShellOperation, {OM_ask_object_tag(topology), index})) {
            ReportOnDialog(this, refused);
            return 1;
        }
    }
    OM_delete_object(row);
    return 0;
}

// Adds exactly two texts, in column order: the number, or "New" when the set has no index, and the
// item count. A null set gives a count of 0.
Velkor::UICOMP* Topology::CreateShellSetRow(CB::TopologyShellSet* set, std::vector<std::string>* texts)
{
    CB::Topology* topology = GetTopology();
    if (!topology)
        return nullptr;
    auto* row = TopologyShellSetFactory::Create(set);
    const int index = topology->GetShellIndex(set);
    texts->push_back(index == -1 ? nat110("New") : ShellNumberText(index + 1));
    texts->push_back(ShellNumberText(row->GetNumberOfItems()));
    return row;
}

void Topology::implement_focus_notify(Velkor::OM::Object* object, bool gained)
{
    if (!gained || !GetTopology())
        return;
    if (auto* row = dynamic_cast<TopologyShellSet*>(object))
        row->HighlightShellSet();
}

// Clears the highlights that the rows have drawn, so that they do not stay in the graphics window
// after the dialog has closed.
void Topology::implement_destroy()
{
    DSS_ATTN_clear_all();
    base_Display_Refresh();
}

} // namespace Velkor::CamUI
