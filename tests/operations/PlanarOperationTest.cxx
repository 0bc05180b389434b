#include "operations/PlanarFixture.hxx"

#include "Probes.hxx"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "artisan/CutLevel.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/Stepover.hxx"
#include "artisan/ToolChangeBuilder.hxx"
#include "cutting/CamUI_BndCutDirCi.hxx"
#include "cutting/CamUI_CiCornerControlAngles.hxx"
#include "cutting/CamUI_Slowdowns.hxx"
#include "cutting/CamUI_CutAngle.hxx"
#include "cutting/CamUI_CutPattern.hxx"
#include "cutting/CamUI_Stepover.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "geometry/CamUI_GeometryItems.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "machina/FeatureMillingQueries.hxx"
#include "noncutting/CamUI_NcmPlanar.hxx"
#include "noncutting/CamUI_NcmPlanarCutcom.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

// Adds ways to look at the host's message record and at placed components. The record is
// append-only between resets, so a check on new messages takes errorCount() before the action and
// hands it to errorsSince() afterwards.
class PlanarOperationTest : public PlanarTest {
protected:
    // What the host was asked to show as plain messages since `from`.
    std::vector<std::string> errorsSince(std::size_t from) const
    {
        // With `from` equal to the number of calls so far the loop does not run and the result is
        // empty, which is how a test sees that no message came.
        std::vector<std::string> texts;
        const auto shown = standin::calls("UIFW::ShowError");
        for (std::size_t i = from; i < shown.size(); ++i)
            texts.push_back(shown[i].args);
        return texts;
    }
    std::size_t errorCount() const { return standin::calls("UIFW::ShowError").size(); }

    // The first component the dialog places for `code`.
    UICOMP* firstComponent(int code) const
    {
        // GetComponents hands over an array that the caller must free. The first pointer is copied
        // out before SM_free; the component itself outlives the array and stays usable while the
        // dialog is open. An item that places nothing gives null.
        UICOMP** components = nullptr;
        int count = 0;
        dialog()->GetComponents(code, 0, &components, &count);
        UICOMP* first = count > 0 ? components[0] : nullptr;
        SM_free(components);
        return first;
    }
};

TEST_F(PlanarOperationTest, PlungeMillingHasEngageRetractAndPlungeLevels)
{
    // Both halves open the same items 15 and 2, so every difference found comes from the operation
    // type: plunge milling has a second machining button and calls its level button "Plunge
    // Levels".
    usePlanar("Velkor::PMOP_pl");
    PlanarOperation* plunge = open({15, 2});
    ASSERT_NE(plunge->GetDetailMachParam(2), nullptr);
    EXPECT_STREQ(plunge->GetDetailMachParam(2)->ask_label(), "Engage/Retract");
    EXPECT_STREQ(plunge->GetControlLevelButton()->ask_label(), "Plunge Levels");
    EXPECT_EQ(plunge->GetCuttingGroup()->ask_members().size(), 1u) << "no Cut Levels button outside planar milling";
    // Item 15 alone is counted here; the level button checked above belongs to a different count,
    // that of the cutting group's members.
    EXPECT_EQ(plunge->GetComponentCount(15), 2);

    usePlanar("Velkor::PMOP_pm");
    PlanarOperation* planar = open({15, 2});
    EXPECT_EQ(planar->GetDetailMachParam(2), nullptr);
    EXPECT_STREQ(planar->GetControlLevelButton()->ask_label(), "Cut Levels");
    EXPECT_EQ(planar->GetCuttingGroup()->ask_members().size(), 2u);
}

// Item 3000 grows from one component to three when the floor stock is separate. The dialog is
// opened again after the switch, since the number of components is decided when the item is
// placed. Ticking "same as side" afterwards hides the floor stock without removing it.
TEST_F(PlanarOperationTest, PartStockPlacesTheFloorStockOnlyWhenTheCutParametersHaveOne)
{
    EXPECT_EQ(open({3000})->GetComponentCount(3000), 1);
    EXPECT_NE(reachable("Part Stock"), nullptr);
    cut()->SetSeparateFloorStock(true);
    PlanarOperation* planar = open({3000});
    EXPECT_EQ(planar->GetComponentCount(3000), 3);
    EXPECT_TRUE(planar->GetPartFloorStock()->is_visible());
    userSets(planar->GetFloorSameAsSide(), "1");
    EXPECT_FALSE(planar->GetPartFloorStock()->is_visible());
}

// Visibility here is settled at opening: the pattern is set on the builder first, then a new
// dialog is opened. The next test covers a change made while the dialog is open.
TEST_F(PlanarOperationTest, TheCutPatternDecidesWhichItemsShow)
{
    struct Case {
        int pattern;
        std::vector<int> shown;
        std::vector<int> hidden;
    };
    // The lists name the items checked for a pattern, not all ten that are opened. For pattern 9,
    // for example, nothing is claimed about items 37 or 50.
    const Case cases[] = {
        {1, {4072, 37, 3010, 3011}, {3008, 50, 4153, 3012, 3013}},
        {2, {3010, 3012, 3013}, {3008, 37, 4072}},
        {7, {4072, 3010, 3013}, {3008, 37, 4153, 3012}},
        {10, {3008, 50, 3012}, {4072, 3010, 37}},
        {9, {4153}, {3008, 4072, 3010}},
    };
    // The widget a user sees of the item: panels that hide their widgets show by their first one.
    auto widgetOf = [this](int code) -> UICOMP* {
        // These two items are asked for by their inner widget because the first component is the
        // enclosing panel, whose own state would not tell whether the user sees anything in it.
        if (code == 3008)
            return dialog()->GetCutAngle()->GetMethodComp();
        if (code == 50)
            return dialog()->GetAcrossVoids();
        return firstComponent(code);
    };
    for (const Case& c : cases) {
        setPattern(c.pattern);
        open({0, 3008, 4072, 37, 3010, 3011, 3012, 3013, 4153, 50});
        for (int code : c.shown)
            EXPECT_TRUE(shown(widgetOf(code))) << "pattern " << c.pattern << ", item " << code;
        for (int code : c.hidden)
            EXPECT_FALSE(shown(widgetOf(code))) << "pattern " << c.pattern << ", item " << code;
    }
}

