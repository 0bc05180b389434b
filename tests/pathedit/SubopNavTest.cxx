// The sub-operation navigator in an operation dialog: its tree, the button
// rules, Cut, Copy, Paste and Delete with their undo marks, the clipboard
// when the navigator goes, its status, and its tool and path displays.
#include "JournalLog.hxx"
#include "Probes.hxx"
#include "framework/OperationFixture.hxx"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "artisan/SubopRootContainer.hxx"
#include "blocks/Selection.hxx"
#include "forma/WorkProc.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/TypeBlock.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "machina/Operation.hxx"
#include "machina/Setup.hxx"
#include "machina/ToolPath.hxx"
#include "machina/Turning.hxx"
#include "navis/SubopDisplay.hxx"
#include "navis/SubopTree.hxx"
#include "navis/SubopTreeApp.hxx"
#include "navis/ToolDisplay.hxx"
#include "pathedit/CamUI_EditActions.hxx"
#include "pathedit/CamUI_SubopApi.hxx"
#include "pathedit/CamUI_SubopNav.hxx"
#include "pathedit/CamUI_SubopNavFactory.hxx"
#include "register/Undo.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {

// A navigation that answers nothing of its own.
class BareNavigation : public ISubopNavigation {};

// Takes over the list and deletes it, so a caller must not use the pointer again. A null list
// gives no names.
std::vector<std::string> names(Velkor::Cam::SubopList* list)
{
    std::vector<std::string> found;
    for (int i = 0; list && i < list->Size(); ++i)
        found.push_back(list->GetASubop(i)->GetName());
    delete list;
    return found;
}

using Outline = std::vector<std::string>;

// The operation as the fixture makes it.
const Outline StartOutline = {"GOTO", "PASS", "  CUT1", "  CUT2", "RETRACT"};

} // namespace

TEST(SubopNavigationTest, AnImplementationThatOverridesNothingAnswersTheDefaults)
{
    BareNavigation navigation;
    // Asking through a reference to the interface reaches the defaults the way a caller of the
    // interface does.
    ISubopNavigation& asked = navigation;
    EXPECT_EQ(asked.GetSelectedSubops(), nullptr) << "none, not an empty list";
    EXPECT_EQ(asked.RebuildTree(), Velkor::OM::UpdateNotHandled);
    EXPECT_EQ(asked.GetDisplayTool(), nullptr);
    EXPECT_TRUE(asked.IsActive());
    EXPECT_TRUE(asked.IsSelectionActive());
    // These three return nothing that could be compared. The test is that they can be called on a
    // bare implementation, even with a null sub-operation.
    asked.HighlightSubop(nullptr);
    asked.SetSubopNavStatus(false, true);
    asked.EmptySelection();
}

// Sets up an operation with three moves and a group of two, and drives the navigator inside the
// real operation dialog. A test opens the dialog, clicks rows and presses buttons as a user would,
// then compares the container's outline, the clipboard and the recorded calls. The container and
// its moves outlive the dialog, so one test can close it, undo to a mark and open it again on the
// same operation.
class SubopNavTest : public OperationTest {
protected:
    void SetUp() override
    {
        OperationTest::SetUp();
        m_container = make<Velkor::CamBuilder::SubopRootContainer>("Velkor::CamBuilder::SubopRootContainer");
        m_operation = make<Velkor::OPR>("Velkor::OPR");
        m_container->SetOperation(m_operation);
        add_move("GOTO");
        // What is added from here to EndGroup lands inside the group, hence the indented CUT1 and
        // CUT2 in StartOutline. The group is kept in m_subops too, so that it can be found by
        // name.
        m_subops.push_back(m_container->AddGroup("PASS"));
        add_move("CUT1");
        add_move("CUT2");
        m_container->EndGroup();
        add_move("RETRACT");
        m_operationBuilder->SetRootContainer(m_container);
    }

    void TearDown() override
    {
        // Whatever the navigator did, every hold on a sub-operation is accounted for once it went.
        m_session.reset();
        // The count is taken after the session was reset, because an open navigator may still hold
        // moves on its clipboard.
        EXPECT_EQ(m_container->unaccounted_holds(), 0);
        OperationTest::TearDown();
    }

    // Gives the new move one motion whose X is ten times its place in m_subops. The group takes a
    // place as well, so GOTO ends at 10, CUT1 at 30, CUT2 at 40 and RETRACT at 50.
    void add_move(const char* name)
    {
        m_subops.push_back(m_container->AddSubop(name));
        Velkor::CEVENT_motion_s motion{};
        motion.endPoint[0] = 10.0 * static_cast<double>(m_subops.size());
        motion.endAxis[2] = 1.0;
        m_container->AddMotion(motion);
    }

    // Finds a sub-operation among those the test made, whether or not it is in the operation at
    // the moment, so a move that was cut can still be asked for. Moves made by the dialog or by
    // pasting a copy are not in the list. An unknown name fails the test and gives null.
    Velkor::Cam::Subop* subop(const std::string& name) const
    {
        for (Velkor::Cam::Subop* made : m_subops)
            if (made->name() == name)
                return made;
        ADD_FAILURE() << "no sub-operation " << name;
        return nullptr;
    }

    // Opens the dialog and fetches the navigator from it. The navigator goes with the session, so
    // after m_session.reset() the pointer is stale until this is called again.
    SubopNav* open_navigator()
    {
        ItemList list{{2033, ""}, {2035, ""}};
        Operation* op = open(list);
        m_navigator = attribute_member<SubopNav*>(op, "m_toolPathEditorNav");
        return m_navigator;
    }

