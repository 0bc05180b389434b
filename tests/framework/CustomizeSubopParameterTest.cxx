#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HostFixture.hxx"

#include "Probes.hxx"
#include "artisan/CustomizeSubopParameterBuilder.hxx"
#include "forma/Commands.hxx"
#include "frameset/Session.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CustomizeSubopParameter.hxx"
#include "navis/DataObject.hxx"

namespace Velkor {

using Editor = CamUI::CustomizeSubopParameter;
using ListBuilder = CamBuilder::CustomizeSubopParameter;
using Item = ListBuilder::Item;

namespace {

// Serves both as the key for the registry lookup and as the name the sessions are opened with, so
// the two uses cannot drift apart.
constexpr const char* ClassName = "Velkor::CamUI::CustomizeSubopParameter";
// The expected messages are compared whole, so each has to match the reported text character for
// character, wording and punctuation included.
constexpr const char* TooLong = "The name must be no more than 30 characters.";
constexpr const char* NoLetter = "The name must begin with a letter.";
constexpr const char* Illegal = "The specified name contains illegal characters. The name most only consist of "
                                "letters, digits, periods, underscores and dashes.";
// Reported when OK is pressed, while NameUsed answers a rename. Adding an item whose name is taken
// reports neither.
constexpr const char* Duplicate = "The Items Used list contains duplicate names.";
constexpr const char* NameUsed = "The name has already been used.";

// Leaves the remaining fields of Item at their defaults. Tests that need an item that may not be
// deleted set its deletable flag afterwards.
Item make(int type, const char* name, const char* value = "", std::vector<std::string> options = {})
{
    Item item;
    item.type = type;
    item.name = name;
    item.defaultValue = value;
    item.options = std::move(options);
    return item;
}

// Ends the nearest open group in the flat list. Each group item needs one after its members, as
// nesting is expressed by order alone.
Item closing() { return make(ListBuilder::ClosingItem, ""); }

// Rows:  1 Depth
//        2 Motion (group)
//          3 Count
//          4 Mode
//        6 Note
std::vector<Item> startingList()
{
    // Row numbers and indexes throughout the tests are counted from this order. The closing item
    // sits at index 4, which is why row 5 is missing and Note is row 6. Inserting or reordering
    // items here changes the expected values of nearly all the tests below.
    return {make(ListBuilder::DoubleItem, "Depth", "1.5"),
            make(ListBuilder::OpenGroupItem, "Motion"),
            make(ListBuilder::IntegerItem, "Count", "3"),
            make(ListBuilder::OptionItem, "Mode", "", {"A", "B"}),
            closing(),
            make(ListBuilder::StringItem, "Note")};
}

} // namespace

// Shared setup for the tests: a builder holding the starting list, a session that a test opens
// when it is ready, and helpers that act as the user or turn the list, the tree and the messages
// into plain values to compare. The helpers that reach the dialog go through m_session, so they
// need open() first, while names() needs just the builder.
class CustomizeSubopParameterTest : public HostTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the builder is created through the host.
        HostTest::SetUp();
        m_builder = host_create<ListBuilder>("Velkor::CamBuilder::CustomizeSubopParameter");
        m_builder->SetItems(startingList());
    }

    void TearDown() override
    {
        // The session works on the builder, so it has to end before the builder is deleted, and
        // both go before the base fixture is torn down.
        m_session.reset();
        OM_delete_object(m_builder);
        HostTest::TearDown();
    }

    // Opens the dialog on the builder as it stands, so a test that wants another list calls
    // SetItems first. Calling it again replaces the session: the new one is constructed before the
    // assignment destroys the old one.
    Editor* open()
    {
        // The host hands the builder itself to a dialog opened by class name.
        m_session = std::make_unique<frameset::Session>(ClassName, m_builder);
        return editor();
    }

    // Asks the session each time instead of keeping a pointer, so the result follows a reopened
    // dialog. The cast relies on the session having been opened with ClassName.
    Editor* editor() const { return static_cast<Editor*>(m_session->dialog()); }
    EASYTL_app* tree() const { return editor()->GetUsedItemsTreeApp(); }
    void press(UICOMP* widget) { m_session->deliver(widget); }

    // Setting the value is not enough to act as the user; the delivered event is what lets the
    // dialog react, for instance by showing the inputs for the new type.
    void choose(int choice)
    {
        editor()->GetItemTypes()->set_value(choice);
        press(editor()->GetItemTypes());
    }

    // Typed, then the user moves on to a button: no event of the field.
    void type(UICOMP* field, const char* text)
    {
        // Contrast with user_enters, used directly in the rename and edit tests: that one makes
        // the dialog apply the field to the selected item, whereas text entered here waits for the
        // button.
        frameset::user_types(field, text);
        frameset::user_commits(field);
    }

    // Goes the user's way: choice, label, button. The choice comes first so that the label belongs
    // to a new item of that type and is not taken as a rename of the selected one.
    void add(int choice, const char* name)
    {
        choose(choice);
        type(editor()->GetItemLabel(), name);
        press(editor()->GetAddButton());
    }

    // Takes the rows in click order, which matters to the add and delete tests, and needs at least
    // one row. A failed ASSERT_TRUE leaves this helper but not the calling test, which goes on
    // with whatever is selected.
    void select(std::vector<EASYTL_node_t> rows)
    {
        // The plain click drops any earlier selection, so tests can call this repeatedly without
        // clearing; the control clicks then extend it.
        ASSERT_TRUE(tree()->user_click(rows.front()));
        for (std::size_t i = 1; i < rows.size(); ++i)
            ASSERT_TRUE(tree()->user_ctrl_click(rows[i]));
    }

    // The builder's items as "name", closing items as "/".
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        // A slash is not allowed in a name entered in the dialog, so the mark for a closing item
        // cannot be mistaken for an item.
        for (const Item& item : m_builder->items())
            out.push_back(item.type == ListBuilder::ClosingItem ? "/" : item.name);
        return out;
    }

    // The tree's rows in tree order as "row<parent", top-level rows without parent.
    std::vector<std::string> rows() const
    {
        std::vector<std::string> out;
        // Relies on node 0 meaning no node: it ends the walk and, below, marks a row without a
        // parent. The starting list gives 1, 2, 3<2, 4<2, 6.
        for (EASYTL_node_t row = tree()->AskFirstNode(); row; row = tree()->AskNextNode(row)) {
            EASYTL_node_t parent = tree()->AskParent(row);
            out.push_back(std::to_string(row) + (parent ? "<" + std::to_string(parent) : ""));
        }
        return out;
    }

    // The messages reported to the user, from the `from`th on.
    std::vector<std::string> messages(std::size_t from = 0) const
    {
        std::vector<std::string> out;
        // Reads the log of recorded calls, so nothing has to be captured at the moment a message
        // appears.
        for (const auto& entry : standin::calls("UIFW::error"))
            out.push_back(shown_error(entry));
        // The smaller of the two numbers keeps the erase within the vector when fewer messages
        // exist than the caller skips; the result is then empty.
        out.erase(out.begin(), out.begin() + static_cast<long>(std::min(from, out.size())));
        return out;
    }

    // Builds the same text that messages() yields for one error, with the message in quotes
    // between the other two arguments, so that tests can compare whole entries.
    static std::string message(const char* text) { return "0, \"" + std::string(text) + "\", 0"; }

    // Turns the first selected row into an index into items(). The at(0) throws when nothing is
    // selected, which fails the test instead of reading past the end.
    int selectedIndex() const { return Editor::GetIndex(tree()->AskSelectedNodes().at(0)); }

    // Gives the sensitivity in the order Delete, Move Up, Move Down; the expected lists in the
    // tests depend on it.
    std::vector<bool> buttons() const
    {
        return {editor()->GetDeleteButton()->is_sensitive(), editor()->GetMoveUpButton()->is_sensitive(),
                editor()->GetMoveDownButton()->is_sensitive()};
    }

    // Owned by the fixture: created in SetUp and handed back to the host in TearDown. The dialog
    // edits this same object, so changes can be read here at once.
    ListBuilder* m_builder = nullptr;
    // Empty until open() is called, and left empty by the test that lets the host open the dialog
    // itself.
    std::unique_ptr<frameset::Session> m_session;
};

