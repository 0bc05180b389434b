/*
 * Fills a list box with the builder's tool paths, leaving out the entry named like the operation
 * itself, and replays, lists or chooses the selected one. The box therefore has its own numbering,
 * while the builder counts every entry. PositionOfEntry turns a box index into a builder place,
 * SelectBuilderPosition goes the other way, and m_selfItem holds the place of the gap for both. A
 * choice goes through the journal, and a refusal puts the builder's place and the box back as they
 * were.
 */
#include "drive/CamUI_DmTpToolpathCi.hxx"

#include <cstring>

#include "artisan/DmTpBuilder.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "frameset/ListBox.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "machina/Param.hxx"

namespace Velkor::CamUI {

namespace {

namespace DTP = Velkor::CamBuilder;

constexpr int NoSelfEntry = -1;
// "CAM.DmTpBuilder" (builder tag, ...): chooses the tool path the drive follows.
constexpr const char* ToolPathChoiceInterface = "CAM.DmTpBuilder";
constexpr int ChooseToolPathOperation = 2;

} // namespace

void DmTpToolpathCi::InitCreate(Velkor::CamBuilder::DmTpBuilder* builder) { InitCreateOnCompBuilder(this, builder); }

DTP::DmTpBuilder* DmTpToolpathCi::ToolPathBuilder() const
{
    return static_cast<DTP::DmTpBuilder*>(GetCompBuilder());
}

void DmTpToolpathCi::implement_init(Velkor::OM::MethodicObject* data)
{
    // The host opening the panel by its name hands it the builder itself.
    if (!GetCompBuilder())
        if (auto* given = ObjectAs<Velkor::CamBuilder::DmTpBuilder>(data, Velkor::CamBuilder::DmTpBuilderClassId))
            SetCompBuilder(given);
    // Has to come before InitToolPathData, which replaces it only when it meets the operation's
    // own entry. A negative value tells the two conversions that no entry was left out.
    set_m_selfItem(NoSelfEntry);
    set_m_toolPaths(Velkor::UICOMP_list_boxFactory::Create("Tool Paths", 0, nullptr));
    m_toolPaths->set_list_option(1, true);
    set_m_toolpathReplay(Velkor::UICOMP_buttonFactory::ActionIcon("Replay", "toolpath_replay"));
    set_m_toolpathList(Velkor::UICOMP_buttonFactory::ActionIcon("List", "toolpath_list"));
    Velkor::UICOMP* members[] = {m_toolPaths, m_toolpathReplay, m_toolpathList};
    set_m_clsfFileGroup(Velkor::UICOMP_groupFactory::Create("Tool Paths in CLSF", 3, members));
    // The entries go into m_toolPaths, so the list box has to exist by now.
    InitToolPathData();
}

// The builder keeps the selection as a place in its own list, the
// operation's entry counted, so the panel stores and reselects by that place.
void DmTpToolpathCi::InitToolPathData()
{
    DTP::DmTpBuilder* builder = ToolPathBuilder();
    if (!builder)
        return;
    Velkor::SCOPR* operation = SurfaceContourOperation(builder->GetParamObject());
    // Without an operation there is no name to compare, so no entry is left out and box indexes
    // equal builder places.
    const char* own = operation ? operation->AskName() : nullptr;
    RING_header_s* list = builder->GetToolPathList();
    int position = 0;
    for (SLIST_node_s* node = SLIST_get_next(list, nullptr); node; node = SLIST_get_next(list, node), ++position) {
        auto* entry = static_cast<CLSF_TP_entry_s*>(SLIST_ask_user_data(node));
        const char* name = entry && entry->name ? entry->name : "";
        // The skipped entry still advances position but gets no row. For entries A, own, B the box
        // shows A and B at indexes 0 and 1, while their builder places are 0 and 2 and m_selfItem
        // is 1.
        if (own && std::strcmp(name, own) == 0) {
            set_m_selfItem(position);
            continue;
        }
        const int index = m_toolPaths->ask_num_items();
        m_toolPaths->insert_item(index, name);
        if (position == builder->GetSelPosition())
            m_toolPaths->set_selected({index});
    }
}

int DmTpToolpathCi::PositionOfEntry(int index) const
{
    // Indexes at or past the gap move up by one. With m_selfItem 2, indexes 0, 1, 2 give places 0,
    // 1, 3, so the operation's own place is never returned.
    return m_selfItem >= 0 && m_selfItem <= index ? index + 1 : index;
}

void DmTpToolpathCi::SelectBuilderPosition(int position)
{
    if (position < 0 || position == m_selfItem) {
        m_toolPaths->set_selected({});
        return;
    }
    // The inverse of PositionOfEntry: with m_selfItem 2, place 3 selects index 2 and place 1 stays
    // 1.
    m_toolPaths->set_selected({m_selfItem >= 0 && m_selfItem < position ? position - 1 : position});
}

CLSF_TP_entry_s* DmTpToolpathCi::EntryAt(int position) const
{
    // The host's list counts its entries from 1.
    SLIST_node_s* node = SLIST_get_node_by_position(ToolPathBuilder()->GetToolPathList(), position + 1);
    return node ? static_cast<CLSF_TP_entry_s*>(SLIST_ask_user_data(node)) : nullptr;
}

Velkor::OM::UpdateResult DmTpToolpathCi::update()
{
    DTP::DmTpBuilder* builder = ToolPathBuilder();
    if (!builder || !m_toolPaths)
        return Velkor::OM::UpdateNotHandled;
    const std::vector<int> selected = m_toolPaths->ask_selected();
    const bool replay = m_toolpathReplay->ask_event() != 0;
    // The buttons are tested before the list's own event, act only on a single selected entry that
    // has a path, and leave the builder's choice alone. They answer not handled even after a
    // replay or listing.
    if (replay || m_toolpathList->ask_event()) {
        if (selected.size() == 1) {
            CLSF_TP_entry_s* entry = EntryAt(PositionOfEntry(selected.front()));
            if (entry && entry->path) {
                if (replay)
                    UI_CLSF_display_path(builder->GetClsf(), entry->path);
                else
                    UI_CLSF_list_path(builder->GetClsf(), entry->path);
            }
        }
        return Velkor::OM::UpdateNotHandled;
    }
    if (m_toolPaths->ask_event() && m_toolPaths->ask_event_code() == Velkor::UICOMP_list_box::SelectionChanged &&
        !selected.empty()) {
        // Read before SetSelPosition overwrites it, since a refusal needs the old place to restore
        // both the builder and the selection.
        const int previous = builder->GetSelPosition();
        const int position = PositionOfEntry(selected.front());
        builder->SetSelPosition(position);
        CLSF_TP_entry_s* entry = EntryAt(position);
        if (!entry)
            return Velkor::OM::UpdateHandled;
        if (const int refused = Journalled(ToolPathChoiceInterface)
                                    ->Call(ChooseToolPathOperation, {OM_ask_object_tag(builder),
                                                                     entry->path ? entry->path->name.c_str() : ""})) {
            // The builder kept its path: so do its place and the list.
            ReportOnDialog(this, refused);
            builder->SetSelPosition(previous);
            SelectBuilderPosition(previous);
        }
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

void DmTpToolpathCi::SetCompSensitivity()
{
    if (!m_toolPaths)
        return;
    // Replay and List need a selected entry to work on, so both follow the selection together.
    const bool chosen = !m_toolPaths->ask_selected().empty();
    m_toolpathReplay->set_sensitivity(chosen);
    m_toolpathList->set_sensitivity(chosen);
}

int DmTpToolpathCi::ask_num_dialog_items() { return OneDialogItem(); }

void DmTpToolpathCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_clsfFileGroup); }

} // namespace Velkor::CamUI
