#include <string>
#include <vector>

#include "../geometry/GroupFixture.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/MachineGroupBuilder.hxx"
#include "frameset/Session.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableFeed.hxx"
#include "operations/CamUI_MachineGroup.hxx"
#include "operations/CamUI_MachineSelection.hxx"
#include "scribe/Journal.hxx"
#include "simulo/MachineLibrary.hxx"
#include "simulo/Simulation.hxx"

namespace Velkor::CamUI {

namespace {

using journal_log::journal;

constexpr const char* MachineGroupClass = "Velkor::CamUI::MachineGroup";

class MachineGroupTest : public GroupDialogTest {
protected:
    // The base fixture is set up first because useGroup builds on it. The builder is kept in
    // m_machine, so a test can compare its commits and values without going through the dialog.
    void SetUp() override
    {
        GroupDialogTest::SetUp();
        m_machine = useGroup<CamBuilder::MachineGroupBuilder>("Velkor::CamBuilder::MachineGroupBuilder",
                                                              "Velkor::PARAM", "GENERIC_MACHINE");
    }

    MachineGroup* openMachine(ItemList& items) { return openGroup<MachineGroup>(items, MachineGroupClass); }
    // Asks the session again at every call, so it follows the dialog the session holds at that
    // moment. The cast is unchecked: use it only while the session runs a machine group dialog.
    MachineGroup* dialog() const { return static_cast<MachineGroup*>(m_session->dialog()); }

    // The item codes of a full dialog. 5000 brings the machine retrieval, 5001 the pockets toggle,
    // 5004 the tool mounting, and 5005 the two times together with the navigator update.
    static ItemList allItems()
    {
        return ItemList{{5000, ""}, {5001, ""}, {5002, ""}, {5003, ""}, {5004, ""}, {5005, ""}};
    }

