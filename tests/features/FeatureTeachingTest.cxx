// "Teach Features" opened as the host opens it, on the builder it makes
// through the CAM setup: its trees filled from the machining knowledge, the
// selections and the sensitivity they drive, new and renamed feature types
// and rules through the journal, teaching, OK only after a teach into a
// source that can be saved, and the builder destroyed with the dialog.
#include <memory>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "artisan/TeachingBuilders.hxx"
#include "blocks/FaceSelect.hxx"
#include "blocks/ScSelection.hxx"
#include "featscan/EditTree.hxx"
#include "featscan/MachiningKnowledge.hxx"
#include "features/CamUI_FeatureTeaching.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Control.hxx"
#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "toolbelt/Status.hxx"
#include "vellum/Entities.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;
using Velkor::OM::tag_t;

class FeatureTeachingTest : public HostTest {
protected:
    void SetUp() override
    {
        // The base fixture comes up before the knowledge is seeded, and TearDown takes it down
        // last, so the seeding and the session both live inside its lifetime.
        HostTest::SetUp();
        Velkor::TmaJqFbmEngine& engine = featscan::machining_knowledge();
        Velkor::TmaJqFeatureType* root = engine.MakeFeatureType("FEATURE", nullptr);
        m_pocket = engine.MakeFeatureType("POCKET", root);
        // HOLE is made with two extra flags that POCKET leaves at their defaults. The sensitivity
        // test relies on this: with a library and HOLE selected, the new rule button stays
        // insensitive.
        m_hole = engine.MakeFeatureType("HOLE", root, true, true);
        m_library = engine.MakeLibrary("Lib", nullptr);
        m_subLibrary = engine.MakeLibrary("Sub", m_library);
        m_rule = engine.MakeRecognitionRule("pocket", m_library, m_pocket);
        // This rule has a feature type but is made with false, so it tests one half of the
        // condition for a row in the rule tree. The machining rule below, made without a feature
        // type, tests the other half.
        engine.MakeRecognitionRule("hole_fixed", m_library, m_hole, false);
        engine.MakeMachiningRule("mill", m_library);
        const double up[3] = {0.0, 0.0, 1.0};
        m_faces = {vellum::make_face("F1", 0.0, up), vellum::make_face("F2", 0.0, up)};
    }

    void TearDown() override
    {
        // The session goes first, so that the dialog and its builder are destroyed while the host
        // fixture is still up.
        m_session.reset();
        HostTest::TearDown();
    }

    // The returned dialog belongs to m_session and dangles once that is reset or replaced. The
    // cast is unchecked, so the name passed to the session must be that of the class cast to. If
    // the session's constructor throws, the assignment never happens and m_session keeps its
    // former value.
    FeatureTeaching* open()
    {
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::FeatureTeaching", nullptr);
        return static_cast<FeatureTeaching*>(m_session->dialog());
    }

    // The edit interface is needed for clicks, edits and selection queries. The cast yields null
    // if the app is of another kind, and callers use the result unchecked.
    static Velkor::EASYTL_edit_app* typeTree(FeatureTeaching* dialog)
    {
        return dynamic_cast<Velkor::EASYTL_edit_app*>(dialog->GetFeatureTypeTreeApp());
    }

    static Velkor::EASYTL_edit_app* ruleTree(FeatureTeaching* dialog)
    {
        return dynamic_cast<Velkor::EASYTL_edit_app*>(dialog->GetRuleTreeApp());
    }

    // A row's handle is the id of the knowledge object it shows, so a test can address a row
    // without searching the tree. Zero cannot serve as an id here, because rows() takes it as the
    // end of the tree.
    static Velkor::EASYTL_node_t node(const Velkor::TmaJqFbmObject* object)
    {
        return static_cast<Velkor::EASYTL_node_t>(object->AskId());
    }

    static CB::FeatureTeachingBuilder* builderOf(FeatureTeaching* dialog)
    {
        return dynamic_cast<CB::FeatureTeachingBuilder*>(dialog->GetBuilder());
    }