// Starts from pattern 6, where the open passes are hidden, so their appearance after the choice of
// pattern 1 can only come from the dialog refreshing itself; it is not opened again.
TEST_F(PlanarOperationTest, ChoosingACutPatternRefreshesTheDialog)
{
    setPattern(6);
    PlanarOperation* planar = open({0, 4072});
    EXPECT_FALSE(planar->GetOpenPasses()->is_visible());
    userSets(planar->GetCutPattern()->GetCutPatternComp(), "1");
    EXPECT_EQ(m_planar->GetCutPatternBuilder()->GetCutPattern(), 1);
    EXPECT_TRUE(planar->GetOpenPasses()->is_visible());
}

// Short moves show when the cut direction alternates, or when the host allows the traverse
// distance between regions. The second and third rows make the same choice and differ only in the
// host's answer, which isolates that second condition.
TEST_F(PlanarOperationTest, OpenPassesShowTheShortMoveFeedForAlternateDirections)
{
    struct Case {
        const char* choice;
        bool allowBetweenRegions;
        bool shown;
    };
    const Case cases[] = {{"Alternate Cut Direction", false, true},
                          {"Maintain Cut Direction", false, false},
                          {"Maintain Cut Direction", true, true}};
    setPattern(1);
    for (const Case& c : cases) {
        // The answer must be in place before the dialog opens and the choice is made, because the
        // same choice leads to a different result depending on it.
        machina::set_planar_answer("PMOPAllowMaxTravDistBtwRoughRegions", c.allowBetweenRegions);
        PlanarOperation* planar = open({4072, 4183});
        userSets(planar->GetOpenPasses(), c.choice);
        EXPECT_EQ(planar->GetShortMoves()->is_visible(), c.shown) << c.choice << c.allowBetweenRegions;
    }
    // The last row chose "Maintain Cut Direction", which is stored as 0. Reading with -1 as the
    // fallback keeps a property that was not written from passing as that 0.
    EXPECT_EQ(CamBuilder::IntProperty(*cut(), "traverse_open_passes", -1), 0);
}

// Ticking the box has three effects to keep together: the flag reaches the builder, one journal
// entry records it, and the distance field appears. The field is checked as hidden first, so its
// appearance is a real change.
TEST_F(PlanarOperationTest, FeedOnShortMovesShowsItsDistanceAndIsJournalled)
{
    setPattern(9);
    PlanarOperation* planar = open({4183});
    EXPECT_FALSE(planar->GetShortMoveDistance()->is_visible());
    userSets(planar->GetShortMoves(), "1");
    EXPECT_TRUE(cut()->GetMaxCutTraverse()->GetFeedOnShortMoves());
    EXPECT_EQ(journal_log::journal("CAM.MaxCutTraverse 4").size(), 1u);
    EXPECT_TRUE(planar->GetShortMoveDistance()->is_visible());
}

// Mixed is direction 4. Choosing it while the cut order is 0 (Level First) moves the order to 1
// and withdraws 0, so the dialog is not left showing an order that it no longer offers.
TEST_F(PlanarOperationTest, AMixedCutDirectionMovesLevelFirstToDepthFirst)
{
    // A 2D single profile offers the mixed direction.
    machina::set_planar_profile(m_param, 2);
    PlanarOperation* planar = open({3004, 17});
    EXPECT_EQ(planar->GetCutOrder()->ask_value(), 0);
    userSets(planar->GetBndCutDir()->GetCutDirectionComp(), "##09Mixed");
    EXPECT_EQ(cut()->GetCutDirection()->GetValue(), 4);
    EXPECT_EQ(planar->GetCutOrder()->ask_value(), 1);
    EXPECT_FALSE(planar->GetCutOrder()->offers(0)) << "Level First is not offered with a mixed direction";
    EXPECT_FALSE(planar->GetCutOrder()->offers(2)) << "Depth First Always is Z-level milling's";
}

// The same choice is made twice on purpose. The second one finds "trim_by" already at 2 and must
// leave no journal entry, so the journal holds one write, not two.
TEST_F(PlanarOperationTest, TrimByWritesItsValueOnlyWhenItChanges)
{
    PlanarOperation* planar = open({31});
    userSets(planar->GetTrimBy(), "Exterior Edges");
    userSets(planar->GetTrimBy(), "Exterior Edges");
    EXPECT_EQ(journal_log::journal("CAM.MillCutParameters 28").size(), 1u);
    EXPECT_EQ(CamBuilder::IntProperty(*cut(), "trim_by", -1), 2);
}

