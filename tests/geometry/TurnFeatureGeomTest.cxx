/*
 * Drives the turning containment dialog, its trim planes, trim points, cut region options and
 * preview, against a group builder supplied by the host. A test first picks the group with
 * useTurnGroup, which also fills m_turn, and only then opens the dialog with openTurn. Changes go
 * through choose, which sets a widget and delivers its event to the session kept by the base
 * fixture. Results are read from widget visibility and focus, from the builder behind m_turn, and
 * from the log of host drawing calls.
 */
#include "GroupFixture.hxx"

#include <vector>

#include "artisan/Inheritable.hxx"
#include "artisan/TurnFeatureBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "cutting/CamUI_TurnTrimPlane.hxx"
#include "cutting/CamUI_TurnTrimPoint.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "frameset/Uifw.hxx"
#include "geometry/CamUI_TurnFeatureGeom.hxx"

namespace Velkor::CamUI {

namespace {

using journal_log::journal;

// Ten items numbered 0 to 9; the tests pass these numbers to GetComponentCount to ask what each
// item was filled with.
ItemList TurnFeatureItems()
{
    return ItemList{{0, ""}, {1, ""}, {2, ""}, {3, ""}, {4, ""}, {5, ""}, {6, ""}, {7, ""}, {8, ""}, {9, ""}};
}

class TurnFeatureGeomTest : public GroupDialogTest {
protected:
    // paramClass sets the class of the group's parameters, on which the display button of item 9
    // depends. Calling this again replaces m_turn, so a session opened on the earlier group should
    // be closed first.
    CamBuilder::TurnFeatureGeomBuilder* useTurnGroup(const char* paramClass = "Velkor::PARAM")
    {
        m_turn = useGroup<CamBuilder::TurnFeatureGeomBuilder>("Velkor::CamBuilder::TurnFeatureGeomBuilder", paramClass,
                                                              "TURNING_WORKPIECE");
        return m_turn;
    }

    // The item list is a fixture member, so it outlives the opened dialog.
    TurnFeatureGeom* openTurn()
    {
        m_items = TurnFeatureItems();
        return openGroup<TurnFeatureGeom>(m_items, "Velkor::CamUI::TurnFeatureGeom");
    }

    // Both steps are needed: the value alone does not run the dialog's handler, which shows or
    // hides the dependent fields and updates the builder.
    void choose(UICOMP_enum* choice, int value)
    {
        choice->set_value(value);
        m_session->deliver(choice);
    }

