/*
 * Tests the tool path optimisation dialog and the dialog of an optimisation group against a
 * scripted host. For the first, a test fills the builder's flags and selection, opens a session
 * and presses OK; the checks then follow the warnings, the undo mark, the journaled optimisation
 * and what was really optimised. For the second, the items of the group dialog are opened and its
 * buttons or methods run. The host's logs, scripted answers and group views are shared state, so
 * the looping tests that reset them do so before opening a new dialog, and the views have to be
 * set again after a reset.
 */
#include <map>
#include <string>
#include <vector>

#include "../geometry/GroupFixture.hxx"
#include "artisan/NcmAvoidancePointBuilder.hxx"
#include "artisan/OptimizeBuilders.hxx"
#include "frameset/Session.hxx"
#include "kernos/Abort.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "machina/OptimizeViews.hxx"
#include "navis/OptimizeTraverseUi.hxx"
#include "noncutting/CamUI_NcmAvoidancePoint.hxx"
#include "operations/CamUI_Optimize.hxx"
#include "operations/CamUI_OptimizeToolpathActionsCi.hxx"
#include "operations/CamUI_OptimizeTraverseGroup.hxx"
#include "register/Undo.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

namespace {

using journal_log::journal;

constexpr const char* OptimizeClass = "Velkor::CamUI::Optimize";

// How many message boxes of the kind `call` were titled `title`.
std::size_t OptimizeTitled(const char* call, const char* title)
{
    // The title is the first logged argument, in quotes. Including both quotes in the prefix makes
    // the whole title match, so "Warning" does not count a title that merely begins with that
    // word.
    std::size_t found = 0;
    for (const standin::LogEntry& entry : standin::calls(call))
        found += entry.args.rfind(std::string("\"") + title + "\"", 0) == 0 ? 1 : 0;
    return found;
}

// The program view: PROGRAM_1 holds DRILL_A, FB_B, DRILL_C, the optimisation
// group OPTIM (FB_E, DRILL_F) and CUSTOM_G; PROGRAM_2 holds FB_D, CUSTOM_H, PLANAR_K.
class OptimizeTest : public HostTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the objects made below are created in the host.
        HostTest::SetUp();
        m_builder = host_create<CamBuilder::OptimizeBuilder>("Velkor::CamBuilder::OptimizeBuilder");
        makeViews();
    }

    void TearDown() override
    {
        // The session goes first because its dialog works on the builder and the objects deleted
        // next. The base fixture is torn down last, after everything made in the host is gone.
        m_session.reset();
        OM_delete_object(m_builder);
        for (auto& [name, object] : m_objects)
            OM_delete_object(object);
        HostTest::TearDown();
    }

    void makeViews()
    {
        // The class names matter to the membership check: HMOP and PMOP_fb may join an
        // optimisation group, while their custom subclasses and plain PMOP draw the warning.
        const std::pair<const char*, const char*> objects[] = {
            {"PROGRAM_1", "Velkor::PARAM"},
            {"PROGRAM_2", "Velkor::PARAM"},
            {"DRILL_A", "Velkor::HMOP"},
            {"FB_B", "Velkor::PMOP_fb"},
            {"DRILL_C", "Velkor::HMOP"},
            {"OPTIM", "Velkor::NCOPTIM"},
            {"FB_E", "Velkor::PMOP_fb"},
            {"DRILL_F", "Velkor::HMOP"},
            {"CUSTOM_G", "Velkor::HMOP_custom"},
            {"FB_D", "Velkor::PMOP_fb"},
            {"CUSTOM_H", "Velkor::PMOP_fb_custom"},
            {"PLANAR_K", "Velkor::PMOP"},
        };
        for (const auto& [name, className] : objects) {
            PARAM* made = host_create<PARAM>(className);
            made->SetName(name);
            m_objects[name] = made;
        }
        // Members are looked up by name, so all the objects have to be in the map before this
        // call.
        setMembers();
    }

    // The views are host state a reset forgets.
    void setMembers()
    {
        // The order of the list is the order of the program, and the check for consecutive
        // operations depends on it.
        machina::set_group_members(at("PROGRAM_1"), 1,
                                   {at("DRILL_A"), at("FB_B"), at("DRILL_C"), at("OPTIM"), at("CUSTOM_G")});
        machina::set_group_members(at("OPTIM"), 1, {at("FB_E"), at("DRILL_F")});
        machina::set_group_members(at("PROGRAM_2"), 1, {at("FB_D"), at("CUSTOM_H"), at("PLANAR_K")});
    }

    // An unknown name throws std::out_of_range instead of adding an empty entry to the map.
    PARAM* at(const std::string& name) { return m_objects.at(name); }

    void select(const std::vector<const char*>& names)
    {
        // The order of the names is kept, as both the consecutive check and the optimisation
        // itself depend on it.
        std::vector<PARAM*> selected;
        for (const char* name : names)
            selected.push_back(at(name));
        m_builder->SetSelectedObjects(selected);
    }

    Optimize* openOptimize(OM::MethodicObject* data = nullptr)
    {
        // Without data the dialog gets the optimisation builder. Assigning over a live session
        // would build the new one before the old one is destroyed, so the loops reset m_session at
        // the end of a pass.
        m_session = std::make_unique<frameset::Session>(OptimizeClass, data ? data : m_builder);
        return static_cast<Optimize*>(m_session->dialog());
    }

    static bool markStands()
    {
        // True only if a mark of that name was set and still exists; after an undo to the mark,
        // the second condition fails.
        const UNDO_mark_t mark = undo::last_mark_named("Optimization");
        return mark != 0 && undo::has_mark(mark);
    }

    // Made in SetUp and deleted in TearDown by the fixture; sessions only borrow it.
    CamBuilder::OptimizeBuilder* m_builder = nullptr;
    std::map<std::string, PARAM*> m_objects;
    std::unique_ptr<frameset::Session> m_session;
};