    Velkor::EASYTL_app* tree(SubopNav* navigator) const
    {
        return attribute_member<Velkor::UICOMP_tree_control*>(navigator, "m_tree")->ask_app();
    }
    Velkor::EASYTL_app* tree() const { return tree(m_navigator); }
    SubopTreeRoot* root() const { return dynamic_cast<SubopTreeRoot*>(m_navigator->GetRootSubop()); }
    // A row's handle is the tag of its sub-operation. It can therefore be worked out without the
    // tree, which lets a test ask whether the row of a deleted or cut move is still there.
    Velkor::EASYTL_node_t row(const std::string& name) const { return OM_ask_object_tag(subop(name)); }

    // The user clicks the row of a sub-operation (ctrl-clicks with `also`).
    void click(const std::string& name, bool also = false) const
    {
        // A failed assertion leaves just this helper; the test itself runs on with the old
        // selection.
        Velkor::EASYTL_node_t node = row(name);
        ASSERT_TRUE(also ? tree()->user_ctrl_click(node) : tree()->user_click(node)) << name;
    }

    // The six buttons, each "-" in front when it is insensitive.
    std::string buttons() const
    {
        std::string text;
        // The order of these names fixes the order in the expected strings. A greyed Edit next to
        // a usable Add reads "Add -Edit".
        for (const char* member :
             {"m_insertAction", "m_editAction", "m_deleteAction", "m_cutAction", "m_copyAction", "m_pasteAction"}) {
            auto* button = attribute_member<Velkor::UICOMP_button*>(m_navigator, member);
            text += std::string(text.empty() ? "" : " ") + (button->is_sensitive() ? "" : "-") + button->ask_label();
        }
        return text;
    }

    // The entries the tree's context menu offers.
    std::string menu() const
    {
        static const char* const entries[] = {"Add", "Edit", "Delete", "Cut", "Copy", "Paste"};
        auto* app = dynamic_cast<SubopTreeApp*>(tree());
        std::string offered;
        // The entry's number is the index into the names above, so their order has to match the
        // enumeration. An empty result means that the menu offers nothing.
        for (int entry = 0; entry < SubopTreeApp::EntryCount; ++entry)
            if (app->offers(static_cast<SubopTreeApp::Entry>(entry)))
                offered += std::string(offered.empty() ? "" : " ") + entries[entry];
        return offered;
    }

    // Undoes to the last mark of that name.
    void undo_to(const std::string& name) const
    {
        // The recorded calls are searched from the newest back, because tests that loop set a mark
        // of the same name in each round and the older ones belong to rounds already undone. The
        // recorded result is the mark's number as text, which the undo call needs together with
        // the name.
        const auto set = standin::calls("UNDO_VQ_set_mark");
        for (auto entry = set.rbegin(); entry != set.rend(); ++entry) {
            if (entry->args.find(name) == std::string::npos)
                continue;
            ASSERT_EQ(UNDO_VQ_undo_to_mark(std::stoi(entry->result), name.c_str()), 0);
            return;
        }
        // Reached when no recorded mark has the name: a found one returns above, and a failed undo
        // leaves through the assertion.
        ADD_FAILURE() << "no undo mark " << name;
    }

    // The dialog's edit actions can be used.
    bool edit_actions_offered() const
    {
        auto* actions = attribute_member<EditActions*>(m_session->dialog(), "m_toolPathActions");
        // "Trim" is offered whenever the navigator is active.
        return attribute_member<Velkor::UICOMP_button*>(actions, "m_trimButton")->is_sensitive();
    }

    // Lists the session's journal lines in the order they were written. Tests compare the whole
    // list, so an extra mark fails them as much as an absent one.
    std::vector<std::string> marks() const
    {
        std::vector<std::string> found;
        for (const auto& entry : journal_log::journal("Session 1"))
            found.push_back(entry);
        return found;
    }

    Velkor::CamBuilder::SubopRootContainer* m_container = nullptr;
    Velkor::OPR* m_operation = nullptr;
    // In the order of creation, and never shortened: a move that is cut or deleted stays here, so
    // its name and its row can still be looked up.
    std::vector<Velkor::Cam::Subop*> m_subops;
    // Belongs to the open dialog and is set anew when a test opens another one.
    SubopNav* m_navigator = nullptr;
};

TEST_F(SubopNavTest, TheTreeShowsTheSubOperationsUnderTheRootRowAndTheUsersSelection)
{
    SubopNav* navigator = open_navigator();
    Velkor::EASYTL_app* app = tree();
    EXPECT_EQ(app->ask_title(), "Sub-Operations");
    // The first node is the operation's own row. The sub-operations outside a group are its
    // children.
    const Velkor::EASYTL_node_t rootRow = app->AskFirstNode();
    EXPECT_EQ(app->AskChildren(rootRow),
              (std::vector<Velkor::EASYTL_node_t>{row("GOTO"), row("PASS"), row("RETRACT")}));
    EXPECT_TRUE(app->AskChildren(row("PASS")).empty()) << "a group's rows come when it opens";
    EXPECT_EQ(app->AskSelectedNodes(), (std::vector<Velkor::EASYTL_node_t>{rootRow}));
    // A row is selected, but it is the operation's, so the list of selected sub-operations is
    // empty.
    EXPECT_TRUE(names(navigator->GetSelectedSubops()).empty());
    click("RETRACT");
    click("GOTO", true);
    // The order is that of the clicks, not that of the tree, where GOTO comes first.
    EXPECT_EQ(names(navigator->GetSelectedSubops()), (std::vector<std::string>{"RETRACT", "GOTO"}));
}

