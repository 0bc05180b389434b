/*
 * Opens the user-defined and machine-control milling dialogs on their builders and checks what the
 * dialogs place, show and write back. A test first makes an operation with its builder, then opens
 * the dialog on a list of item codes and labels, and then acts on the widgets as a user would. A
 * changed entry takes effect only when the session delivers it, so builder and field are read
 * after that. The fixture keeps the item list, and tests that open several dialogs in a loop reset
 * the session at the end of a round, before the next builder and list are made.
 */
#include "operations/PlanarFamilyFixture.hxx"

#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "artisan/Ude.hxx"
#include "artisan/UserDefinedOprBuilder.hxx"
#include "frameset/Widgets.hxx"
#include "operations/CamUI_MillMachineControl.hxx"
#include "operations/CamUI_MillUserDefined.hxx"
#include "operations/CamUI_UdeCi.hxx"

namespace Velkor::CamUI {

// The milling user-defined and machine-control operation dialogs, opened by
// the host on their builders.
class UserDefinedOprTest : public PlanarFamilyTest {
protected:
    // The name goes straight into the builder's property before a dialog exists, so it passes no
    // entry check. This lets a test start from a held name such as "9LIVES", which the field would
    // refuse if it were typed.
    CamBuilder::UserDefinedOprBuilder* useUserDefined(const char* exitName)
    {
        auto* builder = useOperation<CamBuilder::UserDefinedOprBuilder>(
            "Velkor::UDOP", "Velkor::CamBuilder::UserDefinedOprBuilder", "User Defined");
        builder->SetProperty("env_var_name", std::string(exitName));
        return builder;
    }

    // The list is a member so that it outlives this call and stays there while the dialog is in
    // use. A second call destroys the previous list.
    template <class D>
    D* openWith(std::initializer_list<std::pair<int, const char*>> items, const char* className)
    {
        m_list = std::make_unique<ItemList>(items);
        return openAs<D>(*m_list, className);
    }

    // A failed assertion returns from this helper only, and the calling test goes on with the
    // failure recorded. Even a bad exit name has to get through user_sets; its refusal shows in
    // the field and the builder after delivery.
    void userSets(UICOMP* widget, const std::string& text)
    {
        ASSERT_NE(widget, nullptr);
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(widget, text, problem)) << problem;
        m_session->deliver(widget);
    }

    std::unique_ptr<ItemList> m_list;
};

