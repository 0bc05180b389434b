// The tool-as-part panel on its builder: the export switch and the groups
// that follow it, the junctions and the cutting bodies written through the
// journal, the selection filter, and a panel without a builder.
#include "HostFixture.hxx"
#include "JournalLog.hxx"

#include <string>
#include <vector>

#include "Probes.hxx"
#include "artisan/ToolBuilders.hxx"
#include "blocks/CoordSystem.hxx"
#include "blocks/Selection.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "machina/ToolDisplay.hxx"
#include "machina/Turning.hxx"
#include "scribe/Journal.hxx"
#include "tools/CamUI_ManageToolPart.hxx"
#include "vellum/EntityType.hxx"

namespace Velkor::CamUI {

// Keeps the tool, its builder and the panel for one test. make is meant for a single panel, which
// TearDown deletes. Tests that create panels through the factory delete them themselves and leave
// m_panel null, so that no panel is deleted twice.
class ManageToolPartTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_tool = host_create<CUTTER>("Velkor::CUTTER");
        m_builder = host_create<CamBuilder::ManageToolPartBuilder>("Velkor::CamBuilder::ManageToolPartBuilder");
        // The builder knows its tool before a panel is made, because the panel chooses its tool
        // tip text by the tool's type.
        m_builder->SetTool(m_tool);
    }

    void TearDown() override
    {
        // Taken down in the reverse order of creation: the panel works on the builder, and the
        // builder refers to the tool.
        OM_delete_object(m_panel);
        OM_delete_object(m_builder);
        OM_delete_object(m_tool);
        HostTest::TearDown();
    }

    ManageToolPart* make()
    {
        m_panel = ManageToolPartFactory::Create(m_builder);
        return m_panel;
    }

    std::string builderTag() const { return journal_log::tag(m_builder); }

    CUTTER* m_tool = nullptr;
    CamBuilder::ManageToolPartBuilder* m_builder = nullptr;
    ManageToolPart* m_panel = nullptr;
};

TEST_F(ManageToolPartTest, TheGroupsFollowTheExportSwitchWhichIsJournalled)
{
    ManageToolPart* panel = make();
    EXPECT_EQ(panel->ask_num_dialog_items(), 3);
    UICOMP_toggle* exported = panel->GetExportToggle();
    EXPECT_STREQ(exported->ask_label(), "Export Tool Part File");
    EXPECT_FALSE(panel->GetJunctionGroup()->is_visible());
    EXPECT_FALSE(panel->GetCuttingGroup()->is_visible());
    EXPECT_STREQ(panel->GetJunctionGroup()->ask_label(), "Junctions");
    EXPECT_STREQ(panel->GetCuttingGroup()->ask_label(), "Cutting Portion of Tool");

    // The switch starts off, so true comes first to make a real change, and false then shows that
    // the groups hide again.
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        exported->set_value(on);
        // set_value changes the toggle alone. Delivering its event makes the panel write the
        // builder and show or hide the groups.
        EXPECT_EQ(UIFW_events::Deliver(exported), OM::UpdateHandled);
        EXPECT_EQ(panel->GetJunctionGroup()->is_visible(), on);
        EXPECT_EQ(panel->GetCuttingGroup()->is_visible(), on);
        EXPECT_EQ(m_builder->GetExportToolPart(), on);
    }
    // Both writes are expected, in the order in which the user made them.
    EXPECT_EQ(journal_log::journal("CAM.ManageToolPartBuilder 2"),
              (std::vector<std::string>{"CAM.ManageToolPartBuilder 2 (" + builderTag() + ", true)",
                                        "CAM.ManageToolPartBuilder 2 (" + builderTag() + ", false)"}));
}