TEST_F(PlanarOperationTest, TheToolOverhangIsCheckedAgainstTheToolOrAHundredPercent)
{
    struct Case {
        int unit;
        const char* typed;
        const char* error; // null: accepted
    };
    machina::set_tool_diameter(10.0);
    const Case cases[] = {{0, "10.00000000005", nullptr},
                          {0, "10.0000000002", "3779756"},
                          {0, "-0.001", "3779755"},
                          {1, "100", nullptr},
                          {1, "100.001", "3779756"}};
    PlanarOperation* planar = open({4147});
    auto* overhang = static_cast<CamBuilder::InheritableToolDepBuilder*>(planar->GetBlankOverhang()->GetCompBuilder());
    for (const Case& c : cases) {
        // The unit goes first because it selects the limit that the typed number is held against:
        // 100 is accepted as a percentage but would be far over a 10.0 diameter.
        userSets(planar->GetBlankOverhang()->GetIntent(), std::to_string(c.unit).c_str());
        ASSERT_EQ(overhang->GetUnit(), c.unit);
        // Counted after the unit change, so a message caused by switching units would not be taken
        // for a verdict on the number.
        const std::size_t before = errorCount();
        userSets(planar->GetBlankOverhang()->GetDoubleValue(), c.typed);
        const std::vector<std::string> errors = errorsSince(before);
        if (!c.error) {
            EXPECT_TRUE(errors.empty()) << c.typed;
            continue;
        }
        ASSERT_EQ(errors.size(), 1u) << c.typed;
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    }
}

// The percentage is rounded to a whole number and padded to three places: 999 of 1000 is 99.9 and
// reads 100%, 500 of 1000 reads " 50%". A zero total gives 0% instead of a division. The label is
// "Unknown" when suppression by volume is off or the path state is 2.
TEST_F(PlanarOperationTest, TheVolumeRemovedReportsAPercentOrUnknown)
{
    struct Case {
        bool suppress;
        int pathState;
        double removed;
        double total;
        const char* text;
    };
    // The extreme rows guard the conversion to an integer. 1e300 over 1e-3 is far above any int
    // and is held at 100%, while -1e300 and a NaN become "Unknown". A tiny negative such as -0.2
    // of 1000 is -0.02%, which rounds to 0% and is not treated as unknown.
    const Case cases[] = {{true, 0, 999, 1000, "Volume Removed: 100%"}, {true, 0, 500, 1000, "Volume Removed:  50%"},
                          {true, 0, 5, 0, "Volume Removed:   0%"},      {false, 0, 500, 1000, "Volume Removed: Unknown"},
                          {true, 2, 500, 1000, "Volume Removed: Unknown"}, {true, 0, -1e300, 1, "Volume Removed: Unknown"},
                          {true, 0, std::nan(""), 1, "Volume Removed: Unknown"}, {true, 0, 1e300, 1e-3, "Volume Removed: 100%"},
                          {true, 0, -0.2, 1000, "Volume Removed:   0%"}};
    for (const Case& c : cases) {
        cut()->GetMinCutVolume()->SetProperty("suppress_based_on_volume", c.suppress);
        cut()->GetMinCutVolume()->SetVolumes(c.removed, c.total);
        machina::set_path_state(c.pathState);
        EXPECT_EQ(open({4180})->GetVolumeLabel()->ask_label(), std::string(c.text));
    }
}

namespace {

// The buttons of a planar operation (items 15 and 2) that open a legacy
// dialog of the host, and the call that opens it.
struct LegacyDialogButton {
    // The button is found through a function because it exists only once a dialog is open, and
    // each test opens a new one for every row.
    const char* name;
    std::function<UICOMP*(PlanarOperation*)> button;
    const char* legacyCall;
};

const LegacyDialogButton LegacyDialogButtons[] = {
    {"Engage/Retract", [](PlanarOperation* p) { return p->GetDetailMachParam(2); }, "UI_PMOP_engage_retract_dialog"},
    {"Points", [](PlanarOperation* p) { return p->GetControlPointsButton(); }, "UI_PMOP__control_points_main"},
};

} // namespace

// A legacy dialog reads the operation: the builder is committed first without
// validation, which is on again when the action ends; the rebuilt dialog
// still commits on OK, so what the user edits afterwards is not lost, and
// OK validates it.
TEST_F(PlanarOperationTest, LegacyDialogsCommitWithoutValidationAndOkStillCommitsAndValidates)
{
    // Plunge milling is used because it has the "Engage/Retract" button; in planar milling
    // GetDetailMachParam(2) is null and the first row would have nothing to press.
    usePlanar("Velkor::PMOP_pl");
    for (const LegacyDialogButton& c : LegacyDialogButtons)
        for (bool skippedBefore : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (skippedBefore ? ", skipped before" : ""));
            m_data->SetCommitBuilderOnApply(true);
            PlanarOperation* planar = open({15, 2});
            // Running with the flag both off and on tells "put back as it was" apart from
            // "switched off again": when validation was already skipped beforehand, it must still
            // be skipped afterwards.
            m_planar->SetSkipValidationOnCommit(skippedBefore);
            // Noted before the press so that the check below counts the commit made by the button
            // and none from opening the dialog.
            const std::size_t commits = journal_log::journal("Builder 1").size();
            userPresses(c.button(planar));
            EXPECT_EQ(standin::count(c.legacyCall), 1u);
            EXPECT_EQ(journal_log::journal("Builder 1").size(), commits + 1);
            EXPECT_EQ(m_planar->GetSkipValidationOnCommit(), skippedBefore);
            EXPECT_TRUE(m_data->GetCommitBuilderOnApply()) << "the rebuilt dialog commits what is edited after";
            EXPECT_EQ(standin::count("UIFW_framework::RebuildDialog"), 1u) << "the dialog is built again";
            m_session->idle();
            // OK validates only if skipping is off, so a refusal by validation can be expected in
            // this case alone. The refused OK comes first, and the commits are then counted from
            // there to show that the next OK adds exactly one.
            if (!skippedBefore) {
                EXPECT_TRUE(okRefusedByValidation(m_planar));
                const int committed = m_planar->commits();
                ASSERT_TRUE(m_session->ok());
                EXPECT_EQ(m_planar->commits(), committed + 1) << "OK commits";
            }
            m_session.reset();
            // The exact counts of 1 above depend on this: without clearing the record, the second
            // round would find two legacy calls and two rebuilds.
            standin::reset();
        }
}

