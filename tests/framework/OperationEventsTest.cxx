// The operation dialog reacting to the user, with its real panels embedded
// and events delivered as the host delivers them.
#include "JournalLog.hxx"
#include "OperationFixture.hxx"
#include "Probes.hxx"

#include "artisan/AnalyzeTool.hxx"
#include "artisan/ObjectList.hxx"
#include "artisan/OperationBuilder.hxx"
#include "artisan/PostEvents.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "artisan/Ude.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "kernos/Help.hxx"
#include "machina/Operation.hxx"
#include "machina/Setup.hxx"
#include "machina/ToolPath.hxx"
#include "machina/Turning.hxx"
#include "navis/ToolDisplay.hxx"
#include "navis/Navigation.hxx"
#include "operations/CamUI_UdeSet.hxx"
#include "pathedit/CamUI_SubopNav.hxx"
#include "simulation/CamUI_Animation.hxx"
#include "simulation/CamUI_SubopReplayConnect.hxx"
#include "standin/Standin.hxx"

namespace {

using journal_log::journal;
using journal_log::tag;

namespace CB = Velkor::CamBuilder;

// The operation's own commits through "Builder" operation 1.
std::size_t commits_of(const Velkor::OM::Object* builder)
{
    // The text is left open after the tag, so what follows is checked below: a closing bracket or
    // a comma. Without that, a tag ending in 1 would also count calls on one ending in 12.
    const std::string call = "Builder 1 (" + tag(builder);
    std::size_t count = 0;
    for (const std::string& text : journal(call))
        count += text == call + ")" || text.rfind(call + ",", 0) == 0;
    return count;
}

} // namespace

// Gives the operation builder its own feeds and display-option builders, which the tested buttons
// hand to their dialogs. This happens in SetUp because each test opens the dialog afterwards.
class OperationEventsTest : public OperationTest {
protected:
    void SetUp() override
    {
        OperationTest::SetUp();
        m_feeds = make<CB::FeedsBaseBuilder>("Velkor::CamBuilder::FeedsBaseBuilder");
        m_display = make<CB::DisplayOptionBuilder>("Velkor::CamBuilder::DisplayOptionBuilder");
        m_operationBuilder->SetFeedsBuilder(m_feeds);
        m_operationBuilder->SetDisplayOptionBuilder(m_display);
    }

    CB::FeedsBaseBuilder* m_feeds = nullptr;
    CB::DisplayOptionBuilder* m_display = nullptr;
};

TEST_F(OperationEventsTest, FeedsAndSpeedsOpensTheFeedsDialogAndKeepsWhatOKKept)
{
    // Both answers run the same path; -2 is the accepting one and -3 the other.
    for (int answer : {-2, -3}) {
        SCOPED_TRACE(answer);
        ItemList list{{2001, "Feeds and Speeds"}};
        open(list);
        // The flag and the host record are cleared after the dialog is open, so what opening does
        // cannot count towards the press.
        m_feeds->SetModified(false);
        standin::reset();
        frameset::offer_dialog("Velkor::CamUI::Feeds");
        // The answer is set before the press, because the nested dialog runs modally inside it and
        // has finished by the time press returns.
        standin::script_answer("modal", answer);
        ASSERT_TRUE(press("Feeds and Speeds"));

        ASSERT_EQ(standin::count("UIFW_edit_command"), 1u);
        EXPECT_EQ(standin::calls("UIFW_edit_command")[0].args, standin::args("Velkor::CamUI::Feeds", m_feeds));
        EXPECT_EQ(standin::calls("UIFW::PrepareNestedDialog").at(0).args, "3");
        EXPECT_EQ(standin::count("UIFW::RunModally"), 1u);
        // The dialog is refreshed once for either answer; just the modified flag depends on
        // acceptance.
        EXPECT_EQ(standin::count("UICOMP::refresh_dialog"), 1u);
        EXPECT_EQ(m_feeds->IsModified(), answer == -2) << "only accepted feeds mark the feeds modified";
        // Ends this dialog's session before the next pass opens another.
        m_session.reset();
    }
}

TEST_F(OperationEventsTest, SetMachiningDataRefreshesOrReportsTheFailures)
{
    struct Case {
        int failures;
        std::size_t reports;
        std::size_t refreshes;
    };
    // Zero failures refresh the dialog. Three failures give one report, not three, and no refresh.
    // A negative count gives neither a report nor a refresh.
    for (const Case& c : {Case{0, 0, 1}, Case{3, 1, 0}, Case{-1, 0, 0}}) {
        SCOPED_TRACE(c.failures);
        ItemList list{{2027, ""}};
        open(list);
        standin::reset();
        standin::script_answer("set machining data", c.failures);
        ASSERT_TRUE(press("Set Machining Data"));
        EXPECT_EQ(journal("CAM.FeedsBuilder 19"), std::vector<std::string>{"CAM.FeedsBuilder 19 (" + tag(m_feeds) + ")"});
        EXPECT_EQ(standin::count("OPR_report_set_mach_data_error"), c.reports);
        EXPECT_EQ(standin::count("UICOMP::refresh_dialog"), c.refreshes);
        m_session.reset();
    }
}

