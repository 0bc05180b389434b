// "Find Features" opened from the navigator as the host opens it: its
// recognition types, the feature type tree and its remembered check states,
// the search for features and the list of those found.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "CheckRows.hxx"
#include "HostFixture.hxx"
#include "JournalLog.hxx"
#include "Probes.hxx"
#include "artisan/SurfaceRegionsBuilder.hxx"
#include "blocks/Directions.hxx"
#include "blocks/FaceSelect.hxx"
#include "blocks/ScSelection.hxx"
#include "blocks/Selection.hxx"
#include "blocks/Selectors.hxx"
#include "featscan/FeatureProcess.hxx"
#include "featscan/FindFeaturesHost.hxx"
#include "featscan/MachiningKnowledge.hxx"
#include "featscan/Recognition.hxx"
#include "featscan/Recognizer.hxx"
#include "featscan/UserRegistry.hxx"
#include "features/CamUI_FeatureRecognition.hxx"
#include "frameset/Command.hxx"
#include "frameset/ListBox.hxx"
#include "frameset/Session.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "machina/Bodies.hxx"
#include "machina/Geometry.hxx"
#include "machina/ToolDisplay.hxx"
#include "register/Undo.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "toolbelt/Status.hxx"
#include "vellum/Entities.hxx"

namespace Velkor::CamUI {

namespace {

using journal_log::journal;

// Tests both seed and read values under this key. The lists stored in them are names joined by
// semicolons: "HOLE;POCKET" seeds two unchecked types, and "MILL;HOLES" is what two expanded nodes
// leave behind.
const char* const FindFeaturesRegistryKey =
    "HKEY_CURRENT_USER\\Software\\Tessaline Solutions\\###\\@@@\\General\\MFN\\Find_Features_Dlg_State\\";
// Goes to scribe::refuse and scribe::set_handler with the operation number as a separate argument.
// The journal helper wants the number appended to the name after a space, and the host log puts
// "JAM:" in front of the pair, so the three spellings must stay in step.
const char* const FindFeaturesInterface = "CAM.FeatureRecognitionBuilder";

// Where `call` first appears in the host log from `from` on (-1: never).
int findFeaturesLogPosition(const std::string& call, std::size_t from)
{
    // Positions are counted from the start of the whole log, not from `from`, so results of
    // separate calls can be compared with each other to prove an order of host calls.
    const auto& log = standin::log();
    for (std::size_t i = from; i < log.size(); ++i)
        if (log[i].call == call)
            return static_cast<int>(i);
    // The -1 also makes order checks fail properly: a call that is missing from the log compares
    // as earlier than any that was found.
    return -1;
}

} // namespace

// Base for the dialog tests. SetUp scripts what recognition may find types for and search in,
// open() starts a session on those settings, and the small helpers act on whichever dialog is open
// at that moment. Anything a test scripts for the opening has to be set before open(), because the
// builder is made and the tree filled while the session is constructed.
class FeatureRecognitionTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_navigator = host_create<Velkor::Nav::Navigator>("Velkor::Nav::Navigator");
        // The lists share no name, so the rows of the tree show which list filled it. Legacy face
        // and pocket recognition has no list here, yet its tree shows FACE and POCKET.
        featscan::RecognizerTypes types;
        types.parametric = {"HOLE", "POCKET"};
        types.legacy = {"DRILL", "TAP"};
        types.mapping = {"MAPPED_SLOT"};
        types.identification = {"SLOT", "STEP"};
        featscan::set_recognizer_types(types);
        m_body = machina::make_body("BODY", 0, "");
        // With a workpiece body present, the default workpiece search has something to search, so
        // the Find button can be sensitive as soon as a type is checked.
        featscan::set_workpiece_bodies({m_body});
    }

    void TearDown() override
    {
        // The session was given the navigator when it was opened, so it goes first, while the
        // navigator still exists. The host is torn down last, after both.
        m_session.reset();
        OM_delete_object(m_navigator);
        HostTest::TearDown();
    }

    // Opens the dialog with the recognition type and mapping setting as stored preferences, so the
    // opening itself has to read them. It may be called repeatedly in one test; each call replaces
    // the session, and with it every widget pointer taken from the earlier dialog.
    FeatureRecognition* open(int type = FeatureRecognition::ParametricRecognition, int mapFeatures = 0)
    {
        featscan::RecognitionPreferences preferences;
        preferences.recognitionType = type;
        preferences.mapFeatures = mapFeatures;
        featscan::set_recognition_preferences(preferences);
        // Dropped explicitly, because a plain assignment would construct the new session before
        // destroying the old one, leaving two dialogs and two builders alive together. It also
        // leaves m_session empty when the constructor throws, so TearDown has nothing half made to
        // destroy.
        m_session.reset();
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::FeatureRecognition", m_navigator);
        return dialog();
    }

    // The cast is unchecked and m_session is dereferenced, so this and the helpers built on it
    // need a successful open() first.
    FeatureRecognition* dialog() const { return static_cast<FeatureRecognition*>(m_session->dialog()); }
    Velkor::EASYTL_check_app* tree() const { return dialog()->TreeApp(); }

    // Setting the value changes the widget alone; delivering it is what lets the dialog react. The
    // value goes in first so that the dialog sees the new one when the event arrives.
    void choose(Velkor::UICOMP_enum* widget, int value)
    {
        widget->set_value(value);
        m_session->deliver(widget);
    }

    // Acts on the row with this text as the tree stands now. A failed assertion here leaves the
    // helper but not the calling test, which then goes on with the check state unchanged.
    void check(const std::string& text, bool checked)
    {
        ASSERT_TRUE(tree()->user_check(check_rows::row_of(tree(), text), checked));
    }

    // Delivers the button's event without asking whether the button is sensitive, so tests of
    // sensitivity must query the button themselves. An exception raised during the search passes
    // through to the caller.
    void find() { m_session->deliver(dialog()->FindButton()); }

    // MILL holds HOLES (DRILL, TAP) and FACE; TURN holds DRILL too.
    static void makeRuleLibraries()
    {
        // Parents are made before their children because each child takes its parent's pointer; a
        // null parent makes a top-level library. In the tree the sub-library HOLES and its rules
        // come before FACE, which belongs to MILL directly: MILL, HOLES, DRILL, TAP, FACE, TURN,
        // DRILL.
        Velkor::TmaJqFbmEngine& knowledge = featscan::machining_knowledge();
        Velkor::TmaJqRuleLibrary* mill = knowledge.MakeLibrary("MILL", nullptr);
        Velkor::TmaJqRuleLibrary* holes = knowledge.MakeLibrary("HOLES", mill);
        Velkor::TmaJqRuleLibrary* turn = knowledge.MakeLibrary("TURN", nullptr);
        Velkor::TmaJqFeatureType* type = knowledge.MakeFeatureType("HOLE_TYPE", nullptr);
        knowledge.MakeRecognitionRule("DRILL", holes, type);
        knowledge.MakeRecognitionRule("TAP", holes, type);
        knowledge.MakeRecognitionRule("FACE", mill, type);
        // A second rule with the name DRILL, in another library. The tree shows two rows for it,
        // whose checks are expected to move together.
        knowledge.MakeRecognitionRule("DRILL", turn, type);
    }

    // Gives the row texts, which may be fewer than the features found, since a feature without a
    // name has no row. A row index must therefore not be used as an index into FoundFeatures().
    std::vector<std::string> foundRows() const { return dialog()->FoundFeaturesList()->ask_items(); }

    Velkor::Nav::Navigator* m_navigator = nullptr;
    Velkor::OM::tag_t m_body = 0;
    // Owns the dialog; empty before the first open(), after a failed one and after an explicit
    // reset.
    std::unique_ptr<frameset::Session> m_session;
};

