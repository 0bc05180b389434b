// The Cut Levels dialog as a user works in it: what it shows on opening,
// the range and cut-level types, the common depth per cut, the distance cut
// below the last range, the listing, the drawn levels and OK.
#include "cutting/CutLevelFixture.hxx"

#include "blocks/Selection.hxx"
#include "cutting/CamUI_CutLevelJournal.hxx"
#include "forma/Commands.hxx"
#include "cutting/CamUI_MultipleStepoverList.hxx"
#include "cutting/CamUI_Stepover.hxx"
#include "cutting/CamUI_StockPerPassList.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "machina/CutLevelData.hxx"
#include "machina/Geometry.hxx"
#include "frameset/GraphicsDisplay.hxx"
#include "numera/Tolerance.hxx"
#include "scribe/Journal.hxx"
#include "toolbelt/ListingWindow.hxx"

namespace Velkor::CamUI {

namespace {

// The scripted reply to a modal box that turns the warning down. One script serves one box: the
// tests repeat the same change without a script, and then it goes through.
constexpr int DeclineWarning = -3;

} // namespace

// Adds short ways to the common depth per cut and the distance below the last range, on top of the
// operation with three ranges that the base fixture makes.
class CutLevelDialogTest : public CutLevelTest {
protected:
    Velkor::CamBuilder::DepthPerCut* common() const { return m_builder->GetDepthPerCutBuilder(); }
    // The "##26Constant" method's distance of the common depth per cut.
    Velkor::UICOMP_double* commonDistance() const
    {
        // The field is looked up by its label on every call. shownWidget passes over hidden
        // widgets, so this gives null while the depth per cut panel is hidden; call it only when
        // the panel shows this method.
        return static_cast<Velkor::UICOMP_double*>(shownWidget(dialog()->GetDepthPerCut(), "Maximum Distance"));
    }
    Velkor::UICOMP_enum* commonUnit() const
    {
        // The unit list is a sibling of the distance field, reached through their common parent.
        // It needs commonDistance to find its field, as the result is used without a null test.
        return static_cast<InheritableToolDep*>(commonDistance()->ask_parent())->GetIntent();
    }
    Velkor::UICOMP_double* distanceBelow() const { return dialog()->GetDistanceBelow()->GetDoubleValue(); }
};

TEST_F(CutLevelDialogTest, OpensTitledOnTheBuilderItWasGiven)
{
    open();
    EXPECT_STREQ(dialog()->ask_title(), "Cut Levels");
    EXPECT_STREQ(dialog()->ask_cue(), "Specify Depth per Cut and Range Depth");
    EXPECT_STREQ(dialog()->ask_help_context(), "UI_CAM_CLV");
    EXPECT_EQ(dialog()->GetRangeTypeComp()->ask_value(), RangeTypeUserDefined);
    EXPECT_EQ(dialog()->GetRangeTypeComp()->ask_bitmaps(),
              (std::vector<std::string>{"levels_auto", "levels_user", "levels_none"}));
    EXPECT_STREQ(dialog()->GetDepthPerCut()->GetStepoverTypeComp()->ask_label(), "Common Depth per Cut");
    EXPECT_EQ(commonDistance()->ask_value(), 5.0);
    EXPECT_FALSE(dialog()->GetBottomGroup()->ask_expanded());
    EXPECT_TRUE(dialog()->GetPreviewBlock()->is_visible());
    // The dialog starts the user in the first range's depth selection and not in the range type at
    // its top.
    EXPECT_EQ(dialog()->ask_default_focus(), row(0)->AskRangeSelection());
    // The dialog has to be gone before the check, which shows that closing it does not delete the
    // builder.
    m_session.reset();
    EXPECT_TRUE(Velkor::OM::registry::is_live(m_builder)) << "the builder stays its opener's";
}

// The road of the milling operation dialogs: "CAM.CutLevel" prepares the
// default levels, then the dialog opens by class name on the cut-level builder.
TEST_F(CutLevelDialogTest, AnOperationOpensItByClassNameOnItsCutLevelBuilder)
{
    ASSERT_EQ(JournalCutLevel(m_builder, Velkor::CamBuilder::CutLevelPrepareDefaults), 1);
    // The driver is registered before the command, because the command returns only when the
    // dialog has closed. It works on the dialog while that is open and leaves the closing to the
    // command's scripted or default answer.
    frameset::drive_next_dialog([this](frameset::Session& session) {
        auto* opened = static_cast<CutLevel*>(session.dialog());
        ASSERT_EQ(opened->GetBuilder(), m_builder);
        Velkor::UICOMP_list* rows = opened->GetRangeList()->GetListComp();
        std::string problem;
        ASSERT_TRUE(rows->user_edit(1, "Range Depth", "27", problem)) << problem;
        session.idle();
    });
    // -2 is the answer for OK, which has validated the builder once and kept the edited depth of
    // 27. The second run is scripted to end with -3, and the builder outlives both.
    EXPECT_EQ(UIFW_edit_command("Velkor::CamUI::CutLevel", m_builder, nullptr), -2);
    EXPECT_EQ(ranges()[1].first, 27.0);
    EXPECT_EQ(m_builder->validations(), 1);
    standin::script_answer("edit command", -3);
    EXPECT_EQ(UIFW_edit_command("Velkor::CamUI::CutLevel", m_builder, nullptr), -3);
    EXPECT_TRUE(Velkor::OM::registry::is_live(m_builder)) << "the builder stays its opener's";
}

TEST_F(CutLevelDialogTest, WithoutACutLevelBuilderNothingIsBuilt)
{
    // The session is given the operation itself instead of its cut-level builder. The dialog
    // object still exists, but it notes the error and leaves its blocks null, so only null checks
    // may follow.
    m_session = std::make_unique<frameset::Session>("Velkor::CamUI::CutLevel", m_param);
    EXPECT_EQ(standin::calls("ERROR_note").back().result, "Cut Level class received no builder object.");
    EXPECT_EQ(dialog()->GetRangeList(), nullptr);
}

TEST_F(CutLevelDialogTest, APlungeMillingOperationNamesItsLevelsPlungeLevels)
{
    // The type name has to be set before opening for the title to follow it.
    m_param->SetTypeName("PLUNGE_MILLING");
    open();
    EXPECT_STREQ(dialog()->ask_title(), "Plunge Levels");
}

TEST_F(CutLevelDialogTest, WhatIsShownFollowsTheRangeAndCutLevelTypes)
{
    open();
    EXPECT_FALSE(dialog()->GetTopOffComp()->is_visible());
    set(dialog()->GetCutLevelTypeComp(), "Only at Range Bottom");
    // With levels at range bottoms only, a depth per cut has no use: the common panel is hidden,
    // while the column in each row stays but cannot be edited.
    EXPECT_FALSE(dialog()->GetDepthPerCut()->is_visible());
    EXPECT_FALSE(row(0)->GetDepthPerCutComp()->is_sensitive());
    set(dialog()->GetCutLevelTypeComp(), "##19Constant");
    EXPECT_TRUE(dialog()->GetDepthPerCut()->is_visible());
    EXPECT_TRUE(commonDistance()->is_visible()) << "the panel's method fields are shown again";
    set(dialog()->GetRangeTypeComp(), "Single");
    EXPECT_TRUE(dialog()->GetTopOffComp()->is_visible());
    // A single range leaves nothing to add, so the list's add button is switched off along with
    // the change of type.
    EXPECT_FALSE(list()->ask_add_button_sensitivity());
}

TEST_F(CutLevelDialogTest, ARestrictedBuilderOffersOnlyASingleRange)
{
    // Both settings are made before opening, so the dialog builds its offer from a builder that is
    // already restricted and already holds a single range.
    m_builder->SetRestricted(true);
    m_builder->SetRangeType(Velkor::CamBuilder::CutLevel::Single);
    open();
    Velkor::UICOMP_enum* type = dialog()->GetRangeTypeComp();
    EXPECT_FALSE(type->offers(RangeTypeAutomatic));
    EXPECT_FALSE(type->offers(RangeTypeUserDefined));
    EXPECT_TRUE(type->offers(RangeTypeSingle));
    // The casts give the list one element type; the widgets are of different classes, and a braced
    // list of mixed pointer types would not compile here.
    for (Velkor::UICOMP* hidden : {static_cast<Velkor::UICOMP*>(dialog()->GetCutLevelTypeComp()),
                                   static_cast<Velkor::UICOMP*>(dialog()->GetDepthPerCut()),
                                   static_cast<Velkor::UICOMP*>(dialog()->GetTopOffComp()),
                                   static_cast<Velkor::UICOMP*>(dialog()->GetBottomGroup())})
        EXPECT_FALSE(hidden->is_visible()) << hidden->ask_label();
}

TEST_F(CutLevelDialogTest, OptimizedLevelsAreOfferedOnlyWhereTheBuilderAllowsThem)
{
    for (bool allowed : {true, false}) {
        // reopen makes a fresh operation but opens the dialog too. That session is closed again at
        // once, so that the flag is set before the dialog under test reads it.
        reopen();
        m_session.reset();
        m_builder->SetOptimizedAllowed(allowed);
        open();
        EXPECT_EQ(dialog()->GetCutLevelTypeComp()->offers(CutLevelsOptimized), allowed);
    }
}

// Leaving "User Defined" drops the ranges the user edited: the user is asked.
TEST_F(CutLevelDialogTest, ChangingTheRangeTypeAsksBeforeDroppingEditedRanges)
{
    const std::vector<std::pair<double, double>> edited = {{10, 2}, {27, 5}, {40, 5}};
    open();
    // The user's edit from 25 to 27 is what makes the later warning appear; ranges that were not
    // edited are replaced without one.
    edit(1, "Range Depth", "27");
    ASSERT_EQ(ranges(), edited);

    standin::script_answer("modal", DeclineWarning);
    set(dialog()->GetRangeTypeComp(), "Automatic");
    EXPECT_EQ(standin::calls("mtWarningDialog").back().args,
              "\"Cut Levels\", \"Existing ranges will be removed\n and reset to cavity top and bottom.\", 1, 0");
    EXPECT_EQ(dialog()->GetRangeTypeComp()->ask_value(), RangeTypeUserDefined);
    EXPECT_EQ(ranges(), edited);

    set(dialog()->GetRangeTypeComp(), "Automatic");
    // Operation 1 sets the range type, here to 0 for Automatic. The host then restores the ranges,
    // so the second depth is 25 again in the builder and in the list, where column 1 holds the
    // depth with six decimals.
    EXPECT_EQ(cutLevelCalls().back(), "CAM.CutLevel 1 (" + tag() + ", 0)");
    EXPECT_EQ(ranges(), (std::vector<std::pair<double, double>>{{10, 2}, {25, 5}, {40, 5}}));
    EXPECT_EQ(shownRows()[1][1], "25.000000");
}

TEST_F(CutLevelDialogTest, ChoosingSingleAgainAsksAndResetsTheSingleRange)
{
    m_builder->SetRangeType(Velkor::CamBuilder::CutLevel::Single);
    open();
    // The single range ends at 40 and is edited to 30. Choosing "Single" once more changes no
    // type, yet it counts as a request to reset and brings 40 back.
    edit(0, "Range Depth", "30");
    const std::size_t warnings = standin::count("mtWarningDialog");
    set(dialog()->GetRangeTypeComp(), "Single");
    EXPECT_EQ(standin::count("mtWarningDialog"), warnings + 1);
    EXPECT_EQ(ranges(), (std::vector<std::pair<double, double>>{{40, 5}}));
    EXPECT_EQ(shownRows(), (std::vector<std::vector<std::string>>{{"1", "40.000000", "5.000000"}}));
}

// A range type the host refuses or raises on stays the builder's: "Range
// Type" shows it again and the ranges stay; a refusal is told to the user once.
TEST_F(CutLevelDialogTest, ARangeTypeTheHostRefusesShowsTheBuildersType)
{
    for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
        SCOPED_TRACE(how == scribe::Refusal::Answer ? "answered" : "raised");
        reopen();
        // The reset follows reopen, so the journal compared below holds only what this change
        // writes.
        standin::reset();
        scribe::refuse("CAM.CutLevel", Velkor::CamBuilder::CutLevelSetRangeType, 5, 1, how);
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(dialog()->GetRangeTypeComp(), "Single", problem)) << problem;
        if (how == scribe::Refusal::Answer)
            m_session->deliver(dialog()->GetRangeTypeComp());
        else
            EXPECT_ANY_THROW(m_session->deliver(dialog()->GetRangeTypeComp()));
        // The refused attempt is in the journal all the same, with 2 for Single. What shows that
        // it failed is the builder's type and the unchanged ranges.
        EXPECT_EQ(cutLevelCalls(), std::vector<std::string>{"CAM.CutLevel 1 (" + tag() + ", 2)"});
        EXPECT_EQ(m_builder->GetRangeType(), Velkor::CamBuilder::CutLevel::UserDefined);
        EXPECT_EQ(dialog()->GetRangeTypeComp()->ask_value(), RangeTypeUserDefined);
        EXPECT_EQ(ranges(), (std::vector<std::pair<double, double>>{{10, 2}, {25, 5}, {40, 5}}));
        // An answered refusal is reported by the dialog. A raised one leaves the delivery as an
        // exception, and no error is counted here.
        EXPECT_EQ(standin::count("UIFW::error"), how == scribe::Refusal::Answer ? 1u : 0u);
    }
}