TEST_F(CustomizeSubopParameterTest, RegistersEighteenAttributesInOrder)
{
    const auto* record = OM::registry::find(std::string(ClassName));
    // Has to stop the test, because the next line dereferences the record.
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->parentName, "Velkor::UICOMP");
    const char* expected[] = {"m_compBuilder",  "m_usedItemsTreeApp", "m_availableItemsGroup", "m_itemTypes",
                              "m_itemLabel",    "m_groupState",       "m_enumerationOptions",  "m_defaultValue",
                              "m_addButton",    "m_usedItemsGroup",   "m_usedItemsTree",       "m_deleteButton",
                              "m_moveUpButton", "m_moveDownButton",   "m_resetGroup",          "m_resetButton",
                              "m_previewGroup", "m_previewButton"};
    ASSERT_EQ(record->attributes.size(), std::size(expected));
    // Looks up the expected name by the low 16 bits of the ordinal, so what is checked is the
    // numbering of the attributes, not the order in which the record happens to hold them.
    for (const auto* attribute : record->attributes)
        EXPECT_STREQ(attribute->attributeName, expected[attribute->attributeOrdinal & 0xFFFF]);
}

TEST_F(CustomizeSubopParameterTest, OpensWithTheListAsATreeAndTheInputsOfADouble)
{
    Editor* dialog = open();
    EXPECT_STREQ(dialog->ask_title(), "Customize Sub Dialog");
    // Number 5 belongs to the item that closes Motion, so the rows jump from 4 to 6.
    EXPECT_EQ(rows(), (std::vector<std::string>{"1", "2", "3<2", "4<2", "6"}));
    EXPECT_EQ(tree()->AskText(3), "Count (Integer)");
    EXPECT_EQ(tree()->ask_title(), "Items Used");
    EXPECT_TRUE(tree()->ask_options().notifyExpansion);
    // The position of a label is the choice value the dialog works with, from Group at 0 to Point
    // at 7, and the icons below have to follow the same order.
    EXPECT_EQ(dialog->GetItemTypes()->ask_choices(),
              (std::vector<std::string>{"Group", "Double", "Integer", "String", "Boolean", "Enumeration", "Vector",
                                        "Point"}));
    EXPECT_EQ(
        dialog->GetItemTypes()->ask_strings_property("Icons"),
        (std::vector<std::string>{"styler_block", "styler_real", "styler_integer", "styler_string", "styler_toggle",
                                  "styler_optionmenu", "styler_vector_tool", "styler_point_tool"}));
    EXPECT_EQ(dialog->GetGroupState()->ask_choices(), (std::vector<std::string>{"Open", "Closed"}));
    EXPECT_EQ(dialog->GetEnumerationOptions()->ask_integer_property("Height"), 4);
    EXPECT_EQ(dialog->GetUsedItemsTree()->ask_integer_property("InitialHeight"), 200);
    const struct {
        UICOMP_button* button;
        const char* icon;
    } icons[] = {{dialog->GetAddButton(), "add_new"},
                 {dialog->GetDeleteButton(), "delete_sc"},
                 {dialog->GetMoveUpButton(), "arrowup_sc"},
                 {dialog->GetMoveDownButton(), "arrowdown_sc"},
                 {dialog->GetResetButton(), "update_arrow_blue"},
                 {dialog->GetPreviewButton(), "flashlight"}};
    for (const auto& c : icons)
        EXPECT_EQ(c.button->ask_icon(), c.icon);
    // Delete, Move Up and Move Down form a column right of the tree.
    UICOMP* treeControl = dialog->GetUsedItemsTree();
    EXPECT_EQ(dialog->GetDeleteButton()->ask_dialog_layout().Ask(Side::Left).target, treeControl);
    const UIFW_dialog_layout& up = dialog->GetMoveUpButton()->ask_dialog_layout();
    EXPECT_EQ(up.Ask(Side::Top).target, dialog->GetDeleteButton());
    EXPECT_EQ(up.Ask(Side::Right).mode, Attachment::Cleared);
    const UIFW_dialog_layout& down = dialog->GetMoveDownButton()->ask_dialog_layout();
    EXPECT_EQ(down.Ask(Side::Top).target, dialog->GetMoveUpButton());
    EXPECT_EQ(down.Ask(Side::Left).target, treeControl);
    // Choice 0 is Group until a row says otherwise.
    EXPECT_TRUE(dialog->GetGroupState()->is_visible());
    EXPECT_FALSE(dialog->GetDefaultValue()->is_visible());
    // Nothing is selected when the dialog opens, so there is nothing to delete or move.
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false}));
}