TEST_F(SubopNavTest, TheButtonsFollowWhatIsSelected)
{
    open_navigator();
    EXPECT_EQ(buttons(), "Add -Edit -Delete -##62Cut -Copy -Paste") << "the buttons start greyed";
    struct Case {
        std::vector<std::string> rows;
        const char* expected;
    };
    const Case cases[] = {
        {{"GOTO"}, "Add Edit Delete ##62Cut Copy -Paste"},
        {{"GOTO", "RETRACT"}, "-Add -Edit Delete ##62Cut Copy -Paste"},
        // A group takes new moves; whether it may go is the root's to say.
        {{"PASS"}, "Add -Edit Delete -##62Cut -Copy -Paste"},
    };
    for (const Case& selected : cases) {
        // The first click replaces the selection of the case before, and the later ones add to it.
        for (std::size_t i = 0; i < selected.rows.size(); ++i)
            click(selected.rows[i], i > 0);
        EXPECT_EQ(buttons(), selected.expected) << selected.rows.front();
    }
    // The root may let several moves be edited together.
    root()->SetPermissions(true, false, true);
    // With these permissions Edit stays usable for two rows, while Delete and Cut go grey
    // together. The case above with the same two rows had it the other way round.
    click("GOTO");
    click("RETRACT", true);
    EXPECT_EQ(buttons(), "-Add Edit -Delete -##62Cut Copy -Paste");
    // With copies pending on the clipboard, Paste is offered and Cut and Copy are not.
    root()->SetPermissions(true, true, false);
    click("GOTO");
    ASSERT_TRUE(press("Copy"));
    click("RETRACT");
    // A single selected move would normally allow Cut and Copy; the copy waiting on the clipboard
    // is what greys them.
    EXPECT_EQ(buttons(), "Add Edit Delete -##62Cut -Copy Paste");
}

TEST_F(SubopNavTest, AddPutsTheNewMoveAfterTheSelectedOneThroughTheInstalledInterfaceAndHighlightsIt)
{
    // "Create Move" makes the move (a delta move, OK at once); the host edits moves in a dialog of its own.
    m_container->SetMoveTypes({113});
    frameset::offer_dialog("Velkor::CamUI::EditSubopMove");
    SubopApi* api = InstallSubopApi(m_container);
    open_navigator();
    click("GOTO");
    // Starts as false, so the test also fails if the dialog never comes up and the function below
    // is not called.
    bool deltaReachable = false;
    // Has to be set before Add is pressed, because the dialog opens and runs during that press.
    frameset::drive_next_dialog([&deltaReachable](frameset::Session& createMove) {
        // The host lays the dialog out from one item per offered move type.
        deltaReachable = find_reachable(createMove.tree().tree(), "Delta XC") != nullptr;
    });
    ASSERT_TRUE(press("Add"));
    EXPECT_TRUE(deltaReachable);
    // The new move stands right after GOTO, the selected row, and not at the end of the operation.
    const Outline added = {"GOTO", "MOVE_1", "PASS", "  CUT1", "  CUT2", "RETRACT"};
    EXPECT_EQ(m_container->outline(), added);
    // This journal entry is the one for an insert after a reference. The blank after the 2 keeps
    // longer numbers from matching.
    EXPECT_EQ(journal_log::journal("CAM.Operation 2 ").size(), 1u) << "through the journal";
    ASSERT_EQ(tree()->AskSelectedNodes().size(), 1u);
    // The new move was made by the dialog and is not in m_subops, so it is recognised by the text
    // of its row.
    EXPECT_EQ(tree()->AskText(tree()->AskSelectedNodes().front()), "MOVE_1");
    // Edit asks the host's move dialog about the selected move.
    ASSERT_TRUE(press("Edit"));
    EXPECT_EQ(m_container->edited().size(), 1u);
    // One press of Add leaves two marks: the navigator's "Insert Move" comes first and the
    // dialog's "Create Move" lies inside it.
    EXPECT_EQ(marks(), (std::vector<std::string>{"Session 1 (0, \"Insert Move\", out)",
                                                 "Session 1 (0, \"Create Move\", out)",
                                                 "Session 1 (0, \"Edit Action\", out)"}));
    // Going back to the outer mark takes away the new move and whatever came after the mark,
    // including the edit.
    undo_to("Insert Move");
    EXPECT_EQ(m_container->outline(), StartOutline);
    // The dialog goes before the interface it inserts through is handed back.
    m_session.reset();
    UninstallSubopApi(OM_ask_object_tag(m_container), api);
}