TEST_F(CutLevelDialogTest, UneditedRangesAreReplacedWithoutAsking)
{
    open();
    set(dialog()->GetRangeTypeComp(), "Single");
    // The ranges the fixture put on the builder do not count as edited by the user, so there is
    // nothing to warn about.
    EXPECT_EQ(standin::count("mtWarningDialog"), 0u);
    EXPECT_EQ(ranges().size(), 1u);
}

TEST_F(CutLevelDialogTest, ANewCommonDepthPerCutAsksBeforeReplacingLocalOnes)
{
    open();
    // The first range has a depth per cut of 2 against the common 5. That local value would be
    // lost, hence the question.
    standin::script_answer("modal", DeclineWarning);
    set(commonDistance(), "4");
    EXPECT_EQ(standin::calls("mtWarningDialog").back().args,
              "\"Warning\", \"Existing local depths per cut will be | reset to this new global value\", 2, 0");
    EXPECT_EQ(common()->GetDistanceBuilder()->GetValue(), 5.0) << "the common value is restored";
    EXPECT_EQ(commonDistance()->ask_value(), 5.0);
    EXPECT_EQ(ranges()[0].second, 2.0);

    set(commonDistance(), "4");
    // Operation 4 takes no value: the entry names only the builder, whose common depth per cut is
    // already 4 by then. It replaces the depth per cut of all three ranges and leaves their depths
    // alone.
    EXPECT_EQ(cutLevelCalls().back(), "CAM.CutLevel 4 (" + tag() + ")");
    EXPECT_EQ(ranges(), (std::vector<std::pair<double, double>>{{10, 4}, {25, 4}, {40, 4}}));
    EXPECT_EQ(shownRows()[0][2], "4.000000");
    // Every range uses it now: the next change is not asked.
    const std::size_t warnings = standin::count("mtWarningDialog");
    set(commonDistance(), "3");
    EXPECT_EQ(standin::count("mtWarningDialog"), warnings);
    EXPECT_EQ(ranges()[2].second, 3.0);
}

