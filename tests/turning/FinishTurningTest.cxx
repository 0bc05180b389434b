/*
 * Checks what the finish turning dialog shows for each cut strategy, which item lists its
 * sub-dialogs run and how its buttons reach the builder and the legacy calls. The fixture attaches
 * cut parameters to a finish builder, and the tests adjust either of them before open() creates
 * the dialog. Presses go through the session, and their effects are read from the builder, the
 * data object, the recorded item lists and the call log. Those records grow during a test, so
 * repeated runs are located by a size taken before the press.
 */
#include <memory>
#include <string>
#include <vector>

#include "DialogFixture.hxx"
#include "artisan/FinishTurningBuilder.hxx"
#include "artisan/TurnAvoidanceBuilders.hxx"
#include "blocks/PointConstruct.hxx"
#include "cutting/CamUI_TurnRoughFinishDwell.hxx"
#include "cutting/CamUI_TurnRoughFinishMachiningSequence.hxx"
#include "cutting/CamUI_TurnRoughFinishStopAt.hxx"
#include "frameset/Widgets.hxx"
#include "navis/ParamDialogs.hxx"
#include "noncutting/CamUI_TurnAvoidanceApproach.hxx"
#include "noncutting/CamUI_TurnAvoidanceDeparture.hxx"
#include "noncutting/CamUI_TurnAvoidancePathPointsList.hxx"
#include "scribe/Journal.hxx"
#include "turning/CamUI_FinishTurning.hxx"

namespace Velkor::CamUI {

namespace {
namespace FTB = Velkor::CamBuilder;
}

// Owns the cut parameters, which TearDown deletes. The finish builder comes from
// useParameterObject and is not deleted in this class.
class FinishTurningTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        m_finish = useParameterObject<FTB::FinishTurningBuilder>("Velkor::CamBuilder::FinishTurningBuilder",
                                                                 "FINISH_TURN_OD_1", "FINISH_TURN_OD",
                                                                 "Finish Turn OD", "Velkor::TFOPR");
        m_cut = host_create<FTB::TurnCutParameters>("Velkor::CamBuilder::TurnCutParameters");
        m_cut->SetParamObject(m_param);
        // From here on a strategy set through m_cut is what the builder's dialog works with, so
        // the tests never set it on m_finish.
        m_finish->SetCutParameters(m_cut);
        // Set to true at the start so that the edit test can tell whether a press clears it.
        m_data->SetCommitBuilderOnApply(true);
    }

    // The order matters: the dialog goes first because it works on the cut parameters, these go
    // next, and the base cleans up last.
    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_cut);
        DialogTest::TearDown();
    }

    // Starts a new session on exactly these ids. The old session is dropped before its item list
    // is replaced, and pointers into the earlier dialog end with it.
    FinishTurning* open(std::initializer_list<int> codes)
    {
        m_session.reset();
        m_items = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{});
        for (int code : codes)
            m_items->add(code);
        DialogTest::open(*m_items, "Velkor::CamUI::FinishTurning");
        return static_cast<FinishTurning*>(m_session->dialog());
    }

    FinishTurning* dialog() const { return static_cast<FinishTurning*>(m_session->dialog()); }
    // Delivers the event alone, without changing a value first, which is all a button needs.
    void press(Velkor::UICOMP* button) { m_session->deliver(button); }
    // The rough and finish base makes the custom boundary row.
    bool hasCustomBoundaryButtons() const
    {
        // The boundary tests assert this before they follow either pointer.
        return dialog()->GetCustomBoundaryEdit() && dialog()->GetCustomBoundaryDisplay();
    }

    FTB::FinishTurningBuilder* m_finish = nullptr;
    FTB::TurnCutParameters* m_cut = nullptr;
    std::unique_ptr<ItemList> m_items;
};