TEST_F(OperationEventsTest, EditDisplayCreatesOnTheDisplayOptionsBuilder)
{
    ItemList list{{2021, ""}};
    open(list);
    standin::reset();
    ASSERT_TRUE(press("Edit Display"));
    ASSERT_EQ(standin::count("UIFW_create_command"), 1u);
    EXPECT_EQ(standin::calls("UIFW_create_command")[0].args,
              standin::args("Velkor::CamUI::OperationDisplayOptions", m_display));
    // This action leaves the dialog as built, unlike Other Options, which rebuilds it once
    // accepted.
    EXPECT_EQ(standin::count("UIFW_framework::RebuildDialog"), 0u);
}

// The operation's own display options dialog: what it sets reaches the
// operation's display-options builder, and it leaves no help context behind.
TEST_F(OperationEventsTest, EditDisplayRunsTheDisplayOptionsOnTheOperationsBuilder)
{
    for (int answer : {-2, -3}) {
        SCOPED_TRACE(answer);
        ItemList list{{2021, ""}};
        open(list);
        standin::reset();
        // Both values start at 0 and the simulated user sets them to 1, so a widget that fails to
        // write the builder shows up. They are set again in each pass, since the builder is shared
        // by both.
        m_display->SetProperty("pattern_display_type", 0);
        m_display->SetProperty("path_normal_type", 0);
        m_display->GetDisplayPathBuilder()->SetProperty("path_display_type", 3);
        std::string opened;
        int depth = 0;
        // The callback runs while the nested dialog is shown. The class name and help depth are
        // copied out there, because after the press the depth is back at 0.
        frameset::drive_next_dialog([&](frameset::Session& shown) {
            opened = OM_ask_class_name(shown.dialog()->GetClassId());
            depth = kernos::help_context_depth();
            std::string problem;
            for (const auto& [label, value] : {std::pair<const char*, const char*>{"##06Pattern", "1"},
                                               std::pair<const char*, const char*>{"Path Normal", "1"}}) {
                Velkor::UICOMP_enum* target = choice_labelled(shown.tree().tree(), label);
                ASSERT_NE(target, nullptr) << label;
                ASSERT_TRUE(frameset::user_sets(target, value, problem)) << problem;
                // The event is delivered separately after the value is set, so the dialog gets to
                // react to the change as well.
                shown.deliver(target);
            }
        });
        standin::script_answer("create command", answer);
        // The validation count keeps running over both passes, so the difference is compared: 1
        // after -2 and 0 after -3. The two values written stay at 1 even after -3.
        const int validated = m_display->validations();
        ASSERT_TRUE(press("Edit Display"));
        EXPECT_EQ(opened, "Velkor::CamUI::OperationDisplayOptions");
        EXPECT_EQ(depth, 1);
        EXPECT_EQ(kernos::help_context_depth(), 0);
        // The widgets write the builder as the user acts; OK validates it.
        EXPECT_EQ(m_display->GetPatternDisplayType(), 1);
        EXPECT_EQ(m_display->GetPathNormalType(), 1);
        EXPECT_EQ(m_display->validations() - validated, answer == -2 ? 1 : 0);
        m_session.reset();
    }
}

TEST_F(OperationEventsTest, OtherOptionsRebuildsOnlyAfterOkAndOkStillCommits)
{
    for (int answer : {-2, -3}) {
        SCOPED_TRACE(answer);
        m_data->SetCommitBuilderOnApply(true);
        ItemList list{{2022, ""}};
        open(list);
        // Begins with validation on, so that a skip flag left set by the action is caught further
        // down.
        m_operationBuilder->SetSkipValidationOnCommit(false);
        standin::reset();
        std::string shown;
        // The text is taken while the nested dialog is up and checked after the press.
        frameset::drive_next_dialog([&](frameset::Session& session) { shown = session.tree().text(); });
        standin::script_answer("modal", answer);
        ASSERT_TRUE(press("Other Options"));

        // The host opens "Other Parameters" on the operation builder itself.
        EXPECT_NE(shown.find("\"Customize Dialog\""), std::string::npos) << shown;
        EXPECT_EQ(standin::calls("UIFW_edit_command").at(0).args,
                  standin::args("Velkor::CamUI::PathOptions", m_operationBuilder));
        const bool accepted = answer == -2;
        EXPECT_EQ(standin::count("UIFW_framework::RebuildDialog"), accepted ? 1u : 0u);
        EXPECT_FALSE(m_operationBuilder->GetSkipValidationOnCommit()) << "OK validates again";
        // Lets the dialog finish its idle work before the record is cleared, so the commit counted
        // next comes from OK alone.
        m_session->idle();
        standin::reset();
        EXPECT_TRUE(m_session->ok());
        // Holds for both answers: whether or not the dialog was rebuilt, OK commits exactly once.
        EXPECT_EQ(commits_of(m_operationBuilder), 1u) << "OK commits what is edited after";
        m_session.reset();
    }
}

