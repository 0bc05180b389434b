/*
 * Checks how the panels of a flowcut drive dialog show, hide, offer and write their values as the
 * flowcut type, the cut patterns and the operation change. A test first puts values into the
 * builders, then opens the dialog on a list of item numbers or refreshes an open one with
 * UpdateDialog, and reads visibility, options and values from the panels' components. User edits
 * go through user_sets, and their effect is read back from the containments, the logged journal
 * calls and the logged errors. containment(false) is the non-steep side and containment(true) the
 * steep one; both hang on the one flow() builder that holds the type.
 */
#include "drive/BoundaryFlowFixture.hxx"

#include <string>
#include <vector>

#include "Probes.hxx"
#include "artisan/Inheritable.hxx"
#include "contora/FlowCut.hxx"
#include "cutting/CamUI_CutPattern.hxx"
#include "drive/CamUI_FlowCutDirectionCi.hxx"
#include "drive/CamUI_FlowCutPocketDirection.hxx"
#include "drive/CamUI_FlowEditCi.hxx"
#include "drive/CamUI_FlowMaxConcavCi.hxx"
#include "drive/CamUI_FlowNumPassCi.hxx"
#include "drive/CamUI_FlowOffsetModeCi.hxx"
#include "drive/CamUI_FlowOutputTypeCi.hxx"
#include "drive/CamUI_FlowOverlapDistCi.hxx"
#include "drive/CamUI_FlowRefToolFactCi.hxx"
#include "drive/CamUI_FlowSequenceCi.hxx"
#include "drive/CamUI_FlowSteepContainCi.hxx"
#include "drive/CamUI_FlowSteepCutDirectCi.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableInt.hxx"
#include "kernos/Error.hxx"
#include "machina/ParamValues.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

class FlowPanelsTest : public BoundaryFlowTest {
protected:
    void SetUp() override
    {
        BoundaryFlowTest::SetUp();
        // Patterns 10 and 29 are offered to their sides under types 0, 1 and 2 alike, so a change
        // of type gives no cause to replace them. A test that needs another pattern sets it before
        // it opens the dialog.
        containment(false)->GetDpmCutPatternBuilder()->SetCutPattern(10);
        containment(true)->GetDpmCutPatternBuilder()->SetCutPattern(29);
    }
    SurfaceContour* openAll()
    {
        // A test that must keep some panels out passes open() its own shorter list, since a panel
        // that is present may change the builders.
        return open({50, 57, 117, 53, 55, 56, 116, 184, 185, 187, 188, 118, 189, 190, 58, 78, 79, 92});
    }
    // This writes to the builder and not through the panel's choice, so a test opens the dialog or
    // calls UpdateDialog afterwards, before it reads a panel.
    void setType(int type) { flow()->SetProperty("flow_offset_mode", type); }
    // The cut patterns the item's panel offers a user.
    std::vector<int> offered(CutPattern* panel) const
    {
        std::vector<int> options;
        // Asking by rising index gives an ascending list without duplicates, so the expected lists
        // must be written in ascending order too, as {0, 10, 29}.
        for (int i = 0; i < CutPatternCount; ++i)
            if (panel->GetCutPatternComp()->offers(i))
                options.push_back(i);
        return options;
    }
};

TEST_F(FlowPanelsTest, TheFlowcutTypeDecidesWhichFieldsShow)
{
    const struct {
        // Type 0 is what the choice "Single Pass" stores, as the pattern reset test shows. It
        // hides all four fields, type 1 shows passes and sequencing, and type 2 trades the passes
        // for overlap and reference tool.
        int type;
        bool trueReferenceTool;
        bool passes, overlap, referenceTool, sequencing;
    } cases[] = {
        {0, false, false, false, false, false},
        {1, false, true, false, false, true},
        {2, false, false, true, true, true},
    };
    // Opened once, ahead of the loop, so the later types have to reach the panels through
    // UpdateDialog alone.
    openAll();
    for (const auto& c : cases) {
        setType(c.type);
        dialog()->UpdateDialog();
        EXPECT_EQ(dialog()->GetFlowNumPass(false)->GetPassesComp()->is_visible(), c.passes) << c.type;
        EXPECT_EQ(dialog()->GetFlowOverlap()->GetOverlapComp()->is_visible(), c.overlap) << c.type;
        EXPECT_EQ(dialog()->GetFlowReferenceTool()->GetDiameterComp()->is_visible(), c.referenceTool) << c.type;
        EXPECT_EQ(dialog()->GetFlowSequence(false)->GetSequenceComp()->is_visible(), c.sequencing) << c.type;
    }
}