// Presses both buttons under three strategies and expects identical lists each time. Strategies 0,
// 3 and 7 differ in the main dialog, showing the stop position alone, stop position and sequence,
// and neither, so the lists are shown not to follow them.
TEST_F(FinishTurningTest, TheSubDialogsRunTheirFixedListsWhateverTheStrategy)
{
    // Each entry is an id, a space and a title, so an entry without a title still ends in a space.
    const std::vector<std::string> cutting = {
        "1010 Strategy", "1020 ", "1017 Cutting", "134 ", "146 ", "1018 ", "1017 Cut Constraints", "131 ", "132 ",
        "1018 ", "1019 Cutter Clearance Angles", "141 ", "1018 ", "1015 ", "1011 ",
        "1010 Stock", "1020 ", "1017 Finish Stock", "133 ", "1018 ", "1019 Blank Stock", "126 ", "1018 ",
        "1017 Tolerances ", "4037 ", "1018 ", "1015 ", "1011 ",
        "1010 Corners", "1020 ", "1017 Path Shape in Corners", "129 ", "130 ", "142 ", "1018 ", "1015 ", "1011 ",
        "1010 Contour Types", "1020 ", "1017 Face and Diameter Range", "128 ", "127 ", "1018 ", "1015 ", "1011 ",
        "1010 Test Cut", "1020 ", "147 ", "1015 ", "1011 "};
    const std::vector<std::string> nonCutting = {
        "1010 Engage", "1020 ", "135 ", "1015 ", "1011 ",
        "1010 Retract", "1020 ", "136 ", "1015 ", "1011 ",
        "1010 ##01Clearance", "1020 ", "1017 Clearance Planes", "5013 ", "1018 ", "1017 Workpiece Clearance",
        "137 ", "1018 ", "1015 ", "1011 ",
        "1010 Approach", "1020 ", "1017 ##03From Point", "5001 ", "1018 ", "1017 Motion to Start Point", "5002 ",
        "1018 ", "1017 Approach Path", "5003 ", "1018 ", "1017 Motion to Start of Engage", "5004 ", "1018 ",
        "1015 ", "1011 ",
        "1010 Departure", "1020 ", "1017 Departure Path", "5005 ", "1018 ",
        "1017 Motion to Return Point / Clearance Plane", "5006 ", "1018 ", "1017 Motion to Gohome Point", "5007 ",
        "1018 ", "1015 ", "1011 ",
        "1010 Local Return", "1020 ", "1017 Local Return for Profile ", "138 ", "1018 ", "1015 ", "1011 ",
        "1010 More", "1020 ", "1017 Prefer Direct Motion", "5019 ", "1018 ", "1017 Additional Checking", "5020 ",
        "1018 ", "1017 Cutter Compensation", "4246 ", "1018 ", "1015 ", "1011 "};
    // Guards the expected tables themselves: an entry lost or added while editing them stops the
    // test here.
    ASSERT_EQ(cutting.size(), 50u);
    ASSERT_EQ(nonCutting.size(), 69u);
    for (int strategy : {0, 3, 7}) {
        // The records of this pass start at this index, in the order of the presses: cutting
        // first, non-cutting second.
        const std::size_t before = navis::component_dialog_items().size();
        m_cut->GetTrfoperCutMethodBuilder()->SetValue(strategy);
        open({TurningOperation::CuttingItem, TurningOperation::NonCuttingItem});
        // The buttons of the dialog run them: the dialog sees their events.
        press(dialog()->GetCuttingButton());
        press(dialog()->GetNonCuttingButton());
        ASSERT_EQ(navis::component_dialog_items().size(), before + 2) << strategy;
        EXPECT_EQ(navis::component_dialog_items()[before], cutting) << strategy;
        EXPECT_EQ(navis::component_dialog_items()[before + 1], nonCutting) << strategy;
    }
    std::vector<std::string> pools;
    for (const auto& call : standin::calls("CMEM_private_create_pool"))
        if (call.args.find("Finish Turning") != std::string::npos)
            pools.push_back(call.args);
    // Three strategies with two sub-dialogs each make six pools. The check is fatal because the
    // first two are indexed below.
    ASSERT_EQ(pools.size(), 6u);
    EXPECT_NE(pools[0].find("Finish Turning Cutting dialog pool"), std::string::npos);
    EXPECT_NE(pools[1].find("Finish Turning Non Cutting dialog pool"), std::string::npos);
}

