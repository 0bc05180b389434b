// The dialog customisation editor opened by the host on a customisation
// builder: set-up, additions, refusals, renames, moves, resets and previews.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "Probes.hxx"
#include "artisan/CustomizeBuilder.hxx"
#include "forma/DialogItemCopies.hxx"
#include "frameset/Session.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "machina/Param.hxx"
#include "navis/DialogPreview.hxx"
#include "scribe/Journal.hxx"

namespace Velkor {

using Velkor::CamBuilder::CustomizeBuilder;

namespace {

// Reduces items to their codes in list order, so that a whole list can be compared at once; titles
// are left out and need their own checks.
std::vector<int> CodesOf(const std::vector<CAM_item_id_s>& items)
{
    std::vector<int> codes;
    for (const CAM_item_id_s& item : items)
        codes.push_back(item.code);
    return codes;
}

// Has the form in which reported_errors() gives an entry: code, quoted text, 0. The line breaks
// belong to the expected text.
const char* const EmptyLabel =
    "0, \"The label specified does not contain\nany characters. Specify at least one\ncharacter for the label.\", 0";

// The values are positions in the m_dialogItemType choice, so the order here must follow the
// widget's. Customizable is 0 and Picture 10; the twelfth choice, "User Defined Move Type" at 11,
// has no name here.
enum Type { Customizable, Group, TabPage, ScrolledArea, GroupArea, Label, Separator, StartEvents, EndEvents,
            AllOther, Picture };

} // namespace

// Runs the editor on a builder the test can inspect. Helpers act on widgets found by attribute
// name, as a user would, and results are read both from the builder's lists and from the trees. A
// node number in the used tree is the item's place in the custom list counted from 1. Closing
// entries take a number but have no row: in {1017, 1018, 1016} the picture is node 3.
class CustomizeEditorTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        builder = host_create<CustomizeBuilder>("Velkor::CamBuilder::CustomizeBuilder");
        // Depth, Step and Stock are offered in "Items to Add" unless a test sets another list.
        // They stay offered even when the custom list already holds the same codes.
        builder->SetAvailableList({make_item(7, "Depth"), make_item(8, "Step"), make_item(9, "Stock")});
    }

    void TearDown() override
    {
        // The dialog works on the builder and on the parameter object, so it closes before they
        // are deleted. The copies are counted after that, when no owner of a list is left.
        session.reset();
        OM_delete_object(builder);
        OM_delete_object(param);
        EXPECT_EQ(forma::live_dialog_item_copies(), 0) << "list copies left unfreed";
        HostTest::TearDown();
    }

    void Open(const std::vector<CAM_item_id_s>& items)
    {
        builder->SetCustomList(items);
        // The builder needs its list before the dialog opens and fills its trees. A test that
        // opens repeatedly resets the session first, because make_unique would otherwise build the
        // new dialog while the old one is still open.
        session = std::make_unique<frameset::Session>("Velkor::CamUI::Customize", builder);
    }

    // The default type is enough for deliver() and for asking visibility or sensitivity; name the
    // widget's type to reach its value.
    template <class T = UICOMP>
    T* W(const char* attribute) const
    {
        return attribute_member<T*>(session->dialog(), attribute);
    }

    EASYTL_app* Used() const { return W<UICOMP_tree_control>("m_treeUsedItems")->ask_app(); }
    EASYTL_app* Available() const { return W<UICOMP_tree_control>("m_treeAvailItems")->ask_app(); }
    UICOMP_enum* TypeChoice() const { return W<UICOMP_enum>("m_dialogItemType"); }

    // Sends the button's event without asking whether the button is sensitive; tests check that
    // through Sensitive().
    void Press(const char* button) { session->deliver(W(button)); }

    void Choose(int type)
    {
        // The value is set before the event is delivered, because the dialog reads the widget when
        // it hears of the change.
        TypeChoice()->set_value(type);
        session->deliver(TypeChoice());
    }

    // Types a label and lets the dialog hear of it, which renames the selected row. Add() sets the
    // label without delivering it, so the text serves the new item alone.
    void Enter(const char* text)
    {
        W<UICOMP_string>("m_label")->set_value(text);
        session->deliver(W("m_label"));
    }

    // Adds an item of `type` with `label` as the user does.
    void Add(int type, const char* label = "")
    {
        // The type comes first, since choosing it empties the label; a label set earlier would be
        // lost.
        Choose(type);
        W<UICOMP_string>("m_label")->set_value(label);
        Press("m_btnAddToDlg");
    }

    // Reads the builder's list, which also holds the closing codes 1011 and 1018 that have no row
    // in the tree.
    std::vector<int> Codes() const { return CodesOf(builder->custom_list()); }

    std::vector<std::string> UsedTexts() const
    {
        std::vector<std::string> texts;
        // Walks the rows from top to bottom, nested ones included, until node 0 marks the end.
        for (EASYTL_node_t node = Used()->AskFirstNode(); node != 0; node = Used()->AskNextNode(node))
            texts.push_back(Used()->AskText(node));
        return texts;
    }

    bool Sensitive(const char* button) const { return W(button)->is_sensitive(); }

    CustomizeBuilder* builder = nullptr;
    PARAM* param = nullptr;
    std::unique_ptr<frameset::Session> session;
};

