// The older build's turning avoidance group: its fields held by the dialog,
// bound to the group builder, which holds every avoidance value; the items
// that place them, the visibility rules, the path sub-dialogs, and the
// builder made through the host's journaling C interface.
#include <string>
#include <vector>

#include "artisan/PropertyReads.hxx"
#include "artisan/TurnAvoidanceGeomBuilder.hxx"
#include "blocks/PointConstruct.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Uifw.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "geometry/GroupFixture.hxx"
#include "kernos/Memory.hxx"
#include "legacy/CamUI_TurnAvoidanceGeom.hxx"
#include "machina/Setup.hxx"
#include "navis/Subdialog.hxx"

namespace Velkor::CamUI {

namespace {

using AvoidanceBuilder32 = CamBuilder::TurnAvoidanceGeomBuilder;
// Serves two purposes: with the prefix "JAM:" it finds the call in the log, and on its own it
// names the function whose answer is scripted.
constexpr const char* Avoidance32BuilderCall = "JA_CAM_GROUP_create_turn_avoidance_geom_builder";

// Lists every item code the dialog is tested with. Item 5008 places no field but still has to be
// present, because it is what opens the preview block.
ItemList Avoidance32Items()
{
    return ItemList{{5000, ""}, {5001, ""}, {5002, ""}, {5003, ""}, {5004, ""},
                    {5005, ""}, {5006, ""}, {5007, ""}, {5008, ""}, {5013, ""}};
}

// Opens the dialog on an avoidance group and reaches its fields by item code and by position
// within the item. These positions are the indices used in all the tables below, so a change in an
// item's order shifts them everywhere.
class TurnAvoidanceGeom32Test : public GroupDialogTest {
protected:
    // Call this before openAvoidance, so that the dialog finds the group when it opens. The
    // parameter class matters because some motion choices are hidden for certain operations, which
    // one test checks with another class.
    AvoidanceBuilder32* useAvoidanceGroup(const char* paramClass = "Velkor::TROPR")
    {
        m_group = useGroup<AvoidanceBuilder32>("Velkor::CamBuilder::TurnAvoidanceGeomBuilder", paramClass, "AVOIDANCE");
        return m_group;
    }

    TurnAvoidanceGeom* openAvoidance()
    {
        m_items = Avoidance32Items();
        return openGroup<TurnAvoidanceGeom>(m_items, "Velkor::CamUI::TurnAvoidanceGeom");
    }

    // What item `code` places, in order.
    static std::vector<UICOMP*> placed(TurnAvoidanceGeom* dialog, int code)
    {
        // GetComponents allocates the array and leaves it to the caller. The pointers are copied
        // out before the array is freed, and the widgets themselves are not freed here.
        UICOMP** components = nullptr;
        int count = 0;
        dialog->GetComponents(code, 0, &components, &count);
        std::vector<UICOMP*> widgets(components, components + count);
        SM_free(components);
        return widgets;
    }

    // Fetches the widget as a given class. An index past the end throws from at(), while a widget
    // of another class records a failure and returns null.
    template <class W>
    static W* placedAs(TurnAvoidanceGeom* dialog, int code, int index)
    {
        auto* widget = dynamic_cast<W*>(placed(dialog, code).at(static_cast<std::size_t>(index)));
        EXPECT_NE(widget, nullptr) << code << " " << index;
        return widget;
    }

    // Acts as a user does: the value is set on the widget and then delivered through the session,
    // so that the dialog reacts. Setting the value alone would not stand for a user's change.
    void choose(TurnAvoidanceGeom* dialog, int code, int index, int value)
    {
        UICOMP_enum* choice = placedAs<UICOMP_enum>(dialog, code, index);
        choice->set_value(value);
        m_session->deliver(choice);
    }