TEST_F(FinishTurningTest, TheStopPositionAndTheSequenceShowForTheirFinishStrategies)
{
    // The stop position is hidden only for strategies 5 and 7, and the sequence shows only for 2
    // and 3. Both widgets exist in every row; the strategy changes their visibility.
    const struct {
        int strategy;
        bool stopAt;
        bool sequence;
    } cases[] = {
        {0, true, false}, {1, true, false}, {2, true, true},   {3, true, true},
        {4, true, false}, {5, false, false}, {6, true, false}, {7, false, false},
    };
    for (const auto& c : cases) {
        m_cut->GetTrfoperCutMethodBuilder()->SetValue(c.strategy);
        open({RoughFinishTurning::StopAtItem, RoughFinishTurning::MachiningSequenceItem});
        EXPECT_EQ(dialog()->GetStopAt()->is_visible(), c.stopAt) << c.strategy;
        EXPECT_EQ(dialog()->GetMachiningSequence()->is_visible(), c.sequence) << c.strategy;
    }
}

// Both buttons are made whatever the builder answers; the answer decides only whether they can be
// pressed.
TEST_F(FinishTurningTest, TheCustomBoundaryButtonsFollowTheBuildersAnswer)
{
    for (bool editable : {true, false}) {
        m_finish->SetCustomBoundaryEditable(editable);
        open({RoughFinishTurning::CustomBoundaryItem});
        ASSERT_TRUE(hasCustomBoundaryButtons());
        EXPECT_EQ(dialog()->GetCustomBoundaryEdit()->is_sensitive(), editable);
        EXPECT_EQ(dialog()->GetCustomBoundaryDisplay()->is_sensitive(), editable);
        // A lower bound, since the number of questions is not fixed here and the log carries over
        // from the first pass.
        EXPECT_GE(standin::count("RoughFinishTurningBuilder::AskCustomBoundaryEditable"), 1u);
    }
}

// Display only draws, while edit commits, opens the legacy editor and asks for a rebuild of the
// dialog. Two display presses and one edit therefore leave one commit, one edit call and two
// display calls.
TEST_F(FinishTurningTest, EditCommitsWithValidationRestoredKeepsCommitOnApplyAndMakesTheLegacyObjectOnce)
{
    open({RoughFinishTurning::CustomBoundaryItem});
    ASSERT_TRUE(hasCustomBoundaryButtons());
    // Counted after opening, so the object made at that time is already included and the presses
    // must add none.
    const std::size_t legacyObjects = standin::count("UI_CAM_create_ui_obj");
    press(dialog()->GetCustomBoundaryDisplay());
    press(dialog()->GetCustomBoundaryDisplay());
    // The legacy object the dialog made when it opened serves every press.
    EXPECT_EQ(standin::count("UI_CAM_create_ui_obj"), legacyObjects);
    press(dialog()->GetCustomBoundaryEdit());
    EXPECT_EQ(standin::count("JAM:Builder 1"), 1u);
    EXPECT_FALSE(m_finish->GetSkipValidationOnCommit());
    EXPECT_EQ(standin::count("UI_TFOPR__edit_inherited_geom"), 1u);
    EXPECT_EQ(standin::count("UI_TFOPR__display_inherited_geom"), 2u);
    EXPECT_TRUE(m_data->GetRebuildDialog());
    // Nothing commits what is edited after the legacy edit but Apply.
    EXPECT_TRUE(m_data->GetCommitBuilderOnApply());
}

// The commit comes before the legacy editor, so a refusal ends the press there: no editor opens,
// no rebuild is requested, and the skip flag is still put back.
TEST_F(FinishTurningTest, ARefusedCommitOpensNoLegacyEditorAndLeavesValidationOn)
{
    open({RoughFinishTurning::CustomBoundaryItem});
    ASSERT_TRUE(hasCustomBoundaryButtons());
    scribe::refuse("Builder", 1, 1576033, 1);
    press(dialog()->GetCustomBoundaryEdit());
    EXPECT_EQ(standin::count("UI_TFOPR__edit_inherited_geom"), 0u);
    EXPECT_FALSE(m_finish->GetSkipValidationOnCommit());
    EXPECT_FALSE(m_data->GetRebuildDialog());
}

TEST_F(FinishTurningTest, TheFinishDwellIsTitledForTheFinishCut)
{
    open({RoughFinishTurning::FinishDwellItem});
    ASSERT_NE(dialog()->GetFinishDwell(), nullptr);
    EXPECT_STREQ(dialog()->GetFinishDwell()->GetModeComp()->ask_label(), "Dwell after Finish Cut");
}

