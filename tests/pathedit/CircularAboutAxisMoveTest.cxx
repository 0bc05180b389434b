// The page of a circular move about an axis: what it shows for what its
// builder holds, its angles shown in degrees and written in radians, the arc
// axis dropped with the tool vector, and a page whose builder the host
// refused.
#include "JournalLog.hxx"
#include "MovePageFixture.hxx"

#include <string>
#include <vector>

#include "artisan/MovePageBuilders.hxx"
#include "blocks/Directions.hxx"
#include "blocks/PointConstruct.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Uifw.hxx"
#include "machina/Operation.hxx"
#include "pathedit/CamUI_CircularAboutAxisMove.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {

// Every open_page call here asks for the page by this string, so the compiler cannot catch a
// mismatch between it and the class that page() casts to.
constexpr const char* CircularPage = "Velkor::CamUI::CircularAboutAxisMove";

} // namespace

class CircularAboutAxisMoveTest : public MovePageTestBase {
protected:
    // The cast is unchecked: it holds only while m_session has a page opened under CircularPage,
    // so call it after open_page and before m_session.reset().
    CircularAboutAxisMove* page() const { return static_cast<CircularAboutAxisMove*>(m_session->dialog()); }
    Velkor::CamBuilder::CircularAboutAxisMoveBuilder* builder() const
    {
        return page_builder<Velkor::CamBuilder::CircularAboutAxisMoveBuilder>();
    }

    // The shown widgets of the definition, as a word each.
    std::string shown() const
    {
        // Words come out in the order of the table below, whatever the layout on the page, and a
        // hidden widget adds nothing. Expected strings must therefore keep the order axis, sweep,
        // end, extension, angle, distance.
        std::string words;
        const std::pair<const char*, const char*> members[] = {
            {"m_arcAxis", "axis"},           {"m_sweepAngle", "sweep"},  {"m_endPoint", "end"},
            {"m_extendMethod", "extension"}, {"m_extendAngle", "angle"}, {"m_extendDistance", "distance"}};
        for (const auto& [member, word] : members)
            if (widget<Velkor::UICOMP>(member)->is_visible())
                words += std::string(words.empty() ? "" : " ") + word;
        return words;
    }
};