// A commit the host refuses is reported once and the legacy dialog that
// would read the operation does not open; the dialog is not rebuilt.
TEST_F(PlanarOperationTest, ARefusedCommitOpensNoLegacyDialog)
{
    // The same buttons as in the test before, now with the commit refused. What must hold is that
    // nothing after the commit runs, yet the validation flag is still put back.
    usePlanar("Velkor::PMOP_pl");
    for (const LegacyDialogButton& c : LegacyDialogButtons) {
        SCOPED_TRACE(c.name);
        PlanarOperation* planar = open({15, 2});
        // Cleared after opening, so the single error counted below belongs to the press. The
        // refusal is arranged after this reset and just before the press, which makes the button's
        // own commit the one that meets it.
        standin::reset();
        scribe::refuse("Builder", 1, 8, 1);
        userPresses(c.button(planar));
        EXPECT_EQ(standin::count("UIFW::error"), 1u);
        EXPECT_EQ(standin::count(c.legacyCall), 0u);
        EXPECT_EQ(standin::count("UIFW_framework::RebuildDialog"), 0u);
        EXPECT_FALSE(m_planar->GetSkipValidationOnCommit());
        m_session.reset();
    }
    // The boundary button follows the same rule by another route. The host is told that geometry
    // exists, so the press would lead to the edit call; with the commit refused, neither that call
    // nor the change notice may follow.
    PlanarOperation* planar = open({1});
    standin::reset();
    machina::set_planar_answer("PMOP_has_bnd_geometry", true);
    scribe::refuse("Builder", 1, 8, 1);
    userPresses(planar->GetBoundaryGeometry()->GetGeomSelectButton());
    EXPECT_EQ(standin::count("UIFW::error"), 1u);
    EXPECT_EQ(standin::count("UI_PMOP__edit_bnd_part_geom"), 0u);
    EXPECT_EQ(standin::count("PMOP_notify_geom_change_of_type"), 0u);
}

// Existing geometry is edited and absent geometry is selected anew; the rebuild depends on the
// answer alone. Rows one and three make the same call and differ in OK (-2) against Cancel (-3),
// and only the first is followed by a rebuild.
TEST_F(PlanarOperationTest, TheBoundaryRowEditsOrReselectsAndRebuildsAfterOk)
{
    struct Case {
        bool hasGeometry;
        int answer;
        const char* call;
        bool rebuilt;
    };
    const Case cases[] = {{true, -2, "UI_PMOP__edit_bnd_part_geom", true},
                          {false, -2, "UI_PMOP__reselect_bnd_part_geom", true},
                          {true, -3, "UI_PMOP__edit_bnd_part_geom", false}};
    for (const Case& c : cases) {
        machina::set_planar_answer("PMOP_has_bnd_geometry", c.hasGeometry);
        m_data->SetCommitBuilderOnApply(true);
        PlanarOperation* planar = open({1});
        EXPECT_EQ(planar->GetBoundaryGeometry()->GetGeomDisplayButton()->is_sensitive(), c.hasGeometry);
        standin::reset();
        // Given again after the reset, so that the press meets the same answer that the dialog was
        // opened with; the choice between editing and reselecting is made at the press.
        machina::set_planar_answer("PMOP_has_bnd_geometry", c.hasGeometry);
        standin::script_answer(c.call, c.answer);
        userPresses(planar->GetBoundaryGeometry()->GetGeomSelectButton());
        EXPECT_EQ(standin::count(c.call), 1u);
        EXPECT_TRUE(m_data->GetCommitBuilderOnApply()) << "OK commits what is edited after";
        EXPECT_EQ(standin::count("UIFW_framework::RebuildDialog"), c.rebuilt ? 1u : 0u);
        EXPECT_FALSE(m_planar->GetSkipValidationOnCommit()) << "validation is back on after the edit";
    }
}