TEST_F(CustomizeSubopParameterTest, ShowsTheListAndTheInputsOfTheSelectedItem)
{
    open();
    select({3});
    // Compares the whole widget tree in one go, so a changed title, order, nesting or visibility
    // shows up here. Selecting Count, an integer, hides the group state and enumeration inputs and
    // shows the default value. The item closing Motion adds no line.
    EXPECT_EQ(m_session->tree().text(), "Velkor::UICOMP_group \"Items to Add\"\n"
                                        "  Velkor::UICOMP_enum \"Dialog Item Type\"\n"
                                        "  Velkor::UICOMP_string \"Label\"\n"
                                        "  Velkor::UICOMP_enum \"Initial Group State\" [hidden]\n"
                                        "  Velkor::UICOMP_multiline_string \"Enumeration Items\" [hidden]\n"
                                        "  Velkor::UICOMP_string \"Default Value\"\n"
                                        "  Velkor::UICOMP_button \"Add to Dialog\"\n"
                                        "Velkor::UICOMP_group \"Items Used\"\n"
                                        "  Velkor::UICOMP_tree_control \"\"\n"
                                        "    - Depth (Double)\n"
                                        "    - Motion (Group)\n"
                                        "      - Count (Integer) [selected]\n"
                                        "      - Mode (Enumeration)\n"
                                        "    - Note (String)\n"
                                        "  Velkor::UICOMP_button \"\"\n"
                                        "  Velkor::UICOMP_button \"\"\n"
                                        "  Velkor::UICOMP_button \"\"\n"
                                        "Velkor::UICOMP_group \"Reset\" [collapsed]\n"
                                        "  Velkor::UICOMP_button \"Reset to Default\"\n"
                                        "Velkor::UICOMP_group \"Preview\" [hidden]\n"
                                        "  Velkor::UICOMP_button \"Display Dialog\" [hidden]\n");
}

