#include "GroupFixture.hxx"

#include "artisan/DrillBuilders.hxx"
#include "blocks/Directions.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Session.hxx"
#include "geometry/CamUI_DrillGeom.hxx"
#include "geometry/CamUI_DrillSurface.hxx"
#include "geometry/CamUI_GeometryCi.hxx"
#include "geometry/CamUI_GeometryItems.hxx"
#include "machina/Geometry.hxx"
#include "machina/LegacyGlobals.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

namespace {

using journal_log::journal;

// SetUp gives each test a drill group and its builder but opens no dialog, so a test can still
// prepare the builder's values before calling openDrill.
class DrillGeomTest : public GroupDialogTest {
protected:
    void SetUp() override
    {
        GroupDialogTest::SetUp();
        m_drill = useGroup<CamBuilder::DrillGeomBuilder>("Velkor::CamBuilder::DrillGeomBuilder", "Velkor::PARAM",
                                                          "DRILL_GEOM");
    }

    // Values that the dialog should show on opening must be in the builder before this call. The
    // item list is a fixture member, so it outlives this function while the dialog stays open.
    DrillGeom* openDrill()
    {
        m_items = ItemList{{8000, ""}, {4114, ""}};
        return openGroup<DrillGeom>(m_items, "Velkor::CamUI::DrillGeom");
    }

    // The mode is the index into the option's choices: 0 is "+ZM Axis", 1 "Specify Vector" and 2
    // "Normal to Part Surface". The value is set first and the event delivered second, so the
    // dialog's handler finds the new choice in the widget.
    void chooseMode(DrillGeom* dialog, int mode)
    {
        dialog->GetToolAxisOption()->set_value(mode);
        m_session->deliver(dialog->GetToolAxisOption());
    }

    // Works like chooseMode: the toggle gets its new state first, then the event lets the dialog
    // react to it. Whether the builder takes the value depends on the current mode.
    void toggleArcAxis(DrillGeom* dialog, bool on)
    {
        dialog->GetUseArcAxis()->set_value(on);
        m_session->deliver(dialog->GetUseArcAxis());
    }

    // The builder's use-arc-axis and the point-to-point global agree.
    void expectArcAxisInStep(int expected)
    {
        EXPECT_EQ(m_drill->GetUseArcAxis(), expected);
        EXPECT_EQ(pt2ptp.useArcAxis, expected);
    }

    CamBuilder::DrillGeomBuilder* m_drill = nullptr;
    ItemList m_items{};
};

const double DrillOrigin[3] = {0.0, 0.0, 0.0};

} // namespace

TEST_F(DrillGeomTest, ToolAxisItemShowsTheBuildersAxisAndSetsTheGlobals)
{
    // The vector already has length 1 (0.36 + 0.64), so its last component is expected in the
    // globals as exactly 0.8.
    const double axis[3] = {0.0, 0.6, 0.8};
    m_drill->SetToolAxisMode(1);
    m_drill->SetUseArcAxis(1);
    m_drill->SetToolAxisDirection(DIRECTION_create(DrillOrigin, axis));
    DrillGeom* dialog = openDrill();
    EXPECT_TRUE(dialog->IsInitialized());
    EXPECT_EQ(dialog->GetComponentCount(8000), 3);
    EXPECT_EQ(dialog->GetToolAxisOption()->ask_choices(),
              (std::vector<std::string>{"+ZM Axis", "Specify Vector", "Normal to Part Surface"}));
    EXPECT_EQ(dialog->GetToolAxisOption()->ask_value(), 1);
    EXPECT_TRUE(dialog->GetToolAxisVector()->is_visible());
    EXPECT_TRUE(dialog->GetUseArcAxis()->ask_value());
    EXPECT_TRUE(dialog->GetUseArcAxis()->is_sensitive());
    // Positions in the text of the widget tree stand for the order of the widgets: the option has
    // to come before the toggle. The tree is printed if the check fails.
    EXPECT_LT(tree().find("Velkor::UICOMP_enum"), tree().find("\"Use Arc Axis\"")) << tree();
    EXPECT_EQ(millgp.toolAxisMode, 1);
    EXPECT_EQ(millgp.toolAxisVector[2], 0.8);
    EXPECT_EQ(pt2ptp.useArcAxis, 1);
}