    // Null until useAvoidanceGroup runs. It keeps pointing at that first builder even when a test
    // has the dialog make another.
    AvoidanceBuilder32* m_group = nullptr;
    ItemList m_items{};
};

} // namespace

// Checks two separate orders: where the fields are placed within each item, and the order in which
// they were made. They differ, for example in 5002, where the distance at position 6 is made
// before the vector at position 5.
TEST_F(TurnAvoidanceGeom32Test, ItemsPlaceTheirFieldsInTheirOrder)
{
    useAvoidanceGroup();
    TurnAvoidanceGeom* dialog = openAvoidance();
    EXPECT_TRUE(dialog->IsInitialized());
    struct Case {
        int code;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {5000, {""}},
        {5001, {"Point Option", ""}},
        {5002,
         {"Motion Type", "Point Option", "", "Legend", "Angle (A)", "", "Distance (D)", "Distance (XC)",
          "Distance (YC)"}},
        {5003, {"Path Option", "Specify Path by Points"}},
        {5004, {"Motion Type"}},
        {5005, {"Path Option", "Specify Path by Points"}},
        {5006,
         {"Motion Type", "Point Option", "", "Legend", "Angle (A)", "", "Distance (D)", "Distance (XC)",
          "Distance (YC)"}},
        {5007, {"Motion Type", "Point Option", ""}},
        {5013, {"Radial Limit Option", "Radius", "", "Axial Limit Option", "Axial ZM/XM", ""}},
        {5008, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        std::vector<std::string> labels;
        for (UICOMP* widget : placed(dialog, c.code))
            labels.emplace_back(widget->ask_label());
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(dialog->GetComponentCount(c.code), static_cast<int>(c.labels.size()));
    }
    // Made in the order of the class's attributes, each legend after its pictures.
    std::vector<UICOMP*> made;
    // Collects widgets in the order they should have been made. An index of zero or more is a
    // position in the item. A negative one picks a legend picture from the group at position 3: -1
    // gives member 0 and -2 gives member 1.
    const auto take = [&](int code, std::initializer_list<int> indices) {
        const std::vector<UICOMP*> widgets = placed(dialog, code);
        for (int index : indices)
            made.push_back(
                index < 0
                    ? dynamic_cast<UICOMP_group*>(widgets.at(3))->ask_members().at(static_cast<std::size_t>(-index - 1))
                    : widgets.at(static_cast<std::size_t>(index)));
    };
    take(5000, {0});
    take(5001, {0, 1});
    // The two pictures come before the group at position 3, since the legend is made after the
    // widgets it holds.
    take(5002, {0, 1, 2, -1, -2, 3, 4, 6, 5, 7, 8});
    take(5003, {0, 1});
    take(5004, {0});
    take(5005, {0, 1});
    take(5006, {0, 1, 2, -1, -2, 3, 4, 6, 5, 7, 8});
    take(5007, {0, 1, 2});
    // For each limit the point is made before the value, though the value is placed first: 2
    // before 1, and 5 before 4.
    take(5013, {0, 2, 1, 3, 5, 4});
    // Object tags grow as objects are made, so each widget must have a higher tag than the one
    // before it. The loop starts at 1 because every step looks back by one.
    for (std::size_t i = 1; i < made.size(); ++i)
        EXPECT_LT(OM_ask_object_tag(made[i - 1]), OM_ask_object_tag(made[i])) << i;
    EXPECT_EQ(placedAs<UICOMP_label>(dialog, 5000, 0)->ask_image(), "avoidance_main");
    EXPECT_NE(placedAs<UICOMP_point>(dialog, 5001, 1), nullptr);
    EXPECT_NE(placedAs<UICOMP_vector>(dialog, 5002, 5), nullptr);
    EXPECT_STREQ(placedAs<UICOMP_point>(dialog, 5007, 2)->ask_title(), "");
    for (int code : {5003, 5005})
        EXPECT_EQ(placedAs<UICOMP_button>(dialog, code, 1)->ask_icon(), "pointset");
    // The preview item places nothing: it opens the preview block.
    EXPECT_TRUE(dialog->GetCamPreviewBlock()->ask_visibility());
    EXPECT_TRUE(dialog->GetCamPreviewBlock()->AskDynamicValue());
}

// A choice's position in these lists is the value the other tests pass to choose. "Delta Move" at
// position 3, for instance, is the point option 3 that shows the two delta fields.
TEST_F(TurnAvoidanceGeom32Test, ChoicesAndLegendPictures)
{
    useAvoidanceGroup();
    TurnAvoidanceGeom* dialog = openAvoidance();
    using Choices = std::vector<std::string>;
    EXPECT_EQ(placedAs<UICOMP_enum>(dialog, 5001, 0)->ask_choices(), (Choices{"None", "Point"}));
    EXPECT_EQ(placedAs<UICOMP_enum>(dialog, 5002, 1)->ask_choices().at(3), "Delta Move");
    EXPECT_EQ(placedAs<UICOMP_enum>(dialog, 5003, 0)->ask_choices(), (Choices{"None", "Points"}));
    EXPECT_EQ(placedAs<UICOMP_enum>(dialog, 5005, 0)->ask_choices(), (Choices{"None", "Points", "Same as Approach"}));
    EXPECT_EQ(placedAs<UICOMP_enum>(dialog, 5013, 0)->ask_choices(), (Choices{"None", "Point", "Distance"}));
    for (int code : {5002, 5006, 5007}) {
        UICOMP_enum* motion = placedAs<UICOMP_enum>(dialog, code, 0);
        EXPECT_EQ(motion->ask_choices().at(0), "None") << code;
        EXPECT_EQ(motion->ask_bitmaps().at(0), "") << code;
        // The last motion is the axial clearance one in all three items, but only the return item,
        // 5006, uses the picture without "direct".
        EXPECT_EQ(motion->ask_bitmaps().back(),
                  code == 5006 ? "avoidance_clear_axial" : "avoidance_clear_axial_direct");
    }
    // The engage motion has no "None" at position 0 as the other motions do. It starts with the
    // automatic choice.
    EXPECT_EQ(placedAs<UICOMP_enum>(dialog, 5004, 0)->ask_bitmaps().at(0), "avoidance_auto");
    struct Legend {
        int code;
        const char* angle;
        const char* vector;
    };
    for (const Legend& l : {Legend{5002, "avoidance_delta_start_angle", "avoidance_delta_start_vector"},
                            Legend{5006, "avoidance_delta_return_angle", "avoidance_delta_return_vector"}}) {
        auto* legend = placedAs<UICOMP_group>(dialog, l.code, 3);
        // Stops here if a picture is absent, since both members are indexed next.
        ASSERT_EQ(legend->ask_members().size(), 2u);
        EXPECT_EQ(dynamic_cast<UICOMP_label*>(legend->ask_members()[0])->ask_image(), l.angle);
        EXPECT_EQ(dynamic_cast<UICOMP_label*>(legend->ask_members()[1])->ask_image(), l.vector);
    }
}

// What a user changes reaches the group builder itself, under the names
// the avoidance panels bind.
TEST_F(TurnAvoidanceGeom32Test, FieldChangesReachTheGroupBuilder)
{
    useAvoidanceGroup();
    TurnAvoidanceGeom* dialog = openAvoidance();
    struct Choice {
        int code, index;
        const char* property;
        int value;
    };
    const Choice choices[] = {
        {5001, 0, "from_point_mode", 1},
        {5002, 0, "start_point_motion_type", 2},
        {5002, 1, "start_point_mode", 3},
        {5003, 0, "approach_path_mode", 1},
        {5004, 0, "start_of_engage_motion_type", 4},
        {5005, 0, "departure_path_mode", 2},
        {5006, 0, "return_point_motion_type", 3},
        {5006, 1, "return_point_mode", 2},
        {5007, 0, "gohome_point_motion_type", 1},
        {5007, 1, "gohome_point_mode", 1},
        {5013, 0, "radial_plane_mode", 2},
        {5013, 3, "axial_plane_mode", 1},
    };
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.property);
        choose(dialog, c.code, c.index, c.value);
        // The fallback -1 is not a value in the table, so a property that cannot be read never
        // passes for a match.
        EXPECT_EQ(CamBuilder::IntProperty(*m_group, c.property, -1), c.value);
    }
    struct Value {
        int code, index;
        const char* property;
    };
    const Value values[] = {{5002, 4, "start_delta_angle"},  {5002, 6, "start_delta_distance"},
                            {5006, 7, "return_delta_x"},     {5006, 8, "return_delta_y"},
                            {5013, 1, "radial_plane_value"}, {5013, 4, "axial_plane_value"}};
    // Each field gets its own number, 1.5 up to 6.5, so a value left by an earlier field cannot
    // satisfy a later check. Halves are exact in binary, which allows comparing for equality.
    double typed = 1.5;
    for (const Value& v : values) {
        SCOPED_TRACE(v.property);
        auto* field = placedAs<UICOMP_double>(dialog, v.code, v.index);
        field->set_value(typed);
        m_session->deliver(field);
        EXPECT_EQ(CamBuilder::DoubleProperty(*m_group, v.property, -1.0), typed);
        typed += 1.0;
    }
    struct Point {
        int code, index;
        // Points are read through the builder's typed getters, held as member pointers, rather
        // than by property name.
        OM::tag_t (AvoidanceBuilder32::*held)() const;
    };
    const Point points[] = {
        {5001, 1, &AvoidanceBuilder32::GetFromPoint},        {5002, 2, &AvoidanceBuilder32::GetStartPoint},
        {5006, 2, &AvoidanceBuilder32::GetReturnPoint},      {5007, 2, &AvoidanceBuilder32::GetGohomePoint},
        {5013, 2, &AvoidanceBuilder32::GetRadialPlanePoint}, {5013, 5, &AvoidanceBuilder32::GetAxialPlanePoint}};
    for (const Point& p : points) {
        // Joins code and position into one number for the trace: 5013 with position 2 gives 50132.
        SCOPED_TRACE(p.code * 10 + p.index);
        auto* field = placedAs<UICOMP_point>(dialog, p.code, p.index);
        const double at[3] = {1.0, 2.0, 0.0};
        field->set_point(at);
        m_session->deliver(field);
        // Checked first because the comparison below would also hold if both tags were 0, with no
        // point made at all.
        EXPECT_NE(field->ask_point_tag(), 0u);
        EXPECT_EQ((m_group->*p.held)(), field->ask_point_tag());
    }
}

