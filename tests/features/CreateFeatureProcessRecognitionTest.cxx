// The create feature process dialog finding the features to work on when the
// navigator has none selected: recognition (rule based) or identification
// (template based) in the bodies of the setup's milling geometry groups.
#include <memory>
#include <string>
#include <vector>

#include "HolesTemplate.hxx"
#include "HostFixture.hxx"
#include "featscan/FeatureProcess.hxx"
#include "featscan/KnowledgeLibrary.hxx"
#include "featscan/Recognition.hxx"
#include "featscan/Templates.hxx"
#include "features/CamUI_CreateFeatureProcess.hxx"
#include "frameset/Command.hxx"
#include "frameset/Session.hxx"
#include "kernos/Control.hxx"
#include "kernos/Error.hxx"
#include "machina/SetupViews.hxx"
#include "navis/Navigation.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "toolbelt/Runtime.hxx"
#include "vellum/Entities.hxx"

namespace Velkor::CamUI {

namespace {

// The recognition builder's operations in the order called.
std::vector<int> recognitionOperations()
{
    // The trailing blank belongs to the prefix, so what follows it is the bare operation number:
    // an entry ending in "Builder 15" gives 15. Repeated calls are kept, which lets tests compare
    // the full sequence.
    const std::string prefix = "JAM:CAM.FeatureRecognitionBuilder ";
    std::vector<int> operations;
    for (const standin::LogEntry& entry : standin::log())
        if (entry.call.rfind(prefix, 0) == 0)
            operations.push_back(std::stoi(entry.call.substr(prefix.size())));
    return operations;
}

// A logged text argument without its quotes.
std::vector<std::string> loggedTexts(const char* call)
{
    std::vector<std::string> texts;
    // Drops the first and last character, which suits calls logged with a single text argument.
    // Shorter arguments are taken as they are, since the length minus two would wrap around.
    for (const standin::LogEntry& entry : standin::calls(call))
        texts.push_back(entry.args.size() >= 2 ? entry.args.substr(1, entry.args.size() - 2) : entry.args);
    return texts;
}

} // namespace

// Prepares the navigator, knowledge library, template part and defaults that the dialog starts
// from. Tests add bodies, a selection or scripted answers and call open(), which creates the
// dialog inside m_session; they then call the dialog's methods directly or go through the
// session's apply().
class CreateFeatureProcessRecognitionTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        navis::set_navigator_shown(true);
        m_navigator = host_create<Velkor::Nav::Navigator>("Velkor::Nav::Navigator");
        // open() ticks rule node 2, HOLES, by its number, so renumbering these nodes means
        // changing open() as well.
        featscan::add_knowledge_node(0, 1, "MILL");
        featscan::add_knowledge_node(1, 2, "HOLES");
        featscan::load_template_part(featuretest::HolesTemplate());
        // These four values come back in the builder checks as name as type 1, search type 2,
        // colour 0 and map features 1, and as the setting lines of the listing.
        featscan::set_recognition_defaults(1, 2, 0, 1);
        // The location widget counts these names from 1, with 0 for "Automatic": 1 is WORKPIECE
        // and 2 is MILL_GEOM.
        featscan::set_geometry_parent_names({"WORKPIECE", "MILL_GEOM"});
    }

    void TearDown() override
    {
        // The session goes first because its dialog was created on the navigator, which is deleted
        // further down.
        m_session.reset();
        for (Velkor::OM::Object* object : m_made)
            OM_delete_object(object);
        OM_delete_object(m_navigator);
        HostTest::TearDown();
    }

    CreateFeatureProcess* open(int creationType)
    {
        // The creation type is set as a default before the session exists, so the dialog comes up
        // in that mode instead of being switched afterwards.
        featscan::set_feature_process_defaults(creationType, "", 0);
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::CreateFeatureProcess", m_navigator);
        auto* dialog = static_cast<CreateFeatureProcess*>(m_session->dialog());
        // One entry is ticked in either mode. Template-based tests therefore start with POCKET
        // checked, and further types add to it.
        if (creationType == CreateFeatureProcess::TemplateBased)
            check(dialog->ProcessTypesApp(), "POCKET");
        else
            dialog->RulesApp()->user_check(2, true);
        return dialog;
    }

    static void check(Velkor::EASYTL_check_app* app, const std::string& text)
    {
        // Every row with the text is ticked; if none has it, nothing changes and no failure is
        // recorded.
        for (Velkor::EASYTL_node_t node = app->AskFirstNode(); node; node = app->AskNextNode(node))
            if (app->AskText(node) == text)
                app->user_check(node, true);
    }

    // Milling groups MILL_GEOM (bodies PART_A, PART_B) with WORKPIECE (body
    // PART_C) under it; the part holds a feature STEP already.
    void makeBodies()
    {
        Velkor::PARAM* mill = featscan::add_geometry_group("Velkor::MILL_geom", "MILL_GEOM", nullptr);
        // WORKPIECE hangs under MILL_GEOM, so a walk over all milling groups yields PART_A, PART_B
        // and then PART_C.
        Velkor::PARAM* workpiece = featscan::add_geometry_group("Velkor::MILL_geom", "WORKPIECE", mill);
        featscan::add_group_geometry(mill, 3000, vellum::make_entity("PART_A", 70, 0));
        featscan::add_group_geometry(mill, 3000, vellum::make_entity("PART_B", 70, 0));
        featscan::add_group_geometry(workpiece, 3000, vellum::make_entity("PART_C", 70, 0));
    }

    static std::vector<std::string> bodyNames(const std::vector<Velkor::OM::tag_t>& bodies)
    {
        std::vector<std::string> names;
        for (Velkor::OM::tag_t body : bodies)
            names.push_back(vellum::entity_name(body));
        return names;
    }

    std::vector<Velkor::OM::tag_t> selectFeature(const char* type)
    {
        auto* feature = host_create<Velkor::NCFEAT>("Velkor::NCFEAT");
        feature->SetName(type);
        // Recorded for TearDown, which deletes the feature after the session is gone.
        m_made.push_back(feature);
        featscan::set_navigator_selection({OM_ask_object_tag(feature)});
        return {OM_ask_object_tag(feature)};
    }

    Velkor::Nav::Navigator* m_navigator = nullptr;
    std::vector<Velkor::OM::Object*> m_made;
    std::unique_ptr<frameset::Session> m_session;
};