// Choosing "+ZM Axis" switches use-arc-axis off in the builder; the toggle,
// and with it the point-to-point global, follow.
TEST_F(DrillGeomTest, ZmAxisSwitchesArcAxisOffInBuilderToggleAndGlobal)
{
    // The group starts in mode 2 with use-arc-axis on, so that switching it off is a visible
    // change in the builder, the toggle and the global.
    m_drill->SetToolAxisMode(2);
    m_drill->SetUseArcAxis(1);
    DrillGeom* dialog = openDrill();
    chooseMode(dialog, 0);
    EXPECT_EQ(m_drill->GetToolAxisMode(), 0);
    expectArcAxisInStep(0);
    EXPECT_FALSE(dialog->GetUseArcAxis()->ask_value());
    EXPECT_FALSE(dialog->GetUseArcAxis()->is_sensitive());
    EXPECT_FALSE(dialog->GetToolAxisVector()->is_visible());
    EXPECT_EQ(millgp.toolAxisMode, 0);

    // Leaving "+ZM Axis" makes the toggle usable again but does not bring back the earlier 1;
    // use-arc-axis stays 0 until the user sets it.
    chooseMode(dialog, 1);
    EXPECT_EQ(m_drill->GetToolAxisMode(), 1);
    EXPECT_TRUE(dialog->GetToolAxisVector()->is_visible());
    EXPECT_TRUE(dialog->GetUseArcAxis()->is_sensitive());
    expectArcAxisInStep(0);
}

TEST_F(DrillGeomTest, TheToggleStoresOnlyOutsideZmAxis)
{
    // The builder keeps its initial mode here, in which the toggle's event must neither change the
    // builder nor leave a journal entry for the use-arc-axis call, number 4.
    DrillGeom* dialog = openDrill();
    toggleArcAxis(dialog, true);
    EXPECT_EQ(m_drill->GetUseArcAxis(), 0);
    EXPECT_TRUE(journal("CAM.DrillGeomBuilder 4").empty());

    chooseMode(dialog, 2);
    toggleArcAxis(dialog, true);
    expectArcAxisInStep(1);
    toggleArcAxis(dialog, false);
    expectArcAxisInStep(0);
    // Three toggle events give two entries, one for on and one for off in mode 2. The event before
    // the mode change and the mode change itself add none.
    EXPECT_EQ(journal("CAM.DrillGeomBuilder 4").size(), 2u);
}

TEST_F(DrillGeomTest, ASpecifiedVectorIsStoredAndCopiedIntoTheMillingGlobals)
{
    m_drill->SetToolAxisMode(1);
    DrillGeom* dialog = openDrill();
    const double axis[3] = {1.0, 0.0, 0.0};
    dialog->GetToolAxisVector()->user_set_direction(axis, DIRECTION_create(DrillOrigin, axis));
    m_session->deliver(dialog->GetToolAxisVector());
    // Tags are compared, not coordinates: the builder must hold the very direction object that the
    // widget reports.
    EXPECT_EQ(m_drill->GetToolAxisDirection(), dialog->GetToolAxisVector()->ask_direction_tag());
    EXPECT_EQ(millgp.toolAxisVector[0], 1.0);
    // The second event brings the same direction, so the journal must still show a single store. A
    // handler that stored on each event would give two.
    m_session->deliver(dialog->GetToolAxisVector());
    EXPECT_EQ(journal("CAM.DrillGeomBuilder 6").size(), 1u);
}