    CamBuilder::TurnFeatureGeomBuilder* m_turn = nullptr;
    ItemList m_items{};
};

} // namespace

TEST_F(TurnFeatureGeomTest, GroupShowsContainmentAndCutRegionOptions)
{
    useTurnGroup();
    TurnFeatureGeom* dialog = openTurn();
    EXPECT_TRUE(dialog->IsInitialized());
    // Items 0 to 3 hold one component each. In the dialog's numbering planes 0 and 1 are the
    // radial pair and plane 2 is the first axial one, which the labels below confirm.
    for (int item = 0; item <= 3; ++item)
        EXPECT_EQ(dialog->GetComponentCount(item), 1);
    EXPECT_STREQ(dialog->GetTrimPlane(0)->GetValue()->GetDoubleValue()->ask_label(), "Radius");
    EXPECT_STREQ(dialog->GetTrimPlane(2)->GetValue()->GetDoubleValue()->ask_label(), "Axial ZM/XM");
    EXPECT_STREQ(dialog->GetTrimPlane(2)->GetPoint()->ask_title(), "Axial Limit Point");
    EXPECT_STREQ(dialog->GetTrimPlane(1)->GetPoint()->ask_title(), "Radial Limit Point");
    EXPECT_EQ(dialog->GetComponentCount(7), 2);
    EXPECT_EQ(dialog->GetComponentCount(8), 1);
    // The label is searched with its quotation marks, so a longer label that merely contains the
    // words does not count.
    for (const char* label : {"Surface Sensitivity", "Tolerance Offset", "Region Selection", "Limit Option",
                              "Point Option"})
        EXPECT_TRUE(shows(std::string("\"") + label + "\"")) << label << "\n" << tree();
    // Item 4 shows the preview block, open, with its dynamic toggle.
    PreviewBlock* preview = dialog->GetCamPreviewBlock();
    EXPECT_TRUE(preview->is_visible());
    EXPECT_TRUE(preview->AskDynamicValue());
}

// Item 9 has two components for a plain operation or parameter group and three for the three
// turning classes; the third is the display button.
TEST_F(TurnFeatureGeomTest, CutRegionDisplayOnlyForRoughFinishAndTeachModeTurning)
{
    struct Case {
        const char* paramClass;
        int count;
    };
    const Case cases[] = {
        {"Velkor::TROPR", 3}, {"Velkor::TFOPR", 3}, {"Velkor::TTMOPR", 3}, {"Velkor::OPR", 2}, {"Velkor::PARAM", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paramClass);
        useTurnGroup(c.paramClass);
        TurnFeatureGeom* dialog = openTurn();
        EXPECT_EQ(dialog->GetComponentCount(9), c.count);
        EXPECT_EQ(shows("\"Display Cut Regions\""), c.count == 3) << tree();
        // Closes the dialog before the next case replaces the group it was opened on.
        m_session.reset();
    }
}

TEST_F(TurnFeatureGeomTest, OptionsShowTheirValues)
{
    useTurnGroup();
    TurnFeatureGeom* dialog = openTurn();
    EXPECT_FALSE(dialog->GetSurfaceSensitivityTolerance()->is_visible());
    EXPECT_FALSE(dialog->GetCutRegionSelectionPoint()->is_visible());
    // Going to 1 and back to 0 shows that the tolerance follows the mode both ways and does not
    // merely appear once.
    choose(dialog->GetSurfaceSensitivityMode(), 1);
    EXPECT_TRUE(dialog->GetSurfaceSensitivityTolerance()->is_visible());
    choose(dialog->GetSurfaceSensitivityMode(), 0);
    EXPECT_FALSE(dialog->GetSurfaceSensitivityTolerance()->is_visible());
    choose(dialog->GetCutRegionSelectionMode(), 1);
    EXPECT_TRUE(dialog->GetCutRegionSelectionPoint()->is_visible());
    // The choice reaches the builder with the event, before anything is committed.
    EXPECT_EQ(m_turn->GetCutRegionSelectionMode(), 1);
}

// Mode 0 shows neither field, 2 the distance and 1 the point. Going from 2 to 1 also checks that
// the distance is hidden again, that the point gets the focus and that the builder's status takes
// the mode's number.
TEST_F(TurnFeatureGeomTest, TrimPlaneShowsThePointOrTheDistance)
{
    useTurnGroup();
    TurnFeatureGeom* dialog = openTurn();
    TurnTrimPlane* plane = dialog->GetTrimPlane(2);
    EXPECT_FALSE(plane->GetPoint()->is_visible());
    EXPECT_FALSE(plane->GetValue()->is_visible());
    choose(plane->GetMode(), 2);
    EXPECT_FALSE(plane->GetPoint()->is_visible());
    EXPECT_TRUE(plane->GetValue()->is_visible());
    choose(plane->GetMode(), 1);
    EXPECT_TRUE(plane->GetPoint()->is_visible());
    EXPECT_FALSE(plane->GetValue()->is_visible());
    EXPECT_EQ(UIFW_ask_uifw()->focused(), plane->GetPoint());
    EXPECT_EQ(m_turn->GetAxialTrimPlane1Builder()->GetStatus(), 1);
}

TEST_F(TurnFeatureGeomTest, TrimPointShowsWhatItsOptionsAskFor)
{
    useTurnGroup();
    TurnFeatureGeom* dialog = openTurn();
    TurnTrimPoint* point = dialog->GetTrimPoint(0);
    EXPECT_FALSE(point->GetPoint()->is_visible());
    EXPECT_FALSE(point->GetAngleMode()->is_visible());
    // Both modes are switched on before the fields are checked. The two vectors stay hidden even
    // then, because each waits for its own angle mode to ask for a vector.
    choose(point->GetMode(), 1);
    choose(point->GetRampAngleMode(), 1);
    EXPECT_TRUE(point->GetPoint()->is_visible());
    EXPECT_TRUE(point->GetAngleMode()->is_visible());
    EXPECT_TRUE(point->GetRampAngleMode()->is_visible());
    EXPECT_TRUE(point->GetCheckPartGeometry()->is_visible());
    EXPECT_FALSE(point->GetVector()->is_visible());
    EXPECT_FALSE(point->GetRampVector()->is_visible());

    choose(point->GetAngleMode(), 1);
    EXPECT_TRUE(point->GetVector()->is_visible());
    EXPECT_EQ(UIFW_ask_uifw()->focused(), point->GetVector());
    // From "Vector" to "Angle" while the vector holds the focus: back to the point.
    point->GetVector()->keyboard_focus(true);
    choose(point->GetAngleMode(), 2);
    EXPECT_FALSE(point->GetVector()->is_visible());
    EXPECT_EQ(UIFW_ask_uifw()->focused(), point->GetPoint());
}

// The preview draws from the builder without committing it: Cancel leaves the group as it was.
TEST_F(TurnFeatureGeomTest, DynamicPreviewDrawsWithoutCommitting)
{
    useTurnGroup();
    TurnFeatureGeom* dialog = openTurn();
    // Taken before the event, so a commit caused by the preview would show as a difference from
    // this count.
    const int commitsAtOpen = m_turn->commits();
    choose(dialog->GetTrimPlane(0)->GetMode(), 2);
    std::vector<standin::LogEntry> planes = standin::calls("DisplayTrimPlane");
    // One redraw draws four planes, from " Radial 1" to " Axial 2", so the last four entries are
    // the latest redraw. The size check also keeps planes.size() - 4 from wrapping below zero.
    ASSERT_GE(planes.size(), 4u);
    EXPECT_NE(planes[planes.size() - 4].args.find(", 0, 2, 0, 0, \" Radial 1\""), std::string::npos)
        << planes[planes.size() - 4].args;
    EXPECT_NE(planes.back().args.find("\" Axial 2\""), std::string::npos);
    EXPECT_NE(standin::calls("DisplayTrimPoint").back().args.find("\" TP 2\""), std::string::npos);
    EXPECT_EQ(m_turn->commits(), commitsAtOpen);
    EXPECT_EQ(commitsAtOpen, 0);
    m_session->cancel();
    EXPECT_EQ(m_turn->commits(), 0);
}

TEST_F(TurnFeatureGeomTest, WithTheDynamicPreviewOffEventsDrawNothing)
{
    useTurnGroup();
    TurnFeatureGeom* dialog = openTurn();
    dialog->GetCamPreviewBlock()->SetDynamicValue(false);
    // Clears what opening the dialog and switching the preview off may have logged, so the zero
    // counts speak for the next event alone.
    standin::reset();
    choose(dialog->GetSurfaceSensitivityMode(), 1);
    EXPECT_EQ(standin::count("DisplayTrimPlane"), 0u);
    EXPECT_EQ(standin::count("DisplayTrimPoint"), 0u);
}

TEST_F(TurnFeatureGeomTest, DisplayCutRegionsHandsOverTheContainment)
{
    useTurnGroup("Velkor::TROPR");
    // The group the host hands over already limits its first radial plane.
    CamBuilder::TurnTrimPlaneBuilder* radial = m_turn->GetRadialTrimPlane1Builder();
    radial->SetProperty("limit_option", 2);
    // A point is set although the limit is a distance, so that the 0 in the logged call proves the
    // point was held back: 2, 0, 40 and not 2, 77, 40.
    radial->SetProperty("point", 77);
    radial->GetTrimPlaneValueBuilder()->SetValue(40.0);
    TurnFeatureGeom* dialog = openTurn();
    // Scripts the answer for the first press only.
    standin::script_answer("operation messages", 1);
    m_session->deliver(dialog->GetDisplayCutRegionsButton());
    ASSERT_EQ(standin::calls("UI_TOPR__display_containment").size(), 1u);
    // A plane whose status is not 1 goes with plane 0 but with its value.
    EXPECT_EQ(standin::calls("UI_TOPR__display_containment")[0].args.rfind("\"ui\", 2, 0, 40, ", 0), 0u)
        << standin::calls("UI_TOPR__display_containment")[0].args;
    EXPECT_EQ(standin::count("PARAM_messages_reported"), 1u);

    // The count is a running total, so staying at 1 means the second press reported no messages.
    m_session->deliver(dialog->GetDisplayCutRegionsButton());
    EXPECT_EQ(standin::count("PARAM_messages_reported"), 1u);
}

TEST_F(TurnFeatureGeomTest, AfterAHijackedDialogTheTrimPointShowsTheBuildersPoint)
{
    useTurnGroup();
    TurnFeatureGeom* dialog = openTurn();
    // Changes the builder behind the open dialog, as another dialog would. The field shows the new
    // point only once on_hijack reads it again; plane 1 belongs to the second radial builder.
    m_turn->GetRadialTrimPlane2Builder()->SetProperty("point", 1234);
    dialog->GetTrimPlane(1)->on_hijack();
    EXPECT_EQ(dialog->GetTrimPlane(1)->GetPoint()->ask_point_tag(), 1234u);
}

TEST_F(TurnFeatureGeomTest, WithoutBuilderTheGroupAsksOperation36)
{
    useTurnGroup();
    // Has to come after the group is chosen and before the dialog opens, because the dialog looks
    // for its builder while opening.
    withoutBuilder();
    TurnFeatureGeom* dialog = openTurn();
    EXPECT_EQ(journal("CAM.NCGroupCollection 36 ").size(), 1u);
    EXPECT_TRUE(OM::registry::is_a(dialog->GetBuilder(), "Velkor::CamBuilder::TurnFeatureGeomBuilder"));
}

} // namespace Velkor::CamUI