namespace {

// Recognition or identification with or without bodies, location "Automatic".
struct FindCase {
    int creationType;
    bool bodies;
    // The builder operations expected, in order and without gaps.
    std::vector<int> operations;
    std::vector<std::string> listing;
    std::vector<std::string> answer;
    // 0 for a run that must return normally, otherwise the code its exception must carry.
    int raised;
};

class FindFeaturesTest : public CreateFeatureProcessRecognitionTest, public ::testing::WithParamInterface<FindCase> {};

// The listing's form of the defaults from SetUp; search type 2 is written as "bodies". They stand
// between the starting line and the lines of the search itself.
const std::vector<std::string> RecognitionSettingLines = {"Feature Name as Type = 1", "Geometry Search Type = bodies",
                                                          "Assign Color Attribute = 0", "Map Features = 1"};

// `last` stays empty for runs without bodies, where the listing ends after the settings.
std::vector<std::string> RecognitionListing(std::vector<std::string> first, std::vector<std::string> last = {})
{
    std::vector<std::string> lines = std::move(first);
    lines.insert(lines.end(), RecognitionSettingLines.begin(), RecognitionSettingLines.end());
    lines.insert(lines.end(), last.begin(), last.end());
    return lines;
}

} // namespace

TEST_P(FindFeaturesTest, SetsTheBuilderSearchesTheBodiesAndAnswersThePartsFeatures)
{
    const FindCase& c = GetParam();
    if (c.bodies)
        makeBodies();
    featscan::add_part_feature("STEP");
    featscan::script_found_features({"POCKET", "SIMPLE_HOLE"});
    CreateFeatureProcess* dialog = open(c.creationType);
    // Measured after opening, so that only memory taken by the search itself counts in the
    // comparison at the end.
    const std::size_t allocations = kernos::live_allocations();
    std::vector<Velkor::OM::Object*> features;
    try {
        features = dialog->CollectFeaturesToProcess();
        // Catches a missing exception, as the check in the handler catches an unexpected one. When
        // the call raises, `features` is never assigned and stays empty.
        EXPECT_EQ(c.raised, 0);
    } catch (const Velkor::Error::Exception& error) {
        EXPECT_EQ(error.askCode(), c.raised);
    }
    EXPECT_EQ(featuretest::FeatureTypes(features), c.answer);
    EXPECT_EQ(recognitionOperations(), c.operations);
    EXPECT_EQ(loggedTexts("JAM(unjournalled):ListingWindow 4"), c.listing);
    const featscan::RecognitionState& builder = featscan::last_recognition();
    // The builder's type runs opposite to the creation type: rule based 0 gives 1, template based
    // 1 gives 0.
    EXPECT_EQ(builder.type, c.creationType == 0 ? 1 : 0);
    EXPECT_EQ(builder.updatedFromRegistry, c.creationType == 0);
    EXPECT_EQ(builder.useNameAsType, 1);
    EXPECT_EQ(builder.searchType, 2);
    EXPECT_EQ(builder.assignColour, 0);
    EXPECT_EQ(builder.mapFeatures, 1);
    EXPECT_EQ(bodyNames(builder.bodies),
              c.bodies ? (std::vector<std::string>{"PART_A", "PART_B", "PART_C"}) : std::vector<std::string>{});
    EXPECT_EQ(builder.typesToIdentify,
              c.creationType == 1 ? std::vector<std::string>{"POCKET"} : std::vector<std::string>{});
    // Missing bodies are logged as an assertion, and the run goes on from there to its answer or
    // its error.
    EXPECT_EQ(standin::count("ERROR_assertion_failed"), c.bodies ? 0u : 1u);
    // The builder must be gone on each path, including the one that raises 1990053.
    EXPECT_EQ(featscan::live_recognition_builders(), 0);
    EXPECT_EQ(standin::count("JAM:Builder 2"), 1u);
    EXPECT_EQ(kernos::live_allocations(), allocations) << "host memory of the search not freed";
}