TEST_F(FinishTurningTest, AfterAHijackTheApproachAndDeparturePathPointsShowTheirBuilders)
{
    // The dialog opens before any points exist, so its lists can fill only when on_hijack() reads
    // the builders again.
    open({TurningOperation::AvoidanceApproachItem, TurningOperation::AvoidanceDepartureItem});
    FTB::NcmTurningBuilder* ncm = m_finish->GetNcmTurningBuilder();
    const double at[3] = {10, 20, 0};
    FTB::TurnAvoidancePathPoint point;
    point.point = blocks::make_point(at, 3, true);
    // One point entered twice must give two rows, so duplicates are not merged. The approach gets
    // two and the departure one, which would expose lists attached to the wrong builder.
    ncm->GetAvoidanceApproachBuilder()->GetApproachPathPointsBuilder()->SetPoints({point, point});
    ncm->GetAvoidanceDepartureBuilder()->GetDeparturePathPointsBuilder()->SetPoints({point});
    dialog()->on_hijack();
    EXPECT_EQ(dialog()->GetAvoidanceApproach()->GetPathPointsList()->GetCamList()->ask_comps().size(), 2u);
    EXPECT_EQ(dialog()->GetAvoidanceDeparture()->GetPathPointsList()->GetCamList()->ask_comps().size(), 1u);
}

TEST_F(FinishTurningTest, WithoutABuilderTheDialogAsksTheOperationCollectionForOne)
{
    // Swaps the fixture's data object for one without a builder, so that opening has to request
    // one. The replacement starts empty and needs the parameter object and title again.
    OM_delete_object(m_data);
    m_data = CstdBuilderDataObjectFactory::Create(nullptr);
    m_data->SetParamObject(m_param);
    m_data->SetTitle("Finish Turn OD");
    open({RoughFinishTurning::StopAtItem});
    ASSERT_EQ(standin::count("JAM:CAM.OperationCollection 23"), 1u);
    EXPECT_TRUE(IsA(dialog()->GetBuilder(), Velkor::CamBuilder::FinishTurningBuilderClassId));
}

// The sub-dialogs run on the dialog's own builder, each with its title, cue
// and help context ("Cut Regions" has none).
TEST_F(FinishTurningTest, EachSubDialogCarriesItsTitleCueAndHelpContext)
{
    const struct {
        const char* name;
        // A plain function pointer, which the lambdas convert to because they capture nothing. It
        // is applied after open(), since the button does not exist before.
        Velkor::UICOMP_button* (*button)(const FinishTurning&);
        const char* title;
        const char* cue;
        const char* help;
    } cases[] = {
        {"cutting", [](const FinishTurning& d) { return d.GetCuttingButton(); }, "Cutting Parameters",
         "Specify cutting parameters", "UI_CAM_TURN_FINISH_CUTTING"},
        {"non-cutting", [](const FinishTurning& d) { return d.GetNonCuttingButton(); }, "Non Cutting Moves",
         "Specify non cutting parameters", "UI_CAM_TURN_FINISH_NON_CUT"},
        {"cut regions", [](const FinishTurning& d) { return d.GetCutRegionsEdit(); }, "Cut Regions",
         "Specify containment parameters", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open({TurningOperation::CuttingItem, TurningOperation::NonCuttingItem, RoughFinishTurning::CutRegionsItem});
        std::string title, cue, help;
        bool sameBuilder = false;
        // Registered before the press, because the sub-dialog runs within it. The callback copies
        // the texts out while that dialog is open, so nothing is read from it after the press
        // returns.
        frameset::drive_next_dialog([&](frameset::Session& session) {
            auto* sub = static_cast<FinishTurning*>(session.dialog());
            title = sub->GetDataObject()->GetTitle();
            cue = sub->GetDataObject()->GetCue();
            help = sub->GetDataObject()->GetHelpContext();
            // Both sides are compared as JAX_BUILDER pointers. The flag starts false, so the test
            // also fails if the callback never ran.
            sameBuilder = sub->GetBuilder() == static_cast<Velkor::JAX_BUILDER*>(m_finish);
        });
        const std::size_t before = navis::component_dialog_items().size();
        Velkor::UICOMP_button* button = c.button(*dialog());
        ASSERT_NE(button, nullptr);
        press(button);
        // Exactly one more recorded list shows that the press ran one sub-dialog.
        ASSERT_EQ(navis::component_dialog_items().size(), before + 1);
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(cue, c.cue);
        EXPECT_EQ(help, c.help);
        EXPECT_TRUE(sameBuilder);
    }
}

} // namespace Velkor::CamUI
