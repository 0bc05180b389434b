// Scripted refusals of the stand-in's journal: any operation of any interface
// answers a code, or raises a host error, in place of its handler.
#include <string>
#include <vector>

#include "host/ObjectListFixture.hxx"

#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "register/Undo.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "toolbelt/ListingWindow.hxx"

namespace Velkor {

namespace {

constexpr OM::tag_t Entry = 7;

} // namespace

class RefusalTest : public ObjectListTest {
protected:
    // Appends through the journal: the answer, or -1 when the call raised (its code in `raised`).
    int append(bool journalled = true)
    {
        JAM::Interface* list = journalled ? JAM::ClassInitializer::GetJournalledInterface("ObjectList")
                                          : JAM::ClassInitializer::GetUnjournalledInterface("ObjectList");
        try {
            return list->Call(1, {OM_ask_object_tag(m_list), Entry});
        } catch (const Error::Exception& error) {
            raised = error.askCode();
            return -1;
        }
    }

    std::vector<std::string> results(const std::string& call) const
    {
        std::vector<std::string> answers;
        for (const standin::LogEntry& entry : standin::calls(call))
            answers.push_back(entry.result);
        return answers;
    }

    int raised = 0;
};

TEST_F(RefusalTest, AnswersTheCodeForAsManyCallsAsScriptedAndChangesNothing)
{
    struct Case {
        const char* what;
        int times;                // -1: always
        std::vector<int> answers; // of four appends
    };
    const Case cases[] = {
        {"always", -1, {5, 5, 5, 5}},
        {"once", 1, {5, 0, 0, 0}},
        {"twice", 2, {5, 5, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        standin::reset();
        while (m_list->Size() > 0)
            ASSERT_TRUE(m_list->Remove(0));
        scribe::refuse("ObjectList", 1, 5, c.times);
        std::vector<int> answers;
        for (int call = 0; call < 4; ++call)
            answers.push_back(append());
        EXPECT_EQ(answers, c.answers);
        int accepted = 0;
        for (int answer : answers)
            accepted += answer == 0;
        EXPECT_EQ(m_list->Size(), accepted) << "a refused append changed the list";
        std::vector<std::string> logged;
        for (int answer : answers)
            logged.push_back(std::to_string(answer));
        EXPECT_EQ(results("JAM:ObjectList 1"), logged);
        EXPECT_EQ(standin::count("JAM::refused"), static_cast<std::size_t>(4 - accepted));
    }
}

TEST_F(RefusalTest, RefusesUnjournalledOperationsAlike)
{
    scribe::refuse("ObjectList", 1, 9);
    EXPECT_EQ(append(false), 9);
    EXPECT_EQ(m_list->Size(), 0);
    EXPECT_EQ(results("JAM(unjournalled):ObjectList 1"), std::vector<std::string>{"9"});
    EXPECT_EQ(results("JAM::refused"), std::vector<std::string>{"9"});
}

TEST_F(RefusalTest, RaisesAHostErrorWithTheCodeAndChangesNothing)
{
    scribe::refuse("ObjectList", 1, 1234567, 1, scribe::Refusal::Raise);
    EXPECT_EQ(append(), -1);
    EXPECT_EQ(raised, 1234567);
    EXPECT_EQ(m_list->Size(), 0);
    EXPECT_EQ(results("JAM:ObjectList 1"), std::vector<std::string>{"raised"});
    ASSERT_EQ(standin::count("ERROR_raise"), 1u);
    EXPECT_EQ(standin::calls("ERROR_raise")[0].result, "JAM:ObjectList 1 refused");

    EXPECT_EQ(append(), 0) << "raised once only";
    EXPECT_EQ(m_list->tags(), std::vector<OM::tag_t>{Entry});
}

TEST_F(RefusalTest, RefusalsOfOneOperationAnswerInTheOrderGiven)
{
    scribe::refuse("ObjectList", 1, 5, 1);
    scribe::refuse("ObjectList", 1, 6, 1, scribe::Refusal::Raise);
    scribe::refuse("ObjectList", 1, 8);
    EXPECT_EQ(append(), 5);
    EXPECT_EQ(append(), -1);
    EXPECT_EQ(raised, 6);
    EXPECT_EQ(append(), 8);
    EXPECT_EQ(append(), 8);
    EXPECT_EQ(m_list->Size(), 0);
}

TEST_F(RefusalTest, OnlyTheNamedOperationIsRefusedAndAResetEndsIt)
{
    scribe::refuse("ObjectList", 9, 5);
    scribe::refuse("Builder", 1, 5);
    EXPECT_EQ(append(), 0);
    standin::reset();
    scribe::refuse("ObjectList", 1, 5);
    standin::reset();
    EXPECT_EQ(append(), 0);
    EXPECT_EQ(m_list->tags(), (std::vector<OM::tag_t>{Entry, Entry}));
}

TEST_F(RefusalTest, KnowsTheInterfacesTheHostOffers)
{
    // Named by the host, with a handler of a host library, and neither.
    EXPECT_TRUE(scribe::offers_interface("CAM.StepoverBuilder"));
    EXPECT_TRUE(scribe::offers_interface("ObjectList"));
    EXPECT_TRUE(scribe::offers_interface("CAM.HoleBossGeom"));
    EXPECT_FALSE(scribe::offers_interface("CAM.Stepover"));
    EXPECT_FALSE(scribe::offers_interface(""));
}

} // namespace Velkor

namespace Velkor {

// A plain host function that answers an error code or raises fails by its
// name as an interface's operation does: a code for as many calls as
// scripted, or a host error; one whose answer is a choice only raises.
TEST_F(RefusalTest, APlainHostFunctionAnswersACodeOrRaisesByItsName)
{
    EXPECT_TRUE(standin::can_fail("UNDO_VQ_set_mark", true));
    EXPECT_TRUE(standin::can_fail("UI_CUTMTHD_lib", false));
    EXPECT_FALSE(standin::can_fail("UI_CUTMTHD_lib", true)) << "its answer is the user's choice";
    EXPECT_FALSE(standin::can_fail("no such call", false));

    standin::fail("UNDO_VQ_set_mark", 1150002, 2);
    for (int expected : {1150002, 1150002, 0}) {
        int error = -1;
        const UNDO_mark_t mark = UNDO_VQ_set_mark(0, "Mark", &error);
        EXPECT_EQ(error, expected);
        EXPECT_EQ(mark != 0, expected == 0);
    }
    EXPECT_EQ(results("UNDO_VQ_set_mark").front(), "error 1150002");

    standin::fail("BASE_LISTWIN_close_device", 77, -1, standin::Failure::Raise);
    for (int i = 0; i < 2; ++i) {
        try {
            static_cast<void>(BASE_LISTWIN_close_device());
            ADD_FAILURE() << "the close did not raise";
        } catch (const Error::Exception& error) {
            EXPECT_EQ(error.askCode(), 77);
        }
    }
    EXPECT_EQ(results("BASE_LISTWIN_close_device"), (std::vector<std::string>{"raised 77", "raised 77"}));
    standin::reset();
    EXPECT_EQ(BASE_LISTWIN_close_device(), 0) << "a reset ends the failure";
}

} // namespace Velkor

namespace Velkor {

// Any other host call raises by its name where it logs: a factory that made
// a widget deletes it first, as a host that raised would have made none; a
// count of calls ends the raise. Destructors and the host's own lines of
// what it does itself cannot be named so.
TEST_F(RefusalTest, AnyLoggedHostCallRaisesByItsName)
{
    EXPECT_TRUE(standin::can_fail("UICOMP_labelFactory::Create", false));
    EXPECT_FALSE(standin::can_fail("UICOMP_labelFactory::Create", true)) << "it answers no error code";
    for (const char* name : {"IPositionalIsv::~IPositionalIsv", "UIFW_events::Deliver", "UIFW_dialog::Refused",
                             "standin::log_bound", "JAM::refused", "ERROR_raise", "JAM:ObjectList 1", "A::", "::A", ""})
        EXPECT_FALSE(standin::can_fail(name, false)) << name;

    const std::size_t objects = OM::registry::live_objects();
    standin::fail("UICOMP_labelFactory::Create", 4104, 1, standin::Failure::Raise);
    try {
        UICOMP_labelFactory::Create("Depth", "");
        ADD_FAILURE() << "the factory did not raise";
    } catch (const Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 4104);
    }
    EXPECT_EQ(OM::registry::live_objects(), objects) << "the widget made goes with the raise";
    EXPECT_EQ(results("UICOMP_labelFactory::Create"), std::vector<std::string>{"raised 4104"});
    EXPECT_EQ(standin::raised_count("UICOMP_labelFactory::Create"), 1);
    UICOMP_label* label = UICOMP_labelFactory::Create("Depth", "");
    EXPECT_NE(label, nullptr) << "one call raised, the next runs";
    OM_delete_object(label);
    EXPECT_EQ(standin::raised_count("UICOMP_labelFactory::Create"), 1);
}

} // namespace Velkor