// Identification has the extra operation 27, which hands over the types. Without bodies both modes
// stop after 21, so 5 and 22 do not run. Recognition then answers nothing, not even the STEP
// already in the part, while identification raises. With bodies the existing STEP comes before the
// newly found features.
INSTANTIATE_TEST_SUITE_P(
    CreationTypes, FindFeaturesTest,
    ::testing::Values(
        FindCase{0, true, {2, 15, 9, 17, 21, 5, 22},
                 RecognitionListing({"Starting Feature Recognition..."}, {"Recognizing features...", "2 new feature(s) recognized"}),
                 {"STEP", "POCKET", "SIMPLE_HOLE"}, 0},
        FindCase{0, false, {2, 15, 9, 17, 21}, RecognitionListing({"Starting Feature Recognition..."}), {}, 0},
        // Identification finds only the types it was given.
        FindCase{1, true, {2, 27, 15, 9, 17, 21, 5, 22},
                 RecognitionListing({"Starting Feature Identification..."}, {"Identifying features...", "1 new feature(s) identified"}),
                 {"STEP", "POCKET"}, 0},
        FindCase{1, false, {2, 27, 15, 9, 17, 21}, RecognitionListing({"Starting Feature Identification..."}), {}, 1990053}));

TEST_F(CreateFeatureProcessRecognitionTest, SelectedFeaturesAreTakenAsTheyAreWithoutASearch)
{
    // The bodies are there so that a search would have something to work on; its absence can then
    // only come from the selection.
    makeBodies();
    const std::vector<Velkor::OM::tag_t> selected = selectFeature("POCKET");
    CreateFeatureProcess* dialog = open(0);
    const std::vector<Velkor::OM::Object*> features = dialog->CollectFeaturesToProcess();
    ASSERT_EQ(features.size(), 1u);
    EXPECT_EQ(OM_ask_object_tag(features[0]), selected[0]);
    EXPECT_EQ(standin::count("JAM:CAM.CAMSetup 25"), 0u);
}