// The host's answer is asked once and kept for the library's life.
TEST_F(FlowPanelsTest, WithTheTrueReferenceToolTheDiameterStaysHidden)
{
    // This has to precede openAll, because the first question fixes the answer for the rest of the
    // test.
    contora::set_true_reference_tool(true);
    setType(2);
    openAll();
    EXPECT_FALSE(dialog()->GetFlowReferenceTool()->GetDiameterComp()->is_visible());
    // The type is still 2, which by itself would show the diameter, so only the answer kept from
    // the first opening can hide it now.
    contora::set_true_reference_tool(false);
    open({78});
    EXPECT_FALSE(dialog()->GetFlowReferenceTool()->GetDiameterComp()->is_visible()) << "the kept answer";
    EXPECT_EQ(standin::count("SCOPR_is_fcut_using_true_ref_tool"), 1u);
}

TEST_F(FlowPanelsTest, CutDirectionFollowsPatternAndSequencing)
{
    // On the non-steep side pattern 11 depends on the sequencing: InsideOut hides the direction,
    // InsideOutAlternate shows it. On the steep side pattern 11 stays hidden even when
    // alternating, and pattern 10, shown for non-steep, is hidden.
    const struct {
        bool steep;
        int pattern;
        int sequencing;
        bool shown;
    } cases[] = {
        {false, 11, InsideOut, false},
        {false, 11, InsideOutAlternate, true},
        {false, 14, OutsideInAlternate, true},
        {false, 10, InsideOut, true},
        {false, 2, InsideOut, true},
        {false, 27, InsideOut, false},
        {true, 2, InsideOut, true},
        {true, 26, InsideOut, true},
        {true, 10, InsideOut, false},
        {true, 11, InsideOutAlternate, false},
    };
    // Without the cut patterns' items nothing takes Follow Periphery away.
    setType(2);
    // Pattern 2 is in neither list offered for type 2, so with openAll the pattern panels could
    // replace it before the direction is checked.
    open({116, 188});
    for (const auto& c : cases) {
        containment(c.steep)->GetDpmCutPatternBuilder()->SetCutPattern(c.pattern);
        containment(c.steep)->GetSequence()->SetProperty("type", c.sequencing);
        dialog()->UpdateDialog();
        EXPECT_EQ(dialog()->GetFlowCutDirection(c.steep)->GetDirectionComp()->is_visible(), c.shown)
            << c.steep << " " << c.pattern << " " << c.sequencing;
    }
}

TEST_F(FlowPanelsTest, SteepCutDirectionShowsForZigAndTheCrosscutPatterns)
{
    setType(2);
    open({118, 190});
    for (int pattern : {0, 2, 10, 11, 14, 26, 27, 28, 29}) {
        containment(true)->GetDpmCutPatternBuilder()->SetCutPattern(pattern);
        dialog()->UpdateDialog();
        // Pattern 2 is the opposite case: it hides the steep cut direction and shows the pocket
        // direction. Pattern 10 does the reverse, and 29 shows neither.
        const bool shown = pattern == 10 || pattern == 26 || pattern == 27 || pattern == 28;
        EXPECT_EQ(dialog()->GetFlowSteepCutDirect()->GetDirectionComp()->is_visible(), shown) << pattern;
        EXPECT_EQ(dialog()->GetFlowPocketDirection(true)->GetPocketDirectionComp()->is_visible(), pattern == 2)
            << pattern;
    }
}

TEST_F(FlowPanelsTest, EachContainmentOffersTheCutPatternsOfTheFlowcutType)
{
    // Each higher type extends the list: type 1 adds 11 and 14, type 2 adds 26, 27 and 28. Pattern
    // 29 is offered on the steep side only.
    const struct {
        int type;
        std::vector<int> nonSteep, steep;
    } cases[] = {
        {0, {0, 10}, {0, 10, 29}},
        {1, {0, 10, 11, 14}, {0, 10, 11, 14, 29}},
        {2, {0, 10, 11, 14, 26, 27, 28}, {0, 10, 11, 14, 26, 27, 28, 29}},
    };
    for (const auto& c : cases) {
        setType(c.type);
        openAll();
        EXPECT_EQ(offered(dialog()->GetFlowCutPattern()), c.nonSteep) << c.type;
        EXPECT_EQ(offered(dialog()->GetFlowSteepCutPattern()), c.steep) << c.type;
    }
}

