// "Create Feature Process" applied "Template Based": the selected features
// matched to the checked process types, the builder run per process type
// while features remain unserved, and the outcome of the run.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HolesTemplate.hxx"
#include "HostFixture.hxx"
#include "featscan/FeatureProcess.hxx"
#include "featscan/TemplateProcess.hxx"
#include "featscan/Templates.hxx"
#include "features/CamUI_CreateFeatureProcess.hxx"
#include "frameset/Session.hxx"
#include "kernos/Control.hxx"
#include "kernos/Error.hxx"
#include "navis/Navigation.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "toolbelt/Runtime.hxx"

namespace Velkor::CamUI {

namespace {

// Resolves each tag to its object and reads that object's name, keeping the order and number of
// the tags. This yields the feature type because selectTemplateFeatures names each feature after
// its type. The cast is unchecked, so the tags must belong to live PARAM objects, which holds
// until TearDown deletes the features.
std::vector<std::string> featureTypesOfTags(const std::vector<OM::tag_t>& tags)
{
    std::vector<std::string> types;
    for (OM::tag_t tag : tags)
        types.push_back(static_cast<Velkor::PARAM*>(OM_ask_object_of_tag(tag))->AskName());
    return types;
}

// Scripts a run that serves the given types and ends with the given status. An empty list stands
// for the process type's own features, as the outcome test uses it, so a run meant to serve
// nothing has to name a type that no selected feature has, such as "NONE".
featscan::TemplateProcessScript templateServing(std::vector<std::string> types, int status = 0)
{
    featscan::TemplateProcessScript script;
    script.serves = std::move(types);
    script.status = status;
    return script;
}

// Scripts a run that raises the code instead of ending with a status. The serves list stays as the
// script's default, since the loop cases look at the raised code and at which process types still
// run.
featscan::TemplateProcessScript templateRaising(int code)
{
    featscan::TemplateProcessScript script;
    script.raise = code;
    return script;
}

} // namespace

// Fixture for the template-based runs. A test first selects features, then opens the dialog with
// chosen process types checked, and then either calls MatchFeatures and CreateFromTemplate itself
// or sends a whole Apply through the session. The order matters because the dialog reads the
// navigator selection when it opens and checks fitting types from it.
class TemplateFeatureProcessTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        navis::set_navigator_shown(true);
        m_navigator = host_create<Velkor::Nav::Navigator>("Velkor::Nav::Navigator");
        // The template part and the defaults have to be in place before openChecking builds the
        // dialog, which takes its list of process types from them. The 1 opens it as "Template
        // Based", so the process type tree is filled at once.
        featscan::load_template_part(featuretest::HolesTemplate());
        featscan::set_feature_process_defaults(1, "", 0);
    }

    // The session goes first because its dialog was opened on the navigator and worked on the
    // selected features. Then the features and the navigator are deleted, and the base fixture
    // ends last, as the objects were made after its SetUp.
    void TearDown() override
    {
        m_session.reset();
        for (OM::Object* object : m_features)
            OM_delete_object(object);
        OM_delete_object(m_navigator);
        HostTest::TearDown();
    }

    // Features of these types, selected in the navigator in this order.
    std::vector<OM::Object*> selectTemplateFeatures(const std::vector<std::string>& types)
    {
        std::vector<OM::Object*> made;
        std::vector<OM::tag_t> tags;
        for (const std::string& type : types) {
            auto* feature = host_create<Velkor::NCFEAT>("Velkor::NCFEAT");
            feature->SetName(type.c_str());
            // Recorded for TearDown, which deletes the features. The returned vector is a second
            // list of the same pointers and owns nothing.
            m_features.push_back(feature);
            made.push_back(feature);
            tags.push_back(OM_ask_object_tag(feature));
        }
        featscan::set_navigator_selection(tags);
        return made;
    }

    // Opens the dialog and checks exactly these process types.
    CreateFeatureProcess* openChecking(const std::vector<std::string>& checked)
    {
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::CreateFeatureProcess", m_navigator);
        auto* dialog = static_cast<CreateFeatureProcess*>(m_session->dialog());
        Velkor::EASYTL_check_app* app = dialog->ProcessTypesApp();
        // The dialog checks types by itself when it opens, from the selected features. With a
        // pocket and a step selected, POCKET and STEP would both begin checked, so a case that
        // wants POCKET alone needs this clearing pass before the wanted rows are checked below.
        for (Velkor::EASYTL_node_t node = app->AskFirstNode(); node; node = app->AskNextNode(node))
            if (app->IsChecked(node))
                app->user_check(node, false);
        for (Velkor::EASYTL_node_t node = app->AskFirstNode(); node; node = app->AskNextNode(node))
            if (std::find(checked.begin(), checked.end(), app->AskText(node)) != checked.end())
                app->user_check(node, true);
        // Catches a wanted name that has no row in the tree: asking for two types of which one is
        // missing collects 1, not 2. It is an EXPECT because the ASSERT macros return without a
        // value and cannot stand in a method that returns a pointer.
        EXPECT_EQ(dialog->CollectCheckedProcessTypes().size(), checked.size());
        return dialog;
    }

    // CreateFromTemplate takes the builder by tag, while the dialog hands it out as an object. The
    // session must be open, since the dialog is read through m_session without a null check.
    OM::tag_t builderTag() const
    {
        return OM_ask_object_tag(static_cast<CreateFeatureProcess*>(m_session->dialog())->GetBuilder());
    }

    Velkor::Nav::Navigator* m_navigator = nullptr;
    std::vector<OM::Object*> m_features;
    std::unique_ptr<frameset::Session> m_session;
};