// A mode or use-arc-axis the host refuses or raises on shows what
// the builder holds; a refusal is told once, a raise left to the host.
TEST_F(DrillGeomTest, ARefusedOrRaisedToolAxisShowsWhatTheBuilderHolds)
{
    enum What { Mode, ArcAxis };
    // Two settings times two kinds of failure make four cases. Each one puts the builder back to
    // mode 1, arc axis off and a known direction, then opens a dialog on those values, so no case
    // depends on the one before.
    for (const What what : {Mode, ArcAxis}) {
        for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
            SCOPED_TRACE(std::to_string(what) + (how == scribe::Refusal::Raise ? " raised" : " refused"));
            const double held[3] = {0.0, 0.0, 1.0};
            const OM::tag_t direction = DIRECTION_create(DrillOrigin, held);
            m_drill->SetToolAxisMode(1);
            m_drill->SetUseArcAxis(0);
            m_drill->SetToolAxisDirection(direction);
            DrillGeom* dialog = openDrill();
            // Clears what was logged while the dialog opened, so the error count below covers only
            // the delivery under test.
            standin::reset();
            UICOMP* widget = nullptr;
            switch (what) {
            case Mode:
                // Call 2 is the one that stores the mode, and call 4 in the other case stores
                // use-arc-axis. Each widget is given a value that differs from the builder's (2
                // against 1, true against 0), so a widget that was not put back would be noticed.
                scribe::refuse("CAM.DrillGeomBuilder", 2, 77, 1, how);
                dialog->GetToolAxisOption()->set_value(2);
                widget = dialog->GetToolAxisOption();
                break;
            case ArcAxis:
                scribe::refuse("CAM.DrillGeomBuilder", 4, 77, 1, how);
                dialog->GetUseArcAxis()->set_value(true);
                widget = dialog->GetUseArcAxis();
                break;
            }
            // On a raise the exception must come out of deliver, yet the checks below are the same
            // for both kinds. The widgets therefore have to be showing the builder's values again
            // by the time the exception leaves the dialog.
            if (how == scribe::Refusal::Raise)
                EXPECT_ANY_THROW(m_session->deliver(widget));
            else
                m_session->deliver(widget);
            EXPECT_EQ(standin::count("UIFW::error"), how == scribe::Refusal::Raise ? 0u : 1u);
            EXPECT_EQ(m_drill->GetToolAxisMode(), 1);
            EXPECT_EQ(dialog->GetToolAxisOption()->ask_value(), 1);
            EXPECT_EQ(m_drill->GetUseArcAxis(), 0);
            EXPECT_FALSE(dialog->GetUseArcAxis()->ask_value());
            EXPECT_EQ(m_drill->GetToolAxisDirection(), direction);
        }
    }
}