    // The press goes through the session, so it takes the route of a host event instead of calling
    // the dialog's method directly.
    void press(Velkor::UICOMP* button) { m_session->deliver(button); }

    // The rows of a tree in tree order: text, then its second column if any.
    static std::vector<std::string> rows(Velkor::EASYTL_app* app)
    {
        std::vector<std::string> shown;
        // The walk ends at the zero node. The column count is checked before column 1 is read, as
        // a tree may have one column only. An empty second column adds no separator, so a library
        // shows as "Lib" and a rule as "pocket | POCKET".
        for (Velkor::EASYTL_node_t row = app->AskFirstNode(); row; row = app->AskNextNode(row)) {
            std::string text = app->AskText(row);
            if (app->AskColumnCount() > 1 && !app->AskColumnText(row, 1).empty())
                text += " | " + app->AskColumnText(row, 1);
            shown.push_back(text);
        }
        return shown;
    }

    // Returns the argument text of each logged call to one numbered method, oldest first. In the
    // tests below 7 adds a feature type, 8 removes one and 9 renames one, while 11 removes a rule
    // and 12 renames one.
    static std::vector<std::string> journalled(int number)
    {
        std::vector<std::string> calls;
        for (const standin::LogEntry& entry : standin::calls("JAM:CAM.FeatureTeaching " + std::to_string(number)))
            calls.push_back(entry.args);
        return calls;
    }

    // A teachable rule and its feature type selected, two example faces picked.
    void readyToTeach(FeatureTeaching* dialog)
    {
        // One click is enough, because selecting a rule also selects its feature type.
        ruleTree(dialog)->user_click(node(m_rule));
        // A failed ASSERT returns from this helper only; the calling test carries on after it.
        for (tag_t face : m_faces)
            ASSERT_TRUE(dialog->GetFaceSelector()->user_pick_object(face));
        ASSERT_TRUE(dialog->GetTeachButton()->is_sensitive());
    }

    Velkor::TmaJqFeatureType* m_pocket = nullptr;
    Velkor::TmaJqFeatureType* m_hole = nullptr;
    Velkor::TmaJqRuleLibrary* m_library = nullptr;
    Velkor::TmaJqRuleLibrary* m_subLibrary = nullptr;
    Velkor::TmaJqRule* m_rule = nullptr;
    std::vector<tag_t> m_faces;
    // Holds the open dialog's lifetime. It may already be null in TearDown, where the reset then
    // does nothing.
    std::unique_ptr<frameset::Session> m_session;
};

TEST_F(FeatureTeachingTest, FillsBothTreesFromTheKnowledge)
{
    FeatureTeaching* dialog = open();
    // The parent comes before its children, and POCKET before HOLE as SetUp made them.
    EXPECT_EQ(rows(typeTree(dialog)), (std::vector<std::string>{"FEATURE", "POCKET", "HOLE"}));
    EXPECT_EQ(typeTree(dialog)->AskIcon(node(m_pocket)), "fbm_recognition_rule");
    EXPECT_EQ(typeTree(dialog)->AskParent(node(m_pocket)), node(featscan::machining_knowledge().AskRootFeatureType()));
    // Only teachable rules with a feature type get a row; the machining rule none.
    EXPECT_EQ(rows(ruleTree(dialog)), (std::vector<std::string>{"Lib", "Sub", "pocket | POCKET"}));
    EXPECT_EQ(ruleTree(dialog)->AskIcon(node(m_library)), "fbm_recognition_lib");
    EXPECT_EQ(ruleTree(dialog)->AskColumnTitle(1), "Feature Type");
    EXPECT_EQ(ruleTree(dialog)->AskNodeSetting(node(m_rule)), 0);
    EXPECT_EQ(dialog->ask_title(), std::string("Teach Features"));
    EXPECT_FALSE(dialog->GetRuleMatchOptionsGroup()->ask_expanded());
}

