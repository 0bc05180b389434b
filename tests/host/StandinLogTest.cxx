#include <cstring>
#include <limits>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "HostFixture.hxx"

#include "kernos/Error.hxx"
#include "kernos/OM.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "standin/Looking.hxx"

namespace standin {

namespace {

// The text of a value as an output stream writes it: what the log always showed.
template <class T>
std::string streamed_log_text(const T& value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

enum LoggedCode { LoggedCodeFirst, LoggedCodeSeventh = 7 };

struct StreamedOnly {
    int value;
};

std::ostream& operator<<(std::ostream& out, const StreamedOnly& shown) { return out << "shown " << shown.value; }

} // namespace

class StandinLogTest : public HostTest {};

TEST_F(StandinLogTest, NumbersReadAsAnOutputStreamWritesThem)
{
    const double reals[] = {0.0,     -0.0,   1.0,       2.5,   1.0 / 3.0, 123456.0, 1234567.0, 1e-5,
                            0.0001,  1e300,  -7.25e-12, 0.1 + 0.2, 99999.95, 5e-324,
                            std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    for (double real : reals) {
        EXPECT_EQ(args(real), streamed_log_text(real));
        EXPECT_EQ(args(static_cast<float>(real)), streamed_log_text(static_cast<float>(real)));
    }
    EXPECT_EQ(args(-42, 42u, -9000000000LL, std::numeric_limits<unsigned long long>::max(), short{-3},
                   std::numeric_limits<long long>::min()),
              "-42, 42, -9000000000, 18446744073709551615, -3, -9223372036854775808");
    EXPECT_EQ(args(LoggedCodeSeventh, 'x', 2.5L, StreamedOnly{3}), "7, x, 2.5, shown 3");
}

TEST_F(StandinLogTest, TextIsCopiedAtTheCall)
{
    char name[16] = "Cut Levels";
    std::string label = "Depth";
    record("Rename", args(name, label, std::string_view("plain"), static_cast<const char*>(nullptr), nullptr, true,
                          false));
    std::strcpy(name, "Changed");
    label = "Changed";
    ASSERT_EQ(count("Rename"), 1u);
    EXPECT_EQ(calls("Rename")[0].args, "\"Cut Levels\", \"Depth\", plain, null, null, true, false");
}

TEST_F(StandinLogTest, AnObjectShowsAsItWasAtTheCallAfterItIsGone)
{
    auto* param = host_create<Velkor::PARAM>("Velkor::PARAM");
    const std::string shown = describe(param);
    int value = 0;
    record("Touch", args(param, &value, static_cast<Velkor::PARAM*>(nullptr)), args(param));
    OM_delete_object(param);
    const LogEntry touched = calls("Touch").at(0);
    EXPECT_EQ(touched.args, shown + ", ptr, null");
    EXPECT_EQ(touched.result, shown);
}

TEST_F(StandinLogTest, AValueThatShowsNothingTakesNoSeparatorBeforeTheNext)
{
    EXPECT_EQ(args(std::string_view(), 1, std::string_view(), 2), "1, , 2");
}

TEST_F(StandinLogTest, TextArgumentsAndResultsShowAsGivenInTheOrderOfTheCalls)
{
    record("First");
    record("Second", "dialog", std::string("3"));
    ASSERT_EQ(log().size(), 2u);
    record(std::string("Th") + "ird", {}, args(4, "four"));
    ASSERT_EQ(log().size(), 3u);
    EXPECT_EQ(log()[0].call + "(" + log()[0].args + ") " + log()[0].result, "First() ");
    EXPECT_EQ(log()[1].call + "(" + log()[1].args + ") " + log()[1].result, "Second(dialog) 3");
    EXPECT_EQ(log()[2].call + "(" + log()[2].args + ") " + log()[2].result, "Third() 4, \"four\"");
}

TEST_F(StandinLogTest, CapturedArgumentsReadAsTheirText)
{
    const std::string text = args(1, "a");
    EXPECT_EQ(text, "1, \"a\"");
    EXPECT_EQ("(" + args(1, 2) + ")", "(1, 2)");
    EXPECT_EQ(args(true) + std::string(" or ") + args(false), "true or false");
    std::ostringstream out;
    out << args(0.5, nullptr);
    EXPECT_EQ(out.str(), "0.5, null");
}

TEST_F(StandinLogTest, WithLoggingOffNothingIsKeptUntilAReset)
{
    set_logging(false);
    record("Unseen", args(1));
    EXPECT_EQ(count("Unseen"), 0u);
    reset();
    EXPECT_TRUE(logging());
    record("Seen");
    EXPECT_EQ(count("Seen"), 1u);
}

// A modal interaction the script has no answer for takes its default; past
// the bound in one step it raises, naming itself, so that a dialog the
// library opens again and again ends the step instead of the program.
TEST_F(StandinLogTest, ADialogAnsweredByDefaultTooOftenInOneStepRaises)
{
    EXPECT_EQ(next_modal_answer("trim dialog", -2), -2) << "no bound after a reset";
    bound_default_answers(3);
    script_answer("trim dialog", -3);
    EXPECT_EQ(next_modal_answer("trim dialog", -2), -3) << "a scripted answer is no default";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(next_modal_answer("trim dialog", -2), -2);
    EXPECT_EQ(next_modal_answer("message box", -2), -2) << "each interaction counts its own";
    try {
        next_modal_answer("trim dialog", -2);
        ADD_FAILURE() << "the fourth default did not raise";
    } catch (const std::runtime_error& raised) {
        EXPECT_NE(std::string(raised.what()).find("\"trim dialog\""), std::string::npos) << raised.what();
    }
    begin_step();
    EXPECT_EQ(next_modal_answer("trim dialog", -2), -2) << "a new step counts anew";
    reset();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(next_modal_answer("trim dialog", -2), -2);
}

// The check reads through the host's own functions: while it looks, a read
// logs nothing, takes no scripted raise or refusal and no queued answer, and
// each is there for the next call made otherwise.
TEST_F(StandinLogTest, WhileTheCheckLooksAReadLeavesNoTrace)
{
    fail("Looked", 5, 1, Failure::Raise);
    fail("Refused", 7, 1);
    script_answer("Asked", 3);
    {
        const Looking looking;
        EXPECT_NO_THROW(record("Looked"));
        EXPECT_EQ(scripted_failure("Refused"), 0);
        EXPECT_EQ(next_answer("Asked", 0), 3);
        EXPECT_EQ(next_answer("Asked", 0), 3);
    }
    EXPECT_EQ(log().size(), 0u);
    EXPECT_EQ(scripted_failure("Refused"), 7);
    EXPECT_EQ(next_answer("Asked", 0), 3);
    EXPECT_EQ(next_answer("Asked", 0), 0);
    EXPECT_THROW(record("Looked"), Velkor::Error::Exception);
    EXPECT_EQ(raised_count("Looked"), 1);
}

// A read that would change what the host holds ends the process.
TEST_F(StandinLogTest, ACheckThatMakesAnObjectWhileItLooksEndsTheProcess)
{
    EXPECT_DEATH(
        {
            const Looking looking;
            OM_delete_object(host_create<Velkor::PARAM>("Velkor::PARAM"));
        },
        "the host's check made an object of Velkor::PARAM while it looked");
}

// A dialog that calls the host millions of times must not take all memory:
// past its bound the log only counts, and its last line says where it stopped.
TEST_F(StandinLogTest, PastItsBoundTheLogCountsCallsAndSaysWhereItStopped)
{
    bound_log(3);
    for (int i = 0; i < 10; ++i)
        record("Call", args(i));
    ASSERT_EQ(log().size(), 4u);
    EXPECT_EQ(count("Call"), 3u);
    EXPECT_EQ(log().back().call, "standin::log_bound");
    EXPECT_EQ(log().back().args, "the host log holds 3 calls; later calls are counted, not recorded");
    EXPECT_EQ(unrecorded_calls(), 7u);
    // Bytes bound it too: one call of a long text fills it.
    reset();
    bound_log(MostLoggedCalls, 100);
    record("Short");
    record("Long", std::string(200, 'x'));
    record("Short");
    EXPECT_EQ(count("Short"), 1u);
    EXPECT_EQ(count("Long"), 0u);
    EXPECT_EQ(unrecorded_calls(), 2u);
    reset();
    EXPECT_EQ(unrecorded_calls(), 0u) << "a reset restores the plain bound";
    record("Call");
    EXPECT_EQ(count("Call"), 1u);
}

} // namespace standin