TEST_F(CustomizeEditorTest, AnotherDataObjectIsNoBuilder)
{
    // Kept in the fixture's member so that TearDown deletes it even though the constructor throws.
    param = host_create<PARAM>("Velkor::PARAM");
    try {
        frameset::Session other("Velkor::CamUI::Customize", param);
        FAIL() << "opened without a customisation builder";
    } catch (const Error::InternalFault& fault) {
        EXPECT_NE(std::string(fault.what()).find("No Builder"), std::string::npos);
    }
}

TEST_F(CustomizeEditorTest, SetsUpTheWidgetsForTheBuilder)
{
    // The numbers are positions in the type choice: customizable item, group and separator. The
    // loop below expects these three to be visible and the other nine hidden.
    builder->SetItemTypes({0, 1, 6});
    builder->SetSubDialogsOffered(true);
    Open({make_item(1010, "Main"), make_item(7, "Depth"), make_item(1011), make_item(1000)});

    EXPECT_TRUE(session->options().hides_apply());
    EXPECT_FALSE(session->options().may_dock());
    EXPECT_STREQ(session->dialog()->ask_title(), "Customize Dialog");
    ASSERT_EQ(TypeChoice()->ask_choices().size(), 12u);
    EXPECT_EQ(TypeChoice()->ask_choices()[11], "User Defined Move Type");
    for (int type = 0; type < 12; ++type)
        EXPECT_EQ(TypeChoice()->ask_option_visibility(type), type == 0 || type == 1 || type == 6) << type;
    EXPECT_TRUE(W("m_btnEditSubDialog")->is_visible());
    EXPECT_FALSE(W<UICOMP_group>("m_grpReset")->ask_expanded());
    EXPECT_FALSE(W("m_label")->is_visible());
    EXPECT_TRUE(W("m_treeAvailItems")->is_visible());

    EXPECT_TRUE(Used()->ask_options().notifyExpansion);
    EXPECT_FALSE(Available()->ask_options().notifyExpansion);
    // Four list entries give three rows: 1011 closes the tab page and is not shown. Depth lies
    // between 1010 and 1011 and so becomes a child of row 1.
    EXPECT_EQ(UsedTexts(), (std::vector<std::string>{"Tab Page: Main", "Depth", "---------------"}));
    EXPECT_EQ(Used()->AskParent(2), 1u);
    EXPECT_EQ(Available()->AskNodeCount(), 3);
}

TEST_F(CustomizeEditorTest, SubDialogButtonHiddenWhenNotOffered)
{
    Open({make_item(7, "Depth")});
    EXPECT_FALSE(W("m_btnEditSubDialog")->is_visible());
}

