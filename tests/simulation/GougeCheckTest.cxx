// "Gouge and Collision Check" opened by the host on a gouge-check builder:
// what the toggles and the limit write, the refused limit, Reset, the check
// over operations and nested groups, the checker's failures, and a dialog
// opened on another builder.
#include "HostFixture.hxx"
#include "Probes.hxx"

#include <memory>
#include <string>
#include <vector>

#include "artisan/GougeCheckBuilder.hxx"
#include "frameset/Resetter.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Abort.hxx"
#include "kernos/Error.hxx"
#include "machina/GougeChecking.hxx"
#include "machina/Operation.hxx"
#include "simulation/CamUI_GougeCheck.hxx"
#include "standin/Standin.hxx"
#include "toolbelt/Runtime.hxx"
#include "toolbelt/Status.hxx"

namespace Velkor::CamUI {

// Drives the gouge-check dialog as the host would: SetUp makes a builder, open() starts a session
// on it, set() types into a widget and delivers the event, and the session's apply() runs the
// check. Results are read from the builder, from the dialog's widgets and from the log of host
// calls, which argsOf() returns as argument strings. Objects made for a test are collected in
// m_made. TearDown depends on an order: the session goes first, then the collected objects, then
// the builder the dialog worked on.
class GougeCheckTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_builder = host_create<Velkor::CamBuilder::GougeCheckBuilder>("Velkor::CamBuilder::GougeCheckBuilder");
    }

    void TearDown() override
    {
        m_session.reset();
        // Newest first, because a group has to exist before anything is placed in it: members are
        // deleted before the group that lists them.
        for (auto it = m_made.rbegin(); it != m_made.rend(); ++it)
            OM_delete_object(*it);
        OM_delete_object(m_builder);
        HostTest::TearDown();
    }

    // Without a group the operation stands alone. Either way TearDown deletes it, so a test must
    // not.
    Velkor::PARAM* operation(const char* name, Velkor::NCGRP* group = nullptr)
    {
        auto* made = host_create<Velkor::PMOP>("Velkor::PMOP");
        return place(made, name, group);
    }

    Velkor::NCGRP* group(const char* name, Velkor::NCGRP* parent = nullptr)
    {
        auto* made = host_create<Velkor::NCGRP>("Velkor::NCGRP");
        place(made, name, parent);
        return made;
    }

    // Shared end of operation() and group(): recording the object here is what hands it to
    // TearDown, also when it has no parent.
    Velkor::PARAM* place(Velkor::PARAM* made, const char* name, Velkor::NCGRP* parent)
    {
        made->SetName(name);
        m_made.push_back(made);
        if (parent)
            parent->AddMember(made);
        return made;
    }

    // Selections add up over repeated calls: selecting FIRST and then OUTER gives the status
    // "[FIRST OUTER]" in the nested-group test.
    void select(Velkor::PARAM* object) { m_builder->SelectObject(OM_ask_object_tag(object)); }

    // Null data means the fixture's own builder. On a second call the new session is made before
    // the assignment ends the old one, so a test that needs the old dialog closed first resets
    // m_session itself. The cast relies on the class name given to the session.
    GougeCheck* open(Velkor::OM::MethodicObject* data = nullptr)
    {
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::GougeCheck", data ? data : m_builder);
        return static_cast<GougeCheck*>(m_session->dialog());
    }

    // Asks the session for its dialog on each call, so a pointer fetched after a reset belongs to
    // the dialog then open. T must be the member's real type; the result is null when the dialog
    // has not built the widget.
    template <class T>
    T* widget(const char* attribute)
    {
        return attribute_member<T*>(m_session->dialog(), attribute);
    }

    // user_sets changes the widget or says why it cannot; deliver then passes the event on to the
    // dialog. ASSERT_TRUE leaves only this helper, so after a refused value the calling test still
    // goes on.
    void set(Velkor::UICOMP* field, const std::string& value)
    {
        std::string why;
        ASSERT_TRUE(frameset::user_sets(field, value, why)) << why;
        m_session->deliver(field);
    }

    // The log grows until standin::reset(), so the result also holds calls from earlier steps of
    // the same test, oldest first.
    static std::vector<std::string> argsOf(const char* call)
    {
        std::vector<std::string> found;
        for (const standin::LogEntry& entry : standin::calls(call))
            found.push_back(entry.args);
        return found;
    }

    Velkor::CamBuilder::GougeCheckBuilder* m_builder = nullptr;
    std::vector<Velkor::PARAM*> m_made;
    std::unique_ptr<frameset::Session> m_session;
};

