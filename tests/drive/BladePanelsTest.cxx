/*
 * Checks the multi-blade panels of the surface-contour dialog for the drive methods with codes
 * 130, 140, 150 and 160. What a panel offers depends on the other settings: pattern and start
 * decide the cut directions, sides and direction decide the start points, and the sides decide the
 * edges shown. When a held choice is no longer offered, the panel moves the builder to one that
 * is, through a setter or the journal and not through the widget's binding. Tests therefore count
 * binding writes and journal entries separately. driveBlades() must come first, because the blade
 * builders depend on the drive method.
 */
#include "drive/SurfaceContourFixture.hxx"

#include <set>
#include <string>
#include <vector>

#include "artisan/BladeBuilders.hxx"
#include "cutting/CamUI_CutPattern.hxx"
#include "drive/CamUI_BladeCutDirectionCi.hxx"
#include "drive/CamUI_BladeEdgeCi.hxx"
#include "drive/CamUI_BladeFinishCutOrderCi.hxx"
#include "drive/CamUI_BladeFinishGeomCi.hxx"
#include "drive/CamUI_BladeRoughSelectCutDirCi.hxx"
#include "drive/CamUI_BladeStartPoint.hxx"
#include "drive/CamUI_CutBand.hxx"
#include "drive/CamUI_CutSides.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "framework/CamUI_ProcessWide.hxx"
#include "kernos/Control.hxx"
#include "kernos/Error.hxx"
#include "machina/ParamValues.hxx"
#include "machina/PlanarQueries.hxx"
#include "pathcalc/BladeToolKit.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

namespace SCB = Velkor::CamBuilder;

// The multi-blade panels in the surface-contour dialog, on the builders of
// the operation's multi-blade drive method.
class BladePanelsTest : public SurfaceContourTest {
protected:
    // Switches the builder and the operation together and attaches the milling cut parameters to
    // the same operation, which the cut order panel needs.
    void driveBlades(int code)
    {
        m_contour->SetDriveMethodType(code);
        contora::set_drive_method(m_param, code, true);
        m_cut->SetParamObject(m_param);
    }
    // Returns the builder of whichever multi-blade method is active by taking the first one that
    // exists. It relies on the getters of the inactive methods returning null, and is meant to be
    // called after driveBlades().
    SCB::Blade* blade() const
    {
        if (SCB::Blade* rough = m_contour->GetBladeRough())
            return rough;
        if (SCB::Blade* hub = m_contour->GetHubFinish())
            return hub;
        if (SCB::Blade* finish = m_contour->GetBladeFinish())
            return finish;
        return m_contour->GetBlendFinish();
    }
    // Tests use this only after driveBlades(150).
    SCB::BladeFinish* finish() const { return m_contour->GetBladeFinish(); }

    // Option codes are taken to be positions in the choice list, so the loop tests each index from
    // 0 and keeps those not hidden. A set makes the comparison independent of order.
    static std::set<int> offered(Velkor::UICOMP_enum* choices)
    {
        std::set<int> options;
        for (int option = 0; option < static_cast<int>(choices->ask_choices().size()); ++option)
            if (choices->offers(option))
                options.insert(option);
        return options;
    }
};

TEST_F(BladePanelsTest, TheCutDirectionsOfferedFollowTheDriveMethodThePatternAndTheStart)
{
    // Climb is 0, Conventional 1 and Mixed 4. For roughing with pattern 1, start 6 offers Mixed
    // alone, start 2 offers Climb and Conventional, and start 7, beyond the six starts, offers
    // nothing.
    const struct {
        int driveMethod, pattern, start;
        std::set<int> offered;
    } cases[] = {
        {150, 30, 1, {0, 1}}, {150, 7, 1, {4}},  {160, 2, 3, {0, 1}}, {160, 5, 1, {}},
        {130, 2, 1, {1}},     {130, 1, 6, {4}},  {130, 1, 2, {0, 1}}, {130, 2, 2, {4}},
        {140, 2, 3, {0}},     {140, 7, 4, {4}},  {130, 7, 5, {0, 1}}, {130, 2, 5, {4}},
        {130, 1, 7, {}},
    };
    for (const auto& c : cases) {
        driveBlades(c.driveMethod);
        blade()->GetCutPatternBuilder()->SetCutPattern(c.pattern);
        blade()->GetCutDirection()->SetProperty("cut_start", c.start);
        // Opens the direction item of all four methods at once; only the panel of the active
        // method is then asked for, so the choice below must match the code in the row.
        open({153, 171, 178, 196});
        BladeCutDirectionCi* panel = c.driveMethod == 130   ? dialog()->GetBladeRoughCutDirection()
                                     : c.driveMethod == 140 ? dialog()->GetHubFinishCutDirection()
                                     : c.driveMethod == 150 ? dialog()->GetBladeFinishCutDirection()
                                                            : dialog()->GetBlendFinishCutDirection();
        ASSERT_NE(panel, nullptr) << c.driveMethod;
        EXPECT_EQ(offered(panel->GetCutDirectionComp()), c.offered)
            << c.driveMethod << " pattern " << c.pattern << " start " << c.start;
        EXPECT_EQ(panel->GetDriveMethod(), c.driveMethod);
    }
}