TEST_F(CustomizeSubopParameterTest, AddRefusesNamesTheBuilderFindsInvalid)
{
    open();
    struct Case {
        std::string name;
        const char* message; // null: accepted
    };
    // The two long names sit on either side of the limit: 31 letters are refused and 30 accepted.
    // The underscore is refused as a first character but accepted later on, as the last name shows
    // together with the period, digit and dash.
    const Case cases[] = {
        {std::string(31, 'a'), TooLong},
        {std::string(30, 'b'), nullptr},
        {"1st", NoLetter},
        {"_depth", NoLetter},
        {"feed rate", Illegal},
        {"feed$", Illegal},
        {"Feed.rate_2-b", nullptr},
    };
    for (const Case& c : cases) {
        // The log and the list both grow from case to case, so each case is measured against the
        // counts taken just before it.
        const std::size_t reported = messages().size();
        const std::size_t before = m_builder->items().size();
        add(Editor::IntegerChoice, c.name.c_str());
        if (c.message) {
            EXPECT_EQ(messages(reported), std::vector<std::string>{message(c.message)}) << c.name;
            EXPECT_EQ(m_builder->items().size(), before) << c.name;
        } else {
            EXPECT_TRUE(messages(reported).empty()) << c.name;
            // Has to stop the test on failure, since the check after it relies on the new item
            // being present and selected.
            ASSERT_EQ(m_builder->items().size(), before + 1) << c.name;
            // Added after the row the last add selected.
            EXPECT_EQ(names().at(static_cast<std::size_t>(selectedIndex())), c.name);
        }
    }
}

TEST_F(CustomizeSubopParameterTest, AChoiceOutsideTheTableAddsAnItemWithNothingToEdit)
{
    Editor* dialog = open();
    // One past the last choice, Point at 7. It is set without delivering an event, and the add
    // still picks it up.
    dialog->GetItemTypes()->set_value(8);
    type(dialog->GetItemLabel(), "Extra");
    press(dialog->GetAddButton());
    EXPECT_EQ(m_builder->items().front().type, 11);
    // Moves the choice to a known value, so that the click below can show that selecting an item
    // of this type leaves the choice alone while still filling in the label.
    choose(Editor::StringChoice);
    ASSERT_TRUE(tree()->user_click(1));
    EXPECT_EQ(dialog->GetItemTypes()->ask_value(), Editor::StringChoice);
    EXPECT_STREQ(dialog->GetItemLabel()->ask_value(), "Extra");
}

TEST_F(CustomizeSubopParameterTest, AnEmptyLabelAddsNothing)
{
    open();
    add(Editor::StringChoice, "");
    EXPECT_EQ(m_builder->items().size(), startingList().size());
    // The empty label is caught before the name check is reached, so no message about the name can
    // come up either.
    EXPECT_EQ(standin::count("CustomizeSubopParameter::IsNameValid"), 0u);
}

TEST_F(CustomizeSubopParameterTest, AddingWithNothingSelectedPutsTheItemFirstWithItsDefaultValue)
{
    Editor* dialog = open();
    choose(Editor::DoubleChoice);
    type(dialog->GetItemLabel(), "Feed");
    type(dialog->GetDefaultValue(), "2.5");
    press(dialog->GetAddButton());
    const Item& added = m_builder->items().front();
    EXPECT_EQ(added.name, "Feed");
    EXPECT_EQ(added.type, ListBuilder::DoubleItem);
    EXPECT_EQ(added.defaultValue, "2.5");
    EXPECT_EQ(tree()->AskSelectedNodes(), std::vector<EASYTL_node_t>{1});
    EXPECT_EQ(tree()->AskText(1), "Feed (Double)");
    // The new item takes row 1 and pushes the rest down by one: Motion is now 3, its members 4 and
    // 5, its closing item takes 6 and Note is 7.
    EXPECT_EQ(rows(), (std::vector<std::string>{"1", "2", "3", "4<3", "5<3", "7"}));
}