// The steps share one dialog and build on each other, so their order matters. Each vector lists
// the new feature type button, the new rule button, match option 1, the face selector and the
// teach button.
TEST_F(FeatureTeachingTest, SensitivityFollowsTheSelections)
{
    FeatureTeaching* dialog = open();
    // The lambda keeps the dialog pointer and asks the blocks afresh on every call, so each check
    // sees the state after the latest click.
    auto sensitive = [dialog] {
        return std::vector<bool>{dialog->GetAddNewFeatureTypeButton()->is_sensitive(),
                                 dialog->GetAddNewRuleButton()->is_sensitive(),
                                 dialog->GetMatchOptionToggle(1)->is_sensitive(),
                                 dialog->GetFaceSelector()->is_sensitive(), dialog->GetTeachButton()->is_sensitive()};
    };
    EXPECT_EQ(sensitive(), (std::vector<bool>{false, false, false, true, false})) << "nothing selected";
    typeTree(dialog)->user_click(node(m_pocket));
    EXPECT_EQ(sensitive(), (std::vector<bool>{true, false, false, true, false})) << "a feature type";
    // A click in the rule tree on a library leaves the feature type selected. POCKET and Lib
    // together are what a new rule needs.
    ruleTree(dialog)->user_click(node(m_library));
    EXPECT_EQ(sensitive(), (std::vector<bool>{true, true, false, true, false})) << "a library and a type";
    typeTree(dialog)->user_click(node(m_hole));
    EXPECT_EQ(sensitive(), (std::vector<bool>{true, false, false, true, false})) << "a type that takes no new rules";
    // HOLE was selected until now, so the change to POCKET shows that the rule brings its own
    // type. It also drops the library, which is why the new rule button stays insensitive although
    // POCKET takes rules.
    ruleTree(dialog)->user_click(node(m_rule));
    EXPECT_EQ(dialog->GetSelectedFeatureType(), m_pocket) << "a rule selects its feature type";
    EXPECT_EQ(dialog->GetSelectedLibrary(), nullptr);
    EXPECT_EQ(sensitive(), (std::vector<bool>{true, false, true, true, false})) << "a rule, no faces";
    // Teaching needs a rule and at least one face; the first pick completes the pair.
    ASSERT_TRUE(dialog->GetFaceSelector()->user_pick_object(m_faces[0]));
    EXPECT_EQ(sensitive(), (std::vector<bool>{true, false, true, true, true})) << "a rule and a face";
    ASSERT_NE(dialog->GetFaceSelector()->ask_sc(), nullptr) << "the pick updated the block's collector";
    EXPECT_EQ(dialog->GetFaceSelector()->ask_sc()->members(), std::vector<tag_t>{m_faces[0]});
    // The face was not unpicked, yet the teach button goes insensitive, because the rule it needs
    // has been cleared.
    typeTree(dialog)->user_click(node(m_hole));
    EXPECT_EQ(dialog->GetSelectedRule(), nullptr) << "a feature type clears the rule";
    EXPECT_FALSE(dialog->GetTeachButton()->is_sensitive());
}

TEST_F(FeatureTeachingTest, SelectingALibraryClearsTheRuleAndItsMatchOptions)
{
    FeatureTeaching* dialog = open();
    ruleTree(dialog)->user_click(node(m_rule));
    // The builder receives the rule's full name, library included, on the click and not first at
    // the teach.
    EXPECT_EQ(builderOf(dialog)->GetRule(), "Lib/pocket");
    dialog->GetMatchOptionToggle(4)->set_value(true);
    dialog->GetMatchOptionToggle(8)->set_value(true);
    // Each toggle is addressed by its bit, and the options are the bits of the toggles that are
    // on: 4 and 8 give 12.
    EXPECT_EQ(dialog->GetRuleMatchOptions(), 4 | 8);
    ruleTree(dialog)->user_click(node(m_subLibrary));
    EXPECT_EQ(dialog->GetSelectedRule(), nullptr);
    EXPECT_EQ(dialog->GetSelectedLibrary(), m_subLibrary);
    EXPECT_EQ(dialog->GetRuleMatchOptions(), 0);
    EXPECT_FALSE(ruleTree(dialog)->IsSelected(node(m_rule)));
    // The opposite direction: setting the value 3 switches on toggles 1 and 2 and leaves 4 off.
    dialog->SetRuleMatchOptions(1 | 2);
    EXPECT_TRUE(dialog->GetMatchOptionToggle(1)->ask_value());
    EXPECT_TRUE(dialog->GetMatchOptionToggle(2)->ask_value());
    EXPECT_FALSE(dialog->GetMatchOptionToggle(4)->ask_value());
}

