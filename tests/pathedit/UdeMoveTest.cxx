// The user-defined move page: its title, the builder it asks of the
// operation for a new and an edited move, and pages left without builder.
// The user-defined events page is reached through its base: its class name
// would clash with the event builder's in tests that bring that one into
// the library's namespace.
#include "JournalLog.hxx"
#include "pathedit/MovePageFixture.hxx"

#include "artisan/ObjectList.hxx"
#include "artisan/PostEvents.hxx"
#include "artisan/Ude.hxx"
#include "artisan/UdeMoveBuilders.hxx"
#include "frameset/ListBox.hxx"
#include "kernos/Error.hxx"
#include "operations/CamUI_UdeSet.hxx"
#include "pathedit/CamUI_UserDefinedMove.hxx"
#include "scribe/Journal.hxx"

namespace {

using Velkor::CamUI::UserDefinedMove;
using Velkor::CamUI::UserDefinedMoveFactory;

// Pages here come straight from the factory, without a dialog session to own them. The fixture
// therefore keeps each pointer that create() made and deletes it at the end; a test that deleted
// its page itself would have it deleted twice.
class UdeMoveTest : public MovePageTestBase {
protected:
    // The page the create-move dialog makes for `moveType` on `builder`.
    UserDefinedMove* create(Velkor::CamBuilder::ParamBuilder* builder, int moveType,
                            std::function<void(Velkor::CamBuilder::MoveBuilder*)> declare = nullptr)
    {
        // Set before the factory runs, because the page asks for its builder while it is being
        // made. A call without `declare` hands over an empty function, which gives a builder that
        // declares no parameters.
        artisan::declare_move_builders(std::move(declare));
        UserDefinedMove* page = UserDefinedMoveFactory::Create(builder, moveType);
        // Recorded before the caller checks anything, so that a test left early by a failed ASSERT
        // still has its page deleted.
        m_pages.push_back(page);
        return page;
    }

    void TearDown() override
    {
        // The pages go first, while the base fixture's command and operation they were made on
        // still exist.
        for (UserDefinedMove* page : m_pages)
            OM_delete_object(page);
        MovePageTestBase::TearDown();
    }

    std::vector<UserDefinedMove*> m_pages;
};

// Declares one parameter, so a page that got its builder has exactly one row. Zero rows then point
// to a missing builder and not to an empty declaration.
void UdeMoveDeclareDepth(Velkor::CamBuilder::MoveBuilder* builder) { builder->AddParameter("depth", "Depth", 'd'); }

TEST_F(UdeMoveTest, ANewMovePassesTheTitleOfItsTypeAndSetsNoTitleOfItsOwn)
{
    // The title has to be known before the page is made: the page asks for it once during creation
    // and passes it on in its request for the builder.
    artisan::set_user_move_type_title(1801, "Probe Cycle");
    UserDefinedMove* page = create(m_command, 1801, UdeMoveDeclareDepth);
    ASSERT_NE(page->GetBuilder(), nullptr);
    EXPECT_EQ(standin::calls("OPR_ask_user_move_type_title").size(), 1u);
    // For a new move the request carries 0 where an edited move has its tag, followed by the title
    // of the type. The edited move's request below has the tag and no title at all.
    EXPECT_EQ(journal_log::journal("CAM.MoveCollection 27"),
              std::vector<std::string>{"CAM.MoveCollection 27 (" + journal_log::tag(m_operation) +
                                       ", 0, \"Probe Cycle\", out)"});
    EXPECT_STREQ(page->ask_title(), "");
    ASSERT_EQ(page->GetRowCount(), 1);
    EXPECT_STREQ(page->GetRowParameterName(0), "depth");
}

TEST_F(UdeMoveTest, AnEditedMoveIsTitledByItsNameAndPassesNoTypeName)
{
    // Turns the command to an existing move, whose name "FIRST" becomes the page's title. This
    // must precede create(), which reads the command.
    use_command(m_moves[0]);
    // The type has a title here too; without one, its absence from the journalled request would
    // prove nothing.
    artisan::set_user_move_type_title(1802, "Probe Cycle");
    UserDefinedMove* page = create(m_command, 1802, UdeMoveDeclareDepth);
    ASSERT_NE(page->GetBuilder(), nullptr);
    EXPECT_STREQ(page->ask_title(), "FIRST");
    EXPECT_EQ(journal_log::journal("CAM.MoveCollection 27"),
              std::vector<std::string>{"CAM.MoveCollection 27 (" + journal_log::tag(m_operation) + ", " +
                                       journal_log::tag(dynamic_cast<Velkor::OM::Object*>(m_moves[0])) + ", out)"});
}

TEST_F(UdeMoveTest, ABuilderThatDeclaresNothingGivesAPageWithoutDialogItems)
{
    UserDefinedMove* page = create(m_command, 1803);
    ASSERT_NE(page->GetBuilder(), nullptr);
    EXPECT_EQ(page->ask_num_dialog_items(), 0);
    EXPECT_EQ(page->GetRowCount(), 0);
}

TEST_F(UdeMoveTest, ARefusedBuilderLeavesThePageWithoutBuilderAndRows)
{
    // The depth parameter is still declared below, so the missing rows can only come from the
    // refusal.
    scribe::refuse("CAM.MoveCollection", 27, 5, 1);
    UserDefinedMove* page = create(m_command, 1801, UdeMoveDeclareDepth);
    EXPECT_EQ(page->GetBuilder(), nullptr);
    EXPECT_EQ(page->GetRowCount(), 0);
}

// Once an internal error that never returned: now reported while the host
// checks its callers, and the page stays without builder.
TEST_F(UdeMoveTest, AWrongBuilderOrARootWithoutOperationLeavesThePageWithoutBuilder)
{
    // A plain ParamBuilder satisfies the factory's signature but is no move command, so the page
    // has to find the mismatch at run time.
    auto* other = host_create<Velkor::CamBuilder::ParamBuilder>("Velkor::CamBuilder::ParamBuilder");
    struct Case {
        const char* name;
        bool wrongBuilder;
    };
    for (const Case& c : {Case{"wrong builder", true}, Case{"root without operation", false}}) {
        SCOPED_TRACE(c.name);
        standin::reset();
        // The order of the cases matters: the wrong builder is tried while the container still has
        // its operation, so each turn has a single cause. The operation is put back only after the
        // loop.
        if (!c.wrongBuilder)
            m_container->SetOperation(nullptr);
        // The checking level is global. It is raised for the factory call alone and put back at
        // once, so that later tests run at the level they expect.
        const int saved = MACH__checking_level;
        MACH__checking_level = 1;
        UserDefinedMove* page =
            create(c.wrongBuilder ? other : static_cast<Velkor::CamBuilder::ParamBuilder*>(m_command), 1801);
        MACH__checking_level = saved;
        EXPECT_EQ(page->GetBuilder(), nullptr);
        EXPECT_EQ(page->GetRowCount(), 0);
        EXPECT_GE(standin::count("ERROR_assertion_failed"), 1u);
        // The page gives up before it asks the host for anything: no builder request is journalled
        // and no title is looked up.
        EXPECT_TRUE(journal_log::journal("CAM.MoveCollection").empty());
        EXPECT_TRUE(standin::calls("OPR_ask_user_move_type_title").empty());
    }
    m_container->SetOperation(m_operation);
    OM_delete_object(other);
}

class UdeEventsPageTest : public MovePageTestBase {
protected:
    // The event is offered before the page opens, so that the available list has an entry at index
    // 0 for add_event() to select.
    Velkor::UICOMP* open_events()
    {
        artisan::add_ude_move_available_event("Coolant_On", "Coolant On");
        return open_page("Velkor::CamUI::Ude");
    }

