// The common clearance on the "Transfer/Rapid" page of the planar
// non-cutting move dialog: what each clearance option shows, the code it
// writes, what it draws and which picture it names.
#include <set>
#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "NcmFixture.hxx"
#include "artisan/GeometryBuilders.hxx"
#include "blocks/Plane.hxx"
#include "frameset/Uifw.hxx"
#include "machina/ClearanceGeometry.hxx"

namespace Velkor::CamUI {

namespace {

// The value widgets of the panel by a short name, in the order of its items.
std::vector<std::pair<std::string, Velkor::UICOMP*>> clearance_fields(NcmClearance* panel)
{
    // The names are the ones used in the expected sets below. The option widget itself is left
    // out, as it does not depend on the choice.
    return {{"plane", panel->GetPlane()},   {"safe", panel->GetSafeDistance()},
            {"point", panel->GetPoint()},   {"axis", panel->GetAxis()},
            {"radius", panel->GetRadius()}, {"box", panel->GetBoundingBoxClearance()},
            {"display", panel->GetDisplayAction()}};
}

} // namespace

class NcmClearanceTest : public NcmDialogTest {
protected:
    // Opens the dialog on its "Transfer/Rapid" page, where the common clearance is.
    NcmClearance* openClearance()
    {
        // The panel takes its first values from the builder, so a test that needs a certain start
        // sets the builder before calling this.
        open();
        // A fatal assertion cannot be used in a function that returns a value, so a failed page
        // turn is reported and the test goes on.
        EXPECT_TRUE(turnTo(TransferPage));
        return dialog()->GetClearance();
    }

    // The user picks a point, or a direction, in the graphics window.
    void pickPoint(NcmClearance* panel, Velkor::OM::tag_t point)
    {
        // The tests look at the tag and not at these coordinates. Unlike userSets, this does not
        // check that the widget is reachable, so the caller first chooses an option that shows it.
        const double at[3] = {1.0, 2.0, 3.0};
        panel->GetPoint()->user_set_point(at, point);
        m_session->deliver(panel->GetPoint());
    }

    // Works like pickPoint: the widget takes the direction first, then the delivered event lets
    // the dialog react to it.
    void pickAxis(NcmClearance* panel, Velkor::OM::tag_t axis)
    {
        const double along[3] = {0.0, 0.0, 1.0};
        panel->GetAxis()->user_set_direction(along, axis);
        m_session->deliver(panel->GetAxis());
    }