TEST_F(UserDefinedOprTest, TheExitNameTakesOnlyAnEnvironmentVariableName)
{
    struct Case {
        const char* typed;
        const char* kept;
    };
    // Accepted names consist of ASCII letters, digits and underscores and do not start with a
    // digit: "_x" passes, "2EXIT" does not. The last entry ends in a two-byte UTF-8 letter and is
    // refused too. An empty entry also counts as refused, so clearing the field does not clear the
    // builder.
    const Case cases[] = {
        {"MY_EXIT_2", "MY_EXIT_2"}, {"_x", "_x"},        {"rm -rf /", "UDOP_EXIT"}, {"2EXIT", "UDOP_EXIT"},
        {"", "UDOP_EXIT"},          {"A=B", "UDOP_EXIT"}, {"EXIT$(id)", "UDOP_EXIT"}, {"caf\xc3\xa9", "UDOP_EXIT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new builder in each round makes "UDOP_EXIT" the name to fall back to, whatever the
        // round before had accepted.
        CamBuilder::UserDefinedOprBuilder* builder = useUserDefined("UDOP_EXIT");
        MillUserDefined* dialog = openWith<MillUserDefined>({{1, ""}}, "Velkor::CamUI::MillUserDefined");
        ASSERT_NE(dialog->GetExitName(), nullptr);
        EXPECT_STREQ(dialog->GetExitName()->ask_value(), "UDOP_EXIT");
        userSets(dialog->GetExitName(), c.typed);
        EXPECT_EQ(builder->GetEnvVarName(), c.kept);
        EXPECT_STREQ(dialog->GetExitName()->ask_value(), c.kept);
        m_session.reset();
    }
}

TEST_F(UserDefinedOprTest, ARefusedNameFallsBackToTheLastAcceptedOne)
{
    CamBuilder::UserDefinedOprBuilder* builder = useUserDefined("FIRST");
    MillUserDefined* dialog = openWith<MillUserDefined>({{1, ""}}, "Velkor::CamUI::MillUserDefined");
    // This accepted entry replaces "FIRST" as the fallback, so the refused one after it must bring
    // back "SECOND" and not the name held at opening.
    userSets(dialog->GetExitName(), "SECOND");
    userSets(dialog->GetExitName(), "not a name");
    EXPECT_EQ(builder->GetEnvVarName(), "SECOND");
}

// A name held before the dialog opened shows as it is; a refused entry
// never brings back one that names no variable, in the field or the builder.
TEST_F(UserDefinedOprTest, ARefusedEntryNeverRestoresANameThatIsNoVariables)
{
    struct Case {
        const char* held;
        const char* kept;
    };
    // "bad name" and "9LIVES" can be held but would not pass as entries, so after a refusal the
    // name becomes empty. "HELD_EXIT" would pass and therefore comes back.
    const Case cases[] = {{"HELD_EXIT", "HELD_EXIT"}, {"bad name", ""}, {"9LIVES", ""}, {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        CamBuilder::UserDefinedOprBuilder* builder = useUserDefined(c.held);
        MillUserDefined* dialog = openWith<MillUserDefined>({{1, ""}}, "Velkor::CamUI::MillUserDefined");
        EXPECT_STREQ(dialog->GetExitName()->ask_value(), c.held);
        EXPECT_EQ(builder->GetEnvVarName(), c.held) << "opening changes nothing";
        userSets(dialog->GetExitName(), "also bad");
        EXPECT_EQ(builder->GetEnvVarName(), c.kept);
        EXPECT_EQ(dialog->GetExitName()->ask_value(), builder->GetEnvVarName());
        m_session.reset();
    }
}

// The exit runs when the host reopens the dialog: the builder is committed
// through the journal first, and validation is back on afterwards.
TEST_F(UserDefinedOprTest, UserParametersCommitsThroughTheJournalMarksTheExitAndRebuilds)
{
    CamBuilder::UserDefinedOprBuilder* builder = useUserDefined("UDOP_EXIT");
    openWith<MillUserDefined>({{1, ""}, {3, ""}}, "Velkor::CamUI::MillUserDefined");
    // The prefix contains the builder's tag, so commits of other builders are not counted.
    const std::string commit = "Builder 1 (" + journal_log::tag(builder);
    // The count is taken after opening, so that only the commit caused by the button is measured.
    const std::size_t before = journal_log::journal(commit).size();
    ASSERT_TRUE(press("User Parameters"));
    EXPECT_EQ(journal_log::journal(commit).size(), before + 1);
    EXPECT_EQ(standin::count("CamBuilder::Commit"), 0u) << "no commit outside the journal";
    EXPECT_FALSE(builder->GetSkipValidationOnCommit()) << "the flag is back as it was";
    EXPECT_TRUE(m_data->GetUserExitPending());
    EXPECT_TRUE(m_data->GetRebuildDialog());
}

TEST_F(UserDefinedOprTest, UseSelectedToolShowsOnlyWhenTheOperationHasATool)
{
    for (bool hasTool : {false, true}) {
        SCOPED_TRACE(hasTool);
        useUserDefined("UDOP_EXIT");
        auto* group = host_create<PARAM>("Velkor::PARAM");
        // The operation has a parent group in both rounds; the group's null flag alone says that
        // there is no tool. A dialog that only tested the pointer would show the toggle in both.
        group->SetNullGroup(!hasTool);
        m_param->SetParentGroup(2, group);
        MillUserDefined* dialog = openWith<MillUserDefined>({{0, ""}}, "Velkor::CamUI::MillUserDefined");
        ASSERT_NE(dialog->GetSelectToolFlag(), nullptr);
        EXPECT_EQ(dialog->GetSelectToolFlag()->is_visible(), hasTool);
        // The session ends before the group is deleted, because the open dialog works on an
        // operation that has this group as its parent.
        m_session.reset();
        OM_delete_object(group);
    }
}

TEST_F(UserDefinedOprTest, EveryItemCountsWhatItPlaces)
{
    useUserDefined("UDOP_EXIT");
    MillUserDefined* dialog =
        openWith<MillUserDefined>({{0, ""}, {1, ""}, {3, ""}, {-4711, ""}}, "Velkor::CamUI::MillUserDefined");
    // Item 1 places two components, a label and its entry field. The code -4711 stands for an item
    // the dialog does not know: it places nothing, and its state is then negative.
    const std::vector<std::pair<int, int>> counts = {{0, 1}, {1, 2}, {3, 1}, {-4711, 0}};
    for (const auto& [code, count] : counts) {
        SCOPED_TRACE(code);
        EXPECT_EQ(dialog->GetComponentCount(code), count);
        EXPECT_EQ(static_cast<int>(placed(code).size()), count);
        EXPECT_EQ(itemState(code) >= 0, count > 0);
    }
    const std::vector<UICOMP*> exitName = placed(1);
    ASSERT_EQ(exitName.size(), 2u);
    EXPECT_STREQ(exitName[0]->ask_label(), "CAM API Exit Name");
    EXPECT_EQ(exitName[1], dialog->GetExitName());
    EXPECT_EQ(dialog->GetExitName()->bound_property(), "env_var_name");
    EXPECT_EQ(dialog->GetExitName()->ask_setting(), 1);
}

TEST_F(UserDefinedOprTest, MachineControlPlacesTheOperationsWidgetsAndTheStartEventsOfItsChannel)
{
    auto* builder = useOperation<CamBuilder::OperationBuilder>(
        "Velkor::OPR", "Velkor::CamBuilder::MillMachineControlBuilder", "Machine Control");
    // The start events row edits the builder's start events; without them item 4118 stays empty.
    struct StartEvents {
        // The local struct owns the event set, so the set is deleted even when a failed assertion
        // leaves the test early.
        CamBuilder::UdeSet* set = artisan::make_event_set();
        ~StartEvents() { OM_delete_object(set); }
    } start;
    builder->SetEventSets(start.set, nullptr);
    MillMachineControl* dialog = openWith<MillMachineControl>({{0, ""}, {1, ""}, {2, ""}, {4118, "Start Events"}},
                                                              "Velkor::CamUI::MillMachineControl");
    const std::vector<std::pair<int, const char*>> own = {{0, "Use Selected Tool"}, {1, "User Defined Events"},
                                                          {2, "Feeds and Speeds"}};
    for (const auto& [code, label] : own) {
        SCOPED_TRACE(code);
        EXPECT_EQ(dialog->GetComponentCount(code), 1);
        const std::vector<UICOMP*> components = placed(code);
        ASSERT_EQ(components.size(), 1u);
        EXPECT_STREQ(components[0]->ask_label(), label);
        EXPECT_EQ(itemState(code), 1);
    }
    const std::vector<UICOMP*> events = placed(4118, 3);
    ASSERT_EQ(events.size(), 1u);
    // The type is checked before the casts below, so a wrong component ends the test instead of
    // being read as a UdeCi.
    ASSERT_TRUE(OM::registry::is_a(events[0], "Velkor::CamUI::UdeCi"));
    EXPECT_EQ(static_cast<UdeCi*>(events[0])->GetParamIndex(), 1600);
    EXPECT_EQ(static_cast<UdeCi*>(events[0])->GetEventBuilders(), start.set->GetUdeJaList());
    // `start` deletes its event set when the test body ends, while the session is a fixture member
    // and would live longer. Resetting it here closes the dialog before its events go.
    m_session.reset();
}

} // namespace Velkor::CamUI
