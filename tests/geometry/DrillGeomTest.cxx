#include "GroupFixture.hxx"

#include "artisan/DrillBuilders.hxx"
#include "blocks/Directions.hxx"
#include "blocks/Selectors.hxx"
#include "geometry/CamUI_DrillGeom.hxx"
#include "machina/LegacyGlobals.hxx"

namespace Velkor::CamUI {

namespace {

using journal_log::journal;

class DrillGeomTest : public GroupDialogTest {
protected:
    void SetUp() override
    {
        GroupDialogTest::SetUp();
        m_drill = useGroup<CamBuilder::DrillGeomBuilder>("Velkor::CamBuilder::DrillGeomBuilder", "Velkor::PARAM",
                                                          "DRILL_GEOM");
    }

    DrillGeom* openDrill()
    {
        m_items = ItemList{{8000, ""}, {4114, ""}};
        return openGroup<DrillGeom>(m_items, "Velkor::CamUI::DrillGeom");
    }

    void chooseMode(DrillGeom* dialog, int mode)
    {
        dialog->GetToolAxisOption()->set_value(mode);
        m_session->deliver(dialog->GetToolAxisOption());
    }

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
    EXPECT_LT(tree().find("Velkor::UICOMP_enum"), tree().find("\"Use Arc Axis\"")) << tree();
    EXPECT_EQ(millgp.toolAxisMode, 1);
    EXPECT_EQ(millgp.toolAxisVector[2], 0.8);
    EXPECT_EQ(pt2ptp.useArcAxis, 1);
}

// Choosing "+ZM Axis" switches use-arc-axis off in the builder; the toggle,
// and with it the point-to-point global, follow.
TEST_F(DrillGeomTest, ZmAxisSwitchesArcAxisOffInBuilderToggleAndGlobal)
{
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

    chooseMode(dialog, 1);
    EXPECT_EQ(m_drill->GetToolAxisMode(), 1);
    EXPECT_TRUE(dialog->GetToolAxisVector()->is_visible());
    EXPECT_TRUE(dialog->GetUseArcAxis()->is_sensitive());
    expectArcAxisInStep(0);
}

TEST_F(DrillGeomTest, TheToggleStoresOnlyOutsideZmAxis)
{
    DrillGeom* dialog = openDrill();
    toggleArcAxis(dialog, true);
    EXPECT_EQ(m_drill->GetUseArcAxis(), 0);
    EXPECT_TRUE(journal("CAM.DrillGeomBuilder 4").empty());

    chooseMode(dialog, 2);
    toggleArcAxis(dialog, true);
    expectArcAxisInStep(1);
    toggleArcAxis(dialog, false);
    expectArcAxisInStep(0);
    EXPECT_EQ(journal("CAM.DrillGeomBuilder 4").size(), 2u);
}

TEST_F(DrillGeomTest, ASpecifiedVectorIsStoredAndCopiedIntoTheMillingGlobals)
{
    m_drill->SetToolAxisMode(1);
    DrillGeom* dialog = openDrill();
    const double axis[3] = {1.0, 0.0, 0.0};
    dialog->GetToolAxisVector()->user_set_direction(axis, DIRECTION_create(DrillOrigin, axis));
    m_session->deliver(dialog->GetToolAxisVector());
    EXPECT_EQ(m_drill->GetToolAxisDirection(), dialog->GetToolAxisVector()->ask_direction_tag());
    EXPECT_EQ(millgp.toolAxisVector[0], 1.0);
    m_session->deliver(dialog->GetToolAxisVector());
    EXPECT_EQ(journal("CAM.DrillGeomBuilder 6").size(), 1u);
}

TEST_F(DrillGeomTest, WithoutBuilderTheGroupAsksOperation28)
{
    withoutBuilder();
    DrillGeom* dialog = openDrill();
    EXPECT_EQ(journal("CAM.NCGroupCollection 28 ").size(), 1u);
    EXPECT_TRUE(OM::registry::is_a(dialog->GetBuilder(), "Velkor::CamBuilder::DrillGeomBuilder"));
    EXPECT_EQ(dialog->GetComponentCount(8000), 3);
}

} // namespace Velkor::CamUI