    std::string tag() const { return journal_log::tag(clearanceBuilder()); }
};

TEST_F(NcmClearanceTest, EachOptionShowsItsFieldsAndWritesItsCode)
{
    // A choice is a position in the option list, a code is what the builder stores. They agree
    // from 0 to 4 and then part: choice 5 writes 8, while choices 6, 7 and 8 write 5, 6 and 7.
    struct Case {
        int choice;
        int code;
        std::set<std::string> shown; // the Display button aside
    };
    const Case cases[] = {
        {0, 0, {}},         {1, 1, {}},       {2, 2, {"safe"}},  {3, 3, {"plane"}},
        {4, 4, {"point"}},  {5, 8, {"safe"}}, {6, 5, {"point", "axis", "radius"}},
        {7, 6, {"point", "radius"}}, {8, 7, {"box"}},
    };
    NcmClearance* panel = openClearance();
    for (const Case& c : cases) {
        // Forgets the calls of the previous case, so the journal below must hold exactly one write
        // of the type, even for a choice that was set already.
        standin::reset();
        ASSERT_TRUE(userSets(panel->GetClearanceType(), std::to_string(c.choice))) << c.choice;
        EXPECT_EQ(journal_log::journal("CAM.NcmClearanceBuilder 2"),
                  std::vector<std::string>{"CAM.NcmClearanceBuilder 2 (" + tag() + ", " + std::to_string(c.code) + ")"});
        EXPECT_EQ(clearanceBuilder()->GetClearanceType(), c.code);
        std::set<std::string> shown = shown_names(clearance_fields(panel));
        // Whether the button shows depends on what the builder can draw and not on the option
        // alone, so it has a test of its own.
        shown.erase("display");
        EXPECT_EQ(shown, c.shown) << "choice " << c.choice;
    }
}

TEST_F(NcmClearanceTest, TheRestrictionOffersOnlyTheFirstFourOptions)
{
    clearanceBuilder()->SetRestricted(true);
    // Code 6 is the sphere, choice 7, which lies outside the four allowed options. The panel then
    // starts on choice 0 instead.
    clearanceBuilder()->SetClearanceType(6);
    NcmClearance* panel = openClearance();
    EXPECT_EQ(panel->GetClearanceType()->ask_value(), 0) << "a sphere is not allowed";
    EXPECT_EQ(offered_choices(panel->GetClearanceType()),
              (std::vector<std::string>{"Use Inherited", "##163None", "Automatic Plane", "Plane"}));
    // Choice 7 is refused as user input too, so the restriction holds both for the stored value
    // and for later changes.
    EXPECT_FALSE(userSets(panel->GetClearanceType(), "7"));
}

TEST_F(NcmClearanceTest, TheFirstOptionIsInheritedForACommonClearanceAndCommonOtherwise)
{
    for (bool common : {true, false}) {
        // Made directly by the factory, without a dialog around it, so the test has to delete the
        // panel itself.
        NcmClearance* panel = NcmClearanceFactory::Create(clearanceBuilder(), common);
        EXPECT_EQ(panel->GetClearanceType()->ask_choices()[0], common ? "Use Inherited" : "Use Common");
        EXPECT_TRUE(panel->ask_with_group());
        EXPECT_STREQ(panel->ask_title(), "##07Clearance");
        EXPECT_EQ(panel->ask_num_dialog_items(), 8);
        OM_delete_object(panel);
    }
}

TEST_F(NcmClearanceTest, TheBuilderCodeShowsItsOptionAndItsValues)
{
    clearanceBuilder()->SetProperty("safe_distance", 3.0);
    clearanceBuilder()->SetProperty("bounding_box_clearance", 7.0);
    clearanceBuilder()->SetClearanceType(5);
    NcmClearance* panel = openClearance();
    // This is the mapping read backwards: code 5 comes back as choice 6. Taken over unchanged it
    // would show choice 5, the bounding cylinder.
    EXPECT_EQ(panel->GetClearanceType()->ask_value(), 6) << "builder code 5 is the cylinder";
    // The cylinder option hides the safe distance and the box clearance, yet both widgets already
    // hold the builder's values. Choosing their option later needs no further loading.
    EXPECT_EQ(panel->GetSafeDistance()->ask_value(), 3.0);
    EXPECT_EQ(panel->GetBoundingBoxClearance()->ask_value(), 7.0);
    EXPECT_EQ(panel->GetSafeDistance()->bound_property(), "safe_distance");
    EXPECT_EQ(panel->GetRadius()->bound_property(), "radius");
    EXPECT_EQ(panel->GetPlane()->GetPlaneBlock()->ask_step_status(), 1);
    // Opening the dialog and filling the page compute the geometry a single time.
    EXPECT_EQ(standin::count("NcmClearanceBuilder::UpdateComputedGeometry"), 1u);
}

TEST_F(NcmClearanceTest, TheDisplayButtonFollowsWhatCanBeDrawn)
{
    NcmClearance* panel = openClearance();
    Velkor::UICOMP* display = panel->GetDisplayAction();
    EXPECT_FALSE(display->is_visible()) << "no common clearance and nothing inherited";

    ASSERT_TRUE(userSets(panel->GetClearanceType(), "7"));
    EXPECT_FALSE(display->is_visible()) << "a sphere needs a point and a radius";
    pickPoint(panel, 41);
    EXPECT_EQ(clearanceBuilder()->GetPoint(), 41u) << "the host moves the point into the builder";
    // The point is there but the radius is still missing, and a sphere needs both.
    EXPECT_FALSE(display->is_visible());
    ASSERT_TRUE(userSets(panel->GetRadius(), "1e-10"));
    EXPECT_FALSE(display->is_visible()) << "a radius of 1e-10 is none";
    ASSERT_TRUE(userSets(panel->GetRadius(), "2.5"));
    EXPECT_TRUE(display->is_visible());

    // The point 41 and the radius 2.5 survive the change from sphere to cylinder, so the axis is
    // the one input still missing.
    ASSERT_TRUE(userSets(panel->GetClearanceType(), "6"));
    EXPECT_FALSE(display->is_visible()) << "a cylinder needs an axis too";
    pickAxis(panel, 42);
    EXPECT_TRUE(display->is_visible());

    // The builder is given a plane first, so the hidden button cannot be put down to a missing
    // one.
    clearanceBuilder()->SetPlane(43);
    ASSERT_TRUE(userSets(panel->GetClearanceType(), "3"));
    EXPECT_FALSE(display->is_visible()) << "a plane is never drawn from here";
}

TEST_F(NcmClearanceTest, DisplayDrawsEachKindOnceAndDeletesIt)
{
    struct Case {
        int choice;
        const char* made; // the factory call, or null when nothing can be drawn
        std::string values;
    };
    const Case cases[] = {
        {2, "ClrgeomAutoPlaneFactory::CreateComputed",
         "part 2113929217, safe distance 4, origin (0 0 10), normal (0 0 1)"},
        {4, "ClrgeomPointFactory::Create", "part 2113929217, point 41"},
        {5, "ClrgeomAutoCylinderFactory::CreateComputed",
         "part 2113929217, centre (50 25 0), axis (0 0 1), radius 30, safe distance 4, lower 0, upper 20"},
        {6, "ClrgeomCylinderFactory::Create", "part 2113929217, point 41, axis 42, radius 2.5"},
        {7, "ClrgeomSphereFactory::Create", "part 2113929217, point 41, radius 2.5"},
        {8, "ClrgeomAutoBoxFactory::CreateComputed",
         "part 2113929217, clearances (6 0 0 0 0 0), box 0 0, box 1 0, box 2 0, box 3 100, box 4 50, box 5 20, "
         "csys (0 0 0 1 0 0 0 1 0 0 0 1)"},
    };
    // The automatic plane, the bounding cylinder and the bounding box are computed from the part.
    // Without these two settings their button would stay hidden and could not be pressed.
    clearanceBuilder()->SetComputable(true);
    clearanceBuilder()->SetExtents(true, true);
    clearanceBuilder()->SetProperty("safe_distance", 4.0);
    clearanceBuilder()->SetProperty("bounding_box_clearance", 6.0);
    NcmClearance* panel = openClearance();
    // The cylinder is the one option that shows point, axis and radius together, so the inputs for
    // the point, cylinder and sphere cases are all entered here. They are kept when the option
    // changes.
    ASSERT_TRUE(userSets(panel->GetClearanceType(), "6"));
    pickPoint(panel, 41);
    pickAxis(panel, 42);
    ASSERT_TRUE(userSets(panel->GetRadius(), "2.5"));
    // Counted once the dialog is complete, so any difference later comes from a drawing that was
    // left behind.
    const std::size_t objects = Velkor::OM::registry::live_objects();
    for (const Case& c : cases) {
        ASSERT_TRUE(userSets(panel->GetClearanceType(), std::to_string(c.choice)));
        // Comes after the choice and before the press, so the counts below cover the press alone.
        standin::reset();
        ASSERT_TRUE(press(panel->GetDisplayAction())) << c.choice;
        ASSERT_EQ(standin::calls(c.made).size(), 1u) << c.choice;
        // The text shows which values reach the factory. For the box, the clearance of 6 goes into
        // the first of six entries and the others stay 0; for the bounding cylinder, the radius 30
        // and the safe distance 4 are passed separately.
        EXPECT_EQ(standin::calls(c.made)[0].args, c.values);
        ASSERT_EQ(standin::count("Clrgeom::Display"), 1u);
        EXPECT_EQ(standin::count("OM_delete_object"), 1u) << "what was drawn goes at once";
        // One object made and one deleted bring the number back to where it was before the press.
        EXPECT_EQ(Velkor::OM::registry::live_objects(), objects);
    }
}

TEST_F(NcmClearanceTest, NothingIsDrawnWhenTheGeometryCannotBeComputed)
{
    clearanceBuilder()->SetExtents(true, false);
    NcmClearance* panel = openClearance();
    // These are the three options whose geometry is computed: automatic plane, bounding cylinder
    // and bounding box.
    for (const char* choice : {"2", "5", "8"}) {
        ASSERT_TRUE(userSets(panel->GetClearanceType(), choice));
        EXPECT_FALSE(panel->GetDisplayAction()->is_visible()) << choice;
        // Called directly, because a hidden button cannot be pressed. Display must therefore find
        // out for itself that there is nothing to draw.
        panel->Display();
    }
    EXPECT_EQ(standin::count("Clrgeom::Display"), 0u);
}

TEST_F(NcmClearanceTest, TheFirstOptionDrawsTheCommonClearanceOrTheInheritedGeometry)
{
    auto* common = host_create<Velkor::CamBuilder::NcmClearanceBuilder>("Velkor::CamBuilder::NcmClearanceBuilder");
    // The common clearance is a point with tag 17, while the dialog's own builder has no point. A
    // drawing with 17 can therefore come only from the common one.
    common->SetClearanceType(4);
    common->SetProperty("point", 17);
    clearanceBuilder()->SetCommonClearanceBuilder(common);
    NcmClearance* panel = openClearance();
    EXPECT_TRUE(panel->GetDisplayAction()->is_visible());
    ASSERT_TRUE(press(panel->GetDisplayAction()));
    EXPECT_EQ(standin::calls("ClrgeomPointFactory::Create").at(0).args, "part 2113929217, point 17");

    // Without a common clearance, the geometry inherited from the groups.
    clearanceBuilder()->SetCommonClearanceBuilder(nullptr);
    clearanceBuilder()->SetComputable(true);
    auto* plane = host_create<Velkor::Cam::ClrgeomAutoPlane>("Velkor::Cam::ClrgeomAutoPlane");
    auto* cylinder = host_create<Velkor::Cam::ClrgeomAutoCylinder>("Velkor::Cam::ClrgeomAutoCylinder");
    auto* kindless = host_create<Velkor::Cam::Clrgeom>("Velkor::Cam::Clrgeom");
    standin::reset();
    // The second tag, 999999, names no object and must be skipped, so four tags lead to three
    // drawings in the order of the list.
    machina::set_param_objects(m_param, machina::InheritedClearanceParameter,
                               {OM_ask_object_tag(plane), 999999u, OM_ask_object_tag(cylinder), OM_ask_object_tag(kindless)});
    // The parameter was changed behind the panel's back. Choosing option 0 again delivers an
    // event, and that makes the panel look anew at what it can draw.
    ASSERT_TRUE(userSets(panel->GetClearanceType(), "0"));
    EXPECT_TRUE(panel->GetDisplayAction()->is_visible());
    ASSERT_TRUE(press(panel->GetDisplayAction()));
    const auto drawn = standin::calls("Clrgeom::Display");
    ASSERT_EQ(drawn.size(), 3u) << "every existing element, whatever its kind";
    EXPECT_EQ(drawn[0].args, standin::describe(plane) + ", origin (0 0 10), normal (0 0 1)");
    EXPECT_EQ(drawn[1].args, standin::describe(cylinder) +
                                 ", centre (50 25 0), axis (0 0 1), radius 30, lower 0, upper 20");
    // The element without a kind is drawn here along with the others, although by itself it does
    // not make the button appear, as the next step shows.
    EXPECT_EQ(drawn[2].args, standin::describe(kindless));

    // Elements that report no kind leave nothing to draw.
    machina::set_param_objects(m_param, machina::InheritedClearanceParameter, {OM_ask_object_tag(kindless)});
    ASSERT_TRUE(userSets(panel->GetClearanceType(), "0"));
    EXPECT_FALSE(panel->GetDisplayAction()->is_visible());
    // The dialog is closed before the objects it could still reach through the builder and the
    // parameter are deleted.
    m_session.reset();
    // The element type is spelled out because the four pointers have different types, from which a
    // braced list could not deduce a common one.
    for (Velkor::OM::Object* made : std::vector<Velkor::OM::Object*>{plane, cylinder, kindless, common})
        OM_delete_object(made);
}

TEST_F(NcmClearanceTest, EachOptionNamesItsPicture)
{
    struct Case {
        int choice;
        const char* plain;
        const char* planar;
    };
    const Case cases[] = {
        {0, "ncm_clearance_type_inherited", "ncm_clearance_type_inherited"},
        {1, "ncm_clearance_type_none", "ncm_planar_clearance_type_none"},
        {2, "ncm_clearance_type_automatic", "ncm_planar_clearance_type_automatic"},
        {3, "ncm_clearance_type_plane", "ncm_planar_clearance_type_plane"},
        {4, "ncm_clearance_type_point", "ncm_planar_clearance_type_point"},
        {5, "ncm_clearance_type_bounding_cylinder", "ncm_planar_clearance_type_auto_cylinder"},
        {6, "ncm_clearance_type_cylinder", "ncm_planar_clearance_type_cylinder"},
        {7, "ncm_clearance_type_sphere", "ncm_planar_clearance_type_sphere"},
        {8, "ncm_clearance_type_bounding_box", "ncm_planar_clearance_type_box"},
    };
    NcmClearance* panel = openClearance();
    for (bool planar : {false, true}) {
        // The flag is changed while the dialog is open, so the panel has to ask the builder each
        // time it names a picture. Option 0 has the same picture in both sets.
        clearanceBuilder()->SetPlanarPictures(planar);
        for (const Case& c : cases) {
            ASSERT_TRUE(userSets(panel->GetClearanceType(), std::to_string(c.choice)));
            EXPECT_EQ(picture(TransferPage), planar ? c.planar : c.plain) << "choice " << c.choice;
            // The Display button has no picture of its own and answers that of the chosen option.
            EXPECT_STREQ(panel->AskImageForActiveChild(panel->GetDisplayAction()), planar ? c.planar : c.plain);
        }
    }
    // The loop ends with planar pictures on and the box chosen. The field pictures are the same
    // nevertheless, and hidden widgets such as the plane get theirs too. The tab control is not
    // part of the panel and gets none.
    const std::pair<Velkor::UICOMP*, const char*> widgets[] = {
        {panel->GetPlane(), "ncm_clearance_plane"},
        {panel->GetSafeDistance(), "ncm_clearance_safe_distance"},
        {panel->GetPoint(), "ncm_clearance_point"},
        {panel->GetAxis(), "ncm_clearance_axis"},
        {panel->GetRadius(), "ncm_clearance_radius"},
        {panel->GetBoundingBoxClearance(), "ncm_clearance_bounding_box_clearance"},
        {dialog()->GetTabsComponent(), "ncm_no_picture"},
    };
    for (const auto& [widget, key] : widgets)
        EXPECT_STREQ(panel->AskImageForActiveChild(widget), key);
}

TEST_F(NcmClearanceTest, AThreadClearanceHasPicturesOfItsOwn)
{
    // The third argument makes it a thread clearance. No dialog is open, so the choices below are
    // set on the widget without any event.
    NcmClearance* panel = NcmClearanceFactory::Create(clearanceBuilder(), true, true);
    const std::pair<int, const char*> cases[] = {{0, "ncm_clearance_type_inherited"},
                                                 {2, "ncm_clearance_type_auto_tm"},
                                                 {5, "ncm_clearance_type_bounding_cylinder_tm"},
                                                 {8, "ncm_clearance_type_bounding_box_tm"}};
    for (const auto& [choice, key] : cases) {
        // The builder is not told of this value, so the picture must follow the choice in the
        // widget and not the stored code.
        panel->GetClearanceType()->set_value(choice);
        EXPECT_STREQ(panel->AskImageForActiveChild(panel->GetClearanceType()), key);
    }
    clearanceBuilder()->SetPlanarPictures(true);
    // The choice is still 8 from the last case, which is why the planar box is expected and not
    // the thread one.
    EXPECT_STREQ(panel->AskImageForActiveChild(panel->GetClearanceType()), "ncm_planar_clearance_type_box")
        << "planar pictures come first";
    // The options end at 8, so 9 is the first value without a picture, even with planar pictures
    // on.
    panel->GetClearanceType()->set_value(9);
    EXPECT_STREQ(panel->AskImageForActiveChild(panel->GetClearanceType()), "ncm_no_picture");
    OM_delete_object(panel);
}

TEST_F(NcmClearanceTest, TheGeometryOfAChosenKindIsPickedNext)
{
    NcmClearance* panel = openClearance();
    // The cylinder needs a point, an axis and a radius, but the focus goes to the point first, as
    // it does for the sphere.
    const std::pair<const char*, Velkor::UICOMP*> cases[] = {
        {"3", panel->GetPlane()}, {"4", panel->GetPoint()}, {"6", panel->GetPoint()}, {"7", panel->GetPoint()}};
    for (const auto& [choice, input] : cases) {
        // Cleared before each choice, since three cases in a row expect the same point widget and
        // an old focus would hide a missing move.
        UIFW_ask_uifw()->SetFocus(nullptr);
        ASSERT_TRUE(userSets(panel->GetClearanceType(), choice));
        EXPECT_EQ(UIFW_ask_uifw()->focused(), input) << choice;
    }
    UIFW_ask_uifw()->SetFocus(nullptr);
    // The automatic plane is computed and needs no pick, so the focus is left alone.
    ASSERT_TRUE(userSets(panel->GetClearanceType(), "2"));
    EXPECT_EQ(UIFW_ask_uifw()->focused(), nullptr);
}

TEST_F(NcmClearanceTest, APlaneTheUserDefinesGoesToTheBuilder)
{
    NcmClearance* panel = openClearance();
    Velkor::UICOMP_plane* widget = panel->GetPlane()->GetPlaneBlock();
    // The plane block exists from the start but cannot be reached until the plane option is
    // chosen.
    EXPECT_FALSE(reachable(widget));
    ASSERT_TRUE(userSets(panel->GetClearanceType(), "3"));
    EXPECT_TRUE(reachable(widget)) << "the plane option shows the plane block";
    widget->user_picks(77);
    // Drops the write of the clearance type made by the choice above, so the journal shows just
    // what delivering the pick writes.
    standin::reset();
    m_session->deliver(widget);
    // The filter names no method number, so this also proves that the pick causes no other
    // journalled write to the clearance builder.
    EXPECT_EQ(journal_log::journal("CAM.NcmClearanceBuilder"),
              std::vector<std::string>{"CAM.NcmClearanceBuilder 6 (" + tag() + ", 77)"});
    EXPECT_EQ(clearanceBuilder()->GetPlane(), 77u);
    EXPECT_TRUE(clearanceBuilder()->GetPlaneBuilder()->IsModified());
}

} // namespace Velkor::CamUI
