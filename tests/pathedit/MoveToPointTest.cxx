// The move-to-point page: its point, the offset block of the point and the
// rounding of the end point, on the stand-in move-to-point builder.
#include "DialogFixture.hxx"
#include "JournalLog.hxx"
#include "MovePageFixture.hxx"
#include "Probes.hxx"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "artisan/MoveBuilder.hxx"
#include "artisan/MovePageBuilders.hxx"
#include "artisan/RoundPointBuilder.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "blocks/Directions.hxx"
#include "blocks/PointConstruct.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Direction.hxx"
#include "frameset/Widgets.hxx"
#include "machina/Operation.hxx"
#include "machina/ToolPath.hxx"
#include "navis/DataObject.hxx"
#include "pathedit/CamUI_MoveToPoint.hxx"
#include "pathedit/CamUI_OffsetData.hxx"
#include "pathedit/CamUI_RoundPoint.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {

using DeclareToPoint = std::function<void(Velkor::CamBuilder::MoveToPointBuilder*)>;
using Triple = std::array<double, 3>;

// Reads the arrow as the widget shows it, not as the builder keeps it. The tests compare the two
// separately, since either can go stale without the other.
Triple ArrowDirection(OffsetData* block)
{
    Triple along{};
    attribute_member<Velkor::UICOMP_direction*>(block, "m_offsetDirection")->ask_direction(along.data());
    return along;
}

Triple ArrowOrigin(OffsetData* block)
{
    Triple at{};
    attribute_member<Velkor::UICOMP_direction*>(block, "m_offsetDirection")->ask_origin(at.data());
    return at;
}

// Reads the direction object behind a tag. The call fills an origin too, which is dropped. The
// length is not evened out: a vector given as "0 0 2" comes back as (0, 0, 2).
Triple DirectionOf(Velkor::OM::tag_t direction)
{
    Triple origin{};
    Triple along{};
    DIRECTION_ask_data(direction, origin.data(), along.data());
    return along;
}

} // namespace

// Opens the move-to-point page on a builder that the test can prepare beforehand, and plays the
// user on its point block and on the widgets of its offset block. The helpers look the page and
// its blocks up afresh at each call, so they need an open session.
class MoveToPointTest : public MovePageTestBase {
protected:
    // The page gets its builder while it opens, so what a test wants the builder to hold must be
    // declared before that. The hook sees move builders of other kinds too, and the cast passes
    // those over. It keeps its own copy of `declare`, which therefore may be a temporary.
    MoveToPoint* open_page(const DeclareToPoint& declare = nullptr)
    {
        artisan::declare_move_builders([declare](Velkor::CamBuilder::MoveBuilder* made) {
            auto* toPoint = dynamic_cast<Velkor::CamBuilder::MoveToPointBuilder*>(made);
            if (declare && toPoint)
                declare(toPoint);
        });
        ItemList list{};
        open(list, "Velkor::CamUI::MoveToPoint");
        return static_cast<MoveToPoint*>(m_session->dialog());
    }

    MoveToPoint* page() const { return static_cast<MoveToPoint*>(m_session->dialog()); }

    // Null when the page has no builder, as happens when the move collection refuses one; tests
    // that go on to use it assert this first.
    Velkor::CamBuilder::MoveToPointBuilder* page_builder() const
    {
        return dynamic_cast<Velkor::CamBuilder::MoveToPointBuilder*>(page()->GetBuilder());
    }

    // Null when the move builder has no offset data. offset_widget() looks inside this block, so
    // it is of use only on a page that has one.
    OffsetData* offset_block() const { return attribute_member<OffsetData*>(page(), "m_offsetData"); }

    template <class W>
    W* offset_widget(const char* member) const
    {
        return attribute_member<W*>(offset_block(), member);
    }

    // The user types a point into the page's point block.
    void pick(const char* text)
    {
        auto* block = attribute_member<Velkor::UICOMP_point*>(page(), "m_point");
        std::string problem;
        // A failed assertion returns from this helper only, and the calling test carries on with
        // its next line.
        ASSERT_TRUE(blocks::user_sets_point(block, text, problem)) << problem;
        m_session->deliver(block);
    }