TEST_F(CustomizeSubopParameterTest, AddingGoesAfterTheLastSelectedRow)
{
    struct Case {
        std::vector<EASYTL_node_t> selected;
        std::vector<std::string> names;
        EASYTL_node_t newRow;
        EASYTL_node_t parent;
    };
    // Last means last clicked, not lowest in the tree: with 6 clicked before 3, the item lands
    // behind Count at row 4, inside Motion. After a selected group, the next position in the list
    // is already inside it, so the item becomes the group's first member, at row 3 with parent 2.
    const Case cases[] = {
        {{1}, {"Depth", "Angle", "Motion", "Count", "Mode", "/", "Note"}, 2, 0},
        {{6, 3}, {"Depth", "Motion", "Count", "Angle", "Mode", "/", "Note"}, 4, 2},
        {{2}, {"Depth", "Motion", "Angle", "Count", "Mode", "/", "Note"}, 3, 2},
        {{6}, {"Depth", "Motion", "Count", "Mode", "/", "Note", "Angle"}, 7, 0},
    };
    for (const Case& c : cases) {
        // Each case starts from the unchanged list and a new dialog, otherwise the Angle added by
        // the case before would shift the rows. The list has to be set before the dialog opens on
        // it.
        m_builder->SetItems(startingList());
        open();
        select(c.selected);
        add(Editor::StringChoice, "Angle");
        EXPECT_EQ(names(), c.names) << c.newRow;
        EXPECT_EQ(tree()->AskSelectedNodes(), std::vector<EASYTL_node_t>{c.newRow});
        EXPECT_EQ(tree()->AskText(c.newRow), "Angle (String)");
        EXPECT_EQ(tree()->AskParent(c.newRow), c.parent);
    }
}

TEST_F(CustomizeSubopParameterTest, AnEnumerationTakesOneOptionPerLine)
{
    Editor* dialog = open();
    choose(Editor::EnumerationChoice);
    EXPECT_TRUE(dialog->GetEnumerationOptions()->is_visible());
    EXPECT_FALSE(dialog->GetDefaultValue()->is_visible());
    type(dialog->GetItemLabel(), "Side");
    const char* lines[] = {"Left", "Right", "Both"};
    // The count has to match the number of strings in the array.
    dialog->GetEnumerationOptions()->set_lines(3, lines);
    press(dialog->GetAddButton());
    const Item& added = m_builder->items().front();
    EXPECT_EQ(added.type, ListBuilder::OptionItem);
    EXPECT_EQ(added.options, (std::vector<std::string>{"Left", "Right", "Both"}));
}

TEST_F(CustomizeSubopParameterTest, AClosedGroupComesWithItsClosingItemAndTakesTheNextItem)
{
    Editor* dialog = open();
    choose(Editor::GroupChoice);
    dialog->GetGroupState()->set_value(Editor::Closed);
    type(dialog->GetItemLabel(), "Extras");
    press(dialog->GetAddButton());
    EXPECT_EQ(m_builder->items()[0].type, ListBuilder::ClosedGroupItem);
    EXPECT_EQ(m_builder->items()[1].type, ListBuilder::ClosingItem);
    // The new group is selected: the next item goes inside it.
    add(Editor::BooleanChoice, "Flag");
    // Flag landed between Extras and its closing item, which shows that the closing item was added
    // along with the group. Without it the items behind would have become members of Extras.
    EXPECT_EQ(names(),
              (std::vector<std::string>{"Extras", "Flag", "/", "Depth", "Motion", "Count", "Mode", "/", "Note"}));
    EXPECT_EQ(tree()->AskParent(2), 1u);
    EXPECT_EQ(m_builder->items()[1].type, ListBuilder::BooleanItem);
}