TEST_F(FeatureRecognitionTest, MakesItsBuilderHidesApplyAndDestroysTheBuilderAtTheEnd)
{
    open();
    ASSERT_EQ(featscan::live_recognition_builders(), 1);
    EXPECT_TRUE(m_session->options().hides_apply());
    EXPECT_STREQ(dialog()->ask_title(), "Find Features");
    // The count is read after the cancel and the destruction of the session, so the test proves
    // that the builder is gone once both have happened, not which of them destroys it.
    m_session->cancel();
    m_session.reset();
    EXPECT_EQ(featscan::live_recognition_builders(), 0);
}

TEST_F(FeatureRecognitionTest, ARefusedBuilderKeepsTheDialogFromOpening)
{
    standin::script_answer("feature recognition builder", 4711);
    // The exception comes out of the session's constructor. The zero count afterwards shows that
    // the failed opening left no builder behind.
    EXPECT_THROW(open(), Velkor::Error::Exception);
    EXPECT_EQ(featscan::live_recognition_builders(), 0);
}

// The number after a row's text is its check state: 1 unchecked, 2 checked, and 3 for a library
// whose rows are partly checked. None of the cases presses OK, so each opening is still a first
// use.
TEST_F(FeatureRecognitionTest, FirstUseChecksTheTypesOfEachRecognitionType)
{
    struct Case {
        int type;
        bool checkAll;
        std::vector<std::string> rows;
    };
    // Parametric and legacy hole types start checked even with checkAll off. Face and pocket types
    // start unchecked, and identification types follow checkAll, which is why that type appears
    // twice.
    const Case cases[] = {
        {FeatureRecognition::ParametricRecognition, false, {"HOLE 2", "POCKET 2"}},
        {FeatureRecognition::LegacyHoleRecognition, false, {"DRILL 2", "TAP 2"}},
        {FeatureRecognition::LegacyFaceAndPocketRecognition, false, {"FACE 1", "POCKET 1"}},
        {FeatureRecognition::FeatureIdentification, false, {"SLOT 1", "STEP 1"}},
        {FeatureRecognition::FeatureIdentification, true, {"SLOT 2", "STEP 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        featscan::RecognizerTypes types;
        types.parametric = {"HOLE", "POCKET"};
        types.legacy = {"DRILL", "TAP"};
        types.identification = {"SLOT", "STEP"};
        types.checkAll = c.checkAll;
        // Replaces the lists from SetUp before the dialog opens, since the tree is filled during
        // the opening. This also leaves the mapping list empty.
        featscan::set_recognizer_types(types);
        open(c.type);
        EXPECT_EQ(check_rows::rows(tree()), c.rows);
    }
}

TEST_F(FeatureRecognitionTest, MappedTypesJoinTheTreeCheckedWhenMappingIsAvailableAndOn)
{
    // Availability and the preference are separate inputs. Here both are on, so MAPPED_SLOT
    // follows the parametric types; the second opening turns both off and looks at the toggle's
    // sensitivity.
    featscan::set_mapping_available(true);
    open(FeatureRecognition::ParametricRecognition, 1);
    EXPECT_TRUE(dialog()->MapFeaturesToggle()->is_sensitive());
    EXPECT_EQ(check_rows::rows(tree()), (std::vector<std::string>{"HOLE 2", "POCKET 2", "MAPPED_SLOT 2"}));
    featscan::set_mapping_available(false);
    open(FeatureRecognition::ParametricRecognition, 0);
    EXPECT_FALSE(dialog()->MapFeaturesToggle()->is_sensitive());
}

TEST_F(FeatureRecognitionTest, ChecksPropagateThroughTheLibraryTreeAndKeepATypeInStepUnderTwoLibraries)
{
    makeRuleLibraries();
    // The two seeded names are not rows of the library tree, yet every row is expected to start at
    // 1, which gives each case below the same empty starting point.
    featscan::set_registry_value(FindFeaturesRegistryKey, "UncheckedParametricTypes", "HOLE;POCKET");
    struct Step {
        const char* row;
        bool checked;
    };
    struct Case {
        std::vector<Step> steps;
        std::vector<std::string> rows;
    };
    // Checks go down to the children, across to rules of the same name, and up to the libraries.
    // Checking MILL checks its DRILL, so TURN's DRILL follows and TURN, having no other rule,
    // becomes 2. Unchecking HOLES afterwards clears both DRILL rows, so TURN falls back to 1,
    // while MILL becomes 3 because FACE is still checked.
    const Case cases[] = {
        {{{"MILL", true}}, {"MILL 2", "HOLES 2", "DRILL 2", "TAP 2", "FACE 2", "TURN 2", "DRILL 2"}},
        {{{"MILL", true}, {"TAP", false}}, {"MILL 3", "HOLES 3", "DRILL 2", "TAP 1", "FACE 2", "TURN 2", "DRILL 2"}},
        {{{"TURN", true}}, {"MILL 3", "HOLES 3", "DRILL 2", "TAP 1", "FACE 1", "TURN 2", "DRILL 2"}},
        {{{"MILL", true}, {"HOLES", false}}, {"MILL 3", "HOLES 1", "DRILL 1", "TAP 1", "FACE 2", "TURN 1", "DRILL 1"}},
    };
    for (const Case& c : cases) {
        // Reopening without OK discards the checks of the previous case and reads the seeded value
        // again.
        open();
        ASSERT_EQ(check_rows::rows(tree()),
                  (std::vector<std::string>{"MILL 1", "HOLES 1", "DRILL 1", "TAP 1", "FACE 1", "TURN 1", "DRILL 1"}));
        for (const Step& step : c.steps)
            check(step.row, step.checked);
        EXPECT_EQ(check_rows::rows(tree()), c.rows);
    }
    // The rules checked are what recognition is given.
    open();
    check("TAP", true);
    // MILL and HOLES are partly checked at this point but are not in the result: it holds names of
    // rules, not of the libraries above them.
    EXPECT_EQ(dialog()->CollectCheckedTypes(), (std::vector<std::string>{"TAP"}));
}

TEST_F(FeatureRecognitionTest, FaceAndPocketRecognitionChecksOneTypeAtATime)
{
    open(FeatureRecognition::LegacyFaceAndPocketRecognition);
    // Both rows start unchecked. Checking POCKET has to clear FACE again, which the final FACE 1
    // shows.
    check("FACE", true);
    check("POCKET", true);
    EXPECT_EQ(check_rows::rows(tree()), (std::vector<std::string>{"FACE 1", "POCKET 2"}));
}

TEST_F(FeatureRecognitionTest, ChecksAreRememberedPerTypeWhileTheDialogIsOpen)
{
    open();
    // Each type gets a different row unchecked before it is left. On return the parametric tree
    // must show POCKET at 1 and the legacy tree DRILL at 1, so neither set of checks may overwrite
    // the other, even though OK was not pressed.
    check("POCKET", false);
    choose(dialog()->RecognitionTypeWidget(), FeatureRecognition::LegacyHoleRecognition);
    check("DRILL", false);
    choose(dialog()->RecognitionTypeWidget(), FeatureRecognition::ParametricRecognition);
    EXPECT_EQ(check_rows::rows(tree()), (std::vector<std::string>{"HOLE 2", "POCKET 1"}));
    choose(dialog()->RecognitionTypeWidget(), FeatureRecognition::LegacyHoleRecognition);
    EXPECT_EQ(check_rows::rows(tree()), (std::vector<std::string>{"DRILL 1", "TAP 2"}));
}

// One run of the dialog up to OK and the three values expected in the registry afterwards.
struct FindFeaturesRegistryCase {
    int type;
    int mapFeatures;
    // Rows unchecked (parametric ones first, in Parametric Recognition) before OK.
    std::vector<const char*> parametricUnchecked;
    // Rows unchecked after the switch to `type`, so they must exist in that type's tree.
    std::vector<const char*> unchecked;
    // For this and the two values below, nullopt means that the value was not written at all,
    // while an empty string means that it was written with no type unchecked. The two must not be
    // merged: the first shows that OK left the registry alone.
    std::optional<std::string> parametric;
    std::optional<std::string> legacy;
    std::optional<std::string> mapped;
};

class FeatureRecognitionRegistryTest : public FeatureRecognitionTest,
                                       public ::testing::WithParamInterface<FindFeaturesRegistryCase> {};

TEST_P(FeatureRecognitionRegistryTest, OkWritesTheUncheckedTypesOnlyForParametricAndLegacyHoleRecognition)
{
    const FindFeaturesRegistryCase& c = GetParam();
    // The list needs at least one found feature before OK is pressed, whichever recognition type
    // the case ends in.
    featscan::script_found_features({"HOLE", "FACE", "SLOT"});
    featscan::set_mapping_available(true);
    featscan::RecognizerTypes types;
    types.parametric = {"HOLE", "POCKET"};
    types.legacy = {"DRILL", "TAP"};
    types.mapping = {"MAPPED_SLOT"};
    types.identification = {"SLOT", "STEP"};
    // Feature identification would otherwise start with nothing checked, leaving that case no type
    // to search for.
    types.checkAll = true;
    featscan::set_recognizer_types(types);
    open(FeatureRecognition::ParametricRecognition, c.mapFeatures);
    // Done while Parametric Recognition is still current, so that cases ending in another type
    // show what becomes of checks made earlier in the same dialog.
    for (const char* row : c.parametricUnchecked)
        check(row, false);
    if (c.type != FeatureRecognition::ParametricRecognition)
        choose(dialog()->RecognitionTypeWidget(), c.type);
    for (const char* row : c.unchecked)
        check(row, false);
    // Face and pocket recognition starts with both types unchecked even though checkAll is on, so
    // one is checked here to give the search a type.
    if (c.type == FeatureRecognition::LegacyFaceAndPocketRecognition)
        check("FACE", true);
    find();
    ASSERT_FALSE(foundRows().empty());
    ASSERT_TRUE(m_session->ok());
    EXPECT_EQ(featscan::registry_value(FindFeaturesRegistryKey, "UncheckedParametricTypes"), c.parametric);
    EXPECT_EQ(featscan::registry_value(FindFeaturesRegistryKey, "UncheckedLegacyTypes"), c.legacy);
    EXPECT_EQ(featscan::registry_value(FindFeaturesRegistryKey, "UncheckedMappedTypes"), c.mapped);
}

// The type current at OK decides whether anything is written. Ending in legacy hole recognition
// still writes the parametric value "POCKET" from before the switch, but ending in face and pocket
// recognition or identification writes none of the three, so the same unchecked POCKET is dropped.
// The mapped value appears in just the cases with mapping on.
INSTANTIATE_TEST_SUITE_P(
    Types, FeatureRecognitionRegistryTest,
    ::testing::Values(
        FindFeaturesRegistryCase{
            FeatureRecognition::ParametricRecognition, 0, {"POCKET"}, {}, "POCKET", "", std::nullopt},
        FindFeaturesRegistryCase{
            FeatureRecognition::ParametricRecognition, 1, {"POCKET", "MAPPED_SLOT"}, {}, "POCKET", "", "MAPPED_SLOT"},
        FindFeaturesRegistryCase{
            FeatureRecognition::LegacyHoleRecognition, 0, {"POCKET"}, {"TAP"}, "POCKET", "TAP", std::nullopt},
        FindFeaturesRegistryCase{
            FeatureRecognition::LegacyHoleRecognition, 1, {}, {"MAPPED_SLOT"}, "", "", "MAPPED_SLOT"},
        FindFeaturesRegistryCase{FeatureRecognition::LegacyFaceAndPocketRecognition,
                                 0,
                                 {"POCKET"},
                                 {},
                                 std::nullopt,
                                 std::nullopt,
                                 std::nullopt},
        FindFeaturesRegistryCase{
            FeatureRecognition::FeatureIdentification, 0, {"POCKET"}, {}, std::nullopt, std::nullopt, std::nullopt}));

TEST_F(FeatureRecognitionTest, ReopenedTheTreeShowsTheChecksOfTheLastOk)
{
    featscan::script_found_features({"HOLE"});
    open();
    check("POCKET", false);
    // A search comes before OK here so that the list of found features is not empty when the
    // dialog is accepted.
    find();
    ASSERT_TRUE(m_session->ok());
    open();
    EXPECT_EQ(check_rows::rows(tree()), (std::vector<std::string>{"HOLE 2", "POCKET 1"}));
}

TEST_F(FeatureRecognitionTest, TheFindButtonNeedsGeometryAndACheckedType)
{
    open();
    EXPECT_TRUE(dialog()->FindButton()->is_sensitive());
    EXPECT_EQ(frameset::default_action(), dialog()->FindButton());
    EXPECT_TRUE(dialog()->LimitFaces()->is_sensitive());
    check("HOLE", false);
    check("POCKET", false);
    EXPECT_FALSE(dialog()->FindButton()->is_sensitive());
    check("POCKET", true);
    EXPECT_TRUE(dialog()->FindButton()->is_sensitive());
    // No workpiece body: nothing to search.
    featscan::set_workpiece_bodies({});
    // Changing the scripted bodies does not tell the open dialog anything. Moving to another
    // search method and back makes it look for workpiece bodies again and find none.
    choose(dialog()->SearchMethodWidget(), FeatureRecognition::SearchAllGeometry);
    choose(dialog()->SearchMethodWidget(), FeatureRecognition::SearchWorkpiece);
    EXPECT_STREQ(toolbelt::status_text(), "No workpiece body available");
    EXPECT_FALSE(dialog()->FindButton()->is_sensitive());
    EXPECT_FALSE(dialog()->LimitFaces()->is_sensitive());
    EXPECT_FALSE(dialog()->FloorFaces()->is_sensitive());
    // Specify: the user's pick makes it sensitive again.
    choose(dialog()->SearchMethodWidget(), FeatureRecognition::SearchSpecify);
    // The pick is enough by itself: no event is delivered by hand before the buttons are checked
    // again.
    ASSERT_TRUE(dialog()->GeometrySelection()->user_pick_object(m_body));
    EXPECT_TRUE(dialog()->FindButton()->is_sensitive());
    EXPECT_TRUE(dialog()->FloorFaces()->is_sensitive());
    EXPECT_FALSE(dialog()->TeachButton()->is_visible());
}

TEST_F(FeatureRecognitionTest, SpecifySearchesWhatEachTypeMayRecognise)
{
    struct Case {
        int type;
        std::size_t triples;
    };
    const Case cases[] = {
        {FeatureRecognition::FeatureIdentification, 8},
        {FeatureRecognition::ParametricRecognition, 3},
        {FeatureRecognition::LegacyHoleRecognition, 3},
        {FeatureRecognition::LegacyFaceAndPocketRecognition, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        open(FeatureRecognition::LegacyHoleRecognition);
        choose(dialog()->SearchMethodWidget(), FeatureRecognition::SearchSpecify);
        // Every case passes through identification, with its 8 triples, before its own type is
        // chosen. The count of 3 for the other types therefore shows that the filter is replaced
        // on a change of type and does not keep the wider set.
        choose(dialog()->RecognitionTypeWidget(), FeatureRecognition::FeatureIdentification);
        choose(dialog()->RecognitionTypeWidget(), c.type);
        EXPECT_EQ(dialog()->GeometrySelection()->filter_triples().size(), c.triples);
        EXPECT_TRUE(dialog()->GeometrySelection()->is_visible());
    }
    // Manual recognition searches nothing: the selection goes.
    choose(dialog()->RecognitionTypeWidget(), FeatureRecognition::ManualRecognition);
    EXPECT_FALSE(dialog()->GeometrySelection()->is_visible());
}

TEST_F(FeatureRecognitionTest, FindingSendsTheSettingsRunsAndListsTheFeaturesUnderAnUndoMarkItRemoves)
{
    featscan::script_found_features({"HOLE", "POCKET"});
    open();
    check("POCKET", false);
    find();
    // Held by reference: after the second search below, the same variable shows the settings of
    // that search.
    const auto& last = featscan::last_recognition();
    EXPECT_EQ(last.type, FeatureRecognition::ParametricRecognition);
    EXPECT_EQ(last.typesToIdentify, (std::vector<std::string>{"HOLE"}));
    EXPECT_EQ(last.searchType, FeatureRecognition::SearchWorkpiece);
    // One entry for each run of the recognition; 0 marks a run that was not a repeat.
    EXPECT_EQ(last.repeatFlags, (std::vector<int>{0}));
    EXPECT_EQ(last.runs, 1);
    EXPECT_EQ(foundRows(), (std::vector<std::string>{"HOLE", "POCKET"}));
    EXPECT_EQ(featscan::displayed_features().size(), 2u);
    // No undo mark and no memory mark is left, while the log shows that one undo mark was set, so
    // it was removed and not simply skipped.
    EXPECT_EQ(undo::mark_count(), 0);
    EXPECT_EQ(featscan::live_memory_marks(), 0);
    EXPECT_EQ(standin::calls("UNDO_VQ_set_mark").size(), 1u);
    EXPECT_TRUE(dialog()->okay());
    // Specify sends the picked geometry too.
    choose(dialog()->SearchMethodWidget(), FeatureRecognition::SearchSpecify);
    ASSERT_TRUE(dialog()->GeometrySelection()->user_pick_object(m_body));
    find();
    EXPECT_EQ(last.bodies, (std::vector<Velkor::OM::tag_t>{m_body}));
    // The second search adds its two features to the two already listed; it does not start the
    // list afresh.
    EXPECT_EQ(foundRows().size(), 4u);
}

// The session refuses the undo mark: its error is raised with the dialog's
// text, and recognition does not run.
TEST_F(FeatureRecognitionTest, ARefusedUndoMarkRaisesItsErrorAndFindsNothing)
{
    featscan::script_found_features({"HOLE"});
    open();
    standin::fail("UNDO_VQ_set_mark", 1150002, 1);
    // Caught by hand because both the code and the text of the exception matter, which
    // EXPECT_THROW would not check. The ADD_FAILURE after find() keeps the test from passing when
    // nothing is thrown.
    try {
        find();
        ADD_FAILURE() << "the refused mark was not raised";
    } catch (const Velkor::Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 1150002);
        EXPECT_STREQ(error.what(), "Find Features cannot set undo mark");
    }
    EXPECT_EQ(featscan::last_recognition().runs, 0);
    EXPECT_TRUE(foundRows().empty());
    // Since no mark was set, there must be no attempt to delete back to one.
    EXPECT_EQ(standin::count("UNDO_VQ_delete_to_mark"), 0u);
}

TEST_F(FeatureRecognitionTest, AWarningOfTheRunMayRunItAgain)
{
    // `codes` are the results of successive runs, and a run beyond their end succeeds. With
    // {3935016} and the answer -2, the first run warns, the second is sent with repeat flag 1 and
    // lists HOLE: 2 runs, flags {0, 1}, 1 row. With the answer -3 the recognition stops after the
    // first run and lists nothing.
    struct Case {
        std::vector<int> codes;
        int answer;
        int runs;
        std::vector<int> repeatFlags;
        std::size_t rows;
    };
    const Case cases[] = {
        {{3935016}, -2, 2, {0, 1}, 1},
        {{3935016}, -3, 1, {0}, 0},
        {{3935015}, -2, 2, {0, 1}, 1},
        // The repeated run warns again: the user is not asked a second time.
        {{3935016, 3935016}, -2, 2, {0, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codes.size());
        featscan::script_found_features({"HOLE"});
        open();
        featscan::script_recognition_codes(c.codes);
        // The host log keeps growing over the cases, so the warnings of this case are counted as a
        // difference.
        const std::size_t warnings = standin::count("mtWarningDialog");
        standin::script_answer("message box", c.answer);
        find();
        const auto& last = featscan::last_recognition();
        EXPECT_EQ(last.runs, c.runs);
        EXPECT_EQ(last.repeatFlags, c.repeatFlags);
        EXPECT_EQ(foundRows().size(), c.rows);
        ASSERT_EQ(standin::count("mtWarningDialog") - warnings, 1u);
        EXPECT_NE(standin::calls("mtWarningDialog").back().args.find("Find Features"), std::string::npos);
    }
}

TEST_F(FeatureRecognitionTest, ARunThatFailsIsReportedNotTakenForOneThatFoundNothing)
{
    featscan::script_found_features({"HOLE"});
    open();
    // This code is not one of the two that offer a repeat, so the run must end in an error box
    // with no warning and no second run.
    featscan::script_recognition_codes({4711});
    find();
    ASSERT_EQ(standin::calls("mtErrorDialog").size(), 1u);
    EXPECT_NE(standin::calls("mtErrorDialog")[0].args.find("Find Features"), std::string::npos);
    EXPECT_TRUE(standin::calls("mtWarningDialog").empty());
    EXPECT_EQ(featscan::last_recognition().runs, 1);
}

TEST_F(FeatureRecognitionTest, AnErrorWhileFindingReachesTheHostOnlyAfterTheMarksAreGone)
{
    struct Case {
        bool hostError;
    };
    // The failure comes in two kinds: an error code raised by the host, and a plain
    // std::runtime_error thrown from the handler of operation 22. Both must arrive as
    // Velkor::Error::Exception. The handler is not removed inside the loop, so its case comes
    // last.
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.hostError);
        open();
        if (c.hostError)
            featscan::script_recognition_error(4712);
        else
            scribe::set_handler(FindFeaturesInterface, 22,
                                [](std::vector<Velkor::JAM::Argument>&) -> int { throw std::runtime_error("lost"); });
        // Taken after the opening, so that calls made while the dialog opened are not mistaken for
        // those of the search.
        const std::size_t from = standin::log().size();
        EXPECT_THROW(find(), Velkor::Error::Exception);
        EXPECT_EQ(undo::mark_count(), 0);
        EXPECT_EQ(featscan::live_memory_marks(), 0);
        const int run = findFeaturesLogPosition("JAM:CAM.FeatureRecognitionBuilder 22", from);
        ASSERT_GE(run, 0);
        // The order required is run, then memory mark freed, then undo mark deleted. A missing
        // call gives -1 and fails here as well.
        EXPECT_GT(findFeaturesLogPosition("SM_free_to_mark", from), run);
        EXPECT_GT(findFeaturesLogPosition("UNDO_VQ_delete_to_mark", from),
                  findFeaturesLogPosition("SM_free_to_mark", from));
        // Clears the scripted error, so that the second case can fail through its handler alone.
        featscan::script_recognition_error(0);
    }
}

TEST_F(FeatureRecognitionTest, RowsKeepTheirFeaturesWhenAFeatureHasNoName)
{
    featscan::script_found_features({"HOLE", "", "POCKET"});
    open();
    find();
    ASSERT_EQ(foundRows(), (std::vector<std::string>{"HOLE", "POCKET"}));
    const std::vector<Velkor::OM::tag_t> features = *dialog()->FoundFeatures();
    // Three features stand behind two rows, so row 1 belongs to features[2]. Indexing the features
    // directly by row would give the nameless one at features[1].
    ASSERT_EQ(features.size(), 3u);
    // Highlighting the second row shows the pocket, not the nameless feature.
    ASSERT_TRUE(dialog()->FoundFeaturesList()->user_select({1}));
    EXPECT_EQ(featscan::displayed_features().count(features[2]), 1u);
    EXPECT_EQ(featscan::displayed_features().count(features[1]), 0u);
    EXPECT_EQ(featscan::displayed_features().count(features[0]), 0u);
    // Deleting it deletes the pocket.
    ASSERT_TRUE(dialog()->FoundFeaturesList()->user_delete());
    // The builder must receive the feature that the row stands for, and afterwards row 0 must
    // still be tied to features[0].
    EXPECT_EQ(featscan::last_recognition().deleted, (std::vector<Velkor::OM::tag_t>{features[2]}));
    EXPECT_EQ(foundRows(), (std::vector<std::string>{"HOLE"}));
    EXPECT_EQ(dialog()->FoundRowFeatures(), (std::vector<Velkor::OM::tag_t>{features[0]}));
    EXPECT_STREQ(toolbelt::status_text(), "Feature(s) deleted: 1");
}

TEST_F(FeatureRecognitionTest, ADeletionTheBuilderRefusesKeepsThatRowAndItsFeature)
{
    featscan::script_found_features({"HOLE", "POCKET", "SLOT"});
    open();
    find();
    const std::vector<Velkor::OM::tag_t> features = *dialog()->FoundFeatures();
    ASSERT_TRUE(dialog()->FoundFeaturesList()->user_select({0, 2}));
    // The single refusal meets the first of the two selected rows, HOLE. It must not stop the
    // deletion of SLOT, so HOLE and POCKET remain, and the rows, their features and the full
    // feature list must all agree on that.
    scribe::refuse(FindFeaturesInterface, 33, 4713, 1);
    ASSERT_TRUE(dialog()->FoundFeaturesList()->user_delete());
    EXPECT_EQ(foundRows(), (std::vector<std::string>{"HOLE", "POCKET"}));
    EXPECT_EQ(dialog()->FoundRowFeatures(), (std::vector<Velkor::OM::tag_t>{features[0], features[1]}));
    EXPECT_EQ(*dialog()->FoundFeatures(), (std::vector<Velkor::OM::tag_t>{features[0], features[1]}));
    // With no row selected nothing is deleted.
    EXPECT_FALSE(dialog()->OnDelete(dialog()->FoundFeaturesList(), {}));
    EXPECT_EQ(foundRows().size(), 2u);
}

TEST_F(FeatureRecognitionTest, AComponentSelectedInTheNavigatorPresetsItsVisibleBodies)
{
    // Builds one selected component with a visible and a hidden child. Just the top body and the
    // visible child's body are expected: the hidden child's body and the one put to sleep must be
    // left out.
    Velkor::OCC_part_occurrence* top = featscan::make_part_occurrence(0, true);
    const Velkor::OM::tag_t topTag = OM_ask_object_tag(top);
    Velkor::OCC_part_occurrence* shown = featscan::make_part_occurrence(topTag, true);
    Velkor::OCC_part_occurrence* hidden = featscan::make_part_occurrence(topTag, false);
    const Velkor::OM::tag_t topBody = machina::make_body("TOP_BODY", topTag, "");
    const Velkor::OM::tag_t childBody = machina::make_body("CHILD_BODY", OM_ask_object_tag(shown), "");
    machina::make_body("HIDDEN_BODY", OM_ask_object_tag(hidden), "");
    const Velkor::OM::tag_t asleep = machina::make_body("ASLEEP_BODY", topTag, "");
    featscan::set_asleep(asleep);
    featscan::set_navigator_selection({topTag});
    open();
    // The preferences did not ask for this method; the component selected in the navigator moves
    // the dialog to it.
    EXPECT_EQ(dialog()->SearchMethodWidget()->ask_value(), FeatureRecognition::SearchSpecify);
    EXPECT_EQ(dialog()->GeometrySelection()->flatten(), (std::vector<Velkor::OM::tag_t>{topBody, childBody}));
    // Finding sends what the dialog filled in.
    featscan::script_found_features({"HOLE"});
    find();
    EXPECT_EQ(featscan::last_recognition().bodies, (std::vector<Velkor::OM::tag_t>{topBody, childBody}));
    EXPECT_EQ(featscan::last_recognition().searchType, FeatureRecognition::SearchSpecify);

    // A part loaded as a component that is the root of its own assembly gives its bodies.
    Velkor::PART_part* part = featscan::make_part(0x5a000001u);
    const Velkor::OM::tag_t partBody = featscan::add_part_body(OM_ask_object_tag(part), "PART_BODY", 0);
    // Added with a different last argument from PART_BODY and expected to be left out, so not
    // every body of the part is preset.
    featscan::add_part_body(OM_ask_object_tag(part), "SHEET", 1);
    featscan::set_navigator_selection({OM_ask_object_tag(part)});
    open();
    EXPECT_EQ(dialog()->GeometrySelection()->flatten(), (std::vector<Velkor::OM::tag_t>{partBody}));
}

TEST_F(FeatureRecognitionTest, ManualRecognitionHidesTheSearchAndShowsTheManualList)
{
    open();
    choose(dialog()->RecognitionTypeWidget(), FeatureRecognition::ManualRecognition);
    EXPECT_FALSE(dialog()->GeometryGroup()->is_visible());
    EXPECT_FALSE(dialog()->FeatureTypesGroup()->is_visible());
    EXPECT_FALSE(dialog()->FoundGroup()->is_visible());
    EXPECT_TRUE(dialog()->ManualGroup()->is_visible());
    // The hidden group's step status is checked too, since hiding it does not by itself show how
    // the dialog counts the step.
    EXPECT_EQ(dialog()->GeometryGroup()->ask_integer_property("StepStatus", -1), 3);
    // Leaving manual recognition must bring up the controls of the new type: its own toggle and
    // button label appear, and the toggle for CAD attributes goes.
    choose(dialog()->RecognitionTypeWidget(), FeatureRecognition::FeatureIdentification);
    EXPECT_TRUE(dialog()->UseFeatureNameAsTypeToggle()->is_visible());
    EXPECT_STREQ(dialog()->FindButton()->ask_label(), "Identify Features");
    EXPECT_FALSE(dialog()->AddCadAttributesToggle()->is_visible());
}

TEST_F(FeatureRecognitionTest, AnErrorLoadingTheTypeListsLeavesMapFeaturesInsensitiveAndReachesTheHost)
{
    featscan::set_mapping_available(true);
    // This error strikes during the opening, and the zero count of builders below shows that
    // whatever was made before it is cleaned up.
    featscan::script_type_list_error(4714);
    EXPECT_THROW(open(), Velkor::Error::Exception);
    EXPECT_EQ(featscan::live_recognition_builders(), 0);
    // The dialog is gone: the host log tells what "Map Features" was given.
    std::string mapFeatures;
    // The logged arguments end in the label text, and what stands before it identifies the widget.
    // Cutting off the suffix gives that identifier for use in the next loop.
    for (const auto& entry : standin::calls("UICOMP::set_label"))
        if (entry.args.ends_with(", \"Map Features\""))
            mapFeatures = entry.args.substr(0, entry.args.size() - std::string(", \"Map Features\"").size());
    ASSERT_FALSE(mapFeatures.empty());
    std::vector<std::string> sensitivity;
    // Matching the identifier together with its comma and space keeps one that merely begins with
    // the same digits from being taken for this widget.
    for (const auto& entry : standin::calls("UICOMP::set_sensitivity"))
        if (entry.args.rfind(mapFeatures + ", ", 0) == 0)
            sensitivity.push_back(entry.args.substr(mapFeatures.size() + 2));
    // Exactly one entry, and it is false although mapping is available: the toggle was made
    // insensitive before the lists were loaded and the error left no chance to enable it.
    EXPECT_EQ(sensitivity, std::vector<std::string>{"false"});
}

TEST_F(FeatureRecognitionTest, TheTogglesGoToTheBuilder)
{
    featscan::RecognitionPreferences preferences;
    preferences.recognitionType = FeatureRecognition::ParametricRecognition;
    preferences.mapFeatures = 1;
    featscan::set_recognition_preferences(preferences);
    m_session = std::make_unique<frameset::Session>("Velkor::CamUI::FeatureRecognition", m_navigator);
    // A live view of what the builder holds, so the checks after the loop read the new values
    // through the same reference.
    const auto& last = featscan::last_recognition();
    // The builder holds what the preferences made the toggles show.
    EXPECT_TRUE(dialog()->MapFeaturesToggle()->ask_value());
    EXPECT_EQ(last.mapFeatures, 1);
    // The 0 is a value that was sent: a builder told nothing holds -1, so the opening passes on
    // toggles that are off as well.
    EXPECT_EQ(last.assignColour, 0);
    EXPECT_EQ(last.addCadAttributes, 0);
    for (Velkor::UICOMP_toggle* toggle : {dialog()->AssignColorToggle(), dialog()->AddCadAttributesToggle()}) {
        toggle->set_value(true);
        m_session->deliver(toggle);
    }
    EXPECT_EQ(last.assignColour, 1);
    EXPECT_EQ(last.addCadAttributes, 1);
}

// A toggle the builder refuses while the dialog opens shows what the builder
// holds (it was told nothing: off), and the refusal is reported once.
struct RefusedToggleCase {
    const char* name;
    // 21 is the operation that takes Map Features and 17 the one that takes Assign Color; the test
    // picks the toggle and the builder's field by it.
    int operation;
    // Used as the preference of both toggles, the refused one and the other, so the toggle that is
    // not refused can still take effect.
    int preferred;
};

class FeatureRecognitionRefusedToggleTest : public FeatureRecognitionTest,
                                            public ::testing::WithParamInterface<RefusedToggleCase> {};

TEST_P(FeatureRecognitionRefusedToggleTest, ShowsWhatTheBuilderHoldsAndIsReportedOnce)
{
    const RefusedToggleCase& c = GetParam();
    featscan::set_mapping_available(true);
    // Set before the session exists, because the builder is given the toggle values while the
    // dialog opens.
    scribe::refuse(FindFeaturesInterface, c.operation, 4716);
    featscan::RecognitionPreferences preferences;
    preferences.recognitionType = FeatureRecognition::ParametricRecognition;
    preferences.mapFeatures = c.preferred;
    preferences.assignColour = c.preferred;
    featscan::set_recognition_preferences(preferences);
    m_session = std::make_unique<frameset::Session>("Velkor::CamUI::FeatureRecognition", m_navigator);
    Velkor::UICOMP_toggle* refused = c.operation == 21 ? dialog()->MapFeaturesToggle() : dialog()->AssignColorToggle();
    EXPECT_FALSE(refused->ask_value());
    // A refusal of a toggle that was off anyway is reported too, which is why the cases with the
    // preference off expect one report like the others.
    EXPECT_EQ(standin::count("UIFW::error"), 1u);
    const auto& last = featscan::last_recognition();
    EXPECT_EQ(c.operation == 21 ? last.mapFeatures : last.assignColour, -1) << "the builder took a value";
    // The mapped types are searched only when the builder maps features.
    const bool mapped = c.operation != 21 && c.preferred;
    EXPECT_EQ(check_rows::row_of(tree(), "MAPPED_SLOT") != 0, mapped);
    EXPECT_EQ(dialog()->CollectCheckedTypes().size(), mapped ? 3u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Toggles, FeatureRecognitionRefusedToggleTest,
                         ::testing::Values(RefusedToggleCase{"MapFeaturesPreferredOff", 21, 0},
                                           RefusedToggleCase{"MapFeaturesPreferredOn", 21, 1},
                                           RefusedToggleCase{"AssignColorPreferredOff", 17, 0},
                                           RefusedToggleCase{"AssignColorPreferredOn", 17, 1}),
                         [](const ::testing::TestParamInfo<RefusedToggleCase>& each) {
                             // GoogleTest builds the test's name from this, so each case name must
                             // be unique and made of letters, digits and underscores.
                             return std::string(each.param.name);
                         });

TEST_F(FeatureRecognitionTest, AToggleChangeTheBuilderRefusesShowsWhatItHolds)
{
    featscan::set_mapping_available(true);
    open(FeatureRecognition::ParametricRecognition, 0);
    const auto& last = featscan::last_recognition();
    struct Case {
        Velkor::UICOMP_toggle* toggle;
        int operation;
        // Points into the live record, so each read through it gives the builder's value at that
        // moment.
        const int* held;
    };
    const Case cases[] = {{dialog()->MapFeaturesToggle(), 21, &last.mapFeatures},
                          {dialog()->AssignColorToggle(), 17, &last.assignColour},
                          {dialog()->AddCadAttributesToggle(), 19, &last.addCadAttributes}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        const std::size_t reports = standin::count("UIFW::error");
        // The final 1 limits this to one refusal: the first delivery below fails and the second,
        // with the same value, is taken.
        scribe::refuse(FindFeaturesInterface, c.operation, 4717, 1);
        c.toggle->set_value(true);
        m_session->deliver(c.toggle);
        EXPECT_FALSE(c.toggle->ask_value());
        // 0 and not -1, because the opening had already sent "off" to the builder.
        EXPECT_EQ(*c.held, 0);
        EXPECT_EQ(standin::count("UIFW::error") - reports, 1u);
        if (c.operation == 21) {
            // Had the dialog refilled the tree from the toggle before the builder answered, the
            // mapped type would be here in spite of the refusal.
            EXPECT_EQ(check_rows::row_of(tree(), "MAPPED_SLOT"), 0) << "the mapped types joined";
        }
        c.toggle->set_value(true);
        m_session->deliver(c.toggle);
        EXPECT_TRUE(c.toggle->ask_value());
        EXPECT_EQ(*c.held, 1);
    }
    // Mapping taken: the mapped types join the tree, checked.
    EXPECT_EQ(check_rows::rows(tree()), (std::vector<std::string>{"HOLE 2", "POCKET 2", "MAPPED_SLOT 2"}));
}

// The limit and floor faces are screened by the collector filter that the
// panel's unit supplies: only faces of the searched bodies. The dialog
// updates each block's collector as its faces change, and the collector is
// told when a face changes its inter-part setting: a face of a component
// whose prototype lies in the component's part.
TEST_F(FeatureRecognitionTest, ItsFaceSelectionsTakeOnlyFacesOfTheSearchedBodies)
{
    const Velkor::OM::tag_t searched = artisan::make_region_body("SEARCHED");
    const Velkor::OM::tag_t first = artisan::make_region_face("F1", searched);
    const Velkor::OM::tag_t second = artisan::make_region_face("F2", searched);
    const Velkor::OM::tag_t ofComponent = artisan::make_region_face("C1", searched);
    // Makes this face an occurrence and gives it a prototype, so it belongs to the searched body
    // like the first two faces but needs the inter-part setting.
    machina::add_occurrence(ofComponent, machina::make_occurrence(0, true), false);
    machina::set_prototype(ofComponent, vellum::make_entity("C1 of its part", RM_FACE_TYPE, 2));
    // A face of a body that is not searched, which the filter has to turn away.
    const Velkor::OM::tag_t other = artisan::make_region_face("G1", artisan::make_region_body("OTHER"));
    featscan::set_workpiece_bodies({searched});
    open();
    for (Velkor::UICOMP_face_select* faces : {dialog()->LimitFaces(), dialog()->FloorFaces()}) {
        EXPECT_TRUE(faces->GetInferInterpartSCSelection());
        EXPECT_TRUE(faces->has_collector_filter());
    }
    Velkor::UICOMP_face_select* limit = dialog()->LimitFaces();
    // The refused pick comes first, while the block has no face, so it cannot be confused with one
    // face replacing another.
    EXPECT_FALSE(limit->user_pick_object(other));
    ASSERT_TRUE(limit->user_pick_object(first));
    ASSERT_NE(limit->ask_sc(), nullptr) << "the pick's update made the block's collector";
    EXPECT_EQ(limit->ask_sc()->members(), std::vector<Velkor::OM::tag_t>{first});
    ASSERT_TRUE(limit->user_pick_object(second));
    // The first two faces need the same setting, so changing from one to the other must not
    // produce a call. The third face then gives exactly one, with true.
    EXPECT_TRUE(journal("ScCollector 10").empty()) << "the collector holds the face's setting already";
    EXPECT_EQ(limit->ask_sc()->members(), std::vector<Velkor::OM::tag_t>{second});
    ASSERT_TRUE(limit->user_pick_object(ofComponent));
    // Read here because the block has no collector before its first accepted pick, and the
    // expected journal line contains the collector's tag.
    const std::string collector = journal_log::tag(limit->ask_sc());
    EXPECT_EQ(journal("ScCollector 10"), std::vector<std::string>{"ScCollector 10 (" + collector + ", true)"});
    EXPECT_TRUE(limit->ask_sc()->ask_interpart());
    EXPECT_EQ(limit->ask_sc()->members(), std::vector<Velkor::OM::tag_t>{ofComponent}) << "the block holds one face";
}

TEST_F(FeatureRecognitionTest, TheDirectionGoesToTheBuilder)
{
    open();
    const double origin[3] = {0.0, 0.0, 0.0};
    const double up[3] = {0.0, 0.0, 1.0};
    const Velkor::OM::tag_t direction = DIRECTION_create(origin, up);
    dialog()->DirectionWidget()->set_direction_tag(direction);
    m_session->deliver(dialog()->DirectionWidget());
    EXPECT_EQ(featscan::last_recognition().direction, direction);
    // One call to the builder for one change, so the dialog does not send the direction twice.
    EXPECT_EQ(journal(std::string(FindFeaturesInterface) + " 11").size(), 1u);
    // A refused direction is reported and the vector shows the builder's again.
    const double side[3] = {1.0, 0.0, 0.0};
    scribe::refuse(FindFeaturesInterface, 11, 4718, 1);
    // This direction differs from the accepted one, so the checks below can tell whether the
    // widget went back to the builder's direction or kept the refused one.
    dialog()->DirectionWidget()->set_direction_tag(DIRECTION_create(origin, side));
    m_session->deliver(dialog()->DirectionWidget());
    ASSERT_EQ(standin::count("UIFW::error"), 1u);
    EXPECT_EQ(shown_error(standin::calls("UIFW::error").back()).rfind("4718", 0), 0u);
    EXPECT_EQ(featscan::last_recognition().direction, direction);
    EXPECT_EQ(dialog()->DirectionWidget()->ask_direction_tag(), direction);
}

TEST_F(FeatureRecognitionTest, ASearchOfThePartCountsTheObjectsSelected)
{
    // The part holds one body more than the workpiece, so a count of 2 shows that the search
    // method changed the set of bodies.
    featscan::set_part_bodies({m_body, machina::make_body("BODY2", 0, "")});
    open();
    choose(dialog()->SearchMethodWidget(), FeatureRecognition::SearchAllGeometry);
    EXPECT_STREQ(toolbelt::status_text(), "2 objects selected");
    EXPECT_EQ(dialog()->GeometrySelection()->ask_count(), 2);
}

TEST_F(FeatureRecognitionTest, UseFeatureNameAsTypeRefillsTheTreeKeepingTheChecks)
{
    featscan::RecognizerTypes types;
    types.identification = {"SLOT", "STEP"};
    // SLOT is in both lists and MY_STEP in this one alone, which separates a remembered check from
    // a type that has none.
    types.identificationByName = {"SLOT", "MY_STEP"};
    types.checkAll = true;
    featscan::set_recognizer_types(types);
    open(FeatureRecognition::FeatureIdentification);
    check("SLOT", false);
    // Leaves identification and comes back, so the unchecked SLOT passes through the remembered
    // checks before the toggle is used.
    choose(dialog()->RecognitionTypeWidget(), FeatureRecognition::LegacyHoleRecognition);
    choose(dialog()->RecognitionTypeWidget(), FeatureRecognition::FeatureIdentification);
    Velkor::UICOMP_toggle* byName = dialog()->UseFeatureNameAsTypeToggle();
    byName->set_value(true);
    m_session->deliver(byName);
    // The names of the features; the remembered checks applied: SLOT stays unchecked.
    EXPECT_EQ(check_rows::rows(tree()), (std::vector<std::string>{"SLOT 1", "MY_STEP 1"}));
    // STEP comes back checked although it was absent from the tree by name, and MY_STEP had been
    // shown unchecked in its place: the refill by name must not disturb what is remembered for
    // STEP.
    byName->set_value(false);
    m_session->deliver(byName);
    EXPECT_EQ(check_rows::rows(tree()), (std::vector<std::string>{"SLOT 1", "STEP 2"}));
}

TEST_F(FeatureRecognitionTest, ExpandedNodesAreWrittenOnOkAndRestored)
{
    makeRuleLibraries();
    featscan::script_found_features({"HOLE"});
    open();
    // The first use: every node collapsed.
    for (const char* row : {"MILL", "HOLES", "TURN"})
        EXPECT_FALSE(tree()->IsExpanded(check_rows::row_of(tree(), row))) << row;
    // Two levels are expanded and TURN is left collapsed, so the value written on OK must name
    // MILL and HOLES, and the reopened tree must restore all three states.
    ASSERT_TRUE(tree()->user_expand(check_rows::row_of(tree(), "MILL"), true));
    ASSERT_TRUE(tree()->user_expand(check_rows::row_of(tree(), "HOLES"), true));
    // Gives the search a checked rule before Find is pressed; the found feature then allows OK,
    // which is what writes the expanded nodes.
    check("DRILL", true);
    find();
    ASSERT_TRUE(m_session->ok());
    EXPECT_EQ(featscan::registry_value(FindFeaturesRegistryKey, "ExpandedNodes"), "MILL;HOLES");
    open();
    EXPECT_TRUE(tree()->IsExpanded(check_rows::row_of(tree(), "MILL")));
    EXPECT_TRUE(tree()->IsExpanded(check_rows::row_of(tree(), "HOLES")));
    EXPECT_FALSE(tree()->IsExpanded(check_rows::row_of(tree(), "TURN")));
}

} // namespace Velkor::CamUI