TEST_F(FeatureTeachingTest, NormalisesNames)
{
    struct Case {
        const char* typed;
        const char* featureType;
        const char* rule;
    };
    // A feature type name is put in upper case and a rule name keeps its case; in both, a space or
    // a hyphen becomes an underscore. The replacement works byte by byte: in the third case each
    // accented letter is two UTF-8 bytes and so gives two underscores, turning three letters into
    // five characters.
    const Case cases[] = {
        {"my type 2", "MY_TYPE_2", "my_type_2"},
        {"Pocket-1", "POCKET_1", "Pocket_1"},
        {"\xc3\xa9t\xc3\xa9", "__T__", "__t__"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NormalisedFeatureTypeName(c.typed), c.featureType) << c.typed;
        EXPECT_EQ(NormalisedRuleName(c.typed), c.rule) << c.typed;
    }
}

TEST_F(FeatureTeachingTest, AddsSubTypesUnderUniqueNames)
{
    FeatureTeaching* dialog = open();
    typeTree(dialog)->user_click(node(m_pocket));
    press(dialog->GetAddNewFeatureTypeButton());
    // The proposed name is "SUB_" followed by the parent's name.
    Velkor::TmaJqFeatureType* first = featscan::machining_knowledge().AskFeatureType("SUB_POCKET");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->AskParent(), m_pocket);
    EXPECT_EQ(typeTree(dialog)->AskParent(node(first)), node(m_pocket));
    // The new type takes over the selection from its parent, and its row is opened for editing at
    // once so that the user can replace the proposed name.
    EXPECT_EQ(dialog->GetSelectedFeatureType(), first);
    EXPECT_FALSE(typeTree(dialog)->IsSelected(node(m_pocket)));
    EXPECT_EQ(typeTree(dialog)->AskEditedNode(), node(first));

    // POCKET must be selected again, since the first add moved the selection to SUB_POCKET and the
    // next type would otherwise go under that.
    typeTree(dialog)->user_click(node(m_pocket));
    press(dialog->GetAddNewFeatureTypeButton());
    // SUB_POCKET is taken by now, so a number is appended, starting at 2.
    EXPECT_NE(featscan::machining_knowledge().AskFeatureType("SUB_POCKET2"), nullptr);
    const std::vector<std::string> added = journalled(7);
    ASSERT_EQ(added.size(), 2u);
    // The call carries the new name first and then the parent's name.
    EXPECT_NE(added[1].find("\"SUB_POCKET2\", \"POCKET\""), std::string::npos) << added[1];
}

TEST_F(FeatureTeachingTest, ARefusedAddShowsTheHostTextAndAddsNoRow)
{
    FeatureTeaching* dialog = open();
    kernos::set_fail_message(3779950, "The knowledge refuses");
    // The answer is good for one call, so the press below is refused and the direct call after it
    // succeeds. POCKET stays selected through the refusal, which lets that second add find its
    // parent.
    standin::script_answer("add feature type", 3779950);
    typeTree(dialog)->user_click(node(m_pocket));
    press(dialog->GetAddNewFeatureTypeButton());
    EXPECT_EQ(dialog->AddNewFeatureType(), 0) << "the scripted refusal is used up";
    const std::vector<standin::LogEntry> errors = standin::calls("mtErrorDialog");
    // Two adds but one error box: the successful one raises none.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].args.find("\"Teach Features\", \"The knowledge refuses\""), std::string::npos);
    // The second press added the one row; the refused one none.
    EXPECT_EQ(typeTree(dialog)->AskChildren(node(m_pocket)).size(), 1u);
}

