// "Analyze Tool" opened by the host on an operation's analyze-tool builder:
// the display choices over the shape lists and debug mode, what each mode
// shows, stepping features and levels with the level messages, "Edit
// Display", the debug switches and listings, and closing.
#include "HostFixture.hxx"
#include "Probes.hxx"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "artisan/AnalyzeTool.hxx"
#include "artisan/OperationBuilder.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Control.hxx"
#include "kernos/Error.hxx"
#include "machina/Operation.hxx"
#include "machina/PlanarDebug.hxx"
#include "navis/DisplayRefresh.hxx"
#include "simulation/CamUI_AnalyzeTool.hxx"
#include "standin/Standin.hxx"
#include "toolbelt/ListingWindow.hxx"

namespace Velkor::CamUI {

namespace CB = Velkor::CamBuilder;

// The dialog works on a builder that is made on a display option builder and pointed at an
// operation. A test usually fills analysis() first, then calls open(), works the widgets by their
// attribute names and checks the builder or the call log.
class AnalyzeToolTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_operation = host_create<Velkor::PMOP>("Velkor::PMOP");
        m_display = host_create<CB::DisplayOptionBuilder>("Velkor::CamBuilder::DisplayOptionBuilder");
        m_builder = CB::AnalyzeToolBuilderFactory::Create(m_display);
        m_builder->SetOperationObject(m_operation);
    }

    void TearDown() override
    {
        // The session closes first, because the closing dialog still uses the builder. The builder
        // then goes before the display options and the operation it was given.
        m_session.reset();
        OM_delete_object(m_builder);
        OM_delete_object(m_display);
        OM_delete_object(m_operation);
        HostTest::TearDown();
    }

    // Direct access to the state the builder keeps. Written before open(), it decides what the
    // dialog shows first; written later, it changes behind the dialog's back and shows only after
    // the next action.
    CB::AnalyzeToolBuilder::Analysis& analysis() { return m_builder->analysis(); }

    AnalyzeTool* open()
    {
        // The new session is built before the assignment drops the old one. Tests that open
        // repeatedly therefore reset m_session first, or two dialogs would stand on the same
        // builder at once.
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::AnalyzeTool", m_builder);
        return static_cast<AnalyzeTool*>(m_session->dialog());
    }

    // The default type is enough for visibility and sensitivity; value checks name the concrete
    // widget. A session must be open.
    template <class T = Velkor::UICOMP>
    T* widget(const char* attribute)
    {
        return attribute_member<T*>(m_session->dialog(), attribute);
    }

    // Enters a value as text and then delivers the field, since the dialog reacts to the delivery
    // and not to the changed value. If the field refuses the text, the ASSERT ends only this
    // helper and the test goes on with its next line.
    void set(const char* attribute, const std::string& value)
    {
        std::string why;
        Velkor::UICOMP* field = widget(attribute);
        ASSERT_TRUE(frameset::user_sets(field, value, why)) << attribute << ": " << why;
        m_session->deliver(field);
    }

    void press(const char* attribute) { widget<Velkor::UICOMP_button>(attribute)->mouse_activate(0); }

    bool shown(const char* attribute) { return widget(attribute)->is_visible(); }

    // Collects the numbers of the options "Display" offers at the moment. Hidden options are left
    // out, so the result compares directly with the set of kinds a test expects.
    std::set<int> shownDisplayOptions()
    {
        std::set<int> options;
        auto* display = widget<Velkor::UICOMP_enum>("m_displayFilterType");
        for (int option = 0; option < AnalyzeTool::DisplayOptionCount; ++option)
            if (display->ask_option_visibility(option))
                options.insert(option);
        return options;
    }

    // The logged arguments of each call, in calling order. Text arguments carry their quotation
    // marks, which is why the expected warnings below contain them.
    static std::vector<std::string> argsOf(const char* call)
    {
        std::vector<std::string> found;
        for (const standin::LogEntry& entry : standin::calls(call))
            found.push_back(entry.args);
        return found;
    }

    Velkor::PMOP* m_operation = nullptr;
    CB::DisplayOptionBuilder* m_display = nullptr;
    CB::AnalyzeToolBuilder* m_builder = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