TEST_F(TurnAvoidanceGeom32Test, FieldsShowByTheirOptions)
{
    useAvoidanceGroup();
    TurnAvoidanceGeom* dialog = openAvoidance();
    // Gives the positions within the item of the widgets now showing, so {0, 1, 3} means the
    // first, second and fourth.
    const auto visible = [&](int code) {
        std::vector<int> shown;
        int index = 0;
        for (UICOMP* widget : placed(dialog, code)) {
            if (widget->is_visible())
                shown.push_back(index);
            ++index;
        }
        return shown;
    };
    using Shown = std::vector<int>;
    EXPECT_EQ(visible(5001), Shown{0});
    EXPECT_EQ(visible(5002), Shown{0});
    choose(dialog, 5001, 0, 1);
    EXPECT_EQ(visible(5001), (Shown{0, 1}));
    // Start and return alike, by motion type and point option.
    struct Case {
        int motion, option;
        Shown shown;
        bool anglePicture, vectorPicture;
    };
    // With a motion chosen, option 0 shows the point (2), option 1 the angle and distance (4, 6),
    // option 2 the vector and distance (5, 6), and option 3 the two deltas (7, 8). Options 1 to 3
    // also show the legend (3) with one of its pictures. The last row keeps option 2 but takes the
    // motion away, and everything except the motion choice disappears.
    const Case cases[] = {
        {1, 0, {0, 1, 2}, false, false},
        {1, 1, {0, 1, 3, 4, 6}, true, false},
        {1, 2, {0, 1, 3, 5, 6}, false, true},
        {1, 3, {0, 1, 3, 7, 8}, false, true},
        {0, 2, {0}, false, false},
    };
    for (int code : {5002, 5006})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(code) + " " + std::to_string(c.motion) + " " + std::to_string(c.option));
            // In the return item motion 1 is the automatic one, so any motion other than none is
            // sent as 2 there. A motion of 0 stays 0 in both items.
            choose(dialog, code, 0, code == 5006 && c.motion ? 2 : c.motion);
            choose(dialog, code, 1, c.option);
            EXPECT_EQ(visible(code), c.shown);
            auto* legend = placedAs<UICOMP_group>(dialog, code, 3);
            EXPECT_EQ(legend->ask_members()[0]->is_visible(), c.anglePicture);
            EXPECT_EQ(legend->ask_members()[1]->is_visible(), c.vectorPicture);
        }
    // Return motions that only clear, and "Same as Start", show no point.
    choose(dialog, 5006, 1, 0);
    choose(dialog, 5006, 0, 7);
    EXPECT_EQ(visible(5006), Shown{0});
    choose(dialog, 5006, 0, 2);
    // The loop left the start motion at none, and option 4 of the return point is offered only
    // while the start point is used, so the start motion has to be set first.
    choose(dialog, 5002, 0, 1);
    choose(dialog, 5006, 1, 4);
    EXPECT_EQ(visible(5006), (Shown{0, 1}));
    // Path buttons show for "Points" only.
    EXPECT_EQ(visible(5003), Shown{0});
    choose(dialog, 5003, 0, 1);
    EXPECT_EQ(visible(5003), (Shown{0, 1}));
    // Value 2 repeats the approach path, which was set to points just above, so the departure has
    // no points of its own to specify.
    choose(dialog, 5005, 0, 2);
    EXPECT_EQ(visible(5005), Shown{0});
    // Go home: the point unless "Same as From".
    choose(dialog, 5007, 0, 1);
    EXPECT_EQ(visible(5007), (Shown{0, 1, 2}));
    // Relies on the from point having been switched on near the top of this test, since this
    // choice refers to it.
    choose(dialog, 5007, 1, 1);
    EXPECT_EQ(visible(5007), (Shown{0, 1}));
    // Limits: 1 the point, 2 the value.
    choose(dialog, 5013, 0, 1);
    choose(dialog, 5013, 3, 2);
    EXPECT_EQ(visible(5013), (Shown{0, 2, 3, 4}));
}