// Declining shows the common depth per cut as the builder holds it again,
// its lists included, each row once.
TEST_F(CutLevelDialogTest, DecliningANewCommonDepthPerCutListsItsRowsOnce)
{
    // The rows are added before opening, so the lists are filled once on opening and again when
    // the declined change is undone.
    common()->GetMultipleBuilder()->AddRow(2, 0.5, 0);
    common()->GetMultipleBuilder()->AddRow(3, 1.5, 0);
    common()->GetStockPerPassBuilder()->AddStock(1.0);
    open();
    standin::script_answer("modal", DeclineWarning);
    set(commonDistance(), "4");
    ASSERT_EQ(commonDistance()->ask_value(), 5.0) << "declined";
    Stepover* panel = dialog()->GetDepthPerCut();
    // Filling the lists again without emptying them first would give 4 rows here and 2 stock
    // entries below. The item count and the place count are both checked, since each could be
    // wrong alone.
    EXPECT_EQ(panel->GetMultipleList()->GetItemCount(), 2);
    EXPECT_EQ(panel->GetMultipleList()->GetCamList()->place_count(), 2);
    EXPECT_EQ(panel->GetStockPerPassList()->GetItemCount(), 1);
}

TEST_F(CutLevelDialogTest, ACommonDepthPerCutOfTheToolNeedsATool)
{
    open();
    set(commonUnit(), "%Tool");
    set(commonDistance(), "50");
    // The fixture gives the operation no tool, so a share of the tool cannot be turned into a
    // length for drawing. The range holds 50, the number as typed.
    EXPECT_EQ(standin::calls("UIFW::ShowWarning").back().args,
              "\"Cut levels cannot be displayed until tool is specified.\"");
    EXPECT_EQ(ranges()[0].second, 50.0) << "the ranges have taken the value all the same";
}