// Pattern 1 with start 3 doesn't offer Climb. Opening the dialog is enough to move the blade to
// Mixed, and the widget follows the builder.
TEST_F(BladePanelsTest, ABladeHoldingADirectionNoLongerOfferedTakesTheFirstOneOffered)
{
    driveBlades(130);
    blade()->GetCutPatternBuilder()->SetCutPattern(1);
    blade()->GetCutDirection()->SetProperty("cut_start", 3);
    blade()->SetProperty("cut_direction", BladeCutDirectionCi::Climb);
    open({153});
    EXPECT_EQ(blade()->GetCutDirectionValue(), BladeCutDirectionCi::Mixed);
    EXPECT_EQ(dialog()->GetBladeRoughCutDirection()->GetCutDirectionComp()->ask_value(), BladeCutDirectionCi::Mixed);
    EXPECT_EQ(standin::count("Blade::SetCutDirectionValue"), 1u) << "the builder's own setter";
}

// None of the three offered: the search ends with the fifth choice and the blade keeps its direction.
TEST_F(BladePanelsTest, WithNoDirectionOfferedTheBladeKeepsItsDirection)
{
    driveBlades(130);
    // Pattern 30 offers directions for blade finish but none for roughing, so there is nothing to
    // fall back on. The setter must not be called, or Conventional would be replaced by a choice
    // that isn't offered either.
    blade()->GetCutPatternBuilder()->SetCutPattern(30);
    blade()->GetCutDirection()->SetProperty("cut_start", 2);
    blade()->SetProperty("cut_direction", BladeCutDirectionCi::Conventional);
    open({153});
    EXPECT_TRUE(offered(dialog()->GetBladeRoughCutDirection()->GetCutDirectionComp()).empty());
    EXPECT_EQ(blade()->GetCutDirectionValue(), BladeCutDirectionCi::Conventional);
    EXPECT_EQ(standin::count("Blade::SetCutDirectionValue"), 0u);
}

TEST_F(BladePanelsTest, ANewCutPatternOrRoughingStartRefreshesTheCutDirectionsInTheDialog)
{
    driveBlades(130);
    // Pattern 2 with start 1 offers Conventional alone, which the blade already holds. Switching
    // to pattern 1 leaves Mixed alone, so the held direction has to move with the list.
    blade()->GetCutPatternBuilder()->SetCutPattern(2);
    blade()->GetCutDirection()->SetProperty("cut_start", 1);
    blade()->SetProperty("cut_direction", BladeCutDirectionCi::Conventional);
    open({152, 153, 155});
    BladeCutDirectionCi* direction = dialog()->GetBladeRoughCutDirection();
    EXPECT_EQ(offered(direction->GetCutDirectionComp()), (std::set<int>{1}));
    user_sets(dialog()->GetBladeRoughCutPattern()->GetCutPatternComp(), "1");
    EXPECT_EQ(offered(direction->GetCutDirectionComp()), (std::set<int>{4}));
    EXPECT_EQ(blade()->GetCutDirectionValue(), BladeCutDirectionCi::Mixed);

    // "Specify Start" picks start 2: Climb and Conventional for pattern 1.
    pathcalc::set_blade_geometry(m_param, {"BLADE"}, {"HUB"});
    // Queued before the click, since the picker runs inside the button's handler. The blade and
    // hub set just above are needed too, or the click would end in an error message.
    pathcalc::script_vector_pick(2);
    click(dialog()->GetBladeRoughStart()->GetSelectButton());
    EXPECT_EQ(blade()->GetCutDirection()->GetCutStart(), 2);
    // The direction panel is asked for again here instead of using the pointer kept from before
    // the start was picked.
    EXPECT_EQ(offered(dialog()->GetBladeRoughCutDirection()->GetCutDirectionComp()), (std::set<int>{0, 1}));
}