TEST_F(CustomizeSubopParameterTest, SelectingARowBringsTheInputsInLine)
{
    std::vector<Item> list = startingList();
    list[1].type = ListBuilder::ClosedGroupItem;
    // Comes after Note at index 6, hence row 7, with a type the dialog has no inputs for.
    list.push_back(make(12, "Marker"));
    m_builder->SetItems(list);
    Editor* dialog = open();
    struct Case {
        EASYTL_node_t row;
        int choice;
        const char* label;
        const char* value;
        std::vector<std::string> options;
        bool groupShown;
        bool valueShown;
        bool optionsShown;
    };
    // The order matters for the last case: row 7 leaves the choice as it was, so it has to follow
    // row 6, which sets it to String. Row 6 itself shows none of the three inputs, since a string
    // item has no default value to edit here.
    const Case cases[] = {
        {1, Editor::DoubleChoice, "Depth", "1.5", {}, false, true, false},
        {2, Editor::GroupChoice, "Motion", "", {}, true, false, false},
        {3, Editor::IntegerChoice, "Count", "3", {}, false, true, false},
        {4, Editor::EnumerationChoice, "Mode", "", {"A", "B"}, false, false, true},
        {6, Editor::StringChoice, "Note", "", {}, false, false, false},
        // Nothing to edit: the choice stays String.
        {7, Editor::StringChoice, "Marker", "", {}, false, false, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(tree()->user_click(c.row));
        EXPECT_EQ(dialog->GetItemTypes()->ask_value(), c.choice) << c.row;
        EXPECT_STREQ(dialog->GetItemLabel()->ask_value(), c.label);
        EXPECT_STREQ(dialog->GetDefaultValue()->ask_value(), c.value);
        EXPECT_EQ(dialog->GetEnumerationOptions()->ask_lines(), c.options);
        EXPECT_EQ(dialog->GetGroupState()->is_visible(), c.groupShown) << c.row;
        EXPECT_EQ(dialog->GetDefaultValue()->is_visible(), c.valueShown) << c.row;
        EXPECT_EQ(dialog->GetEnumerationOptions()->is_visible(), c.optionsShown) << c.row;
    }
    // Motion was turned into a closed group above, so selecting it has to bring up Closed, not the
    // state of an open group.
    ASSERT_TRUE(tree()->user_click(2));
    EXPECT_EQ(dialog->GetGroupState()->ask_value(), Editor::Closed);
}

TEST_F(CustomizeSubopParameterTest, EditingInputsChangesTheFirstSelectedItem)
{
    Editor* dialog = open();
    select({3});
    frameset::user_types(dialog->GetDefaultValue(), "7");
    // Enter is what sends the field's event; the selected item changes without the Add button.
    frameset::user_enters(dialog->GetDefaultValue());
    EXPECT_EQ(m_builder->items()[2].defaultValue, "7");
    select({4});
    const char* lines[] = {"X", "Y", "Z"};
    dialog->GetEnumerationOptions()->set_lines(3, lines);
    // The lines were set directly, so the event has to be delivered for the dialog to pass them on
    // to the item. The group state below works the same way.
    press(dialog->GetEnumerationOptions());
    EXPECT_EQ(m_builder->items()[3].options, (std::vector<std::string>{"X", "Y", "Z"}));
    select({2});
    dialog->GetGroupState()->set_value(Editor::Closed);
    press(dialog->GetGroupState());
    // Open and closed groups are different item types, so changing the state changes the type and
    // leaves the item in its place.
    EXPECT_EQ(m_builder->items()[1].type, ListBuilder::ClosedGroupItem);
}

TEST_F(CustomizeSubopParameterTest, TheLabelRenamesTheSelectedItemOfTheChosenType)
{
    Editor* dialog = open();
    select({3});
    frameset::user_types(dialog->GetItemLabel(), "Total");
    frameset::user_enters(dialog->GetItemLabel());
    EXPECT_EQ(m_builder->items()[2].name, "Total");
    EXPECT_EQ(tree()->AskText(3), "Total (Integer)");
    // The row's text shows the new name, and the selection has to survive that update so the user
    // can go on editing the same item.
    EXPECT_EQ(tree()->AskSelectedNodes(), std::vector<EASYTL_node_t>{3});

    frameset::user_types(dialog->GetItemLabel(), "Depth");
    frameset::user_enters(dialog->GetItemLabel());
    // The name belongs to the item in row 1. The rename is refused on the spot and the old name
    // stays, unlike an add, which lets the duplicate in until OK.
    EXPECT_EQ(messages(), std::vector<std::string>{message(NameUsed)});
    EXPECT_EQ(m_builder->items()[2].name, "Total");

    // Entering its own name again is no duplicate.
    frameset::user_types(dialog->GetItemLabel(), "Total");
    frameset::user_enters(dialog->GetItemLabel());
    // Still the one message from the refused rename above; the log is not emptied in between.
    EXPECT_EQ(messages().size(), 1u);

    // Another type chosen: the label is for a new item, not a rename.
    choose(Editor::StringChoice);
    frameset::user_types(dialog->GetItemLabel(), "Other");
    frameset::user_enters(dialog->GetItemLabel());
    EXPECT_EQ(m_builder->items()[2].name, "Total");
}

TEST_F(CustomizeSubopParameterTest, ButtonsFollowTheSelection)
{
    std::vector<Item> list = startingList();
    // Index 5 is Note, row 6, the last item in the list.
    list[5].deletable = false;
    m_builder->SetItems(list);
    open();
    struct Case {
        std::vector<EASYTL_node_t> selected;
        std::vector<bool> deleteUpDown;
    };
    // Row 1 has nothing above it to move past and row 6 nothing below. Several rows can move when
    // they lie next to each other in the list, in whichever order they were clicked: 3 and 4
    // qualify, 1 and 3 do not, though those two can still be deleted.
    const Case cases[] = {
        {{1}, {true, false, true}},      {{2}, {true, true, true}},    {{4}, {true, true, true}},
        {{6}, {false, true, false}},     {{3, 4}, {true, true, true}}, {{4, 3}, {true, true, true}},
        {{1, 2}, {false, false, false}}, // a group among several rows
        {{1, 3}, {true, false, false}},  // not one block
        {{4, 6}, {false, false, false}}, // a closing item between them; Note may not go
    };
    for (const Case& c : cases) {
        select(c.selected);
        EXPECT_EQ(buttons(), c.deleteUpDown) << c.selected.front() << "," << c.selected.back();
    }
}

TEST_F(CustomizeSubopParameterTest, MovingReselectsTheMovedRows)
{
    Editor* dialog = open();
    select({6});
    press(dialog->GetMoveUpButton());
    // Moving goes one place in the flat list, so Note steps over the closing item and becomes the
    // last member of Motion, at row 5 with parent 2, without passing Mode.
    EXPECT_EQ(names(), (std::vector<std::string>{"Depth", "Motion", "Count", "Mode", "Note", "/"}));
    EXPECT_EQ(tree()->AskSelectedNodes(), std::vector<EASYTL_node_t>{5});
    EXPECT_EQ(tree()->AskParent(5), 2u);
    EXPECT_EQ(tree()->AskScrolledTo(), 5u);

    select({3, 4});
    press(dialog->GetMoveDownButton());
    // Note, the row below the block, changes places with both rows at once, and Count and Mode
    // keep their order.
    EXPECT_EQ(names(), (std::vector<std::string>{"Depth", "Motion", "Note", "Count", "Mode", "/"}));
    EXPECT_EQ(tree()->AskSelectedNodes(), (std::vector<EASYTL_node_t>{4, 5}));

    select({4, 5});
    press(dialog->GetMoveUpButton());
    // Nothing is selected again in between, so this press works only if the first one reselected
    // the moved rows. The first step puts the two ahead of Note, the second takes them out of the
    // group ahead of Motion.
    press(dialog->GetMoveUpButton());
    EXPECT_EQ(names(), (std::vector<std::string>{"Depth", "Count", "Mode", "Motion", "Note", "/"}));
    EXPECT_EQ(tree()->AskSelectedNodes(), (std::vector<EASYTL_node_t>{2, 3}));
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, true}));

    // A group moves with its members.
    select({4});
    press(dialog->GetMoveUpButton());
    // Motion, Note and the closing item pass Mode as one block, from index 3 to index 2, so Mode
    // ends up behind the group and not inside it.
    EXPECT_EQ(names(), (std::vector<std::string>{"Depth", "Count", "Motion", "Note", "/", "Mode"}));
    EXPECT_EQ(tree()->AskSelectedNodes(), std::vector<EASYTL_node_t>{3});
}

