// The create feature process dialog opened as the host opens it: on the
// navigator or a geometry group, with the session's templates, the knowledge
// library and the user's registry.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CheckRows.hxx"
#include "HolesTemplate.hxx"
#include "HostFixture.hxx"
#include "OwnFolder.hxx"
#include "Probes.hxx"
#include "featscan/FeatureProcess.hxx"
#include "featscan/FileBrowsers.hxx"
#include "featscan/KnowledgeLibrary.hxx"
#include "featscan/TemplateProcess.hxx"
#include "featscan/Templates.hxx"
#include "featscan/UserRegistry.hxx"
#include "features/CamUI_CreateFeatureProcess.hxx"
#include "frameset/Command.hxx"
#include "frameset/Session.hxx"
#include "frameset/StateManager.hxx"
#include "kernos/Error.hxx"
#include "navis/Navigation.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "toolbelt/ListingWindow.hxx"
#include "toolbelt/Runtime.hxx"

namespace Velkor::CamUI {

namespace {

// Passed together with a value name, "Libraries" or "ExpandedNodes", to read or seed what the
// dialog stores. The trailing backslash belongs to the key, so the value name is given without
// one.
const char* const FeatureProcessKey =
    "HKEY_CURRENT_USER\\Software\\Tessaline Solutions\\###\\@@@\\General\\MFN\\CreateFeatureProcess\\";

} // namespace

// Fixture for the dialog as a whole. Templates, defaults, registry values and the selection are
// set first, then open() builds the dialog from them, and the test acts on its widgets and ends
// with apply() or cancel() on the session. Settings changed after open() reach the dialog only
// when it loads again, for instance on a switch of the creation type or in a new dialog.
class CreateFeatureProcessTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        navis::set_navigator_shown(true);
        m_navigator = host_create<Velkor::Nav::Navigator>("Velkor::Nav::Navigator");
        // Library "MILL" with "HOLES" (rules DRILL and TAP) and the rule "FACE".
        featscan::add_knowledge_node(0, 1, "MILL");
        // The arguments are parent, node number and name, with 0 as the parent of the top node.
        // The tests check rows by these numbers: 1 is MILL, 2 HOLES, 3 DRILL, 4 TAP and 5 FACE.
        // Renumbering a node here changes what user_check acts on throughout.
        featscan::add_knowledge_node(1, 2, "HOLES");
        featscan::add_knowledge_node(2, 3, "DRILL");
        featscan::add_knowledge_node(2, 4, "TAP");
        featscan::add_knowledge_node(1, 5, "FACE");
    }

    // Closes the dialog before the objects it was opened on or worked with are deleted. The reset
    // also copes with a test whose dialog did not open, as a null pointer is left alone.
    void TearDown() override
    {
        m_session.reset();
        for (Velkor::OM::Object* object : m_made)
            OM_delete_object(object);
        OM_delete_object(m_navigator);
        HostTest::TearDown();
    }

    // Makes one feature per type, named after it, and selects them all. A later call replaces the
    // selection for the next dialog, while the earlier features stay in m_made until TearDown.
    void selectFeatures(std::initializer_list<const char*> types)
    {
        std::vector<Velkor::OM::tag_t> tags;
        for (const char* type : types) {
            auto* feature = host_create<Velkor::NCFEAT>("Velkor::NCFEAT");
            feature->SetName(type);
            m_made.push_back(feature);
            tags.push_back(OM_ask_object_tag(feature));
        }
        featscan::set_navigator_selection(tags);
    }

    // Opens a fresh dialog on the given object, or on the navigator when none is given. The
    // returned pointer belongs to the session and is no longer valid after the next open().
    CreateFeatureProcess* open(Velkor::OM::MethodicObject* data = nullptr)
    {
        // Needed although the assignment below would drop the old session too: make_unique builds
        // the new session before the assignment destroys the old one, so two dialogs would exist
        // at once and share the builder list and the navigator callbacks.
        m_session.reset();
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::CreateFeatureProcess",
                                                        data ? data : m_navigator);
        return static_cast<CreateFeatureProcess*>(m_session->dialog());
    }

    // Reads through m_session without a null check, so it needs a successful open() first.
    CreateFeatureProcess* dialog() const { return static_cast<CreateFeatureProcess*>(m_session->dialog()); }

    // Switches the creation type as a user would: 0 is "Rule Based", 1 is "Template Based".
    // Setting the value changes just the widget; the delivery is what makes the dialog react and
    // fill the tree of the newly chosen type.
    void chooseCreationType(int type)
    {
        Velkor::UICOMP_enum* widget = dialog()->CreationTypeWidget();
        widget->set_value(type);
        m_session->deliver(widget);
    }

    Velkor::Nav::Navigator* m_navigator = nullptr;
    std::vector<Velkor::OM::Object*> m_made;
    std::unique_ptr<frameset::Session> m_session;
};

// Follows the builder and the navigator callback over the life of one dialog. Both counts go from
// 1 while it is open to nothing after cancel(), and this is checked before TearDown could clear
// them by closing the session.
TEST_F(CreateFeatureProcessTest, MakesItsBuilderAndDestroysItThroughTheJournalAtTheEnd)
{
    open();
    ASSERT_EQ(featscan::feature_process_builders().size(), 1u);
    EXPECT_EQ(dialog()->GetBuilder(), featscan::feature_process_builders()[0]);
    EXPECT_EQ(featscan::navigator_callbacks(), 1);
    m_session->cancel();
    EXPECT_TRUE(featscan::feature_process_builders().empty());
    EXPECT_EQ(featscan::navigator_callbacks(), 0);
}

TEST_F(CreateFeatureProcessTest, ARefusedBuilderRaisesAndNoDialogOpens)
{
    // The refusal happens while the dialog is being built, so the exception leaves open() and
    // m_session stays null. The callback count of 0 afterwards shows that a dialog that failed
    // halfway leaves no registration behind.
    standin::script_answer("feature process builder", 1990007);
    try {
        open();
        ADD_FAILURE() << "the dialog opened without a builder";
    } catch (Velkor::Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 1990007);
        EXPECT_STREQ(error.what(), "Create FeatureProcessBuilder failed");
    }
    EXPECT_EQ(featscan::navigator_callbacks(), 0);
}