TEST_F(CreateFeatureProcessRecognitionTest, ARefusedBuilderFindsNothingAndSetsNothing)
{
    makeBodies();
    featscan::script_found_features({"POCKET"});
    CreateFeatureProcess* dialog = open(0);
    // Set after opening, just before the search asks for its builder. A builder that is refused
    // leads to an empty answer and not to an exception, and with no builder made there is none to
    // destroy.
    standin::script_answer("feature recognition builder", 4711);
    EXPECT_TRUE(dialog->RecognizeFeatures().empty());
    EXPECT_TRUE(recognitionOperations().empty());
    EXPECT_EQ(standin::count("JAM:Builder 2"), 0u);
    EXPECT_EQ(standin::count("JAM(unjournalled):ListingWindow 4"), 0u);
}

TEST_F(CreateFeatureProcessRecognitionTest, TheStatusLineFollowsTheSearch)
{
    makeBodies();
    // STEP is given twice to show that the message counts features, not different types: 3, not 2.
    // The setting lines go to the listing window alone and are absent from the status line.
    featscan::script_found_features({"POCKET", "STEP", "STEP"});
    CreateFeatureProcess* dialog = open(0);
    dialog->RecognizeFeatures();
    EXPECT_EQ(loggedTexts("mtStatusArea"),
              (std::vector<std::string>{"Recognizing features...", "3 new feature(s) recognized"}));
}

namespace {

// A named geometry location searches that group's bodies alone.
struct LocationCase {
    int creationType;
    // 0 is "Automatic"; 1 to 3 pick from the names the test sets, the last being MISSING.
    int location;
    std::vector<std::string> bodies;
    int raised;
};

class LocationBodiesTest : public CreateFeatureProcessRecognitionTest,
                           public ::testing::WithParamInterface<LocationCase> {};

} // namespace

TEST_P(LocationBodiesTest, SearchesTheBodiesOfTheNamedGroupOrOfEveryMillingGroup)
{
    const LocationCase& c = GetParam();
    makeBodies();
    featscan::script_found_features({"POCKET"});
    // MISSING: a location the setup has no group of.
    featscan::set_geometry_parent_names({"WORKPIECE", "MILL_GEOM", "MISSING"});
    CreateFeatureProcess* dialog = open(c.creationType);
    // Set on the widget after opening, as a user would change it, so the bodies must be worked out
    // from its value at the time of the search.
    dialog->GeometryLocationWidget()->set_value(c.location);
    try {
        dialog->CollectFeaturesToProcess();
        EXPECT_EQ(c.raised, 0);
    } catch (const Velkor::Error::Exception& error) {
        EXPECT_EQ(error.askCode(), c.raised);
    }
    EXPECT_EQ(bodyNames(featscan::last_recognition().bodies), c.bodies);
    // Only a named location is looked up by name. The fatal count check guards the access to entry
    // 0 that follows.
    if (c.location > 0) {
        ASSERT_EQ(standin::count("NCGROUP_find_by_name"), 1u);
        EXPECT_NE(standin::calls("NCGROUP_find_by_name")[0].args.find(
                      c.location == 1 ? "\"WORKPIECE\"" : c.location == 2 ? "\"MILL_GEOM\"" : "\"MISSING\""),
                  std::string::npos);
    }
    // A named group that is not found leaves no bodies and gives the same single assertion as a
    // setup without any.
    EXPECT_EQ(standin::count("ERROR_assertion_failed"), c.bodies.empty() ? 1u : 0u);
    EXPECT_EQ(featscan::live_recognition_builders(), 0);
}

