// "Teach Operations" opened as the host opens it, on the host's operation
// teaching builder: its library tree, the teach button's sensitivity, a
// teach through the journal that adds the new rules to the tree, a failed
// one, and OK only after a teach into a knowledge source that can be saved.
#include <memory>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "artisan/TeachingBuilders.hxx"
#include "blocks/Selection.hxx"
#include "featscan/EditTree.hxx"
#include "featscan/MachiningKnowledge.hxx"
#include "features/CamUI_OperationTeaching.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Control.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"
#include "vellum/Entities.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;
using Velkor::OM::tag_t;

// Drives the teaching dialog from outside and compares what it shows with what the knowledge
// engine and the host's builder hold. SetUp fills the engine with a library, a sublibrary and two
// rules, and creates two features and the builder. A test calls open() to put a session and its
// dialog on that builder, then readyToTeach() to click a library and pick a feature, then teach()
// to deliver the button. Results are read back from the tree rows, the builder, the engine and the
// log of host calls, so knowledge sources and scripted failures must be set before the step they
// affect.
class OperationTeachingTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        Velkor::TmaJqFbmEngine& engine = featscan::machining_knowledge();
        Velkor::TmaJqFeatureType* root = engine.MakeFeatureType("FEATURE", nullptr);
        m_library = engine.MakeLibrary("Machining", nullptr);
        m_subLibrary = engine.MakeLibrary("Pockets", m_library);
        m_rule = engine.MakeMachiningRule("DRILL", m_library);
        // No pointer is kept, because this rule is there only to show that the tree leaves
        // recognition rules out.
        engine.MakeRecognitionRule("pocket", m_library, root);
        m_features = {vellum::make_entity("POCKET_1", artisan::MachiningFeatureType, 0),
                      vellum::make_entity("HOLES", artisan::MachiningFeatureSetType, 0)};
        m_builder = host_create<CB::OperationTeachingBuilder>("Velkor::CamBuilder::OperationTeachingBuilder");
    }

    void TearDown() override
    {
        // The session goes before the builder because its dialog works on that builder. Deleting
        // the builder first would leave an open dialog on a dead object.
        m_session.reset();
        OM_delete_object(m_builder);
        HostTest::TearDown();
    }

    // The returned dialog belongs to m_session and is valid only until that is reset. Assigning a
    // new session builds it before the old one is destroyed, so a test that opens twice resets
    // m_session itself in between.
    OperationTeaching* open()
    {
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::OperationTeaching", m_builder);
        return static_cast<OperationTeaching*>(m_session->dialog());
    }

    static Velkor::EASYTL_app* tree(OperationTeaching* dialog) { return dialog->GetRuleTreeApp(); }

    // Tree nodes carry the id of the engine object they show, so a test can address a row straight
    // from the library or rule without searching by text.
    static Velkor::EASYTL_node_t node(const Velkor::TmaJqFbmObject* object)
    {
        return static_cast<Velkor::EASYTL_node_t>(object->AskId());
    }

    // Follows the tree's own row order until it gets node 0. Children come before the next
    // sibling, so Pockets and its rules stand ahead of DRILL although all of them are below
    // Machining.
    static std::vector<std::string> rows(Velkor::EASYTL_app* app)
    {
        std::vector<std::string> shown;
        for (Velkor::EASYTL_node_t row = app->AskFirstNode(); row; row = app->AskNextNode(row))
            shown.push_back(app->AskText(row));
        return shown;
    }

    // A library picked and one feature selected.
    void readyToTeach(OperationTeaching* dialog, Velkor::TmaJqRuleLibrary* library)
    {
        // The ASSERT lines below leave only this helper when they fail; the calling test would
        // still go on.
        tree(dialog)->user_click(node(library));
        ASSERT_TRUE(dialog->GetFeatureSelector()->user_pick_object(m_features[0]));
        ASSERT_TRUE(dialog->GetTeachButton()->is_sensitive());
    }

    // Needs open() first, since the button event is delivered through the current session.
    void teach(OperationTeaching* dialog) { m_session->deliver(dialog->GetTeachButton()); }

    Velkor::TmaJqRuleLibrary* m_library = nullptr;
    Velkor::TmaJqRuleLibrary* m_subLibrary = nullptr;
    Velkor::TmaJqRule* m_rule = nullptr;
    std::vector<tag_t> m_features;
    CB::OperationTeachingBuilder* m_builder = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