// A negative distance below the last range is refused and the distance held
// before is restored.
TEST_F(CutLevelDialogTest, ANegativeDistanceBelowTheLastRangeIsRefusedAndRestored)
{
    // Set before opening, so the dialog has 2 as the distance to go back to when -3 is refused.
    m_builder->GetDistBelow()->SetValue(2.0);
    open();
    set(distanceBelow(), "-3");
    EXPECT_EQ(standin::calls("UIFW::ShowError").back().args, "\"The distance below the last range cannot be negative.\"");
    EXPECT_EQ(m_builder->GetDistBelow()->GetValue(), 2.0);
    EXPECT_EQ(distanceBelow()->ask_value(), 2.0);

    const std::size_t errors = standin::count("UIFW::ShowError");
    // The value travels as text with six decimals. The exact comparison below therefore needs a
    // tolerance that six decimals can hold, as 0.001 would be.
    const double tolerance = EQ_ask_length_tolerance();
    set(distanceBelow(), std::to_string(-tolerance));
    EXPECT_EQ(standin::count("UIFW::ShowError"), errors) << "exactly minus the tolerance is accepted";
    EXPECT_EQ(m_builder->GetDistBelow()->GetValue(), -tolerance);
    set(distanceBelow(), "-1");
    // The distance to return to moves with each accepted entry: it is now minus the tolerance and
    // no longer the 2 the dialog opened with.
    EXPECT_EQ(m_builder->GetDistBelow()->GetValue(), -tolerance) << "the last accepted distance comes back";
}

