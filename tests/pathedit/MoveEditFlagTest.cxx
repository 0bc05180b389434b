// A move page edits a move only when its move command says so (the edit
// flag). The command of a new move answers the move it goes after as its
// current sub-operation: a page that took that for the move it edits would
// open a new move as an edit of the one before.
#include "JournalLog.hxx"
#include "pathedit/MovePageFixture.hxx"

#include <string>
#include <vector>

#include "artisan/MovePageBuilders.hxx"
#include "blocks/Directions.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {

// The move each "CAM.MoveCollection" call from `from` on makes its builder
// for (its second argument, "0" for a new move).
std::vector<std::string> moves_edited_by_builders(std::size_t from)
{
    std::vector<std::string> moves;
    for (std::size_t at = from; at < standin::log().size(); ++at) {
        const standin::LogEntry& entry = standin::log()[at];
        if (entry.call.rfind("JAM:CAM.MoveCollection ", 0) != 0)
            continue;
        const std::string args = entry.args;
        const std::size_t first = args.find(", ");
        const std::size_t second = args.find(", ", first + 2);
        moves.push_back(first == std::string::npos ? args : args.substr(first + 2, second - first - 2));
    }
    return moves;
}

} // namespace

class MoveEditFlagTest : public MovePageTestBase {
protected:
    void TearDown() override
    {
        m_session.reset();
        artisan::declare_move_builders(nullptr);
        MovePageTestBase::TearDown();
    }
};

TEST_F(MoveEditFlagTest, APageEditsTheCurrentMoveOnlyWhenTheCommandEditsIt)
{
    const std::string current = journal_log::tag(m_moves[1]);
    for (const char* page : {"Velkor::CamUI::AlongToolAxisMove", "Velkor::CamUI::MoveToPoint",
                             "Velkor::CamUI::RotateToolMove"}) {
        for (const bool editing : {false, true}) {
            SCOPED_TRACE(std::string(page) + (editing ? ", edited move" : ", new move"));
            if (editing)
                use_command(m_moves[1]);
            else
                use_command_after(m_moves[1]);
            ASSERT_EQ(m_command->GetCurrentSubop(), m_moves[1]);
            const std::size_t mark = standin::log().size();
            open_page(page);
            EXPECT_EQ(moves_edited_by_builders(mark), std::vector<std::string>{editing ? current : "0"});
            m_session.reset();
        }
    }
}

// Only a manual move is a move a page edits: a command that edits a
// sub-operation of another kind (a group) leaves its pages making a new move.
TEST_F(MoveEditFlagTest, OnlyAManualMoveIsEditedByAPage)
{
    Velkor::Cam::Subop* group = m_container->AddGroup("GROUP");
    for (const char* page : {"Velkor::CamUI::AlongToolAxisMove", "Velkor::CamUI::MoveToPoint",
                             "Velkor::CamUI::RotateToolMove"}) {
        SCOPED_TRACE(page);
        use_command(group);
        ASSERT_TRUE(m_command->GetEditFlag());
        const std::size_t mark = standin::log().size();
        open_page(page);
        EXPECT_EQ(moves_edited_by_builders(mark), std::vector<std::string>{"0"});
        m_session.reset();
    }
}

// The page normal to the tool axis shows its vector where the edited move
// starts; a new move's page places nothing.
TEST_F(MoveEditFlagTest, OnlyAnEditedMovesNormalVectorStandsAtItsStart)
{
    const double origin[3] = {0.0, 0.0, 0.0};
    const double along[3] = {1.0, 0.0, 0.0};
    const Velkor::OM::tag_t direction = DIRECTION_create(origin, along);
    for (const bool editing : {false, true}) {
        SCOPED_TRACE(editing ? "edited move" : "new move");
        if (editing)
            use_command(m_moves[1]);
        else
            use_command_after(m_moves[1]);
        open_page("Velkor::CamUI::NormalToToolAxisMove", [direction](Velkor::CamBuilder::MoveBuilder* builder) {
            builder->SetProperty("vector", static_cast<int>(direction));
        });
        double at[3] = {};
        widget<Velkor::UICOMP_vector>("m_vector")->ask_origin(at);
        EXPECT_EQ(std::vector<double>(at, at + 3), (std::vector<double>{editing ? 10.0 : 0.0, 0, 0}));
        m_session.reset();
    }
}

} // namespace Velkor::CamUI
