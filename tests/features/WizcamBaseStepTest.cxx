// The frame of a wizard page: its member, the Help group, forwarding to the
// member, and the data object it opens on.
#include <string>

#include "WizcamFixture.hxx"
#include "features/CamUI_WizcamCreateObject.hxx"
#include "kernos/Error.hxx"

namespace Velkor::CamUI {

// Opens the wizard page frame on a step data object and checks how it builds, fills and serves the
// member component named there. The step data gives the member's class, its data object and the
// help reference. While opening, the frame first checks its own data object, then asks the host
// for the member, starts it and puts it above the Help group. After that some events go to the
// member and others stay on the step. The tests tell receivers apart by the object description at
// the start of each logged call.
class WizcamBaseStepTest : public WizcamTest {};

constexpr const char* CreateObjectPage = "Velkor::CamUI::WizcamCreateObject";

TEST_F(WizcamBaseStepTest, FreshStepDataAnswersEmptyTextsAndTakesItsValuesThroughTheUndoLog)
{
    WizcamBaseStepDataObject* data = keep(WizcamBaseStepDataObjectFactory::Create());
    EXPECT_STREQ(data->GetHelpLabel(), "");
    EXPECT_STREQ(data->GetHelpURL(), "");
    EXPECT_STREQ(data->GetMemberUIclassName(), "");
    EXPECT_EQ(data->GetMemberDataObject(), nullptr);
    // Taken after the reads and before the first write, so the growth checked at the end comes
    // from the setters. The check asks only for more entries, not for a fixed number.
    const int logged = Velkor::OM::registry::undo_logs(data);
    WizcamCreateObjectData* memberData = createData(0, "OP");
    data->SetMemberDataObject(memberData);
    data->SetHelpURL("a.html");
    data->SetHelpVisibility(true);
    EXPECT_EQ(data->GetMemberDataObject(), memberData);
    EXPECT_STREQ(data->GetHelpURL(), "a.html");
    EXPECT_TRUE(data->GetHelpVisibility());
    EXPECT_GT(Velkor::OM::registry::undo_logs(data), logged);
}

TEST_F(WizcamBaseStepTest, ShowsTheMemberThenTheCollapsedHelpGroup)
{
    WizcamCreateObjectData* memberData = createData(0, "OP");
    open(stepData("Velkor::CamUI::WizcamCreateObject", memberData));
    ASSERT_NE(member(), nullptr);
    EXPECT_TRUE(IsA(member(), Velkor::CamUI::WizcamCreateObjectClassId));
    // The member works on the member data object, not on the step's.
    EXPECT_EQ(standin::calls("UICOMP::init")[1].args,
              standin::describe(member()) + ", " + standin::describe(memberData));
    const std::vector<frameset::Node>& shown = m_session->tree().tree();
    // Only the member and the group are at the top level. The button is found inside the group,
    // which is why it adds no third node.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].component, member());
    EXPECT_EQ(shown[1].component, step()->HelpGroup());
    EXPECT_STREQ(step()->HelpGroup()->ask_label(), "Help");
    EXPECT_FALSE(step()->HelpGroup()->ask_expanded());
    ASSERT_EQ(step()->HelpGroup()->ask_members().size(), 1u);
    EXPECT_EQ(step()->HelpGroup()->ask_members()[0], step()->HelpButton());
    EXPECT_STREQ(step()->HelpButton()->ask_label(), "Help");
    EXPECT_EQ(step()->HelpButton()->ask_icon(), "help");
    EXPECT_FALSE(step()->HelpButton()->ask_hq_bitmap());
    EXPECT_TRUE(step()->okay());
}

struct HelpCase {
    const char* url;
};

class WizcamBaseStepHelpTest : public WizcamTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(WizcamBaseStepHelpTest, HelpButtonShowsTheHelpOfTheReferenceEvenAnEmptyOne)
{
    // The page has neither member class nor member data, which shows that the Help button does not
    // depend on a member.
    WizcamBaseStepDataObject* data = stepData("", nullptr);
    data->SetHelpURL(GetParam().url);
    open(data);
    m_session->deliver(step()->HelpButton());
    ASSERT_EQ(navis::shown_help().size(), 1u);
    EXPECT_EQ(navis::shown_help()[0], GetParam().url);
}

INSTANTIATE_TEST_SUITE_P(Urls, WizcamBaseStepHelpTest, ::testing::Values(HelpCase{"wizard/page.html"}, HelpCase{""}));

// One event and the component that must receive it. The lambdas capture nothing, so they fit a
// plain function pointer and take the step when they run.
struct ForwardCase {
    const char* memberClass;
    bool forwarded;
    const char* call;
    void (*run)(WizcamBaseStep* step);
};

class WizcamBaseStepForwardTest : public WizcamTest, public ::testing::WithParamInterface<ForwardCase> {};

// Apply, preview and type changes reach the member; without one the host's
// own behaviour runs on the step.
TEST_P(WizcamBaseStepForwardTest, ReachesTheMemberOrTheHostsOwnOnTheStep)
{
    const ForwardCase& c = GetParam();
    open(stepData(c.memberClass, createData(0, "OP")));
    // Opening the page may already have logged such calls, so only the growth counts. Exactly one
    // more also rules out that both member and step handled the event.
    const std::size_t before = standin::calls(c.call).size();
    c.run(step());
    std::vector<standin::LogEntry> calls = standin::calls(c.call);
    ASSERT_EQ(calls.size(), before + 1);
    Velkor::UICOMP* receiver = c.forwarded ? member() : step();
    // A result of 0 from rfind with start 0 means that the text begins with the receiver's
    // description, so a mention further along would not pass.
    EXPECT_EQ(calls.back().args.rfind(standin::describe(receiver), 0), 0u) << calls.back().args;
}

// The last two cases have a member and still expect the step: cancel and back are not forwarded,
// unlike apply, preview and type changes.
INSTANTIATE_TEST_SUITE_P(
    Operations, WizcamBaseStepForwardTest,
    ::testing::Values(
        ForwardCase{CreateObjectPage, true, "UICOMP::on_apply", [](WizcamBaseStep* s) { s->on_apply(); }},
        ForwardCase{"", false, "UICOMP::on_apply", [](WizcamBaseStep* s) { s->on_apply(); }},
        ForwardCase{CreateObjectPage, true, "UICOMP::preview", [](WizcamBaseStep* s) { s->preview(); }},
        ForwardCase{"", false, "UICOMP::preview", [](WizcamBaseStep* s) { s->preview(); }},
        ForwardCase{CreateObjectPage, true, "UICOMP::type_changed", [](WizcamBaseStep* s) { s->type_changed(3); }},
        ForwardCase{"", false, "UICOMP::type_changed", [](WizcamBaseStep* s) { s->type_changed(3); }},
        ForwardCase{CreateObjectPage, false, "UICOMP::on_cancel", [](WizcamBaseStep* s) { s->on_cancel(); }},
        ForwardCase{CreateObjectPage, false, "UICOMP::on_back", [](WizcamBaseStep* s) { s->on_back(); }}));

TEST_F(WizcamBaseStepTest, MemberWithoutItsOwnDataObjectGetsTheStepsOne)
{
    WizcamBaseStepDataObject* data = stepData("Velkor::CamUI::WizcamCreateObject", nullptr);
    // The page needs a create-object data object: the step's own is refused.
    EXPECT_THROW(open(data), Velkor::Error::InternalFault);
    // Two starts are logged although opening throws: the step's succeeds and the member's is the
    // one that refuses. Its arguments must name the step data object, which proves the fallback.
    std::vector<standin::LogEntry> inits = standin::calls("UICOMP::init");
    ASSERT_EQ(inits.size(), 2u);
    EXPECT_NE(inits[1].args.find(standin::describe(data)), std::string::npos) << inits[1].args;
    EXPECT_EQ(standin::calls("ERROR_internal").back().result, "No dataObject given.");
}

// A member class and whether the host is told to refuse it, so that even a good page class can
// fail to be made.
struct MemberFaultCase {
    const char* memberClass;
    bool refusedByHost;
};

class WizcamBaseStepMemberFaultTest : public WizcamTest, public ::testing::WithParamInterface<MemberFaultCase> {};

// A class the host cannot make as a component leaves the page without a
// member, as an empty class name does.
TEST_P(WizcamBaseStepMemberFaultTest, PageWithoutMemberWhenItsClassCannotBeMade)
{
    const MemberFaultCase& c = GetParam();
    // Set before opening, because the page is expected to report exactly one failed assertion when
    // the member cannot be made.
    MACH__checking_level = 1;
    if (c.refusedByHost)
        navis::refuse_component(c.memberClass);
    open(stepData(c.memberClass, createData(0, "OP")));
    EXPECT_EQ(member(), nullptr);
    // Only the Help group is left; the page opens without its member and does not throw.
    EXPECT_EQ(m_session->tree().tree().size(), 1u);
    EXPECT_EQ(standin::calls("UIFW_create_component").size(), 1u);
    EXPECT_EQ(standin::count("ERROR_assertion_failed"), 1u);
    // With no member to forward to, apply must run on the step itself instead of reaching through
    // a null pointer.
    step()->on_apply();
    EXPECT_EQ(standin::calls("UICOMP::on_apply").back().args.rfind(standin::describe(step()), 0), 0u);
}

// Three ways to fail: a name nobody registered, a class that is a data object and not a component,
// and a proper page that the host refuses.
INSTANTIATE_TEST_SUITE_P(Classes, WizcamBaseStepMemberFaultTest,
                         ::testing::Values(MemberFaultCase{"Velkor::CamUI::NoSuchPage", false},
                                           MemberFaultCase{"Velkor::CamUI::WizcamAutoGeomData", false},
                                           MemberFaultCase{"Velkor::CamUI::WizcamCreateObject", true}));

struct WrongDataCase {
    bool none;
};

class WizcamBaseStepWrongDataTest : public WizcamTest, public ::testing::WithParamInterface<WrongDataCase> {};

TEST_P(WizcamBaseStepWrongDataTest, RefusesAnythingButAStepDataObject)
{
    // Either nothing or a create-object data object. The second is right for a member page but not
    // for the frame around it.
    Velkor::OM::MethodicObject* data = GetParam().none ? nullptr : createData(0, "OP");
    EXPECT_THROW(frameset::Session("Velkor::CamUI::WizcamBaseStep", data), Velkor::Error::InternalFault);
    EXPECT_EQ(standin::calls("ERROR_internal").back().result, "No dataObject given.");
    // The refusal comes before the host is asked for a member, so nothing is left half built.
    EXPECT_EQ(standin::count("UIFW_create_component"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Data, WizcamBaseStepWrongDataTest,
                         ::testing::Values(WrongDataCase{true}, WrongDataCase{false}));

} // namespace Velkor::CamUI