TEST_F(BladePanelsTest, SpecifyStartNeedsBladeAndHubAndAUsableBladeGeometry)
{
    // The checks run in order: blade, hub, then the geometry itself. Two different nonzero toolkit
    // results, 1 and 3520002, lead to the same message, so the user isn't shown the code.
    const struct {
        std::vector<std::string> blades, hubs;
        int toolkit;
        const char* error;
    } cases[] = {
        {{}, {"HUB"}, 0, "No blade has been selected."},
        {{"BLADE"}, {}, 0, "No hub has been selected."},
        {{"BLADE"}, {"HUB"}, 1, "Blade geometry may not be valid. Cut directions cannot be displayed."},
        {{"BLADE"}, {"HUB"}, 3520002, "Blade geometry may not be valid. Cut directions cannot be displayed."},
    };
    driveBlades(130);
    open({155});
    for (const auto& c : cases) {
        pathcalc::set_blade_geometry(m_param, c.blades, c.hubs);
        pathcalc::script_blade_toolkit(c.toolkit);
        click(dialog()->GetBladeRoughStart()->GetSelectButton());
        // The record holds text arguments in quotes, so the expected message is wrapped in quotes
        // as well.
        EXPECT_EQ(standin::calls("UIFW::ShowError").back().args, std::string("\"") + c.error + "\"") << c.error;
    }
    // Every refusal comes before the picker is opened, so no start can be chosen or journalled on
    // a geometry that failed.
    EXPECT_EQ(standin::count("UI_VEC_select_one"), 0u);
    EXPECT_EQ(standin::count("JAM:CAM.BladeCutStart 1"), 0u);
}

TEST_F(BladePanelsTest, SpecifyStartShowsTheCurrentStartAndJournalsTheOnePicked)
{
    driveBlades(140);
    // This parameter reaches the toolkit as its count: 12 is passed on unchanged, while the value
    // 1 set further down arrives as 8.
    machina::set_param_int(m_param, 7102, 12);
    machina::set_tool_diameter(10.0);
    pathcalc::set_blade_geometry(m_param, {"BLADE_1", "BLADE_2"}, {"HUB"});
    // Start 0 lies outside the valid 1 to 6, to exercise the fallback that the picker shows.
    blade()->GetCutDirection()->SetProperty("cut_start", 0);
    open({173});
    pathcalc::script_vector_pick(4);
    click(dialog()->GetHubFinishStart()->GetSelectButton());
    const pathcalc::ToolKitInputs inputs = pathcalc::last_toolkit_inputs();
    EXPECT_EQ(inputs.count, 12);
    EXPECT_DOUBLE_EQ(inputs.tolerance, 0.04);
    EXPECT_DOUBLE_EQ(inputs.toolDiameter, 10.0);
    // A start outside 1 to 6 shows as the fifth.
    EXPECT_EQ(standin::calls("UI_VEC_select_one").back().args, "\"Select Cut Direction\", 6, 5");
    const auto drawn = standin::calls("CAMGEOM_disp_vec3");
    // Stops here unless there are exactly two vectors, since both are indexed below. In both, the
    // first three numbers are a point 10 from the origin and the next three a unit direction at
    // right angles to it.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].args, "-5, -8.66025, 0, 0.866025, -0.5, 0, 127, 6");
    EXPECT_EQ(drawn[1].args, "-10, 0, 0, -0, -1, 0, 154, 1");
    // The journal entry names the cut direction builder by its tag, followed by the start picked;
    // the builder must then hold that same start.
    EXPECT_EQ(standin::calls("JAM:CAM.BladeCutStart 1").back().args,
              std::to_string(OM_ask_object_tag(blade()->GetCutDirection())) + ", 4");
    EXPECT_EQ(blade()->GetCutDirection()->GetCutStart(), 4);

    // The user leaves the pick: nothing is written.
    machina::set_param_int(m_param, 7102, 1);
    // The answer -3 leaves the picker without a choice. The journal count stays at 1, and only one
    // vector is added to the two of the completed pick, making three.
    standin::script_answer("UI_VEC_select_one", -3);
    click(dialog()->GetHubFinishStart()->GetSelectButton());
    EXPECT_EQ(pathcalc::last_toolkit_inputs().count, 8);
    EXPECT_EQ(standin::count("JAM:CAM.BladeCutStart 1"), 1u);
    EXPECT_EQ(standin::count("CAMGEOM_disp_vec3"), 3u);
}