TEST_F(AnalyzeToolTest, DisplayOffersTheKindsWithShapesAndTheDebugKindsOnlyInDebugMode)
{
    struct Case {
        std::set<int> kinds;
        bool debug;
        int levelOrRegion;
        int displayType;
        std::set<int> offered;
        int shownType; // what "Display" shows and the builder holds
        bool displayShown;
    };
    // With kinds 5 and 30 and no debug, 30 is withheld and the held 0 has no shapes, so 5 takes
    // its place. In debug mode 30 is offered and a held 30 stays. If nothing is offered the type
    // falls back to 0 and the field is hidden. The last row hides the field because of its
    // level-or-region value, although two options remain.
    const Case cases[] = {
        {{0, 11, 21}, false, 1, 11, {0, 11, 21}, 11, true},
        {{5, 30}, false, 1, 0, {5}, 5, true},
        {{5, 30}, true, 1, 30, {5, 30}, 30, true},
        {{25, 38}, true, 1, 0, {25, 38}, 25, true},
        {{30}, false, 1, 0, {}, 0, false},
        {{}, true, 1, 0, {}, 0, false},
        {{0, 11}, false, 0, 11, {0, 11}, 11, false},
    };
    for (const Case& c : cases) {
        analysis().shapeKinds = c.kinds;
        analysis().debug = c.debug;
        analysis().levelOrRegion = c.levelOrRegion;
        analysis().displayType = c.displayType;
        open();
        EXPECT_EQ(shownDisplayOptions(), c.offered) << c.displayType << (c.debug ? " debug" : "");
        EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_displayFilterType")->ask_value(), c.shownType);
        // A replaced type is written back on opening, so the builder does not keep a kind that
        // "Display" does not show.
        EXPECT_EQ(analysis().displayType, c.shownType);
        EXPECT_EQ(shown("m_displayFilterType"), c.displayShown);
        m_session.reset();
    }
}

TEST_F(AnalyzeToolTest, AnOptionWhoseShapesGoIsReplacedAndTheLastChosenOneReturns)
{
    analysis().shapeKinds = {0, 11, 21};
    open();
    set("m_displayFilterType", "11");
    EXPECT_EQ(analysis().displayType, 11);
    // The shapes change while the dialog is open. The change of cycle that follows makes it work
    // out its options again, find 11 gone and fall back to 0.
    analysis().shapeKinds = {0, 21};
    set("m_cycleType", "1");
    EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_displayFilterType")->ask_value(), 0);
    EXPECT_EQ(analysis().displayType, 0);
    // The dialog remembers the user's choice, not the replacement: once 11 has shapes again it
    // displaces the 0 that stood in for it.
    analysis().shapeKinds = {0, 11, 21};
    set("m_cycleType", "0");
    EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_displayFilterType")->ask_value(), 11);
    EXPECT_EQ(analysis().displayType, 11);
}

TEST_F(AnalyzeToolTest, ModeOneShowsByLevelOrRegionAndCycle)
{
    struct Case {
        int levelOrRegion;
        int cycle;
        bool currentLevel, omitCutting, refresh, saveAsBoundary, regionDebug;
    };
    // Rows are level-or-region, cycle, then what is shown. The level field needs 1/0 and the omit
    // toggle 0/0. Refresh needs cycle 0, and saving as boundary is gone at cycle 2. The region
    // debug tools work only at 0/0.
    const Case cases[] = {
        {1, 0, true, false, true, true, false},  {0, 0, false, true, true, true, true},
        {1, 1, false, false, false, true, false}, {0, 1, false, false, false, true, false},
        {1, 2, false, false, false, false, false}, {0, 2, false, false, false, false, false},
    };
    // Debug stays on for all rows, so the debug group is visible throughout and a hidden switch
    // inside it is due to level and cycle alone.
    analysis().debug = true;
    for (const Case& c : cases) {
        analysis().levelOrRegion = c.levelOrRegion;
        analysis().cycleType = c.cycle;
        open();
        const std::string which = std::to_string(c.levelOrRegion) + "/" + std::to_string(c.cycle);
        EXPECT_EQ(shown("m_currentLevel"), c.currentLevel) << which;
        EXPECT_EQ(shown("m_omitCuttingRegion"), c.omitCutting) << which;
        EXPECT_EQ(shown("m_refreshDisplay"), c.refresh) << which;
        EXPECT_EQ(shown("m_saveAsBoundary"), c.saveAsBoundary) << which;
        EXPECT_TRUE(shown("m_debugGroup")) << which;
        for (const char* debug : {"m_mfDebug", "m_pmrpDebug", "m_pmrpEngageRetractDebug"})
            EXPECT_EQ(shown(debug), c.regionDebug) << which << " " << debug;
        // These two buttons stay in place and are greyed out, so sensitivity is checked here and
        // not visibility.
        EXPECT_EQ(widget("m_cutRegion")->is_sensitive(), c.regionDebug) << which;
        EXPECT_EQ(widget("m_infoCurrRegion")->is_sensitive(), c.regionDebug) << which;
        m_session.reset();
    }
}