TEST_F(SubopNavTest, MovesAppliedInCreateMoveStayAndShowInOrderWhenTheDialogIsCancelled)
{
    m_container->SetMoveTypes({113});
    SubopApi* api = InstallSubopApi(m_container);
    open_navigator();
    click("GOTO");
    frameset::drive_next_dialog([](frameset::Session& createMove) {
        // Apply inserts the move and leaves the dialog open, so two moves can come from one press
        // of Add.
        EXPECT_EQ(createMove.apply(), 0);
        // Apply ends the chosen type: choose it again for the second move.
        ASSERT_TRUE(frameset::user_chooses_type(createMove.dialog(), "Delta Move"));
        EXPECT_EQ(createMove.apply(), 0);
        // Cancel ends the dialog but does not take back what Apply already put in.
        createMove.cancel();
    });
    ASSERT_TRUE(press("Add"));
    // The second move follows the first. Had both gone in directly after GOTO, the outline would
    // read GOTO, MOVE_2, MOVE_1.
    EXPECT_EQ(m_container->outline(), (Outline{"GOTO", "MOVE_1", "MOVE_2", "PASS", "  CUT1", "  CUT2", "RETRACT"}));
    Velkor::EASYTL_app* app = tree();
    std::vector<std::string> shown;
    // The parent of GOTO's row is the operation's row, so this walks the top level of the tree.
    // CUT1 and CUT2 do not appear, as they belong to the group.
    for (Velkor::EASYTL_node_t node : app->AskChildren(app->AskParent(row("GOTO"))))
        shown.push_back(app->AskText(node));
    EXPECT_EQ(shown, (std::vector<std::string>{"GOTO", "MOVE_1", "MOVE_2", "PASS", "RETRACT"}));
    m_session.reset();
    UninstallSubopApi(OM_ask_object_tag(m_container), api);
}

TEST_F(SubopNavTest, CutAndPasteMoveAMoveEachAfterItsMarkAndUndoingToTheCutPutsItBack)
{
    open_navigator();
    click("RETRACT");
    ASSERT_TRUE(press("##62Cut"));
    EXPECT_EQ(m_container->outline(), (Outline{"GOTO", "PASS", "  CUT1", "  CUT2"}));
    EXPECT_FALSE(tree()->HasNode(row("RETRACT")));
    // The clipboard holds the very move that was cut, not a copy. Its row is gone from the tree,
    // but the object lives on.
    EXPECT_EQ(m_container->clipboard(), (std::vector<Velkor::Cam::Subop*>{subop("RETRACT")}));
    EXPECT_TRUE(m_container->cut_action());
    EXPECT_TRUE(m_navigator->IsCutStatusActive());

    // The selected row decides where the paste goes: the move lands after GOTO and before the
    // group.
    click("GOTO");
    ASSERT_TRUE(press("Paste"));
    EXPECT_EQ(m_container->outline(), (Outline{"GOTO", "RETRACT", "PASS", "  CUT1", "  CUT2"}));
    EXPECT_TRUE(m_container->clipboard().empty()) << "cut content is pasted once";
    EXPECT_FALSE(m_navigator->IsCutStatusActive());
    // With the clipboard used up, Paste is grey again and Cut and Copy are back.
    EXPECT_EQ(buttons(), "Add Edit Delete ##62Cut Copy -Paste");
    EXPECT_EQ(marks(), (std::vector<std::string>{"Session 1 (0, \"Cut Action\", out)", "Session 1 (0, \"Paste Action\", out)"}));

    // The paste came after this mark, so one undo takes back both steps and the move stands at the
    // end again.
    undo_to("Cut Action");
    EXPECT_EQ(m_container->outline(), StartOutline);
    EXPECT_TRUE(m_container->clipboard().empty());
}

TEST_F(SubopNavTest, CopiedMovesArePastedThemselvesFirstThenAsCopiesAndLetGoOfWhenTheNavigatorGoes)
{
    open_navigator();
    click("GOTO");
    ASSERT_TRUE(press("Copy"));
    EXPECT_EQ(m_container->outline(), StartOutline) << "a copy takes nothing away";
    click("RETRACT");
    // Paste is pressed twice with nothing copied in between, which works because copied content
    // stays on the clipboard.
    ASSERT_TRUE(press("Paste"));
    ASSERT_TRUE(press("Paste"));
    // Both pasted moves are called GOTO, so the outline cannot tell the move itself from a copy.
    // The recorded argument can: false for the first paste, true for the second.
    const auto pastes = standin::calls("Subop::PasteSubop");
    ASSERT_EQ(pastes.size(), 2u);
    EXPECT_NE(pastes[0].args.find("false"), std::string::npos) << pastes[0].args;
    EXPECT_NE(pastes[1].args.find("true"), std::string::npos) << pastes[1].args;
    EXPECT_EQ(m_container->outline(), (Outline{"GOTO", "PASS", "  CUT1", "  CUT2", "RETRACT", "GOTO", "GOTO"}));
    EXPECT_EQ(m_container->clipboard().size(), 1u) << "copied content stays";
    EXPECT_EQ(m_container->unaccounted_holds(), 0);

    // This mark lies before both pastes, so going back to it removes both moves.
    undo_to("Copy Action");
    EXPECT_EQ(m_container->outline(), StartOutline);
    // The fixture's end checks that the clipboard let go of what it held.
}