// This factory throws on a null builder instead of returning an empty panel, so a caller must have
// a builder at hand or be ready to catch the error.
TEST_F(BladePanelsTest, TheStartPickerRefusesAMissingBuilderAndLeavesNothingBehind)
{
    try {
        BladeRoughSelectCutDirCiFactory::Create(nullptr);
        // Reached only if nothing was thrown; without it a factory that accepts null would pass
        // the test silently.
        ADD_FAILURE() << "no error";
    } catch (const Velkor::Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 3775002);
        EXPECT_STREQ(error.what(), "BladeRoughSelectCutDirCi class received no object.");
    }
}

TEST_F(BladePanelsTest, TheStartPointsOfferedFollowTheSidesToCutAndTheCutDirection)
{
    // For side 1, Climb allows start point 1, Conventional allows 0, and Mixed allows both. Side 2
    // turns the first two around. Sides 0 and 3 allow both whatever the direction given here.
    const struct {
        int sides, direction;
        std::set<int> offered;
    } cases[] = {
        {1, 0, {1}},    {1, 1, {0}}, {1, 4, {0, 1}}, {2, 0, {0}}, {2, 1, {1}}, {2, 4, {0, 1}},
        {5, 0, {1}},    {7, 4, {1}}, {6, 1, {0}},    {0, 0, {0, 1}}, {3, 1, {0, 1}},
    };
    driveBlades(150);
    for (const auto& c : cases) {
        finish()->GetCutSides()->SetProperty("side", c.sides);
        finish()->SetProperty("cut_direction", c.direction);
        open({183});
        EXPECT_EQ(offered(dialog()->GetBladeFinishStartPoint()->GetStartPointComp()), c.offered)
            << "sides " << c.sides << " direction " << c.direction;
    }
}

TEST_F(BladePanelsTest, AStartPointNoLongerOfferedGivesWayThroughTheJournal)
{
    driveBlades(150);
    finish()->GetCutSides()->SetProperty("side", 1);
    finish()->SetProperty("cut_direction", 0);
    // Side 1 with Climb offers the trailing edge start, code 1, alone. The leading edge start
    // stored here is therefore invalid from the moment the dialog opens.
    finish()->GetStartPoint()->SetProperty("type", BladeStartPoint::LeadingEdgeStart);
    open({183});
    EXPECT_EQ(finish()->GetStartPoint()->GetType(), BladeStartPoint::TrailingEdgeStart);
    EXPECT_EQ(standin::calls("JAM:CAM.BladeStartPoint 1").back().args,
              std::to_string(OM_ask_object_tag(finish()->GetStartPoint())) + ", 1");
    EXPECT_EQ(dialog()->GetBladeFinishStartPoint()->GetStartPointComp()->ask_value(),
              BladeStartPoint::TrailingEdgeStart);
    EXPECT_EQ(standin::count("UIFW_binding::SetProperty"), 0u) << "the journal alone writes the type";
    // Hiding what is hidden already writes nothing.
    const std::size_t journalled = standin::count("JAM:CAM.BladeStartPoint 1");
    dialog()->GetBladeFinishStartPoint()->SetOptionVisibility(BladeStartPoint::LeadingEdgeStart, false);
    EXPECT_EQ(standin::count("JAM:CAM.BladeStartPoint 1"), journalled);
}