TEST_F(FeatureTeachingTest, RenamesAFeatureTypeInPlace)
{
    FeatureTeaching* dialog = open();
    typeTree(dialog)->user_click(node(m_pocket));
    ASSERT_TRUE(typeTree(dialog)->user_begin_edit(node(m_pocket), 0));
    // The typed text is normalised before it reaches the knowledge, so both the type and its row
    // end up with MY_TYPE_2.
    ASSERT_TRUE(typeTree(dialog)->user_finish_edit("my type 2"));
    EXPECT_EQ(m_pocket->AskName(), "MY_TYPE_2");
    EXPECT_EQ(typeTree(dialog)->AskText(node(m_pocket)), "MY_TYPE_2");
    EXPECT_EQ(journalled(9).size(), 1u);
    // The rule tree names the rule's feature type by its new name.
    EXPECT_EQ(rows(ruleTree(dialog)), (std::vector<std::string>{"Lib", "Sub", "pocket | MY_TYPE_2"}));

    // The same name again: accepted, nothing journalled.
    ASSERT_TRUE(typeTree(dialog)->user_begin_edit(node(m_pocket), 0));
    // The text is compared after normalising: "my type 2" gives MY_TYPE_2, which the type already
    // has, so the journal count stays at one.
    ASSERT_TRUE(typeTree(dialog)->user_finish_edit("my type 2"));
    EXPECT_EQ(journalled(9).size(), 1u);

    // A clash: the host's text for 3779903, the old name, the row open again.
    ASSERT_TRUE(typeTree(dialog)->user_begin_edit(node(m_pocket), 0));
    // "hole" normalises to HOLE, the name of the other seeded type. Finishing the edit still
    // answers true; the refusal shows in the unchanged name, the error box and the reopened row.
    ASSERT_TRUE(typeTree(dialog)->user_finish_edit("hole"));
    EXPECT_EQ(m_pocket->AskName(), "MY_TYPE_2");
    EXPECT_EQ(typeTree(dialog)->AskText(node(m_pocket)), "MY_TYPE_2");
    EXPECT_EQ(typeTree(dialog)->AskEditedNode(), node(m_pocket));
    EXPECT_EQ(standin::count("mtErrorDialog"), 1u);
    // The log keeps growing through a test, so back() picks the latest lookup.
    EXPECT_EQ(standin::calls("ERROR_ask_fail_message").back().args, "3779903");
    EXPECT_EQ(rows(ruleTree(dialog)), (std::vector<std::string>{"Lib", "Sub", "pocket | MY_TYPE_2"}));
    // Only the selected type's first column may be edited.
    EXPECT_FALSE(typeTree(dialog)->user_begin_edit(node(m_hole), 0));
}

TEST_F(FeatureTeachingTest, AddsARuleAndRenamesIt)
{
    FeatureTeaching* dialog = open();
    typeTree(dialog)->user_click(node(m_pocket));
    ruleTree(dialog)->user_click(node(m_library));
    press(dialog->GetAddNewRuleButton());
    // A new rule is named after the selected feature type. "Lib/POCKET" can stand beside the
    // seeded "Lib/pocket" because rule names differ by case.
    Velkor::TmaJqRule* added = featscan::machining_knowledge().AskRule("Lib/POCKET");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(dialog->GetSelectedRule(), added);
    EXPECT_EQ(ruleTree(dialog)->AskColumnText(node(added), 1), "POCKET");
    EXPECT_EQ(ruleTree(dialog)->AskEditedNode(), node(added));
    // No begin is needed here, as adding the rule has already opened its row for editing.
    ASSERT_TRUE(ruleTree(dialog)->user_finish_edit("my rule"));
    // The user types the short name only; the library part of the full name stays.
    EXPECT_EQ(added->AskFullName(), "Lib/my_rule");
    EXPECT_EQ(ruleTree(dialog)->AskText(node(added)), "my_rule");

    // A clash with a rule of the same library is refused with 3779906.
    ASSERT_TRUE(ruleTree(dialog)->user_begin_edit(node(added), 0));
    // Rule names keep their case, so "pocket" meets the seeded rule of that name in Lib exactly.
    ASSERT_TRUE(ruleTree(dialog)->user_finish_edit("pocket"));
    EXPECT_EQ(added->AskName(), "my_rule");
    EXPECT_EQ(standin::calls("ERROR_ask_fail_message").back().args, "3779906");
    EXPECT_EQ(ruleTree(dialog)->AskEditedNode(), node(added));
}

