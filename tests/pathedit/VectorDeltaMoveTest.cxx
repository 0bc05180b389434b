// The pages of a move along a vector and of a move by delta coordinates:
// what they show for what their builder holds, what they write, their
// "Settings" group where the host offers extended settings, and a page
// whose builder the host refused.
#include "JournalLog.hxx"
#include "MovePageFixture.hxx"

#include <string>
#include <vector>

#include "artisan/MovePageBuilders.hxx"
#include "artisan/RoundPointBuilder.hxx"
#include "blocks/Directions.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Uifw.hxx"
#include "pathedit/CamUI_DeltaMove.hxx"
#include "pathedit/CamUI_RoundPoint.hxx"
#include "pathedit/CamUI_VectorDistanceMove.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {

// The class names by which open_page() makes the pages. Tests of what the two have in common loop
// over both.
constexpr const char* AlongVectorPage = "Velkor::CamUI::VectorDistanceMove";
constexpr const char* DeltaPage = "Velkor::CamUI::DeltaMove";

} // namespace

class VectorDeltaMoveTest : public MovePageTestBase {
protected:
    // The cast is unchecked, so this may be called only while a session is open on one of the two
    // pages.
    CustomizedMove* page() const { return static_cast<CustomizedMove*>(m_session->dialog()); }
};

TEST_F(VectorDeltaMoveTest, TheAlongVectorMotionEndShowsTheDistanceOrThePoint)
{
    // `held` is the motion end the builder has before the page opens. With 0 the page shows the
    // distance and the vector stands at option 0; with 1 it shows the point and the vector stands
    // at option 1.
    struct Case {
        int held;
        bool distance;
        bool point;
        int vectorOption;
    };
    for (const Case c : {Case{0, true, false, 0}, Case{1, false, true, 1}}) {
        SCOPED_TRACE(c.held);
        // The callback fills the builder before the page reads it, so the checks below concern the
        // first display and not a reaction to a change.
        open_page(AlongVectorPage, [&](Velkor::CamBuilder::MoveBuilder* b) { b->SetProperty("moveEnd", c.held); });
        EXPECT_EQ(page()->ask_num_dialog_items(), 2) << "Move Definition and Motion, no Settings";
        EXPECT_EQ(move_page_components(page(), CustomizedMove::DefinitionGroupItem),
                  std::vector<std::string>{"Move Definition"});
        EXPECT_EQ(widget<Velkor::UICOMP_double>("m_distance")->is_visible(), c.distance);
        EXPECT_EQ(widget<Velkor::UICOMP_point>("m_point")->is_visible(), c.point);
        EXPECT_EQ(widget<Velkor::UICOMP_vector>("m_vector")->option(), c.vectorOption);
        EXPECT_EQ(page()->ask_title(), std::string("Along Vector Move"));
        m_session.reset();
    }
}

TEST_F(VectorDeltaMoveTest, ChangingTheMotionEndHandsTheShownBlockTheInput)
{
    open_page(AlongVectorPage);
    auto* moveEnd = widget<Velkor::UICOMP_enum>("m_moveEndType");
    auto* vector = widget<Velkor::UICOMP_vector>("m_vector");
    auto* point = widget<Velkor::UICOMP_point>("m_point");
    // Choosing 1 writes the builder, swaps distance for point, moves the vector to option 1 and
    // puts the focus on the point.
    user_sets(moveEnd, 1);
    EXPECT_EQ(page_builder<Velkor::CamBuilder::VectorDistanceMoveBuilder>()->GetMoveEnd(), 1);
    EXPECT_TRUE(point->is_visible());
    EXPECT_FALSE(widget<Velkor::UICOMP_double>("m_distance")->is_visible());
    EXPECT_EQ(vector->option(), 1);
    EXPECT_EQ(UIFW_ask_uifw()->focused(), point);
    // The way back is not a mirror image: the focus goes to the vector, not to the distance field
    // that reappears.
    user_sets(moveEnd, 0);
    EXPECT_FALSE(point->is_visible());
    EXPECT_EQ(vector->option(), 0);
    EXPECT_EQ(UIFW_ask_uifw()->focused(), vector);
}

TEST_F(VectorDeltaMoveTest, TheVectorShowsWhereTheMoveStartsAndTheFieldsWriteTheBuilder)
{
    open_page(AlongVectorPage);
    auto* vector = widget<Velkor::UICOMP_vector>("m_vector");
    double origin[3];
    vector->ask_origin(origin);
    EXPECT_EQ(std::vector<double>(origin, origin + 3), (std::vector<double>{10.0, 0.0, 0.0}));
    std::string problem;
    // This only puts the value into the block. The page learns of it through the deliver() that
    // follows, and without that the builder would keep its old direction.
    ASSERT_TRUE(blocks::user_sets_vector(vector, "0 1 0", problem)) << problem;
    m_session->deliver(vector);
    auto* builder = page_builder<Velkor::CamBuilder::VectorDistanceMoveBuilder>();
    double held[3] = {};
    double heldOrigin[3] = {};
    ASSERT_TRUE(DIRECTION_ask_data(builder->GetVector(), heldOrigin, held));
    EXPECT_EQ(std::vector<double>(held, held + 3), (std::vector<double>{0.0, 1.0, 0.0}));
    // Asked a second time because the builder's vector has just been replaced. The block must keep
    // drawing at the move's start, x = 10, whatever the new direction brings along.
    vector->ask_origin(origin);
    EXPECT_EQ(origin[0], 10.0) << "the display stays where the move starts";
    user_sets(widget<Velkor::UICOMP_double>("m_distance"), 12.5);
    EXPECT_EQ(builder->GetDistance(), 12.5);
}