TEST_F(CutLevelDialogTest, InformationListsTheLevelsAfterCommittingTheSubBuilders)
{
    open();
    ASSERT_TRUE(m_session->tree().tree().size() > 0);
    m_session->deliver(dialog()->GetInfoButton());
    EXPECT_EQ(standin::count("g513"), 1u);
    const std::vector<std::string> commits = journal_log::journal("Builder 1");
    // The order counts as well: the common depth per cut is committed first, then the distance
    // below the last range.
    EXPECT_EQ(commits, (std::vector<std::string>{"Builder 1 (" + journal_log::tag(common()) + ")",
                                                 "Builder 1 (" + journal_log::tag(m_builder->GetDistBelow()) + ")"}));
    // The level number runs on across the ranges: 10 deep at 2 per cut gives 5 levels, from 10 to
    // 25 at 5 gives 3 more, and from 25 to 40 at 5 another 3, so depth 40 is level 11.
    EXPECT_NE(toolbelt::listing_text().find("Range 3  Level 11  Depth 40"), std::string::npos) << toolbelt::listing_text();
    EXPECT_FALSE(toolbelt::listing_open());
}

TEST_F(CutLevelDialogTest, TheLevelsAreDrawnWithTheCurrentRangeLast)
{
    open();
    ASSERT_TRUE(list()->user_select(placeOf(1)));
    m_session->deliver(dialog()->GetTopOffComp());
    const std::string part = std::to_string(CP_ask_part_geom_color());
    // Range 2 is the selected one. It leaves its place in the order and is drawn after 1 and 3, in
    // colour 0 instead of the part's colour.
    EXPECT_EQ(frameset::temp_drawn(23), (std::vector<std::string>{"range 1 colour " + part + " levels -2",
                                                                  "range 3 colour " + part + " levels -2",
                                                                  "range 2 colour 0 levels -2"}));
    set(dialog()->GetCutLevelTypeComp(), "Optimized");
    // Switching to optimized levels changes the colour of the levels only; range 2 is still the
    // last one drawn.
    EXPECT_EQ(frameset::temp_drawn(23).back(), "range 2 colour 0 levels " + std::to_string(CP_ask_optimized_cut_level_color()));
    m_session.reset();
    EXPECT_TRUE(frameset::temp_drawn(23).empty()) << "closing the dialog takes the levels away";
}

TEST_F(CutLevelDialogTest, OkValidatesTheBuilderAndAnInputValidationErrorKeepsTheDialogOpen)
{
    open();
    // The error is scripted on the builder and stays until it is set to 0, so each OK in between
    // would fail in the same way.
    m_builder->ScriptValidationError(1990017, "Range 2 lies below the part.");
    EXPECT_FALSE(m_session->ok());
    EXPECT_EQ(standin::calls("mtErrorDialog").back().args, "\"Input Validation\", \"Range 2 lies below the part.\", 1, 0");
    EXPECT_TRUE(m_session->is_open());
    m_builder->ScriptValidationError(0, "");
    EXPECT_TRUE(m_session->ok());
    // The failed OK counts too: one validation for each press.
    EXPECT_EQ(m_builder->validations(), 2);
}

} // namespace Velkor::CamUI