    // Choice 0 offsets along the face normal, 1 along a vector the user specifies.
    void choose_offset(int choice)
    {
        auto* menu = offset_widget<Velkor::UICOMP_enum>("m_offsetType");
        menu->set_value(choice);
        m_session->deliver(menu);
    }

    // Which of type, distance, arrow and vector the offset block shows, in that order.
    std::string shown() const
    {
        // One digit per widget: "1110" means type, distance and arrow are visible and the vector
        // is hidden.
        std::string text;
        for (const char* member : {"m_offsetType", "m_offsetDistance", "m_offsetDirection", "m_offsetVector"})
            text += offset_widget<Velkor::UICOMP>(member)->is_visible() ? "1" : "0";
        return text;
    }
};

// Rounding belongs to the extended settings the root container offers.
TEST_F(MoveToPointTest, ThePageShowsItsPointOffsetAndRoundingByTheExtendedSettingsAnswer)
{
    for (bool extended : {true, false}) {
        SCOPED_TRACE(extended);
        // Set before the page opens, because the settings group is either made during opening or
        // not at all.
        m_container->SetExtendedSettings(extended);
        MoveToPoint* opened = open_page();
        EXPECT_STREQ(opened->ask_title(), "Move To Point");
        EXPECT_STREQ(opened->ask_cue(), "Specify point");
        ASSERT_NE(page_builder(), nullptr);
        auto* point = attribute_member<Velkor::UICOMP_point*>(opened, "m_point");
        EXPECT_STREQ(point->ask_label(), "##26Point");
        EXPECT_EQ(point->bound_builder(), page_builder());
        EXPECT_EQ(point->bound_property(), "point");
        EXPECT_EQ(point->coord_option(), 0);
        auto* definition = attribute_member<Velkor::UICOMP_group*>(opened, "m_definitionGroup");
        EXPECT_STREQ(definition->ask_label(), "Move Definition");
        // The order counts as well: the point comes first and its offset block second.
        EXPECT_EQ(definition->ask_members(), (std::vector<Velkor::UICOMP*>{point, offset_block()}));
        EXPECT_EQ(opened->GetComponentCount(CustomizedMove::DefinitionGroupItem), 1);
        EXPECT_EQ(opened->GetComponentCount(CustomizedMove::SettingsGroupItem), extended ? 1 : 0);
        // The motion and definition groups make two; the settings group, where offered, is the
        // third.
        EXPECT_EQ(opened->ask_num_dialog_items(), extended ? 3 : 2);
        EXPECT_EQ(tree().find("\"Settings\"") != std::string::npos, extended);
        auto* settings = attribute_member<Velkor::UICOMP_group*>(opened, "m_settingsGroup");
        // Without extended settings the group does not exist, rather than being hidden. The
        // assertion also guards the calls on it below.
        ASSERT_EQ(settings != nullptr, extended);
        if (extended) {
            EXPECT_FALSE(settings->ask_expanded());
            auto* rounding = attribute_member<RoundPoint*>(opened, "m_roundPoint");
            EXPECT_EQ(settings->ask_members(), (std::vector<Velkor::UICOMP*>{rounding}));
            // Compared by address: the rounding block must work on the very builder that belongs
            // to the move, not on one of its own, or the choice would never reach the move.
            EXPECT_EQ(attribute_member<Velkor::CamBuilder::RoundPointBuilder*>(rounding, "m_builder"),
                      page_builder()->GetRoundPointBuilder());
        }
        // One opening asks the collection for a builder once. The reset at the end of the round
        // keeps the second round's count apart from the first's.
        EXPECT_EQ(standin::calls("JAM:CAM.MoveCollection 2").size(), 1u);
        m_session.reset();
        standin::reset();
    }
}

TEST_F(MoveToPointTest, AnOperationOfTypeThousandShowsProtectedMoveWithTheMotionGroupOpen)
{
    for (int type : {0, 1000}) {
        SCOPED_TRACE(type);
        // The type is set before the page opens, as both the visibility and the open group are
        // checked straight after opening.
        machina::set_operation_type(m_operation, type);
        MoveToPoint* opened = open_page();
        EXPECT_EQ(attribute_member<Velkor::UICOMP_toggle*>(opened, "m_protectedMove")->is_visible(), type == 1000);
        EXPECT_EQ(attribute_member<Velkor::UICOMP_group*>(opened, "m_motionGroup")->ask_expanded(), type == 1000);
        m_session.reset();
    }
}