// A named group does not take in its children: location 2 gives PART_A and PART_B but not PART_C,
// which belongs to WORKPIECE below it. "Automatic" gathers all three.
INSTANTIATE_TEST_SUITE_P(
    Locations, LocationBodiesTest,
    ::testing::Values(LocationCase{0, 0, {"PART_A", "PART_B", "PART_C"}, 0}, LocationCase{0, 1, {"PART_C"}, 0},
                      LocationCase{0, 2, {"PART_A", "PART_B"}, 0}, LocationCase{1, 1, {"PART_C"}, 0},
                      LocationCase{0, 3, {}, 0},
                      // Only "Automatic" without bodies is an input error of identification.
                      LocationCase{1, 3, {}, 0}));

TEST_F(CreateFeatureProcessRecognitionTest, PartBodiesComeFromMillingGroupsDepthFirstDerivedClassesIncluded)
{
    // A (milling) holds B (derived) holding C (another kind) holding D
    // (milling); E (derived) comes after A. Only part geometry's bodies count.
    Velkor::PARAM* a = featscan::add_geometry_group("Velkor::MILL_geom", "A", nullptr);
    Velkor::PARAM* b = featscan::add_geometry_group("Velkor::MILL_feature_geom", "B", a);
    // C is not of a milling class, so C1 is left out, but the walk still goes down through it and
    // reaches D.
    Velkor::PARAM* c = featscan::add_geometry_group("Velkor::MILL_area", "C", b);
    Velkor::PARAM* d = featscan::add_geometry_group("Velkor::MILL_geom", "D", c);
    Velkor::PARAM* e = featscan::add_geometry_group("Velkor::MILL_feature_geom", "E", nullptr);
    // E's body is added before A's, so the expected order can only come from the group tree and
    // not from the order in which geometry was added.
    featscan::add_group_geometry(e, 3000, vellum::make_entity("E1", 70, 0));
    featscan::add_group_geometry(a, 3000, vellum::make_entity("A1", 70, 0));
    // This entry and A_BLANK each differ from an accepted body in one value: 22 in place of 70 for
    // the face, 3001 in place of 3000 for the blank. Each condition is thus tested by itself.
    featscan::add_group_geometry(a, 3000, vellum::make_entity("A_FACE", 22, 0));
    featscan::add_group_geometry(a, 3001, vellum::make_entity("A_BLANK", 70, 0));
    featscan::add_group_geometry(a, 3000, vellum::make_entity("A2", 70, 0));
    featscan::add_group_geometry(b, 3000, vellum::make_entity("B1", 70, 0));
    featscan::add_group_geometry(c, 3000, vellum::make_entity("C1", 70, 0));
    featscan::add_group_geometry(d, 3000, vellum::make_entity("D1", 70, 0));
    CreateFeatureProcess* dialog = open(0);
    const std::size_t allocations = kernos::live_allocations();
    // The walk takes A with A1 and A2, then B1, passes C, takes D1 and comes to E1 last.
    EXPECT_EQ(bodyNames(dialog->CollectPartBodies()), (std::vector<std::string>{"A1", "A2", "B1", "D1", "E1"}));
    EXPECT_EQ(kernos::live_allocations(), allocations);
}

namespace {

// A step of the search that raises: the error goes on, the builder goes.
struct RaisingStepCase {
    int creationType;
    // The operation number that raises, as it appears in the sequences of FindFeaturesTest.
    int operation;
};

class RaisingStepTest : public CreateFeatureProcessRecognitionTest,
                        public ::testing::WithParamInterface<RaisingStepCase> {};

} // namespace

TEST_P(RaisingStepTest, DestroysTheBuilderAndRaisesOn)
{
    const RaisingStepCase& c = GetParam();
    // Operations 5 and 22 run only when there are bodies, so without this call their handlers
    // would never be reached.
    makeBodies();
    featscan::script_found_features({"POCKET"});
    CreateFeatureProcess* dialog = open(c.creationType);
    // The error comes from inside an operation, when the builder already exists. It therefore has
    // to be destroyed on the way out, unlike the refused builder above, which never came into
    // being.
    scribe::set_handler("CAM.FeatureRecognitionBuilder", c.operation, [](std::vector<Velkor::JAM::Argument>&) -> int {
        ERROR_raise(__FILE__, __LINE__, 4711, "recognition failed");
    });
    try {
        dialog->CollectFeaturesToProcess();
        ADD_FAILURE() << "the error of operation " << c.operation << " did not go on";
    } catch (const Velkor::Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 4711);
    }
    EXPECT_EQ(featscan::live_recognition_builders(), 0);
    EXPECT_EQ(standin::count("JAM:Builder 2"), 1u);
}