TEST_F(ManageToolPartTest, AnExportedToolPartOpensWithItsGroupsAndWhatTheBuilderHolds)
{
    // The builder is filled before make, because the panel takes the switch, the junctions and the
    // bodies over when it is created.
    m_builder->SetExportToolPart(true);
    m_builder->SetJunctions(0x7001, 0x7002);
    m_builder->SetCuttingGeometries({0x7101, 0x7102});
    ManageToolPart* panel = make();
    EXPECT_TRUE(panel->GetJunctionGroup()->is_visible());
    EXPECT_TRUE(panel->GetJunctionGroup()->ask_expanded());
    EXPECT_EQ(panel->GetMountingJunction()->ask_csys_tag(), 0x7001u);
    EXPECT_EQ(panel->GetToolTipJunctionField()->ask_csys_tag(), 0x7002u);
    EXPECT_EQ(panel->GetCuttingGeometries()->selected_tags(), (std::vector<OM::tag_t>{0x7101, 0x7102}));
    EXPECT_EQ(panel->GetCuttingGeometries()->filter_triples().size(), 2u);
    EXPECT_EQ(panel->GetMountingJunction()->update_option(), 2);
    EXPECT_FALSE(panel->GetMountingJunction()->options().associative);
}

TEST_F(ManageToolPartTest, PickedJunctionsAndBodiesAreWrittenAndRedrawn)
{
    m_builder->SetExportToolPart(true);
    ManageToolPart* panel = make();
    // A pick is written at once; unlike the toggle, these fields need no separate delivery of an
    // event.
    ASSERT_TRUE(panel->GetMountingJunction()->user_picks(0x7201));
    ASSERT_TRUE(panel->GetToolTipJunctionField()->user_picks(0x7202));
    // The cutting field accepts solid bodies. 0x7303 gets no entity type here, so the pick of it
    // below is turned down and leaves no trace in the journal.
    vellum::set_entity_type(0x7301, OBJ_SOLID_BODY_TYPE);
    vellum::set_entity_type(0x7302, OBJ_SOLID_BODY_TYPE);
    EXPECT_FALSE(panel->GetCuttingGeometries()->user_pick_object(0x7303)) << "no body";
    ASSERT_TRUE(panel->GetCuttingGeometries()->user_pick_object(0x7301));
    ASSERT_TRUE(panel->GetCuttingGeometries()->user_pick_object(0x7302));
    const std::string tag = builderTag();
    // The journal prints tags in decimal, so 0x7201 appears as 29185.
    EXPECT_EQ(journal_log::journal("CAM.ManageToolPartBuilder 4"),
              (std::vector<std::string>{"CAM.ManageToolPartBuilder 4 (" + tag + ", " + std::to_string(0x7201) + ")"}));
    // The line ends with a value of its own, 9, which the panel keeps: GetBuilderJunctionTag
    // returns the same 9 below.
    EXPECT_EQ(journal_log::journal("CAM.ManageToolPartBuilder 6"),
              (std::vector<std::string>{"CAM.ManageToolPartBuilder 6 (" + tag + ", " + std::to_string(0x7202) + ", 9)"}));
    // One redraw for each of the two junctions; the cutting bodies add none.
    EXPECT_EQ(standin::calls("DSS_REGEN_regen_object").size(), 2u);
    EXPECT_EQ(m_builder->GetMountingJunctionTag(), 0x7201u);
    EXPECT_EQ(m_builder->GetR1ToolTipJunctionTag(), 0x7202u);
    EXPECT_EQ(panel->GetToolTipJunction(), 0x7202u);
    EXPECT_EQ(panel->GetBuilderJunctionTag(), 9);
    EXPECT_EQ(m_builder->cutting_geometries(), (std::vector<OM::tag_t>{0x7301, 0x7302}));
    // Every accepted body is written on its own, so two picks make two entries.
    EXPECT_EQ(journal_log::journal("CAM.ManageToolPartBuilder 7").size(), 2u);
}

TEST_F(ManageToolPartTest, ABodyInsideAnAssemblyComponentSelectsThePartOccurrence)
{
    ManageToolPart* panel = make();
    // The first occurrence is the part, with no parent; the second lies inside it and is what the
    // user points at.
    const OM::tag_t part = machina::make_occurrence(0, true);
    const OM::tag_t instance = machina::make_occurrence(part);
    vellum::set_entity_type(instance, OBJ_SOLID_BODY_TYPE);
    ASSERT_TRUE(panel->GetCuttingGeometries()->user_pick_object(instance));
    // The filter exchanges the picked body for the part occurrence above it, so the body itself is
    // not in the selection.
    EXPECT_EQ(panel->GetCuttingGeometries()->selected_tags(), (std::vector<OM::tag_t>{part}));
    EXPECT_EQ(standin::count("SEL_snap_filter"), 1u);

    // The junction fields take what is offered as it is.
    OM::tag_t offered = instance;
    // filter may replace the offered tag through the pointer, so the tests look at the variable as
    // well as at the answer.
    EXPECT_TRUE(panel->filter(panel->GetMountingJunction(), &offered));
    EXPECT_EQ(offered, instance);
    offered = part;
    EXPECT_TRUE(panel->filter(panel->GetCuttingGeometries(), &offered));
    EXPECT_EQ(offered, part) << "a part occurrence stays";
}