TEST_F(CustomizeSubopParameterTest, DeleteRemovesTheSelectedItemsAndSelectsTheFirstRowNumberAgain)
{
    Editor* dialog = open();
    select({4, 3});
    press(dialog->GetDeleteButton());
    EXPECT_EQ(names(), (std::vector<std::string>{"Depth", "Motion", "/", "Note"}));
    // Row 4 was clicked first, and after the delete the number 4 belongs to Note. Number 3 now
    // falls to the closing item, which has no row.
    EXPECT_EQ(tree()->AskSelectedNodes(), std::vector<EASYTL_node_t>{4});
    EXPECT_EQ(tree()->AskText(4), "Note (String)");

    // A group goes with its members and closing item.
    select({2});
    press(dialog->GetDeleteButton());
    EXPECT_EQ(names(), (std::vector<std::string>{"Depth", "Note"}));
    EXPECT_EQ(tree()->AskSelectedNodes(), std::vector<EASYTL_node_t>{2});
}

TEST_F(CustomizeSubopParameterTest, DoubleClickDeletesOnlyWhatDeleteWouldDelete)
{
    std::vector<Item> list = startingList();
    // Depth may not be deleted, so its Delete button is off and the double click has to follow
    // suit.
    list[0].deletable = false;
    m_builder->SetItems(list);
    open();
    select({1});
    ASSERT_TRUE(tree()->user_activate(1));
    EXPECT_EQ(m_builder->items().size(), list.size());
    // The delete request does not even reach the builder; the unchanged size alone would not show
    // that.
    EXPECT_EQ(standin::count("CustomizeSubopParameter::DeleteItems"), 0u);

    select({6});
    ASSERT_TRUE(tree()->user_activate(6));
    EXPECT_EQ(names(), (std::vector<std::string>{"Depth", "Motion", "Count", "Mode", "/"}));
}