// Covers the first operation, the handing over of the types and the last two steps, so the builder
// is destroyed wherever the sequence breaks off.
INSTANTIATE_TEST_SUITE_P(Steps, RaisingStepTest,
                         ::testing::Values(RaisingStepCase{0, 2}, RaisingStepCase{0, 5}, RaisingStepCase{0, 22},
                                           RaisingStepCase{1, 27}, RaisingStepCase{1, 22}));

TEST_F(CreateFeatureProcessRecognitionTest, IdentificationGetsTheGeometryNamesThatTheTemplateMapsTheCheckedTypesTo)
{
    makeBodies();
    CreateFeatureProcess* dialog = open(1);
    // POCKET is already ticked by open(). The collected types follow the tree, not the order of
    // ticking, which is why COUNTERBORE_HOLE comes before it.
    check(dialog->ProcessTypesApp(), "COUNTERBORE_HOLE");
    check(dialog->ProcessTypesApp(), "STEP");
    ASSERT_EQ(dialog->CollectCheckedProcessTypes(), (std::vector<std::string>{"COUNTERBORE_HOLE", "POCKET", "STEP"}));
    dialog->IdentifyFeatures();
    // COUNTERBORE_HOLE is mapped to the geometry name SIMPLE_HOLE, while POCKET and STEP map to
    // themselves. Handing over the checked texts unmapped would fail here.
    EXPECT_EQ(featscan::last_recognition().typesToIdentify,
              (std::vector<std::string>{"SIMPLE_HOLE", "POCKET", "STEP"}));
    // Nothing checked: no types, count 0 without an array.
    for (Velkor::EASYTL_node_t node = dialog->ProcessTypesApp()->AskFirstNode(); node;
         node = dialog->ProcessTypesApp()->AskNextNode(node))
        dialog->ProcessTypesApp()->user_check(node, false);
    dialog->IdentifyFeatures();
    EXPECT_TRUE(featscan::last_recognition().typesToIdentify.empty());
    EXPECT_TRUE(standin::calls("JAM:CAM.FeatureRecognitionBuilder 27").back().args.ends_with(", 0"));
    // An empty set of types is accepted without an assertion; only a type that cannot be looked up
    // causes one.
    EXPECT_EQ(standin::count("ERROR_assertion_failed"), 0u);
}

TEST_F(CreateFeatureProcessRecognitionTest, ACheckedTypeThatTheTemplateTableLacksIsAssertedAndLeftOut)
{
    makeBodies();
    CreateFeatureProcess* dialog = open(1);
    check(dialog->ProcessTypesApp(), "STEP");
    // The session's table loses the current template.
    auto& table = Velkor::CamUI::MfNavCreateFeatureProcess::GetOperationTemplates();
    // `table` is a reference, so the entry disappears from the table the dialog itself looks in; a
    // copy would leave the lookup working.
    table.erase("HOLES");
    dialog->IdentifyFeatures();
    EXPECT_TRUE(featscan::last_recognition().typesToIdentify.empty());
    // One assertion for each checked type: POCKET, ticked by open(), and STEP.
    ASSERT_EQ(standin::count("ERROR_assertion_failed"), 2u);
    // The text of the failed condition is compared, so renaming the variables in that condition
    // breaks this test.
    EXPECT_EQ(standin::calls("ERROR_assertion_failed")[0].result, "iterMap != mapProcessTypes.end()");
}

// ---- Apply without a selected feature -----------------------------------------------