TEST_F(OperationTeachingTest, ShowsTheLibrariesAndTheirMachiningRules)
{
    OperationTeaching* dialog = open();
    // The recognition rule has no row here.
    EXPECT_EQ(rows(tree(dialog)), (std::vector<std::string>{"Machining", "Pockets", "DRILL"}));
    EXPECT_EQ(tree(dialog)->AskParent(node(m_subLibrary)), node(m_library));
    EXPECT_EQ(tree(dialog)->AskIcon(node(m_rule)), "fbm_recognition_rule");
    EXPECT_EQ(tree(dialog)->AskIcon(node(m_library)), "fbm_recognition_lib");
    EXPECT_EQ(dialog->ask_title(), std::string("Teach Operations"));
    // Nothing is picked yet, so neither the teach button nor OK is available.
    EXPECT_FALSE(dialog->GetTeachButton()->is_sensitive());
    EXPECT_FALSE(dialog->okay());
}

TEST_F(OperationTeachingTest, TeachNeedsALibraryAndExactlyOneFeature)
{
    OperationTeaching* dialog = open();
    Velkor::UICOMP_selection* features = dialog->GetFeatureSelector();
    tree(dialog)->user_click(node(m_library));
    EXPECT_EQ(dialog->GetSelectedLibrary(), m_library);
    EXPECT_FALSE(dialog->GetTeachButton()->is_sensitive()) << "no feature";
    ASSERT_TRUE(features->user_pick_object(m_features[0]));
    EXPECT_TRUE(dialog->GetTeachButton()->is_sensitive());
    // The second pick adds to the selection instead of replacing it, giving two features. Taking
    // it back below leaves one and the button returns.
    ASSERT_TRUE(features->user_pick_object(m_features[1]));
    EXPECT_FALSE(dialog->GetTeachButton()->is_sensitive()) << "two features";
    ASSERT_TRUE(features->user_unpick_object(m_features[1]));
    EXPECT_TRUE(dialog->GetTeachButton()->is_sensitive()) << "one again";
    // The feature is still selected here, so the button goes off purely because a rule row is not
    // a library.
    tree(dialog)->user_click(node(m_rule));
    EXPECT_EQ(dialog->GetSelectedLibrary(), nullptr) << "a rule clears the library";
    EXPECT_FALSE(dialog->GetTeachButton()->is_sensitive());
}

TEST_F(OperationTeachingTest, TeachingAddsTheNewRulesUnderTheLibrary)
{
    // Each operation name becomes one rule, named after the feature and the operation: POCKET_1
    // with ROUGH gives POCKET_1_ROUGH.
    featscan::machining_knowledge().SetTaughtOperations({"ROUGH", "FINISH"});
    OperationTeaching* dialog = open();
    readyToTeach(dialog, m_subLibrary);
    teach(dialog);
    // The builder receives the library as a path from the root, the same form that AskRule takes
    // below with the rule name added.
    EXPECT_EQ(m_builder->GetLibrary(), "Machining/Pockets");
    EXPECT_EQ(m_builder->GetFeature(), m_features[0]);
    Velkor::TmaJqRule* rough = featscan::machining_knowledge().AskRule("Machining/Pockets/POCKET_1_ROUGH");
    ASSERT_NE(rough, nullptr);
    EXPECT_EQ(tree(dialog)->AskParent(node(rough)), node(m_subLibrary));
    // Both new rules were added to Pockets, so they appear between it and DRILL without the dialog
    // being opened again.
    EXPECT_EQ(rows(tree(dialog)),
              (std::vector<std::string>{"Machining", "Pockets", "POCKET_1_ROUGH", "POCKET_1_FINISH", "DRILL"}));
    EXPECT_TRUE(dialog->okay());
    // The selection stays: a second teach makes rules of names of their own, and a
    // later failure keeps OK.
    teach(dialog);
    // POCKET_1_ROUGH is taken by the first teach, so the second one gets a number appended and
    // becomes POCKET_1_ROUGH2.
    EXPECT_NE(featscan::machining_knowledge().AskRule("Machining/Pockets/POCKET_1_ROUGH2"), nullptr);
    // Makes the next teach fail with this code. OK stays available because the two earlier teaches
    // succeeded.
    standin::script_answer("operation teach", 3779980);
    teach(dialog);
    EXPECT_TRUE(dialog->okay());
    EXPECT_TRUE(m_session->ok());
}