// A pattern the new type no longer offers gives way, through the journal.
TEST_F(FlowPanelsTest, ChangingTheFlowcutTypeResetsAPatternNoLongerOffered)
{
    setType(2);
    // Type 2 offers 27 and 11, so both survive the opening. Type 0 offers neither, so the sides
    // fall back to 10 and 29 with one journalled write each, hence the count of 2.
    containment(false)->GetDpmCutPatternBuilder()->SetCutPattern(27);
    containment(true)->GetDpmCutPatternBuilder()->SetCutPattern(11);
    openAll();
    user_sets(dialog()->GetFlowOffsetMode()->GetTypeComp(), "Single Pass");
    EXPECT_EQ(flow()->GetFlowCutType(), 0);
    EXPECT_EQ(containment(false)->GetCutPattern(), 10);
    EXPECT_EQ(containment(true)->GetCutPattern(), 29);
    EXPECT_EQ(dialog()->GetFlowCutPattern()->GetCutPatternComp()->ask_value(), 10);
    EXPECT_EQ(dialog()->GetFlowSteepCutPattern()->GetCutPatternComp()->ask_value(), 29);
    EXPECT_EQ(standin::count("JAM:CAM.CutPatternBuilder 1"), 2u);
    EXPECT_FALSE(dialog()->GetFlowNumPass(false)->GetPassesComp()->is_visible());
}

TEST_F(FlowPanelsTest, ASteepCutDirectionIsWrittenThroughTheJournalAndRefreshesTheDialog)
{
    setType(2);
    containment(true)->GetDpmCutPatternBuilder()->SetCutPattern(10);
    openAll();
    // Counted after the opening, so that only calls caused by the edit can raise the number.
    const std::size_t refreshes = standin::count("UICOMP::set_visibility");
    user_sets(dialog()->GetFlowSteepCutDirect()->GetDirectionComp(), "High to Low");
    EXPECT_EQ(containment(true)->GetSteepCutDirection(), 1);
    const auto writes = standin::calls("JAM:CAM.FlowCutSteepContainment 1");
    ASSERT_EQ(writes.size(), 1u);
    // The journal entry carries the containment's tag and then the new value: "High to Low" is
    // written as 1.
    EXPECT_EQ(writes[0].args, std::to_string(OM_ask_object_tag(containment(true))) + ", 1");
    EXPECT_GT(standin::count("UICOMP::set_visibility"), refreshes) << "every item is refreshed";
}

TEST_F(FlowPanelsTest, ARefusedSteepCutDirectionIsShownAndTheContainmentsValueComesBack)
{
    setType(2);
    containment(true)->GetDpmCutPatternBuilder()->SetCutPattern(26);
    containment(true)->SetSteepCutDirection(2);
    // Set after the 2 is stored, so that this value is in place before writes are refused. A
    // refused write is reported once through UIFW::error, unlike the raised one in the next test,
    // which leaves deliver as an exception.
    containment(true)->RefuseSteepCutDirectionWrites(3770113);
    openAll();
    EXPECT_EQ(dialog()->GetFlowSteepCutDirect()->GetDirectionComp()->ask_value(), 2);
    user_sets(dialog()->GetFlowSteepCutDirect()->GetDirectionComp(), "##08Mixed");
    ASSERT_EQ(standin::calls("UIFW::error").size(), 1u);
    EXPECT_EQ(shown_error(standin::calls("UIFW::error")[0]), "3770113, \"\", 0");
    EXPECT_EQ(dialog()->GetFlowSteepCutDirect()->GetDirectionComp()->ask_value(), 2);
    EXPECT_EQ(containment(true)->GetSteepCutDirection(), 2);
}

// Raised, the write leaves the containment's direction: the choice shows it
// again and the error goes on to the host.
TEST_F(FlowPanelsTest, ARaisedSteepCutDirectionShowsTheContainmentsValue)
{
    setType(2);
    containment(true)->GetDpmCutPatternBuilder()->SetCutPattern(26);
    containment(true)->SetSteepCutDirection(2);
    openAll();
    UICOMP_enum* choice = dialog()->GetFlowSteepCutDirect()->GetDirectionComp();
    scribe::refuse("CAM.FlowCutSteepContainment", 1, 77, 1, scribe::Refusal::Raise);
    std::string problem;
    // Changing the choice and delivering the event are separate steps here, so EXPECT_THROW covers
    // the delivery alone.
    ASSERT_TRUE(frameset::user_sets(choice, "##08Mixed", problem)) << problem;
    EXPECT_THROW(m_session->deliver(choice), Velkor::Error::Exception);
    EXPECT_EQ(choice->ask_value(), 2);
    EXPECT_EQ(containment(true)->GetSteepCutDirection(), 2);
    EXPECT_EQ(standin::count("UIFW::error"), 0u);
}