TEST_F(CreateFeatureProcessRecognitionTest, RuleBasedApplyCreatesOperationsForTheFeaturesOfThePart)
{
    makeBodies();
    // Added before the search runs, so it must come first in the list handed to the builder, ahead
    // of the recognized POCKET.
    Velkor::OM::Object* existing = featscan::add_part_feature("STEP");
    featscan::script_found_features({"POCKET"});
    open(0);
    featscan::set_listing_window_open(true);
    EXPECT_EQ(m_session->apply(), 0);
    const std::vector<Velkor::OM::tag_t> created = featscan::feature_process_features();
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[0], OM_ask_object_tag(existing));
    // The new feature was made during the run and is known only by its tag, so its name is read
    // through the object behind it.
    EXPECT_EQ(static_cast<Velkor::PARAM*>(OM_ask_object_of_tag(created[1]))->AskName(), std::string("POCKET"));
    EXPECT_EQ(featscan::live_recognition_builders(), 0);
    // The recognition's lines went to the report file with the run's.
    const std::vector<standin::LogEntry> outputs = standin::calls("JAM(unjournalled):ListingWindow 6");
    ASSERT_GE(outputs.size(), 1u);
    EXPECT_EQ(outputs[0].args.rfind("2, ", 0), 0u);
    // A finished run refreshes the session's views once; one ended by a recognition error does
    // not.
    EXPECT_EQ(standin::count("UI_CAM_session_refresh_all_ont"), 1u);
}

TEST_F(CreateFeatureProcessRecognitionTest, RuleBasedApplyWithoutBodiesHandsNoFeatureToTheBuilder)
{
    // A feature is ready to be found but there are no bodies, so operation 22 never runs and
    // POCKET must not turn up.
    featscan::script_found_features({"POCKET"});
    open(0);
    EXPECT_EQ(m_session->apply(), 0);
    EXPECT_EQ(standin::count("JAM:CAM.FeatureRecognitionBuilder 22"), 0u);
    // Apply does not stop at the empty result: the process builder is still called once, with no
    // features.
    ASSERT_EQ(standin::count("JAM:CAM.FeatureProcessBuilder 11"), 1u);
    EXPECT_TRUE(featscan::feature_process_features().empty());
}

namespace {

// An error of recognition goes on to the host after the host states come
// back, even the input-validation code that the run itself would show.
class RecognitionErrorApplyTest : public CreateFeatureProcessRecognitionTest,
                                  public ::testing::WithParamInterface<int> {};

} // namespace

TEST_P(RecognitionErrorApplyTest, GoesOnToTheHostWithTheStatesRestored)
{
    makeBodies();
    featscan::script_found_features({"POCKET"});
    // Scripted before the dialog opens and raised during apply, after the run has changed the host
    // states checked below.
    featscan::script_recognition_error(GetParam());
    open(0);
    try {
        m_session->apply();
        ADD_FAILURE() << "the recognition's error did not go on";
    } catch (const Velkor::Error::Exception& error) {
        EXPECT_EQ(error.askCode(), GetParam());
    }
    EXPECT_EQ(standin::count("JAM:CAM.FeatureProcessBuilder 11"), 0u);
    // Neither code may be shown as a message here; the exception alone carries it to the host.
    EXPECT_EQ(standin::count("mtErrorDialog") + standin::count("mtWarningDialog"), 0u);
    EXPECT_EQ(featscan::live_recognition_builders(), 0);
    EXPECT_FALSE(toolbelt::working_indicator());
    EXPECT_EQ(featscan::update_lock_state(), 0);
    // The two counts are compared with each other and not with a fixed number, so the run may lock
    // as often as it needs if each lock is released.
    EXPECT_EQ(standin::count("ABORT_increment_lock_level"), standin::count("ABORT_decrement_lock_level"));
    EXPECT_EQ(featscan::listing_output_code(), 0);
    EXPECT_EQ(featscan::listing_output_file(), "");
    EXPECT_EQ(standin::count("UI_CAM_session_refresh_all_ont"), 0u);
}

// 1990053 is the code that identification raises without bodies; 4711 stands for an ordinary
// error. Both must take the same way out.
INSTANTIATE_TEST_SUITE_P(Codes, RecognitionErrorApplyTest, ::testing::Values(4711, 1990053));

} // namespace Velkor::CamUI