TEST_F(CustomizeEditorTest, NewItemsGoWhereTheSelectionSays)
{
    // Tab page "P" { Depth } then Stock.
    const std::vector<CAM_item_id_s> list{make_item(1010, "P"), make_item(7, "Depth"), make_item(1011), make_item(9, "Stock")};
    // With no selection the new item goes to the head of the list. With the page selected, another
    // page goes behind its closing 1011, while a label goes inside as the last child: {1010, 7,
    // 1011, 9} becomes {1010, 7, 1001, 1011, 9}. With an ordinary row selected the item follows
    // that row.
    struct Case {
        int selected; // row, 0 for none
        int type;
        const char* label;
        std::vector<int> codes;
    } cases[] = {
        {0, Separator, "", {1000, 1010, 7, 1011, 9}},
        {1, TabPage, "Q", {1010, 7, 1011, 1010, 1011, 9}},
        {1, Label, "Note", {1010, 7, 1001, 1011, 9}},
        {2, Separator, "", {1010, 7, 1000, 1011, 9}},
    };
    for (const Case& c : cases) {
        Open(list);
        if (c.selected)
            Used()->user_click(c.selected);
        Add(c.type, c.label);
        EXPECT_EQ(Codes(), c.codes) << "row " << c.selected << " type " << c.type;
        session.reset();
    }
}

TEST_F(CustomizeEditorTest, AddsItemsToAddAndEventsAtTheInsertPosition)
{
    // The first list holds start events and the second end events. An event without a title is
    // shown as "All Events".
    builder->SetEventLists({make_item(4118, ""), make_item(4118, "Coolant")}, {make_item(4119, "Stop")});
    Open({make_item(9, "Stock")});
    Used()->user_click(1);
    Choose(Customizable);
    // A click and a ctrl-click select two rows, which one press adds together and in order behind
    // Stock. Both leave the available list, so only 9 remains there.
    Available()->user_click(1);
    Available()->user_ctrl_click(2);
    Press("m_btnAddToDlg");
    EXPECT_EQ(Codes(), (std::vector<int>{9, 7, 8}));
    EXPECT_EQ(CodesOf(builder->available_list()), (std::vector<int>{9}));
    // The added rows become the selection, so the next addition follows them: the event lands at
    // index 3, behind Step.
    EXPECT_EQ(Used()->AskSelectedNodes(), (std::vector<EASYTL_node_t>{2, 3}));

    Choose(StartEvents);
    EXPECT_EQ(Available()->AskText(1), "All Events");
    Available()->user_click(2);
    Press("m_btnAddToDlg");
    EXPECT_EQ(Codes(), (std::vector<int>{9, 7, 8, 4118}));
    EXPECT_STREQ(builder->custom_list()[3].title, "Coolant");
    EXPECT_EQ(Available()->AskSelectedNodes(), (std::vector<EASYTL_node_t>{1}));
}

TEST_F(CustomizeEditorTest, GroupRefusingTheItemChangesNothing)
{
    builder->RefuseInGroups(1000);
    Open({make_item(1017, "G"), make_item(7, "Depth"), make_item(1018)});
    Used()->user_click(1);
    Add(Separator);
    EXPECT_EQ(reported_errors(), (std::vector<std::string>{"0, \"This item cannot be added to this group.\", 0"}));
    EXPECT_EQ(Codes(), (std::vector<int>{1017, 7, 1018}));
    // The group is asked before the builder is told to add anything, so there is no half-made
    // change to undo.
    EXPECT_EQ(standin::count("CustomizeBuilder::AddSeparator"), 0u);
}

TEST_F(CustomizeEditorTest, RefusedChangeLeavesListAndTreesAsTheyWere)
{
    // Pairs one of the editor's list checks with the status it is made to answer, so each pass
    // meets a single objection.
    struct Case {
        const char* check;
        int status;
    };
    // Every refusing status of every check; page items 7 is no refusal.
    const Case cases[] = {
        {"UI_CSTD_check_scroll_items", 1},         {"UI_CSTD_check_scroll_items", 2},
        {"UI_CSTD_check_group_items", 5},          {"UI_CSTD_check_group_items", 6},
        {"UI_CSTD_check_more_less_items", 13},     {"UI_CSTD_check_more_less_items", 14},
        {"UI_CSTD_check_more_less_item_count", 17}, {"UI_CSTD_check_all_para_item_count", 20},
        {"UI_CSTD_check_nested_items", 21},        {"UI_CSTD_check_unallowed_item_on_page", 24},
        {"UI_CSTD_check_page_items", 9},           {"UI_CSTD_check_page_items", 10},
        {"UI_CSTD_check_page_outside", 1},         {"UI_CSTD_check_page_items", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.check) + " " + std::to_string(c.status));
        Open({make_item(7, "Depth")});
        Used()->user_click(1);
        const std::vector<std::string> before = UsedTexts();
        // The log runs on through all passes, so the count is compared with its value just before
        // this addition.
        const std::size_t updates = standin::count("CustomizeBuilder::UpdateCustomList");
        // Scripted after opening, so that the answer meets the addition and not the filling of the
        // dialog.
        standin::script_answer(c.check, c.status);
        Add(Separator);
        const bool refused = c.status != 7;
        EXPECT_EQ(Codes().size(), refused ? 1u : 2u);
        // The separator would follow the selected row 1, so Depth stays in front whether or not
        // the change goes through.
        EXPECT_EQ(Codes().front(), 7);
        if (refused) {
            EXPECT_EQ(UsedTexts(), before);
        }
        EXPECT_EQ(standin::count("CustomizeBuilder::UpdateCustomList"), updates + (refused ? 0u : 1u));
        // Not even a refusal shows up among the reported errors here, unlike the group's refusal
        // in the test above.
        EXPECT_TRUE(reported_errors().empty());
        session.reset();
    }
}

