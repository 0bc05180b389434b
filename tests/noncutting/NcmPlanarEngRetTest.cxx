// The planar engage and retract panels on the "Engage" and "Retract" pages of
// the planar non-cutting move dialog: the types each context offers, the codes
// they write, the widgets each type shows, the values the fields inherit and
// the pictures they name.
#include <set>
#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "NcmFixture.hxx"
#include "Probes.hxx"
#include "artisan/Inheritable.hxx"
#include "blocks/List.hxx"
#include "blocks/Plane.hxx"
#include "blocks/PointConstruct.hxx"
#include "blocks/Selectors.hxx"
#include "cutting/CamUI_PointSet.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "framework/CamUI_Inheritance.hxx"
#include "framework/CamUI_OptionalInput.hxx"
#include "frameset/Uifw.hxx"
#include "kernos/Control.hxx"
#include "kernos/Memory.hxx"

namespace Velkor::CamUI {

namespace {

// The value widgets of the panel by a short name, in the order of its items.
std::vector<std::pair<std::string, Velkor::UICOMP*>> engret_fields(NcmPlanarEngRet* panel)
{
    // Meant for shown_names, which reduces the pairs to the names of the visible widgets. The
    // tests compare sets, so a new field must be added here to be noticed. The type choice is not
    // in the list.
    return {{"vector", panel->GetVector()},
            {"length", panel->GetLength()},
            {"radius", panel->GetRadius()},
            {"diameter", panel->GetDiameter()},
            {"arc angle", panel->GetArcAngle()},
            {"swing angle", panel->GetSwingAngle()},
            {"ramp angle", panel->GetRampAngle()},
            {"helical ramp angle", panel->GetHelicalRampAngle()},
            {"height", panel->GetHeight()},
            {"height from", panel->GetHeightFrom()},
            {"plane", panel->GetPlane()},
            {"points", panel->GetPoints()},
            {"effect option", panel->GetUseEffectDist()},
            {"effect", panel->GetEffectDist()},
            {"width option", panel->GetUseMaxWidth()},
            {"width", panel->GetMaxWidth()},
            {"min clearance", panel->GetMinClearance()},
            {"min ramp length", panel->GetMinRampLength()},
            {"trim", panel->GetTrim()},
            {"start at arc center", panel->GetStartAtArcCenter()}};
}

} // namespace

// Exercises the six engage and retract panels of the planar dialog against their builders. A
// context number ties the two sides together: panelFor turns to the page and returns the panel,
// builderFor returns the builder behind it. Tests set builder values before open, edit widgets
// with userSets, and check the visible fields, the picture keys and the journal, which they clear
// just before the edit they examine.
class NcmPlanarEngRetTest : public NcmDialogTest {
protected:
    // The panel of the dialog for a context: 0 open area, 1 closed area, 2
    // initial open, 3 initial closed, 4 retract, 5 final; its page is turned to.
    NcmPlanarEngRet* panelFor(int context)
    {
        // Listed in context order, the same as in builderFor; changing one array alone would pair
        // a panel with another panel's builder. The index is not checked, so the context must lie
        // between 0 and 5.
        NcmPlanar* ncm = dialog();
        NcmPlanarEngRet* const panels[] = {ncm->GetEngageOpenArea(),       ncm->GetEngageClosedArea(),
                                           ncm->GetEngageInitialOpenArea(), ncm->GetEngageInitialClosedArea(),
                                           ncm->GetRetract(),               ncm->GetRetractFinal()};
        // Turning the page is a needed side effect, since userSets fails for a widget the user
        // cannot reach. After working on a retract panel, call this again before editing an engage
        // one.
        EXPECT_TRUE(turnTo(context >= 4 ? 1 : 0));
        return panels[context];
    }