// Axis type 1 adds the arc axis. Motion end 0 shows the sweep angle, 1 the end point together with
// the extension menu. The extension method picks angle (0) or distance (1) only under motion end
// 1: the first case has method 0 and still shows "sweep distance", while the third, with the same
// method, shows "end extension angle".
TEST_F(CircularAboutAxisMoveTest, WhatThePageShowsFollowsTheBuildersAxisTypeMotionEndAndExtension)
{
    struct Case {
        int axisType;
        int motionEnd;
        int extension;
        const char* shown;
    };
    const Case cases[] = {
        {0, 0, 0, "sweep distance"},
        {1, 0, 1, "axis sweep distance"},
        {0, 1, 0, "end extension angle"},
        {1, 1, 1, "axis end extension distance"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // The values go in through the callback and no user edit follows, so the checks below see
        // what the page makes of its builder on opening.
        open_page(CircularPage, [&](Velkor::CamBuilder::MoveBuilder* b) {
            b->SetProperty("arcAxisType", c.axisType);
            b->SetProperty("motionEndType", c.motionEnd);
            b->SetProperty("arcExtendMethod", c.extension);
        });
        EXPECT_EQ(page()->ask_num_dialog_items(), 2);
        EXPECT_EQ(shown(), c.shown);
        auto* axis = widget<Velkor::UICOMP_vector>("m_arcAxis");
        // The handles have to follow the axis type along with the field, or a hidden axis could
        // still be picked in the graphics.
        EXPECT_EQ(axis->handles_visible(), c.axisType == 1);
        EXPECT_EQ(axis->handles_active(), c.axisType == 1);
        EXPECT_FALSE(widget<Velkor::UICOMP_group>("m_extendGroup")->ask_expanded());
        EXPECT_EQ(page()->ask_title(), std::string("Move Circular about an Axis"));
        // Ends this case's page, so that the next case is judged on a page opened with its own
        // values.
        m_session.reset();
    }
}

TEST_F(CircularAboutAxisMoveTest, TheExtensionGroupIsPlacedOnlyWhereTheHostOffersExtendedSettings)
{
    for (bool extended : {false, true}) {
        SCOPED_TRACE(extended);
        m_container->SetExtendedSettings(extended);
        open_page(CircularPage);
        EXPECT_EQ(move_page_components(page(), CustomizedMove::DefinitionGroupItem),
                  std::vector<std::string>{"Move Definition"});
        std::vector<std::string> members;
        for (Velkor::UICOMP* member : widget<Velkor::UICOMP_group>("m_definitionGroup")->ask_members())
            members.push_back(member->ask_label());
        // The list holds both "Sweep Angle" and the end point, although only one of them shows at
        // a time: membership does not depend on visibility. Only the extension group comes and
        // goes with the host's setting.
        std::vector<std::string> expected = {"Arc Center Point", "Arc Axis Type", "Specify Arc Axis Vector",
                                             "Motion End",       "Sweep Angle",   "##06End Point"};
        if (extended)
            expected.push_back("Extend Motion End");
        EXPECT_EQ(members, expected);
        // The group must be missing from the whole tree as well, not merely moved out of the
        // definition group.
        EXPECT_EQ(tree().find("Extend Motion End") != std::string::npos, extended);
        m_session.reset();
    }
}

// The comparisons are exact, so they fix the conversion to its last digits. Pi radians shows as
// 180.00000000000009 and 0.5 as 28.647889756541176, which is half of a factor of about
// 57.29577951308235. Typing 90 stores 1.5707963267948954, slightly under pi/2. A change to the
// conversion constants, even to closer ones, fails here.
TEST_F(CircularAboutAxisMoveTest, TheAnglesShowTheBuildersRadiansInDegreesAndWriteRadians)
{
    m_container->SetExtendedSettings(true);
    open_page(CircularPage, [](Velkor::CamBuilder::MoveBuilder* b) {
        b->SetProperty("sweepAngle", 3.141592653589793);
        b->SetProperty("extendAngle", 0.5);
        // With the end point as motion end the extension angle can be on show, which the first
        // edit below works on.
        b->SetProperty("motionEndType", 1);
    });
    auto* sweep = widget<Velkor::UICOMP_double>("m_sweepAngle");
    auto* extend = widget<Velkor::UICOMP_double>("m_extendAngle");
    EXPECT_EQ(sweep->ask_value(), 180.00000000000009);
    EXPECT_EQ(extend->ask_value(), 28.647889756541176);
    EXPECT_EQ(sweep->bound_builder(), nullptr) << "a bound field would move degrees into the radians";
    EXPECT_EQ(extend->bound_builder(), nullptr);
    user_sets(extend, 90.0);
    EXPECT_EQ(builder()->GetExtendAngle(), 1.5707963267948954);
    // Brings the sweep angle back on show before it is edited.
    user_sets(widget<Velkor::UICOMP_enum>("m_motionEnd"), 0);
    user_sets(sweep, 90.0);
    EXPECT_EQ(builder()->GetSweepAngle(), 1.5707963267948954);
    // After the write the field still reads exactly as typed, with no rounding residue from the
    // trip through radians.
    EXPECT_EQ(sweep->ask_value(), 90.0);
    EXPECT_EQ(builder()->GetExtendAngle(), 1.5707963267948954);
}

TEST_F(CircularAboutAxisMoveTest, BackToTheToolVectorTheArcAxisIsDroppedAndComesBackEmpty)
{
    // Tag 0 means no object, so the page opens without a centre point.
    open_page(CircularPage, [](Velkor::CamBuilder::MoveBuilder* b) { b->SetProperty("centerPoint", 0); });
    auto* type = widget<Velkor::UICOMP_enum>("m_arcAxisType");
    auto* axis = widget<Velkor::UICOMP_vector>("m_arcAxis");
    user_sets(type, 1);
    EXPECT_TRUE(axis->is_visible());
    EXPECT_TRUE(axis->handles_visible());
    EXPECT_EQ(UIFW_ask_uifw()->focused(), axis);
    std::string problem;
    // This only fills the block; the deliver call after it hands the change to the page. The
    // assertion stops the test on a rejected text, since the drop below would prove nothing
    // without an axis.
    ASSERT_TRUE(blocks::user_sets_vector(axis, "1 0 0", problem)) << problem;
    m_session->deliver(axis);
    EXPECT_NE(builder()->GetArcAxis(), 0u);
    // The mark is taken once the axis has been stored, so that write is not counted among those
    // made by the drop.
    const std::size_t from = standin::log().size();
    user_sets(type, 0);
    // No mark is passed here, unlike the check below, so the single expected entry also says that
    // choosing the vector type and specifying the axis left none under this name.
    EXPECT_EQ(journal_log::journal("CAM.CircularAboutAxisMoveBuilder"),
              std::vector<std::string>{journal_log::call("CAM.CircularAboutAxisMoveBuilder", 6, builder(), "0")});
    EXPECT_EQ(journal_log::writes_since(from, "arcAxis", {}), std::vector<std::string>{})
        << "the journal alone drops the axis";
    EXPECT_EQ(builder()->GetArcAxis(), 0u);
    EXPECT_EQ(builder()->GetArcAxisType(), 0);
    EXPECT_FALSE(axis->is_visible());
    EXPECT_FALSE(axis->handles_visible());
    user_sets(type, 1);
    EXPECT_EQ(axis->ask_direction_tag(), 0u) << "specified again, the axis starts empty";
}

TEST_F(CircularAboutAxisMoveTest, ARefusedDropKeepsTheArcAxisAndItsMenu)
{
    open_page(CircularPage);
    auto* type = widget<Velkor::UICOMP_enum>("m_arcAxisType");
    auto* axis = widget<Velkor::UICOMP_vector>("m_arcAxis");
    user_sets(type, 1);
    std::string problem;
    ASSERT_TRUE(blocks::user_sets_vector(axis, "0 1 0", problem)) << problem;
    m_session->deliver(axis);
    const Velkor::OM::tag_t held = builder()->GetArcAxis();
    // The 6 is the number of the journal call that drops the axis in the test above, so the
    // refusal hits that very step. It is set up after the axis is delivered and before the type
    // changes.
    scribe::refuse("CAM.CircularAboutAxisMoveBuilder", 6, 5, 1);
    const std::size_t from = standin::log().size();
    user_sets(type, 0);
    // A refused journal call must not be made good by a direct write to the property.
    EXPECT_EQ(journal_log::writes_since(from, "arcAxis", {}), std::vector<std::string>{});
    EXPECT_EQ(standin::count("UIFW::error"), 1u);
    // The menu returns to 1 to agree with the builder, which kept both its type and the same axis
    // tag.
    EXPECT_EQ(type->ask_value(), 1);
    EXPECT_EQ(builder()->GetArcAxisType(), 1);
    EXPECT_EQ(builder()->GetArcAxis(), held);
    EXPECT_TRUE(axis->is_visible());
    EXPECT_NE(axis->ask_direction_tag(), 0u);
}

TEST_F(CircularAboutAxisMoveTest, ChangingTheMotionEndAndExtensionShowsTheirFields)
{
    m_container->SetExtendedSettings(true);
    // Starting from method 1 makes the switch to the end point bring up the distance; the later
    // change to 0 then has a visible effect.
    open_page(CircularPage, [](Velkor::CamBuilder::MoveBuilder* b) { b->SetProperty("arcExtendMethod", 1); });
    EXPECT_EQ(shown(), "sweep distance");
    user_sets(widget<Velkor::UICOMP_enum>("m_motionEnd"), 1);
    EXPECT_EQ(shown(), "end extension distance");
    EXPECT_EQ(UIFW_ask_uifw()->focused(), widget<Velkor::UICOMP>("m_endPoint"));
    EXPECT_EQ(builder()->GetMotionEndType(), 1);
    user_sets(widget<Velkor::UICOMP_enum>("m_extendMethod"), 0);
    EXPECT_EQ(shown(), "end extension angle");
    EXPECT_EQ(builder()->GetExtendMethod(), 0);
    user_sets(widget<Velkor::UICOMP_enum>("m_motionEnd"), 0);
    // The method is now 0, yet the distance is back, because the sweep angle goes with the
    // distance under either method.
    EXPECT_EQ(shown(), "sweep distance");
}

TEST_F(CircularAboutAxisMoveTest, TheArcAxisShowsAtTheCentrePoint)
{
    open_page(CircularPage, [](Velkor::CamBuilder::MoveBuilder* b) {
        const double at[3] = {1.0, 2.0, 3.0};
        const double along[3] = {0.0, 0.0, 1.0};
        b->SetProperty("centerPoint", static_cast<int>(blocks::make_point(at, 3, true)));
        // The axis is created at the centre point itself, so the first origin check would pass for
        // either source. Only moving the centre to 4 5 6 shows that the origin follows the centre
        // point.
        b->SetProperty("arcAxis", static_cast<int>(DIRECTION_create(at, along)));
        b->SetProperty("arcAxisType", 1);
    });
    auto* axis = widget<Velkor::UICOMP_vector>("m_arcAxis");
    double origin[3];
    axis->ask_origin(origin);
    EXPECT_EQ(std::vector<double>(origin, origin + 3), (std::vector<double>{1.0, 2.0, 3.0}));
    auto* center = widget<Velkor::UICOMP_point>("m_centerPoint");
    std::string problem;
    ASSERT_TRUE(blocks::user_sets_point(center, "4 5 6", problem)) << problem;
    m_session->deliver(center);
    axis->ask_origin(origin);
    EXPECT_EQ(std::vector<double>(origin, origin + 3), (std::vector<double>{4.0, 5.0, 6.0}));
    double along[3];
    axis->ask_direction(along);
    EXPECT_EQ(along[2], 1.0) << "with the axis's direction";
    for (const char* block : {"m_centerPoint", "m_arcAxis", "m_endPoint"}) {
        EXPECT_FALSE(widget<Velkor::UICOMP>(block)->option_visible("ON_DIALOG_BAR")) << block;
        EXPECT_FALSE(widget<Velkor::UICOMP>(block)->option_visible("AS_STEP")) << block;
    }
}

TEST_F(CircularAboutAxisMoveTest, AProtectedMoveOperationLeavesTheMotionGroupAsItIs)
{
    // Set before opening, because the checks look at the page just as it opens.
    machina::set_operation_type(m_operation, 1000);
    open_page(CircularPage);
    EXPECT_FALSE(widget<Velkor::UICOMP_toggle>("m_protectedMove")->is_visible());
    EXPECT_FALSE(widget<Velkor::UICOMP_group>("m_motionGroup")->ask_expanded());
}

TEST_F(CircularAboutAxisMoveTest, APageWhoseBuilderIsRefusedShowsItsMotionGroupAlone)
{
    m_container->SetExtendedSettings(true);
    // Scripted before opening, so that the page comes up with a null builder. Extended settings
    // are on as well, which shows that they bring back no part of the definition group.
    standin::script_answer("move collection", 1);
    open_page(CircularPage);
    EXPECT_EQ(page()->GetBuilder(), nullptr);
    EXPECT_EQ(page()->ask_num_dialog_items(), 1);
    EXPECT_EQ(tree().find("Move Definition"), std::string::npos);
    EXPECT_EQ(page()->GetComponentCount(CustomizedMove::DefinitionGroupItem), 0);
    EXPECT_TRUE(move_page_components(page(), CustomizedMove::DefinitionGroupItem).empty());
    EXPECT_EQ(move_page_components(page(), CustomizedMove::MotionGroupItem), std::vector<std::string>{"Motion"});
    // An edit on the remaining group must get by without a builder and leave no journal entry
    // under either builder name.
    user_sets(widget<Velkor::UICOMP_enum>("m_motionType"), 3);
    EXPECT_TRUE(journal_log::journal("CAM.MoveBuilder").empty());
    EXPECT_TRUE(journal_log::journal("CAM.CircularAboutAxisMoveBuilder").empty());
}

TEST_F(CircularAboutAxisMoveTest, TheFactoryMakesThePageOnTheMoveCommand)
{
    // The page is made directly, without open_page, so no session holds it and the test has to
    // delete it itself at the end.
    CircularAboutAxisMove* made = CircularAboutAxisMoveFactory::Create(m_command);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->GetBuilder(), nullptr);
    EXPECT_EQ(made->ask_cue(), std::string("Specify Circular Move Parameters"));
    OM_delete_object(made);
}

} // namespace Velkor::CamUI