// What the offset block shows: type, distance, arrow, vector.
TEST_F(MoveToPointTest, TheOffsetBlockShowsWhatThePointAndTheOffsetTypeAllow)
{
    // What the builder holds when the page opens, and the resulting digits of shown().
    struct Case {
        const char* what;
        bool hasPoint;
        bool onFace;
        int offsetType;
        const char* shown;
    };
    // The first row has a face but no point and the second a point but no face, so each condition
    // is seen to hide the whole block by itself. The last two differ in the offset type alone,
    // which swaps arrow for vector.
    const Case cases[] = {
        {"no point", false, true, 0, "0000"},
        {"a point off any face", true, false, 0, "0000"},
        {"a point on a face, normal to it", true, true, 0, "1110"},
        {"a point on a face, along a vector", true, true, 1, "1101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The state is put into the builder before the page sees it, so this covers opening on
        // existing data; picking a point on an open page is tested separately.
        open_page([&c](Velkor::CamBuilder::MoveToPointBuilder* b) {
            Velkor::CamBuilder::OffsetDataBuilder* offset = b->GetOffsetDataBuilder();
            const double normal[3] = {1, 0, 0};
            if (c.onFace)
                offset->SetFaceNormal(normal);
            else
                offset->SetNoFace();
            if (c.hasPoint) {
                const double at[3] = {1, 2, 3};
                offset->SetPoint(blocks::make_point(at, 3, true));
            }
            offset->SetProperty("offsetType", c.offsetType);
        });
        EXPECT_EQ(shown(), c.shown);
        // The offset block has a point widget of its own, which stays hidden in each case; the
        // user picks in the point block of the page.
        EXPECT_FALSE(offset_widget<Velkor::UICOMP_point>("m_point")->is_visible());
        // The menu carries the builder's type even in the rows where it is hidden.
        EXPECT_EQ(offset_widget<Velkor::UICOMP_enum>("m_offsetType")->ask_value(), c.offsetType);
        if (c.hasPoint && c.onFace && c.offsetType == 0) {
            EXPECT_EQ(ArrowDirection(offset_block()), (Triple{1, 0, 0}));
            EXPECT_EQ(ArrowOrigin(offset_block()), (Triple{1, 2, 3}));
        }
        // Hidden items are counted too: the number is 5 even where shown() gives "0000".
        EXPECT_EQ(offset_block()->ask_num_dialog_items(), 5);
        EXPECT_STREQ(offset_block()->AskBlockName(), "OffsetDataBuilder");
        m_session.reset();
    }
}

// The offset builder gets the picked point; the arrow stands on it along the
// face normal, which the builder keeps; a vector the user then specifies,
// and the distance, reach the builder.
TEST_F(MoveToPointTest, APointPickedOnAFaceIsOffsetAlongItsNormalOrAGivenVector)
{
    // Only the face normal is declared. Without a point the block still shows nothing, so the pick
    // below is what brings it up.
    open_page([](Velkor::CamBuilder::MoveToPointBuilder* b) {
        const double normal[3] = {0, 1, 0};
        b->GetOffsetDataBuilder()->SetFaceNormal(normal);
    });
    Velkor::CamBuilder::OffsetDataBuilder* offset = offset_block()->GetOffsetBuilder();
    EXPECT_EQ(shown(), "0000");
    pick("4 5 6");
    const Velkor::OM::tag_t point = page_builder()->GetPoint();
    ASSERT_NE(point, 0);
    // Page builder and offset builder hold the same point object, not two points at the same
    // place.
    EXPECT_EQ(offset->GetPoint(), point);
    EXPECT_EQ(shown(), "1110");
    EXPECT_EQ(ArrowDirection(offset_block()), (Triple{0, 1, 0}));
    EXPECT_EQ(ArrowOrigin(offset_block()), (Triple{4, 5, 6}));
    Triple kept{};
    ASSERT_TRUE(offset->AskOffsetDirection(kept.data()));
    EXPECT_EQ(kept, (Triple{0, 1, 0}));

    // Reversed, the arrow is the direction the builder keeps.
    auto* arrow = offset_widget<Velkor::UICOMP_direction>("m_offsetDirection");
    // Reversing changes the arrow widget only; the builder has the new direction after the change
    // is delivered.
    arrow->user_reverse();
    m_session->deliver(arrow);
    ASSERT_TRUE(offset->AskOffsetDirection(kept.data()));
    EXPECT_EQ(kept, (Triple{0, -1, 0}));
    // Shown again (the dialog asks for its items), the arrow stays reversed.
    offset_block()->SetComponentVisibility(false);
    // The face normal is still (0, 1, 0). Showing the block again must not work the arrow out from
    // it afresh, or the user's reversal would be lost, in the widget and in the builder alike.
    EXPECT_EQ(ArrowDirection(offset_block()), (Triple{0, -1, 0}));
    ASSERT_TRUE(offset->AskOffsetDirection(kept.data()));
    EXPECT_EQ(kept, (Triple{0, -1, 0}));

    choose_offset(1);
    EXPECT_EQ(shown(), "1101");
    EXPECT_EQ(offset->GetOffsetType(), 1);
    // Switching to a vector takes over the reversed arrow, (0, -1, 0), and not the face normal,
    // (0, 1, 0).
    EXPECT_EQ(DirectionOf(offset->GetOffsetVector()), (Triple{0, -1, 0})) << "the vector starts along the arrow";
    auto* vector = offset_widget<Velkor::UICOMP_vector>("m_offsetVector");
    std::string problem;
    ASSERT_TRUE(blocks::user_sets_vector(vector, "0 0 2", problem)) << problem;
    m_session->deliver(vector);
    EXPECT_EQ(DirectionOf(offset->GetOffsetVector()), (Triple{0, 0, 2}));
    // Widget and builder share one direction object, which is why tags are compared here and not
    // just the numbers.
    EXPECT_EQ(offset->GetOffsetVector(), vector->ask_direction_tag());
    auto* distance = offset_widget<Velkor::UICOMP_double>("m_offsetDistance");
    distance->set_value(5.0);
    m_session->deliver(distance);
    EXPECT_EQ(offset->GetOffsetDistance(), 5.0);

    // A new point under "Specify Vector" keeps the vector shown, and the given vector.
    pick("7 8 9");
    EXPECT_EQ(shown(), "1101");
    // The new point lies on a face as well, but its normal must not replace the vector while the
    // offset type is 1.
    EXPECT_EQ(DirectionOf(offset->GetOffsetVector()), (Triple{0, 0, 2}));
    // The tag is checked besides the numbers: a fresh direction with equal values would leave
    // widget and builder holding different objects.
    EXPECT_EQ(offset->GetOffsetVector(), vector->ask_direction_tag());

    // Back to the face normal: the arrow along it again, and the builder keeps it.
    choose_offset(0);
    EXPECT_EQ(shown(), "1110");
    ASSERT_TRUE(offset->AskOffsetDirection(kept.data()));
    // The reversal made earlier is not remembered: after the detour through the vector the
    // direction is (0, 1, 0), not (0, -1, 0).
    EXPECT_EQ(kept, (Triple{0, 1, 0}));
    EXPECT_EQ(ArrowOrigin(offset_block()), (Triple{7, 8, 9}));
    // Point and offset changes do not go through the move builder's journal, unlike those of the
    // motion group.
    EXPECT_TRUE(journal_log::journal("CAM.MoveBuilder").empty());
}

TEST_F(MoveToPointTest, AMoveWithoutOffsetShowsThePointAloneAndPicksIgnoreTheOffset)
{
    // Declared on the builder before the page opens, so the page never makes an offset block.
    open_page([](Velkor::CamBuilder::MoveToPointBuilder* b) { b->SetHasOffsetData(false); });
    EXPECT_EQ(offset_block(), nullptr);
    auto* point = attribute_member<Velkor::UICOMP_point*>(page(), "m_point");
    EXPECT_EQ(attribute_member<Velkor::UICOMP_group*>(page(), "m_definitionGroup")->ask_members(),
              (std::vector<Velkor::UICOMP*>{point}));
    pick("1 1 1");
    EXPECT_NE(page_builder()->GetPoint(), 0);
    // The pick reaches the move builder, yet no offset builder is touched, so the page has to
    // check for the missing block before passing the point on.
    EXPECT_EQ(standin::count("OffsetDataBuilder::SetPoint"), 0u);
}

// ".001" writes rounding on and decimals 7; "None" writes rounding off alone.
TEST_F(MoveToPointTest, ChoosingARoundingWritesTheRoundPointBuilder)
{
    // The rounding block lives in the settings group, which the page makes only when extended
    // settings are offered.
    m_container->SetExtendedSettings(true);
    open_page();
    auto* menu = attribute_member<RoundPoint*>(page(), "m_roundPoint")->GetMenu();
    Velkor::CamBuilder::RoundPointBuilder* rounding = page_builder()->GetRoundPointBuilder();
    menu->set_value(7);
    m_session->deliver(menu);
    menu->set_value(0);
    m_session->deliver(menu);
    // Rounding is switched on before the decimals are written. Choice 7 is passed on as the number
    // 7, without the shift by one that the motion type needs. Choice 0 gives a single entry and no
    // write of the decimals.
    EXPECT_EQ(journal_log::journal("CAM.RoundPointBuilder"),
              (std::vector<std::string>{journal_log::call("CAM.RoundPointBuilder", 2, rounding, "true"),
                                        journal_log::call("CAM.RoundPointBuilder", 4, rounding, "7"),
                                        journal_log::call("CAM.RoundPointBuilder", 2, rounding, "false")}));
    EXPECT_FALSE(rounding->GetRounding());
    EXPECT_EQ(rounding->GetDecimals(), 7) << "None keeps the decimals";
}

TEST_F(MoveToPointTest, ARefusedMoveBuilderLeavesTheMotionGroupAloneAndCallsNoBuilder)
{
    m_container->SetExtendedSettings(true);
    // Scripted before opening, since that is when the page asks the collection for its builder.
    standin::script_answer("move collection", 1);
    MoveToPoint* opened = open_page();
    EXPECT_EQ(opened->GetBuilder(), nullptr);
    // Only the motion group is left; the definition group needs a builder to work on and is not
    // made.
    EXPECT_EQ(opened->ask_num_dialog_items(), 1);
    EXPECT_EQ(opened->GetComponentCount(CustomizedMove::DefinitionGroupItem), 0);
    EXPECT_EQ(opened->GetComponentCount(CustomizedMove::SettingsGroupItem), 0);
    EXPECT_NE(tree().find("Velkor::UICOMP_group \"Motion\""), std::string::npos);
    EXPECT_EQ(tree().find("\"Move Definition\""), std::string::npos);
    auto* motion = attribute_member<Velkor::UICOMP_enum*>(opened, "m_motionType");
    // The motion menu can still be changed, so the page must cope with a change while it has no
    // builder. The empty journal shows that nothing was written.
    motion->set_value(3);
    m_session->deliver(motion);
    EXPECT_TRUE(journal_log::journal("CAM.MoveBuilder").empty());
    // Neither opening the page nor changing the motion type may ask a missing builder for its
    // point or offset.
    EXPECT_EQ(standin::count("MoveToPointBuilder::GetPoint"), 0u);
    EXPECT_EQ(standin::count("MoveToPointBuilder::GetOffsetDataBuilder"), 0u);
}

// Built straight from the factory, without a session, so the page belongs to the test, which
// deletes it at the end. Builder and offset block must be there after creation alone.
TEST_F(MoveToPointTest, TheFactoryBuildsThePageOnTheMoveCommand)
{
    MoveToPoint* made = MoveToPointFactory::Create(m_command);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<Velkor::CamBuilder::MoveToPointBuilder*>(made->GetBuilder()), nullptr);
    EXPECT_NE(attribute_member<OffsetData*>(made, "m_offsetData"), nullptr);
    OM_delete_object(made);
}

} // namespace Velkor::CamUI