TEST_F(CustomizeEditorTest, GroupWithoutLabelIsRefusedWithTheEmptyLabelMessage)
{
    Open({make_item(7, "Depth")});
    Add(Group, "");
    EXPECT_EQ(reported_errors(), (std::vector<std::string>{EmptyLabel}));
    EXPECT_EQ(Codes(), (std::vector<int>{7}));

    standin::reset();
    // State 1 gives the opening code 1019 instead of 1017. The type is still Group from the
    // addition above, and with no row selected the pair 1019, 1018 goes to the head of the list.
    W<UICOMP_enum>("m_grpState")->set_value(1);
    W<UICOMP_string>("m_label")->set_value("Axis");
    Press("m_btnAddToDlg");
    EXPECT_EQ(Codes(), (std::vector<int>{1019, 1018, 7}));
}

TEST_F(CustomizeEditorTest, SecondAllOtherItemsCannotBeAdded)
{
    Open({make_item(7, "Depth")});
    Add(AllOther);
    EXPECT_EQ(Codes(), (std::vector<int>{1014, 7}));
    // One such item is the limit. The button is judged again on each choice of type, so it works
    // for a separator and is off once the type is chosen again.
    EXPECT_FALSE(Sensitive("m_btnAddToDlg"));

    Choose(Separator);
    EXPECT_TRUE(Sensitive("m_btnAddToDlg"));
    Choose(AllOther);
    EXPECT_FALSE(Sensitive("m_btnAddToDlg"));
}

TEST_F(CustomizeEditorTest, RenameKeepsTheOldLabelWhenTheNameIsTaken)
{
    Open({make_item(1001, "Alpha"), make_item(1001, "Beta")});
    Used()->user_click(1);
    EXPECT_EQ(TypeChoice()->ask_value(), Label);
    EXPECT_STREQ(W<UICOMP_string>("m_label")->ask_value(), "Alpha");

    Enter("Beta");
    // A taken name and an empty one are each reported, and both leave the builder's title at
    // "Alpha"; only the unused "Gamma" reaches list and tree.
    EXPECT_EQ(reported_errors(), (std::vector<std::string>{"3780000, \"The name you entered has already been used.\", 0"}));
    EXPECT_STREQ(builder->custom_list()[0].title, "Alpha");

    Enter("");
    EXPECT_EQ(reported_errors().back(), EmptyLabel);
    EXPECT_STREQ(builder->custom_list()[0].title, "Alpha");

    Enter("Gamma");
    EXPECT_STREQ(builder->custom_list()[0].title, "Gamma");
    // The tree puts the kind before the title, so its text differs from the plain "Gamma" in the
    // list.
    EXPECT_EQ(Used()->AskText(1), "Label: Gamma");
    EXPECT_EQ(Used()->AskSelectedNodes(), (std::vector<EASYTL_node_t>{1}));
}

TEST_F(CustomizeEditorTest, RetypingTheRowsOwnLabelIsNoClash)
{
    Open({make_item(1010, "Main"), make_item(7, "Depth"), make_item(1011)});
    Used()->user_click(1);
    EXPECT_STREQ(W<UICOMP_string>("m_label")->ask_value(), "Main");
    // The search for a taken name must pass over the selected row itself, or confirming an
    // unchanged label would be reported as a duplicate.
    Enter("Main");
    EXPECT_TRUE(reported_errors().empty());
    EXPECT_STREQ(builder->custom_list()[0].title, "Main");
}

