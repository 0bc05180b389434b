/*
 * Runs the auxiliary floor component in two settings: on a bare parameter object, where its
 * direction, distance and display are checked directly, and inside the surface-contour dialog,
 * where a drag has to reach the builder through the journal. The fixture supplies a part box and
 * parameter values, and a floor reads them when it is made, so tests store their values first and
 * make the floor or open the dialog afterwards. The dialog tests also let the builder refuse or
 * raise on a distance, then check that the display falls back to what the builder holds.
 */
#include "drive/SurfaceContourFixture.hxx"

#include "Probes.hxx"
#include "artisan/ToolAxisBuilders.hxx"
#include "cutting/CamUI_UICOMP_auto_floor.hxx"
#include "framecalc/FloorBox.hxx"
#include "frameset/DisplayPlane.hxx"
#include "frameset/GraphicsDisplay.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Session.hxx"
#include "machina/ParamValues.hxx"
#include "scribe/Journal.hxx"

namespace Velkor {

// The automatic auxiliary floor: on a parameter object of its own, and as
// item 4199 of the surface-contour dialog on its builder.
class AutoFloorTest : public SurfaceContourTest {
protected:
    // The base fixture comes first, then a part box of 10 by 20 by 5 with a corner at the origin.
    // The test that needs no box clears it again before it makes a floor.
    void SetUp() override
    {
        SurfaceContourTest::SetUp();
        const double low[3] = {0.0, 0.0, 0.0};
        const double high[3] = {10.0, 20.0, 5.0};
        framecalc::set_part_box(low, high);
    }

    void TearDown() override
    {
        // The floors were initialised on m_param, so they are deleted before the base fixture is
        // taken down.
        for (UICOMP_auto_floor* floor : m_floors)
            OM_delete_object(floor);
        SurfaceContourTest::TearDown();
    }

    // A floor the host made on the operation itself, without a builder.
    UICOMP_auto_floor* floorOnParameters()
    {
        // The order is create, init on the parameters, then post_init. The floor is recorded in
        // m_floors, which makes TearDown its owner; a test must not delete it.
        auto* floor = create<UICOMP_auto_floor>("Velkor::UICOMP_auto_floor");
        floor->init(m_param);
        floor->post_init();
        m_floors.push_back(floor);
        return floor;
    }

    void storeDirection(double x, double y, double z, int mode)
    {
        // The direction goes to parameter 3025 and its mode to 3026. A floor picks both up when it
        // is made, so this is called before floorOnParameters.
        const double direction[3] = {x, y, z};
        PARAM_set_doubles(m_param, 3025, 3, direction);
        machina::set_param_int(m_param, 3026, mode);
    }

    std::vector<double> storedDirection()
    {
        double direction[3];
        PARAM_ask_doubles(m_param, 3025, 3, direction);
        return {direction[0], direction[1], direction[2]};
    }

    // A reference object whose frame has Z along -X.
    void referenceAlongMinusX()
    {
        // The contour object itself serves as the reference: its Z is set to (-1, 0, 0) and its
        // tag stored in parameter 59, where the floor finds it.
        const OM::tag_t reference = OM_ask_object_tag(m_contour);
        const double z[3] = {-1.0, 0.0, 0.0};
        framecalc::set_object_z(reference, z);
        PARAM_set_tag(m_param, 59, reference);
    }