namespace {

// One row of the matching table: the process types checked in the dialog, the features offered,
// the types expected back in order, and whether the run should report alternatives.
struct MatchCase {
    std::vector<std::string> checked;
    std::vector<std::string> features;
    std::vector<std::string> matched;
    bool alternatives;
};

class TemplateMatchTest : public TemplateFeatureProcessTest, public ::testing::WithParamInterface<MatchCase> {};

} // namespace

// Calls MatchFeatures directly, so no builder runs and the result rests on the checked types and
// the list alone. The list is the selection with two extra entries: for STEP, SLOT, POCKET it
// becomes STEP, SLOT, POCKET, STEP, navigator, and the expected answer is still STEP, POCKET.
TEST_P(TemplateMatchTest, MatchesEachFeatureOnceToACheckedProcessType)
{
    const MatchCase& c = GetParam();
    std::vector<OM::Object*> features = selectTemplateFeatures(c.features);
    CreateFeatureProcess* dialog = openChecking(c.checked);
    // A feature twice in the list, and an object that is no feature, match nothing more.
    features.push_back(features.front());
    // The navigator serves as the object that is no feature. It comes from the fixture, so nothing
    // more has to be deleted.
    features.push_back(m_navigator);
    const CreateFeatureProcess::TemplateRun run = dialog->MatchFeatures(features);
    EXPECT_EQ(featuretest::FeatureTypes(run.matched), c.matched);
    EXPECT_EQ(run.alternatives, c.alternatives);
}

INSTANTIATE_TEST_SUITE_P(Cases, TemplateMatchTest,
                         ::testing::Values(
                             // The geometry's own name, no alternatives: matched; an unchecked type is not.
                             MatchCase{{"POCKET"}, {"POCKET", "STEP"}, {"POCKET"}, false},
                             // In feature order, whatever the order of the process types.
                             MatchCase{{"POCKET", "STEP"}, {"STEP", "SLOT", "POCKET"}, {"STEP", "POCKET"}, false},
                             // The geometry's own name with alternatives: only when that name is checked.
                             MatchCase{{"SIMPLE_HOLE"}, {"SIMPLE_HOLE", "COUNTERBORE_HOLE"}, {"SIMPLE_HOLE"}, true},
                             MatchCase{
                                 {"COUNTERBORE_HOLE"}, {"SIMPLE_HOLE", "COUNTERBORE_HOLE"}, {"COUNTERBORE_HOLE"}, true},
                             MatchCase{{"COUNTERBORE_HOLE", "SIMPLE_HOLE"},
                                       {"COUNTERBORE_HOLE", "SIMPLE_HOLE"},
                                       {"COUNTERBORE_HOLE", "SIMPLE_HOLE"},
                                       true},
                             // Only a geometry scanned for a feature tells of alternatives: the
                             // pocket matches the geometry before the hole's.
                             MatchCase{{"POCKET", "SIMPLE_HOLE"}, {"POCKET"}, {"POCKET"}, false},
                             MatchCase{{"POCKET", "SIMPLE_HOLE"}, {"STEP"}, {}, true}));

