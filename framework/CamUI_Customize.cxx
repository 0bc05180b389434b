/*
 * Lets the user compose the item list of a dialog: one tree offers items, the other shows the list
 * as it stands, and the inputs beside the first describe what to add. The list itself lives in the
 * builder; the trees show copies of it, and their node numbers are row numbers counted from 1.
 * Button events arrive in update() and tree events in Notify, and both end in the same change
 * methods. Adding, deleting, moving and renaming first make a pending change in the builder, run
 * Validate on it and then call Accept, which makes it current and refills the trees.
 * implement_init has to set the builder first, and dialog_post_constructor creates the tree
 * applications before it fills them.
 */
#include "framework/CamUI_Customize.hxx"

#include <algorithm>
#include <string>

#include "artisan/CustomizeBuilder.hxx"
#include "forma/CustomizeChecks.hxx"
#include "forma/DialogItemCopies.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CustomizeItems.hxx"
#include "framework/CamUI_ScopedPool.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machina/Param.hxx"
#include "navis/DataObject.hxx"
#include "navis/DialogPreview.hxx"
#include "navis/ParamDialogs.hxx"
#include "navis/Wizard.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace Items = CustomizeItems;

namespace {

struct TypeChoice {
    const char* title;
    const char* icon;
};

// The position of an entry is its type number: the option menu is set to it and read back as it,
// and the Items constants are compared with it. Reordering the entries without those constants
// would make ChosenType name the wrong type.
constexpr TypeChoice TypeChoices[] = {
    {"Customizable Item", "styler_dialog"},   {"Group", "styler_block"},
    {"Tab Page", "styler_propertypages"},     {"Scrolled Area", "styler_scrolledwindow"},
    {"Group Area", "styler_toolpalette"},     {"Label", "styler_label"},
    {"Separator", "styler_separator"},        {"Start Events", "machine_control"},
    {"End Events", "machine_control"},        {"All Other Items", "additional_items"},
    {"Picture", "styler_bitmap"},             {"User Defined Move Type", "gmcOper"},
};
constexpr int TypeCount = static_cast<int>(std::size(TypeChoices));

// The button is held as a pointer to member, so one table can serve every instance; a null label
// means that set_label is not called for that button.
struct ButtonSetting {
    Velkor::UICOMP_button* Customize::*button;
    const char* label;
    const char* icon;
};

// A list copy the builder handed out; freed the host's way.
class ListCopy {
public:
    // Takes over the list: the destructor gives it back to the host, so the caller must not free
    // it too.
    explicit ListCopy(CAM_items_list_s* list) : m_list(list) {}
    ~ListCopy() { UI_CSTD_delete_dialog_items(m_list); }
    // A second owner of the same pointer would free the list twice, so copying is ruled out.
    ListCopy(const ListCopy&) = delete;
    ListCopy& operator=(const ListCopy&) = delete;
    CAM_items_list_s* get() const { return m_list; }
    // A null list reads as an empty one here and in count(), so loops over the rows need no check
    // of their own.
    const CAM_item_id_s* items() const { return m_list ? m_list->items : nullptr; }
    int count() const { return m_list ? m_list->count : 0; }
    // Rows count from 1 as the tree nodes do: at(1) is items()[0]. Row 0 and row count() + 1 give
    // null.
    const CAM_item_id_s* at(int row) const { return row >= 1 && row <= count() ? &items()[row - 1] : nullptr; }

private:
    CAM_items_list_s* m_list;
};

// The code a type adds, for the check whether a group takes it.
int CodeOfType(int type, int groupState)
{
    switch (type) {
    // State 1 is the "Closed" entry of m_grpState and gives 1019; another state gives 1017.
    // ShowSelectedRow turns the codes back into the state in the same way, so the two must change
    // together.
    case Items::Group: return groupState == 1 ? 1019 : 1017;
    case Items::TabPage: return 1010;
    case Items::ScrolledArea: return 1002;
    case Items::GroupArea: return 1004;
    case Items::Label: return 1001;
    case Items::Separator: return 1000;
    case Items::StartEvents: return 4118;
    case Items::EndEvents: return 4119;
    case Items::AllOther: return 1014;
    case Items::Picture: return 1016;
    // Customizable items have no code of their own as a type; AddItems asks the group with the
    // code of the chosen item instead.
    default: return 0;
    }
}

} // namespace

void Customize::implement_init(Velkor::OM::MethodicObject* data)
{
    // The static_cast below verifies nothing itself, so the class is tested before it; Builder()
    // relies on this test as well.
    if (!data || !IsA(data, Velkor::CamBuilder::CustomizeBuilderClassId))
        ERROR_internal(__FILE__, __LINE__, "No Builder");
    set_m_compBuilder(static_cast<Velkor::CamBuilder::CustomizeBuilder*>(data));
    create_tree(m_compBuilder, false);
    if (Velkor::UIFW_options* options = ask_ui_options())
        options->SetHideApply(true);
}

void Customize::implement_destroy()
{
    // The trees own their applications; nothing may reach them through us afterwards.
    set_m_treeAppAvail(nullptr);
    // With both fields null, Notify matches neither tree, and FillItemsUsed, FillItemsToAdd and
    // Select return at once.
    set_m_treeAppUsed(nullptr);
}