    std::vector<UICOMP_auto_floor*> m_floors;
};

TEST_F(AutoFloorTest, TheFloorDirectionFollowsItsModeAndTheReferenceObject)
{
    struct Case {
        bool reference;
        int mode;
        std::vector<double> stored;
        std::vector<double> expected;
    };
    // With a reference, mode 0 takes its Z and mode 1 the opposite, so (-1, 0, 0) becomes (1, 0,
    // 0). Mode 2 keeps the stored direction unless that is zero, and then takes the reference's Z.
    // Without a reference the stored direction stands in each mode, even when it is zero.
    const Case cases[] = {
        {true, 0, {0, 0, 1}, {-1, 0, 0}},  {true, 1, {0, 0, 1}, {1, 0, 0}},  {true, 2, {0, 0, 1}, {0, 0, 1}},
        {true, 2, {0, 0, 0}, {-1, 0, 0}},  {false, 0, {0, 1, 0}, {0, 1, 0}}, {false, 1, {0, 1, 0}, {0, 1, 0}},
        {false, 2, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Each row starts without a reference. Otherwise the tag stored by a row above would still
        // be there for the rows that expect none.
        standin::reset();
        PARAM_set_tag(m_param, 59, 0);
        if (c.reference)
            referenceAlongMinusX();
        storeDirection(c.stored[0], c.stored[1], c.stored[2], c.mode);
        UICOMP_auto_floor* floor = floorOnParameters();
        double direction[3];
        floor->AskFloorDirection(direction);
        // Negating a zero component gives -0.0, and adding 0.0 turns that into a plain 0.0.
        for (int i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(direction[i] + 0.0, c.expected[static_cast<std::size_t>(i)])
                << "reference " << c.reference << " mode " << c.mode << " axis " << i;
        // The resolved direction is also written back to the parameters: the first row stores (0,
        // 0, 1) and finds (-1, 0, 0) there afterwards.
        EXPECT_EQ(storedDirection(), c.expected) << "reference " << c.reference << " mode " << c.mode;
    }
}

TEST_F(AutoFloorTest, AHandleAgainstTheFloorDirectionStoresTheNegatedDistance)
{
    storeDirection(0, 0, 1, 2);
    UICOMP_auto_floor* floor = floorOnParameters();
    floor->set_value(4.0);
    EXPECT_DOUBLE_EQ(PARAM_ask_double(m_param, 3023), 4.0);

    const Vector3 against{0.0, 0.0, -1.0};
    // The handle now points against the stored direction (0, 0, 1), so 4.0 along the handle is
    // -4.0 along the floor direction. The parameter keeps the distance measured along the floor
    // direction, whichever way the handle points.
    floor->GetDistanceHandle()->SetDirection(&against);
    floor->set_value(4.0);
    EXPECT_DOUBLE_EQ(PARAM_ask_double(m_param, 3023), -4.0);
}

TEST_F(AutoFloorTest, EachFloorKeepsTheValueOfItsOwnInputBox)
{
    storeDirection(0, 0, 1, 2);
    // Both floors sit on the same parameter object, which has room for one distance. The 7.0 and
    // the 2.0 can stay apart only if each floor answers from its own input box.
    UICOMP_auto_floor* first = floorOnParameters();
    UICOMP_auto_floor* second = floorOnParameters();
    first->set_auto_aux_floor_visibility(true);
    second->set_auto_aux_floor_visibility(true);
    second->set_value(2.0);
    ASSERT_TRUE(frameset::user_enters_floating(first->GetInputBox(), 7.0));
    EXPECT_DOUBLE_EQ(first->ask_value(), 7.0);
    EXPECT_DOUBLE_EQ(second->ask_value(), 2.0);
    EXPECT_DOUBLE_EQ(second->GetInputBox()->AskDoubleValue(), 2.0);
}

TEST_F(AutoFloorTest, HidingTheFloorRemovesTheWireframeAndThePlaneAtOnce)
{
    storeDirection(0, 0, 1, 2);
    UICOMP_auto_floor* floor = floorOnParameters();
    floor->set_auto_aux_floor_visibility(true);
    // The label is kept now because the floor reports 0 once it is hidden, and the deletion is
    // checked against the old value.
    const int label = floor->GetTempDisplayLabel();
    EXPECT_GT(label, 0);
    // One showing draws six polylines. Hiding then has to delete by the label read above.
    EXPECT_EQ(standin::count("DSS_TEMP_display_polyline"), 6u);
    EXPECT_TRUE(floor->GetPlaneDisplay()->ask_visibility());
    floor->set_auto_aux_floor_visibility(false);
    EXPECT_EQ(floor->GetTempDisplayLabel(), 0);
    EXPECT_EQ(standin::calls("DSS_TEMP_delete_by_label").back().args, "0, " + std::to_string(label) + ", 0");
    EXPECT_FALSE(floor->GetPlaneDisplay()->ask_visibility());
    EXPECT_FALSE(floor->GetInputBox()->is_visible());
}

TEST_F(AutoFloorTest, WithoutABoxTheFloorStartsAtZeroAndTriesAgainOnAValue)
{
    // SetUp has already supplied a box, so it is removed before the floor is made. The stored 3.0
    // is then passed over and the floor starts at 0.0.
    framecalc::clear_part_box();
    storeDirection(0, 0, 1, 2);
    PARAM_set_double(m_param, 3023, 3.0);
    UICOMP_auto_floor* floor = floorOnParameters();
    EXPECT_DOUBLE_EQ(floor->ask_value(), 0.0);
    const double low[3] = {0.0, 0.0, 0.0};
    const double high[3] = {10.0, 20.0, 5.0};
    framecalc::set_part_box(low, high);
    floor->set_value(1.5);
    // The 24 is added before the cast, so it counts elements of the client data and not bytes. The
    // byte read is the first of that element, and it is 1 once a value has been set with a box
    // present.
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(floor->ask_client_data() + 24)[0], 1);
}

// Contour profile offers the floor: its toggle shows the floor, a drag
// moves it, and the distance goes to the builder through the journal.
TEST_F(AutoFloorTest, TheContourProfileDialogShowsAndDragsTheFloor)
{
    // The drive method, direction and mode are set before open, so the dialog starts from them.
    // Mode 2 keeps the given direction (0, 0, 1).
    m_contour->SetDriveMethodType(120);
    const double up[3] = {0.0, 0.0, 1.0};
    m_contour->SetAutoAuxFloorDirection(up);
    m_contour->SetAutoAuxFloorDirectionMode(2);
    open({4199});
    EXPECT_EQ(dialog()->GetComponentCount(4199), 2);
    UICOMP_auto_floor* floor = dialog()->GetAutoFloor();
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(reachable("Distance"), nullptr) << "the floor is off";
    user_sets(dialog()->GetAutoFloorToggle(), "true");
    EXPECT_TRUE(m_contour->GetAutomaticAuxiliaryFloor());
    ASSERT_EQ(reachable("Distance"), floor->GetDistanceField());
    // One drag to 2.5 has to arrive in two places, the builder and the distance field, and leave
    // exactly one journal call behind. A second call would mean the floor wrote the distance again
    // while it refreshed.
    frameset::user_drags(floor->GetDistanceHandle(), 2.5, true);
    EXPECT_DOUBLE_EQ(m_contour->GetAutoAuxFloorDistance(), 2.5);
    EXPECT_DOUBLE_EQ(floor->GetDistanceField()->ask_value(), 2.5);
    EXPECT_EQ(standin::calls("JAM:CAM.SurfaceContourBuilder 42").size(), 1u);

    // Another drive method hides the toggle and the floor.
    m_contour->SetDriveMethodType(100);
    // The drive method was changed on the builder and not through a widget, so the dialog is told
    // to work out this item again.
    dialog()->SetItemSensitivity(4199);
    EXPECT_EQ(reachable("Automatic Auxiliary Floor"), nullptr);
    EXPECT_FALSE(floor->GetInputBox()->is_visible());
}

// A distance the builder refuses is reported once; the field, the input
// box, the handle and the plane all stay at the distance it holds.
TEST_F(AutoFloorTest, ARefusedDistanceLeavesFieldHandleAndPlaneAtTheBuildersDistance)
{
    m_contour->SetDriveMethodType(120);
    const double up[3] = {0.0, 0.0, 1.0};
    m_contour->SetAutoAuxFloorDirection(up);
    m_contour->SetAutoAuxFloorDirectionMode(2);
    m_contour->SetAutoAuxFloorDistance(1.0);
    // Installed after 1.0 has been set, so that the setup call itself is not refused. Later writes
    // of the distance answer 11.
    scribe::refuse(CamBuilder::SurfaceContourBuilderInterface, CamBuilder::SurfaceContourBuilder::SetAutoAuxFloorDistanceOperation, 11);
    open({4199});
    UICOMP_auto_floor* floor = dialog()->GetAutoFloor();
    ASSERT_NE(floor, nullptr);
    user_sets(dialog()->GetAutoFloorToggle(), "true");

    frameset::user_drags(floor->GetDistanceHandle(), 2.5, true);
    // The refused write still counts as one journal call. There is no second attempt and no extra
    // write when the old distance is put back.
    EXPECT_EQ(standin::calls("JAM:CAM.SurfaceContourBuilder 42").size(), 1u);
    ASSERT_EQ(standin::count("UIFW::error"), 1u);
    EXPECT_EQ(shown_error(standin::calls("UIFW::error")[0]), "11, \"\", 0");
    EXPECT_DOUBLE_EQ(m_contour->GetAutoAuxFloorDistance(), 1.0);
    EXPECT_DOUBLE_EQ(floor->GetDistanceField()->ask_value(), 1.0);
    EXPECT_DOUBLE_EQ(floor->GetInputBox()->AskDoubleValue(), 1.0);
    EXPECT_DOUBLE_EQ(floor->GetDistanceHandle()->AskValue(), 1.0);
    double origin[3];
    floor->GetPlaneDisplay()->AskHandleOrigin(origin);
    // The direction is (0, 0, 1), so the distance shows in Z alone: element 2 of the client data
    // is the Z of P0, and the plane must lie 1.0 above it, not 2.5.
    EXPECT_DOUBLE_EQ(origin[2], floor->ask_client_data()[2] + 1.0) << "the plane stands at the held distance from P0";
}


// Raised, the distance stays the builder's: the field shows it again and the
// error goes on to the host.
TEST_F(AutoFloorTest, ARaisedDistanceLeavesTheFieldAtTheBuildersDistance)
{
    m_contour->SetDriveMethodType(120);
    const double up[3] = {0.0, 0.0, 1.0};
    m_contour->SetAutoAuxFloorDirection(up);
    m_contour->SetAutoAuxFloorDirectionMode(2);
    m_contour->SetAutoAuxFloorDistance(1.0);
    open({4199});
    UICOMP_auto_floor* floor = dialog()->GetAutoFloor();
    ASSERT_NE(floor, nullptr);
    user_sets(dialog()->GetAutoFloorToggle(), "true");
    // Set up last, so opening the dialog and switching the floor on run undisturbed and the drag
    // is the call that raises.
    scribe::refuse(CamBuilder::SurfaceContourBuilderInterface,
                   CamBuilder::SurfaceContourBuilder::SetAutoAuxFloorDistanceOperation, 11, 1, scribe::Refusal::Raise);
    EXPECT_ANY_THROW(frameset::user_drags(floor->GetDistanceHandle(), 2.5, true));
    EXPECT_DOUBLE_EQ(m_contour->GetAutoAuxFloorDistance(), 1.0);
    EXPECT_DOUBLE_EQ(floor->GetDistanceField()->ask_value(), 1.0);
    // The error has left through the drag, so the floor must not report it to the user as well.
    EXPECT_EQ(standin::count("UIFW::error"), 0u);
}

} // namespace Velkor