TEST_F(VectorDeltaMoveTest, DeltaLabelsNameTheIntentsAxes)
{
    const std::vector<std::string> work = {"Delta XC", "Delta YC", "Delta ZC"};
    const std::vector<std::string> machine = {"Delta XM", "Delta YM", "Delta ZM"};
    // A lambda, so that the labels are read anew from the open page on each call, before and after
    // the intent changes.
    auto labels = [&] {
        return std::vector<std::string>{widget<Velkor::UICOMP_double>("m_deltaX")->ask_label(),
                                        widget<Velkor::UICOMP_double>("m_deltaY")->ask_label(),
                                        widget<Velkor::UICOMP_double>("m_deltaZ")->ask_label()};
    };
    // Each intent is tried as the starting value and then switched. With held = 0 the page opens
    // with "Delta XC", the user sets 1 - 0 = 1, and the label becomes "Delta XM"; with held = 1 it
    // runs the other way.
    for (int held : {0, 1}) {
        SCOPED_TRACE(held);
        open_page(DeltaPage, [&](Velkor::CamBuilder::MoveBuilder* b) {
            b->SetProperty("intent", held);
            b->SetProperty("deltaY", 4.0);
        });
        EXPECT_EQ(labels(), held ? machine : work) << "from the first display";
        EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_intent")->ask_value(), held);
        EXPECT_EQ(widget<Velkor::UICOMP_double>("m_deltaY")->ask_value(), 4.0);
        EXPECT_EQ(move_page_components(page(), CustomizedMove::DefinitionGroupItem),
                  std::vector<std::string>{"Coordinates"});
        user_sets(widget<Velkor::UICOMP_enum>("m_intent"), 1 - held);
        EXPECT_EQ(page_builder<Velkor::CamBuilder::DeltaMoveBuilder>()->GetIntent(), 1 - held);
        EXPECT_EQ(labels(), held ? work : machine);
        m_session.reset();
    }
    // A fresh page, as the loop has closed its own. The Z field must reach the third component,
    // index 2, with its sign kept.
    open_page(DeltaPage);
    user_sets(widget<Velkor::UICOMP_double>("m_deltaZ"), -3.0);
    EXPECT_EQ(page_builder<Velkor::CamBuilder::DeltaMoveBuilder>()->GetDelta(2), -3.0);
}

TEST_F(VectorDeltaMoveTest, TheSettingsGroupStandsOnlyWhereTheHostOffersExtendedSettings)
{
    for (const char* className : {AlongVectorPage, DeltaPage})
        for (bool extended : {false, true}) {
            SCOPED_TRACE(std::string(className) + (extended ? " extended" : ""));
            // Set before the page opens, because the groups are settled as the page is built. It
            // is set in both directions, since the container outlives each page and would
            // otherwise keep the value of the turn before.
            m_container->SetExtendedSettings(extended);
            open_page(className);
            EXPECT_EQ(page()->GetComponentCount(CustomizedMove::SettingsGroupItem), extended ? 1 : 0);
            EXPECT_EQ(move_page_components(page(), CustomizedMove::SettingsGroupItem),
                      extended ? std::vector<std::string>{"Settings"} : std::vector<std::string>{});
            EXPECT_EQ(page()->ask_num_dialog_items(), extended ? 3 : 2);
            // The group starts collapsed. The tree text is searched with that state included, so
            // an expanded group would fail the extended turns.
            EXPECT_EQ(tree().find("Velkor::UICOMP_group \"Settings\" [collapsed]") != std::string::npos, extended);
            // The rounding block is made only together with the group; without extended settings
            // the page's member stays null.
            EXPECT_EQ(attribute_member<RoundPoint*>(page(), "m_roundPoint") != nullptr, extended);
            m_session.reset();
        }
}