// Choosing the type empties the Label for the next new item: what is typed
// then names the new page, not the selected one.
TEST_F(CustomizeEditorTest, ALabelTypedForANewTabPageLeavesTheSelectedOne)
{
    Open({make_item(1010, "Main"), make_item(7, "Depth"), make_item(1011)});
    Used()->user_click(1);
    Choose(TabPage);
    // The page "Main" is still selected when this label event arrives, so the selection alone does
    // not decide whether an entry is a rename.
    Enter("Second");
    EXPECT_STREQ(builder->custom_list()[0].title, "Main");
    EXPECT_TRUE(reported_errors().empty());
    Press("m_btnAddToDlg");
    // The new page comes with its closing 1011 and stands behind the selected page, which puts its
    // title at index 3.
    EXPECT_EQ(Codes(), (std::vector<int>{1010, 7, 1011, 1010, 1011}));
    EXPECT_STREQ(builder->custom_list()[0].title, "Main");
    EXPECT_STREQ(builder->custom_list()[3].title, "Second");

    // Clicking the row ties the label to it again, so the same kind of entry now renames.
    Used()->user_click(1);
    Enter("First");
    EXPECT_STREQ(builder->custom_list()[0].title, "First") << "selected again, the page is renamed";
}

TEST_F(CustomizeEditorTest, SelectedRowShowsItsInputs)
{
    Open({make_item(1019, "G"), make_item(1018), make_item(1016, "pic_a"), make_item(7, "Depth")});
    Used()->user_click(1);
    EXPECT_EQ(TypeChoice()->ask_value(), Group);
    EXPECT_TRUE(W("m_grpState")->is_visible());
    EXPECT_EQ(W<UICOMP_enum>("m_grpState")->ask_value(), 1);

    W<UICOMP_enum>("m_grpState")->set_value(0);
    // Changing the state of a selected group swaps the opening code in place, 1019 for 1017; the
    // closing 1018 serves both.
    session->deliver(W("m_grpState"));
    EXPECT_EQ(Codes()[0], 1017);

    // Node 3, not 2, because the group's closing entry takes number 2. The label field is reused
    // for pictures under the name "Bitmap Name".
    Used()->user_click(3);
    EXPECT_EQ(TypeChoice()->ask_value(), Picture);
    EXPECT_STREQ(W("m_label")->ask_label(), "Bitmap Name");
    EXPECT_STREQ(W<UICOMP_string>("m_label")->ask_value(), "pic_a");
    EXPECT_FALSE(W("m_grpState")->is_visible());

    Used()->user_click(4);
    EXPECT_EQ(TypeChoice()->ask_value(), Customizable);
    EXPECT_TRUE(W("m_treeAvailItems")->is_visible());
    EXPECT_FALSE(W("m_label")->is_visible());
}

TEST_F(CustomizeEditorTest, ItemsToAddShowsTheListOfTheChosenType)
{
    // One list offers events and the other "Step", so the first row's text tells which of them the
    // tree is showing.
    builder->SetEventLists({make_item(4118, "Coolant"), make_item(4118, "Stop")}, {});
    builder->SetAvailableList({make_item(8, "Step")});
    Open({make_item(4118, "Coolant"), make_item(1001, "Note"), make_item(7, "Depth")});
    Used()->user_click(1);
    EXPECT_EQ(Available()->AskText(1), "Coolant");
    // A row of another kind in between must not leave the event list under "Customizable Item".
    Used()->user_click(2);
    Used()->user_click(3);
    EXPECT_EQ(TypeChoice()->ask_value(), Customizable);
    EXPECT_EQ(Available()->AskText(1), "Step") << "the available items are shown again";

    // The event row goes, whatever the event tree's selection says about places.
    Used()->user_click(1);
    Available()->user_click(2);
    Press("m_btnDelete");
    EXPECT_EQ(Codes(), (std::vector<int>{1001, 7}));
}