// What the dialog exports for the host to call: the selected feature type
// goes by its name, the selected rule by its full name, each through the
// journal, which answers; with nothing selected nothing is called. What the
// host removed is no longer selected nor shown (a row on it would point at
// nothing); what it refused stays.
TEST_F(FeatureTeachingTest, RemovesTheSelectedFeatureTypeOrRuleThroughTheJournalAndAnswersTheHostsCode)
{
    // Made before the dialog opens, so that the tree filled on opening has a row for it.
    Velkor::TmaJqFeatureType* slot = featscan::machining_knowledge().MakeFeatureType("SLOT", m_pocket);
    FeatureTeaching* dialog = open();
    EXPECT_EQ(dialog->RemoveFeatureType(), 0);
    EXPECT_EQ(dialog->RemoveRule(), 0);
    EXPECT_TRUE(journalled(8).empty());
    EXPECT_TRUE(journalled(11).empty());
    // The journalled arguments begin with the builder's tag, which is known only at run time.
    const std::string builder = std::to_string(OM_ask_object_tag(builderOf(dialog)));

    typeTree(dialog)->user_click(node(slot));
    // Refuses one call of method 8 with code 77. The first removal returns that code unchanged and
    // keeps the selection; the second goes through.
    scribe::refuse("CAM.FeatureTeaching", 8, 77, 1);
    EXPECT_EQ(dialog->RemoveFeatureType(), 77);
    EXPECT_EQ(dialog->GetSelectedFeatureType(), slot);
    EXPECT_EQ(dialog->RemoveFeatureType(), 0);
    // Two entries are expected because the refused call is logged as well as the successful one.
    EXPECT_EQ(journalled(8), std::vector<std::string>(2, builder + ", \"SLOT\""));
    EXPECT_EQ(dialog->GetSelectedFeatureType(), nullptr);
    EXPECT_EQ(rows(typeTree(dialog)), (std::vector<std::string>{"FEATURE", "POCKET", "HOLE"}));

    ruleTree(dialog)->user_click(node(m_rule));
    // The same pattern for rules, with method 11 and another code, so a mix-up of the two paths
    // would show.
    scribe::refuse("CAM.FeatureTeaching", 11, 78, 1);
    EXPECT_EQ(dialog->RemoveRule(), 78);
    EXPECT_EQ(dialog->GetSelectedRule(), m_rule);
    EXPECT_EQ(dialog->RemoveRule(), 0);
    EXPECT_EQ(journalled(11), std::vector<std::string>(2, builder + ", \"Lib/pocket\""));
    EXPECT_EQ(dialog->GetSelectedRule(), nullptr);
    EXPECT_EQ(rows(ruleTree(dialog)), (std::vector<std::string>{"Lib", "Sub"}));
}