Velkor::CamBuilder::CustomizeBuilder* Customize::Builder() const
{
    return static_cast<Velkor::CamBuilder::CustomizeBuilder*>(m_compBuilder);
}

void Customize::set_default_configuration()
{
    set_title("Customize Dialog");
    if (Velkor::UIFW_options* options = ask_ui_options())
        options->SetDockPolicy(false);
    for (Velkor::UICOMP_tree_control* tree : {m_treeAvailItems, m_treeUsedItems}) {
        tree->SetHeight(200);
        Velkor::UI::FW::SetIntegerProperty(tree, "Height", 10);
    }

    m_grpItemsToAdd->set_label("Items to Add");
    Velkor::UICOMP* toAdd[] = {m_dialogItemType, m_treeAvailItems, m_label, m_grpState, m_btnAddToDlg};
    m_grpItemsToAdd->set_members(static_cast<int>(std::size(toAdd)), toAdd);

    m_dialogItemType->set_label("Dialog Item Type");
    Velkor::UI::FW::SetLogicalProperty(m_dialogItemType, "IconsOnly", false);
    Velkor::UI::FW::SetIntegerProperty(m_dialogItemType, "PresentationStyle", 0);
    const char* titles[TypeCount];
    const char* icons[TypeCount];
    // The properties take one plain array of strings each, so the table is split in two; the index
    // has to stay the same in both for an icon to meet its title.
    for (int i = 0; i < TypeCount; ++i) {
        titles[i] = TypeChoices[i].title;
        icons[i] = TypeChoices[i].icon;
    }
    Velkor::UI::FW::SetStringsProperty(m_dialogItemType, "Titles_1", TypeCount, titles);
    Velkor::UI::FW::SetStringsProperty(m_dialogItemType, "Icons", TypeCount, icons);
    m_dialogItemType->SetShowShortcutsAllowed(true);
    // All options are hidden first, so that what remains visible is just what the builder names.
    for (int i = 0; i < TypeCount; ++i)
        m_dialogItemType->set_option_visibility(i, false);
    // The builder's numbers are used as indexes into the menu; with 12 types, 0 to 11 pass and a
    // number such as 12 is skipped.
    for (int type : Builder()->AskItemTypes())
        if (type >= 0 && type < TypeCount)
            m_dialogItemType->set_option_visibility(type, true);

    m_label->set_label("Label");
    // Hidden until ApplyChosenType or ShowSelectedRow finds a type that needs it; the same goes
    // for the group state below.
    m_label->set_visibility(false);
    m_grpState->set_label("Initial Group State");
    // The position is the state handed to the builder: 0 for "Open", 1 for "Closed".
    const char* states[] = {"Open", "Closed"};
    Velkor::UI::FW::SetStringsProperty(m_grpState, "Titles_1", 2, states);
    m_grpState->set_visibility(false);
    Velkor::UI::FW::SetLogicalProperty(m_btnAddToDlg, "Group", false);

    m_grpItemsUsed->set_label("Items Used");
    Velkor::UICOMP* used[] = {m_treeUsedItems, m_btnDelete, m_btnMoveUp, m_btnMoveDown, m_btnEditSubDialog};
    m_grpItemsUsed->set_members(static_cast<int>(std::size(used)), used);
    // Delete, Move Up and Move Down stand in a column right of the tree.
    for (Velkor::UICOMP_button* button : {m_btnDelete, m_btnMoveUp, m_btnMoveDown})
        button->ask_dialog_layout().set_left_attachment(m_treeUsedItems);
    // The top attachments form a chain: Delete starts the column, Move Up hangs below Delete and
    // Move Down below Move Up. A button put in between has to be linked into both neighbours.
    m_btnDelete->ask_dialog_layout().set_top_attachment(nullptr);
    m_btnMoveUp->ask_dialog_layout().set_top_attachment(m_btnDelete);
    m_btnMoveDown->ask_dialog_layout().set_top_attachment(m_btnMoveUp);
    Velkor::UIFW_dialog_layout& below = m_btnEditSubDialog->ask_dialog_layout();
    below.set_top_attachment(m_treeUsedItems);
    below.set_left_attachment(nullptr);
    below.set_right_attachment(nullptr);
    // Whether the button shows at all is settled here once; SetButtonSensitivity then decides for
    // each selection whether it can be pressed.
    m_btnEditSubDialog->set_visibility(Builder()->AreSubDialogsOffered());

    m_grpReset->set_label("Reset");
    Velkor::UICOMP* reset[] = {m_btTemplate, m_btDefault};
    m_grpReset->set_members(static_cast<int>(std::size(reset)), reset);
    m_grpPreview->set_label("Preview");
    Velkor::UICOMP* preview[] = {m_btDisplay};
    m_grpPreview->set_members(1, preview);

    // Built once and shared by all instances, which works because the entries name members and not
    // the buttons of one dialog.
    static const ButtonSetting buttons[] = {
        {&Customize::m_btnAddToDlg, "Add to Dialog", "add_new"},
        {&Customize::m_btnDelete, nullptr, "delete_sc"},
        {&Customize::m_btnMoveUp, nullptr, "arrowup_sc"},
        {&Customize::m_btnMoveDown, nullptr, "arrowdown_sc"},
        {&Customize::m_btnEditSubDialog, "Customize Sub Dialog", "styler_dialog"},
        {&Customize::m_btDefault, "Reset to Default", "update_arrow_blue"},
        {&Customize::m_btTemplate, "Update from Template", "reset"},
        {&Customize::m_btDisplay, "Display Dialog", "flashlight"},
    };
    for (const ButtonSetting& setting : buttons) {
        Velkor::UICOMP_button* button = this->*setting.button;
        if (setting.label)
            button->set_label(setting.label);
        button->set_icon(setting.icon);
    }
}