TEST_F(OperationTeachingTest, AFailedTeachIsShownAndChangesNothing)
{
    OperationTeaching* dialog = open();
    readyToTeach(dialog, m_library);
    // Ties a text to the code scripted on the next line; the dialog must show this text and not
    // the bare number.
    kernos::set_fail_message(3779980, "The feature has no operations");
    standin::script_answer("operation teach", 3779980);
    teach(dialog);
    const std::vector<standin::LogEntry> errors = standin::calls("mtErrorDialog");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].args.find("\"Operation Teaching\", \"The feature has no operations\""), std::string::npos);
    EXPECT_EQ(rows(tree(dialog)), (std::vector<std::string>{"Machining", "Pockets", "DRILL"}));
    // No teach has succeeded in this session, so there is nothing for OK to accept.
    EXPECT_FALSE(dialog->okay());
    m_session->cancel();
    EXPECT_TRUE(Velkor::OM::registry::is_live(m_builder)) << "the host's builder outlives the dialog";
}

TEST_F(OperationTeachingTest, ASourceThatCannotBeSavedWarnsAndWithholdsOk)
{
    struct Case {
        bool readOnly;
        bool locked;
        const char* warning;
    };
    const Case cases[] = {
        {true, false, "read-only"},
        {false, true, "locked"},
    };
    for (const Case& c : cases) {
        // Set before open(), because the warning is expected while the dialog opens and not at the
        // teach.
        featscan::set_knowledge_source(c.readOnly, c.locked);
        // The log keeps growing over both cases, so the check is for one more warning than before:
        // the first case goes from 0 to 1, the second from 1 to 2.
        const std::size_t before = standin::count("mtWarningDialog");
        OperationTeaching* dialog = open();
        const std::vector<standin::LogEntry> warnings = standin::calls("mtWarningDialog");
        ASSERT_EQ(warnings.size(), before + 1) << c.warning;
        EXPECT_NE(warnings.back().args.find(std::string("\"Teach Operations\", \"The Machining Knowledge Source is ") +
                                            c.warning),
                  std::string::npos);
        readyToTeach(dialog, m_library);
        teach(dialog);
        // The teach itself succeeds and marks the dialog modified. OK is refused because of the
        // state of the source alone.
        EXPECT_TRUE(dialog->IsModified());
        EXPECT_FALSE(dialog->okay()) << c.warning;
        m_session->cancel();
        // Ends the old dialog before the next case opens one on the same builder.
        m_session.reset();
    }
}

TEST_F(OperationTeachingTest, OpeningAgainRebuildsTheSharedNodeMap)
{
    OperationTeaching* first = open();
    readyToTeach(first, m_library);
    teach(first);
    m_session->cancel();
    // The first dialog must be gone before the rule is made, so that only the second opening can
    // bring the rule into the tree.
    m_session.reset();
    // A rule taught meanwhile by another route shows when the dialog opens again.
    Velkor::TmaJqRule* later = featscan::machining_knowledge().MakeMachiningRule("LATER", m_subLibrary);
    OperationTeaching* second = open();
    EXPECT_TRUE(tree(second)->HasNode(node(later)));
    // The click has to lead from a node back to its library, which shows that the rebuilt map
    // holds the old entries as well as the new rule.
    tree(second)->user_click(node(m_subLibrary));
    EXPECT_EQ(second->GetSelectedLibrary(), m_subLibrary);
}

} // namespace

} // namespace Velkor::CamUI