TEST_F(GougeCheckTest, TheFieldsShowAndWriteTheBuilder)
{
    // SetValues takes the collision toggle, the pause toggle, the stop toggle and the limit, in
    // that order. The limit 7 is loaded while stopping is off, so the field has its value but
    // stays hidden.
    m_builder->SetValues(true, false, false, 7);
    open();
    EXPECT_EQ(m_session->dialog()->ask_title(), std::string("Gouge and Collision Check"));
    EXPECT_TRUE(widget<Velkor::UICOMP_toggle>("m_checkCollision")->ask_value());
    EXPECT_EQ(widget<Velkor::UICOMP_integer>("m_maxLimit")->ask_value(), 7);
    EXPECT_FALSE(widget<Velkor::UICOMP_integer>("m_maxLimit")->is_visible());
    set(widget<Velkor::UICOMP_toggle>("m_checkCollision"), "0");
    set(widget<Velkor::UICOMP_toggle>("m_pauseOnFirstGouge"), "1");
    set(widget<Velkor::UICOMP_toggle>("m_stopLimitReached"), "1");
    // Visibility follows the stop toggle's event, which is why the limit is typed only after it.
    EXPECT_TRUE(widget<Velkor::UICOMP_integer>("m_maxLimit")->is_visible());
    set(widget<Velkor::UICOMP_integer>("m_maxLimit"), "25");
    EXPECT_FALSE(m_builder->GetCheckCollision());
    EXPECT_TRUE(m_builder->GetPauseOnFirstGouge());
    EXPECT_TRUE(m_builder->GetStopLimitReached());
    EXPECT_EQ(m_builder->GetMaxLimit(), 25);
    set(widget<Velkor::UICOMP_toggle>("m_stopLimitReached"), "0");
    EXPECT_FALSE(widget<Velkor::UICOMP_integer>("m_maxLimit")->is_visible());
}

// A refused limit goes back to 12 in both the widget and the builder, with one error each time:
// one in the log after "0", two after "-3". The value 1 is the lowest that is taken.
TEST_F(GougeCheckTest, ALimitOfZeroOrLessIsRefusedAndTheBuildersLimitComesBack)
{
    m_builder->SetValues(false, false, true, 12);
    open();
    std::size_t refusals = 0;
    for (const char* typed : {"0", "-3"}) {
        set(widget<Velkor::UICOMP_integer>("m_maxLimit"), typed);
        EXPECT_EQ(widget<Velkor::UICOMP_integer>("m_maxLimit")->ask_value(), 12) << typed;
        EXPECT_EQ(m_builder->GetMaxLimit(), 12) << typed;
        EXPECT_EQ(argsOf("UIFW::ShowError").size(), ++refusals) << typed;
        EXPECT_EQ(argsOf("UIFW::ShowError").back(), "\"Maximum Limit must be greater than zero.\"");
    }
    set(widget<Velkor::UICOMP_integer>("m_maxLimit"), "1");
    EXPECT_EQ(m_builder->GetMaxLimit(), 1);
    EXPECT_EQ(argsOf("UIFW::ShowError").size(), refusals);
}

TEST_F(GougeCheckTest, ResetMakesTheNextOpeningStartFromTheBuildersDefaults)
{
    m_builder->SetValues(true, true, true, 3);
    open();
    EXPECT_EQ(m_builder->resets(), 0);
    ASSERT_TRUE(frameset::user_resets(*m_session));
    // The reset takes effect by way of idle(); the checks after it look the widgets up anew and so
    // read the dialog the session holds by then.
    m_session->idle();
    EXPECT_EQ(m_builder->resets(), 1);
    EXPECT_FALSE(widget<Velkor::UICOMP_toggle>("m_checkCollision")->ask_value());
    EXPECT_EQ(widget<Velkor::UICOMP_integer>("m_maxLimit")->ask_value(),
              Velkor::CamBuilder::GougeCheckBuilder::DefaultMaxLimit);
    // Consumed: a later opening keeps what the builder holds.
    m_builder->SetValues(true, false, false, 4);
    m_session.reset();
    open();
    EXPECT_EQ(m_builder->resets(), 1);
    EXPECT_TRUE(widget<Velkor::UICOMP_toggle>("m_checkCollision")->ask_value());
}