    // Takes the same context numbers as panelFor, but turns no page and needs no open dialog.
    Velkor::CamBuilder::NcmPlanarEngRetBuilder* builderFor(int context) const
    {
        Velkor::CamBuilder::NcmPlanarEngRetBuilder* const builders[] = {
            m_builder->GetEngageOpenAreaBuilder(),    m_builder->GetEngageClosedAreaBuilder(),
            m_builder->GetEngageInitialOpenBuilder(), m_builder->GetEngageInitialClosedBuilder(),
            m_builder->GetRetractAreaBuilder(),       m_builder->GetRetractFinalBuilder()};
        return builders[context];
    }
};

TEST_F(NcmPlanarEngRetTest, EachContextOffersItsTypes)
{
    struct Case {
        int context;
        std::vector<std::string> offered;
    };
    // The "same" entries come first and differ by context. Closed areas then offer helical, ramp
    // and plunge, open areas the linear, arc, point and plane types, and the retracts add "Lift"
    // to the open area's list.
    const Case cases[] = {
        {1, {"Same as Open Area", "##06Helical", "Ramp on Shape", "Plunge", "##168None"}},
        {0,
         {"Same as Closed Area", "Linear", "Linear - Relative to Cut", "Arc", "##29Point", "Linear - Along Vector",
          "Angle Angle Plane", "Vector Plane", "##168None"}},
        {3,
         {"Same as Closed Area", "Same as Initial Open Area", "##06Helical", "Ramp on Shape", "Plunge", "##168None"}},
        {2,
         {"Same as Open Area", "Same as Closed Area", "Linear", "Linear - Relative to Cut", "Arc", "##29Point",
          "Linear - Along Vector", "Angle Angle Plane", "Vector Plane", "##168None"}},
        {4,
         {"Same as Engage", "Linear", "Linear - Relative to Cut", "Arc", "##29Point", "Lift", "Linear - Along Vector",
          "Angle Angle Plane", "Vector Plane", "##168None"}},
        {5,
         {"Same as Retract", "Same as Initial Engage", "Linear", "Linear - Relative to Cut", "Arc", "##29Point", "Lift",
          "Linear - Along Vector", "Angle Angle Plane", "Vector Plane", "##168None"}},
    };
    open();
    for (const Case& c : cases) {
        NcmPlanarEngRet* panel = panelFor(c.context);
        EXPECT_EQ(offered_choices(panel->GetEngRetType()), c.offered) << "context " << c.context;
        EXPECT_STREQ(panel->GetEngRetType()->ask_label(), c.context >= 4 ? "Retract Type" : "Engage Type");
    }
    EXPECT_EQ(dialog()->GetRetractFinal()->GetEngRetType()->ask_choices()[0], "Same as Retract");
    // The full list keeps withdrawn entries: "Same as Initial Engage" is second among those
    // offered but has index 2 here. Choices given as numbers in these tests are indexes into the
    // full list.
    EXPECT_EQ(dialog()->GetRetractFinal()->GetEngRetType()->ask_choices()[2], "Same as Initial Engage");
}

TEST_F(NcmPlanarEngRetTest, EachTypeWritesItsBuilderCode)
{
    struct Case {
        int context;
        int choice;
        int code;
    };
    // Index and code agree up to 6. Choice 7, linear relative to cut, writes 15, and the tested
    // choices from 8 on write one less than their index, so 8 gives 7 and 15 gives 14. No row
    // writes 5 or 8, the codes of the retired types.
    const Case cases[] = {
        {1, 2, 2},  {1, 3, 3},   {1, 4, 4},   {1, 11, 10}, {1, 15, 14}, {0, 1, 1},  {0, 6, 6},
        {0, 7, 15}, {0, 8, 7},   {0, 10, 9},  {0, 12, 11}, {0, 13, 12}, {0, 14, 13}, {3, 0, 0},
    };
    open();
    for (const Case& c : cases) {
        NcmPlanarEngRet* panel = panelFor(c.context);
        // Cleared in each round, so that the journal must hold exactly one type write, made on
        // this context's builder.
        standin::reset();
        ASSERT_TRUE(userSets(panel->GetEngRetType(), std::to_string(c.choice))) << c.choice;
        const std::string tag = journal_log::tag(builderFor(c.context));
        EXPECT_EQ(journal_log::journal("CAM.NcmPlanarEngRetBuilder 2"),
                  std::vector<std::string>{"CAM.NcmPlanarEngRetBuilder 2 (" + tag + ", " + std::to_string(c.code) +
                                           ")"});
        EXPECT_EQ(builderFor(c.context)->GetType(), c.code);
    }
}

TEST_F(NcmPlanarEngRetTest, RetiredTypesShowTheirSuccessors)
{
    // The three codes have no entry of their own in the widget: 5 and 8 are retired, 99 is
    // unknown. They are set before opening, so the panels have to translate them.
    m_builder->GetEngageClosedAreaBuilder()->SetType(5);
    m_builder->GetEngageOpenAreaBuilder()->SetType(8);
    m_builder->GetRetractAreaBuilder()->SetType(99);
    open();
    NcmPlanarEngRet* closed = panelFor(1);
    EXPECT_EQ(closed->GetEngRetType()->ask_value(), 4) << "the zigzag ramp shows as ramp on shape";
    // Code 8 happens to show at index 8, but that entry stands for the arc, whose own code is 7.
    EXPECT_EQ(panelFor(0)->GetEngRetType()->ask_value(), 8) << "the high speed arc shows as arc";
    EXPECT_EQ(panelFor(4)->GetEngRetType()->ask_value(), 15) << "an unknown code shows as none";
    standin::reset();
    // Asking for panel 4 turned to the "Retract" page, so the "Engage" page has to come back
    // before the closed area can be edited.
    panelFor(1);
    // Picking the entry already shown still counts as a choice: the builder goes from the retired
    // 5 to 4.
    ASSERT_TRUE(userSets(closed->GetEngRetType(), "4"));
    EXPECT_EQ(m_builder->GetEngageClosedAreaBuilder()->GetType(), 4);
}

TEST_F(NcmPlanarEngRetTest, EachTypeShowsItsFields)
{
    struct Case {
        int context;
        int choice;
        std::set<std::string> shown;
    };
    // No plane is among them, because the height is not measured from a plane in this test.
    const std::set<std::string> helical = {"diameter", "helical ramp angle", "height", "height from",
                                           "min clearance", "min ramp length"};
    // The same type shows different fields by context. The arc has the minimum clearance and the
    // start at arc center in the open area but not in the retract, and choice 11 has the height
    // from in the closed area but only the height in the retract. An option such as the width
    // appears without its distance, which needs the option switched on.
    const Case cases[] = {
        {1, 3, helical},
        {1, 4, {"helical ramp angle", "height", "height from", "width option", "min clearance", "min ramp length"}},
        {0, 6, {"length", "swing angle", "ramp angle", "height", "min clearance", "trim"}},
        {2, 7, {"length", "swing angle", "ramp angle", "height", "trim"}},
        {0, 8, {"radius", "arc angle", "height", "min clearance", "trim", "start at arc center"}},
        {4, 8, {"radius", "arc angle", "height", "trim"}},
        {0, 10, {"radius", "height", "points", "effect option"}},
        {1, 11, {"height", "height from"}},
        {4, 11, {"height"}},
        {0, 12, {"vector", "length", "height"}},
        {0, 13, {"swing angle", "ramp angle", "plane"}},
        {0, 14, {"vector", "plane"}},
        {1, 2, {}},
        {0, 15, {}},
    };
    open();
    // The dialog stays open between rows, so a type must also hide what the previous type on that
    // panel showed.
    for (const Case& c : cases) {
        NcmPlanarEngRet* panel = panelFor(c.context);
        ASSERT_TRUE(userSets(panel->GetEngRetType(), std::to_string(c.choice))) << c.choice;
        EXPECT_EQ(shown_names(engret_fields(panel)), c.shown) << "context " << c.context << ", choice " << c.choice;
    }
}

TEST_F(NcmPlanarEngRetTest, TheHeightFromAPlaneShowsThePlaneToPick)
{
    // Prepared for the last part of the test, where the retract already measures its height from a
    // plane.
    m_builder->GetRetractAreaBuilder()->SetHeightFrom(2);
    open();
    NcmPlanarEngRet* closed = panelFor(1);
    ASSERT_TRUE(userSets(closed->GetEngRetType(), "3"));
    // Helical shows the height from, but the plane waits until that choice asks for one.
    EXPECT_FALSE(closed->GetPlane()->is_visible());
    standin::reset();
    ASSERT_TRUE(userSets(closed->GetHeightFrom(), "2"));
    const std::string tag = journal_log::tag(m_builder->GetEngageClosedAreaBuilder());
    // One entry is expected: choosing the plane option writes the option, and no plane is written
    // until the user defines one.
    EXPECT_EQ(journal_log::journal("CAM.NcmPlanarEngRetBuilder"),
              std::vector<std::string>{"CAM.NcmPlanarEngRetBuilder 4 (" + tag + ", 2)"});
    EXPECT_TRUE(closed->GetPlane()->is_visible());
    // The focus moves to the plane so that the user can pick it next.
    EXPECT_EQ(UIFW_ask_uifw()->focused(), closed->GetPlane());
    EXPECT_EQ(picture(0), "ncm_planar_engage_closed_area_height_from_defined_plane");
    // The plane serves both the height and the plane types, so its key depends on its present use.
    // Here it takes the height's picture and not the plain plane key.
    EXPECT_STREQ(closed->AskImageForActiveChild(closed->GetPlane()),
                 "ncm_planar_engage_closed_area_height_from_defined_plane");

    // An engage plunge keeps the height's plane.
    ASSERT_TRUE(userSets(closed->GetEngRetType(), "11"));
    // A plunge alone would show two fields; the plane is the third because the height from is
    // still 2.
    EXPECT_EQ(shown_names(engret_fields(closed)), (std::set<std::string>{"height", "height from", "plane"}));
    ASSERT_TRUE(userSets(closed->GetHeightFrom(), "1"));
    EXPECT_EQ(m_builder->GetEngageClosedAreaBuilder()->GetHeightFrom(), 1);
    EXPECT_FALSE(closed->GetPlane()->is_visible());

    // Lift on a retract panel has neither the height from nor the plane, whatever showed before.
    NcmPlanarEngRet* retract = panelFor(4);
    // The value is held in the widget although the retract does not show this field.
    EXPECT_EQ(retract->GetHeightFrom()->ask_value(), 2);
    // The angle angle plane type shows the plane on its own account, so it is visible when Lift is
    // chosen next.
    ASSERT_TRUE(userSets(retract->GetEngRetType(), "13"));
    EXPECT_TRUE(retract->GetPlane()->is_visible());
    ASSERT_TRUE(userSets(retract->GetEngRetType(), "11"));
    // Both reasons to show the plane are present, the previous type and the held 2, and Lift must
    // ignore both.
    EXPECT_EQ(shown_names(engret_fields(retract)), std::set<std::string>{"height"});
}

TEST_F(NcmPlanarEngRetTest, OptionsShowTheirDistances)
{
    open();
    NcmPlanarEngRet* closed = panelFor(1);
    ASSERT_TRUE(userSets(closed->GetEngRetType(), "4"));
    EXPECT_FALSE(closed->GetMaxWidth()->is_visible());
    // The option is made of a choice and its distance; option_choice gives the part the user
    // switches, with 1 for on and 0 for off.
    ASSERT_TRUE(userSets(option_choice(closed->GetUseMaxWidth()), "1"));
    EXPECT_TRUE(closed->GetMaxWidth()->is_visible());
    EXPECT_TRUE(m_builder->GetEngageClosedAreaBuilder()->GetUseMaxWidth());

    NcmPlanarEngRet* openArea = panelFor(0);
    ASSERT_TRUE(userSets(openArea->GetEngRetType(), "10"));
    // Choosing the point type moves the focus to the list of points.
    EXPECT_EQ(UIFW_ask_uifw()->focused(), openArea->GetPoints()) << "the points are picked next";
    ASSERT_TRUE(userSets(option_choice(openArea->GetUseEffectDist()), "1"));
    EXPECT_TRUE(openArea->GetEffectDist()->is_visible());
    ASSERT_TRUE(userSets(option_choice(openArea->GetUseEffectDist()), "0"));
    EXPECT_FALSE(openArea->GetEffectDist()->is_visible());
}

TEST_F(NcmPlanarEngRetTest, PickedPointsGoToTheBuilder)
{
    const double first[3] = {1.0, 2.0, 3.0};
    const Velkor::OM::tag_t start = blocks::make_point(first, 3, true);
    // Stored before the dialog opens, so the list starts with one row and the insertion below has
    // something to follow.
    m_builder->GetEngageOpenAreaBuilder()->SetPoints({start});
    open();
    NcmPlanarEngRet* panel = panelFor(0);
    Velkor::UICOMP_list* list = panel->GetPoints()->GetList();
    ASSERT_EQ(list->ask_row_count(), 1);
    // Coordinates are shown with four decimals, padded on the left to ten characters.
    EXPECT_EQ(list->row_texts(0), (std::vector<std::string>{"    1.0000", "    2.0000", "    3.0000"}));

    const double at[3] = {4.0, 5.0, 6.0};
    const Velkor::OM::tag_t added = blocks::make_point(at, 3, true);
    auto* row = Velkor::UICOMP_pointFactory::Create("##33Point", added, 2, false);
    standin::reset();
    // Inserted at index 1, after the existing row. The list is driven directly and not through
    // userSets, so the point type need not be chosen first.
    ASSERT_TRUE(list->user_insert(1, nullptr, row));
    const std::string tag = journal_log::tag(m_builder->GetEngageOpenAreaBuilder());
    // The panel hands over the whole list and not just the new point: the count 2, then both tags
    // in row order.
    EXPECT_EQ(journal_log::journal("CAM.NcmPlanarEngRetBuilder"),
              std::vector<std::string>{"CAM.NcmPlanarEngRetBuilder 23 (" + tag + ", 2, " + std::to_string(start) +
                                       ", " + std::to_string(added) + ")"});
    // GetPoints fills in a count and an array that the caller has to release with SM_free.
    int count = 0;
    Velkor::OM::tag_t* points = nullptr;
    m_builder->GetEngageOpenAreaBuilder()->GetPoints(&count, &points);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(points[1], added);
    SM_free(points);
}

TEST_F(NcmPlanarEngRetTest, APlaneTheUserDefinesGoesToTheBuilder)
{
    open();
    NcmPlanarEngRet* panel = panelFor(0);
    // The vector plane type makes the plane visible and gives it the focus.
    ASSERT_TRUE(userSets(panel->GetEngRetType(), "14"));
    EXPECT_EQ(UIFW_ask_uifw()->focused(), panel->GetPlane());
    // The edit is made on the plane widget inside the panel's block, so that is also the widget to
    // deliver.
    Velkor::UICOMP_plane* widget = panel->GetPlane()->GetPlaneBlock();
    widget->user_picks(88);
    // Cleared between the pick and the delivery: the type write from above is gone, and the one
    // entry left comes from the delivery.
    standin::reset();
    m_session->deliver(widget);
    const std::string tag = journal_log::tag(m_builder->GetEngageOpenAreaBuilder());
    EXPECT_EQ(journal_log::journal("CAM.NcmPlanarEngRetBuilder"),
              std::vector<std::string>{"CAM.NcmPlanarEngRetBuilder 21 (" + tag + ", 88)"});
    EXPECT_EQ(m_builder->GetEngageOpenAreaBuilder()->GetPlane(), 88u);
}

TEST_F(NcmPlanarEngRetTest, EachFieldShowsItsOwnInheritedValue)
{
    using Getter = Velkor::CamBuilder::InheritableToolDepBuilder* (Velkor::CamBuilder::NcmPlanarEngRetBuilder::*)();
    using Field = InheritableToolDep* (NcmPlanarEngRet::*)() const;
    // Pairs a builder getter with the panel getter that should show it, both as member pointers,
    // so that one loop can cover the fields.
    struct Case {
        Getter builder;
        Field field;
        const char* label;
    };
    using B = Velkor::CamBuilder::NcmPlanarEngRetBuilder;
    // Two fields share the label "Distance", so the label alone could not tell a mix-up; the
    // distinct values do.
    const Case cases[] = {
        {&B::GetLengthBuilder, &NcmPlanarEngRet::GetLength, "Length"},
        {&B::GetRadiusBuilder, &NcmPlanarEngRet::GetRadius, "Radius"},
        {&B::GetDiameterBuilder, &NcmPlanarEngRet::GetDiameter, "Diameter"},
        {&B::GetHeightBuilder, &NcmPlanarEngRet::GetHeight, "Height"},
        {&B::GetEffectDistBuilder, &NcmPlanarEngRet::GetEffectDist, "Distance"},
        {&B::GetMaxWidthBuilder, &NcmPlanarEngRet::GetMaxWidth, "Distance"},
        {&B::GetMinClearanceBuilder, &NcmPlanarEngRet::GetMinClearance, "##02Minimum Clearance"},
        {&B::GetMinRampLengthBuilder, &NcmPlanarEngRet::GetMinRampLength, "Minimum Ramp Length"},
    };
    B* engRet = m_builder->GetEngageClosedAreaBuilder();
    // The rows get 1 to 8 in order, Length 1 and Minimum Ramp Length 8. A field bound to a
    // neighbour's builder would show the wrong number.
    double value = 1.0;
    for (const Case& c : cases) {
        Velkor::CamBuilder::InheritableToolDepBuilder* distance = (engRet->*c.builder)();
        distance->SetParentValue(value);
        distance->SetParentUnit(Velkor::CamBuilder::InheritableToolDepBuilder::PercentTool);
        distance->SetInherited(true);
        value += 1.0;
    }
    // The angle is set apart from the table because its builder and field are of another type,
    // with no tool unit to check.
    engRet->GetHelicalRampAngleBuilder()->SetParentValue(3.5);
    engRet->GetHelicalRampAngleBuilder()->SetInherited(true);
    open();
    NcmPlanarEngRet* panel = panelFor(1);
    // Restarts the count so that the second loop expects the values in the order the first one
    // gave them.
    value = 1.0;
    for (const Case& c : cases) {
        InheritableToolDep* field = (panel->*c.field)();
        EXPECT_EQ(field->GetDoubleValue()->ask_value(), value) << c.label;
        EXPECT_EQ(field->GetDoubleValue()->ask_label(), std::string(c.label));
        EXPECT_EQ(field->GetIntent()->ask_value(), 1) << c.label << ": percent of the tool";
        EXPECT_EQ(field->GetInheritance()->GetSelection(), 1) << c.label << ": inherited";
        value += 1.0;
    }
    EXPECT_EQ(panel->GetHelicalRampAngle()->GetDoubleValue()->ask_value(), 3.5);

    // A typed height goes to the height's own builder and makes it local.
    ASSERT_TRUE(userSets(panel->GetEngRetType(), "3"));
    standin::reset();
    ASSERT_TRUE(userSets(panel->GetHeight()->GetDoubleValue(), "9"));
    // The tag proves that the edit reached the height's builder and no other.
    EXPECT_EQ(journal_log::journal("CAM.InheritableDoubleBuilder 2"),
              std::vector<std::string>{"CAM.InheritableDoubleBuilder 2 (" + journal_log::tag(engRet->GetHeightBuilder()) +
                                       ", 9)"});
    EXPECT_FALSE(engRet->GetHeightBuilder()->IsInherited());
    // Typing a value ends the inheritance of that field alone; the diameter, also visible for this
    // type, stays inherited.
    EXPECT_TRUE(engRet->GetDiameterBuilder()->IsInherited());
}

TEST_F(NcmPlanarEngRetTest, EachWidgetNamesItsPictureInItsContext)
{
    open();
    NcmPlanarEngRet* closed = panelFor(1);
    ASSERT_TRUE(userSets(closed->GetEngRetType(), "3"));
    EXPECT_EQ(picture(0), "ncm_planar_engage_closed_area_type_helical");
    // A key joins the context's words with those of the widget. The height and the height from
    // share one picture, named after the present height from, and the tabs component, which is no
    // part of the panel, gets the empty picture.
    const std::pair<Velkor::UICOMP*, const char*> closedKeys[] = {
        {closed->GetHeight(), "ncm_planar_engage_closed_area_height_from_current_level"},
        {closed->GetHeightFrom(), "ncm_planar_engage_closed_area_height_from_current_level"},
        {closed->GetPlane(), "ncm_planar_engage_closed_area_plane"},
        {closed->GetDiameter(), "ncm_planar_engage_closed_area_diameter"},
        {closed->GetHelicalRampAngle(), "ncm_planar_engage_closed_area_ramp_angle"},
        {closed->GetUseMaxWidth(), "ncm_planar_engage_closed_area_max_width"},
        {closed->GetMinRampLength(), "ncm_planar_engage_closed_area_min_ramp_length"},
        {dialog()->GetTabsComponent(), "ncm_no_picture"},
    };
    for (const auto& [widget, key] : closedKeys)
        EXPECT_STREQ(closed->AskImageForActiveChild(widget), key);

    NcmPlanarEngRet* openArea = panelFor(0);
    ASSERT_TRUE(userSets(openArea->GetEngRetType(), "7"));
    EXPECT_EQ(picture(0), "ncm_planar_engage_open_area_type_linear_rel_to_cut");
    // The linear relative to cut type adds its words to the swing angle's key, while the height's
    // key below stays the same as for other types.
    EXPECT_STREQ(openArea->AskImageForActiveChild(openArea->GetSwingAngle()),
                 "ncm_planar_engage_open_area_rel_to_cut_swing_angle");
    EXPECT_STREQ(openArea->AskImageForActiveChild(openArea->GetHeight()), "ncm_planar_engage_open_area_height");
    ASSERT_TRUE(userSets(openArea->GetTrim(), "1"));
    EXPECT_EQ(picture(0), "ncm_planar_engage_open_area_trim_on") << "a toggle tells the dialog its new picture";
    ASSERT_TRUE(userSets(openArea->GetEngRetType(), "8"));
    ASSERT_TRUE(userSets(openArea->GetStartAtArcCenter(), "0"));
    // Toggles have a key for each state, and switching one replaces the picture that the type
    // choice set just before.
    EXPECT_EQ(picture(0), "ncm_planar_engage_open_area_start_arc_center_off");

    NcmPlanarEngRet* finalRetract = panelFor(5);
    ASSERT_TRUE(userSets(finalRetract->GetEngRetType(), "11"));
    // Retract panels show their pictures on page 1.
    EXPECT_EQ(picture(1), "ncm_planar_retract_final_type_lift");
    EXPECT_STREQ(finalRetract->AskImageForActiveChild(finalRetract->GetPoints()), "ncm_planar_retract_final_points");
    // Contexts run from 0 to 5. With 6 there are no words to build a key from, and the answer is
    // the empty picture, not a partial key.
    finalRetract->SetContext(6);
    EXPECT_STREQ(finalRetract->AskImageForActiveChild(finalRetract->GetPoints()), "ncm_no_picture") << "no words for the context";
}

TEST_F(NcmPlanarEngRetTest, KeysLiveInThePanelsPoolUntilThePanelGoes)
{
    // Pools are compared with this starting count, since the dialog setup may hold some of its
    // own.
    const std::size_t pools = kernos::live_pools();
    // Made directly by the factory and not by a dialog, so the test owns the panel and deletes it
    // below.
    NcmPlanarEngRet* panel =
        NcmPlanarEngRetFactory::Retract(m_builder->GetRetractAreaBuilder(), "Retract", 4, true, false);
    EXPECT_EQ(kernos::live_pools(), pools + 1);
    // Searching backwards from position 0 can match at the start only, so this checks how the
    // arguments begin and ignores the rest.
    EXPECT_EQ(standin::calls("CMEM_private_create_pool").at(0).args.rfind(
                  "32, \"CamUI::NcmPlanarEngRet - For image name compilation\"", 0),
              0u);
    const char* first = panel->AskImageForActiveChild(panel->GetLength());
    // The same question again gives a new string in the pool. A caller may keep the first key
    // while asking for others, at the price of one block per answer.
    const char* second = panel->AskImageForActiveChild(panel->GetLength());
    EXPECT_STREQ(first, "ncm_planar_retract_area_length");
    EXPECT_NE(first, second) << "each answer is a key of its own";
    EXPECT_STREQ(first, "ncm_planar_retract_area_length") << "an earlier key stays";
    // Two answers, two blocks: nothing is released or reused in between.
    EXPECT_EQ(kernos::pool_blocks(panel->GetMemoryPool()), 2u);
    // The keys die with the panel, so neither pointer may be read after this line.
    OM_delete_object(panel);
    EXPECT_EQ(kernos::live_pools(), pools);
}

TEST_F(NcmPlanarEngRetTest, APanelShowsItselfAsAGroupOfItsWidgets)
{
    open();
    // The flag is the expected opening state: the ordinary areas and the retract start expanded,
    // the initial and final ones collapsed.
    const std::pair<NcmPlanarEngRet*, bool> panels[] = {
        {dialog()->GetEngageClosedArea(), true},        {dialog()->GetEngageOpenArea(), true},
        {dialog()->GetEngageInitialClosedArea(), false}, {dialog()->GetEngageInitialOpenArea(), false},
        {dialog()->GetRetract(), true},                  {dialog()->GetRetractFinal(), false},
    };
    for (const auto& [panel, expanded] : panels) {
        EXPECT_TRUE(panel->ask_with_group());
        EXPECT_EQ(panel->ask_group_expanded_state(), expanded) << panel->ask_title();
        // The number of items does not depend on the context or the type, because fields that do
        // not apply are hidden and not left out.
        EXPECT_EQ(panel->ask_num_dialog_items(), 21);
    }
    EXPECT_STREQ(dialog()->GetEngageInitialClosedArea()->ask_title(), "Initial Closed Area");
}

} // namespace Velkor::CamUI