TEST_F(FlowPanelsTest, AnOperationWithoutANumberOfCutsStartsAtOneStepoverPerSide)
{
    setType(1);
    containment(false)->GetOffsetsNumBuilder()->SetValue(4);
    containment(true)->GetOffsetsNumBuilder()->SetValue(4);
    machina::set_param_int(m_param, FlowNumPassCi::NumberOfCutsParameter, 3);
    open({55});
    EXPECT_EQ(containment(false)->GetOffsetsNumBuilder()->GetValue(), 4);
    // With the parameter at 3 the opening left the 4 alone; at 0 it overwrites the 4 with 1. Item
    // 187 joins the list so that the steep side is started as well.
    machina::set_param_int(m_param, FlowNumPassCi::NumberOfCutsParameter, 0);
    open({55, 187});
    EXPECT_EQ(containment(false)->GetOffsetsNumBuilder()->GetValue(), 1);
    EXPECT_EQ(containment(true)->GetOffsetsNumBuilder()->GetValue(), 1);
}

// "Inward" stands only until the binding shows what the containment holds.
TEST_F(FlowPanelsTest, PatternDirectionShowsWhatTheContainmentHolds)
{
    containment(false)->GetDpmCutPatternBuilder()->SetCutPattern(2);
    open({184});
    UICOMP_enum* direction = dialog()->GetFlowPocketDirection(false)->GetPocketDirectionComp();
    EXPECT_TRUE(direction->is_visible());
    // Compared with the containment's own value rather than a literal, as the test sets no
    // direction before this point.
    EXPECT_EQ(direction->ask_value(), containment(false)->GetPatternDirection());
    user_sets(direction, "Inward");
    EXPECT_EQ(containment(false)->GetPatternDirection(), 1);
}

TEST_F(FlowPanelsTest, TheSteepContainmentChoiceStaysHiddenAndTheOutputTogglesNeedASurfaceContourOperation)
{
    openAll();
    EXPECT_FALSE(dialog()->GetFlowSteepContainment()->GetContainmentComp()->is_visible());
    EXPECT_TRUE(dialog()->GetFlowSteepContainment()->GetSteepAngleComp()->is_visible());
    EXPECT_TRUE(dialog()->GetFlowCutOrder()->GetCutOrderComp()->is_visible());
    EXPECT_TRUE(dialog()->GetFlowOutputType()->GetContactBoundaryComp()->is_visible());

    useOperation("Velkor::OPR");
    // These two items are created outside any dialog, so the test itself initialises them with the
    // flow builder and deletes them at the end.
    auto* cutOrder = create<FlowEditCi>("Velkor::CamUI::FlowEditCi");
    cutOrder->InitCreate(flow());
    EXPECT_FALSE(cutOrder->GetCutOrderComp()->is_visible());
    auto* output = create<FlowOutputTypeCi>("Velkor::CamUI::FlowOutputTypeCi");
    output->InitCreate(flow());
    EXPECT_FALSE(output->GetContactBoundaryComp()->is_visible());
    EXPECT_FALSE(output->GetToolEndBoundaryComp()->is_visible());
    OM_delete_object(cutOrder);
    OM_delete_object(output);
}

TEST_F(FlowPanelsTest, FocusOnTheCutDirectionShowsThePictureOfTheDirection)
{
    containment(false)->SetProperty("flow_cut_direction", 2);
    openAll();
    FlowCutDirectionCi* panel = dialog()->GetFlowCutDirection(false);
    frameset::user_focuses(panel->GetDirectionComp());
    // The number in the picture's name is not the stored value: direction 2 gives picture 1. After
    // the edit the picture follows the new choice without a second focus.
    EXPECT_STREQ(dialog()->AskImageForActiveChild(panel), "cd_cut_direction_1");
    user_sets(panel->GetDirectionComp(), "##07Mixed");
    EXPECT_STREQ(dialog()->AskImageForActiveChild(panel), "cd_cut_direction_4");
}

} // namespace Velkor::CamUI