// Refused or raised, the builder keeps its start point, and the list shows
// it and goes on offering it.
TEST_F(BladePanelsTest, AStartPointTheHostDoesNotLetGoStaysTheBuildersAndOffered)
{
    // The host can turn a journalled change down in two ways, by returning a nonzero answer or by
    // raising an error. Both must leave the builder and the list in the same state.
    for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
        m_session.reset();
        driveBlades(150);
        finish()->GetCutSides()->SetProperty("side", 1);
        // Mixed allows both start points on side 1, so the leading edge start is valid on opening
        // and only the explicit hiding below puts it at risk.
        finish()->SetProperty("cut_direction", 4);
        finish()->GetStartPoint()->SetProperty("type", BladeStartPoint::LeadingEdgeStart);
        open({178, 183});
        BladeStartPoint* start = dialog()->GetBladeFinishStartPoint();
        // Set up after the dialog is open, so the refusal meets the change under test. The 77 is
        // the answer recorded for the call when it is refused without raising.
        scribe::refuse("CAM.BladeStartPoint", 1, 77, 1, how);
        const std::size_t writes = standin::count("UIFW_binding::SetProperty");
        const bool raised = how == scribe::Refusal::Raise;
        if (raised)
            EXPECT_ANY_THROW(start->SetOptionVisibility(BladeStartPoint::LeadingEdgeStart, false));
        else
            start->SetOptionVisibility(BladeStartPoint::LeadingEdgeStart, false);
        EXPECT_EQ(standin::calls("JAM:CAM.BladeStartPoint 1").back().result, raised ? "raised" : "77");
        EXPECT_EQ(finish()->GetStartPoint()->GetType(), BladeStartPoint::LeadingEdgeStart);
        EXPECT_EQ(start->GetStartPointComp()->ask_value(), BladeStartPoint::LeadingEdgeStart);
        // The option stays on offer although hiding was requested. A hidden option that is still
        // the held value would leave the list showing something the user can't pick.
        EXPECT_TRUE(start->GetStartPointComp()->offers(BladeStartPoint::LeadingEdgeStart));
        // A refused journal call must not be followed by a direct write through the binding, which
        // would bypass the refusal.
        EXPECT_EQ(standin::count("UIFW_binding::SetProperty"), writes);
    }
}

TEST_F(BladePanelsTest, ANewFinishCutDirectionChangesTheStartPointsOffered)
{
    driveBlades(150);
    // With pattern 30 blade finish offers both Climb and Conventional, so the pick further down is
    // a real choice.
    finish()->GetCutPatternBuilder()->SetCutPattern(30);
    finish()->GetCutSides()->SetProperty("side", 2);
    finish()->SetProperty("cut_direction", 0);
    open({178, 183});
    BladeStartPoint* start = dialog()->GetBladeFinishStartPoint();
    // Side 2 with Climb offers start 0 alone; changing to Conventional offers 1 alone. The stored
    // start point has to follow, since its old value has gone from the list.
    EXPECT_EQ(offered(start->GetStartPointComp()), (std::set<int>{0}));
    user_sets(dialog()->GetBladeFinishCutDirection()->GetCutDirectionComp(), "Conventional");
    EXPECT_EQ(offered(start->GetStartPointComp()), (std::set<int>{1}));
    EXPECT_EQ(finish()->GetStartPoint()->GetType(), BladeStartPoint::TrailingEdgeStart);
}

TEST_F(BladePanelsTest, AnEdgeShowsDistanceOrAngleByItsEdgePointAndAnglesOnlyWhenTrimmed)
{
    // Edge point 0 calls for an angle and 1 for a distance, but the angle also needs trimming
    // switched on. With trimming "0" or the variable unset, point 0 shows neither field.
    const struct {
        const char* trimming;
        int point;
        bool distance, angle;
    } cases[] = {
        {"1", 0, false, true}, {"1", 1, true, false}, {"0", 0, false, false}, {nullptr, 0, false, false},
    };
    driveBlades(130);
    for (const auto& c : cases) {
        // The trimming setting is a process-wide value, so it is dropped before the environment
        // changes; otherwise a row could still see the setting of the one before.
        ResetProcessWideValues();
        if (c.trimming)
            kernos::set_env("VQII_CAM_5AXIS_ENABLE_ANGLE_TRIMMING", c.trimming);
        else
            kernos::unset_env("VQII_CAM_5AXIS_ENABLE_ANGLE_TRIMMING");
        blade()->GetLeadingEdge()->SetProperty("blade_edge_point", c.point);
        open({150});
        BladeEdgeCi* edge = dialog()->GetBladeRoughLeadingEdge();
        EXPECT_EQ(edge->GetDistance()->is_visible(), c.distance) << c.trimming << " " << c.point;
        EXPECT_EQ(edge->GetAngle()->is_visible(), c.angle) << c.trimming << " " << c.point;
        EXPECT_EQ(edge->GetEdgeDefinitionComp(), nullptr) << "a leading edge has no definition";
    }
}