TEST_F(ManageToolPartTest, TheToolTipFieldNamesTheTurningToolsR1Tip)
{
    struct Case {
        int type;
        const char* text;
    };
    // Types 3 and 9 get the text with R1, type 1 the plain one. Only the text differs; the label
    // names R1 for all three.
    for (const Case& c : {Case{1, "Specify Tool Tip"}, Case{3, "Specify R1 Tool Tip"}, Case{9, "Specify R1 Tool Tip"}}) {
        SCOPED_TRACE(c.type);
        // The type has to be set before the panel is created, since the text is chosen then. A new
        // panel is made in each round for that reason.
        m_tool->SetType(c.type);
        ManageToolPart* panel = ManageToolPartFactory::Create(m_builder);
        EXPECT_STREQ(panel->GetToolTipJunctionField()->text(), c.text);
        EXPECT_STREQ(panel->GetToolTipJunctionField()->ask_label(), "Specify R1 Tool Tip");
        EXPECT_FALSE(panel->GetToolTipJunctionField()->option());
        EXPECT_STREQ(panel->GetMountingJunction()->text(), "Specify Mounting");
        OM_delete_object(panel);
    }
}

TEST_F(ManageToolPartTest, OffsetsAndTheJunctionSettingComeFromTheBuilder)
{
    ManageToolPart* panel = make();
    double x = -1.0;
    double y = -1.0;
    // Without junctions in the builder the answer is false, and the caller has no offsets to use.
    EXPECT_FALSE(panel->ComputeTrackPointOffsetsFromJunctions(&x, &y)) << "no junctions yet";
    m_builder->SetJunctions(0x7001, 0x7002);
    // The panel passes on the offsets the builder holds. Both 2.5 and -1.0 are exact in binary, so
    // they can be compared without a tolerance.
    m_builder->SetTrackPointOffsets(2.5, -1.0);
    EXPECT_TRUE(panel->ComputeTrackPointOffsetsFromJunctions(&x, &y));
    EXPECT_EQ(x, 2.5);
    EXPECT_EQ(y, -1.0);
    panel->ForwardToBuilder(3);
    EXPECT_EQ(m_builder->junction_display(), 3);
    panel->RegenerateMountingJunction();
    panel->RegenerateToolTipJunction();
    // Each of the two calls redraws one object.
    EXPECT_EQ(standin::calls("DSS_REGEN_regen_object").size(), 2u);
}

TEST_F(ManageToolPartTest, WithoutABuilderThereIsNoPanelToSpeakOf)
{
    // The factory leaves a panel without widgets.
    ManageToolPart* bare = ManageToolPartFactory::Create(nullptr);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetExportToggle(), nullptr);
    EXPECT_EQ(standin::count("UICOMP::init"), 0u);
    // These calls have to get along without widgets and without a builder; the tag asked for is
    // then 0.
    bare->SetJunctionGroupVisibility(true);
    bare->RegenerateToolTipJunction();
    EXPECT_EQ(bare->GetToolTipJunction(), 0u);

    // Initialising it without one is an internal fault.
    try {
        bare->init(nullptr);
        // ADD_FAILURE does not leave the test, so the panel is still deleted at the end.
        ADD_FAILURE() << "no fault";
    } catch (const Error::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("builder object is NULL"), std::string::npos) << error.what();
    }
    OM_delete_object(bare);
}