// The host's state manager shows the groups of the creation type: each group
// is tied to the state of the other type, hidden while it holds. The three
// ties go with their own count, not the 5 the dialog was described passing,
// which would have the host read past them.
TEST_F(CreateFeatureProcessTest, TheHostsStatesShowTheGroupsOfTheCreationTypeTiedWithTheirCountNotFive)
{
    featscan::set_feature_process_defaults(0, "", 0);
    open();
    // Fetches a group by its member name, since the test looks at widgets for which it uses no
    // accessor.
    const auto group = [this](const char* name) { return attribute_member<Velkor::UICOMP*>(dialog(), name); };
    const std::vector<standin::LogEntry> states = standin::calls("UIFW_state_manager::AddState");
    ASSERT_EQ(states.size(), 2u);
    // The states are logged in the order they were added: the first is 501 for "Template Based",
    // the second 500 for "Rule Based". The commas around the number keep it from matching as part
    // of a longer one.
    EXPECT_NE(states[0].args.find(", 501, "), std::string::npos) << states[0].args;
    EXPECT_NE(states[0].args.find("\"createProcessType\", \"Template Based\""), std::string::npos) << states[0].args;
    EXPECT_NE(states[1].args.find(", 500, "), std::string::npos) << states[1].args;
    EXPECT_NE(states[1].args.find("\"Rule Based\""), std::string::npos) << states[1].args;
    const std::vector<standin::LogEntry> ties = standin::calls("UIFW_state_manager::AddDependencies");
    ASSERT_EQ(ties.size(), 1u);
    // Takes the text after the last comma and blank, which is the final argument of the call. For
    // arguments ending in ", 3" that is "3".
    EXPECT_EQ(ties[0].args.substr(ties[0].args.rfind(", ") + 2), "3");
    Velkor::UIFW_state_manager* manager = dialog()->GetStateMgr();
    EXPECT_EQ(manager->dependency_count(), 3);

    const auto shown = [&] {
        return std::vector<bool>{group("m_ruleGroup")->is_visible(), group("m_templateGroup")->is_visible(),
                                 group("m_templateSubTypeGroup")->is_visible()};
    };
    EXPECT_TRUE(manager->holds(500));
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    // Counted before the two switches and compared after them. The groups do change in between, so
    // an unchanged count means that the dialog made no visibility call of its own.
    const std::size_t asked = standin::count("UICOMP::set_visibility");
    chooseCreationType(1);
    EXPECT_TRUE(manager->holds(501));
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true}));
    chooseCreationType(0);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(standin::count("UICOMP::set_visibility"), asked) << "the host showed them, not the dialog";
}

// Each row reads as a name and a state, where 2 is checked and 1 is not. The selected hole and
// pocket check COUNTERBORE_HOLE and POCKET. COUNTERBORE_HOLE is an alternative of the hole
// geometry and has a row of its own, while SIMPLE_HOLE stays unchecked because no such feature is
// selected.
TEST_F(CreateFeatureProcessTest, TheTemplateTreeChecksTheTypesOfTheSelectedFeaturesAlternativesIncluded)
{
    featscan::load_template_part(featuretest::HolesTemplate());
    selectFeatures({"COUNTERBORE_HOLE", "POCKET"});
    featscan::set_feature_process_defaults(1, "", 0);
    open();
    EXPECT_EQ(Velkor::CamUI::MfNavCreateFeatureProcess::GetOperationTemplates().count("HOLES"), 1u);
    EXPECT_TRUE(dialog()->GetTemplatesInitialized());
    EXPECT_EQ(check_rows::rows(dialog()->ProcessTypesApp()),
              (std::vector<std::string>{"COUNTERBORE_HOLE 2", "POCKET 2", "SIMPLE_HOLE 1", "STEP 1"}));
    EXPECT_EQ(CreateFeatureProcess::ProcessTypeNodes().size(), 4u);
}

// Runs through three dialogs. The first starts with nothing checked, since a slot fits no type,
// and the user checks STEP. The second, with the slot still selected, takes STEP from the last
// Apply. The third has a pocket selected, which STEP does not fit, so POCKET is checked instead.
TEST_F(CreateFeatureProcessTest, TypesCheckedAtTheLastApplyAreCheckedInTheNextDialog)
{
    featscan::load_template_part(featuretest::HolesTemplate());
    featscan::set_feature_process_defaults(1, "", 0);
    // A slot, which no process type serves: the run fails, the checked types are kept all the same.
    selectFeatures({"SLOT"});
    open();
    EXPECT_EQ(dialog()->CollectCheckedProcessTypes(), std::vector<std::string>{});
    dialog()->ProcessTypesApp()->user_check(check_rows::row_of(dialog()->ProcessTypesApp(), "STEP"), true);
    EXPECT_EQ(m_session->apply(), 3935010);
    m_session->cancel();
    open();
    EXPECT_EQ(dialog()->CollectCheckedProcessTypes(), std::vector<std::string>{"STEP"});
    m_session->cancel();
    // Features that fit none of them check the fitting types instead.
    selectFeatures({"POCKET"});
    open();
    EXPECT_EQ(dialog()->CollectCheckedProcessTypes(), std::vector<std::string>{"POCKET"});
    // The remembered list is shared by all dialogs rather than held by one. It is empty here, so
    // STEP does not come back in a later dialog.
    EXPECT_TRUE(CreateFeatureProcess::LastProcessTypes().empty());
}

TEST_F(CreateFeatureProcessTest, TheCustomerDefaultTemplateIsLoadedSelectedAndRemembered)
{
    // Offered, not loaded: the part can be found under its path, but the session does not have it
    // yet. The dialog has to load it itself because the defaults name that path.
    featscan::offer_template_part(featuretest::HolesTemplate());
    featscan::set_feature_process_defaults(1, "/templates/HOLES.prt", 0);
    selectFeatures({"STEP"});
    open();
    EXPECT_EQ(dialog()->TemplateNameWidget()->ask_choices(), std::vector<std::string>{"HOLES"});
    EXPECT_EQ(dialog()->CollectCheckedProcessTypes(), std::vector<std::string>{"STEP"});
    EXPECT_EQ(standin::count("mtErrorDialog"), 0u);
    // A part that cannot serve shows its own message, then the customer default's.
    m_session->cancel();
    // Starts as a copy of the working part, so that the name and the load code are all that sets
    // it apart and the refusal can come from nothing else.
    featscan::TemplatePart plain = featuretest::HolesTemplate();
    plain.name = "PLAIN";
    plain.loadCode = 1981005;
    featscan::offer_template_part(plain);
    featscan::set_feature_process_defaults(1, "/templates/PLAIN.prt", 0);
    open();
    // Two messages are expected, the part's own first. Index 1 is therefore the one about the
    // customer default, and the ASSERT guards that access.
    ASSERT_EQ(standin::count("mtErrorDialog"), 2u);
    EXPECT_NE(standin::calls("mtErrorDialog")[1].args.find("Error while retrieving template part /templates/PLAIN.prt"),
              std::string::npos);
    EXPECT_EQ(Velkor::CamUI::MfNavCreateFeatureProcess::GetOperationTemplates().count("PLAIN"), 0u);
}