TEST_F(CustomizeEditorTest, MoveAndDeleteFollowTheSensitivityRules)
{
    // Depth, group G { Step }, Stock, group H { } last.
    Open({make_item(7, "Depth"), make_item(1017, "G"), make_item(8, "Step"), make_item(1018), make_item(9, "Stock"), make_item(1017, "H"),
          make_item(1018)});
    // Gives the selected nodes and the expected sensitivity of the delete, up and down buttons.
    struct Case {
        std::vector<EASYTL_node_t> rows;
        bool remove, up, down;
    } cases[] = {
        {{}, false, false, false},
        {{1}, true, false, true},   // first row: nothing above it
        {{6}, true, true, false},   // group closing at the list's end
        {{2}, true, true, true},
        {{1, 5}, true, false, false}, // not one block
        {{3, 5}, true, false, false}, // adjacent rows on two levels
        {{5, 6}, false, false, false},
        {{1, 2}, false, false, false}, // a group among several rows
    };
    for (const Case& c : cases) {
        // The user's clicks, so that the editor hears of the selection.
        Used()->user_click(1);
        Used()->user_ctrl_click(1);
        for (EASYTL_node_t row : c.rows)
            Used()->user_ctrl_click(row);
        EXPECT_EQ(Sensitive("m_btnDelete"), c.remove) << c.rows.size();
        EXPECT_EQ(Sensitive("m_btnMoveUp"), c.up) << (c.rows.empty() ? 0 : c.rows[0]);
        EXPECT_EQ(Sensitive("m_btnMoveDown"), c.down) << (c.rows.empty() ? 0 : c.rows[0]);
    }

    Used()->user_click(1);
    Press("m_btnMoveDown");
    // Moving down past a group's opening takes Depth into the group as its first child: {7, 1017,
    // 8} becomes {1017, 7, 8}. It is now node 2 and stays selected, so moving up undoes the step.
    EXPECT_EQ(Codes(), (std::vector<int>{1017, 7, 8, 1018, 9, 1017, 1018}));
    EXPECT_EQ(Used()->AskSelectedNodes(), (std::vector<EASYTL_node_t>{2}));
    Press("m_btnMoveUp");
    EXPECT_EQ(Codes(), (std::vector<int>{7, 1017, 8, 1018, 9, 1017, 1018}));

    Used()->user_click(5);
    Press("m_btnDelete");
    EXPECT_EQ(Codes(), (std::vector<int>{7, 1017, 8, 1018, 1017, 1018}));
    // A deleted item returns to the front of the available list and is selected there. The list
    // already held a 9, which stays, so the code now occurs twice.
    EXPECT_EQ(CodesOf(builder->available_list()), (std::vector<int>{9, 7, 8, 9}));
    EXPECT_EQ(Available()->AskSelectedNodes(), (std::vector<EASYTL_node_t>{1}));
}

TEST_F(CustomizeEditorTest, BuilderDecidesMovesAndDeletesItRefuses)
{
    builder->SetUndeletable(8);
    builder->SetUnmovable(8);
    Open({make_item(1017, "G"), make_item(7, "Depth"), make_item(1018), make_item(8, "Step")});
    Used()->user_click(4);
    EXPECT_FALSE(Sensitive("m_btnDelete"));
    EXPECT_FALSE(Sensitive("m_btnMoveUp")); // passing the group needs the builder's consent
    // Activating a used row means delete, and the builder's veto holds on this way too, not just
    // for the button.
    Used()->user_activate(4);
    EXPECT_EQ(Codes(), (std::vector<int>{1017, 7, 1018, 8}));
}

TEST_F(CustomizeEditorTest, ActivatingARowDeletesOrAddsIt)
{
    Open({make_item(7, "Depth"), make_item(8, "Step")});
    Used()->user_click(2);
    Used()->user_activate(2);
    EXPECT_EQ(Codes(), (std::vector<int>{7}));
    // The row left over becomes the selection. That is why the item added back below goes behind
    // Depth and restores {7, 8}.
    EXPECT_EQ(Used()->AskSelectedNodes(), (std::vector<EASYTL_node_t>{1}));

    // Step came back first in "Items to Add", selected; activating it adds it again.
    EXPECT_EQ(Available()->AskSelectedNodes(), (std::vector<EASYTL_node_t>{1}));
    Available()->user_activate(1);
    EXPECT_EQ(Codes(), (std::vector<int>{7, 8}));
}