// An export switch the host raises on leaves the toggle and the groups as
// the builder holds it; the host reports what it raised.
TEST_F(ManageToolPartTest, ARaisedExportSwitchShowsWhatTheBuilderHolds)
{
    m_builder->SetExportToolPart(true);
    ManageToolPart* panel = ManageToolPartFactory::Create(m_builder);
    // Counted beforehand, since the check is that the panel adds no report of its own to the
    // exception.
    const std::size_t reported = standin::calls("UIFW::error").size();
    scribe::refuse("CAM.ManageToolPartBuilder", 2, 5, 1, scribe::Refusal::Raise);
    panel->GetExportToggle()->set_value(false);
    EXPECT_ANY_THROW(UIFW_events::Deliver(panel->GetExportToggle()));
    EXPECT_EQ(standin::calls("UIFW::error").size(), reported);
    EXPECT_TRUE(m_builder->GetExportToolPart());
    // The user had switched the toggle to false; the panel sets it back to the builder's true
    // while the exception passes through.
    EXPECT_TRUE(panel->GetExportToggle()->ask_value());
    EXPECT_TRUE(panel->GetJunctionGroup()->is_visible());
    OM_delete_object(panel);
}

// A write the builder refuses is told to the user once, and the panel shows
// what the builder holds again: nothing is redrawn as if it had been taken.
TEST_F(ManageToolPartTest, ARefusedWriteShowsWhatTheBuilderHolds)
{
    struct Case {
        int operation;
        const char* name;
    };
    // Operation 2 writes the export switch, 4 the mounting junction, 6 the tool tip junction and 7
    // the cutting bodies.
    for (const Case& c : {Case{2, "export"}, Case{4, "mounting"}, Case{6, "tool tip"}, Case{7, "cutting"}}) {
        SCOPED_TRACE(c.name);
        // Errors add up over the rounds, so each round checks for one more than before. The
        // journal needs no such base, as each round looks at another operation.
        const std::size_t reported = standin::calls("UIFW::error").size();
        m_builder->SetExportToolPart(true);
        m_builder->SetJunctions(0x7001, 0x7002);
        m_builder->SetCuttingGeometries({0x7101});
        ManageToolPart* panel = ManageToolPartFactory::Create(m_builder);
        // Installed after the builder is filled and the panel made, so that only the user's action
        // meets the refusal.
        scribe::set_handler("CAM.ManageToolPartBuilder", c.operation, [](std::vector<JAM::Argument>&) { return 5; });
        vellum::set_entity_type(0x7301, OBJ_SOLID_BODY_TYPE);
        switch (c.operation) {
        case 2:
            panel->GetExportToggle()->set_value(false);
            UIFW_events::Deliver(panel->GetExportToggle());
            break;
        case 4:
            panel->GetMountingJunction()->user_picks(0x7201);
            break;
        case 6:
            panel->GetToolTipJunctionField()->user_picks(0x7202);
            break;
        default:
            panel->GetCuttingGeometries()->user_pick_object(0x7301);
            break;
        }
        // One entry means that the old value is shown again without being written back through the
        // same operation.
        ASSERT_EQ(journal_log::journal("CAM.ManageToolPartBuilder " + std::to_string(c.operation)).size(), 1u);
        ASSERT_EQ(standin::calls("UIFW::error").size(), reported + 1);
        EXPECT_EQ(shown_error(standin::calls("UIFW::error").back()), "5, \"\", 0");
        // The log is not cleared in the loop, so this holds for all rounds up to here.
        EXPECT_EQ(standin::count("DSS_REGEN_regen_object"), 0u) << "a refused junction is not redrawn";
        EXPECT_TRUE(m_builder->GetExportToolPart());
        EXPECT_TRUE(panel->GetExportToggle()->ask_value());
        EXPECT_TRUE(panel->GetJunctionGroup()->is_visible());
        EXPECT_TRUE(panel->GetCuttingGroup()->is_visible());
        EXPECT_EQ(m_builder->cutting_geometries(), (std::vector<OM::tag_t>{0x7101}));
        // The refused body 0x7301 was picked in the field already and has to leave the selection
        // again.
        EXPECT_EQ(panel->GetCuttingGeometries()->selected_tags(), (std::vector<OM::tag_t>{0x7101}));
        OM_delete_object(panel);
    }
}

} // namespace Velkor::CamUI