TEST_F(BladePanelsTest, ATrailingEdgeFollowsTheLeadingEdgeOrShowsItsOwnFields)
{
    kernos::set_env("VQII_CAM_5AXIS_ENABLE_ANGLE_TRIMMING", "1");
    driveBlades(130);
    blade()->GetLeadingEdge()->SetProperty("blade_edge_point", 1);
    // Definition 0 makes the trailing edge the same as the leading edge, so none of its own fields
    // may show and its edge point isn't used.
    blade()->GetTrailingEdge()->SetProperty("edge_definition", 0);
    open({150, 151});
    BladeEdgeCi* trailing = dialog()->GetBladeRoughTrailingEdge();
    EXPECT_FALSE(trailing->GetEdgePointComp()->is_visible());
    EXPECT_FALSE(blade()->GetTrailingEdge()->IsEdgePointUsed());
    // The casts give the list a single element type, as the four fields are of different widget
    // classes.
    for (Velkor::UICOMP* field : {static_cast<Velkor::UICOMP*>(trailing->GetDistance()),
                                  static_cast<Velkor::UICOMP*>(trailing->GetAngle()),
                                  static_cast<Velkor::UICOMP*>(trailing->GetTangentialExtension()),
                                  static_cast<Velkor::UICOMP*>(trailing->GetRadialExtension())})
        EXPECT_FALSE(field->is_visible()) << field->ask_label();

    // Once the edge has its own definition, its extensions appear. Distance or angle is still
    // decided by the leading edge's point, here 1, which means distance.
    user_sets(trailing->GetEdgeDefinitionComp(), "Specify");
    EXPECT_EQ(blade()->GetTrailingEdge()->GetEdgeDefinition(), BladeEdgeCi::SpecifyEdge);
    EXPECT_TRUE(trailing->GetDistance()->is_visible()) << "the leading edge's point is along the part axis";
    EXPECT_FALSE(trailing->GetAngle()->is_visible());
    EXPECT_TRUE(trailing->GetTangentialExtension()->is_visible());
    EXPECT_TRUE(trailing->GetRadialExtension()->is_visible());

    // The leading edge along the blade direction: the trailing edge takes its point.
    user_sets(dialog()->GetBladeRoughLeadingEdge()->GetEdgePointComp(), "Along Blade Direction");
    // The change on the leading edge is written into the trailing edge's builder too, and both
    // panels switch from distance to angle at once.
    EXPECT_EQ(blade()->GetTrailingEdge()->GetEdgePoint(), BladeEdgeCi::AlongBladeDirection);
    EXPECT_FALSE(trailing->GetDistance()->is_visible());
    EXPECT_TRUE(trailing->GetAngle()->is_visible());
    EXPECT_FALSE(dialog()->GetBladeRoughLeadingEdge()->GetDistance()->is_visible());
}

TEST_F(BladePanelsTest, OnlyAnEdgeDefinitionTheOptionsHideGivesWayThroughTheJournal)
{
    driveBlades(150);
    // A stored definition beyond the two choices: opening, a new side to cut
    // and Cancel leave it; a pick writes.
    finish()->GetTrailingEdge()->SetProperty("edge_definition", 2);
    open({176, 177, 180});
    user_sets(dialog()->GetBladeFinishSides()->GetSidesComp(), "Left Side");
    EXPECT_EQ(finish()->GetTrailingEdge()->GetEdgeDefinition(), 2);
    EXPECT_EQ(standin::count("JAM:CAM.BladeEdge 1"), 0U);
    // No binding write may mention the definition. Going through all the calls also catches a
    // write that put back the same value, which reading the builder alone would miss.
    for (const auto& call : standin::calls("UIFW_binding::SetProperty"))
        EXPECT_EQ(call.args.find("\"edge_definition\""), std::string::npos) << call.args;
    m_session->cancel();
    EXPECT_EQ(finish()->GetTrailingEdge()->GetEdgeDefinition(), 2);
    open({176, 177, 180});
    BladeEdgeCi* trailing = dialog()->GetBladeFinishTrailingEdge();
    user_sets(trailing->GetEdgeDefinitionComp(), "Specify");
    // A deliberate pick is the one thing that replaces the unknown code 2, through the ordinary
    // binding.
    EXPECT_EQ(finish()->GetTrailingEdge()->GetEdgeDefinition(), BladeEdgeCi::SpecifyEdge);
    // A held choice the options hide moves to the first one left, through the
    // journal alone; refused or raised, the builder and the list keep theirs,
    // offered still.
    const int options[] = {BladeEdgeCi::SpecifyEdge};
    const bool hidden[] = {false};
    const bool shown[] = {true};
    for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
        // Asks the host to turn down the journalled change. The held choice "Specify" is then
        // hidden, which would normally force the edge on to another definition.
        scribe::refuse("CAM.BladeEdge", 1, 77, 1, how);
        if (how == scribe::Refusal::Raise)
            EXPECT_ANY_THROW(trailing->SetEdgeDefinitionOptions(options, hidden, 1));
        else
            EXPECT_EQ(trailing->SetEdgeDefinitionOptions(options, hidden, 1), BladeEdgeCi::SpecifyEdge);
        EXPECT_EQ(finish()->GetTrailingEdge()->GetEdgeDefinition(), BladeEdgeCi::SpecifyEdge);
        EXPECT_EQ(trailing->GetEdgeDefinitionComp()->ask_value(), BladeEdgeCi::SpecifyEdge);
        EXPECT_TRUE(trailing->GetEdgeDefinitionComp()->offers(BladeEdgeCi::SpecifyEdge));
    }
    const std::size_t writes = standin::count("UIFW_binding::SetProperty");
    // Puts the option back on offer before it is hidden again, now with no refusal pending.
    trailing->SetEdgeDefinitionOptions(options, shown, 1);
    // The result is SpecifyEdge here, where the move succeeds, just as it was when the host
    // refused. A caller can't tell the two apart by the result and has to ask the builder for the
    // definition now held.
    EXPECT_EQ(trailing->SetEdgeDefinitionOptions(options, hidden, 1), BladeEdgeCi::SpecifyEdge);
    EXPECT_EQ(finish()->GetTrailingEdge()->GetEdgeDefinition(), BladeEdgeCi::SameAsLeadingEdge);
    EXPECT_EQ(trailing->GetEdgeDefinitionComp()->ask_value(), BladeEdgeCi::SameAsLeadingEdge);
    EXPECT_EQ(standin::calls("JAM:CAM.BladeEdge 1").back().args,
              std::to_string(OM_ask_object_tag(finish()->GetTrailingEdge())) + ", 0");
    EXPECT_EQ(standin::count("UIFW_binding::SetProperty"), writes) << "the journal alone writes the definition";
}

