// The user-defined move page: its title, the builder it asks of the
// operation for a new and an edited move, and pages left without builder.
#include "JournalLog.hxx"
#include "pathedit/MovePageFixture.hxx"

#include "artisan/Ude.hxx"
#include "artisan/UdeMoveBuilders.hxx"
#include "kernos/Error.hxx"
#include "pathedit/CamUI_UserDefinedMove.hxx"

namespace {

using Velkor::CamUI::UserDefinedMove;
using Velkor::CamUI::UserDefinedMoveFactory;

class UdeMoveTest : public MovePageTestBase {
protected:
    // The page the create-move dialog makes for `moveType` on `builder`.
    UserDefinedMove* create(Velkor::CamBuilder::ParamBuilder* builder, int moveType,
                            std::function<void(Velkor::CamBuilder::MoveBuilder*)> declare = nullptr)
    {
        artisan::declare_move_builders(std::move(declare));
        UserDefinedMove* page = UserDefinedMoveFactory::Create(builder, moveType);
        m_pages.push_back(page);
        return page;
    }

    void TearDown() override
    {
        for (UserDefinedMove* page : m_pages)
            OM_delete_object(page);
        MovePageTestBase::TearDown();
    }

    std::vector<UserDefinedMove*> m_pages;
};

void UdeMoveDeclareDepth(Velkor::CamBuilder::MoveBuilder* builder)
{
    builder->AddParameter("depth", "Depth", 'd');
}

TEST_F(UdeMoveTest, ANewMovePassesTheTitleOfItsTypeAndSetsNoTitleOfItsOwn)
{
    artisan::set_user_move_type_title(1801, "Probe Cycle");
    UserDefinedMove* page = create(m_command, 1801, UdeMoveDeclareDepth);
    ASSERT_NE(page->GetBuilder(), nullptr);
    EXPECT_EQ(standin::calls("OPR_ask_user_move_type_title").size(), 1u);
    EXPECT_EQ(journal_log::journal("CAM.MoveCollection 27"),
              std::vector<std::string>{"CAM.MoveCollection 27 (" + journal_log::tag(m_operation) +
                                       ", 0, \"Probe Cycle\", out)"});
    EXPECT_STREQ(page->ask_title(), "");
    ASSERT_EQ(page->GetRowCount(), 1);
    EXPECT_STREQ(page->GetRowParameterName(0), "depth");
}

TEST_F(UdeMoveTest, AnEditedMoveIsTitledByItsNameAndPassesNoTypeName)
{
    use_command(m_moves[0]);
    artisan::set_user_move_type_title(1802, "Probe Cycle");
    UserDefinedMove* page = create(m_command, 1802, UdeMoveDeclareDepth);
    ASSERT_NE(page->GetBuilder(), nullptr);
    EXPECT_STREQ(page->ask_title(), "FIRST");
    EXPECT_EQ(journal_log::journal("CAM.MoveCollection 27"),
              std::vector<std::string>{"CAM.MoveCollection 27 (" + journal_log::tag(m_operation) + ", " +
                                       journal_log::tag(dynamic_cast<Velkor::OM::Object*>(m_moves[0])) +
                                       ", out)"});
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
    scribe::refuse("CAM.MoveCollection", 27, 5, 1);
    UserDefinedMove* page = create(m_command, 1801, UdeMoveDeclareDepth);
    EXPECT_EQ(page->GetBuilder(), nullptr);
    EXPECT_EQ(page->GetRowCount(), 0);
}

// Once an internal error that never returned: now reported while the host
// checks its callers, and the page stays without builder.
TEST_F(UdeMoveTest, AWrongBuilderOrARootWithoutOperationLeavesThePageWithoutBuilder)
{
    auto* other = host_create<Velkor::CamBuilder::ParamBuilder>("Velkor::CamBuilder::ParamBuilder");
    struct Case {
        const char* name;
        bool wrongBuilder;
    };
    for (const Case& c : {Case{"wrong builder", true}, Case{"root without operation", false}}) {
        SCOPED_TRACE(c.name);
        standin::reset();
        if (!c.wrongBuilder)
            m_container->SetOperation(nullptr);
        const int saved = MACH__checking_level;
        MACH__checking_level = 1;
        UserDefinedMove* page =
            create(c.wrongBuilder ? other : static_cast<Velkor::CamBuilder::ParamBuilder*>(m_command), 1801);
        MACH__checking_level = saved;
        EXPECT_EQ(page->GetBuilder(), nullptr);
        EXPECT_EQ(page->GetRowCount(), 0);
        EXPECT_GE(standin::count("ERROR_assertion_failed"), 1u);
        EXPECT_TRUE(journal_log::journal("CAM.MoveCollection").empty());
        EXPECT_TRUE(standin::calls("OPR_ask_user_move_type_title").empty());
    }
    m_container->SetOperation(m_operation);
    OM_delete_object(other);
}

} // namespace