    CamBuilder::MachineGroupBuilder* m_machine = nullptr;
};

TEST_F(MachineGroupTest, BuilderComesFromTheCollectionOfTheApplication)
{
    struct Case {
        bool inspection;
        // Start of the journal entry that the opening must leave. The blank after the number ends
        // it, so 8 does not also match 80.
        const char* call;
    };
    const Case cases[] = {
        {false, "CAM.NCGroupCollection 39 "},
        {true, "CAM.InspectionGroupCollection 8 "},
    };
    // With no builder supplied, the dialog has to ask a collection for one, which is the path
    // under test.
    withoutBuilder();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        standin::reset();
        simulo::set_inspection_application(c.inspection);
        ItemList items{{5002, ""}};
        MachineGroup* group = openMachine(items);
        EXPECT_EQ(journal(c.call).size(), 1u);
        // Together with the check above this proves that the other collection was not asked: for
        // inspection the sum is 0 + 1.
        EXPECT_EQ(journal("CAM.NCGroupCollection").size() + journal("CAM.InspectionGroupCollection").size(), 1u);
        EXPECT_TRUE(OM::registry::is_a(group->GetBuilder(), "Velkor::CamBuilder::MachineGroupBuilder"));
        EXPECT_EQ(static_cast<CamBuilder::MachineGroupBuilder*>(group->GetBuilder())->GetParamObject(), m_param);
        m_session.reset();
        // A refusing collection makes no builder: the dialog does not open.
        standin::reset();
        // Chosen again after the reset, so the refusal comes from the same kind of application as
        // the successful opening.
        simulo::set_inspection_application(c.inspection);
        standin::script_answer("group collection", 4);
        // 3775001 is the error a dialog raises when it ends up without a builder. The refusal code
        // 4 itself does not come through.
        EXPECT_EQ(openingError(items, MachineGroupClass), 3775001);
        m_session.reset();
    }
}

TEST_F(MachineGroupTest, ItemsCountTheirComponents)
{
    struct Case {
        int code;
        int count;
    };
    // 5005 counts three because one code places the tool change time, the rapid feed and the
    // update button.
    const Case cases[] = {{5000, 1}, {5001, 1}, {5002, 1}, {5003, 1}, {5004, 1}, {5005, 3}};
    ItemList items = allItems();
    MachineGroup* group = openMachine(items);
    for (const Case& c : cases)
        EXPECT_EQ(group->GetComponentCount(c.code), c.count) << c.code;
    EXPECT_TRUE(shows("Tool Change (seconds)"));
    EXPECT_TRUE(reachable("Rapid Feed") || shows("Rapid Feed"));
    EXPECT_NE(reachable("Update Operation Navigator"), nullptr);
    EXPECT_NE(reachable("Retrieve Machine from Library"), nullptr);
    EXPECT_TRUE(group->GetRetrievePockets()->ask_value());
    EXPECT_TRUE(group->GetToolChange()->ask_visibility());
}

TEST_F(MachineGroupTest, HostAnswersHideWidgets)
{
    // A machine whose builder does not take the times shows only the update button.
    m_machine->SetShowsTimes(false);
    // The host's answer governs the machine and pockets widgets, while SetShowsTimes governs the
    // two times. Both are set before opening, since visibility is read right after it.
    simulo::set_machine_widgets_offered(false);
    ItemList items = allItems();
    MachineGroup* group = openMachine(items);
    // Hidden widgets still count as components: the item keeps its three although two of them do
    // not show.
    EXPECT_EQ(group->GetComponentCount(5005), 3);
    EXPECT_FALSE(group->GetToolChange()->ask_visibility());
    EXPECT_FALSE(group->GetRapidFeed()->ask_visibility());
    EXPECT_TRUE(group->GetUpdateNavigator()->ask_visibility());
    EXPECT_FALSE(group->GetReplaceMachine()->ask_visibility());
    EXPECT_FALSE(group->GetRetrievePockets()->ask_visibility());
    EXPECT_EQ(journal("CAM.MachineGroupBuilder 155 ").size(), 1u);
}

TEST_F(MachineGroupTest, RetrievingInPlaceKeepsCommittingOnOk)
{
    simulo::set_retrieved_machine_name("MILL_5AX");
    struct Case {
        bool withToggle;
        bool toggle;
        const char* pockets;
    };
    // Without item 5001 there is no toggle to read and the pockets are retrieved, which agrees
    // with the toggle's initial value of true. An existing toggle passes its own value.
    const Case cases[] = {{true, false, "false"}, {true, true, "true"}, {false, false, "true"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pockets);
        standin::reset();
        simulo::set_retrieved_machine_name("MILL_5AX");
        ItemList items{{5000, ""}, {5005, ""}};
        if (c.withToggle)
            items.add(5001);
        MachineGroup* group = openMachine(items);
        if (c.withToggle)
            group->GetRetrievePockets()->set_value(c.toggle);
        ASSERT_TRUE(press("Retrieve Machine from Library"));
        // Asserted rather than expected, because the next check indexes the first recorded call.
        ASSERT_EQ(standin::count("UI_NCMCT_retrieve_machine"), 1u);
        EXPECT_EQ(standin::calls("UI_NCMCT_retrieve_machine")[0].args,
                  std::to_string(OM_ask_object_tag(m_machine)) + ", " + c.pockets);
        EXPECT_EQ(standin::count("UI_CAM_session_refresh_crt_ont"), 1u);
        EXPECT_STREQ(m_data->GetTitle(), "MILL_5AX");
        m_session->idle();
        // The rapid feed edited after the retrieval reaches the builder on OK.
        InheritableFeed* feed = dialog()->GetRapidFeed();
        ASSERT_NE(feed, nullptr);
        feed->GetDoubleValue()->set_value(2500.0);
        m_session->deliver(feed->GetDoubleValue());
        // Counted after the retrieval and the edit, so the difference of one belongs to OK alone.
        const int commits = m_machine->commits();
        EXPECT_TRUE(m_session->ok());
        EXPECT_EQ(m_machine->commits(), commits + 1);
        EXPECT_DOUBLE_EQ(m_machine->GetRapidFeedBuilder()->GetValue(), 2500.0);
        m_session.reset();
    }
}

TEST_F(MachineGroupTest, UpdateNavigatorCommitsFirstAndStopsOnARefusal)
{
    struct Case {
        const char* name;
        int check;
        bool refuseCommit;
        // Counts commit attempts in the journal, not successes: a refused commit still leaves its
        // entry.
        std::size_t commits;
        std::size_t updates;
        std::size_t errors;
    };
    // The three steps run as check, commit, update, and a failure ends the chain. A failed check,
    // here 7, leaves 0 commits and 0 updates and shows no error; a refused commit leaves 1
    // attempt, 0 updates and one shown error.
    const Case cases[] = {
        {"plain", 0, false, 1, 1, 0},
        {"check fails", 7, false, 0, 0, 0},
        {"commit refused", 0, true, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        standin::reset();
        ItemList items{{5005, ""}};
        openMachine(items);
        standin::script_answer("machine check", c.check);
        // Refuses the commit once with code 3. It is set after opening, so it is still pending
        // when the button is pressed.
        if (c.refuseCommit)
            scribe::refuse("Builder", 1, 3, 1);
        // Baselines taken before the press, so whatever the opening did does not enter the
        // differences below.
        const std::size_t errors = standin::count("UIFW::error");
        const int updates = m_machine->NavigatorUpdates();
        ASSERT_TRUE(press("Update Operation Navigator"));
        EXPECT_EQ(journal("CAM.MachineGroupBuilder 143 ").size(), 1u);
        EXPECT_EQ(journal("Builder 1 ").size(), c.commits);
        EXPECT_EQ(journal("CAM.MachineGroupBuilder 3 ").size(), c.updates);
        EXPECT_EQ(m_machine->NavigatorUpdates() - updates, static_cast<int>(c.updates));
        EXPECT_EQ(standin::count("UIFW::error") - errors, c.errors);
        m_session.reset();
    }
}

TEST_F(MachineGroupTest, ToolsDevicesAndMounting)
{
    for (const bool inspection : {false, true}) {
        standin::reset();
        simulo::set_inspection_application(inspection);
        ItemList items = allItems();
        openMachine(items);
        ASSERT_TRUE(press("Retrieve Tools from Library"));
        // An inspection application gets its tools through the call without class selection, with
        // the class list given in the arguments. The opposite call is checked to be absent, so the
        // two paths stay exclusive.
        if (inspection) {
            ASSERT_EQ(standin::count("UI_NCMCT_retrieve_tools_no_class_selection"), 1u);
            EXPECT_NE(standin::calls("UI_NCMCT_retrieve_tools_no_class_selection")[0].args.find("\"TOOL;SOLID;PROBE\""),
                      std::string::npos);
            EXPECT_EQ(standin::count("UI_NCMCT_retrieve_tools"), 0u);
        } else {
            EXPECT_EQ(standin::count("UI_NCMCT_retrieve_tools"), 1u);
            EXPECT_EQ(standin::count("UI_NCMCT_retrieve_tools_no_class_selection"), 0u);
        }
        ASSERT_TRUE(press("Retrieve Devices from Library"));
        EXPECT_EQ(standin::count("UI_NCMCT_retrieve_devices"), 1u);
        m_session.reset();
    }
    // The mounting dialog cancelled refreshes nothing; accepted, the navigator.
    for (const int answer : {-3, -2}) {
        standin::reset();
        ItemList items{{5004, ""}};
        openMachine(items);
        // -2 stands for OK and -3 for Cancel, so one refresh is expected for -2 and none for -3.
        standin::script_answer("UI_NCMCT_edt_mnt_create_dialog", answer);
        ASSERT_TRUE(press("Edit Tool Mounting"));
        EXPECT_EQ(standin::count("UI_CAM_session_refresh_crt_ont"), answer == -2 ? 1u : 0u);
        m_session.reset();
    }
}

TEST_F(MachineGroupTest, TheTitleAfterARetrievalEndsOnAWholeCharacter)
{
    // "\xC3\xA9" is one two-byte character; 131 plain bytes put it across byte 132.
    const std::string accented = std::string(131, 'M') + "\xC3\xA9" + "TAIL";
    struct Case {
        const char* name;
        std::string machine;
        std::string title;
    };
    // The title holds at most 132 bytes. In the third case bytes 1 to 131 are plain and the
    // accented character takes bytes 132 and 133, so the cut moves back to 131. In the fourth it
    // takes bytes 1 and 2, leaving room for 130 more.
    const Case cases[] = {
        {"short", "MILL_5AX", "MILL_5AX"},
        {"long plain", std::string(200, 'M'), std::string(132, 'M')},
        {"character across the cut", accented, std::string(131, 'M')},
        {"character inside the cut", "\xC3\xA9" + std::string(200, 'M'), "\xC3\xA9" + std::string(130, 'M')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        standin::reset();
        simulo::set_retrieved_machine_name(c.machine);
        ItemList items{{5000, ""}};
        openMachine(items);
        ASSERT_TRUE(press("Retrieve Machine from Library"));
        EXPECT_EQ(std::string(m_data->GetTitle()), c.title);
        m_session.reset();
    }
}

TEST_F(MachineGroupTest, ReplacementRefusedOpensMachineSelection)
{
    struct Case {
        const char* name;
        std::vector<std::string> environments;
        int choose;
        int answer;
        // The environment the session is asked to switch to, accepted or not. Empty means no
        // switch is asked for.
        const char* switchedTo;
        // The session's answer to the switch (0: accepted).
        int switchAnswer;
    };
    const Case cases[] = {
        {"picks the second", {"mill_3ax", "lathe_2ax"}, 1, -2, "lathe_2ax", 0},
        {"none listed", {}, 0, -2, "", 0},
        {"cancelled", {"mill_3ax"}, 0, -3, "", 0},
        // A refused switch is reported and the machine stays.
        {"switch refused", {"mill_3ax", "lathe_2ax"}, 1, -2, "lathe_2ax", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        standin::reset();
        simulo::set_machine_replaceable(false);
        simulo::set_machine_environments(true, c.environments);
        ItemList items{{5000, ""}};
        openMachine(items);
        std::vector<std::string> offered;
        // Registered before the press, because the selection dialog runs inside it. The offered
        // names are copied out, as the dialog is gone when they are compared.
        frameset::drive_next_dialog([&](frameset::Session& selection) {
            auto* choice = static_cast<MachineSelection*>(selection.dialog())->GetModel();
            offered = choice->ask_choices();
            choice->set_value(c.choose);
        });
        standin::script_answer("edit command", c.answer);
        if (c.switchAnswer)
            scribe::refuse("CAM.CAMSession", 162, c.switchAnswer);
        ASSERT_TRUE(press("Retrieve Machine from Library"));
        ASSERT_EQ(standin::count("UIFW_edit_command"), 1u);
        // rfind from position 0 is a prefix test: the class name must come first, whatever
        // arguments follow.
        EXPECT_EQ(standin::calls("UIFW_edit_command")[0].args.rfind("\"Velkor::CamUI::MachineSelection\"", 0), 0u);
        EXPECT_EQ(offered, c.environments);
        EXPECT_EQ(simulo::current_environment(), c.switchedTo);
        const bool switched = std::string(c.switchedTo).size() > 0;
        EXPECT_EQ(journal("CAM.CAMSession 162").size(), switched ? 1u : 0u);
        EXPECT_EQ(standin::count("UI_NCMCT_retrieve_machine"), 0u);
        // Replacing needs an OK and no refused switch. An empty list with OK therefore still
        // replaces the machine once, although no switch was asked for.
        const bool replaced = c.answer == -2 && c.switchAnswer == 0;
        EXPECT_EQ(standin::count("UI_CAM_session_replace_machine"), replaced ? 1u : 0u);
        EXPECT_EQ(standin::count("UIFW::error"), c.switchAnswer ? 1u : 0u);
        m_session.reset();
    }
}

} // namespace

} // namespace Velkor::CamUI