// Traces the shrinking list through CreateFromTemplate. Three features match three checked types.
// The POCKET run gets all three and serves two, the SIMPLE_HOLE run gets the one that remains, and
// the list is then empty, so STEP is checked but has no run: two calls for three types.
TEST_F(TemplateFeatureProcessTest, ServedFeaturesAreNotHandedToTheNextProcessTypeAndTheLoopEndsWhenNoneRemain)
{
    selectTemplateFeatures({"POCKET", "STEP", "SIMPLE_HOLE"});
    CreateFeatureProcess* dialog = openChecking({"POCKET", "SIMPLE_HOLE", "STEP"});
    featscan::script_template_process("POCKET", templateServing({"POCKET", "STEP"}));
    featscan::TemplateProcessScript again = templateServing({"SIMPLE_HOLE"});
    // Makes the second run hand back the first run's operation along with its own, so that the
    // list of created tags would hold a duplicate if the results were simply appended.
    again.again = true;
    featscan::script_template_process("SIMPLE_HOLE", again);
    // Taken after the dialog is open and the scripts are set, so the comparison after the run
    // covers only what MatchFeatures and CreateFromTemplate allocate and must give back, such as
    // the arrays of created tags.
    const std::size_t allocations = kernos::live_allocations();
    // The run is not const: CreateFromTemplate works on it in place, taking served features out of
    // matched and adding operations to created. Both lists are read again below as the result.
    CreateFeatureProcess::TemplateRun run = dialog->MatchFeatures(dialog->CollectSelectedFeatures());
    EXPECT_EQ(dialog->CreateFromTemplate(builderTag(), run), 0);
    const std::vector<featscan::TemplateProcessCall> calls = featscan::template_process_calls();
    // An ASSERT, because the checks below index calls[0] and calls[1] and would read past the end
    // if a run were missing.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].processType, "POCKET");
    EXPECT_EQ(calls[0].fileSpec, "/templates/HOLES.prt");
    EXPECT_EQ(featureTypesOfTags(calls[0].features), (std::vector<std::string>{"POCKET", "STEP", "SIMPLE_HOLE"}));
    EXPECT_EQ(calls[1].processType, "SIMPLE_HOLE");
    EXPECT_EQ(featureTypesOfTags(calls[1].features), std::vector<std::string>{"SIMPLE_HOLE"});
    // The pocket's operation came back with the hole's: listed once.
    EXPECT_EQ(run.created, (std::vector<OM::tag_t>{calls[0].operation, calls[1].operation}));
    EXPECT_TRUE(run.matched.empty());
    EXPECT_EQ(featscan::live_feature_process_statuses(), 0);
    EXPECT_EQ(kernos::live_allocations(), allocations);
    EXPECT_EQ(standin::calls("mtStatusArea").back().args,
              "\"Trying to create feature processes for HOLES for 3 feature(s)\"");
    // Statuses asked outside the journal, released through it.
    EXPECT_EQ(standin::count("JAM(unjournalled):FeatureProcessBuilderStatus 3"), 2u);
    EXPECT_EQ(standin::count("JAM:FeatureProcessBuilderStatus 1"), 2u);
}

namespace {

// One row of the error table: a script for each of the three process types, how many of them
// should run, and how Apply should end. Either answer or raised applies, and raised decides which
// of the two the test looks at.
struct LoopErrorCase {
    const char* name;
    featscan::TemplateProcessScript pocket;
    featscan::TemplateProcessScript hole;
    featscan::TemplateProcessScript step;
    std::size_t calls;
    int answer;   // what Apply answers, when it does
    int raised;   // what goes on to the host instead (0 none)
    int messages; // error dialogs shown
};

class TemplateLoopErrorTest : public TemplateFeatureProcessTest, public ::testing::WithParamInterface<LoopErrorCase> {};

} // namespace