// One row for a name given to SelectTemplate: whether the HOLES part is loaded by then, and
// whether the name should end up in the table of templates.
struct UnknownTemplateCase {
    const char* name;
    bool loaded; // whether the session has a template it could give the name
    bool entered;
};

class SelectTemplateTest : public CreateFeatureProcessTest, public ::testing::WithParamInterface<UnknownTemplateCase> {};

TEST_P(SelectTemplateTest, EntersANameOnlyWithATemplate)
{
    const UnknownTemplateCase& c = GetParam();
    // The dialog opens before the part is loaded, so its table starts empty and any entry found
    // below comes from the SelectTemplate call.
    open();
    if (c.loaded)
        featscan::load_template_part(featuretest::HolesTemplate());
    // The answer is false in each row, including the one that enters the name. Whether a template
    // was found is therefore read from the table and not from the return value.
    EXPECT_FALSE(dialog()->SelectTemplate(c.name));
    const auto& table = Velkor::CamUI::MfNavCreateFeatureProcess::GetOperationTemplates();
    EXPECT_EQ(table.count(c.name), c.entered ? 1u : 0u);
    EXPECT_EQ(table.size(), c.entered ? 1u : 0u);
    if (!c.entered) {
        EXPECT_EQ(dialog()->ProcessTypesApp()->AskNodeCount(), 0);
        EXPECT_TRUE(CreateFeatureProcess::ProcessTypeNodes().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Names, SelectTemplateTest,
                         ::testing::Values(UnknownTemplateCase{"", true, false},
                                           UnknownTemplateCase{"HOLES", false, false},
                                           UnknownTemplateCase{"HOLES", true, true}));

// No feature is selected, so the HOLES part cannot fit one. It is still added to the list of
// names, but the choice and the tree stay with POCKETS, and the user is told why.
TEST_F(CreateFeatureProcessTest, BrowsingATemplateThatFitsNoSelectedFeatureKeepsTheCurrentChoice)
{
    featscan::TemplatePart pockets = featuretest::HolesTemplate();
    pockets.name = "POCKETS";
    // Leaves a single geometry, so the tree of this part has one row, POCKET, and is easily told
    // from the four rows of HOLES.
    pockets.objects = {featuretest::TemplateGeometry("POCKET")};
    featscan::load_template_part(pockets);
    featscan::offer_template_part(featuretest::HolesTemplate());
    featscan::set_feature_process_defaults(1, "", 0);
    open();
    ASSERT_EQ(dialog()->TemplateNameWidget()->ask_choices(), std::vector<std::string>{"POCKETS"});
    dialog()->ProcessTypesApp()->user_check(check_rows::row_of(dialog()->ProcessTypesApp(), "POCKET"), true);
    TemplateFileBrowser* browser = dialog()->TemplateBrowseButton();
    ASSERT_TRUE(featscan::user_chooses_file(browser->NativeBrowser(), "/templates/HOLES.prt"));
    EXPECT_EQ(dialog()->TemplateNameWidget()->ask_choices(), (std::vector<std::string>{"HOLES", "POCKETS"}));
    // The names are listed alphabetically. POCKETS was alone at index 0 and moves to 1 when HOLES
    // is put before it, so the value has to move with it to keep the same template chosen.
    EXPECT_EQ(dialog()->TemplateNameWidget()->ask_value(), 1);
    // The current template's tree as the user left it.
    EXPECT_EQ(check_rows::rows(dialog()->ProcessTypesApp()), std::vector<std::string>{"POCKET 2"});
    EXPECT_TRUE(dialog()->okay());
    ASSERT_FALSE(standin::calls("mtErrorDialog").empty());
    EXPECT_NE(standin::calls("mtErrorDialog").back().args.find("does not contain any feature process templates for "
                                                                 "the selected features."),
              std::string::npos);
}

// The browser's own value and the chosen template part ways here: the browser shows PROCONLY,
// while the name list, the tree and the later Apply stay with HOLES. Entering PROCONLY in the
// table would let it stand for a template it does not have.
TEST_F(CreateFeatureProcessTest, ABrowsedPartThatNeverQualifiedIsNotRegisteredUnderAnotherPartsTemplate)
{
    // PROCONLY holds feature process geometry only: loaded, but never offered.
    featscan::TemplatePart processOnly = featuretest::HolesTemplate();
    processOnly.name = "PROCONLY";
    processOnly.objects = {featuretest::TemplateGeometry("STEP")};
    // With this class the part has no geometry that could be offered as an operation template,
    // though it is loaded and its one object is named STEP like the selected feature.
    processOnly.objects[0].className = "Velkor::FeatureProcessGeometry";
    featscan::load_template_part(processOnly);
    featscan::load_template_part(featuretest::HolesTemplate());
    featscan::set_feature_process_defaults(1, "", 0);
    selectFeatures({"STEP"});
    open();
    ASSERT_EQ(dialog()->TemplateNameWidget()->ask_choices(), std::vector<std::string>{"HOLES"});
    TemplateFileBrowser* browser = dialog()->TemplateBrowseButton();
    ASSERT_TRUE(featscan::user_chooses_file(browser->NativeBrowser(), "/templates/PROCONLY.prt"));
    EXPECT_EQ(browser->GetValue(), std::string("PROCONLY"));
    EXPECT_EQ(Velkor::CamUI::MfNavCreateFeatureProcess::GetOperationTemplates().count("PROCONLY"), 0u);
    EXPECT_EQ(dialog()->TemplateNameWidget()->ask_choices(), std::vector<std::string>{"HOLES"});
    EXPECT_EQ(check_rows::rows(dialog()->ProcessTypesApp()),
              (std::vector<std::string>{"COUNTERBORE_HOLE 1", "POCKET 1", "SIMPLE_HOLE 1", "STEP 2"}));
    // The user is told once about the part that was turned down. The count is taken before Apply,
    // so it covers the browsing alone.
    ASSERT_EQ(standin::count("mtErrorDialog"), 1u);
    // Apply runs the template "Name" shows.
    EXPECT_EQ(m_session->apply(), 0);
    ASSERT_EQ(featscan::template_process_calls().size(), 1u);
    // Compares the file specification handed to the builder, which shows that the run follows the
    // "Name" list and not the last file browsed.
    EXPECT_EQ(featscan::template_process_calls()[0].fileSpec, "/templates/HOLES.prt");
}

// One row for a value that the browser still holds although it names no template in the session.
struct BrowserValueCase {
    const char* name;
    const char* value; // what the browser holds when the host's own check refuses the file
};

class BrowserValueTest : public CreateFeatureProcessTest, public ::testing::WithParamInterface<BrowserValueCase> {};

TEST_P(BrowserValueTest, AValueThatNamesNoTemplateKeepsTheCurrentTreeAndItsChecks)
{
    featscan::load_template_part(featuretest::HolesTemplate());
    featscan::set_feature_process_defaults(1, "", 0);
    selectFeatures({"STEP"});
    open();
    // Checks a row the selection would not. STEP is checked because of the selected feature,
    // POCKET by the user, so a tree rebuilt from the selection would lose POCKET and differ from
    // the rows kept in before.
    dialog()->ProcessTypesApp()->user_check(check_rows::row_of(dialog()->ProcessTypesApp(), "POCKET"), true);
    const std::vector<std::string> before = check_rows::rows(dialog()->ProcessTypesApp());
    ASSERT_EQ(before, (std::vector<std::string>{"COUNTERBORE_HOLE 1", "POCKET 2", "SIMPLE_HOLE 1", "STEP 2"}));
    TemplateFileBrowser* browser = dialog()->TemplateBrowseButton();
    browser->SetValue(GetParam().value);
    // The scripted answer makes the host's own check refuse the chosen file, so the value set just
    // above stays in the browser and is what the dialog gets to look at.
    standin::script_answer("NativeFileBrowser::IsSelectionValid", 1);
    ASSERT_TRUE(featscan::user_chooses_file(browser->NativeBrowser(), "/elsewhere/GONE.prt"));
    EXPECT_EQ(dialog()->TemplateNameWidget()->ask_choices(), std::vector<std::string>{"HOLES"});
    EXPECT_EQ(check_rows::rows(dialog()->ProcessTypesApp()), before);
    // The node table must still describe the four rows. If it were cleared while the tree stayed,
    // the checks shown would no longer lead to process types.
    EXPECT_EQ(CreateFeatureProcess::ProcessTypeNodes().size(), 4u);
    EXPECT_TRUE(dialog()->okay());
}

INSTANTIATE_TEST_SUITE_P(Values, BrowserValueTest,
                         ::testing::Values(BrowserValueCase{"empty", ""}, BrowserValueCase{"stale", "GONE"}),
                         [](const ::testing::TestParamInfo<BrowserValueCase>& row) {
                             return std::string(row.param.name);
                         });

// What an Apply of one creation type leaves of the other type's remembered
// tree: kept when that tree was never filled, written as the user left it when it was.
struct RememberedCase {
    const char* name;
    int creationType;
    // Whether the other type's tree is shown, and so filled, before the Apply. An unfilled tree
    // has no checks to save, and writing it would wipe what was remembered.
    bool visitsOtherType;
    // What the registry should hold for "Libraries" afterwards, as a list parted by semicolons. It
    // is optional because registry_value can also tell that there is no value.
    std::optional<std::string> libraries;
    std::vector<std::string> processTypes;
};

class RememberedTreeTest : public CreateFeatureProcessTest, public ::testing::WithParamInterface<RememberedCase> {};

// Both memories are seeded before the dialog opens: DRILL in the registry for the rules, POCKET in
// the shared list for the process types. Each row then applies one type and compares both memories
// afterwards.
TEST_P(RememberedTreeTest, AnApplyKeepsWhatATreeNeverFilledRemembers)
{
    const RememberedCase& c = GetParam();
    featscan::load_template_part(featuretest::HolesTemplate());
    featscan::set_feature_process_defaults(c.creationType, "", 0);
    featscan::set_registry_value(FeatureProcessKey, "Libraries", "DRILL");
    CreateFeatureProcess::LastProcessTypes() = {"POCKET"};
    // The pocket is selected so that the remembered POCKET fits a feature and is taken over.
    // Otherwise the dialog would drop it and check the fitting types instead.
    selectFeatures({"STEP", "POCKET"});
    open();
    // Switches to the other type, which fills its tree, changes one check there and comes back. 1
    // - creationType turns 0 into 1 and 1 into 0. Node 5 is FACE, so the rules gain a check
    // outside the HOLES library.
    if (c.visitsOtherType) {
        chooseCreationType(1 - c.creationType);
        if (c.creationType == 1)
            dialog()->RulesApp()->user_check(5, true);
        else
            dialog()->ProcessTypesApp()->user_check(check_rows::row_of(dialog()->ProcessTypesApp(), "STEP"), true);
        chooseCreationType(c.creationType);
    }
    // The check in the applied type's own tree, without which the run would have nothing new to
    // save. Node 4 is TAP, which together with the remembered DRILL completes HOLES.
    if (c.creationType == 0)
        dialog()->RulesApp()->user_check(4, true);
    else
        dialog()->ProcessTypesApp()->user_check(check_rows::row_of(dialog()->ProcessTypesApp(), "STEP"), true);
    EXPECT_EQ(m_session->apply(), 0);
    EXPECT_EQ(featscan::registry_value(FeatureProcessKey, "Libraries"), c.libraries);
    EXPECT_EQ(CreateFeatureProcess::LastProcessTypes(), c.processTypes);
}

// The library texts follow from the tree. DRILL and FACE leave HOLES and MILL partly checked, and
// partly checked nodes are not saved, giving "DRILL;FACE". DRILL and TAP make HOLES fully checked,
// so it is listed as well, giving "HOLES;DRILL;TAP", while MILL stays out because FACE is
// unchecked.
INSTANTIATE_TEST_SUITE_P(
    Cases, RememberedTreeTest,
    ::testing::Values(RememberedCase{"templateOnly", 1, false, std::optional<std::string>("DRILL"), {"POCKET", "STEP"}},
                      RememberedCase{"templateAfterRules", 1, true, std::optional<std::string>("DRILL;FACE"),
                                     {"POCKET", "STEP"}},
                      RememberedCase{"rulesOnly", 0, false, std::optional<std::string>("HOLES;DRILL;TAP"), {"POCKET"}},
                      RememberedCase{"rulesAfterTemplate", 0, true, std::optional<std::string>("HOLES;DRILL;TAP"),
                                     {"POCKET", "STEP"}}),
    [](const ::testing::TestParamInfo<RememberedCase>& row) { return std::string(row.param.name); });

// The number behind each name is an index into the state images: 1 is unchecked, 2 checked, 3 the
// dimmed check for a node with some of its rules checked. Checking HOLES sets DRILL and TAP to 2
// and MILL to 3, as FACE is still at 1.
TEST_F(CreateFeatureProcessTest, CheckingALibraryChecksItsRulesAndItsParentShowsSome)
{
    open();
    Velkor::EASYTL_check_app* rules = dialog()->RulesApp();
    ASSERT_TRUE(dialog()->GetRuleLibraryInitialized());
    EXPECT_EQ(rules->ask_state_images(), (std::vector<std::string>{"", "checkbox_unchecked", "checkbox_redcheck",
                                                                   "checkbox_dimcheck", "blank"}));
    rules->user_check(2, true);
    EXPECT_EQ(check_rows::rows(rules), (std::vector<std::string>{"MILL 3", "HOLES 2", "DRILL 2", "TAP 2", "FACE 1"}));
    EXPECT_EQ(featscan::nav_button_sensitivity(1), 1);
    // Unchecking one of two rules must travel upwards too: HOLES falls from 2 to 3, and MILL stays
    // at 3.
    rules->user_check(3, false);
    EXPECT_EQ(check_rows::rows(rules), (std::vector<std::string>{"MILL 3", "HOLES 3", "DRILL 1", "TAP 2", "FACE 1"}));
    EXPECT_EQ(featscan::live_knowledge_loaders(), 0);
}

TEST_F(CreateFeatureProcessTest, ApplySavesTheLibrariesThatTheNextDialogChecksAgain)
{
    open();
    // Checking HOLES checks DRILL and TAP, and unchecking TAP leaves HOLES partly checked. DRILL
    // is then the one fully checked node, which is why it alone is saved.
    dialog()->RulesApp()->user_check(2, true);
    dialog()->RulesApp()->user_check(4, false);
    // Collapses FACE, the only row left out of "ExpandedNodes" below. The saved list holds the
    // other four in tree order, the rules without children among them.
    dialog()->RulesApp()->SetExpanded(5, false);
    EXPECT_EQ(m_session->apply(), 0);
    EXPECT_EQ(featscan::registry_value(FeatureProcessKey, "Libraries"), std::optional<std::string>("DRILL"));
    EXPECT_EQ(featscan::registry_value(FeatureProcessKey, "ExpandedNodes"),
              std::optional<std::string>("MILL;HOLES;DRILL;TAP"));
    m_session->cancel();
    // Overwrites what the Apply stored, so that the second dialog can get HOLES and DRILL from
    // nowhere but the registry. MILL is left out of the expanded nodes on purpose: it must open
    // expanded all the same, while HOLES must not.
    featscan::set_registry_value(FeatureProcessKey, "Libraries", "HOLES");
    featscan::set_registry_value(FeatureProcessKey, "ExpandedNodes", "DRILL");
    open();
    // A stored library checks its whole subtree; the top row keeps its expansion.
    EXPECT_EQ(check_rows::rows(dialog()->RulesApp()),
              (std::vector<std::string>{"MILL 3", "HOLES 2", "DRILL 2", "TAP 2", "FACE 1"}));
    EXPECT_TRUE(dialog()->RulesApp()->IsExpanded(1));
    EXPECT_FALSE(dialog()->RulesApp()->IsExpanded(2));
    EXPECT_TRUE(dialog()->RulesApp()->IsExpanded(3));
}

// The library is tried when the dialog opens and again on a switch back to the rules. The first
// try fails with a message and leaves the tree uninitialized, which is what allows the second,
// with the error gone, to load it.
TEST_F(CreateFeatureProcessTest, ALibraryThatCannotBeLoadedIsToldOnEachTryAndLeavesNothingToApply)
{
    featscan::set_knowledge_error(3935012);
    open();
    EXPECT_FALSE(dialog()->GetRuleLibraryInitialized());
    EXPECT_EQ(standin::count("mtErrorDialog"), 1u);
    // Marks the dialog as changed, so that the false from okay() comes from the rules having
    // nothing checked and not from the lack of a change.
    dialog()->ask_command()->SetModify(true);
    EXPECT_FALSE(dialog()->okay());
    chooseCreationType(1);
    featscan::set_knowledge_error(0);
    chooseCreationType(0);
    EXPECT_TRUE(dialog()->GetRuleLibraryInitialized());
    EXPECT_EQ(featscan::live_knowledge_loaders(), 0);
}

// Differs from the case above by the code: 3935012 is told to the user, while 1990011 is not
// handled by the dialog and makes the update end as not handled. In both cases the library stays
// uninitialized and the loader is released.
TEST_F(CreateFeatureProcessTest, AnotherLoadErrorOnASwitchIsLoggedAndNotHandled)
{
    // Opens on the template side, so the library has not been tried before the switch. The error
    // is set after open() and meets the first load.
    featscan::set_feature_process_defaults(1, "", 0);
    open();
    featscan::set_knowledge_error(1990011);
    Velkor::UICOMP_enum* widget = dialog()->CreationTypeWidget();
    widget->set_value(0);
    // Delivers through the event function itself instead of chooseCreationType, because the test
    // needs the answer of the delivery, which that helper does not pass on.
    EXPECT_EQ(Velkor::UIFW_events::Deliver(widget), Velkor::OM::UpdateNotHandled);
    EXPECT_FALSE(dialog()->GetRuleLibraryInitialized());
    EXPECT_EQ(featscan::live_knowledge_loaders(), 0);
}

// One row for okay(): the creation type shown, whether the dialog counts as changed, which of the
// two trees has a check, and the expected answer.
struct OkayCase {
    int creationType;
    bool modified;
    bool checkRule;
    bool checkType;
    bool okay;
};

class CreateFeatureProcessOkayTest : public CreateFeatureProcessTest, public ::testing::WithParamInterface<OkayCase> {};

// The checks are placed in one tree at a time, so a row such as type 0 with only a process type
// checked shows that the hidden tree does not count. No feature is selected, so the trees start
// without checks of their own.
TEST_P(CreateFeatureProcessOkayTest, NeedsAChangeAndACheckInTheTreeOfTheCreationType)
{
    const OkayCase& c = GetParam();
    featscan::load_template_part(featuretest::HolesTemplate());
    featscan::set_feature_process_defaults(c.creationType, "", 0);
    open();
    // Both trees are filled, whichever type shows.
    chooseCreationType(1 - c.creationType);
    chooseCreationType(c.creationType);
    if (c.checkRule)
        dialog()->RulesApp()->user_check(5, true);
    if (c.checkType)
        dialog()->ProcessTypesApp()->user_check(check_rows::row_of(dialog()->ProcessTypesApp(), "STEP"), true);
    // Set last, after the switches and checks, which could change the flag themselves. The row's
    // value is then what okay() sees.
    dialog()->ask_command()->SetModify(c.modified);
    EXPECT_EQ(dialog()->okay(), c.okay);
}

INSTANTIATE_TEST_SUITE_P(CreationTypes, CreateFeatureProcessOkayTest,
                         ::testing::Values(OkayCase{0, true, true, false, true}, OkayCase{0, true, false, true, false},
                                           OkayCase{0, false, true, false, false},
                                           OkayCase{1, true, false, true, true}, OkayCase{1, true, true, false, false},
                                           OkayCase{1, false, false, true, false}));

// Opens on a geometry group instead of the navigator. "Automatic" is put before the host's names,
// so MILL_GEOM, second among the names, is choice 2.
TEST_F(CreateFeatureProcessTest, OnAGeometryGroupTheSettingsHideAndTheGroupIsTheLocation)
{
    featscan::set_geometry_parent_names({"WORKPIECE", "MILL_GEOM"});
    auto* group = host_create<Velkor::PARAM>("Velkor::PARAM");
    group->SetName("MILL_GEOM");
    // Kept for TearDown, which closes the dialog before it deletes the group it was opened on.
    m_made.push_back(group);
    open(group);
    EXPECT_EQ(dialog()->ParentGroup(), group);
    EXPECT_EQ(dialog()->GeometryLocationWidget()->ask_choices(),
              (std::vector<std::string>{"Automatic", "WORKPIECE", "MILL_GEOM"}));
    EXPECT_EQ(dialog()->GeometryLocationWidget()->ask_value(), 2);
    EXPECT_FALSE(dialog()->SettingsGroup()->is_visible());
}

// The second argument is the navigator view, and 2 is the geometry view. The same node selected in
// view 1 leaves the location at 0, while in view 2 it becomes 1, the place of WORKPIECE after
// "Automatic".
TEST_F(CreateFeatureProcessTest, ANodeSelectedInTheGeometryViewBecomesTheLocation)
{
    featscan::set_geometry_parent_names({"WORKPIECE", "MILL_GEOM"});
    open();
    auto* group = host_create<Velkor::PARAM>("Velkor::PARAM");
    m_made.push_back(group);
    group->SetName("WORKPIECE");
    featscan::user_selects_navigator_node(group, 1);
    EXPECT_EQ(dialog()->GeometryLocationWidget()->ask_value(), 0);
    featscan::user_selects_navigator_node(group, 2);
    EXPECT_EQ(dialog()->GeometryLocationWidget()->ask_value(), 1);
    // Renamed to something the list does not have. The location must stay at 1 instead of falling
    // back to "Automatic", so an unknown node is ignored.
    group->SetName("NOT_A_LOCATION");
    featscan::user_selects_navigator_node(group, 2);
    EXPECT_EQ(dialog()->GeometryLocationWidget()->ask_value(), 1);
}

} // namespace Velkor::CamUI

namespace Velkor::CamUI {

namespace {

// What a rule-based Apply on two selected features answers and shows per builder outcome.
struct RuleApplyCase {
    // The code of the creation itself, apart from the status that follows. With a nonzero result
    // and no dialog expected, Apply should raise this code, and the answer of the row is not
    // looked at.
    int result;
    int status;
    int answer;
    const char* dialog;
    bool refreshed;
};

class RuleApplyTest : public CreateFeatureProcessTest, public ::testing::WithParamInterface<RuleApplyCase> {};

} // namespace

// Covers a rule-based Apply from the selection to the cleanup. The features must reach the builder
// as tags in the order of selection, and the host states are checked after each outcome, the
// raised one included.
TEST_P(RuleApplyTest, HandsTheSelectedFeaturesToTheBuilderAndRestoresTheHostStates)
{
    const RuleApplyCase& c = GetParam();
    selectFeatures({"POCKET", "STEP"});
    featscan::script_feature_process(c.result, c.status);
    // With the window open beforehand, the run meets a listing already in use. The output code and
    // file are checked at the end to be back at 0 and empty.
    featscan::set_listing_window_open(true);
    open();
    dialog()->RulesApp()->user_check(2, true);
    const std::vector<Velkor::OM::tag_t> selected = {OM_ask_object_tag(m_made[0]), OM_ask_object_tag(m_made[1])};
    // Rows with a dialog or with result 0 return from Apply; the remaining row, 4711, must throw.
    // A new row with a nonzero result and a dialog would take the first branch.
    if (c.dialog || c.result == 0) {
        EXPECT_EQ(m_session->apply(), c.answer);
    } else {
        try {
            m_session->apply();
            ADD_FAILURE() << "the builder's error did not go on";
        } catch (const Velkor::Error::Exception& error) {
            EXPECT_EQ(error.askCode(), c.result);
        }
    }
    EXPECT_EQ(featscan::feature_process_features(), selected);
    EXPECT_EQ(featscan::live_feature_process_statuses(), 0);
    EXPECT_EQ(standin::count("mtWarningDialog") + standin::count("mtErrorDialog"), c.dialog ? 1u : 0u);
    if (c.dialog) {
        EXPECT_EQ(standin::count(c.dialog), 1u);
    }
    EXPECT_EQ(standin::count("UI_CAM_session_refresh_all_ont"), c.refreshed ? 1u : 0u);
    EXPECT_FALSE(toolbelt::working_indicator());
    EXPECT_EQ(featscan::update_lock_state(), 0);
    // Each raising of the abort lock needs its lowering. The two counts are compared with each
    // other, so the check does not depend on how often the lock is taken.
    EXPECT_EQ(standin::count("ABORT_increment_lock_level"), standin::count("ABORT_decrement_lock_level"));
    EXPECT_EQ(featscan::listing_output_code(), 0);
    EXPECT_EQ(featscan::listing_output_file(), "");
}

// Status 1 is still a success for the host: it warns, answers 0 and refreshes. Status 2 answers
// 3779702, shows an error and does not refresh, and neither does the run that raises 4711.
INSTANTIATE_TEST_SUITE_P(Outcomes, RuleApplyTest,
                         ::testing::Values(RuleApplyCase{0, 0, 0, nullptr, true},
                                           RuleApplyCase{0, 1, 0, "mtWarningDialog", true},
                                           RuleApplyCase{0, 2, 3779702, "mtErrorDialog", false},
                                           RuleApplyCase{4711, 0, 0, nullptr, false}));

namespace {

// The settings an Apply hands its builder, each changed from what the builder started with.
struct BuilderSettingsCase {
    const char* name;
    // Differs from appliedType in both rows, so the switch is a real change that has to reach the
    // builder. An unchanged type could match without being written.
    int openedType;
    int appliedType;
    int location; // index among "Automatic", WORKPIECE, MILL_GEOM
    const char* locationText;
    int grouping;
};

class BuilderSettingsTest : public CreateFeatureProcessTest,
                            public ::testing::WithParamInterface<BuilderSettingsCase> {};

} // namespace

// Looks at each setting twice: in the builder, for the value it ends up with, and in the log of
// journalled calls, for the way it got there. The entries are 2 for the creation type, 8 for the
// location and 10 for the grouping.
TEST_P(BuilderSettingsTest, ApplyWritesTheCreationTypeLocationAndGroupingThroughTheJournal)
{
    const BuilderSettingsCase& c = GetParam();
    featscan::load_template_part(featuretest::HolesTemplate());
    featscan::set_geometry_parent_names({"WORKPIECE", "MILL_GEOM"});
    featscan::set_feature_process_defaults(c.openedType, "", 0);
    selectFeatures({"STEP"});
    open();
    // GetBuilder() hands out a more general type, so the cast asks for the one with the getters
    // used here. The ASSERT ends the test before a null pointer could be used.
    auto* builder = dynamic_cast<Velkor::CamBuilder::FeatureProcessBuilder*>(dialog()->GetBuilder());
    ASSERT_NE(builder, nullptr);
    ASSERT_EQ(builder->GetCreationType(), c.openedType);
    chooseCreationType(c.appliedType);
    // The rules start with nothing checked, so the rule-based row checks HOLES to have something
    // to apply. The template-based row gets STEP from the selected feature.
    if (c.appliedType == 0)
        dialog()->RulesApp()->user_check(2, true);
    ASSERT_FALSE(dialog()->CollectCheckedProcessTypes().empty());
    Velkor::UICOMP_enum* location = dialog()->GeometryLocationWidget();
    location->set_value(c.location);
    // As with the creation type, the delivery tells the dialog of the new value; set_value alone
    // changes what the widget shows.
    m_session->deliver(location);
    Velkor::UICOMP_enum* grouping = dialog()->GroupingWidget();
    grouping->set_value(c.grouping);
    m_session->deliver(grouping);
    EXPECT_EQ(m_session->apply(), 0);
    EXPECT_EQ(builder->GetCreationType(), c.appliedType);
    EXPECT_EQ(builder->GetGeometryLocation(), c.locationText);
    EXPECT_EQ(builder->GetGrouping(), c.grouping);
    if (c.appliedType == 0) {
        // Checking node 2 takes its two rules along, and the builder receives the library as well
        // as the rules in tree order.
        EXPECT_EQ(builder->GetLibraries(), (std::vector<std::string>{"HOLES", "DRILL", "TAP"}));
    }
    // Each logged call begins with the builder's tag, so comparing whole argument texts ties the
    // write to this builder. The size checks require one write per setting, with no repeats.
    const std::string tag = std::to_string(OM_ask_object_tag(builder));
    const std::vector<standin::LogEntry> types = standin::calls("JAM:CAM.FeatureProcessBuilder 2");
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(types[0].args, tag + ", " + std::to_string(c.appliedType));
    const std::vector<standin::LogEntry> locations = standin::calls("JAM:CAM.FeatureProcessBuilder 8");
    ASSERT_EQ(locations.size(), 1u);
    EXPECT_EQ(locations[0].args, tag + ", \"" + c.locationText + "\"");
    const std::vector<standin::LogEntry> groupings = standin::calls("JAM:CAM.FeatureProcessBuilder 10");
    ASSERT_EQ(groupings.size(), 1u);
    EXPECT_EQ(groupings[0].args, tag + ", " + std::to_string(c.grouping));
}

INSTANTIATE_TEST_SUITE_P(CreationTypes, BuilderSettingsTest,
                         ::testing::Values(BuilderSettingsCase{"ruleBased", 1, 0, 0, "", 2},
                                           BuilderSettingsCase{"templateBased", 0, 1, 2, "MILL_GEOM", 1}),
                         [](const ::testing::TestParamInfo<BuilderSettingsCase>& row) {
                             return std::string(row.param.name);
                         });

namespace {

// A setting the builder refuses, in the creation type that writes it.
struct RefusedSettingCase {
    const char* name;
    const char* answer;
    int creationType;
};

class RefusedSettingTest : public CreateFeatureProcessTest,
                           public ::testing::WithParamInterface<RefusedSettingCase> {};

} // namespace

// Refuses one setting with 4711 and expects Apply to throw it. Settings are written before the
// creation, so the count for entry 11, the creation call, must still be 0 then. A second Apply in
// the same dialog shows that the first left nothing behind that blocks it.
TEST_P(RefusedSettingTest, EndsTheRunBeforeAnyCreationAndGoesOnToTheHost)
{
    const RefusedSettingCase& c = GetParam();
    featscan::load_template_part(featuretest::HolesTemplate());
    featscan::set_feature_process_defaults(c.creationType, "", 0);
    selectFeatures({"STEP"});
    open();
    // Gives each type something to run. In the template case POCKET is added to the STEP that the
    // selection checks, which makes two process types.
    if (c.creationType == 0)
        dialog()->RulesApp()->user_check(2, true);
    else
        dialog()->ProcessTypesApp()->user_check(check_rows::row_of(dialog()->ProcessTypesApp(), "POCKET"), true);
    standin::script_answer(c.answer, 4711);
    try {
        m_session->apply();
        ADD_FAILURE() << "the refusal did not go on";
    } catch (const Velkor::Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 4711);
    }
    EXPECT_EQ(standin::count("JAM:CAM.FeatureProcessBuilder 11"), 0u);
    EXPECT_EQ(featscan::live_feature_process_statuses(), 0);
    EXPECT_EQ(standin::count("mtErrorDialog") + standin::count("mtWarningDialog"), 0u);
    EXPECT_FALSE(toolbelt::working_indicator());
    EXPECT_EQ(featscan::update_lock_state(), 0);
    EXPECT_EQ(featscan::listing_output_code(), 0);
    // The next Apply, not refused, runs.
    EXPECT_EQ(m_session->apply(), 0);
    // The rule-based run creates once for all its libraries, while the template-based run calls
    // entry 11 for each process type, here POCKET and STEP, hence 2.
    EXPECT_EQ(standin::count("JAM:CAM.FeatureProcessBuilder 11"), c.creationType == 0 ? 1u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Settings, RefusedSettingTest,
                         ::testing::Values(RefusedSettingCase{"creationType", "feature process creation type", 0},
                                           RefusedSettingCase{"location", "feature process location", 1},
                                           RefusedSettingCase{"grouping", "feature process grouping", 0},
                                           RefusedSettingCase{"libraries", "feature process libraries", 0},
                                           RefusedSettingCase{"template", "feature process template", 1}),
                         [](const ::testing::TestParamInfo<RefusedSettingCase>& row) {
                             return std::string(row.param.name);
                         });

// The error comes from storing the dialog's state in the registry, outside the creation itself.
// The host states set for the run have to be restored on this way out as well, and the lock count
// of 1 shows that they had been set.
TEST_F(CreateFeatureProcessTest, AnErrorWhileTheDialogStateIsSavedStillRestoresTheHostStates)
{
    open();
    dialog()->RulesApp()->user_check(2, true);
    standin::script_answer("REG_store_string", 4711);
    EXPECT_THROW(m_session->apply(), Velkor::Error::Exception);
    EXPECT_FALSE(toolbelt::working_indicator());
    EXPECT_EQ(featscan::update_lock_state(), 0);
    EXPECT_EQ(standin::count("ABORT_increment_lock_level"), 1u);
    EXPECT_EQ(featscan::listing_output_code(), 0);
}

// A failing run offers its report in a dialog, and the answer 3 stands for "Show Information
// Window". The report's text must then be in the listing, the listing closed again and the report
// file still on disk.
TEST_F(CreateFeatureProcessTest, AFailureOffersTheReportWhichShowInformationWindowCopiesAndWhichStays)
{
    // Declared before anything that writes to it and alive to the end of the test body, so the
    // report can still be opened by the last checks.
    const OwnFolder scratch;
    const std::string folder = scratch.Path();
    featscan::set_scratch_folder(folder);
    selectFeatures({"POCKET"});
    featscan::script_feature_process(0, 2);
    open();
    dialog()->RulesApp()->user_check(2, true);
    standin::script_answer("modal", 3);
    EXPECT_EQ(m_session->apply(), 3779702);
    const std::string text = toolbelt::listing_text();
    EXPECT_NE(text.find("Creating operations for POCKET\n"), std::string::npos) << text;
    EXPECT_FALSE(toolbelt::listing_open());
    const std::string report = standin::calls("MFM_create_unique_file").back().result;
    // A search from the back limited to position 0 finds the folder only at the very start, so
    // this asks whether the report's path begins with the scratch folder.
    ASSERT_EQ(report.rfind(folder, 0), 0u);
    EXPECT_TRUE(std::ifstream(report).good());
    // The last text sent to the status area is empty, so the progress message does not stay there
    // after the failure.
    EXPECT_EQ(standin::calls("mtStatusArea").back().args, "\"\"");
}

} // namespace Velkor::CamUI

namespace Velkor::CamUI {

TEST_F(CreateFeatureProcessTest, EachRunWritesAFreshReportThatShowInformationWindowCopiesAlone)
{
    const OwnFolder scratch;
    const std::string folder = scratch.Path();
    // Puts a report with other contents into the scratch folder beforehand. If a run took up this
    // file or copied it along, STALE would turn up in the listing text.
    std::ofstream(folder + "/fbm_process_47_1.lis") << "Creating operations for STALE\n";
    featscan::set_scratch_folder(folder);
    selectFeatures({"POCKET"});
    featscan::script_feature_process(0, 2);
    open();
    dialog()->RulesApp()->user_check(2, true);
    for (int run = 0; run < 2; ++run) {
        // Scripted again for each run, because each failure shows its dialog and needs an answer
        // of its own.
        standin::script_answer("modal", 3);
        EXPECT_EQ(m_session->apply(), 3779702);
    }
    const std::vector<standin::LogEntry> made = standin::calls("MFM_create_unique_file");
    ASSERT_EQ(made.size(), 2u);
    EXPECT_NE(made[0].result, made[1].result);
    EXPECT_EQ(toolbelt::listing_text().find("STALE"), std::string::npos) << toolbelt::listing_text();
    for (const standin::LogEntry& report : made) {
        // Reads the whole file through the stream iterators, so that the comparison below also
        // notices a line too many. A second run appending to the first report would give the line
        // twice.
        std::ifstream file(report.result);
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        EXPECT_EQ(text, "Creating operations for POCKET\n") << report.result;
    }
}

TEST_F(CreateFeatureProcessTest, AListingLineThatTheHostCannotWriteIsNotedAndDropped)
{
    // Makes entry 4 of the listing window, the one the line is written through, raise an error.
    // ListingPrintf has to catch it: the report is a side product, and a lost line must not end
    // the run that prints it.
    scribe::set_handler("ListingWindow", 4, [](std::vector<Velkor::JAM::Argument>&) -> int {
        ERROR_raise(__FILE__, __LINE__, 4711, "listing device gone");
    });
    EXPECT_NO_THROW(CreateFeatureProcess::ListingPrintf("%d new feature(s) recognized", 3));
    EXPECT_EQ(standin::count("ERROR_note"), 1u);
    EXPECT_EQ(standin::count("ERROR_lprintf"), 1u);
}

// The second line is 5000 characters long and comes out as 4095, which fits a buffer of 4096 with
// one place for the end of the string. The line break is still added after the cut, so the next
// line starts on its own.
TEST_F(CreateFeatureProcessTest, ReportLinesAreFormattedAndCutAtTheBuffer)
{
    // The device has to be open before the first line, since the test reads the text back from the
    // listing. The ASSERT stops here if it does not open.
    ASSERT_EQ(BASE_LISTWIN_open_device(), 1);
    CreateFeatureProcess::ListingPrintf("Map Features = %d", 1);
    CreateFeatureProcess::ListingPrintf("%s", std::string(5000, 'x').c_str());
    EXPECT_EQ(toolbelt::listing_text(), "Map Features = 1\n" + std::string(4095, 'x') + "\n");
    // Takes the same kind of format as ListingPrintf but goes to the status area, so it shows in
    // the log of calls and not in the listing text.
    CreateFeatureProcess::StatusPrintf("%d new feature(s) identified", 2);
    EXPECT_EQ(standin::calls("mtStatusArea").back().args, "\"2 new feature(s) identified\"");
}

} // namespace Velkor::CamUI