// The item codes are read from inside the sub-dialog while it runs, since its list is only at hand
// then. They are compared in order, so moving an item in the list fails the test as well as adding
// one.
TEST_F(PlanarOperationTest, MachineControlRunsItsListAndRefreshesOnlyAfterOk)
{
    PlanarOperation* planar = open({15});
    std::vector<int> codes;
    frameset::drive_next_dialog([&codes](frameset::Session& sub) {
        CAM_items_list_s* list = static_cast<Cstd*>(sub.dialog())->GetItemList();
        for (int i = 0; i < list->count; ++i)
            codes.push_back(list->items[i].code);
    });
    userPresses(planar->GetDetailMachParam(1));
    EXPECT_EQ(codes, (std::vector<int>{47, 3021, 2009, 2010, 2025}));
    standin::script_answer("component dialog", -3);
    EXPECT_EQ(planar->MachineControlDialog(), -3);
    // The scripted -3 is used up by the call before; this one has no script and ends with OK, so
    // the method is seen to pass both answers through.
    EXPECT_EQ(planar->MachineControlDialog(), -2);
}

// What decides whether anything is applied is a change of the cutter compensation type. The first
// press changes nothing and leaves no commit and no refresh; the second changes the type inside
// the dialog and leads to one commit and three refreshes.
TEST_F(PlanarOperationTest, NonCuttingMovesOpensByClassNameAndAppliesAChangedCutcom)
{
    CamBuilder::NcmPlanarBuilder* nonCutting = holdNonCutting();
    auto* toolChange = make<CamBuilder::ToolChangeCiBuilder>("Velkor::CamBuilder::ToolChangeCiBuilder");
    m_planar->SetToolChangeBuilder(toolChange);
    PlanarOperation* planar = open({53, 2015});
    ASSERT_NE(planar->GetCutcom(), nullptr);

    // Cancel with nothing changed: nothing is applied.
    standin::script_answer("edit command", -3);
    userPresses(planar->GetNonCuttingComponent());
    const auto opened = standin::calls("UIFW_edit_command");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].args.find("Velkor::CamUI::NcmPlanar"), std::string::npos);
    EXPECT_EQ(nonCutting->commits(), 0);
    EXPECT_EQ(standin::count("InheritableBaseBuilder::Refresh"), 0u);

    // OK after the user changed the cutter compensation: the builders are applied and the registers refreshed.
    frameset::drive_next_dialog([nonCutting](frameset::Session& sub) {
        // Confirms the type of the dialog that was really built, beyond the class name checked in
        // the call above.
        ASSERT_NE(dynamic_cast<NcmPlanar*>(sub.dialog()), nullptr);
        nonCutting->SetProperty("cutcom_type", 1);
    });
    userPresses(planar->GetNonCuttingComponent());
    EXPECT_EQ(nonCutting->GetCutcomType(), 1);
    EXPECT_EQ(nonCutting->commits(), 1);
    EXPECT_EQ(standin::count("InheritableBaseBuilder::Refresh"), 3u);
}

// A changed cutter compensation is applied as the dialog applies builders
// around other dialogs: each builder through the journal, validation skipped
// for that commit and then as it was before.
TEST_F(PlanarOperationTest, AChangedCutcomAppliesBothBuildersThroughTheJournalWithoutValidation)
{
    CamBuilder::NcmPlanarBuilder* nonCutting = holdNonCutting();
    auto* toolChange = make<CamBuilder::ToolChangeCiBuilder>("Velkor::CamBuilder::ToolChangeCiBuilder");
    m_planar->SetToolChangeBuilder(toolChange);
    PlanarOperation* planar = open({53, 2015});
    for (bool skippedBefore : {false, true}) {
        SCOPED_TRACE(skippedBefore);
        nonCutting->SetSkipValidationOnCommit(skippedBefore);
        toolChange->SetSkipValidationOnCommit(skippedBefore);
        // Picks a type that differs from the present one, so every round is a real change. If the
        // first round sets 1, the second finds 1 and sets 2; setting 1 twice would leave the
        // second round with nothing to apply.
        const int changed = nonCutting->GetCutcomType() == 1 ? 2 : 1;
        frameset::drive_next_dialog([nonCutting, changed](frameset::Session&) {
            nonCutting->SetProperty("cutcom_type", changed);
        });
        const std::size_t before = journal_log::journal("Builder 1 (").size();
        userPresses(planar->GetNonCuttingComponent());
        std::vector<std::string> applied = journal_log::journal("Builder 1 (");
        // The journal keeps the entries of earlier rounds. Dropping the first `before` entries
        // leaves those of this press, which must be the non-cutting builder followed by the tool
        // change builder, in that order.
        applied.erase(applied.begin(), applied.begin() + static_cast<long>(before));
        EXPECT_EQ(applied, (std::vector<std::string>{"Builder 1 (" + journal_log::tag(nonCutting) + ")",
                                                     "Builder 1 (" + journal_log::tag(toolChange) + ")"}));
        // These counters are not reset between rounds, so zero in the second round also covers the
        // first.
        EXPECT_EQ(nonCutting->validations(), 0);
        EXPECT_EQ(toolChange->validations(), 0);
        EXPECT_EQ(nonCutting->GetSkipValidationOnCommit(), skippedBefore);
        EXPECT_EQ(toolChange->GetSkipValidationOnCommit(), skippedBefore);
    }
}