// Sends a whole Apply through the session, so that besides the answer the cleanup is covered too:
// the checks after the branch hold for a normal return and for a raised error alike.
TEST_P(TemplateLoopErrorTest, NothingToSearchAndNothingCreatedGoOnOtherErrorsStopTheRun)
{
    const LoopErrorCase& c = GetParam();
    selectTemplateFeatures({"POCKET", "SIMPLE_HOLE", "STEP"});
    openChecking({"POCKET", "SIMPLE_HOLE", "STEP"});
    featscan::script_template_process("POCKET", c.pocket);
    featscan::script_template_process("SIMPLE_HOLE", c.hole);
    featscan::script_template_process("STEP", c.step);
    // Gives code 1990053 a text of its own, so that the "none" row can tell that the dialog shows
    // the message of that error and not a general failure text.
    kernos::set_fail_message(1990053, "Nothing to search.");
    const std::size_t allocations = kernos::live_allocations();
    if (c.raised) {
        try {
            m_session->apply();
            // Reached only if Apply returns. Without it a swallowed error would leave the catch
            // block unvisited and the test would pass.
            ADD_FAILURE() << "the error did not go on";
        } catch (const Velkor::Error::Exception& error) {
            EXPECT_EQ(error.askCode(), c.raised);
        }
    } else {
        EXPECT_EQ(m_session->apply(), c.answer);
    }
    EXPECT_EQ(featscan::template_process_calls().size(), c.calls);
    // Errors and warnings are added up so that a message of the wrong kind counts as well. The -1
    // branch below then requires that the one message is an error.
    EXPECT_EQ(standin::count("mtErrorDialog") + standin::count("mtWarningDialog"),
              static_cast<std::size_t>(c.messages));
    if (c.answer == -1) {
        // A find result of 0 means that the logged arguments begin with the dialog title and the
        // message; the same text further along would not do.
        ASSERT_EQ(standin::count("mtErrorDialog"), 1u);
        EXPECT_EQ(
            standin::calls("mtErrorDialog").back().args.find("\"Create Feature Process\", \"Nothing to search.\""), 0u);
    }
    EXPECT_EQ(featscan::live_feature_process_statuses(), 0);
    EXPECT_EQ(kernos::live_allocations(), allocations);
    // The host states an Apply changes must be back where they were: no working indicator, the
    // update lock at 0 and the listing output at 0. This matters most in the "other" row, where
    // the run is left by an exception.
    EXPECT_FALSE(toolbelt::working_indicator());
    EXPECT_EQ(featscan::update_lock_state(), 0);
    EXPECT_EQ(featscan::listing_output_code(), 0);
}

// A run that raises still counts as a call, so rows in which the loop goes on give 3 for three
// process types. In "other" the pocket runs, the hole raises 4711 and the step is not reached,
// which gives 2.
INSTANTIATE_TEST_SUITE_P(Cases, TemplateLoopErrorTest,
                         ::testing::Values(
                             // 1990053 and 3935010 of one process type: the next ones still run,
                             // and the last builder's answer replaces 1990053.
                             LoopErrorCase{"skipped", templateRaising(1990053), templateRaising(3935010),
                                           templateServing({"SIMPLE_HOLE", "STEP"}), 3, 0, 0, 0},
                             // With operations made, a last 1990053 is the answer, without a message.
                             LoopErrorCase{"last", templateServing({"POCKET"}), templateServing({"SIMPLE_HOLE"}),
                                           templateRaising(1990053), 3, 1990053, 0, 0},
                             // Nothing made at all: the input-validation message.
                             LoopErrorCase{"none", templateRaising(1990053), templateRaising(1990053),
                                           templateRaising(1990053), 3, -1, 0, 1},
                             // Another error stops the run after its status is released.
                             LoopErrorCase{"other", templateServing({"POCKET"}), templateRaising(4711),
                                           templateServing({"STEP"}), 2, 0, 4711, 0}),
                         [](const ::testing::TestParamInfo<LoopErrorCase>& row) {
                             // Names each instance after its row. GoogleTest wants these names
                             // unique and made of letters, digits and underscores, so a new row
                             // needs such a name.
                             return std::string(row.param.name);
                         });