TEST_F(BladePanelsTest, TheSidesToCutShowTheFinishingEdgesTheyCut)
{
    // Expected visibility by side code. Side 1 cuts both edges, 6 the leading one and 5 the
    // trailing one. With 5 there is no leading edge to copy, so the definition disappears and the
    // edge point shows instead.
    const struct {
        int sides;
        bool leading, trailing, definition, edgePoint, tangential;
    } cases[] = {
        {0, false, false, true, false, false}, {1, true, true, true, false, true},
        {6, true, false, true, false, false},  {5, false, true, false, true, true},
    };
    driveBlades(150);
    // The trailing edge uses its own definition in every row, so a hidden field is due to the
    // sides and not to its following the leading edge.
    finish()->GetTrailingEdge()->SetProperty("edge_definition", 1);
    for (const auto& c : cases) {
        finish()->GetCutSides()->SetProperty("side", c.sides);
        open({176, 177, 180});
        BladeEdgeCi* leading = dialog()->GetBladeFinishLeadingEdge();
        BladeEdgeCi* trailing = dialog()->GetBladeFinishTrailingEdge();
        EXPECT_EQ(leading->is_visible(), c.leading) << c.sides;
        EXPECT_EQ(trailing->is_visible(), c.trailing) << c.sides;
        EXPECT_EQ(trailing->GetEdgeDefinitionComp()->is_visible(), c.definition) << c.sides;
        EXPECT_EQ(trailing->GetEdgePointComp()->is_visible(), c.edgePoint) << c.sides;
        EXPECT_EQ(trailing->IsTangentialExtensionAvailable(), c.tangential) << c.sides;
        EXPECT_FALSE(trailing->IsRadialExtensionAvailable()) << "finishing edges never extend radially";
    }
    // Codes 4 and 6 are not offered for picking, yet the rows above store 6 directly: a builder
    // may hold a side that the list doesn't let the user choose.
    EXPECT_EQ(offered(dialog()->GetBladeFinishSides()->GetSidesComp()), (std::set<int>{0, 1, 2, 3, 5}));
    // The user's choice refreshes the edges at once.
    user_sets(dialog()->GetBladeFinishSides()->GetSidesComp(), "All Sides");
    // All Sides is code 0, which the first row covers on opening; here the same result must come
    // from the edit, without opening the dialog again.
    EXPECT_EQ(finish()->GetCutSides()->GetSide(), 0);
    EXPECT_FALSE(dialog()->GetBladeFinishLeadingEdge()->is_visible());
    EXPECT_FALSE(dialog()->GetBladeFinishTrailingEdge()->is_visible());
}