// FIRST stands alone; OUTER holds INNER_1 and NESTED, which holds DEEP and OLD_CONTOUR. The walk
// goes depth first in member order, so the prepared names are logged as FIRST, INNER_1, DEEP.
// OLD_CONTOUR is refused: it gets the warning and neither of the two preparing calls, and the rest
// of the check goes on.
TEST_F(GougeCheckTest, TheCheckPreparesEveryOperationInsideNestedGroupsThenChecksAndCommits)
{
    Velkor::PARAM* first = operation("FIRST");
    Velkor::NCGRP* outer = group("OUTER");
    operation("INNER_1", outer);
    Velkor::NCGRP* nested = group("NESTED", outer);
    operation("DEEP", nested);
    Velkor::PARAM* old = operation("OLD_CONTOUR", nested);
    machina::set_gouge_check_refused(OM_ask_object_tag(old), true);
    select(first);
    select(outer);
    m_builder->SetValues(true, false, false, 10);
    open();
    EXPECT_EQ(m_session->apply(), 0);
    EXPECT_EQ(argsOf("TP_GOUGE_remove_gouged_markers"),
              (std::vector<std::string>{"\"FIRST\"", "\"INNER_1\"", "\"DEEP\""}));
    EXPECT_EQ(argsOf("v6062"), (std::vector<std::string>{"\"FIRST\", 59", "\"INNER_1\", 59", "\"DEEP\", 59"}));
    EXPECT_EQ(argsOf("mtWarningDialog"),
              std::vector<std::string>{"\"Gouge Check\", \"Gouge checking is not allowed for pre-JQ2 contact contour "
                                       "paths. | Unable to perform gouge checking for this operation. | "
                                       "OLD_CONTOUR\", 3, 0"});
    // Neither pause nor limit: the setup checks the selection through the journal.
    ASSERT_EQ(standin::calls("JAM:CAM.CAMSetup 30").size(), 1U);
    EXPECT_NE(standin::calls("JAM:CAM.CAMSetup 30")[0].args.find(", 2, "), std::string::npos);
    EXPECT_TRUE(standin::calls("TP_GOUGE_tool_path_gouge_checking_limit").empty());
    // The status gets the two selected objects as they were selected, not the operations found
    // inside them.
    EXPECT_EQ(argsOf("UI_SETUP_output_gouge_status"), std::vector<std::string>{"[FIRST OUTER]"});
    EXPECT_EQ(m_builder->commits(), 1);
    // The lock level was lowered to 0 during the run and must be back at its default; a path out
    // of the check that skipped restoring it would show here.
    EXPECT_EQ(ABORT_ask_lock_level(), kernos::DefaultAbortLockLevel);
    EXPECT_EQ(kernos::lowest_abort_lock_level(), 0);
    EXPECT_FALSE(toolbelt::working_indicator());
}

// Stopping at a limit is on, so the limited checker replaces the journalled setup call. Collision
// is switched on after opening, so its true in the logged arguments can come only from the current
// value; pause false, stop true and limit 5 follow it.
TEST_F(GougeCheckTest, PausingOrALimitRunsTheLimitedCheckerWithTheWidgetsValues)
{
    select(operation("OP"));
    m_builder->SetValues(false, false, true, 5);
    open();
    set(widget<Velkor::UICOMP_toggle>("m_checkCollision"), "1");
    EXPECT_EQ(m_session->apply(), 0);
    EXPECT_EQ(argsOf("TP_GOUGE_tool_path_gouge_checking_limit"),
              std::vector<std::string>{"\"[OP]\", 1, true, false, true, 5, 1, \"UI_SETUP__tp_gouge_dialog\""});
    EXPECT_TRUE(standin::calls("JAM:CAM.CAMSetup 30").empty());
    EXPECT_EQ(standin::count("UI_SETUP_output_gouge_status"), 1U);
}

// An abort during the check is not treated as a failure: apply() still answers 0 and the builder
// commits, but no gouge status is put out.
TEST_F(GougeCheckTest, AnAbortedCheckReportsNoStatusButCommits)
{
    select(operation("OP"));
    machina::script_gouge_check_abort(true);
    open();
    EXPECT_EQ(m_session->apply(), 0);
    EXPECT_EQ(standin::count("UI_SETUP_output_gouge_status"), 0U);
    EXPECT_EQ(m_builder->commits(), 1);
}