TEST_F(OperationEventsTest, AnAcceptedActionOfTheEmbeddedOtherParametersRebuildsTheDialog)
{
    // "Customize Dialog" of the embedded panel commits first; the rebuilt dialog commits on OK too.
    for (int answer : {-2, -3}) {
        SCOPED_TRACE(answer);
        m_data->SetCommitBuilderOnApply(true);
        ItemList list{{4126, ""}};
        open(list);
        standin::reset();
        standin::script_answer("modal", answer);
        ASSERT_TRUE(press("Customize Dialog"));
        const bool accepted = answer == -2;
        // The commit comes before the answer, so there is one even after -3; the rebuild is what
        // depends on acceptance.
        EXPECT_EQ(commits_of(m_operationBuilder), 1u);
        EXPECT_EQ(standin::count("UIFW_framework::RebuildDialog"), accepted ? 1u : 0u);
        m_session->idle();
        // Clears the commit made by the action; the single commit expected below therefore belongs
        // to OK.
        standin::reset();
        EXPECT_TRUE(m_session->ok());
        EXPECT_EQ(commits_of(m_operationBuilder), 1u);
        m_session.reset();
    }
}

// The row commits the operation without validation for that commit only;
// the rebuilt dialog validates on OK again.
TEST_F(OperationEventsTest, EditingTheStartEventsRebuildsTheDialogWhichValidatesOnOk)
{
    auto* set = artisan::make_event_set();
    m_extra.push_back(set);
    set->AddAvailable("Coolant_On", "Coolant On");
    auto* start = artisan::make_post_events_builder();
    auto* end = artisan::make_post_events_builder();
    m_extra.push_back(start);
    m_extra.push_back(end);
    // Both rows share one parameter object and one event set. The edit is expected to open on that
    // shared set.
    for (CB::PostEventsCiBuilder* row : {start, end}) {
        row->SetParamObject(m_param);
        row->SetUdeSet(set);
    }
    m_operationBuilder->SetPathEventBuilders(start, end);

    ItemList list{{2009, ""}, {2010, ""}};
    open(list);
    standin::reset();
    // Inside the nested editor, selects the first available event and then presses the add button;
    // the order matters, as the button acts on the selection. No answer is scripted, and the
    // rebuild expected below shows that the edit counted as accepted.
    frameset::drive_next_dialog([](frameset::Session& session) {
        auto* editor = static_cast<Velkor::CamUI::UdeSet*>(session.dialog());
        editor->GetAvailableList()->user_select({0});
        session.deliver(editor->GetAddButton());
    });
    ASSERT_TRUE(press("Edit"));
    EXPECT_EQ(standin::calls("UIFW_edit_command").at(0).args, standin::args("Velkor::CamUI::UdeSet", set));
    EXPECT_EQ(standin::count("UIFW_framework::RebuildDialog"), 1u);
    EXPECT_FALSE(m_operationBuilder->GetSkipValidationOnCommit());
    // The result is read from the start row's builder, which shows that the pressed Edit belongs
    // to the first of the two rows.
    EXPECT_EQ(start->GetUdeEventsStatus(), 1);

    m_session->idle();
    standin::reset();
    EXPECT_TRUE(m_session->ok());
    EXPECT_EQ(commits_of(m_operationBuilder), 1u);
    // Exactly one validation on OK proves that skipping it did not outlast the row's own commit.
    EXPECT_EQ(standin::count("JAX_BASE_BUILDER::validate"), 1u);
}