// The sub-dialog edits the same builder as the dialog that opened it, so its changes are there at
// once and Cancel does not take them back. The opening dialog must then show the new value without
// being opened again.
TEST_F(PlanarOperationTest, CuttingParametersRunsOnTheSameBuilderAndShowsWhatItLeftThere)
{
    m_planar->GetCutPatternBuilder()->SetCutMethod(4);
    PlanarOperation* planar = open({15, 3011});
    struct Case {
        int answer;
        const char* typed;
    };
    // Cancel comes first and switches the flag on, which shows that the edit survives it. OK with
    // the same value follows, and OK with "0" then proves that the flag can also go back.
    for (const Case& c : {Case{-3, "1"}, Case{-2, "1"}, Case{-2, "0"}}) {
        frameset::drive_next_dialog([&c](frameset::Session& sub) {
            auto* cutting = static_cast<PlanarOperation*>(sub.dialog());
            std::string problem;
            // Setting the widget and delivering its event are two steps, as they are for a real
            // user action; the dialog reacts to the second.
            ASSERT_TRUE(frameset::user_sets(cutting->GetBndApprox(), c.typed, problem)) << problem;
            sub.deliver(cutting->GetBndApprox());
        });
        standin::script_answer("component dialog", c.answer);
        userPresses(planar->GetCutButton(0));
        // Bound widgets write the builder as the user changes them; nothing is committed, whatever the answer.
        EXPECT_EQ(CamBuilder::FlagProperty(*cut(), "boundary_approximation", false), c.typed[0] == '1') << c.answer;
        EXPECT_EQ(planar->GetBndApprox()->ask_value(), CamBuilder::FlagProperty(*cut(), "boundary_approximation", false))
            << "the dialog shows what the builder holds";
        EXPECT_EQ(m_planar->commits(), 0) << "the sub-dialog does not commit";
    }
}

// Opening the dialog can itself write the builder: type 1 is not allowed here, so the stored type
// becomes 0 before the user touches anything. After that the common depth hides for type 2 and
// returns for constant levels.
TEST_F(PlanarOperationTest, TheCutLevelTypeDecidesWhetherTheCommonDepthShows)
{
    CamBuilder::CutLevel* levels = m_planar->GetCutLevel();
    levels->SetProperty("cut_level_type", 1);
    // This is the one difference in setup from the next test, where type 1 is left alone, so it
    // must come before the dialog opens.
    levels->SetOptimizedAllowed(false);
    PlanarOperation* planar = open({49, 52});
    EXPECT_EQ(levels->GetCutLevelType(), 0) << "optimized levels that are not allowed become constant";
    EXPECT_EQ(planar->GetCutLevelType()->ask_value(), 0);
    EXPECT_FALSE(planar->GetCutLevelType()->offers(1));
    userSets(planar->GetCutLevelType(), "Only at Range Bottom");
    EXPECT_EQ(levels->GetCutLevelType(), 2);
    EXPECT_FALSE(planar->GetCommonDepth()->is_visible());
    userSets(planar->GetCutLevelType(), "##23Constant");
    EXPECT_TRUE(planar->GetCommonDepth()->is_visible());
}

// Optimized levels that are allowed stay, and show, though not offered to pick.
TEST_F(PlanarOperationTest, AllowedOptimizedCutLevelsStayAndShowThoughNotOffered)
{
    CamBuilder::CutLevel* levels = m_planar->GetCutLevel();
    levels->SetProperty("cut_level_type", 1);
    PlanarOperation* planar = open({52});
    EXPECT_EQ(levels->GetCutLevelType(), 1);
    EXPECT_EQ(planar->GetCutLevelType()->ask_value(), 1);
    EXPECT_FALSE(planar->GetCutLevelType()->offers(1));
}

// An operation may have no cut levels: its cut-level items then rest as
// they are, bound to nothing, and change nothing.
TEST_F(PlanarOperationTest, AnOperationWithoutCutLevelsLeavesItsCutLevelItemsAlone)
{
    // Without cut levels GetCutLevel() is null, so code that handles these items must check it
    // before use. "Only at Range Bottom", which hides the common depth when levels exist, has no
    // effect here, and a new depth asks no question.
    m_planar->SetHasCutLevels(false);
    PlanarOperation* planar = open({49, 52});
    ASSERT_EQ(m_planar->GetCutLevel(), nullptr);
    EXPECT_EQ(planar->GetCutLevelType()->bound_property(), "");
    EXPECT_TRUE(planar->GetCommonDepth()->is_visible());
    userSets(planar->GetCutLevelType(), "Only at Range Bottom");
    EXPECT_TRUE(planar->GetCommonDepth()->is_visible()) << "no cut levels hide it";
    m_session->deliver(planar->GetCommonDepth());
    EXPECT_EQ(standin::count("mtWarningDialog"), 0u);
    EXPECT_TRUE(journal_log::journal("CAM.CutLevel").empty());
}