TEST_F(OptimizeTest, MembershipAndConsecutiveChecksOverSelectionsAndClasses)
{
    struct Case {
        const char* name;
        // The membership check applies only when this is on; the consecutive check runs either
        // way.
        bool createGroup;
        std::vector<const char*> selection;
        const char* notMember; // the name the membership warning lists, or null
        std::size_t consecutiveWarnings;
    };
    // Selection order counts. DRILL_A, FB_B and DRILL_C follow one another in PROGRAM_1, yet
    // selecting A, C, B jumps over FB_B and warns, once for the whole selection. Operations of
    // different programs, such as FB_B and FB_D, are not compared. FB_E lies in OPTIM and DRILL_C
    // in PROGRAM_1; the warning for that pair shows that OPTIM is counted with its parent.
    const Case cases[] = {
        {"group off: any class passes", false, {"PLANAR_K", "CUSTOM_G"}, nullptr, 0},
        {"exact classes pass", true, {"DRILL_A", "FB_B", "FB_D"}, nullptr, 0},
        {"subclass of hole making", true, {"DRILL_A", "CUSTOM_G"}, "CUSTOM_G", 1},
        {"subclass of feature-based planar", true, {"CUSTOM_H"}, "CUSTOM_H", 0},
        {"another operation class", true, {"FB_D", "PLANAR_K"}, "PLANAR_K", 1},
        {"one between, warned once", false, {"DRILL_A", "DRILL_C", "FB_B"}, nullptr, 1},
        {"different groups", false, {"FB_B", "FB_D"}, nullptr, 0},
        {"consecutive members", false, {"FB_D", "CUSTOM_H", "PLANAR_K"}, nullptr, 0},
        {"optimisation group counts as its parent", false, {"FB_E", "DRILL_C"}, nullptr, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset empties the logs, so the counts below belong to one case. It also drops the
        // group views, which is why setMembers follows at once.
        standin::reset();
        setMembers();
        m_builder->SetCreateOptimizationGroup(c.createGroup);
        select(c.selection);
        openOptimize();
        EXPECT_TRUE(m_session->ok());
        ASSERT_EQ(OptimizeTitled("mtWarningDialog", "Optimize"), c.notMember ? 1u : 0u);
        if (c.notMember) {
            // Entry 0 is the membership warning, because that check comes before the consecutive
            // one.
            const std::string text = standin::calls("mtWarningDialog")[0].args;
            EXPECT_NE(text.find("Following operations cannot be included in an Optimization Group: | " +
                                std::string(c.notMember) + " | Do you want to continue?"),
                      std::string::npos)
                << text;
        }
        EXPECT_EQ(OptimizeTitled("mtWarningDialog", "Optimization Warning"), c.consecutiveWarnings);
        // A warning of either kind accepted, the optimisation runs.
        EXPECT_EQ(journal("CAM.CAMSetup 28 ").size(), 1u);
        // The journal entry shows that the optimisation was asked for, this list that it was
        // carried out. The two differ when the host refuses the call.
        EXPECT_EQ(artisan::optimizations().size(), 1u);
        EXPECT_TRUE(markStands());
        m_session.reset();
    }
}

TEST_F(OptimizeTest, TheMarkAfterEachPath)
{
    struct Case {
        const char* name;
        // The answer given to the warning box: -2 goes on, -3 declines.
        int warningAnswer;
        int viewError;
        int refusal;
        bool optimised;
        bool markStays;
    };
    // Only the error during the checks removes the mark. A declined warning and a refused
    // optimisation both leave it in place, although nothing was optimised.
    const Case cases[] = {
        {"success", -2, 0, 0, true, true},
        {"error while checking", -2, 7001, 0, false, false},
        {"membership warning declined", -3, 0, 0, false, true},
        {"optimisation refused", -2, 0, 5, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        standin::reset();
        setMembers();
        m_builder->SetCreateOptimizationGroup(true);
        // With group creation on, PLANAR_K is of a class that cannot join, so the warning appears
        // and the scripted answer has something to act on.
        select({"PLANAR_K", "FB_D"});
        openOptimize();
        standin::script_answer("modal", c.warningAnswer);
        if (c.viewError)
            standin::script_answer("view kind error", c.viewError);
        if (c.refusal)
            scribe::refuse("CAM.CAMSetup", 28, c.refusal, 1);
        // Taken before OK, so that only errors reported by this run are counted.
        const std::size_t errors = standin::count("UIFW::error");
        // OK closes the dialog on every path, optimised or not.
        EXPECT_TRUE(m_session->ok());
        EXPECT_FALSE(m_session->is_open());
        EXPECT_EQ(artisan::optimizations().size(), c.optimised ? 1u : 0u);
        // The mark is set once on all four paths, hence before the checks that may fail or be
        // declined.
        EXPECT_EQ(standin::count("UNDO_VQ_set_mark"), 1u);
        EXPECT_EQ(markStands(), c.markStays);
        EXPECT_EQ(standin::count("UNDO_VQ_undo_to_mark"), c.viewError ? 1u : 0u) << "only an error undoes";
        EXPECT_EQ(OptimizeTitled("mtErrorDialog", "Optimization Error"), c.viewError ? 1u : 0u);
        EXPECT_EQ(standin::count("UIFW::error") - errors, c.refusal ? 1u : 0u);
        // A refused optimisation still leaves its journal entry, so that row expects 1 here but no
        // optimisation above. Only a checking error or a declined warning stops the run before the
        // call.
        EXPECT_EQ(journal("CAM.CAMSetup 28 ").size(), c.viewError || c.warningAnswer != -2 ? 0u : 1u);
        m_session.reset();
    }
}

// Declining the warning stops: the dialog closes, nothing is optimised,
// nothing is undone and the mark stays.
TEST_F(OptimizeTest, ADeclinedWarningClosesTheDialogWithoutOptimising)
{
    m_builder->SetCreateOptimizationGroup(true);
    select({"PLANAR_K", "FB_D"});
    openOptimize();
    standin::script_answer("modal", -3);
    EXPECT_TRUE(m_session->ok());
    EXPECT_FALSE(m_session->is_open());
    EXPECT_EQ(OptimizeTitled("mtWarningDialog", "Optimize"), 1u);
    // PLANAR_K before FB_D is also out of program order, so a check that went on after the refusal
    // would have had something to warn about.
    EXPECT_EQ(OptimizeTitled("mtWarningDialog", "Optimization Warning"), 0u) << "no further check";
    EXPECT_TRUE(artisan::optimizations().empty());
    EXPECT_TRUE(journal("CAM.CAMSetup 28 ").empty());
    // The mark was set before the warning came up, and declining does not remove it.
    EXPECT_EQ(undo::mark_count(), 1);
    EXPECT_EQ(standin::count("UNDO_VQ_undo_to_mark"), 0u);
}

// The session refuses the undo mark: the dialog closes and nothing is optimised.
TEST_F(OptimizeTest, RefusedUndoMarkStopsTheOptimisation)
{
    m_builder->SetCreateOptimizationGroup(true);
    select({"DRILL_C", "FB_B"});
    openOptimize();
    // Armed after the dialog has opened and before OK, so it meets the mark that OK sets.
    standin::fail("UNDO_VQ_set_mark", 1150002, 1);
    EXPECT_TRUE(m_session->ok());
    // The logged result shows that the mark was asked for and refused, and not simply skipped.
    EXPECT_EQ(standin::calls("UNDO_VQ_set_mark").back().result, "error 1150002");
    EXPECT_TRUE(artisan::optimizations().empty());
    EXPECT_TRUE(journal("CAM.CAMSetup 28 ").empty());
    EXPECT_EQ(undo::mark_count(), 0);
    EXPECT_EQ(standin::count("UNDO_VQ_undo_to_mark"), 0u);
}

TEST_F(OptimizeTest, TogglesWriteTheBuilder)
{
    // Starting this flag at true makes its toggle go from on to off.
    m_builder->SetMinimizeToolChanges(true);
    Optimize* dialog = openOptimize();
    struct Case {
        UICOMP_toggle* toggle;
        // A pointer to the getter lets one loop read three different flags of the builder.
        bool (CamBuilder::OptimizeBuilder::*held)() const;
        const char* setter;
    };
    const Case cases[] = {
        {dialog->GetConsolidateTools(), &CamBuilder::OptimizeBuilder::GetConsolidateTools,
         "OptimizeBuilder::SetConsolidateTools"},
        {dialog->GetMinimizeToolChanges(), &CamBuilder::OptimizeBuilder::GetMinimizeToolChanges,
         "OptimizeBuilder::SetMinimizeToolChanges"},
        {dialog->GetCreateOptimizationGroup(), &CamBuilder::OptimizeBuilder::GetCreateOptimizationGroup,
         "OptimizeBuilder::SetCreateOptimizationGroup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setter);
        ASSERT_NE(c.toggle, nullptr);
        // The starting value is read from the builder, so the check against the toggle shows that
        // the dialog opened with what the builder holds.
        const bool initial = (m_builder->*c.held)();
        EXPECT_EQ(c.toggle->ask_value(), initial);
        const std::size_t writes = standin::count(c.setter);
        // Setting the widget stands for the user's click; the builder is checked once the change
        // has been delivered to the dialog, and exactly one write is allowed.
        c.toggle->set_value(!initial);
        m_session->deliver(c.toggle);
        EXPECT_EQ((m_builder->*c.held)(), !initial);
        EXPECT_EQ(standin::count(c.setter), writes + 1);
    }
    EXPECT_STREQ(dialog->ask_title(), "Optimize Tool Paths");
}

TEST_F(OptimizeTest, OptimisationGetsTheSelectionInOrderAndTheFlags)
{
    m_builder->SetConsolidateTools(true);
    m_builder->SetCreateOptimizationGroup(true);
    // This is neither program order nor the order of creation, so a sorted list would not match
    // the expected text.
    select({"DRILL_C", "FB_B", "DRILL_A"});
    openOptimize();
    EXPECT_TRUE(m_session->ok());
    // Two flags were switched on above, and the 0 between them is the minimise flag, which was
    // left alone.
    const std::string expected = "tags " + journal_log::tag(at("DRILL_C")) + " " + journal_log::tag(at("FB_B")) + " " +
                                 journal_log::tag(at("DRILL_A")) + ", flags 1 0 1";
    ASSERT_EQ(artisan::optimizations().size(), 1u);
    EXPECT_EQ(artisan::optimizations()[0], expected);
    EXPECT_EQ(standin::count("UI_CAM_session_refresh_all_ont"), 1u);
}

TEST_F(OptimizeTest, WithoutAnOptimisationBuilderOkOnlyCloses)
{
    // A plain parameter object takes the place of the builder. The dialog then has no builder and
    // no toggle, and OK must stop before it sets an undo mark.
    PARAM* other = at("PROGRAM_1");
    Optimize* dialog = openOptimize(other);
    EXPECT_EQ(dialog->GetConsolidateTools(), nullptr);
    EXPECT_EQ(dialog->GetOptimizeBuilder(), nullptr);
    EXPECT_TRUE(m_session->ok());
    EXPECT_EQ(standin::count("UNDO_VQ_set_mark"), 0u);
    EXPECT_EQ(journal("CAM.CAMSetup 28 ").size(), 0u);
}

// ---- the optimisation group dialog -------------------------------------------------------

class OptimizeTraverseGroupTest : public GroupDialogTest {
protected:
    void SetUp() override
    {
        GroupDialogTest::SetUp();
        // The group object is of the optimisation group class and has its own builder, which the
        // dialog opened later edits.
        m_group = useGroup<CamBuilder::OptimizeTraverseGroupBuilder>("Velkor::CamBuilder::OptimizeTraverseGroupBuilder",
                                                                     "Velkor::NCOPTIM", "OPTIM");
    }

    void TearDown() override
    {
        // The session is closed before the members go, since its buttons act on them. In tests
        // that make no members the loop does nothing.
        m_session.reset();
        for (PARAM* member : m_members)
            OM_delete_object(member);
        GroupDialogTest::TearDown();
    }

    // Codes 4016 to 4019 place the four avoidance points and 4127 the action buttons.
    static ItemList allItems() { return ItemList{{4016, ""}, {4017, ""}, {4018, ""}, {4019, ""}, {4127, ""}}; }

    // The list is taken by a non-const reference, so a caller has to keep it in a named variable
    // and cannot pass allItems() directly.
    OptimizeTraverseGroup* openTraverse(ItemList& items)
    {
        return openGroup<OptimizeTraverseGroup>(items, "Velkor::CamUI::OptimizeTraverseGroup");
    }

    OptimizeToolpathActionsCi* actions() const
    {
        // Both casts are valid only while a group dialog is open, and the result is of use only if
        // item 4127 was among its items.
        return static_cast<OptimizeTraverseGroup*>(m_session->dialog())->GetToolPathActionsCi();
    }

    CamBuilder::OptimizeTraverseGroupBuilder* m_group = nullptr;
    // Filled by the test that needs members and deleted in TearDown.
    std::vector<PARAM*> m_members;
};

TEST_F(OptimizeTraverseGroupTest, BuilderComesFromTheGroupCollection)
{
    // With the builder taken away, the dialog has to get one itself, which shows as a single
    // journaled call on the group collection.
    withoutBuilder();
    ItemList items{{4016, ""}};
    OptimizeTraverseGroup* group = openTraverse(items);
    EXPECT_EQ(journal("CAM.NCGroupCollection 38 ").size(), 1u);
    EXPECT_TRUE(OM::registry::is_a(group->GetBuilder(), "Velkor::CamBuilder::OptimizeTraverseGroupBuilder"));
}

TEST_F(OptimizeTraverseGroupTest, EachItemPlacesOneComponentMadeOnce)
{
    ItemList items = allItems();
    OptimizeTraverseGroup* group = openTraverse(items);
    CamBuilder::OptimizeTraverseGroupBuilder* groupBuilder = m_group;
    struct Case {
        int code;
        // The lambdas in the table capture nothing and so convert to plain function pointers; they
        // let one loop handle five different getters.
        UICOMP* (*component)(OptimizeTraverseGroup*);
        // Null marks the row without an avoidance point: the loop then skips the checks on title,
        // image, go-home flag and builder.
        const char* title;
        const char* word;
        bool gohome;
        CamBuilder::NcmAvoidancePointBuilder* (*builder)(CamBuilder::OptimizeTraverseGroupBuilder*);
    };
    using G = OptimizeTraverseGroup;
    using B = CamBuilder::OptimizeTraverseGroupBuilder;
    const Case cases[] = {
        {4016, [](G* g) -> UICOMP* { return g->GetAvoidFromCi(); }, "##08From Point", "from", false,
         [](B* b) { return b->GetAvoidFromCiBuilder(); }},
        {4017, [](G* g) -> UICOMP* { return g->GetAvoidStartCi(); }, "Start Point", "start", false,
         [](B* b) { return b->GetAvoidStartCiBuilder(); }},
        {4018, [](G* g) -> UICOMP* { return g->GetAvoidReturnCi(); }, "Return Point", "return", false,
         [](B* b) { return b->GetAvoidReturnCiBuilder(); }},
        {4019, [](G* g) -> UICOMP* { return g->GetAvoidGoHomeCi(); }, "Go Home Point", "gohome", true,
         [](B* b) { return b->GetAvoidGoHomeCiBuilder(); }},
        {4127, [](G* g) -> UICOMP* { return g->GetToolPathActionsCi(); }, nullptr, nullptr, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        UICOMP* shown = c.component(group);
        ASSERT_NE(shown, nullptr);
        EXPECT_NE(node_showing(m_session->tree().tree(), shown), nullptr);
        EXPECT_EQ(group->GetComponentCount(c.code), 1);
        // Asked again, the item answers the component the dialog shows.
        UICOMP** components = nullptr;
        int count = 0;
        group->GetComponents(c.code, 0, &components, &count);
        ASSERT_EQ(count, 1);
        // The same pointer is expected, since a second component for the item would not be the one
        // in the dialog's tree.
        EXPECT_EQ(components[0], shown);
        // This frees the array only; the component has to stay alive, as the checks after it
        // confirm.
        SM_free(components);
        EXPECT_EQ(c.component(group), shown);
        EXPECT_TRUE(OM::registry::is_live(shown));
        if (!c.title)
            continue;
        auto* panel = static_cast<NcmAvoidancePoint*>(shown);
        EXPECT_STREQ(panel->ask_title(), c.title);
        EXPECT_STREQ(panel->GetImageToken(), c.word);
        EXPECT_EQ(panel->IsGohomePoint(), c.gohome);
        // The panel must edit the builder of its own point. Mixing up two points, such as start
        // and return, would show here even if the titles were right.
        EXPECT_EQ(panel->GetCompBuilder(), c.builder(groupBuilder));
    }
}

TEST_F(OptimizeTraverseGroupTest, ActionButtonsRunTheGroupActions)
{
    machina::set_has_tool_path(m_param, true);
    for (const char* name : {"FB_1", "DRILL_2"}) {
        PARAM* member = host_create<PARAM>("Velkor::PMOP_fb");
        member->SetName(name);
        m_members.push_back(member);
    }
    ItemList items = allItems();
    openTraverse(items);
    // The members are given to the group after the dialog has opened, so the sensitivity has to be
    // worked out again before a button is pressed.
    machina::set_group_members(m_param, 1, m_members);
    machina::set_has_tool_path(m_param, true);
    actions()->UpdateSensitivity();
    struct Case {
        int button;
        const char* call;
    };
    const Case cases[] = {
        {1, "UI_NCOPTIM__generate"}, {2, "UI_NCOPTIM__replay"}, {3, "UI_NCOPTIM__verify"}, {5, "UI_NCOPTIM__list"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        UICOMP_button* button = actions()->GetButton(c.button);
        // A hidden or insensitive button could not be pressed by a user, so the case stops here
        // instead of delivering to it.
        ASSERT_TRUE(button->ask_visibility() && button->ask_sensitivity());
        m_session->deliver(button);
        EXPECT_EQ(standin::count(c.call), 1u);
    }
    // The IPW button is never shown, yet its code shows each member's IPW.
    EXPECT_FALSE(actions()->GetButton(4)->ask_visibility());
    // Called directly because the button is hidden and cannot be pressed.
    actions()->ActivateButton(4);
    m_session->idle();
    ASSERT_EQ(standin::count("OPR_display_output_ipw"), 2u);
    // Entry 1 belongs to the second member, DRILL_2, so the calls follow the order of the members.
    EXPECT_EQ(standin::calls("OPR_display_output_ipw")[1].args, standin::args(m_members[1], 2).text());
}

TEST_F(OptimizeTraverseGroupTest, SensitivityFollowsTheUiObjectAndToolPath)
{
    struct Case {
        bool state126;
        bool state60;
        bool hasPath;
        bool generate;
    };
    // Generate is off in one combination only: state 126 on with state 60 off. The other three
    // rows leave it on, with or without a tool path. Replay, verify and list follow the tool path
    // alone.
    const Case cases[] = {
        {false, false, false, true},
        {true, false, true, false},
        {true, true, false, true},
        {false, true, true, true},
    };
    for (const Case& c : cases) {
        // The label is three digits; the second row, for example, reads 101.
        SCOPED_TRACE(std::to_string(c.state126) + std::to_string(c.state60) + std::to_string(c.hasPath));
        // The states are set after the reset and before the dialog opens, since the buttons are
        // worked out while it opens.
        standin::reset();
        navis::set_ui_state(126, c.state126);
        navis::set_ui_state(60, c.state60);
        machina::set_has_tool_path(m_param, c.hasPath);
        // The dialog shows the buttons so as it opens.
        ItemList items = allItems();
        openTraverse(items);
        EXPECT_EQ(actions()->GetButton(1)->ask_sensitivity(), c.generate);
        for (int button : {2, 3, 5})
            EXPECT_EQ(actions()->GetButton(button)->ask_sensitivity(), c.hasPath) << button;
        EXPECT_FALSE(actions()->GetButton(4)->ask_visibility());
        m_session.reset();
    }
}

TEST_F(OptimizeTraverseGroupTest, GenerateStopsOnRefusalsAndWarnsOfErrors)
{
    struct Case {
        const char* name;
        int check;
        int commitRefusal;
        int error;
        std::size_t commits;
        std::size_t generated;
        std::size_t reported;
    };
    // A refusing check ends the run before the commit. A refused commit ends it before the
    // generation and is reported as an error. An error during the generation comes after both and
    // gives a warning instead.
    const Case cases[] = {
        {"plain", 0, 0, 0, 1, 1, 0},
        {"check refuses", 7, 0, 0, 0, 0, 0},
        {"commit refused", 0, 3, 0, 1, 0, 1},
        {"generation error", 0, 0, 4242, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        standin::reset();
        ItemList items = allItems();
        OptimizeTraverseGroup* group = openTraverse(items);
        standin::script_answer("optimization group check", c.check);
        // Armed after opening, so that it meets the commit made by Generate.
        if (c.commitRefusal)
            scribe::refuse("Builder", 1, c.commitRefusal, 1);
        if (c.error)
            standin::script_answer("optimization group generate error", c.error);
        const std::size_t reported = standin::count("UIFW::error");
        const int answer = group->Generate();
        // The code of whichever step refused is handed back: 7 from the check, 3 from the commit.
        // A generation error does not change the answer, so the last row still expects 0.
        EXPECT_EQ(answer, c.check ? c.check : c.commitRefusal);
        // Journaled once in all four rows, also when the check refuses.
        EXPECT_EQ(journal("CAM.OptimizeTraverseGroupBuilder 143 ").size(), 1u);
        // A refused commit still counts as one entry, as the journal records the attempt.
        EXPECT_EQ(journal("Builder 1 ").size(), c.commits);
        EXPECT_EQ(standin::count("UI_NCOPTIM__generate"), c.generated);
        EXPECT_EQ(standin::count("UIFW::error") - reported, c.reported);
        EXPECT_EQ(OptimizeTitled("mtWarningDialog", "Warning"), c.error ? 1u : 0u);
        if (c.error) {
            // The warning has to carry the decoded text of the error, not just a number.
            EXPECT_NE(standin::calls("mtWarningDialog")[0].args.find(ERROR_decode(c.error)), std::string::npos);
        }
        // The abort lock must be back at its default level on the early exits too, or it would
        // stay changed after the dialog is done.
        EXPECT_EQ(ABORT_ask_lock_level(), kernos::DefaultAbortLockLevel);
        m_session.reset();
    }
}

TEST_F(OptimizeTraverseGroupTest, ListReportsAUserAbortAndPassesOtherErrorsOn)
{
    ItemList items = allItems();
    OptimizeTraverseGroup* group = openTraverse(items);
    // This code is taken as an abort by the user: List shows a message and returns normally.
    standin::script_answer("optimization group list error", 950001);
    EXPECT_NO_THROW(group->List());
    ASSERT_EQ(standin::count("mtErrorDialog"), 1u);
    EXPECT_EQ(standin::calls("mtErrorDialog")[0].args.rfind("\"Tool Path Listing\", \"User abort detected.\"", 0), 0u);
    EXPECT_EQ(ABORT_ask_lock_level(), kernos::DefaultAbortLockLevel);
    // Any other code has to leave List as an exception that still carries it. The failure line
    // inside the try catches the case where List returns instead.
    standin::script_answer("optimization group list error", 4711);
    try {
        group->List();
        ADD_FAILURE() << "the error stayed inside";
    } catch (const Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 4711);
    }
    // Still the one box from the abort: the second error is passed on without a message of its
    // own.
    EXPECT_EQ(standin::count("mtErrorDialog"), 1u);
    // The level has to be restored even when an exception leaves List.
    EXPECT_EQ(ABORT_ask_lock_level(), kernos::DefaultAbortLockLevel);
}

} // namespace

} // namespace Velkor::CamUI