TEST_F(FeatureTeachingTest, AnEditEndedAfterAClickElsewhereRenamesTheRowEdited)
{
    FeatureTeaching* dialog = open();
    // A new feature type opens for editing; the user clicks another type, then types.
    typeTree(dialog)->user_click(node(m_pocket));
    press(dialog->GetAddNewFeatureTypeButton());
    Velkor::TmaJqFeatureType* added = featscan::machining_knowledge().AskFeatureType("SUB_POCKET");
    ASSERT_NE(added, nullptr);
    ASSERT_EQ(typeTree(dialog)->AskEditedNode(), node(added));
    // The edit of SUB_POCKET is still open while the selection moves to HOLE. The rename must
    // follow the edited row; following the selection would rename HOLE.
    typeTree(dialog)->user_click(node(m_hole));
    ASSERT_TRUE(typeTree(dialog)->user_finish_edit("deep pocket"));
    EXPECT_EQ(added->AskName(), "DEEP_POCKET");
    EXPECT_EQ(m_hole->AskName(), "HOLE");
    EXPECT_EQ(typeTree(dialog)->AskText(node(added)), "DEEP_POCKET");
    EXPECT_EQ(typeTree(dialog)->AskText(node(m_hole)), "HOLE");
    ASSERT_EQ(journalled(9).size(), 1u);
    // The old name in the arguments proves which type was addressed, independently of the tree.
    EXPECT_NE(journalled(9)[0].find("\"SUB_POCKET\", \"DEEP_POCKET\""), std::string::npos) << journalled(9)[0];

    // A new rule opens for editing; the user clicks its library, then types.
    typeTree(dialog)->user_click(node(m_pocket));
    // With POCKET clicked just before, Lib completes the selection for a new rule. HOLE, still
    // selected from the first half, would not allow one.
    ruleTree(dialog)->user_click(node(m_library));
    press(dialog->GetAddNewRuleButton());
    Velkor::TmaJqRule* rule = featscan::machining_knowledge().AskRule("Lib/POCKET");
    ASSERT_NE(rule, nullptr);
    ASSERT_EQ(ruleTree(dialog)->AskEditedNode(), node(rule));
    // This click clears the selected rule, so the rename cannot take its target from the
    // selection.
    ruleTree(dialog)->user_click(node(m_library));
    ASSERT_EQ(dialog->GetSelectedRule(), nullptr);
    ASSERT_TRUE(ruleTree(dialog)->user_finish_edit("my rule"));
    EXPECT_EQ(rule->AskFullName(), "Lib/my_rule");
    EXPECT_EQ(ruleTree(dialog)->AskText(node(rule)), "my_rule");
    ASSERT_EQ(journalled(12).size(), 1u);
    EXPECT_NE(journalled(12)[0].find("\"Lib/POCKET\", \"my_rule\""), std::string::npos) << journalled(12)[0];
}

TEST_F(FeatureTeachingTest, TeachesShowsTheFoundFeaturesAndOffersOk)
{
    FeatureTeaching* dialog = open();
    readyToTeach(dialog);
    dialog->GetMatchOptionToggle(1)->set_value(true);
    // Before any teach OK is withheld, even though everything needed for teaching is selected.
    EXPECT_FALSE(dialog->okay());
    // Remembers the log's length, so that only the calls made by the press are examined and not
    // those from opening and selecting.
    const std::size_t before = standin::log().size();
    press(dialog->GetTeachButton());
    // Rule, faces, match options, then the teach itself.
    std::vector<std::string> order;
    // Keeps the entries whose call starts with the journal prefix, which is what rfind with
    // position 0 tests, and takes the text after the last space as the method number:
    // "JAM:CAM.FeatureTeaching 13" gives "13".
    for (std::size_t at = before; at < standin::log().size(); ++at)
        if (const standin::LogEntry& entry = standin::log()[at]; entry.call.rfind("JAM:CAM.FeatureTeaching", 0) == 0)
            order.push_back(entry.call.substr(entry.call.rfind(' ') + 1));
    // The order is part of the check: the inputs must reach the builder before the teach uses
    // them.
    EXPECT_EQ(order, (std::vector<std::string>{"4", "6", "1", "13"}));
    EXPECT_EQ(m_rule->AskTeachCount(), 1);
    EXPECT_EQ(m_rule->AskTaughtFaces().size(), 2u);
    EXPECT_EQ(m_rule->AskTaughtMatchOptions(), 1);
    // Two features are found, so there are two displays and two deletions logged, while a single
    // hidden update serves both.
    EXPECT_EQ(standin::count("FBM_feature_display"), 2u);
    EXPECT_EQ(standin::count("UPDATE_log_entity_to_delete"), 2u);
    EXPECT_EQ(standin::count("UPDATE_do_update_hidden"), 1u);
    EXPECT_STREQ(toolbelt::status_text(), "Features found: 2");
    EXPECT_TRUE(dialog->IsModified());
    EXPECT_TRUE(dialog->okay());
    EXPECT_TRUE(m_session->ok());
}