TEST_F(OperationEventsTest, ToolDisplayChoiceReachesTheNavigatorMapped)
{
    // The container and its tool are put on the operation builder before the dialog opens, so the
    // navigator finds them when it is built.
    auto* container = make<CB::SubopRootContainer>("Velkor::CamBuilder::SubopRootContainer");
    container->SetTool(make<Velkor::CUTTER>("Velkor::CUTTER"));
    m_operationBuilder->SetRootContainer(container);
    ItemList list{{2033, ""}, {2036, ""}};
    Velkor::CamUI::Operation* op = open(list);
    auto* navigator = attribute_member<Velkor::CamUI::SubopNav*>(op, "m_toolPathEditorNav");
    ASSERT_NE(navigator, nullptr);
    auto* choice = static_cast<Velkor::UICOMP_enum*>(reachable("Tool Display"));
    ASSERT_NE(choice, nullptr);
    // "##20On", "##32Point", "Axis", "##29Solid", "##14Assembly", "##176None".
    const int modes[] = {4, 1, 2, 5, 6, 0};
    // Guards the loop below: an entry added to or dropped from the choice would no longer match
    // this table.
    ASSERT_EQ(choice->ask_choices().size(), std::size(modes));
    for (int value = 0; value < 6; ++value) {
        SCOPED_TRACE(value);
        choice->set_value(value);
        m_session->deliver(choice);
        ASSERT_NE(navigator->GetDisplayTool(), nullptr);
        EXPECT_EQ(navigator->GetDisplayTool()->mode(), modes[value]);
    }
}

TEST_F(OperationEventsTest, AResequenceFailureWarnsAndPassesOnUnlessReported)
{
    // The same error is raised in both passes; the difference is whether it has been marked as
    // reported on the parameter object.
    for (bool reported : {false, true}) {
        SCOPED_TRACE(reported);
        ItemList list{{4132, ""}};
        open(list);
        standin::reset();
        machina::script_resequence_error(3775500);
        if (reported)
            machina::set_error_reported(m_param, 3775500);
        if (reported) {
            EXPECT_TRUE(press("Resequence"));
        } else {
            // An unreported error leaves the handler after the warning, so the press itself
            // throws. A reported one ends there and the press succeeds.
            EXPECT_THROW(press("Resequence"), Velkor::Error::Exception);
        }
        // The warning appears once in both passes, including the one in which the exception passed
        // through.
        ASSERT_EQ(standin::count("mtWarningDialog"), 1u);
        EXPECT_EQ(standin::calls("mtWarningDialog")[0].args.rfind("\"Feature Resequence Fail\"", 0), 0u);
        m_session.reset();
    }
}

TEST_F(OperationEventsTest, AnyOtherEventResetsTheReplayProcessorAndTheNavigatorUpdatesTheEditActions)
{
    auto* container = make<CB::SubopRootContainer>("Velkor::CamBuilder::SubopRootContainer");
    // The edit actions work on the operation's tool path.
    container->SetOperation(make<Velkor::OPR>("Velkor::OPR"));
    // The added sub-operation must be made current, because the replay processor asks the
    // container for its current one.
    container->SetCurrentSubop(container->AddSubop("GOTO"));
    Velkor::CEVENT_motion_s motion{};
    motion.endPoint[0] = 10.0;
    motion.endAxis[2] = 1.0;
    container->AddMotion(motion);
    m_operationBuilder->SetRootContainer(container);
    // The last entry supplies the Set Machining Data button, used below as an event that has
    // nothing to do with the replay.
    ItemList list{{2033, ""}, {2034, ""}, {2035, ""}, {2027, ""}};
    Velkor::CamUI::Operation* op = open(list);
    auto* animation = attribute_member<Velkor::CamUI::Animation*>(op, "m_toolPathAnimation");
    ASSERT_NE(animation, nullptr);
    auto* proc = dynamic_cast<Velkor::CamUI::SubopReplayConnect*>(animation->GetAnimationProc());
    // Stops here if the animation runs another kind of processor, as the cast then gives null and
    // the following lines could not use it.
    ASSERT_NE(proc, nullptr);
    // The replay takes the container's current sub-operation, and forgets it on a reset.
    proc->SetSelectedObjects(nullptr);
    // Confirms that the processor really holds a sub-operation; otherwise the null expected after
    // the press would prove nothing.
    ASSERT_NE(proc->GetSubop(), nullptr);
    ASSERT_TRUE(press("Set Machining Data"));
    EXPECT_EQ(proc->GetSubop(), nullptr) << "an event elsewhere resets the replay";

    // The animation's own event does not reset it.
    proc->SetSelectedObjects(nullptr);
    // The processor has just taken the sub-operation again, so finding it still held afterwards
    // shows that this event left the replay alone.
    Velkor::UIFW_events::Notify(animation, 2);
    EXPECT_NE(proc->GetSubop(), nullptr);
}