TEST_F(AnalyzeToolTest, ModeOneShowsFeaturesOrDisplayByAndTheLevelButtonsWithinTheLevels)
{
    struct Case {
        int features;
        int level;
        bool debug;
        bool featureGroup, displayBy, levelButtons;
    };
    // With 3 levels, levels 1 and 3 show the level buttons, while 0 and 4 fall outside and hide
    // them. Having features brings up the feature group in place of "Display By"; debug affects
    // only its own group.
    const Case cases[] = {
        {2, 1, false, true, false, true},
        {0, 3, true, false, true, true},
        {0, 0, false, false, true, false},
        {0, 4, false, false, true, false},
    };
    analysis().levels = 3;
    for (const Case& c : cases) {
        analysis().features = c.features;
        analysis().currentLevel = c.level;
        analysis().debug = c.debug;
        open();
        EXPECT_EQ(shown("m_featureToDisplayGroup"), c.featureGroup) << c.features;
        EXPECT_EQ(shown("m_levelOrRegion"), c.displayBy) << c.features;
        EXPECT_EQ(shown("m_showCut"), c.levelButtons) << c.level;
        EXPECT_EQ(shown("m_editDisplay"), c.levelButtons) << c.level;
        EXPECT_EQ(shown("m_debugGroup"), c.debug);
        m_session.reset();
    }
}

// The same builder settings are opened twice and only the operation's class differs. The first
// opening proves that the toggle would otherwise be shown.
TEST_F(AnalyzeToolTest, FaceMillingNeverOffersOmitCutting)
{
    analysis().levelOrRegion = 0;
    open();
    EXPECT_TRUE(shown("m_omitCuttingRegion"));
    m_session.reset();
    auto* facing = host_create<Velkor::PARAM>("Velkor::PMOP_fc");
    m_builder->SetOperationObject(facing);
    open();
    EXPECT_FALSE(shown("m_omitCuttingRegion"));
    m_session.reset();
    OM_delete_object(facing);
}