    // Looked up anew on each call; it is null when the page could not get an event set.
    Velkor::CamUI::UdeSet* editor() const { return widget<Velkor::CamUI::UdeSet>("m_udeSet"); }

    // Selects the first available event and then delivers the Add button, as a user would. It
    // needs an open page with an editor. A failed ASSERT leaves only this helper, not the test
    // that called it.
    void add_event()
    {
        ASSERT_TRUE(editor()->GetAvailableList()->user_select({0}));
        m_session->deliver(editor()->GetAddButton());
    }
};

TEST_F(UdeEventsPageTest, ThePageEditsTheEventSetOfItsMoveBelowAHiddenMotionGroup)
{
    Velkor::UICOMP* page = open_events();
    auto* builder = page_builder<Velkor::CamBuilder::UdeMoveBuilder>();
    ASSERT_NE(builder, nullptr);
    EXPECT_STREQ(page->ask_title(), "User Defined Events");
    EXPECT_EQ(journal_log::journal("CAM.MoveCollection 12").size(), 1u);
    EXPECT_EQ(journal_log::journal("CAM.UdeMoveBuilder 1"),
              std::vector<std::string>{journal_log::call("CAM.UdeMoveBuilder", 1, builder, "out")});
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->GetUdeSetBuilder(), builder->GetUdeSet());
    // The hidden motion group still counts as an item: two with the editor, one when the editor is
    // missing.
    EXPECT_EQ(page->ask_num_dialog_items(), 2);
    EXPECT_FALSE(widget<Velkor::UICOMP_group>("m_motionGroup")->is_visible());
}

TEST_F(UdeEventsPageTest, AnEventAddedWritesTheEventsPathOnlyWhenTheSetHasOne)
{
    open_events();
    auto* builder = page_builder<Velkor::CamBuilder::UdeMoveBuilder>();
    ASSERT_NE(builder, nullptr);
    // The first event goes into the list, which then holds 1 tag, but the set has no path yet and
    // so SetUdes is not called.
    add_event();
    EXPECT_EQ(builder->GetUdeSet()->GetUdeJaList()->tags().size(), 1u);
    EXPECT_EQ(standin::count("UdeMoveBuilder::SetUdes"), 0u);
    // Gives the set its path. The same user action now has something to write, and the builder
    // ends up with the tag of that path.
    builder->GetUdeSet()->SyncPathToBuilder();
    add_event();
    EXPECT_EQ(builder->GetUdes(), OM_ask_object_tag(builder->GetUdeSet()->GetUdePath()));
    EXPECT_GE(standin::count("UdeMoveBuilder::SetUdes"), 1u);
}

TEST_F(UdeEventsPageTest, ARefusedBuilderOrEventSetLeavesThePageWithoutEditor)
{
    struct Case {
        const char* interface;
        int operation;
        bool builder;
    };
    // The refusals strike at different stages. Operation 12 denies the page its builder; operation
    // 1 lets it have the builder but not the event set. Both end without an editor.
    for (const Case& c : {Case{"CAM.MoveCollection", 12, false}, Case{"CAM.UdeMoveBuilder", 1, true}}) {
        SCOPED_TRACE(c.interface);
        scribe::refuse(c.interface, c.operation, 3, 1);
        Velkor::UICOMP* page = open_events();
        EXPECT_EQ(page_builder() != nullptr, c.builder);
        EXPECT_EQ(editor(), nullptr);
        EXPECT_EQ(page->ask_num_dialog_items(), 1);
        // The session closes before the reset, so that calls logged while closing do not count in
        // the next turn.
        m_session.reset();
        standin::reset();
    }
}

} // namespace