TEST_F(BladePanelsTest, TheGeometryToFinishOffersTheBladeAndAtMostFiveSplitters)
{
    // The list is the blade followed by one entry per splitter, up to five: 2 splitters give three
    // choices, while 7 give six instead of eight. Method 160 has the same layout with blend
    // labels.
    const struct {
        int driveMethod, splitters;
        std::vector<std::string> choices;
    } cases[] = {
        {150, 2, {"Blade", "Splitter 1", "Splitter 2"}},
        {160, 1, {"Blade Blend", "Splitter 1 Blend"}},
        {150, 7, {"Blade", "Splitter 1", "Splitter 2", "Splitter 3", "Splitter 4", "Splitter 5"}},
    };
    for (const auto& c : cases) {
        driveBlades(c.driveMethod);
        // The cast is valid only for blade finish and blend finish, the two methods in the table;
        // the roughing builder must not be passed through it.
        static_cast<SCB::BladeFinish*>(blade())->SetSplitterCount(c.splitters);
        open({179, 200});
        BladeFinishGeomCi* geometry =
            c.driveMethod == 150 ? dialog()->GetBladeFinishGeometry() : dialog()->GetBlendFinishGeometry();
        EXPECT_EQ(geometry->GetGeometryComp()->ask_choices(), c.choices) << c.splitters;
        EXPECT_EQ(geometry->GetGeometryComp()->bound_property(), "type");
    }
}

TEST_F(BladePanelsTest, TheCutBandShowsOffsetsOrStepoversAndLosesItsDistancesWithAReferenceTool)
{
    driveBlades(160);
    open({193});
    CutBand* band = dialog()->GetBlendFinishCutBand();
    EXPECT_TRUE(band->GetBottomDistance()->is_visible());
    EXPECT_FALSE(band->GetBottomNumber()->is_visible());
    // Takes away the distances without touching the band type. The step counts are not affected,
    // so choosing "Stepovers" still shows them, and going back to "Offsets" shows neither kind of
    // field.
    band->SetOffsetCompsAvailable(false);
    EXPECT_FALSE(band->GetBottomDistance()->is_visible());
    user_sets(band->GetCutBandComp(), "Stepovers");
    EXPECT_TRUE(band->GetTopNumber()->is_visible());
    EXPECT_EQ(m_contour->GetBlendFinish()->GetCutBand()->GetType(), CutBand::Stepovers);
    user_sets(band->GetCutBandComp(), "Offsets");
    EXPECT_FALSE(band->GetTopDistance()->is_visible());
    EXPECT_FALSE(band->GetTopNumber()->is_visible());

    // Now the availability comes from the builder: with drive mode 1 the panel must switch the
    // distances off while opening, without a call from outside.
    m_contour->GetBlendFinish()->GetDriveMode()->SetProperty("mode", 1);
    open({193});
    EXPECT_FALSE(dialog()->GetBlendFinishCutBand()->IsOffsetCompsAvailable());
    EXPECT_FALSE(dialog()->GetBlendFinishCutBand()->GetBottomDistance()->is_visible());
}

TEST_F(BladePanelsTest, TheCutOrderIsBoundToTheMillingCutParameters)
{
    driveBlades(150);
    open({182});
    BladeFinishCutOrderCi* order = dialog()->GetBladeFinishCutOrder();
    ASSERT_NE(order->GetCutOrderComp(), nullptr);
    user_sets(order->GetCutOrderComp(), "Depth First");
    // The value is stored in the milling cut parameters and not in a blade builder, so changing
    // the drive method's builders alone would not carry it along.
    EXPECT_EQ(m_cut->GetCutOrder(), 1);
}

// With a drive method outside the multi-blade family the items are requested but no panels are
// made. The getters then return null, so code that refreshes one panel from another has to check
// before using it.
TEST_F(BladePanelsTest, AnotherDriveMethodMakesNoMultiBladePanels)
{
    driveBlades(100);
    open({150, 153, 155, 176, 178, 179, 180, 182, 183, 193});
    EXPECT_EQ(dialog()->GetBladeRoughCutDirection(), nullptr);
    EXPECT_EQ(dialog()->GetBladeFinishStartPoint(), nullptr);
    EXPECT_EQ(dialog()->GetComponentCount(153), 0);
    EXPECT_EQ(dialog()->GetComponentCount(182), 0);
}

} // namespace Velkor::CamUI