TEST_F(GougeCheckTest, EachKnownCheckerFailureIsShownAndTheCheckStillCommits)
{
    struct Case {
        int phase;
        int code;
        std::string shown;
    };
    // 950001 is the user's abort and has its own title. The next four codes are shown as they are.
    // 820000 and 835000 are the two ends of a range shown under the single code 1850042; the codes
    // just outside it, 819999 and 835001, are raised in the next test.
    const Case cases[] = {
        {2, 950001, "\"Abort Gouge Checker\", \"User abort detected.\", 1, 0"},
        {1, 950001, "\"Abort Gouge Checker\", \"User abort detected.\", 1, 0"},
        {2, 1850013, "\"Gouge Checker Error\", \"Error 1850013\", 1, 0"},
        {2, 3295000, "\"Gouge Checker Error\", \"Error 3295000\", 1, 0"},
        {1, 3295001, "\"Gouge Checker Error\", \"Error 3295001\", 1, 0"},
        {2, 3295002, "\"Gouge Checker Error\", \"Error 3295002\", 1, 0"},
        {2, 820000, "\"Gouge Checker Error\", \"Error 1850042\", 1, 0"},
        {2, 835000, "\"Gouge Checker Error\", \"Error 1850042\", 1, 0"},
    };
    select(operation("OP"));
    open();
    for (const Case& c : cases) {
        // Clears the log so that only this case's dialog is compared. The builder's commit count
        // runs on over the cases, hence the count taken before apply().
        standin::reset();
        machina::script_gouge_failure(c.phase, c.code);
        const int commits = m_builder->commits();
        EXPECT_EQ(m_session->apply(), 0) << c.code;
        EXPECT_EQ(argsOf("mtErrorDialog"), std::vector<std::string>{c.shown}) << c.code;
        EXPECT_EQ(m_builder->commits(), commits + 1) << c.code;
        EXPECT_EQ(ABORT_ask_lock_level(), kernos::DefaultAbortLockLevel) << c.code;
        EXPECT_FALSE(toolbelt::working_indicator()) << c.code;
    }
}

// Besides the two neighbours of the known range, 1850042 itself is tried: it is the code shown for
// that range, but not a known one when the checker raises it.
TEST_F(GougeCheckTest, AnyOtherFailureIsRaisedAgainWithTheStatusLineClearedAndNothingCommitted)
{
    select(operation("OP"));
    open();
    for (int code : {835001, 819999, 1850042, 42}) {
        standin::reset();
        machina::script_gouge_failure(2, code);
        // Puts a text on the status line so that finding it empty afterwards proves the failure
        // path cleared it.
        mtStatusArea("checking");
        try {
            m_session->apply();
            // Reached only when apply() returns normally; without it a swallowed failure would
            // pass the test.
            ADD_FAILURE() << code << " was not raised";
        } catch (const Velkor::Error::Exception& error) {
            EXPECT_EQ(error.askCode(), code);
            EXPECT_STREQ(error.what(), "Failed to run gouge checker.");
        }
        EXPECT_STREQ(toolbelt::status_text(), "") << code;
        EXPECT_EQ(m_builder->commits(), 0) << code;
        EXPECT_EQ(ABORT_ask_lock_level(), kernos::DefaultAbortLockLevel) << code;
    }
}

// An empty selection does not skip the run: the status is given an empty list and the builder
// commits once.
TEST_F(GougeCheckTest, AnEmptySelectionReportsAnEmptyStatusAndCommits)
{
    open();
    EXPECT_EQ(m_session->apply(), 0);
    EXPECT_EQ(argsOf("UI_SETUP_output_gouge_status"), std::vector<std::string>{"[]"});
    EXPECT_EQ(m_builder->commits(), 1);
}

// The session opens, but the widgets are never made, so looking one up gives null. Apply answers
// non-zero, OK answers false, and neither closes the dialog, runs a check or commits.
TEST_F(GougeCheckTest, OpenedOnAnotherBuilderItBuildsNothingAndRefusesOkAndApply)
{
    auto* other = host_create<Velkor::CamBuilder::NCGroupBuilder>("Velkor::CamBuilder::NCGroupBuilder");
    open(other);
    ASSERT_TRUE(m_session->is_open());
    EXPECT_EQ(widget<Velkor::UICOMP_toggle>("m_checkCollision"), nullptr);
    EXPECT_NE(m_session->apply(), 0);
    EXPECT_FALSE(m_session->ok());
    EXPECT_TRUE(m_session->is_open());
    EXPECT_TRUE(standin::calls("JAM:CAM.CAMSetup 30").empty());
    EXPECT_EQ(standin::count("CamBuilder::Commit"), 0U);
    // TearDown knows nothing of this builder, so it is deleted here, after the session that was
    // opened on it.
    m_session.reset();
    OM_delete_object(other);
}

} // namespace Velkor::CamUI