// Contrast to the "none" row above: there 1990053 with nothing created turns into a message and
// the answer -1, while here another code with nothing created leaves Apply as an exception and no
// dialog is shown.
TEST_F(TemplateFeatureProcessTest, WithNothingCreatedTheBuildersErrorGoesOnWithItsOwnMessage)
{
    selectTemplateFeatures({"POCKET"});
    openChecking({"POCKET"});
    // Serving "NONE" leaves the pocket unserved and nothing created. The code goes in through
    // result, not through raise as in templateRaising, and Apply is still expected to throw it.
    featscan::TemplateProcessScript refused = templateServing({"NONE"});
    refused.result = 3935099;
    featscan::script_template_process("POCKET", refused);
    kernos::set_decode_text(3935099, "No machining method fits the feature.");
    try {
        m_session->apply();
        ADD_FAILURE() << "the builder's error did not go on";
    } catch (const Velkor::Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 3935099);
        EXPECT_STREQ(error.what(), "No machining method fits the feature.");
    }
    EXPECT_EQ(standin::count("mtErrorDialog"), 0u);
    EXPECT_FALSE(toolbelt::working_indicator());
}

// A slot does not match the checked POCKET type, so the list of matched features is empty before
// the loop starts. Apply then answers 3935010 with one error dialog, makes no template call and
// does not refresh the navigator.
TEST_F(TemplateFeatureProcessTest, NoFeatureMatchedRunsNoProcessTypeAndFails)
{
    selectTemplateFeatures({"SLOT"});
    openChecking({"POCKET"});
    EXPECT_EQ(m_session->apply(), 3935010);
    EXPECT_TRUE(featscan::template_process_calls().empty());
    ASSERT_EQ(standin::count("mtErrorDialog"), 1u);
    EXPECT_NE(standin::calls("mtErrorDialog")[0].args.find(
                  "\"Create Feature Process failed. See the Information Window for more details.\""),
              std::string::npos);
    EXPECT_EQ(standin::count("UI_CAM_session_refresh_all_ont"), 0u);
}

namespace {

// The kept status and what is left unserved, and the run's outcome.
struct TemplateOutcomeCase {
    const char* name;
    std::vector<std::string> checked;
    std::vector<std::string> features;
    // The status 0 stands for success, 1 for warnings and 2 for failure, as the rows below use it.
    // Later process types run with status 0, so the outcome shows that the first status is kept
    // through them.
    int status;         // of the first process type's run
    int answer;         // of Apply
    // Names the host's dialog call as the log records it. A null pointer means that neither a
    // warning nor an error may appear.
    const char* dialog; // the message shown, if any
    bool refreshed;
};

class TemplateOutcomeTest : public TemplateFeatureProcessTest,
                            public ::testing::WithParamInterface<TemplateOutcomeCase> {};

} // namespace