// A range with its own depth is what makes the question necessary: a new common depth would
// overwrite the 0.75 given to that range. Declining restores the depth and writes nothing;
// accepting resets the ranges through one journal entry.
TEST_F(PlanarOperationTest, ANewCommonDepthAsksBeforeLocalDepthsAreReset)
{
    CamBuilder::CutLevel* levels = m_planar->GetCutLevel();
    levels->AddRange(5.0, 0.75);
    // A depth in percent of the tool, held and applied from the start.
    levels->GetDepthPerCutBuilder()->GetDistanceBuilder()->SetUnit(CamBuilder::InheritableToolDepBuilder::PercentTool);
    // Marks the present depth as the applied one, which gives the declined question a state to go
    // back to.
    levels->GetDepthPerCutBuilder()->KeepApplied();
    PlanarOperation* planar = open({49, 52});
    // Declined: the depth per cut goes back to what the ranges were given.
    standin::script_answer("modal", -3);
    m_session->deliver(planar->GetCommonDepth());
    EXPECT_EQ(standin::count("mtWarningDialog"), 1u);
    EXPECT_EQ(standin::count("DepthPerCut::Restore"), 1u);
    // Accepted, with levels to recompute and the depth in percent of a tool the operation has not yet.
    levels->SetResetFlag(true);
    standin::script_answer("modal", -2);
    m_session->deliver(planar->GetCommonDepth());
    EXPECT_EQ(standin::count("mtWarningDialog"), 2u);
    // Still 1, from the declined round: accepting must not restore the old depth. The journal
    // entry below is likewise the only one, so declining made none.
    EXPECT_EQ(standin::count("DepthPerCut::Restore"), 1u);
    EXPECT_EQ(journal_log::journal("CAM.CutLevel 4").size(), 1u);
    const auto shown = standin::calls("UIFW::ShowError");
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(shown.back().args.find("Cut levels cannot be displayed until tool is specified."), std::string::npos);
}

// Item 4079 places steep containment with its angle: the angle shows for
// "Steep Only" and writes the builder's angle.
TEST_F(PlanarOperationTest, SteepContainmentPlacesItsAngle)
{
    cut()->SetProperty("tolerant_machining", 1);
    PlanarOperation* planar = open({4079});
    EXPECT_EQ(planar->GetComponentCount(4079), 1);
    CamBuilder::SteepContainment* steep = cut()->GetSteepContainment();
    ASSERT_NE(reachable("Steep Containment"), nullptr);
    EXPECT_EQ(reachable("Angle"), nullptr) << "no angle without steep containment";
    userSets(reachable("Steep Containment"), "Steep Only");
    EXPECT_EQ(steep->GetType(), 1);
    // Looked up again after the choice, because before it the angle could not be reached and there
    // was no widget to keep.
    UICOMP* angle = reachable("Angle");
    ASSERT_NE(angle, nullptr);
    userSets(angle, "65");
    EXPECT_DOUBLE_EQ(steep->GetAngle()->GetValue(), 65.0);
}

TEST_F(PlanarOperationTest, PicturesFollowTheFocusedWidgetAndItsValue)
{
    struct Case {
        std::function<UICOMP*(PlanarOperation*)> widget;
        const char* value; // null: left as it is
        const char* picture;
    };
    // A picture's number need not equal the widget's value. Undercut handling is inverted, with
    // "1" giving the picture ending in 0, while the cut order uses its value directly. Trim by has
    // no picture of its own, and the overhang picture is named after its unit.
    const Case cases[] = {
        {[](PlanarOperation* p) { return p->GetUndercutHandling(); }, "1", "cd_undercut_handle_flag_0"},
        {[](PlanarOperation* p) { return p->GetUndercutHandling(); }, "0", "cd_undercut_handle_flag_1"},
        {[](PlanarOperation* p) { return p->GetOpenPasses(); }, "Alternate Cut Direction", "cd_region_cut_traverse_type_1"},
        {[](PlanarOperation* p) { return p->GetCutOrder(); }, "Depth First", "cd_cut_region_cut_order_1"},
        {[](PlanarOperation* p) { return p->GetTrimBy(); }, "Exterior Edges", "cd_no_picture"},
        {[](PlanarOperation* p) { return p->GetAcrossVoids(); }, "Traverse", "cd_across_voids_method_2"},
        {[](PlanarOperation* p) { return p->GetBndCutDir(); }, nullptr, "cd_cut_direction_0"},
        {[](PlanarOperation* p) { return p->GetBlankOverhang(); }, nullptr, "cd_blank_overhang_percent"},
        {[](PlanarOperation* p) { return p->GetBndPocketDir(); }, "Inward", "cd_pocket_direction_1"},
        {[](PlanarOperation* p) { return p->GetLowerLimitMode(); }, "##156None", "cd_lower_limit_option_none"},
    };
    // One dialog serves all the rows, so values set by earlier rows stay in place; the picture has
    // to depend on the widget asked about and not on what was changed last.
    PlanarOperation* planar = open({20, 4072, 17, 31, 50, 3004, 4147, 3009, 4021});
    for (const Case& c : cases) {
        UICOMP* widget = c.widget(planar);
        if (c.value)
            userSets(widget, c.value);
        EXPECT_STREQ(planar->AskImageForActiveChild(widget), c.picture) << (c.value ? c.value : c.picture);
    }
}

TEST_F(PlanarOperationTest, TheBuildersQueriesDecideTheCornerAndTrochoidalItems)
{
    using Query = CamBuilder::PlanarOperationBuilder::Query;
    struct Case {
        bool queryB;
        std::vector<bool> shown; // slowdowns, corner angles, stepover limit, trochoidal step ahead
    };
    holdCornerControl();
    // The pattern stays at 9 for both rounds, which leaves the builder's answer as the only thing
    // that differs. The answer swaps the items: slowdowns show for false, the other three for
    // true.
    setPattern(9);
    for (const Case& c : {Case{false, {true, false, false, false}}, Case{true, {false, true, true, true}}}) {
        m_planar->SetQueryAnswer(Query::QueryB, c.queryB);
        PlanarOperation* planar = open({3019, 3020, 4187, 4189});
        const std::vector<bool> visible = {shown(planar->GetSlowdowns()), shown(planar->GetCornerAngles()),
                                           shown(firstComponent(4187)), shown(firstComponent(4189))};
        EXPECT_EQ(visible, c.shown) << "query B " << c.queryB;
    }
}