TEST_F(SubopNavTest, DeleteDeletesOnlyWhatTheRootAllowsAndUndoBringsItBack)
{
    open_navigator();
    click("GOTO");
    ASSERT_TRUE(press("Delete"));
    EXPECT_EQ(m_container->outline(), (Outline{"PASS", "  CUT1", "  CUT2", "RETRACT"}));
    EXPECT_FALSE(tree()->HasNode(row("GOTO")));
    // The container was told which sub-operations the delete concerned, here GOTO alone.
    EXPECT_EQ(m_container->touched().back(), (std::vector<std::string>{"GOTO"}));
    undo_to("Delete Action");
    EXPECT_EQ(m_container->outline(), StartOutline);

    // Without the root's permission the button is greyed, and a delete run anyway leaves everything.
    m_navigator->RebuildTree();
    // The second permission is the one that governs Delete and Cut. Edit and Copy stay usable for
    // a single move without it.
    root()->SetPermissions(true, false, false);
    click("RETRACT");
    EXPECT_EQ(buttons(), "Add Edit -Delete -##62Cut Copy -Paste");
    // The first half of the test already deleted something, so the count is compared with this
    // value and not with 0.
    const std::size_t deletes = standin::count("SubopRootContainer::DeleteSubops");
    // Calling the handler directly gets past the greyed button and shows that the handler checks
    // the permission itself.
    m_navigator->OnDeleteUpdate();
    EXPECT_EQ(m_container->outline(), StartOutline);
    EXPECT_TRUE(tree()->HasNode(row("RETRACT")));
    EXPECT_EQ(standin::count("SubopRootContainer::DeleteSubops"), deletes);
}

TEST_F(SubopNavTest, ClosingWithUnpastedCutContentPutsTheMovesBackAtTheEnd)
{
    open_navigator();
    click("GOTO");
    ASSERT_TRUE(press("##62Cut"));
    m_session->cancel();
    // GOTO comes back behind RETRACT, not at its old place in front: closing pastes at the end and
    // does not undo the cut.
    EXPECT_EQ(m_container->outline(), (Outline{"PASS", "  CUT1", "  CUT2", "RETRACT", "GOTO"}));
    EXPECT_TRUE(m_container->clipboard().empty());
}

TEST_F(SubopNavTest, TheClipboardCheckDeletesPendingContentOnOkAndPastesItAtTheEndOnCancel)
{
    struct Case {
        int answer;
        Outline outline;
    };
    // The answer -2 stands for OK and -3 for Cancel. RETRACT was the last move to begin with, so
    // pasting it at the end gives the same outline as before the cut.
    const Case cases[] = {{-2, {"GOTO", "PASS", "  CUT1", "  CUT2"}},
                          {-3, {"GOTO", "PASS", "  CUT1", "  CUT2", "RETRACT"}}};
    for (const Case& check : cases) {
        open_navigator();
        click("RETRACT");
        ASSERT_TRUE(press("##62Cut"));
        const std::size_t warnings = standin::count("mtWarningDialog");
        // The answer has to be waiting before the check runs, since the warning takes it at once.
        standin::script_answer("modal", check.answer);
        m_navigator->CheckClipboard();
        EXPECT_EQ(m_container->outline(), check.outline) << check.answer;
        EXPECT_TRUE(m_container->clipboard().empty());
        EXPECT_FALSE(m_navigator->IsCutStatusActive());
        // The first check emptied the clipboard, so the second finds nothing pending and must not
        // ask again. That is why the count below rises by 1 and not by 2.
        m_navigator->CheckClipboard();
        EXPECT_EQ(standin::count("mtWarningDialog"), warnings + 1) << "asked once";
        EXPECT_NE(standin::calls("mtWarningDialog").back().args.find("Deleting Subops?"), std::string::npos);
        m_session.reset();
        // Takes back the cut and what the check did with it, so the next answer starts from the
        // full operation.
        undo_to("Cut Action");
        EXPECT_EQ(m_container->outline(), StartOutline);
    }
}