// Choices that refer to another point or path are offered only while that
// one is used, and follow it when it changes.
TEST_F(TurnAvoidanceGeom32Test, SameAsChoicesFollowWhatTheyReferTo)
{
    // This parameter class is one for which the automatic motions are not offered, as the last two
    // checks need.
    useAvoidanceGroup("Velkor::TTDOPR");
    TurnAvoidanceGeom* dialog = openAvoidance();
    UICOMP_enum* departure = placedAs<UICOMP_enum>(dialog, 5005, 0);
    UICOMP_enum* gohome = placedAs<UICOMP_enum>(dialog, 5007, 1);
    UICOMP_enum* returnMode = placedAs<UICOMP_enum>(dialog, 5006, 1);
    // Nothing is referred to yet: approach, from and start are all unused when the dialog opens,
    // so the three dependent choices begin hidden.
    EXPECT_FALSE(departure->ask_option_visibility(2));
    EXPECT_FALSE(gohome->ask_option_visibility(1));
    EXPECT_FALSE(returnMode->ask_option_visibility(4));
    choose(dialog, 5003, 0, 1);
    choose(dialog, 5001, 0, 1);
    choose(dialog, 5002, 0, 1);
    EXPECT_TRUE(departure->ask_option_visibility(2));
    EXPECT_TRUE(gohome->ask_option_visibility(1));
    EXPECT_TRUE(returnMode->ask_option_visibility(4));
    // Only approach and from are switched off again. The start point stays in use, so the return
    // choice is not checked a second time.
    choose(dialog, 5003, 0, 0);
    choose(dialog, 5001, 0, 0);
    EXPECT_FALSE(departure->ask_option_visibility(2));
    EXPECT_FALSE(gohome->ask_option_visibility(1));
    // Only the choice that depends on the approach is withdrawn. "Points" remains available for
    // the departure.
    EXPECT_TRUE(departure->ask_option_visibility(1));
    // "Automatic" is for the turning operations that move automatically only.
    EXPECT_FALSE(placedAs<UICOMP_enum>(dialog, 5004, 0)->ask_option_visibility(0));
    EXPECT_FALSE(placedAs<UICOMP_enum>(dialog, 5006, 0)->ask_option_visibility(1));
}