// Each row leads through one branch. With status 1 and a step left unserved the run warns. With
// status 1 and all served it stays silent for SIMPLE_HOLE, which has alternatives, but warns for
// POCKET, which has none. Status 2 fails with 3779702 and skips the refresh.
TEST_P(TemplateOutcomeTest, AStatusWarnsWhereAFeatureIsLeftOrNoGeometryHasAlternativesAndFailsOnFailure)
{
    const TemplateOutcomeCase& c = GetParam();
    selectTemplateFeatures(c.features);
    openChecking(c.checked);
    // The first process type serves its own features only; the others serve none.
    featscan::script_template_process(c.checked[0], templateServing({}, c.status));
    // Starts at 1 because the first process type has its script already. "NONE" keeps the later
    // runs from serving the features left over, which the "warningsFeatureLeft" row depends on.
    for (std::size_t i = 1; i < c.checked.size(); ++i)
        featscan::script_template_process(c.checked[i], templateServing({"NONE"}));
    featscan::set_listing_window_open(true);
    EXPECT_EQ(m_session->apply(), c.answer);
    // Counts both kinds together, so that a second message of the other kind would show. The count
    // by name that follows then tells which kind it was.
    EXPECT_EQ(standin::count("mtWarningDialog") + standin::count("mtErrorDialog"), c.dialog ? 1u : 0u);
    if (c.dialog) {
        EXPECT_EQ(standin::count(c.dialog), 1u);
    }
    EXPECT_EQ(standin::count("UI_CAM_session_refresh_all_ont"), c.refreshed ? 1u : 0u);
    EXPECT_EQ(featscan::live_feature_process_statuses(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, TemplateOutcomeTest,
    ::testing::Values(
        TemplateOutcomeCase{"none", {"POCKET"}, {"POCKET"}, 0, 0, nullptr, true},
        TemplateOutcomeCase{
            "warningsFeatureLeft", {"POCKET", "STEP"}, {"POCKET", "STEP"}, 1, 0, "mtWarningDialog", true},
        TemplateOutcomeCase{"warningsAllServedAlternatives", {"SIMPLE_HOLE"}, {"SIMPLE_HOLE"}, 1, 0, nullptr, true},
        TemplateOutcomeCase{"warningsAllServedNoAlternatives", {"POCKET"}, {"POCKET"}, 1, 0, "mtWarningDialog", true},
        TemplateOutcomeCase{"failure", {"SIMPLE_HOLE"}, {"SIMPLE_HOLE"}, 2, 3779702, "mtErrorDialog", false}),
    [](const ::testing::TestParamInfo<TemplateOutcomeCase>& row) { return std::string(row.param.name); });

// A status the host will not read is no plain success: Apply warns, and
// the status is released all the same.
TEST_F(TemplateFeatureProcessTest, AStatusTheHostWillNotReadWarnsOnApply)
{
    selectTemplateFeatures({"POCKET"});
    openChecking({"POCKET"});
    featscan::script_template_process("POCKET", templateServing({}));
    // Entry 3 is the one the status is asked through, while entry 1 releases it. Refusing 3 alone
    // leaves the release working, which the last check of the test relies on.
    scribe::refuse("FeatureProcessBuilderStatus", 3, 23);
    m_session->apply();
    EXPECT_EQ(standin::count("mtWarningDialog"), 1u);
    EXPECT_EQ(featscan::live_feature_process_statuses(), 0);
}

// Raises at two different points of an Apply in the same dialog: first while geometry data is
// read, then while the status is asked. The allocation count taken before the first Apply is the
// measure for both.
TEST_F(TemplateFeatureProcessTest, AHostCallThatRaisesStillFreesTheCreatedTagsAndReleasesTheStatus)
{
    selectTemplateFeatures({"POCKET"});
    openChecking({"POCKET"});
    const std::size_t allocations = kernos::live_allocations();
    featscan::raise_from_geometry_data(4711);
    EXPECT_THROW(m_session->apply(), Velkor::Error::Exception);
    EXPECT_EQ(kernos::live_allocations(), allocations);
    EXPECT_EQ(featscan::live_feature_process_statuses(), 0);
    // Asking the status raises: it is released all the same.
    scribe::set_handler("FeatureProcessBuilderStatus", 3, [](std::vector<Velkor::JAM::Argument>&) -> int {
        ERROR_raise(__FILE__, __LINE__, 4712, "status unreadable");
    });
    try {
        m_session->apply();
        ADD_FAILURE() << "the status error did not go on";
    } catch (const Velkor::Error::Exception& error) {
        // The code has to be 4712 from the handler. A second 4711 would mean that Apply stopped at
        // the geometry data again and did not get as far as the status.
        EXPECT_EQ(error.askCode(), 4712);
    }
    EXPECT_EQ(featscan::live_feature_process_statuses(), 0);
    EXPECT_EQ(kernos::live_allocations(), allocations);
    EXPECT_FALSE(toolbelt::working_indicator());
}

} // namespace Velkor::CamUI