TEST_F(SubopNavTest, DeleteAndCutSelectTheParentRowOfTheFirstRowTheyTook)
{
    // A group of its own in front: nothing comes before its move.
    m_subops.push_back(m_container->GroupSubops("LEAD", {subop("GOTO")}));
    struct Case {
        const char* button;
        std::vector<std::string> rows;
        const char* parent; // null: the operation's row
    };
    // The row selected first decides, not the one highest in the tree. In the last case RETRACT
    // was clicked before CUT1, so the operation's row is expected and not PASS, although CUT1 lies
    // in that group.
    const Case cases[] = {
        {"Delete", {"GOTO"}, "LEAD"},
        {"Delete", {"GOTO", "RETRACT"}, "LEAD"},
        {"##62Cut", {"CUT2"}, "PASS"},
        {"##62Cut", {"RETRACT", "CUT1"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.rows.front());
        open_navigator();
        // A group's rows come when it opens.
        for (const char* group : {"LEAD", "PASS"})
            m_navigator->HighlightSubop(subop(group));
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            click(c.rows[i], i > 0);
        ASSERT_TRUE(press(c.button));
        EXPECT_FALSE(tree()->HasNode(row(c.rows.front())));
        // A null parent stands for the operation's row, which has no sub-operation to look it up
        // by.
        const Velkor::EASYTL_node_t parent = c.parent ? row(c.parent) : tree()->AskFirstNode();
        EXPECT_EQ(tree()->AskSelectedNodes(), (std::vector<Velkor::EASYTL_node_t>{parent}));
        m_session.reset();
        // Brings the deleted or cut moves back for the next case. Making a std::string of one side
        // compares the text of the button names and not their addresses.
        undo_to(c.button == std::string("Delete") ? "Delete Action" : "Cut Action");
    }
}

// Undoing a paste puts the cut move back on the clipboard. From there it has to reach the
// operation exactly once, whether the dialog closes, the clipboard check is cancelled or the user
// pastes again; otherwise the move would be lost.
TEST_F(SubopNavTest, CutContentWhosePasteWasUndoneIsStillToBePastedOnce)
{
    struct Case {
        const char* name;
        std::function<void()> then;
        Outline outline;
    };
    // The same as StartOutline, because the move that is cut is the one that stood last.
    const Outline atTheEnd = {"GOTO", "PASS", "  CUT1", "  CUT2", "RETRACT"};
    // The functions use the fixture's members when they are called, so each works on the navigator
    // opened in its own round of the loop.
    const Case cases[] = {
        {"the dialog closes", [this] { m_session->cancel(); }, atTheEnd},
        {"the clipboard check, Cancel",
         [this] {
             const std::size_t warnings = standin::count("mtWarningDialog");
             standin::script_answer("modal", -3);
             m_navigator->CheckClipboard();
             EXPECT_EQ(standin::count("mtWarningDialog"), warnings + 1) << "the user is asked";
         },
         atTheEnd},
        {"Paste again",
         [this] {
             click("GOTO");
             ASSERT_TRUE(press("Paste"));
             EXPECT_NE(standin::calls("Subop::PasteSubop").back().args.find("false"), std::string::npos)
                 << "pasted itself, not a copy";
         },
         {"GOTO", "RETRACT", "PASS", "  CUT1", "  CUT2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_navigator();
        click("RETRACT");
        ASSERT_TRUE(press("##62Cut"));
        click("GOTO");
        ASSERT_TRUE(press("Paste"));
        // Takes back just the paste. The cut lies before this mark and stays in force, so RETRACT
        // is out of the operation and on the clipboard.
        undo_to("Paste Action");
        ASSERT_EQ(m_container->clipboard(), (std::vector<Velkor::Cam::Subop*>{subop("RETRACT")}));
        // A new Cut or Copy would let go of it.
        click("GOTO");
        EXPECT_EQ(buttons(), "Add Edit Delete -##62Cut -Copy Paste");
        c.then();
        EXPECT_EQ(m_container->outline(), c.outline);
        // The outline shows names; this makes sure that the move in the operation is the original
        // object.
        EXPECT_TRUE(m_container->holds(subop("RETRACT")));
        EXPECT_TRUE(m_container->clipboard().empty());
        m_session.reset();
        // The dialog is closed by now, and the undo puts the operation back as it was before the
        // cut for the next round.
        undo_to("Cut Action");
    }
}

// After undoing a cut or a copy the clipboard is empty, and the buttons have to agree: Paste grey,
// Cut and Copy usable. A navigator that kept its own idea of pending content would show them the
// other way round.
TEST_F(SubopNavTest, UndoingACutOrCopyLeavesNothingPendingOnTheClipboard)
{
    for (const char* action : {"##62Cut", "Copy"}) {
        SCOPED_TRACE(action);
        open_navigator();
        click("RETRACT");
        ASSERT_TRUE(press(action));
        undo_to(action == std::string("Copy") ? "Copy Action" : "Cut Action");
        ASSERT_TRUE(m_container->clipboard().empty());
        click("GOTO");
        EXPECT_EQ(buttons(), "Add Edit Delete ##62Cut Copy -Paste");
        m_session.reset();
    }
}

TEST_F(SubopNavTest, WhileAReplayRunsNoRowSegmentButtonOrMenuEntryActsUntilItEnds)
{
    struct Case {
        const char* name;
        std::function<void()> end;
        const char* buttons; // as the rules give them for the row selected then
        const char* menu;
    };
    const Case cases[] = {
        {"played to the end",
         [] {
             // The limit of 100 steps turns a replay that never finishes into a failed check below
             // instead of a test that hangs.
             for (int step = 0; step < 100 && forma::pending_work_procedures() > 0; ++step)
                 forma::run_work_procedures(1);
         },
         "Add Edit Delete ##62Cut Copy -Paste", "Add Edit Delete Cut Copy"},
        // The rebuilt tree lost the rows selected before.
        {"stopped", [this] { ASSERT_TRUE(press("Stop")); }, "Add -Edit -Delete -##62Cut -Copy -Paste", "Add"},
        {"failed",
         [] {
             // The error is scripted first and strikes in the next step. The exception leaves the
             // work procedure, yet the navigator still has to wake up, as the checks after the end
             // show.
             machina::script_replay_error(3520016, "replay failed");
             EXPECT_THROW(forma::run_work_procedures(1), Velkor::Error::Exception);
         },
         "Add -Edit -Delete -##62Cut -Copy -Paste", "Add"},
    };
    // The replay draws the container's tool.
    m_container->SetTool(make<Velkor::CUTTER>("Velkor::CUTTER"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened directly and not through open_navigator, because this dialog needs one more item
        // in its list.
        ItemList list{{2033, ""}, {2034, ""}, {2035, ""}};
        m_navigator = attribute_member<SubopNav*>(open(list), "m_toolPathEditorNav");
        auto* control = attribute_member<Velkor::UICOMP_tree_control*>(m_navigator, "m_tree");
        auto* selection = attribute_member<Velkor::UICOMP_selection*>(m_navigator, "m_selection");
        const Velkor::OM::tag_t path = OM_ask_object_tag(m_container->path());
        // RETRACT was added last, so the last event of the path is its motion. Picking that event
        // stands for picking RETRACT in the graphics.
        Velkor::PATH_event* retract = m_container->path()->events().back();
        click("GOTO");
        ASSERT_TRUE(press("Play"));
        // The replay runs as a single work procedure, and nothing moves on until the test runs it.
        // The checks that follow therefore see the replay in mid-course.
        ASSERT_EQ(forma::pending_work_procedures(), 1u);
        EXPECT_FALSE(control->is_sensitive());
        EXPECT_EQ(reachable("Select Path Segments"), nullptr);
        EXPECT_EQ(reachable("Selection Filter"), nullptr);
        EXPECT_FALSE(selection->user_pick(path, retract));
        EXPECT_EQ(buttons(), "-Add -Edit -Delete -##62Cut -Copy -Paste");
        EXPECT_EQ(menu(), "");
        EXPECT_FALSE(edit_actions_offered());
        // What reaches the navigator all the same leaves it resting: a row
        // clicked, the tree rebuilt by the dialog.
        click("RETRACT");
        m_navigator->RebuildTree();
        // Both the click and the rebuild would normally work out the buttons afresh. Here they
        // must not wake them while the replay is pending.
        EXPECT_EQ(buttons(), "-Add -Edit -Delete -##62Cut -Copy -Paste");
        EXPECT_EQ(menu(), "");
        EXPECT_EQ(m_container->outline(), StartOutline);

        // However the replay ends, the state afterwards is the same: no work procedure is left,
        // and the tree, the picks and the edit actions can be used. The cases differ in the row
        // that is still selected, and so in the buttons and the menu.
        c.end();
        EXPECT_EQ(forma::pending_work_procedures(), 0u);
        EXPECT_TRUE(control->is_sensitive());
        EXPECT_TRUE(m_navigator->IsActive());
        EXPECT_TRUE(edit_actions_offered());
        EXPECT_EQ(buttons(), c.buttons);
        EXPECT_EQ(menu(), c.menu);
        // The pick that was refused during the replay is taken now, and it selects the matching
        // row in the tree.
        EXPECT_TRUE(selection->user_pick(path, retract));
        EXPECT_EQ(tree()->AskSelectedNodes(), (std::vector<Velkor::EASYTL_node_t>{row("RETRACT")}));
        // Deleting the picked move shows that the navigator really acts again and does not just
        // look usable.
        ASSERT_TRUE(press("Delete"));
        EXPECT_EQ(m_container->outline(), (Outline{"GOTO", "PASS", "  CUT1", "  CUT2"}));
        m_session.reset();
        undo_to("Delete Action");
    }
}

TEST_F(SubopNavTest, AnInactiveNavigatorGreysItsButtonsAndTellsTheDialogWhenAsked)
{
    SubopNav* navigator = open_navigator();
    click("GOTO");
    EXPECT_TRUE(edit_actions_offered());
    // The first argument switches the navigator, the second decides whether the dialog is told.
    // Its buttons go grey either way.
    navigator->SetSubopNavStatus(false, false);
    EXPECT_FALSE(navigator->IsActive());
    EXPECT_EQ(buttons(), "-Add -Edit -Delete -##62Cut -Copy -Paste");
    EXPECT_TRUE(edit_actions_offered()) << "the dialog was not told";
    navigator->SetSubopNavStatus(false, true);
    // Nothing about the navigator changed between the two calls; telling the dialog is what greys
    // the edit actions.
    EXPECT_FALSE(edit_actions_offered()) << "the dialog heard of the change";
    navigator->SetSubopNavStatus(true, true);
    EXPECT_TRUE(navigator->IsActive());
    EXPECT_EQ(buttons(), "Add Edit Delete ##62Cut Copy -Paste");
    EXPECT_TRUE(edit_actions_offered());
}

TEST_F(SubopNavTest, HighlightingSelectsTheRowWithoutTellingTheDialog)
{
    SubopNav* navigator = open_navigator();
    // As a replay does: the navigator rests, and the dialog has not heard of it yet.
    navigator->SetSubopNavStatus(false, false);
    navigator->HighlightSubop(subop("PASS"));
    EXPECT_EQ(tree()->AskSelectedNodes(), (std::vector<Velkor::EASYTL_node_t>{row("PASS")}));
    EXPECT_TRUE(tree()->IsExpanded(row("PASS"))) << "the group opened";
    // The row of CUT2 can be selected because highlighting PASS just before opened the group.
    navigator->HighlightSubop(subop("CUT2"));
    EXPECT_EQ(tree()->AskSelectedNodes(), (std::vector<Velkor::EASYTL_node_t>{row("CUT2")}));
    // The navigator is inactive, so a dialog that had heard of either highlight would have greyed
    // its edit actions by now.
    EXPECT_TRUE(edit_actions_offered());
    // A user's selection is heard by the dialog.
    click("GOTO");
    // The click makes the dialog look at the navigator, and it finds it inactive.
    EXPECT_FALSE(edit_actions_offered());
}

TEST_F(SubopNavTest, TheTreeIsAtLeastFiftyRowsHighAndAViewOnlyNavigatorShowsTheTreeAlone)
{
    // Pairs of the height asked for and the height made: below 50 the tree gets 50, from 50 on it
    // gets what was asked, so 51 stays 51.
    const std::pair<int, int> heights[] = {{0, 50}, {50, 50}, {51, 51}};
    for (const auto& [asked, made] : heights) {
        // Made without a dialog, so the test has to delete the navigator itself.
        SubopNav* navigator =
            SubopNavFactory::Create(SUBOP_NAV_FACTORY_create_toolpath_root(m_container), "Add New Path Event", asked, false);
        auto* control = attribute_member<Velkor::UICOMP_tree_control*>(navigator, "m_tree");
        EXPECT_EQ(control->ask_height(), made) << asked;
        EXPECT_EQ(control->ask_minimum_height(), 4);
        OM_delete_object(navigator);
    }
    // Leaving out the last argument gives the view-only form: its group has the tree as its one
    // member, and the edit button and the selection extension do not exist.
    SubopNav* viewer = SubopNavFactory::Create(SUBOP_NAV_FACTORY_create_toolpath_root(m_container), "TP Topology", 500);
    auto* group = attribute_member<Velkor::UICOMP_group*>(viewer, "m_subopNavGroup");
    EXPECT_STREQ(group->ask_label(), "TP Topology");
    EXPECT_EQ(group->ask_members().size(), 1u);
    EXPECT_EQ(attribute_member<Velkor::UICOMP_button*>(viewer, "m_editAction"), nullptr);
    EXPECT_EQ(attribute_member<Velkor::UICOMP*>(viewer, "m_selectionExtension"), nullptr);
    // There are no buttons to set here, so the call has to cope with null members.
    viewer->SetItemSensitivities();
    OM_delete_object(viewer);
}

TEST_F(SubopNavTest, AnOptionalListingIsBuiltTheFirstTimeItIsShownAndOnlyThen)
{
    SubopNav* navigator =
        SubopNavFactory::Create(SUBOP_NAV_FACTORY_create_toolpath_root(m_container), "Add New Path Event", 200, true);
    // No dialog runs in this test, so the step a dialog would trigger after construction is called
    // by hand.
    navigator->dialog_post_constructor(nullptr);
    auto* control = attribute_member<Velkor::UICOMP_tree_control*>(navigator, "m_tree");
    auto* listing = attribute_member<Velkor::UICOMP_toggle*>(navigator, "m_showListing");
    ASSERT_NE(listing, nullptr);
    EXPECT_FALSE(control->is_visible());
    EXPECT_FALSE(navigator->IsTreePopulated());
    // Just the operation's row exists so far; the sub-operations wait until the listing is shown.
    EXPECT_EQ(control->ask_app()->AskChildren(control->ask_app()->AskFirstNode()).size(), 0u);
    // Showing, hiding and showing again must build the tree at the first step and merely change
    // its visibility after that.
    for (bool on : {true, false, true}) {
        listing->set_value(on);
        // Stands for the user's click: the value is set first, then the navigator is told of the
        // change.
        Velkor::UIFW_events::Notify(listing, Velkor::UIFW_EVENT_CHANGED);
        EXPECT_EQ(control->is_visible(), on);
    }
    EXPECT_EQ(standin::count("SubopTreeRoot::RebuildTree"), 1u) << "built once";
    // The three top rows are GOTO, PASS and RETRACT; the moves in the group do not count.
    EXPECT_EQ(control->ask_app()->AskChildren(control->ask_app()->AskFirstNode()).size(), 3u);
    OM_delete_object(navigator);
}

TEST_F(SubopNavTest, TheDisplayToolNeedsTheContainersToolAndShowsItAtTheCurrentSubOperation)
{
    // Set before the dialog opens, so that the tool has a current place to be shown at.
    m_container->SetCurrentSubop(subop("CUT1"));
    SubopNav* navigator = open_navigator();
    auto* tool = make<Velkor::CUTTER>("Velkor::CUTTER");
    m_container->SetTool(tool);
    navigator->SetDisplayTool(2);
    ToolDisplay* display = navigator->GetDisplayTool();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->mode(), 2);
    EXPECT_EQ(display->operation(), m_operation);
    EXPECT_TRUE(display->shown());
    // Another mode makes a new display instead of changing the old one, hence the two create calls
    // below. The display fetched earlier should not be used after this, so it is asked for again.
    navigator->SetDisplayTool(4);
    EXPECT_EQ(navigator->GetDisplayTool()->mode(), 4);
    EXPECT_EQ(standin::count("ToolDisplayFactory::Create"), 2u);
}

TEST_F(SubopNavTest, ThePathDisplayIsEmptiedAndOneOfAnotherKindIsAnInternalFault)
{
    SubopNav* navigator = open_navigator();
    auto* display = PathDisplayFactory::Create(m_container, nullptr, 500, 0, 0, nullptr, 0);
    // From here on the navigator owns the display, and the test does not delete it.
    navigator->SetDisplayProc(display);
    navigator->EmptyDisplay();
    EXPECT_EQ(display->emptied(), 1);
    // Replacing the display deletes the one the navigator had.
    navigator->SetDisplayProc(host_create<Velkor::PARAM>("Velkor::PARAM"));
    // The registry is asked about the address alone. Calling the old display would touch a deleted
    // object.
    EXPECT_FALSE(Velkor::OM::registry::is_live(display));
    // An object that is no path display is accepted when it is set; the fault comes when the
    // navigator tries to empty it.
    EXPECT_THROW(navigator->EmptyDisplay(), Velkor::Error::InternalFault);
    EXPECT_EQ(standin::calls("ERROR_internal").back().result, "Bad Subop Display Interface");
    // Lets go of the foreign object, so that the navigator does not meet it again when the dialog
    // closes.
    navigator->SetDisplayProc(nullptr);
}

} // namespace Velkor::CamUI