// "Corner Loops" reaches the cut parameters' corner control as well as its
// own property, either way, and shows only for the trochoidal pattern.
TEST_F(PlanarOperationTest, CornerLoopsReachTheCornerControl)
{
    CamBuilder::CornerControlBuilder* corner = holdCornerControl();
    for (bool held : {false, true}) {
        SCOPED_TRACE(held);
        setPattern(9);
        m_planar->SetProperty("corner_loops", held);
        // Both places start from the same value, so the change found in each of them below comes
        // from the user's click. Running from false and from true covers ticking and clearing.
        corner->SetCornerLoopsStatus(held);
        PlanarOperation* planar = open({3028});
        ASSERT_TRUE(shown(planar->GetCornerLoops()));
        EXPECT_EQ(planar->GetCornerLoops()->ask_value(), held);
        // Counted after opening so that writes made while the dialog was built are left out. One
        // click must write the corner control exactly once, not once per place that holds the
        // value.
        const std::size_t written = standin::count("CornerControlBuilder::SetCornerLoopsStatus");
        userSets(planar->GetCornerLoops(), held ? "0" : "1");
        // The fallback is the old value, so a property that could not be read would look unchanged
        // and fail the check.
        EXPECT_EQ(CamBuilder::FlagProperty(*m_planar, "corner_loops", held), !held);
        EXPECT_EQ(corner->GetCornerLoopsStatus(), !held);
        EXPECT_EQ(standin::count("CornerControlBuilder::SetCornerLoopsStatus"), written + 1);
    }
    for (int pattern : {1, 2, 9}) {
        setPattern(pattern);
        EXPECT_EQ(shown(open({3028})->GetCornerLoops()), pattern == 9) << pattern;
    }
}

// The host passes on what the dialog does not handle: each widget's event
// is handled, or passed on, as the dialog's event table says.
TEST_F(PlanarOperationTest, EachWidgetsEventIsHandledOrPassedOnAsItsRowSays)
{
    // Widgets are found by member name, so renaming a member in the dialog means changing its row
    // here. A result of "not handled" does not mean that the widget has no effect: corner loops
    // are passed on, yet a change to them still reaches the corner control.
    struct Case {
        const char* member;
        OM::UpdateResult result;
    };
    const Case cases[] = {
        {"m_cutTraverse", OM::UpdateHandled},          {"m_followCheckGeom", OM::UpdateHandled},
        {"m_cutWallsOnly", OM::UpdateHandled},         {"m_undercutHandling", OM::UpdateHandled},
        {"m_resequenceRegion", OM::UpdateHandled},     {"m_cutOrder", OM::UpdateHandled},
        {"m_simplifyShapesMethod", OM::UpdateHandled}, {"m_acrossVoids", OM::UpdateHandled},
        {"m_minNumEng", OM::UpdateHandled},            {"m_exteriorEdge", OM::UpdateHandled},
        {"m_minimumVolumeStatus", OM::UpdateHandled},  {"m_minTool", OM::UpdateHandled},
        {"m_steepAngleUsage", OM::UpdateHandled},      {"m_maxCutTraverseStatus", OM::UpdateNotHandled},
        {"m_mopCornerLoops", OM::UpdateNotHandled},    {"m_pmopFloorSameAsSide", OM::UpdateNotHandled},
        {"m_cutBelowToolContact", OM::UpdateNotHandled},
    };
    // The "same as side" row needs the separate floor stock; without it item 3000 places a single
    // component. More generally, each member in the table needs its item in the list below, or the
    // null check stops the test.
    cut()->SetSeparateFloorStock(true);
    PlanarOperation* planar =
        open({4072, 37, 4185, 20, 39, 17, 4227, 50, 51, 31, 4180, 4181, 4079, 4183, 3028, 3000, 4234});
    for (const Case& c : cases) {
        auto* widget = attribute_member<UICOMP*>(planar, c.member);
        ASSERT_NE(widget, nullptr) << c.member;
        EXPECT_EQ(UIFW_events::Deliver(widget), c.result) << c.member;
    }
}

TEST_F(PlanarOperationTest, CutLevelsOpensTheCutLevelDialogByClassNameAndRefreshesAfterOk)
{
    // Opens a dialog class that offers cut levels, since the plain planar layer has none to open.
    // The press is answered with Cancel, and the direct call after it has no script and ends with
    // OK.
    openItems({15, 54}, "Velkor::CamUI::TestPlanarOperation");
    standin::script_answer("edit command", -3);
    userPresses(dialog()->GetCutLevelsButton());
    const auto opened = standin::calls("UIFW_edit_command");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].args.find("Velkor::CamUI::CutLevel"), std::string::npos);
    EXPECT_EQ(dialog()->CutLevelsDialog(), -2);
    // The same method on the plain planar dialog answers as if cancelled, so a caller that acts on
    // OK does nothing there.
    EXPECT_EQ(open({54})->CutLevelsDialog(), -3) << "the planar layer offers none";
}

} // namespace Velkor::CamUI