TEST_F(VectorDeltaMoveTest, TheRoundingMenuWritesTheMovesRoundPointBuilder)
{
    // Without extended settings the page has no rounding menu to drive.
    m_container->SetExtendedSettings(true);
    for (const char* className : {AlongVectorPage, DeltaPage}) {
        SCOPED_TRACE(className);
        open_page(className);
        auto* rounding = attribute_member<RoundPoint*>(page(), "m_roundPoint");
        ASSERT_NE(rounding, nullptr);
        // Both pages' builders can be reached as RoundedMoveBuilder, so one cast serves the two
        // turns.
        Velkor::CamBuilder::RoundPointBuilder* held =
            dynamic_cast<Velkor::CamBuilder::RoundedMoveBuilder*>(page_builder())->GetRoundPointBuilder();
        // Opening the page may already have journalled calls on this interface, and so has the
        // earlier turn. Only the entries after this position are compared.
        const std::size_t before = journal_log::journal("CAM.RoundPointBuilder").size();
        // Choosing 7 switches rounding on and then writes the decimals, operations 2 and 4.
        // Choosing 0 writes only operation 2 with false, which is why the 7 is still held
        // afterwards.
        user_sets(rounding->GetMenu(), 7);
        user_sets(rounding->GetMenu(), 0);
        const std::vector<std::string> written = journal_log::journal("CAM.RoundPointBuilder");
        EXPECT_EQ(std::vector<std::string>(written.begin() + static_cast<long>(before), written.end()),
                  (std::vector<std::string>{journal_log::call("CAM.RoundPointBuilder", 2, held, "true"),
                                            journal_log::call("CAM.RoundPointBuilder", 4, held, "7"),
                                            journal_log::call("CAM.RoundPointBuilder", 2, held, "false")}));
        EXPECT_FALSE(held->GetRounding());
        EXPECT_EQ(held->GetDecimals(), 7) << "None keeps the decimals";
        m_session.reset();
    }
}

TEST_F(VectorDeltaMoveTest, MovesOfAProtectedMoveOperationShowProtectedMoveWithMotionOpen)
{
    for (const char* className : {AlongVectorPage, DeltaPage})
        for (int type : {0, 1000}) {
            SCOPED_TRACE(std::string(className) + " " + std::to_string(type));
            // The type is set before opening, since the page takes it from the operation as it is
            // built. Type 1000 shows the toggle and expands Motion; type 0 does neither.
            machina::set_operation_type(m_operation, type);
            open_page(className);
            EXPECT_EQ(widget<Velkor::UICOMP_toggle>("m_protectedMove")->is_visible(), type == 1000);
            EXPECT_EQ(widget<Velkor::UICOMP_group>("m_motionGroup")->ask_expanded(), type == 1000);
            m_session.reset();
        }
}

// The host refuses the page's builder: the page places its Motion group
// alone, answers no group of its own and writes nothing.
TEST_F(VectorDeltaMoveTest, APageWhoseBuilderIsRefusedShowsItsMotionGroupAlone)
{
    // Extended settings are on, so a missing Settings group can only be due to the missing
    // builder. The page does not even ask the container for them.
    m_container->SetExtendedSettings(true);
    for (const char* className : {AlongVectorPage, DeltaPage}) {
        SCOPED_TRACE(className);
        standin::script_answer("move collection", 1);
        open_page(className);
        EXPECT_EQ(page()->GetBuilder(), nullptr);
        EXPECT_EQ(page()->ask_num_dialog_items(), 1);
        EXPECT_NE(tree().find("Velkor::UICOMP_group \"Motion\""), std::string::npos);
        EXPECT_EQ(tree().find("Coordinates"), std::string::npos);
        EXPECT_EQ(tree().find("Move Definition"), std::string::npos);
        for (int code : {CustomizedMove::DefinitionGroupItem, CustomizedMove::SettingsGroupItem}) {
            EXPECT_EQ(page()->GetComponentCount(code), 0);
            EXPECT_TRUE(move_page_components(page(), code).empty());
        }
        EXPECT_EQ(move_page_components(page(), CustomizedMove::MotionGroupItem), std::vector<std::string>{"Motion"});
        // The field can still be changed by the user. The page must then do without a builder, and
        // nothing is journalled for one.
        user_sets(widget<Velkor::UICOMP_enum>("m_motionType"), 3);
        EXPECT_TRUE(journal_log::journal("CAM.MoveBuilder").empty());
        EXPECT_EQ(standin::count("SubopRootContainer::AskExtendedSettings"), 0u);
        m_session.reset();
    }
}

TEST_F(VectorDeltaMoveTest, TheFactoriesMakeThePagesOnTheMoveCommandAndReleaseWhatTheyMade)
{
    // The pages are made without a session, so the test deletes them itself. Both arms are cast
    // because the two factories return different types.
    for (int which : {0, 1}) {
        SCOPED_TRACE(which);
        CustomizedMove* made = which == 0 ? static_cast<CustomizedMove*>(VectorDistanceMoveFactory::Create(m_command))
                                          : static_cast<CustomizedMove*>(DeltaMoveFactory::Create(m_command));
        ASSERT_NE(made, nullptr);
        EXPECT_NE(made->GetBuilder(), nullptr);
        // Remembers how many deletions are already logged, so that the search below sees only
        // those caused by deleting this page. Among them must be the data object that goes with
        // the page's builder.
        const std::size_t deleted = standin::count("OM_delete_object");
        OM_delete_object(made);
        bool releasedData = false;
        const std::vector<standin::LogEntry> calls = standin::calls("OM_delete_object");
        for (std::size_t i = deleted; i < calls.size(); ++i)
            releasedData = releasedData || calls[i].args.find("CstdBuilderDataObject") != std::string::npos;
        EXPECT_TRUE(releasedData);
    }
}

} // namespace Velkor::CamUI
