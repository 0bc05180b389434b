/*
 * Edits an ordered list of items held by a ListBuilder and shows it as a tree of groups. The
 * builder holds the data: inputs are written to it when update() sees their event, and the tree is
 * cleared and refilled from it when rows are added, moved, renamed or deleted. Tree clicks arrive
 * separately through UsedItemsTreeNotifyCb, which loads a selected item into the inputs. A tree
 * row is its item index plus 1, because 0 is the parent of top-level rows. The builder must be set
 * and the tree created before the first fill, or nothing is shown.
 */
#include "framework/CamUI_CustomizeSubopParameter.hxx"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "artisan/CustomizeSubopParameterBuilder.hxx"
#include "framework/CamUI_CustomizeItems.hxx"
#include "navis/DataObject.hxx"

namespace Velkor::CamUI {

namespace {

using ListBuilder = CamBuilder::CustomizeSubopParameter;

// "Dialog Item Type", in choice order, with the builder item type each adds
// (a group that starts closed adds 8).
struct ChoiceSetting {
    // The position of an entry in Choices is both the value of the type widget and a value of the
    // Choice enum, so table and enum must keep the same order.
    const char* title;
    const char* icon;
    int builderType;
};

// clang-format off
constexpr ChoiceSetting Choices[] = {
    {"Group", "styler_block", 7},
    {"Double", "styler_real", 1},
    {"Integer", "styler_integer", 0},
    {"String", "styler_string", 2},
    {"Boolean", "styler_toggle", 3},
    {"Enumeration", "styler_optionmenu", 4},
    {"Vector", "styler_vector_tool", 6},
    {"Point", "styler_point_tool", 5},
};
// clang-format on
constexpr int ChoiceCount = static_cast<int>(std::size(Choices));

constexpr int OpenGroupType = 7;
constexpr int ClosedGroupType = 8;
constexpr int UnknownType = 11;

// Tree notifications handled here.
constexpr int RowSelected = 0;
constexpr int RowDeselected = 1;
constexpr int RowActivated = 4;

constexpr int ItemsUsedTreeHeight = 200;
constexpr int EnumerationRows = 4;

// Groups are the one choice with two builder types: GroupChoice gives 7 when open and 8 when
// closed. For other choices closed has no effect, so DoubleChoice (1) gives 1 and PointChoice (7)
// gives 5.
int BuilderType(int choice, bool closed)
{
    if (choice == CustomizeSubopParameter::GroupChoice)
        return closed ? ClosedGroupType : OpenGroupType;
    return choice >= 0 && choice < ChoiceCount ? Choices[choice].builderType : UnknownType;
}

// The choice that edits a builder item type; -1 for a type no choice edits.
int ChoiceOf(int builderType)
{
    // Both group types fold into one choice, so the loop can pass over the group entry. Type 5 is
    // found at index 7, PointChoice; type 11 matches no entry and gives -1.
    if (builderType == OpenGroupType || builderType == ClosedGroupType)
        return CustomizeSubopParameter::GroupChoice;
    for (int choice = 0; choice < ChoiceCount; ++choice)
        if (choice != CustomizeSubopParameter::GroupChoice && Choices[choice].builderType == builderType)
            return choice;
    return -1;
}

bool HasDefaultValue(int choice)
{
    return choice == CustomizeSubopParameter::DoubleChoice || choice == CustomizeSubopParameter::IntegerChoice;
}

// The name rules are the builder's; the messages are this dialog's.
const char* NameMessage(int code)
{
    switch (code) {
    case 4:
        return "The name must begin with a letter.";
    case 5:
        return "The name must be no more than 30 characters.";
    default:
        return "The specified name contains illegal characters. The name most only consist of letters, digits, "
               "periods, underscores and dashes.";
    }
}

std::vector<std::string> Lines(const UICOMP_multiline_string* widget)
{
    return widget ? widget->ask_lines() : std::vector<std::string>{};
}

void ShowLines(UICOMP_multiline_string* widget, const std::vector<std::string>& lines)
{
    // The pointers borrow from lines and hold only while it is unchanged; the strings are not
    // copied here.
    std::vector<const char*> texts;
    for (const std::string& line : lines)
        texts.push_back(line.c_str());
    widget->set_lines(static_cast<int>(texts.size()), texts.data());
}

} // namespace

void CustomizeSubopParameter::implement_init(OM::MethodicObject* data)
{
    // The cast gives null when data is of another class; the builder checks in the editing methods
    // then make them do nothing.
    SetCompBuilder(dynamic_cast<ListBuilder*>(data));
    create_tree(data, false);
}

void CustomizeSubopParameter::SetCompBuilder(ListBuilder* builder) { set_m_compBuilder(builder); }

ListBuilder* CustomizeSubopParameter::GetCompBuilder() const { return static_cast<ListBuilder*>(m_compBuilder); }

void CustomizeSubopParameter::set_default_configuration()
{
    set_title("Customize Sub Dialog");

    const char* titles[ChoiceCount];
    const char* icons[ChoiceCount];
    for (int choice = 0; choice < ChoiceCount; ++choice) {
        titles[choice] = Choices[choice].title;
        icons[choice] = Choices[choice].icon;
    }
    m_itemTypes->set_label("Dialog Item Type");
    Velkor::UI::FW::SetStringsProperty(m_itemTypes, "Titles_1", ChoiceCount, titles);
    Velkor::UI::FW::SetStringsProperty(m_itemTypes, "Icons", ChoiceCount, icons);
    m_itemLabel->set_label("Label");
    // The order must match GroupState: the widget's value 0 is read as Open and 1 as Closed.
    const char* states[] = {"Open", "Closed"};
    m_groupState->set_label("Initial Group State");
    Velkor::UI::FW::SetStringsProperty(m_groupState, "Titles_1", 2, states);
    m_enumerationOptions->set_label("Enumeration Items");
    Velkor::UI::FW::SetIntegerProperty(m_enumerationOptions, "Height", EnumerationRows);
    m_defaultValue->set_label("Default Value");
    m_addButton->set_label("Add to Dialog");
    m_addButton->set_icon("add_new");
    UICOMP* toAdd[] = {m_itemTypes, m_itemLabel, m_groupState, m_enumerationOptions, m_defaultValue, m_addButton};
    m_availableItemsGroup->set_label("Items to Add");
    m_availableItemsGroup->set_members(static_cast<int>(std::size(toAdd)), toAdd);

    Velkor::UI::FW::SetIntegerProperty(m_usedItemsTree, "InitialHeight", ItemsUsedTreeHeight);
    m_deleteButton->set_icon("delete_sc");
    m_moveUpButton->set_icon("arrowup_sc");
    m_moveDownButton->set_icon("arrowdown_sc");
    UICOMP* used[] = {m_usedItemsTree, m_deleteButton, m_moveUpButton, m_moveDownButton};
    m_usedItemsGroup->set_label("Items Used");
    m_usedItemsGroup->set_members(static_cast<int>(std::size(used)), used);
    // The buttons form a column right of the tree.
    m_deleteButton->ask_dialog_layout().set_left_attachment(m_usedItemsTree);
    m_moveUpButton->ask_dialog_layout().set_top_attachment(m_deleteButton);
    m_moveUpButton->ask_dialog_layout().set_right_attachment(nullptr);
    m_moveDownButton->ask_dialog_layout().set_top_attachment(m_moveUpButton);
    m_moveDownButton->ask_dialog_layout().set_left_attachment(m_usedItemsTree);

    m_resetButton->set_label("Reset to Default");
    m_resetButton->set_icon("update_arrow_blue");
    UICOMP* reset[] = {m_resetButton};
    m_resetGroup->set_label("Reset");
    m_resetGroup->set_members(1, reset);
    Velkor::UI::FW::SetLogicalProperty(m_resetGroup, "Expanded", false);

    m_previewButton->set_label("Display Dialog");
    m_previewButton->set_icon("flashlight");
    UICOMP* preview[] = {m_previewButton};
    m_previewGroup->set_label("Preview");
    m_previewGroup->set_members(1, preview);
    m_previewGroup->set_visibility(false);
    m_previewButton->set_visibility(false);
}

void CustomizeSubopParameter::dialog_post_constructor(DLG_cb_data_s* shown)
{
    // The tree must exist before it is filled, as UpdateUsedItemsTree returns at once without it.
    // The inputs of the initial choice and the button states follow.
    CreateUsedItemsTreeApp();
    UpdateUsedItemsTree();
    OnItemTypeChanged();
    UsedItemsTreeSelectionCB();
    UICOMP::dialog_post_constructor(shown);
}

void CustomizeSubopParameter::CreateUsedItemsTreeApp()
{
    // The option record of every "Items Used" tree: expansion is told too.
    EASYTL_app_options options;
    options.notifyExpansion = true;
    set_m_usedItemsTreeApp(EASYTL_appFactory::Create(m_usedItemsTree->ask_tree_list(), "Items Used",
                                                     &CustomizeSubopParameter::UsedItemsTreeNotifyCb, this, options));
}

std::vector<EASYTL_node_t> CustomizeSubopParameter::SelectedRows() const
{
    // Order matters to callers: front() is the row selected first and back() the one selected
    // last. Code that needs tree order sorts its own copy.
    return m_usedItemsTreeApp ? m_usedItemsTreeApp->AskSelectedNodes() : std::vector<EASYTL_node_t>{};
}

void CustomizeSubopParameter::Reselect(const std::vector<EASYTL_node_t>& rows)
{
    m_usedItemsTreeApp->SelectNodes(rows);
    UsedItemsTreeSelectionCB();
}

// Closing items have no row; they end the level their group opened.
void CustomizeSubopParameter::UpdateUsedItemsTree()
{
    ListBuilder* builder = GetCompBuilder();
    if (!m_usedItemsTreeApp || !builder)
        return;
    m_usedItemsTreeApp->Clear();
    // A stack of the open groups, with the top level 0 at the bottom. For the items group, double,
    // closing, integer the rows are 1 at the top, 2 under 1, none for the closing item, and 4 at
    // the top again. Row numbers skip closing items, which keeps GetIndex a plain subtraction.
    std::vector<EASYTL_node_t> parents{0};
    const int count = builder->GetNumberOfItems();
    for (int item = 0; item < count; ++item) {
        if (builder->IsClosingItem(item)) {
            // A closing item without an open group must not remove the top level, or
            // parents.back() would have nothing to read.
            if (parents.size() > 1)
                parents.pop_back();
            continue;
        }
        std::string text;
        builder->GetItemString(item, text);
        const auto row = static_cast<EASYTL_node_t>(item + 1);
        m_usedItemsTreeApp->AddNode(parents.back(), row, text.c_str(), nullptr);
        if (builder->IsGroupItem(item))
            parents.push_back(row);
    }
}

// Clears the label, default value and options as well as choosing which inputs show, so a caller
// that displays an item must fill them afterwards, as UpdateAvailableItemsGroup does.
void CustomizeSubopParameter::OnItemTypeChanged()
{
    const int choice = m_itemTypes->ask_value();
    m_itemLabel->set_visibility(true);
    m_itemLabel->set_value("");
    m_groupState->set_visibility(choice == GroupChoice);
    m_defaultValue->set_visibility(HasDefaultValue(choice));
    m_defaultValue->set_value("");
    m_enumerationOptions->set_visibility(choice == EnumerationChoice);
    m_enumerationOptions->set_lines(0, nullptr);
}

int CustomizeSubopParameter::GetInsertIndex()
{
    const std::vector<EASYTL_node_t> rows = SelectedRows();
    // The row selected last decides the place, not the lowest one. With row 5 and then row 3
    // selected, the answer is item 2.
    return rows.empty() ? -1 : GetIndex(rows.back());
}

// Works in two steps: the builder adds the item by type and name, then the inputs that belong to
// the choice are written to it. The name is checked first, so an invalid one adds nothing. An
// empty name is ignored without a message.
void CustomizeSubopParameter::AddItem()
{
    ListBuilder* builder = GetCompBuilder();
    const std::string name = m_itemLabel->ask_value();
    if (!builder || !m_usedItemsTreeApp || name.empty())
        return;
    const int insertIndex = GetInsertIndex();
    const int choice = m_itemTypes->ask_value();
    const bool closed = m_groupState->ask_value() == Closed;
    const int type = BuilderType(choice, closed);
    if (int code = builder->IsNameValid(type, name.c_str()); code != 0) {
        CustomizeItems::Report(this, NameMessage(code));
        return;
    }
    const int returned = builder->AddItem(insertIndex, type, name.c_str());
    // A refused add leaves no new item to fill in.
    if (returned < 0)
        return;
    // The new item is taken to stand right after the insert position: after item 2 it is item 3,
    // and with nothing selected (-1) it is item 0.
    const int item = insertIndex + 1;
    if (HasDefaultValue(choice))
        builder->SetItemDefaultValue(item, m_defaultValue->ask_value());
    else if (choice == GroupChoice)
        builder->SetGroupOpen(item, !closed);
    else if (choice == EnumerationChoice)
        builder->SetItemOptions(item, Lines(m_enumerationOptions));
    UpdateUsedItemsTree();
    const int row = insertIndex >= 0 ? returned + 2 : returned;
    Reselect({static_cast<EASYTL_node_t>(row)});
}

void CustomizeSubopParameter::UpdateAvailableItemsGroup(EASYTL_node_t row)
{
    ListBuilder* builder = GetCompBuilder();
    if (!builder)
        return;
    const int item = GetIndex(row);
    // The values are gathered first and shown last, because OnItemTypeChanged in between clears
    // the inputs.
    std::string defaultValue;
    std::vector<std::string> options;
    if (builder->IsGroupItem(item)) {
        m_itemTypes->set_value(GroupChoice);
        m_groupState->set_value(builder->GetItemType(item) == ClosedGroupType ? Closed : Open);
    } else if (!builder->HasNothingToEdit(item)) {
        const int found = ChoiceOf(builder->GetItemType(item));
        // A type that no choice edits falls back to DoubleChoice: type 11 gives -1 from ChoiceOf
        // and is shown as a Double.
        const int choice = found == GroupChoice || found < 0 ? DoubleChoice : found;
        m_itemTypes->set_value(choice);
        if (HasDefaultValue(choice))
            defaultValue = builder->GetItemDefaultValue(item);
        else if (choice == EnumerationChoice)
            options = builder->GetItemOptions(item);
    }
    OnItemTypeChanged();
    m_itemLabel->set_value(builder->GetItemLabel(item).c_str());
    // The choice is read back from the widget because an item with nothing to edit leaves the
    // former choice in place; its default value or options then show empty.
    if (HasDefaultValue(m_itemTypes->ask_value()))
        m_defaultValue->set_value(defaultValue.c_str());
    if (m_itemTypes->ask_value() == EnumerationChoice)
        ShowLines(m_enumerationOptions, options);
}

CustomizeSubopParameter::SelectionStatus CustomizeSubopParameter::GetSelectionStatus()
{
    SelectionStatus status;
    ListBuilder* builder = GetCompBuilder();
    std::vector<EASYTL_node_t> rows = SelectedRows();
    if (!builder || rows.empty())
        return status;
    std::sort(rows.begin(), rows.end());
    bool anyGroup = false;
    bool allDeletable = true;
    for (EASYTL_node_t row : rows) {
        anyGroup = builder->IsGroupItem(GetIndex(row)) || anyGroup;
        allDeletable = builder->CanDeleteItem(GetIndex(row)) && allDeletable;
    }
    const bool single = rows.size() == 1;
    // A group can be deleted only as the single selected row, and one item that cannot be deleted
    // blocks the whole selection.
    status.canDelete = allDeletable && (single || !anyGroup);
    // Several rows move only as one run of consecutive items; a closing item
    // between two rows breaks the run.
    const bool block = single || (!anyGroup && rows.back() - rows.front() + 1 == rows.size());
    // In a run, highest - lowest + 1 equals the count: rows 3, 4 and 5 give 3 for three rows,
    // while rows 3 and 5 give 3 for two and cannot move. A move also needs a row to go past; 0
    // means there is none.
    status.canMoveUp = block && m_usedItemsTreeApp->AskPreviousRow(rows.front()) != 0;
    status.canMoveDown = block && m_usedItemsTreeApp->AskNextRow(rows.back()) != 0;
    return status;
}

void CustomizeSubopParameter::UsedItemsTreeSelectionCB()
{
    const SelectionStatus status = GetSelectionStatus();
    m_deleteButton->set_sensitivity(status.canDelete);
    m_moveUpButton->set_sensitivity(status.canMoveUp);
    m_moveDownButton->set_sensitivity(status.canMoveDown);
}

void CustomizeSubopParameter::UsedItemsTreeNotifyCb(EASYTL_app*, int reason, EASYTL_node_t, void* clientData)
{
    auto* editor = static_cast<CustomizeSubopParameter*>(clientData);
    if (!editor)
        return;
    if (reason == RowSelected || reason == RowDeselected) {
        editor->UsedItemsTreeSelectionCB();
        const std::vector<EASYTL_node_t> rows = editor->SelectedRows();
        // With several rows selected, the one selected first fills the inputs; with none, the
        // inputs keep what they show.
        if (!rows.empty())
            editor->UpdateAvailableItemsGroup(rows.front());
    } else if (reason == RowActivated) {
        editor->Delete();
    }
}

void CustomizeSubopParameter::Move(bool up)
{
    ListBuilder* builder = GetCompBuilder();
    std::vector<EASYTL_node_t> rows = SelectedRows();
    if (!builder || rows.empty())
        return;
    std::sort(rows.begin(), rows.end());
    std::vector<int> items;
    for (EASYTL_node_t row : rows)
        items.push_back(GetIndex(row));
    const int position = up ? builder->MoveItemsUp(items) : builder->MoveItemsDown(items);
    UpdateUsedItemsTree();
    const int first = up ? position : position + 1;
    std::vector<EASYTL_node_t> moved;
    // The moved items are taken to stand next to each other, so their new rows are counted up from
    // the first: first 4 with three rows selects 4, 5 and 6.
    for (std::size_t i = 0; i < rows.size(); ++i)
        moved.push_back(static_cast<EASYTL_node_t>(first + static_cast<int>(i)));
    m_usedItemsTreeApp->SelectNodes(moved);
    m_usedItemsTreeApp->ScrollIntoView(moved.front());
    UsedItemsTreeSelectionCB();
}

// A double-click deletes too, so the rule of the Delete button is checked here.
void CustomizeSubopParameter::Delete()
{
    ListBuilder* builder = GetCompBuilder();
    const std::vector<EASYTL_node_t> rows = SelectedRows();
    if (!builder || rows.empty() || !GetSelectionStatus().canDelete)
        return;
    std::vector<int> items;
    for (EASYTL_node_t row : rows)
        items.push_back(GetIndex(row));
    builder->DeleteItems(items);
    UpdateUsedItemsTree();
    // The same row number is used after the refill: with only item 2 (row 3) deleted, row 3 now
    // stands for the item that moved up into index 2.
    Reselect({rows.front()});
}

void CustomizeSubopParameter::UpdateLabel()
{
    ListBuilder* builder = GetCompBuilder();
    const std::vector<EASYTL_node_t> rows = SelectedRows();
    if (!builder || rows.size() != 1)
        return;
    const int item = GetIndex(rows.front());
    // The label input also serves new items. When the type input shows another choice than the
    // selected item's, the text is for AddItem and must not rename the selection.
    if (ChoiceOf(builder->GetItemType(item)) != m_itemTypes->ask_value())
        return;
    const std::string label = m_itemLabel->ask_value();
    // Entering the item's own name again renames nothing.
    if (label == builder->GetItemLabel(item))
        return;
    if (!builder->IsNameUnique(label.c_str())) {
        CustomizeItems::Report(this, "The name has already been used.");
        return;
    }
    builder->SetItemLabel(item, label.c_str());
    UpdateUsedItemsTree();
    Reselect(rows);
}

void CustomizeSubopParameter::UpdateGroupState()
{
    ListBuilder* builder = GetCompBuilder();
    const std::vector<EASYTL_node_t> rows = SelectedRows();
    if (builder && !rows.empty())
        builder->SetGroupOpen(GetIndex(rows.front()), m_groupState->ask_value() != Closed);
}

void CustomizeSubopParameter::UpdateDefaultValue()
{
    ListBuilder* builder = GetCompBuilder();
    const std::vector<EASYTL_node_t> rows = SelectedRows();
    // The item selected first is changed, the same one whose value UpdateAvailableItemsGroup
    // shows. With nothing selected the text just waits for AddItem.
    if (builder && !rows.empty())
        builder->SetItemDefaultValue(GetIndex(rows.front()), m_defaultValue->ask_value());
}

void CustomizeSubopParameter::UpdateEnumerationOptions()
{
    ListBuilder* builder = GetCompBuilder();
    const std::vector<EASYTL_node_t> rows = SelectedRows();
    if (builder && !rows.empty())
        builder->SetItemOptions(GetIndex(rows.front()), Lines(m_enumerationOptions));
}

// Handles one event per call: the first widget in this chain that reports one wins. The answer is
// UpdateNotHandled even after a branch has run.
OM::UpdateResult CustomizeSubopParameter::update()
{
    if (m_itemTypes->ask_event()) {
        OnItemTypeChanged();
    } else if (m_addButton->ask_event()) {
        AddItem();
    } else if (m_moveUpButton->ask_event()) {
        Move(true);
    } else if (m_moveDownButton->ask_event()) {
        Move(false);
    } else if (m_deleteButton->ask_event()) {
        Delete();
    } else if (m_resetButton->ask_event()) {
        if (ListBuilder* builder = GetCompBuilder())
            builder->ResetToDefault();
        UpdateUsedItemsTree();
        // The refill cleared the selection; the buttons follow it.
        UsedItemsTreeSelectionCB();
    } else if (m_itemLabel->ask_event()) {
        UpdateLabel();
    } else if (m_groupState->ask_event()) {
        UpdateGroupState();
    } else if (m_defaultValue->ask_event()) {
        UpdateDefaultValue();
    } else if (m_enumerationOptions->ask_event()) {
        UpdateEnumerationOptions();
    }
    return OM::UpdateNotHandled;
}

bool CustomizeSubopParameter::okay()
{
    ListBuilder* builder = GetCompBuilder();
    // AddItem checks the form of a name but not whether it is taken, so duplicates are looked for
    // here. While one remains, the base okay() is not reached.
    if (builder && !builder->AreAllNamesUnique()) {
        CustomizeItems::Report(this, "The Items Used list contains duplicate names.");
        return false;
    }
    return UICOMP::okay();
}

void CustomizeSubopParameter::on_cancel()
{
    // Edits go into the builder as they are made, so cancelling has to undo them there before the
    // base handles the cancel.
    if (ListBuilder* builder = GetCompBuilder())
        builder->ResetToInitial();
    UICOMP::on_cancel();
}

} // namespace Velkor::CamUI