TEST_F(CustomizeEditorTest, ExpansionIsRememberedAcrossRefills)
{
    Open({make_item(1017, "G"), make_item(7, "Depth"), make_item(1018), make_item(1010, "P"), make_item(1011)});
    EXPECT_FALSE(Used()->IsExpanded(1));
    // Expanding by hand sends the notification that makes the builder remember the state for the
    // item.
    Used()->user_expand(1, true);
    EXPECT_TRUE(builder->IsItemExpanded(1));
    Add(Separator);
    // The separator goes to the head, so the group moves from node 1 to 2 and the page from 4 to
    // 5. The remembered state has to follow the item, not its number.
    EXPECT_TRUE(Used()->IsExpanded(2));
    EXPECT_FALSE(Used()->IsExpanded(5));
}

TEST_F(CustomizeEditorTest, ResetToDefaultRefillsBothTrees)
{
    // The first list becomes the custom list and the second the available one; the reset replaces
    // both.
    builder->SetDefaultLists({make_item(1000)}, {make_item(9, "Stock")});
    Open({make_item(7, "Depth"), make_item(8, "Step")});
    Press("m_btDefault");
    EXPECT_EQ(Codes(), (std::vector<int>{1000}));
    EXPECT_EQ(UsedTexts(), (std::vector<std::string>{"---------------"}));
    EXPECT_EQ(Available()->AskNodeCount(), 1);
}

TEST_F(CustomizeEditorTest, UpdateFromTemplate)
{
    param = host_create<PARAM>("Velkor::PARAM");
    builder->SetCustomisedObject(param);
    builder->SetTemplateList({make_item(9, "Stock")});
    // A nonzero answer from the host is a failed update and leaves the list alone; zero lets the
    // builder take the template's list.
    for (int answer : {1, 0}) {
        Open({make_item(7, "Depth")});
        scribe::set_handler("CAM.CAMSetup", 31, [&](std::vector<JAM::Argument>& a) {
            EXPECT_EQ(std::get<OM::tag_t*>(a[2])[0], OM_ask_object_tag(param));
            return answer;
        });
        Press("m_btTemplate");
        if (answer) {
            EXPECT_EQ(reported_errors(), (std::vector<std::string>{
                                     "0, \"The object could not be updated\nfrom the template part files.\", 0"}));
            EXPECT_EQ(Codes(), (std::vector<int>{7}));
        } else {
            EXPECT_TRUE(reported_errors().empty());
            EXPECT_EQ(UsedTexts(), (std::vector<std::string>{"Stock"}));
        }
        session.reset();
        // Clears the log, so that the error of the failed pass is not found again in the one that
        // succeeds.
        standin::reset();
    }
}

TEST_F(CustomizeEditorTest, PreviewRunsTheComponentDialogTheItemDialogOrReportsAnError)
{
    // The stages build on each other: no parameter object gives an error, an object alone gives
    // the item dialog, a failing item dialog gives an error again, and a component dialog class
    // takes the place of the item dialog.
    Open({make_item(7, "Depth")});
    Press("m_btDisplay");
    EXPECT_EQ(standin::count("mtErrorDialog"), 1u) << "no parameter object";

    param = host_create<PARAM>("Velkor::PARAM");
    builder->SetCustomisedObject(param);
    // The counts below are meant for one press each, so the log is cleared between the stages.
    standin::reset();
    Press("m_btDisplay");
    EXPECT_EQ(standin::count("UI_CAM_preview_item_dialog"), 1u);
    EXPECT_EQ(standin::count("mtErrorDialog"), 0u);

    standin::reset();
    standin::script_answer("UI_CAM_preview_item_dialog", 1);
    Press("m_btDisplay");
    ASSERT_EQ(standin::count("mtErrorDialog"), 1u);
    EXPECT_NE(standin::calls("mtErrorDialog")[0].args.find("Preview Error"), std::string::npos);

    standin::reset();
    navis::set_component_dialog_class(param, "Velkor::CamUI::TestDialog");
    standin::script_answer("component dialog", -3);
    Press("m_btDisplay");
    ASSERT_EQ(standin::count("UI_CAM_run_component_dialog"), 1u);
    EXPECT_EQ(standin::calls("CstdDataObjectFactory::Create")[0].args, "\"Customization Preview\"");
    EXPECT_EQ(standin::count("UI_CAM_preview_item_dialog"), 0u);
}

} // namespace Velkor