void Customize::set_data_from_customer_default()
{
    if (m_grpReset)
        Velkor::UI::FW::SetLogicalProperty(m_grpReset, "Expanded", false);
}

void Customize::dialog_post_constructor(DLG_cb_data_s* shown)
{
    // Only the used tree asks for expansion events, because OnItemsUsed hands them to the builder
    // to be remembered; the other tree is flat.
    Velkor::EASYTL_app_options usedOptions;
    usedOptions.notifyExpansion = true;
    // The application has to exist before FillItemsUsed, which does nothing while the field is
    // null. Passing this as client data is what lets the static Notify find its editor.
    set_m_treeAppUsed(Velkor::EASYTL_appFactory::Create(m_treeUsedItems->ask_tree_list(), "Items Used", Notify, this,
                                                        usedOptions));
    FillItemsUsed();
    // InsertPosition recognises this tree by the title "Items to Add", so the text must stay the
    // same in both places.
    set_m_treeAppAvail(Velkor::EASYTL_appFactory::Create(m_treeAvailItems->ask_tree_list(), "Items to Add", Notify,
                                                         this, Velkor::EASYTL_app_options{}));
    FillItemsToAdd();
    // Brings the inputs in line with the type the menu starts with; it needs the available tree,
    // which it fills again for that type.
    ApplyChosenType();
    SetButtonSensitivity();
    UICOMP::dialog_post_constructor(shown);
}

// ---------------------------------------------------------------- own operations

void Customize::SetItemExpandedState(int row, bool expanded)
{
    if (row >= 0)
        Builder()->SetItemExpansion(row, expanded);
}

void Customize::AddUserDefinedMoveType()
{
    // Reached when the user move type is chosen and Add is pressed. It reports an assertion while
    // checking is on and otherwise leaves the list as it is.
    if (MACH__checking_level > 0)
        ERROR_assertion_failed(__FILE__, __LINE__, "AddUserDefinedMoveType is offered by sub-operation editors only");
}

// False tells ShowSelectedRow to go on and show the row as a customizable item; true would tell it
// that the row has been dealt with.
bool Customize::ShowSubopItemSelection(int) { return false; }

bool Customize::CanEditItemLabel(int code, int type) { return Items::CanEditItemLabel(code, type); }

int Customize::CheckItemList(const CAM_item_id_s* items, int count) { return Items::CheckItemList(items, count); }

// Nothing is opened here: the result of a dialog not offered.
int Customize::EditSubDialog() { return -3; }

// ---------------------------------------------------------------- trees

std::vector<int> Customize::Selected(Velkor::EASYTL_app* app) const
{
    // Keeps the order in which the tree reports the nodes, and a missing tree counts as an empty
    // selection. Callers that need rows from top to bottom use SelectedSorted.
    std::vector<int> rows;
    if (app)
        for (Velkor::EASYTL_node_t node : app->AskSelectedNodes())
            rows.push_back(static_cast<int>(node));
    return rows;
}