TEST_F(FeatureTeachingTest, AFailedTeachIsShownAndOffersNoOk)
{
    FeatureTeaching* dialog = open();
    readyToTeach(dialog);
    kernos::set_fail_message(3779960, "No feature matches the faces");
    // Scripted after the preparation and directly before the press, so that the teach is the call
    // that fails.
    standin::script_answer("feature teach", 3779960);
    press(dialog->GetTeachButton());
    const std::vector<standin::LogEntry> errors = standin::calls("mtErrorDialog");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].args.find("No feature matches the faces"), std::string::npos);
    EXPECT_EQ(standin::count("FBM_feature_display"), 0u);
    EXPECT_FALSE(dialog->okay());
    // The session refuses OK too, not just the dialog's own query.
    EXPECT_FALSE(m_session->ok());
}

TEST_F(FeatureTeachingTest, ASourceThatCannotBeSavedWarnsAndWithholdsOk)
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
        // The source's state is set before the dialog opens, because the warning is given during
        // opening.
        featscan::set_knowledge_source(c.readOnly, c.locked);
        // The log is not cleared between the two cases, so the second has to count from where the
        // first ended.
        const std::size_t before = standin::count("mtWarningDialog");
        FeatureTeaching* dialog = open();
        const std::vector<standin::LogEntry> warnings = standin::calls("mtWarningDialog");
        ASSERT_EQ(warnings.size(), before + 1) << c.warning;
        EXPECT_NE(warnings.back().args.find(std::string("\"Teach Features\", \"The Machining Knowledge Source is ") +
                                        c.warning),
                  std::string::npos)
            << warnings.back().args;
        // The warning does not block teaching. The rule can still be taught and the dialog counts
        // as modified; what is withheld is OK.
        readyToTeach(dialog);
        press(dialog->GetTeachButton());
        EXPECT_TRUE(dialog->IsModified());
        EXPECT_FALSE(dialog->okay()) << c.warning;
        m_session->cancel();
        // The old session must be gone before the next open(), which builds the new session before
        // its assignment would destroy the old one.
        m_session.reset();
    }
}

TEST_F(FeatureTeachingTest, MakesItsBuilderAndDestroysItThroughTheJournal)
{
    FeatureTeaching* dialog = open();
    ASSERT_NE(builderOf(dialog), nullptr);
    // One builder is live while the dialog is open. The cancel below must destroy it without
    // waiting for the session object to go.
    EXPECT_EQ(artisan::live_feature_teaching_builders().size(), 1u);
    m_session->cancel();
    EXPECT_TRUE(artisan::live_feature_teaching_builders().empty());
    EXPECT_EQ(standin::count("JAM:Builder 2"), 1u);
}

TEST_F(FeatureTeachingTest, ARefusedBuilderRaisesItsError)
{
    standin::script_answer("feature teaching builder", 3779970);
    try {
        // The exception leaves the session's constructor, so m_session stays null and TearDown has
        // nothing to destroy. The scripted code must arrive unchanged in the exception.
        open();
        FAIL() << "the dialog opened without its builder";
    } catch (const Velkor::Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 3779970);
    }
}

} // namespace

} // namespace Velkor::CamUI