// "Specify Top Surface" and "Specify Bottom Surface" run the host's surface
// selection on the group's surface builder: what its OK committed is the
// group's surface; a cancelled selection changes nothing and rebuilds nothing.
TEST_F(DrillGeomTest, SurfaceRowsSelectOnTheGroupsSurfaceBuilders)
{
    m_items = ItemList{{4088, ""}, {4102, ""}, {4103, ""}, {4089, ""}};
    auto* dialog = openGroup<DrillGeom>(m_items, "Velkor::CamUI::DrillGeom");
    GeometryCi* block = dialog->GetParamGeometry();
    // Row 0 is the top surface and row 1 the bottom one. The count is asserted because both rows
    // are fetched by index below.
    ASSERT_EQ(block->GetGeomCiCount(), 2);
    EXPECT_FALSE(block->GetGeomItem(1)->GetGeomDisplayButton()->is_sensitive());

    standin::reset();
    // The answer -3 makes the nested selection end as cancelled. It is scripted after the reset
    // and before the button's event, which runs the selection.
    standin::script_answer("geometry selection", -3);
    m_session->deliver(block->GetGeomItem(1)->GetGeomSelectButton());
    ASSERT_EQ(standin::calls("UI_PARAM_ptpop_surface_select").size(), 1u);
    EXPECT_EQ(standin::calls("UI_PARAM_ptpop_surface_select")[0].args,
              standin::args(m_param, static_cast<OM::Object*>(m_drill->GetBottomSurfaceBuilder()), 857, 3012));
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the logged arguments begin with the class name, whatever follows it.
    EXPECT_EQ(standin::calls("UIFW_dialog::Open").at(0).args.rfind("\"Velkor::CamUI::DrillSurface\"", 0), 0u);
    EXPECT_EQ(m_drill->GetBottomSurfaceBuilder()->commits(), 0);
    EXPECT_EQ(standin::count("ParamBuilder::NotifyGeometryChange"), 0u);
    EXPECT_EQ(standin::count("UIFW_framework::RebuildDialog"), 0u);

    // The user gives the top surface a constant ZC and accepts.
    frameset::drive_next_dialog([](frameset::Session& session) {
        auto* surface = static_cast<DrillSurface*>(session.dialog());
        EXPECT_STREQ(surface->ask_title(), "Top Surface");
        // The option is switched to constant ZC and delivered before the value is entered, and the
        // value needs an event of its own.
        surface->GetSurfaceOption()->set_value(DrillSurface::ZcConstantOption);
        session.deliver(surface->GetSurfaceOption());
        surface->GetZcConstant()->set_value(-4.0);
        session.deliver(surface->GetZcConstant());
    });
    m_session->deliver(block->GetGeomItem(0)->GetGeomSelectButton());
    CamBuilder::DrillSurfaceBuilder* top = m_drill->GetTopSurfaceBuilder();
    // One accepted dialog means one commit. The surface is then found under type 856, and the
    // change notice carries that same number; the cancelled bottom selection above ran with 857.
    EXPECT_EQ(top->commits(), 1);
    EXPECT_EQ(top->GetZcConstant(), -4.0);
    EXPECT_EQ(machina::geometry(m_param, 856).size(), 1u);
    EXPECT_EQ(standin::calls("ParamBuilder::NotifyGeometryChange").at(0).args, standin::args(m_drill, 856, 0));
    // The rebuilt dialog shows the top surface.
    block = static_cast<DrillGeom*>(m_session->dialog())->GetParamGeometry();
    // The block was fetched again from the session because the group dialog has been rebuilt, so
    // pointers taken before the selection must not be used here. Only row 0 gained a surface, so
    // only its display button becomes sensitive.
    EXPECT_TRUE(block->GetGeomItem(0)->GetGeomDisplayButton()->is_sensitive());
    EXPECT_FALSE(block->GetGeomItem(1)->GetGeomDisplayButton()->is_sensitive());
}

// Where no builder holds the surfaces the rows open nothing and select nothing.
TEST_F(DrillGeomTest, SurfaceRowsOfAGroupWithoutSurfacesOpenNothing)
{
    // Replaces the drill group from SetUp with one whose builder has no surface builders. The item
    // list is the same as in the test above, so the rows are still there to be pressed.
    useGroup<CamBuilder::FeatureGeomBuilder>("Velkor::CamBuilder::FeatureGeomBuilder");
    m_items = ItemList{{4088, ""}, {4102, ""}, {4103, ""}, {4089, ""}};
    auto* dialog = openGroup<FeatureGeom>(m_items, "Velkor::CamUI::MillGeom");
    // Opening the group dialog may itself be logged, so the log is cleared first; the zero counts
    // below then speak for the button's event alone.
    standin::reset();
    m_session->deliver(dialog->GetParamGeometry()->GetGeomItem(0)->GetGeomSelectButton());
    EXPECT_EQ(standin::count("UI_PARAM_ptpop_surface_select"), 0u);
    EXPECT_EQ(standin::count("UIFW_dialog::Open"), 0u);
    EXPECT_EQ(standin::count("ParamBuilder::NotifyGeometryChange"), 0u);
    EXPECT_EQ(standin::count("UIFW_framework::RebuildDialog"), 0u);
}

TEST_F(DrillGeomTest, WithoutBuilderTheGroupAsksOperation28)
{
    // The builder must be taken away before the dialog opens, because the dialog gets its own
    // during opening, with exactly one collection call 28. Item 8000 then has the same three
    // components as when the builder was supplied.
    withoutBuilder();
    DrillGeom* dialog = openDrill();
    EXPECT_EQ(journal("CAM.NCGroupCollection 28 ").size(), 1u);
    EXPECT_TRUE(OM::registry::is_a(dialog->GetBuilder(), "Velkor::CamBuilder::DrillGeomBuilder"));
    EXPECT_EQ(dialog->GetComponentCount(8000), 3);
}

} // namespace Velkor::CamUI