TEST_F(AnalyzeToolTest, ModeTwoShowsOnlyLevelStepping)
{
    analysis().mode = 2;
    // In mode one, two features would bring up the feature group and debug its own group. Setting
    // both shows that mode two overrides them.
    analysis().features = 2;
    analysis().debug = true;
    open();
    EXPECT_EQ(m_session->dialog()->ask_cue(), std::string("Cycle through or enter level to show cutting"));
    for (const char* hidden : {"m_levelOrRegion", "m_displayFilterType", "m_cycleType", "m_omitCuttingRegion",
                               "m_saveAsBoundary", "m_showCut", "m_alwaysShowCut", "m_debugGroup",
                               "m_featureToDisplayGroup"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    for (const char* visible : {"m_currentLevel", "m_selectPrevious", "m_selectNext", "m_refreshDisplay",
                                "m_editDisplay"})
        EXPECT_TRUE(shown(visible)) << visible;
}

TEST_F(AnalyzeToolTest, ChangingTheFeatureResetsTheCycleToAllAndTheLevelToOne)
{
    // All three values start away from where a feature change puts them: level 3 must return to 1
    // and cycle 1 to 0, in the builder and in the fields alike.
    analysis().features = 2;
    analysis().currentLevel = 3;
    analysis().cycleType = 1;
    open();
    press("m_selectNextFeature");
    EXPECT_EQ(analysis().currentFeature, 2);
    EXPECT_EQ(widget<Velkor::UICOMP_integer>("m_currentFeature")->ask_value(), 2);
    EXPECT_EQ(analysis().cycleType, 0);
    EXPECT_EQ(widget<Velkor::UICOMP_enum>("m_cycleType")->ask_value(), 0);
    EXPECT_EQ(analysis().currentLevel, 1);
    EXPECT_EQ(widget<Velkor::UICOMP_integer>("m_currentLevel")->ask_value(), 1);
    press("m_selectPreviousFeature");
    EXPECT_EQ(analysis().currentFeature, 1);
}

TEST_F(AnalyzeToolTest, ALevelOutOfRangeOrWithoutShapesIsToldAndTheBuildersLevelShown)
{
    struct Case {
        const char* typed;
        int level;
        std::vector<std::string> warned;
    };
    // With 3 levels, 0 is raised to 1 and 9 lowered to 3, each with a warning. Level 2 is within
    // range but has no shapes, so it is kept and only remarked on. The row for 3 comes last
    // because the step after the loop starts from there.
    const Case cases[] = {
        {"0", 1, {"\"Level number is too small.  Using first level as current.\""}},
        {"9", 3, {"\"Level number is too big.  Using lowest level as current.\""}},
        {"2", 2, {"\"There are no analysis shapes at level #2\""}},
        {"3", 3, {}},
    };
    analysis().levels = 3;
    analysis().levelsWithoutShapes = {2};
    open();
    for (const Case& c : cases) {
        standin::reset();
        set("m_currentLevel", c.typed);
        EXPECT_EQ(analysis().currentLevel, c.level) << c.typed;
        EXPECT_EQ(widget<Velkor::UICOMP_integer>("m_currentLevel")->ask_value(), c.level) << c.typed;
        EXPECT_EQ(argsOf("UIFW::ShowWarning"), c.warned) << c.typed;
    }
    // Stepping obeys the same limit as typing: from level 3 the next would be 4, so the level
    // stays at 3 with the same warning.
    press("m_selectNext");
    EXPECT_EQ(analysis().currentLevel, 3);
    EXPECT_EQ(argsOf("UIFW::ShowWarning").back(), "\"Level number is too big.  Using lowest level as current.\"");
}

TEST_F(AnalyzeToolTest, SteppingLevelsShowsTheBuildersOmitCutting)
{
    analysis().levelOrRegion = 0;
    open();
    // Changed behind the open dialog, so the toggle still shows the old flag. Stepping from level
    // 1 to 2 makes the dialog read it from the builder again.
    analysis().omitCutting = true;
    press("m_selectNext");
    EXPECT_EQ(analysis().currentLevel, 2);
    EXPECT_TRUE(widget<Velkor::UICOMP_toggle>("m_omitCuttingRegion")->ask_value());
    set("m_omitCuttingRegion", "0");
    EXPECT_FALSE(analysis().omitCutting);
}

// "Omit Cutting of Region" opens with the builder's flag, either way, and a
// change goes to the builder's own setter.
TEST_F(AnalyzeToolTest, OmitCuttingOpensWithTheBuildersFlag)
{
    for (bool held : {false, true}) {
        SCOPED_TRACE(held);
        analysis().levelOrRegion = 0;
        analysis().omitCutting = held;
        open();
        ASSERT_TRUE(shown("m_omitCuttingRegion"));
        EXPECT_EQ(widget<Velkor::UICOMP_toggle>("m_omitCuttingRegion")->ask_value(), held);
        set("m_omitCuttingRegion", held ? "0" : "1");
        EXPECT_EQ(analysis().omitCutting, !held);
        m_session.reset();
    }
}

TEST_F(AnalyzeToolTest, EditDisplayTellsTheDisplayOptionsBuilderOnlyOfAnAcceptedEdit)
{
    struct Case {
        bool offered;
        int answer;
        std::size_t accepted;
    };
    // An answer of -2 counts as accepted and -3 does not. In the third row the display options
    // dialog is withheld, and then even -2 must not reach the builder, though the edit command is
    // still called once.
    const Case cases[] = {{true, -2, 1}, {true, -3, 0}, {false, -2, 0}};
    for (const Case& c : cases) {
        standin::reset();
        if (!c.offered)
            frameset::withhold_dialog("Velkor::CamUI::OperationDisplayOptions");
        standin::script_answer("edit command", c.answer);
        open();
        press("m_editDisplay");
        EXPECT_EQ(standin::calls("UIFW_edit_command").size(), 1U);
        EXPECT_NE(standin::calls("UIFW_edit_command")[0].args.find("Velkor::CamUI::OperationDisplayOptions"),
                  std::string::npos);
        EXPECT_EQ(argsOf("DisplayOptionBuilder::AcceptEdit").size(), c.accepted) << c.offered << c.answer;
        m_session.reset();
    }
}

TEST_F(AnalyzeToolTest, DebugSwitchesReachTheBuilderAndTheHost)
{
    // Debug mode and level-or-region 0, with the cycle left alone, make the region switches
    // available; they could not be set otherwise.
    analysis().debug = true;
    analysis().levelOrRegion = 0;
    analysis().includeInfoListing = true;
    open();
    set("m_pmrpDebug", "3");
    set("m_pmrpEngageRetractDebug", "1");
    set("m_mfDebug", "1");
    EXPECT_EQ(analysis().pmrpDebug, 3);
    EXPECT_TRUE(analysis().pmrpEngageRetractDebug);
    EXPECT_TRUE(analysis().mfDebug);
    EXPECT_EQ(machina::pmrp_debug_status(), 3);
    EXPECT_EQ(machina::engret_debug_status(), 1);
    EXPECT_EQ(machina::mf_debug_status(), 1);
    // Indexed by the value of the field: 1 draws with -1, 2 with 109, 3 with 155 and 4 with 242.
    // Entry 0 is only a filler, as value 0 draws nothing.
    const int keys[] = {0, -1, 109, 155, 242};
    // Runs downwards so that 0 is set last, coming from 1. That nothing is drawn then is the
    // answer to a real change and not to a field left as it was.
    for (int value = 4; value >= 0; --value) {
        standin::reset();
        set("m_displayRegionWithKey", std::to_string(value));
        EXPECT_EQ(analysis().displayRegionWithKey, value);
        const std::vector<std::string> drawn = argsOf("UI_PMP_debug_draw_regions_tree");
        if (value == 0) {
            EXPECT_TRUE(drawn.empty());
        } else {
            ASSERT_EQ(drawn.size(), 1U) << value;
            EXPECT_NE(drawn[0].find(", " + std::to_string(keys[value]) + ", true"), std::string::npos) << drawn[0];
        }
    }
}

TEST_F(AnalyzeToolTest, ClosingInDebugModeSwitchesTheHostDebugOffAndStopsRedisplaying)
{
    // Set before opening, because the dialog reads the host's status as it opens and keeps it in
    // the builder.
    machina::set_engret_debug_status(1);
    analysis().debug = true;
    open();
    EXPECT_EQ(analysis().engageRetractStatus, 1);
    EXPECT_EQ(::navis::refresh_callbacks(), 1);
    EXPECT_EQ(standin::count("AnalyzeToolBuilder::RedisplayAnalyze"), 0U);
    ::navis::run_refresh_callbacks();
    EXPECT_EQ(standin::count("AnalyzeToolBuilder::RedisplayAnalyze"), 1U);
    // The callback stays registered while redisplay is suspended but does nothing, so the count
    // remains at 1.
    analysis().redisplaySuspended = true;
    ::navis::run_refresh_callbacks();
    EXPECT_EQ(standin::count("AnalyzeToolBuilder::RedisplayAnalyze"), 1U);
    set("m_mfDebug", "1");
    // Closing removes the refresh callback, which would otherwise run for a dialog that is gone.
    // It also sets all three host switches to 0, even the engage and retract one that was already
    // 1 before the dialog opened.
    m_session.reset();
    EXPECT_EQ(::navis::refresh_callbacks(), 0);
    EXPECT_EQ(machina::mf_debug_status(), 0);
    EXPECT_EQ(machina::pmrp_debug_status(), 0);
    EXPECT_EQ(machina::engret_debug_status(), 0);
}

TEST_F(AnalyzeToolTest, AFailedPathGougeCheckIsNotedAndItsPoolReleased)
{
    analysis().debug = true;
    // 0 lets the check succeed and a nonzero code makes it fail. The check is closed once in
    // either case; success lists the gouging motions, failure only notes the error.
    for (int failure : {0, 1850013}) {
        standin::reset();
        machina::script_operation_gouge_failure(failure);
        open();
        // Counted after the dialog has opened, so that only a pool the check leaves behind can
        // make the difference.
        const std::size_t pools = kernos::live_pools();
        press("m_pathGougeChecking");
        EXPECT_EQ(kernos::live_pools(), pools);
        EXPECT_EQ(standin::count("NCHSC_close"), 1U);
        EXPECT_EQ(standin::count("UI_SETUP_output_opr_gouge_motions"), failure ? 0U : 1U);
        EXPECT_EQ(standin::count("ERROR_note"), failure ? 1U : 0U);
        EXPECT_FALSE(toolbelt::listing_open());
        m_session.reset();
    }
}

TEST_F(AnalyzeToolTest, InfoCurrRegionListsTheCurrentRegion)
{
    analysis().debug = true;
    analysis().levelOrRegion = 0;
    analysis().hasRegion = true;
    analysis().region.type = 4;
    analysis().region.mainShape = {1, 3, true, false, false};
    // Four sub-shapes must give 2 islands, 1 hole and 1 open shape. The two equal entries at the
    // end fall into the same count and are therefore the islands; the first two supply the hole
    // and the open shape.
    analysis().region.subShapes = {{0, 0, false, false, false}, {0, 0, true, false, true}, {-1, 1, true, false, false},
                                   {-1, 1, true, false, false}};
    open();
    press("m_infoCurrRegion");
    const std::string& text = toolbelt::listing_text();
    for (const char* line : {"Information of current MAJOR_REGION", "mainShape Island", "    Islands Count 2",
                             "    Holes Count 1", "    Open Count 1",
                             "Region Type Velkor::Cam::IRegDefPlanar::REG_TYPE_CAVITY", "Is skinny region? No"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in:\n" << text;
}

TEST_F(AnalyzeToolTest, ListingsWriteNothingToAListingWindowThatDidNotOpen)
{
    analysis().debug = true;
    analysis().levelOrRegion = 0;
    analysis().hasRegion = true;
    for (const char* button : {"m_infoCurrRegion", "m_pathGougeChecking"}) {
        SCOPED_TRACE(button);
        standin::reset();
        open();
        // An answer of 0 means that the listing window did not open. Each button must then skip
        // its output and also the closing call, since there is no open window to close.
        standin::script_answer("BASE_LISTWIN_open_device", 0);
        press(button);
        EXPECT_EQ(standin::count("BASE_LISTWIN_open_device"), 1u);
        EXPECT_EQ(standin::count("base_ListWin_OutputPrintf"), 0u);
        EXPECT_EQ(standin::count("UI_SETUP_output_opr_gouge_motions"), 0u);
        EXPECT_EQ(standin::count("BASE_LISTWIN_close_device"), 0u);
        m_session.reset();
    }
}

TEST_F(AnalyzeToolTest, TheSecondDebugDialogsRecordComesBackIntoTheBuilder)
{
    analysis().debug = true;
    analysis().levels = 5;
    // The scripted dialog answers with level 4, which lies within the 5 levels and differs from
    // the 1 it is given. A 4 in the builder afterwards can only have come back through the record.
    machina::script_debug_dialog_level(4);
    open();
    press("m_debug2Dialog");
    EXPECT_EQ(argsOf("UI_PMOP_debug_display_dialog_2"), std::vector<std::string>{"level 1"});
    EXPECT_EQ(analysis().currentLevel, 4);
    EXPECT_EQ(standin::count("AnalyzeToolBuilder::SetDebugDisplayThOption"), 1U);
}

TEST_F(AnalyzeToolTest, AnotherInitObjectIsRefused)
{
    try {
        // The refusal comes from the session's constructor, so a local session is used and the
        // fixture's stays empty. The line after it is reached only if the dialog wrongly opened.
        // Both the code and the exact text of the exception are checked.
        frameset::Session session("Velkor::CamUI::AnalyzeTool", m_display);
        ADD_FAILURE() << "opened";
    } catch (const Velkor::Error::Exception& error) {
        EXPECT_EQ(error.askCode(), -1);
        EXPECT_STREQ(error.what(), "AnalyzeTool got invalide builder object");
    }
}

} // namespace Velkor::CamUI