// The two buttons open the same sub-dialog layout and differ only in the first item and the title:
// 5009 for the approach path, 5010 for the departure path.
TEST_F(TurnAvoidanceGeom32Test, PathButtonsRunTheLegacySubdialog)
{
    useAvoidanceGroup();
    TurnAvoidanceGeom* dialog = openAvoidance();
    struct Case {
        int code;
        const char* first;
        const char* title;
    };
    for (const Case& c : {Case{5003, "5009 ", "Approach Path"}, Case{5005, "5010 ", "Departure Path"}}) {
        SCOPED_TRACE(c.title);
        // Cleared for each case, otherwise the first sub-dialog would still be counted in the
        // second.
        standin::reset();
        choose(dialog, c.code, 0, 1);
        // Choosing "Points" merely shows the button. The sub-dialog must not run until the button
        // itself is delivered.
        EXPECT_TRUE(::navis::subdialog_items().empty());
        m_session->deliver(placedAs<UICOMP_button>(dialog, c.code, 1));
        ASSERT_EQ(::navis::subdialog_items().size(), 1u);
        EXPECT_EQ(::navis::subdialog_items()[0],
                  (std::vector<std::string>{c.first, "1000 ", "5011 ", "1000 ", "5017 ", "5018 ", "1000 ", "5012 "}));
        ASSERT_EQ(standin::calls("UI_PARAM__run_subdialog").size(), 1u);
        EXPECT_NE(standin::calls("UI_PARAM__run_subdialog")[0].args.find(c.title), std::string::npos);
    }
}