TEST_F(CustomizeSubopParameterTest, ResetToDefaultRefillsTheTreeFromTheDefaults)
{
    // The defaults are a separate list: the dialog opens with the starting list and takes these
    // over when Reset is pressed.
    m_builder->SetDefaultItems(
        {make(ListBuilder::OpenGroupItem, "Basics"), make(ListBuilder::DoubleItem, "Depth"), closing()});
    Editor* dialog = open();
    select({3});
    press(dialog->GetResetButton());
    EXPECT_EQ(names(), (std::vector<std::string>{"Basics", "Depth", "/"}));
    EXPECT_EQ(rows(), (std::vector<std::string>{"1", "2<1"}));
    // The row selected before the reset is not selected again, so the buttons go back to the state
    // of an empty selection.
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false}));
}

TEST_F(CustomizeSubopParameterTest, OkIsRefusedWhileTwoItemsShareAName)
{
    Editor* dialog = open();
    // With nothing selected the new item goes to the top, so the list now begins with an integer
    // Depth followed by the original double. The add succeeds without a message.
    add(Editor::IntegerChoice, "Depth");
    EXPECT_FALSE(m_session->ok());
    EXPECT_TRUE(m_session->is_open());
    EXPECT_EQ(messages(), std::vector<std::string>{message(Duplicate)});

    // The choice is still Integer and row 1 is the integer just added, so the label counts as a
    // rename and resolves the clash.
    select({1});
    frameset::user_types(dialog->GetItemLabel(), "Height");
    frameset::user_enters(dialog->GetItemLabel());
    EXPECT_TRUE(m_session->ok());
    EXPECT_FALSE(m_session->is_open());
    EXPECT_EQ(names(), (std::vector<std::string>{"Height", "Depth", "Motion", "Count", "Mode", "/", "Note"}));
}

TEST_F(CustomizeSubopParameterTest, CancelRestoresTheListAsOpened)
{
    Editor* dialog = open();
    add(Editor::DoubleChoice, "Feed");
    // Feed was added at the top, so row 3 is now Motion, and the delete takes the whole group with
    // it.
    select({3});
    press(dialog->GetDeleteButton());
    // Makes sure there is something to undo; otherwise the comparison after the cancel would prove
    // nothing.
    ASSERT_NE(names(), (std::vector<std::string>{"Depth", "Motion", "Count", "Mode", "/", "Note"}));
    m_session->cancel();
    EXPECT_EQ(names(), (std::vector<std::string>{"Depth", "Motion", "Count", "Mode", "/", "Note"}));
    EXPECT_EQ(standin::count("CustomizeSubopParameter::ResetToInitial"), 1u);
}

// The route of the sub-operation editor: by class name on the list builder.
TEST_F(CustomizeSubopParameterTest, OpensByClassNameOnTheListBuilder)
{
    struct Case {
        int answer;
        int result;
        std::vector<std::string> names;
    };
    // The scripted answer also comes back as the result. With -2 the item added in the dialog
    // stays, with -3 the list is back to what it was before the call.
    const Case cases[] = {
        {-2, -2, {"Step", "Depth", "Motion", "Count", "Mode", "/", "Note"}},
        {-3, -3, {"Depth", "Motion", "Count", "Mode", "/", "Note"}},
    };
    for (const Case& c : cases) {
        m_builder->SetItems(startingList());
        // The driver and the answer both have to be in place before the edit command runs, because
        // that call opens the dialog and returns after it has been answered. The session belongs
        // to the host here and m_session is empty, so the fixture's helpers for the dialog cannot
        // be used.
        frameset::drive_next_dialog([](frameset::Session& session) {
            auto* dialog = static_cast<Editor*>(session.dialog());
            dialog->GetItemTypes()->set_value(Editor::IntegerChoice);
            session.deliver(dialog->GetItemTypes());
            dialog->GetItemLabel()->set_value("Step");
            session.deliver(dialog->GetAddButton());
        });
        standin::script_answer("edit command", c.answer);
        EXPECT_EQ(UIFW_edit_command(ClassName, m_builder, nullptr), c.result);
        EXPECT_EQ(names(), c.names);
    }
}

} // namespace Velkor