std::vector<int> Customize::SelectedSorted(Velkor::EASYTL_app* app) const
{
    // Ascending order makes front() the topmost and back() the lowest row, which MayMove, Move and
    // Delete depend on.
    std::vector<int> rows = Selected(app);
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Without the menu the type counts as customizable.
int Customize::ChosenType() const { return m_dialogItemType ? m_dialogItemType->ask_value() : Items::Customizable; }

void Customize::FillItemsUsed()
{
    Velkor::EASYTL_app* app = m_treeAppUsed;
    if (!app)
        return;
    app->Clear();
    Velkor::CamBuilder::CustomizeBuilder* builder = Builder();
    ListCopy list(builder->AskCustomList());
    // A stack of the open containers with the root, 0, at its bottom. For the rows group, item,
    // closing item, item, node 1 goes under 0 and node 2 under 1; row 3 pops the stack and gets no
    // node, so node 4 goes under 0 again. Node numbers thus stay row numbers, with gaps at the
    // closing rows.
    std::vector<Velkor::EASYTL_node_t> parents{0};
    // By row, which rows the user opened or closed before.
    std::vector<bool> remembered(static_cast<std::size_t>(std::max(list.count(), 0)) + 1, false);
    for (int row = 1; row <= list.count(); ++row) {
        if (builder->IsClosingItem(row)) {
            // The root is kept even if a closing item has no container open, so parents.back()
            // below stays valid.
            if (parents.size() > 1)
                parents.pop_back();
            continue;
        }
        const auto node = static_cast<Velkor::EASYTL_node_t>(row);
        app->AddNode(parents.back(), node, Items::UsedRowText(*list.at(row)).c_str(), nullptr);
        if (builder->HasExpansionState(row)) {
            app->SetExpanded(node, builder->IsItemExpanded(row));
            remembered[node] = true;
        }
        // Pushed only after its own node was added, so a container hangs under its parent and just
        // the rows after it hang under the container.
        if (builder->IsContainerItem(row))
            parents.push_back(node);
    }
    // Rows start collapsed; a row the user opened or closed before keeps that.
    for (Velkor::EASYTL_node_t node = app->AskFirstNode(); node != 0; node = app->AskNextNode(node))
        if (!remembered[node])
            app->SetExpanded(node, false);
}

void Customize::FillItemsToAdd()
{
    Velkor::EASYTL_app* app = m_treeAppAvail;
    if (!app)
        return;
    const int type = ChosenType();
    Velkor::CamBuilder::CustomizeBuilder* builder = Builder();
    // For the two event types the rows are numbers in the event list, otherwise in the available
    // list. AddEvents and AddItems pass these numbers on to the builder, so each has to run while
    // its own list is showing.
    ListCopy list(type == Items::StartEvents ? builder->AskStartUDEList()
                  : type == Items::EndEvents ? builder->AskEndUDEList()
                                             : builder->AskAvailableList());
    app->Clear();
    // Records which list is showing, with all types but the two event types taken together as
    // Customizable; ShowSelectedRow compares it to see whether a refill is needed.
    m_itemsToAddShows = type == Items::StartEvents || type == Items::EndEvents ? type : Items::Customizable;
    for (int row = 1; row <= list.count(); ++row)
        app->AddNode(0, static_cast<Velkor::EASYTL_node_t>(row), Items::AvailableRowText(*list.at(row)).c_str(),
                     nullptr);
}

void Customize::Select(Velkor::EASYTL_app* app, const std::vector<int>& rows)
{
    if (!app)
        return;
    std::vector<Velkor::EASYTL_node_t> nodes;
    for (int row : rows)
        nodes.push_back(static_cast<Velkor::EASYTL_node_t>(row));
    // A single row that went away gives way to the nearest row above it.
    if (nodes.size() == 1)
        while (nodes[0] > 0 && !app->HasNode(nodes[0]))
            --nodes[0];
    // The step down ends at 0 when no node is left at or above the row, and 0 is the root, so
    // nothing is selected then. With nodes 1, 2 and 4, asking for row 3 selects 2; in an empty
    // tree it selects nothing.
    if (nodes.size() == 1 && nodes[0] == 0)
        nodes.clear();
    app->SelectNodes(nodes);
    for (Velkor::EASYTL_node_t node : app->AskSelectedNodes())
        app->ScrollIntoView(node);
}

void Customize::Notify(Velkor::EASYTL_app* app, int reason, Velkor::EASYTL_node_t node, void* clientData)
{
    // The pointer is the one dialog_post_constructor passed when it created the applications.
    auto* editor = static_cast<Customize*>(clientData);
    if (!editor || !app)
        return;
    if (app == editor->m_treeAppUsed)
        editor->OnItemsUsed(reason, node);
    else if (app == editor->m_treeAppAvail && reason == Velkor::EASYTL_activated)
        editor->AddToDialog();
}

void Customize::OnItemsUsed(int reason, Velkor::EASYTL_node_t node)
{
    switch (reason) {
    // Deselecting counts too: the buttons have to follow an empty selection, for which
    // ShowSelectedRow leaves the inputs alone.
    case Velkor::EASYTL_selected:
    case Velkor::EASYTL_deselected:
        SetButtonSensitivity();
        ShowSelectedRow();
        break;
    case Velkor::EASYTL_activated:
        // Activating a row does not go through the button, so the rule that MayDelete set on the
        // button is looked up here.
        if (m_btnDelete->ask_sensitivity())
            Delete();
        break;
    case Velkor::EASYTL_expanded:
    case Velkor::EASYTL_collapsed:
        // The builder keeps the state by row, and the next FillItemsUsed reads it back; without
        // this, each change of the list would collapse the tree.
        SetItemExpandedState(static_cast<int>(node), reason == Velkor::EASYTL_expanded);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- inputs

void Customize::ShowInputs(bool tree, bool label, bool groupState)
{
    // Also turns the Add button back on, which an earlier type may have switched off.
    m_btnAddToDlg->set_visibility(true);
    m_btnAddToDlg->set_sensitivity(true);
    m_treeAvailItems->set_visibility(tree);
    m_label->set_visibility(label);
    m_grpState->set_visibility(groupState);
}

void Customize::ApplyChosenType()
{
    m_treeAvailItems->set_visibility(false);
    // Picture changes this title to "Bitmap Name", so it is put back before the new type is
    // applied.
    m_label->set_label("Label");
    // From now on the Label is the new item's, not the selected row's.
    m_label->set_value("");
    m_labelNamesSelectedRow = false;
    m_grpState->set_visibility(false);
    m_btnAddToDlg->set_visibility(true);
    m_btnAddToDlg->set_sensitivity(true);
    switch (const int type = ChosenType()) {
    case Items::Customizable:
    case Items::StartEvents:
    case Items::EndEvents:
        m_treeAvailItems->set_visibility(true);
        m_label->set_visibility(false);
        break;
    case Items::Group:
    case Items::TabPage:
    case Items::Label:
    case Items::UserMoveType:
        m_label->set_visibility(true);
        m_grpState->set_visibility(type == Items::Group);
        UIFW_ask_uifw()->SetFocus(m_label);
        break;
    case Items::AllOther:
        // Add is blocked if the list already holds an item of code 1014.
        if (Builder()->IsItemTagExist(1014))
            m_btnAddToDlg->set_sensitivity(false);
        m_label->set_visibility(false);
        break;
    case Items::Picture:
        m_label->set_label("Bitmap Name");
        m_label->set_visibility(true);
        UIFW_ask_uifw()->SetFocus(m_label);
        break;
    // Separators, scrolled areas and group areas need no input besides the Add button.
    default:
        m_label->set_visibility(false);
        break;
    }
    // Runs even when the tree is hidden, so that its contents and m_itemsToAddShows match the
    // chosen type.
    FillItemsToAdd();
}

void Customize::ShowLabelOf(int row, const char* title, bool focus)
{
    m_label->set_label(title);
    m_label->set_value(Builder()->AskItemLabel(row).c_str());
    // From here on a change of the Label renames this row; see RenameSelected.
    m_labelNamesSelectedRow = true;
    if (focus)
        UIFW_ask_uifw()->SetFocus(m_label);
}

void Customize::ShowSelectedRow()
{
    const std::vector<int> rows = Selected(m_treeAppUsed);
    if (rows.empty())
        return;
    // If several rows are selected, the inputs describe the one the tree reports first.
    const int row = rows.front();
    Velkor::CamBuilder::CustomizeBuilder* builder = Builder();
    const int code = builder->GetItemTag(row);
    m_btnAddToDlg->set_visibility(true);
    m_btnAddToDlg->set_sensitivity(true);
    auto choose = [this](int type) { m_dialogItemType->set_value(type); };
    // Cleared before the switch and set again by ShowLabelOf alone, so for a kind of row without a
    // label, typing cannot rename it.
    m_labelNamesSelectedRow = false;
    auto showLabel = [this, row](const char* title, bool focus) { ShowLabelOf(row, title, focus); };
    switch (code) {
    case 1000: choose(Items::Separator); ShowInputs(false, false, false); break;
    case 1001: choose(Items::Label); ShowInputs(false, true, false); showLabel("Label", true); break;
    case 1002: choose(Items::ScrolledArea); ShowInputs(false, false, false); break;
    case 1004: choose(Items::GroupArea); ShowInputs(false, false, false); break;
    case 1010: choose(Items::TabPage); ShowInputs(false, true, false); showLabel("Label", false); break;
    case 1014:
        choose(Items::AllOther);
        ShowInputs(false, false, false);
        // Has to follow ShowInputs, which turns the button on.
        m_btnAddToDlg->set_sensitivity(false);
        break;
    case 1016: choose(Items::Picture); ShowInputs(false, true, false); showLabel("Bitmap Name", false); break;
    case 1017:
    case 1019:
        choose(Items::Group);
        ShowInputs(false, true, true);
        showLabel("Label", false);
        m_grpState->set_value(code == 1019 ? 1 : 0);
        break;
    case 4118:
    case 4119: {
        const int type = code == 4118 ? Items::StartEvents : Items::EndEvents;
        choose(type);
        ShowInputs(true, false, false);
        // A refill clears the tree and with it the selection there, so it is done only when
        // another list is showing.
        if (m_itemsToAddShows != type)
            FillItemsToAdd();
        break;
    }
    default:
        // Asked before the plain handling, so that it can claim a row for a display of its own.
        if (ShowSubopItemSelection(row))
            break;
        choose(Items::Customizable);
        ShowInputs(true, false, false);
        // Not only after an event type: a row of another kind between the two
        // would leave the event list showing under "Customizable Item".
        if (m_itemsToAddShows != Items::Customizable)
            FillItemsToAdd();
        break;
    }
}

// ---------------------------------------------------------------- sensitivity

bool Customize::MayDelete(const std::vector<int>& rows)
{
    Velkor::CamBuilder::CustomizeBuilder* builder = Builder();
    if (rows.empty())
        return false;
    // A group can be deleted only by itself: row 5, a group, is left to the builder when selected
    // alone, but rows 2 and 5 together are refused below.
    if (rows.size() == 1)
        return builder->CanDeleteItem(rows.front());
    for (int row : rows)
        if (builder->IsGroupItem(row))
            return false;
    return std::all_of(rows.begin(), rows.end(), [builder](int row) { return builder->CanDeleteItem(row); });
}

bool Customize::MayMove(const std::vector<int>& rows, bool up)
{
    Velkor::EASYTL_app* app = m_treeAppUsed;
    Velkor::CamBuilder::CustomizeBuilder* builder = Builder();
    if (rows.empty() || !app)
        return false;
    // The row that meets the neighbour: the topmost when moving up, the lowest when moving down.
    // This needs sorted rows.
    const auto edge = static_cast<Velkor::EASYTL_node_t>(up ? rows.front() : rows.back());
    // Node 0 stands for no neighbour on that side, so there is nothing to move past.
    if ((up ? app->AskPreviousRow(edge) : app->AskNextRow(edge)) == 0)
        return false;
    // Several rows move only as one block without groups. For rows 3, 4 and 5 the pairs 3-4 and
    // 4-5 are checked; the last row has no partner, which is why the loop stops before looking for
    // one.
    if (rows.size() > 1) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (builder->IsGroupItem(rows[i]))
                return false;
            if (i + 1 == rows.size())
                break;
            // One block: each row's next sibling is the next selected row.
            const auto row = static_cast<Velkor::EASYTL_node_t>(rows[i]);
            const auto next = static_cast<Velkor::EASYTL_node_t>(rows[i + 1]);
            if (app->AskNextRow(row) != next || app->AskParent(row) != app->AskParent(next))
                return false;
        }
        return true;
    }
    const int row = rows.front();
    // A group moves together with its closing item, so the end of the group matters and not its
    // first row: a group from row 4 to row 7 of a list of 7 cannot go further down.
    if (!up && builder->IsGroupItem(row)) {
        ListCopy list(builder->AskCustomList());
        if (Items::ClosingPosition(list.items(), list.count(), row) == list.count())
            return false;
    }
    const bool neighbourFits = up ? app->CheckUpperNeighbour(edge) : app->CheckLowerNeighbour(edge);
    // Either answer is enough: the neighbour accepts the row, or the builder says that it can
    // move.
    return neighbourFits || builder->CanMoveItem(row);
}

void Customize::SetButtonSensitivity()
{
    const std::vector<int> rows = SelectedSorted(m_treeAppUsed);
    m_btnDelete->set_sensitivity(MayDelete(rows));
    // A sub dialog belongs to one row, so a selection of several turns the button off.
    m_btnEditSubDialog->set_sensitivity(rows.size() == 1 && Builder()->HasSubDialog(rows.front()));
    m_btnMoveUp->set_sensitivity(MayMove(rows, true));
    m_btnMoveDown->set_sensitivity(MayMove(rows, false));
}

// ---------------------------------------------------------------- changes

int Customize::InsertPosition(Velkor::EASYTL_app* app)
{
    // Takes the row the tree reports last, or 0 when nothing is selected.
    const std::vector<int> rows = Selected(app);
    const int last = rows.empty() ? 0 : rows.back();
    // The two lists have different rules for a new position; in the used list the chosen type
    // plays a part as well.
    if (app && app->ask_title() == "Items to Add")
        return Items::AvailableInsertPosition(last);
    ListCopy list(Builder()->AskCustomList());
    return Items::InsertPosition(list.items(), list.count(), last, ChosenType());
}

bool Customize::MayGoHere(int position, int code)
{
    Velkor::CamBuilder::CustomizeBuilder* builder = Builder();
    const int group = builder->GetGroupItem(position);
    // Group -1 means that the position lies in no group, so there is no group to ask.
    if (group == -1 || builder->CanGroupTakeItem(group, code))
        return true;
    Items::Report(this, "This item cannot be added to this group.");
    return false;
}

bool Customize::Validate()
{
    bool valid = false;
    {
        // Looks at the pending list, not the one the trees show, so it has to run after the
        // builder made the change and before Accept. The inner block frees the copy before
        // DropRefusedChange alters the builder.
        ListCopy list(Builder()->AskTemporaryCustomList());
        // Both checks have to pass: the status of the item list and the check on pages, where 1
        // means refused.
        valid = !Items::IsRefusingStatus(CheckItemList(list.items(), list.count())) &&
                UI_CSTD_check_page_outside(list.items(), list.count()) != 1;
    }
    // The refused change is already undone when false is returned, so callers simply leave and the
    // trees stay as they were.
    if (!valid)
        DropRefusedChange();
    return valid;
}

// The builder keeps a change that validation refused as its pending one,
// and what it checks at OK is the pending list: the first row's own label,
// set again, makes the pending change the list the trees show.
void Customize::DropRefusedChange()
{
    Velkor::CamBuilder::CustomizeBuilder* builder = Builder();
    if (builder->GetCustomListSize() < 1)
        return;
    const std::string label = builder->AskItemLabel(1);
    static_cast<void>(builder->SetItemLabel(1, label.c_str()));
}

void Customize::Accept(const std::vector<int>& usedRows, bool availableChanged, const std::vector<int>& availableRows)
{
    Velkor::CamBuilder::CustomizeBuilder* builder = Builder();
    // Has to come before the refills, because they read the builder's current lists and would
    // otherwise show the rows from before the change.
    builder->UpdateCustomList();
    if (availableChanged)
        builder->UpdateAvailableList();
    FillItemsUsed();
    // The available list is rebuilt only when items moved between the lists; otherwise its tree
    // keeps its selection.
    if (availableChanged) {
        FillItemsToAdd();
        Select(m_treeAppAvail, availableRows);
    }
    // Refilling cleared the old nodes, so the rows are selected by their new numbers.
    Select(m_treeAppUsed, usedRows);
    // The rows have new neighbours now, so the earlier answers of MayMove and MayDelete no longer
    // hold.
    SetButtonSensitivity();
}

void Customize::Delete()
{
    const std::vector<int> rows = SelectedSorted(m_treeAppUsed);
    if (rows.empty())
        return;
    Velkor::CamBuilder::CustomizeBuilder* builder = Builder();
    // Counted before the change, to be compared with the count after it. The temporary copy lives
    // until the end of the statement, so its count is read before the list is freed.
    const int before = ListCopy(builder->AskAvailableList()).count();
    const int position = builder->MoveItemsToAvailable(rows, InsertPosition(m_treeAppAvail));
    if (position == 0 || !Validate())
        return;
    // The row that moved up into the gap gets selected, or the nearest one above if the deleted
    // row was the last.
    Accept({rows.front()}, true);
    // The rows that came back are the ones the available list grew by.
    std::vector<int> returned;
    // With 10 rows before, 12 after and position 4, rows 4 and 5 are selected. The growth is used
    // and not rows.size(), so a deleted row that adds nothing to the available list is not
    // counted.
    const int after = ListCopy(builder->AskAvailableList()).count();
    for (int row = position; row < position + (after - before); ++row)
        returned.push_back(row);
    Select(m_treeAppAvail, returned);
}

void Customize::Move(bool up)
{
    const std::vector<int> rows = SelectedSorted(m_treeAppUsed);
    if (rows.empty())
        return;
    // Gives the new number of the topmost row, or 0 if nothing was moved.
    const int first = Builder()->MoveItems(rows, up);
    if (first == 0 || !Validate())
        return;
    // The rows keep their distances: rows 4, 5 and 6 moved up with first = 3 become 3, 4 and 5.
    std::vector<int> moved;
    for (int row : rows)
        moved.push_back(first + (row - rows.front()));
    Accept(moved, false);
}

void Customize::AddItems(int)
{
    const std::vector<int> available = SelectedSorted(m_treeAppAvail);
    if (available.empty())
        return;
    Velkor::CamBuilder::CustomizeBuilder* builder = Builder();
    const int position = InsertPosition(m_treeAppUsed);
    ListCopy offered(builder->AskAvailableList());
    const CAM_item_id_s* first = offered.at(Selected(m_treeAppAvail).front());
    // Null means that the row is outside the available list; the group is asked only about an item
    // that exists.
    if (!first || !MayGoHere(position, first->code))
        return;
    if (!builder->MoveAvailableItemsToList(position, available) || !Validate())
        return;
    // The new items stand one after another from position on: three items added at 5 become rows
    // 5, 6 and 7.
    std::vector<int> added;
    for (std::size_t i = 0; i < available.size(); ++i)
        added.push_back(position + static_cast<int>(i));
    // The added items left the available list, so the row now at the first one's number is
    // selected there, or the nearest above it.
    Accept(added, true, {available.front()});
}

void Customize::AddEvents(int type)
{
    const std::vector<int> events = SelectedSorted(m_treeAppAvail);
    if (events.empty())
        return;
    Velkor::CamBuilder::CustomizeBuilder* builder = Builder();
    const int position = InsertPosition(m_treeAppUsed);
    // Events of one kind share a code, so one question to the group covers the whole selection.
    if (!MayGoHere(position, CodeOfType(type, 0)))
        return;
    const int count = static_cast<int>(events.size());
    const bool added = type == Items::StartEvents ? builder->AddStartUDE(position, count, events.data())
                                                  : builder->AddEndUDE(position, count, events.data());
    if (!added || !Validate())
        return;
    std::vector<int> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(position + i);
    // The event list is not refilled, so only its selection is set anew below.
    Accept(rows, false);
    Select(m_treeAppAvail, {1});
}

void Customize::AddStructure(int type)
{
    const std::string label = m_label->ask_value();
    // For the other types the label is read but not used, so an empty one is no obstacle.
    const bool needsLabel = type == Items::Group || type == Items::TabPage || type == Items::Label ||
                            type == Items::Picture;
    if (needsLabel && !Items::CheckLabelNotEmpty(this, label.c_str()))
        return;
    // Counts for a group only, both in CodeOfType and in AddGroup.
    const int state = m_grpState->ask_value();
    const int position = InsertPosition(m_treeAppUsed);
    if (!MayGoHere(position, CodeOfType(type, state)))
        return;
    Velkor::CamBuilder::CustomizeBuilder* builder = Builder();
    bool added = false;
    switch (type) {
    case Items::Group: added = builder->AddGroup(position, label.c_str(), state); break;
    case Items::TabPage: added = builder->AddTabPage(position, label.c_str()); break;
    case Items::ScrolledArea: added = builder->AddScrolledArea(position); break;
    case Items::GroupArea: added = builder->AddGroupArea(position); break;
    case Items::Label: added = builder->AddLabel(position, label.c_str()); break;
    case Items::Separator: added = builder->AddSeparator(position); break;
    case Items::AllOther: added = builder->AddAllOtherItems(position); break;
    case Items::Picture: added = builder->AddPicture(position, label.c_str()); break;
    // A type without a case leaves added false, and the method ends before Validate.
    default: break;
    }
    if (!added || !Validate())
        return;
    Accept({position}, false);
    // With the item now in the list, the button goes off just as ApplyChosenType would set it.
    if (type == Items::AllOther)
        m_btnAddToDlg->set_sensitivity(false);
}

void Customize::AddToDialog()
{
    switch (const int type = ChosenType()) {
    case Items::Customizable: AddItems(type); break;
    case Items::StartEvents:
    case Items::EndEvents: AddEvents(type); break;
    case Items::UserMoveType: AddUserDefinedMoveType(); break;
    default: AddStructure(type); break;
    }
}

void Customize::RenameSelected()
{
    const std::vector<int> rows = Selected(m_treeAppUsed);
    // The Label serves two purposes, and the flag tells them apart: once a type is chosen in the
    // menu, the text belongs to an item still to be added and must not rename the selected row.
    if (rows.size() != 1 || !m_labelNamesSelectedRow)
        return;
    const int row = rows.front();
    Velkor::CamBuilder::CustomizeBuilder* builder = Builder();
    if (!CanEditItemLabel(builder->GetItemTag(row), ChosenType()))
        return;
    const std::string label = m_label->ask_value();
    if (!Items::CheckLabelNotEmpty(this, label.c_str()))
        return;
    // The row's own label typed again names nothing new.
    if (label == builder->AskItemLabel(row))
        return;
    // Comes after the comparison with the row's own label, so retyping that label is not reported
    // as a duplicate.
    if (!builder->IsLabelUnique(label.c_str())) {
        Items::Report(this, "The name you entered has already been used.", Items::DuplicateNameCode);
        return;
    }
    if (!builder->SetItemLabel(row, label.c_str()) || !Validate())
        return;
    Accept({row}, false);
}

void Customize::ChangeGroupState()
{
    const std::vector<int> rows = Selected(m_treeAppUsed);
    Velkor::CamBuilder::CustomizeBuilder* builder = Builder();
    // The group state also describes a group still to be added; without a single group row
    // selected, the value just waits for AddStructure.
    if (rows.size() != 1 || ChosenType() != Items::Group || !builder->IsGroupItem(rows.front()))
        return;
    builder->SetGroupState(rows.front(), m_grpState->ask_value());
    FillItemsUsed();
    // The refill cleared the selection; the row numbers are unchanged, so the same ones can be
    // used.
    Select(m_treeAppUsed, rows);
}

void Customize::ResetToDefault()
{
    Builder()->ResetToDefault();
    // A reset can change both lists, so both trees are refilled; no rows are selected again.
    FillItemsUsed();
    FillItemsToAdd();
    SetButtonSensitivity();
}

void Customize::UpdateFromTemplate()
{
    Velkor::PARAM* param = Builder()->GetParamObject();
    // The parameter object is updated first and the builder after it; without an object, or if
    // that update does not succeed, the builder is left as it is.
    if (!param || !Items::UpdateObjectFromTemplate(this, OM_ask_object_tag(param)))
        return;
    Builder()->UpdateFromTemplate();
    FillItemsUsed();
    FillItemsToAdd();
    SetButtonSensitivity();
}

void Customize::DisplayPreview()
{
    Velkor::CamBuilder::CustomizeBuilder* builder = Builder();
    Velkor::PARAM* param = builder->GetParamObject();
    // The preview shows the builder's current list, the one the used tree shows. The copy stays
    // owned here and has to outlive the preview that get() passes it to.
    ListCopy list(builder->AskCustomList());
    // A parameter object with a component dialog class is previewed through that class; without an
    // object the name is null and this way is skipped.
    if (const char* className = param ? UI_CAM_ask_component_dialog_class(param) : nullptr) {
        Items::RunComponentPreview(className, param, list.get(), "Customization Preview");
        return;
    }
    if (param) {
        // The pool provides the memory for the UI object, so it has to last until the preview call
        // has returned.
        ScopedPool pool(8, "Customize - UI setup customize dialog");
        UI_PARAM_s* ui = UI_CAM_create_ui_obj(param, pool.get());
        // Only the result 0 ends the method here; a missing UI object or another result leads to
        // the error message below.
        if (ui && UI_CAM_preview_item_dialog(ui, list.get()) == 0)
            return;
    }
    const char* lines[] = {"An error occured while building the preview dialog.\nDialog preview is currently not possible."};
    mtErrorDialog("Preview Error", lines, 1, 0, nullptr);
}

// ---------------------------------------------------------------- events

Velkor::OM::UpdateResult Customize::update()
{
    if (m_btnDelete->ask_event()) {
        // The sensitivity is tested here as in OnItemsUsed, so both ways to Delete follow the same
        // rule.
        if (m_btnDelete->ask_sensitivity())
            Delete();
    } else if (m_btnMoveUp->ask_event() || m_btnMoveDown->ask_event()) {
        // One branch serves both buttons: if Move Up did not raise the event, Move Down did, and
        // false means down.
        Move(m_btnMoveUp->ask_event());
    } else if (m_btnAddToDlg->ask_event()) {
        AddToDialog();
    } else if (m_dialogItemType->ask_event()) {
        ApplyChosenType();
    } else if (m_label->ask_event()) {
        RenameSelected();
    } else if (m_grpState->ask_event()) {
        ChangeGroupState();
    } else if (m_btDefault->ask_event()) {
        ResetToDefault();
    } else if (m_btTemplate->ask_event()) {
        UpdateFromTemplate();
    } else if (m_btDisplay->ask_event()) {
        DisplayPreview();
    } else if (m_btnEditSubDialog->ask_event()) {
        EditSubDialog();
    } else {
        // An event of none of these inputs is left to the base class, whose result is passed on.
        return UICOMP::update();
    }
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