TEST_F(TurnAvoidanceGeom32Test, ALimitOptionOfPointTakesTheFocusToItsPoint)
{
    useAvoidanceGroup();
    TurnAvoidanceGeom* dialog = openAvoidance();
    for (int index : {0, 3}) {
        SCOPED_TRACE(index);
        choose(dialog, 5013, index, 2);
        // Value 2 is a distance and must leave the focus elsewhere. This also proves that the
        // focus seen after the next choice was moved by it. Each limit's point sits two places
        // after its option: 0 and 2, 3 and 5.
        EXPECT_NE(UIFW_ask_uifw()->focused(), placed(dialog, 5013).at(static_cast<std::size_t>(index + 2)));
        choose(dialog, 5013, index, 1);
        EXPECT_EQ(UIFW_ask_uifw()->focused(), placed(dialog, 5013).at(static_cast<std::size_t>(index + 2)));
    }
}

// The preview labels the points the group builder holds, has the host draw
// the paths and commits without validation, the builder's setting restored.
TEST_F(TurnAvoidanceGeom32Test, PreviewLabelsWhatTheGroupBuilderHolds)
{
    // The values are put straight into the builder before the dialog opens, so the labels can only
    // come from what the builder holds and not from edits in the fields.
    AvoidanceBuilder32* group = useAvoidanceGroup();
    const double at[3] = {1.0, 0.0, 0.0};
    group->SetProperty("from_point_mode", 1);
    group->SetProperty("from_point", static_cast<int>(blocks::make_point(at, 3, true)));
    group->SetProperty("gohome_point_motion_type", 1);
    // Go home is the same as the from point, so the preview draws one label naming both, " FR=GH",
    // instead of two at the same place.
    group->SetProperty("gohome_point_mode", 1);
    TurnAvoidanceGeom* dialog = openAvoidance();
    standin::reset();
    dialog->DisplayPreview();
    ASSERT_EQ(standin::calls("UI_TOPR__display_smart_point").size(), 1u);
    EXPECT_NE(standin::calls("UI_TOPR__display_smart_point")[0].args.find("\" FR=GH\""), std::string::npos);
    EXPECT_EQ(standin::count("UI_TURN_avoidance_display_approach_path"), 1u);
    EXPECT_EQ(standin::count("UI_TURN_avoidance_display_departure_path"), 1u);
    // The preview commits with validation skipped, and the setting must be back to false
    // afterwards or later commits would skip it too.
    EXPECT_FALSE(group->GetSkipValidationOnCommit());
}

TEST_F(TurnAvoidanceGeom32Test, WithoutBuilderOneIsMadeThroughTheCFunction)
{
    // The group is set up first because its parameter object is still needed: the C function
    // receives that object together with the current setup.
    useAvoidanceGroup();
    withoutBuilder();
    TurnAvoidanceGeom* dialog = openAvoidance();
    const std::string setup = std::to_string(OM_ask_object_tag(SETUP_ask_current_setup()));
    const auto calls = standin::calls(std::string("JAM:") + Avoidance32BuilderCall);
    ASSERT_EQ(calls.size(), 1u);
    // The logged arguments are the setup's tag, the parameter object's tag and the output slot, in
    // this order.
    EXPECT_EQ(calls[0].args, setup + ", " + journal_log::tag(m_param) + ", out");
    auto* made = dynamic_cast<AvoidanceBuilder32*>(dialog->GetBuilder());
    ASSERT_NE(made, nullptr);
    // Proves that the dialog works on a newly made builder and not on the one set up by the
    // fixture. The choice further down then shows that the fields are bound to the new one.
    EXPECT_NE(made, m_group);
    EXPECT_TRUE(dialog->IsInitialized());
    choose(dialog, 5001, 0, 1);
    EXPECT_EQ(CamBuilder::IntProperty(*made, "from_point_mode", -1), 1);
}

TEST_F(TurnAvoidanceGeom32Test, ARefusedCFunctionEndsInTheNoBuilderError)
{
    useAvoidanceGroup();
    withoutBuilder();
    // Makes the C function answer 7, a failure. That code does not reach the caller: opening ends
    // in the dialog's own error 3775001 instead.
    standin::script_answer(Avoidance32BuilderCall, 7);
    ItemList items = Avoidance32Items();
    std::string message;
    EXPECT_EQ(openingError(items, "Velkor::CamUI::TurnAvoidanceGeom", &message), 3775001);
    EXPECT_EQ(message, "Failed to create a builder object.");
    // One call means that the refusal is not followed by another attempt.
    EXPECT_EQ(standin::calls(std::string("JAM:") + Avoidance32BuilderCall).size(), 1u);
    // The session may be null after a failed opening, so it is tested before it is asked whether
    // it is open.
    EXPECT_FALSE(m_session && m_session->is_open());
}

} // namespace Velkor::CamUI
