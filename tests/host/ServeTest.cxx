// What a tessaro-host server reads as requests: the runs' output paths and
// command lines, within their bounds, and what it refuses; how its runs end.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "InputFileTest.hxx"
#include "Serve.hxx"

namespace {

using ReaderOutcome = hostprogram::RequestReader::Outcome;

class RequestReaderTest : public InputFileTest {
protected:
    RequestReaderTest() : InputFileTest("tessaro-requests") {}

    // Every request of `bytes`, read until the reader ends or refuses one.
    ReaderOutcome ReadAll(const std::string& bytes, std::vector<hostprogram::Request>& requests, std::string& problem)
    {
        const int fd = ::open(Write(bytes).c_str(), O_RDONLY | O_CLOEXEC);
        EXPECT_GE(fd, 0);
        hostprogram::RequestReader reader(fd);
        ReaderOutcome outcome = ReaderOutcome::Read;
        for (hostprogram::Request request; (outcome = reader.next(request, problem)) == ReaderOutcome::Read;)
            requests.push_back(request);
        ::close(fd);
        return outcome;
    }
};

std::string RequestBytes(const std::vector<std::string>& words)
{
    std::string bytes;
    for (const std::string& word : words)
        bytes += word + '\0';
    return bytes;
}

TEST_F(RequestReaderTest, ReadsEachRequestWithItsEmptyWordsUntilTheEnd)
{
    std::vector<hostprogram::Request> requests;
    std::string problem;
    const std::string bytes = RequestBytes({"o1", "e1", "3", "open", "", "--json"}) + RequestBytes({"o2", "e2", "0"});
    EXPECT_EQ(ReadAll(bytes, requests, problem), ReaderOutcome::End) << problem;
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].out, "o1");
    EXPECT_EQ(requests[0].err, "e1");
    EXPECT_EQ(requests[0].words, (std::vector<std::string>{"open", "", "--json"}));
    EXPECT_EQ(requests[1].out, "o2");
    EXPECT_TRUE(requests[1].words.empty());
}

TEST_F(RequestReaderTest, RefusesAMalformedRequestAfterThoseBeforeIt)
{
    const std::string longWord(hostprogram::MaxRequestWordBytes + 1, 'x');
    struct Case {
        std::string bytes;
        std::string problem;
    };
    const Case cases[] = {
        {RequestBytes({"o", "e", "2", "classes"}), "request 2, its word 2 of 2: the requests end before it"},
        {RequestBytes({"o", "e"}) + "1", "request 2, its word count: the requests end inside it"},
        {RequestBytes({"o", "e", "x"}), "request 2: its word count \"x\" is not a number from 0 to 256"},
        {RequestBytes({"o", "e", "257"}), "request 2: its word count \"257\" is not a number from 0 to 256"},
        {RequestBytes({"o", "e", "-1"}), "request 2: its word count \"-1\" is not a number from 0 to 256"},
        {RequestBytes({"o", "e", ""}), "request 2: its word count \"\" is not a number from 0 to 256"},
        {RequestBytes({"", "e", "0"}), "request 2: no path for its stdout"},
        {RequestBytes({"o", "", "0"}), "request 2: no path for its stderr"},
        {RequestBytes({"o", "e", "1", longWord}), "request 2, its word 1 of 1: longer than 4096 bytes"},
        {RequestBytes({longWord}), "request 2, its stdout path: longer than 4096 bytes"},
    };
    for (const Case& c : cases) {
        std::vector<hostprogram::Request> requests;
        std::string problem;
        EXPECT_EQ(ReadAll(RequestBytes({"o", "e", "1", "classes"}) + c.bytes, requests, problem),
                  ReaderOutcome::Malformed)
            << c.problem;
        EXPECT_EQ(problem, c.problem);
        EXPECT_EQ(requests.size(), 1u) << c.problem;
    }
}

TEST_F(RequestReaderTest, TakesAWordOfTheLongestLengthAndTheMostWords)
{
    const std::string word(hostprogram::MaxRequestWordBytes, 'x');
    std::vector<std::string> all{"o", "e", std::to_string(hostprogram::MaxRequestWords)};
    all.resize(all.size() + hostprogram::MaxRequestWords, word);
    std::vector<hostprogram::Request> requests;
    std::string problem;
    EXPECT_EQ(ReadAll(RequestBytes(all), requests, problem), ReaderOutcome::End) << problem;
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].words.size(), hostprogram::MaxRequestWords);
    EXPECT_EQ(requests[0].words.back(), word);
}

// Blocks nothing refers to once this returns. The leak check is
// conservative: a word anywhere in memory it scans that holds a block's
// address keeps the block, and the served child holds everything the test
// process made before it. One small block of a much-used size takes a chunk
// that earlier tests freed, and a stale copy of that chunk's address left in
// a live block (past a vector's size, in a buffer written over only in
// part) then hides the leak: so it went in a whole-suite run and not alone.
// Blocks of many sizes, none of them kept anywhere, cannot all be hidden so.
__attribute__((noinline)) void ServeTestDropBlocks()
{
    constexpr std::size_t Blocks = 64;
    for (std::size_t i = 0; i < Blocks; ++i) {
        char* volatile block = new char[16 * i + 8];
        block[0] = 1;
        block = nullptr;
    }
}

TEST_F(RequestReaderTest, ARunThatLeaksFailsAsAProcessThatLeaksFails)
{
    const std::string out = m_folder.File("serve.out");
    const std::string err = m_folder.File("serve.err");
    const std::string answers = m_folder.File("serve.answers");
    const std::string requests =
        Write(RequestBytes({out, err, "1", "leak"}) + RequestBytes({out, "/dev/null", "1", "keep"}));
    std::string problem;
    const int served = hostprogram::serve(
        requests, answers,
        [](const std::vector<std::string>& words) {
            if (words[0] == "leak")
                ServeTestDropBlocks();
            return 0;
        },
        problem);
    EXPECT_EQ(served, 0) << problem;
    std::ifstream answered(answers);
    std::string leaked, kept;
    std::getline(answered, leaked);
    std::getline(answered, kept);
    EXPECT_NE(leaked, "0");
    EXPECT_EQ(kept, "0");
    std::stringstream report;
    report << std::ifstream(err).rdbuf();
    EXPECT_NE(report.str().find("LeakSanitizer"), std::string::npos) << report.str();
}

// Without them the kernel refuses the advice to use them, and nothing moves.
bool SystemHasLargePages() { return std::filesystem::exists("/sys/kernel/mm/transparent_hugepage/enabled"); }

TEST(LargePagesTest, MovesAStretchKeepingEachWordAndRefusesOneNotOnTheirBoundaries)
{
    constexpr std::size_t Size = 2 * hostprogram::LargePageBytes;
    void* mapped =
        ::mmap(nullptr, Size + hostprogram::LargePageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(mapped) + hostprogram::LargePageBytes - 1) &
                                 ~(hostprogram::LargePageBytes - 1);
    auto* words = reinterpret_cast<std::uint64_t*>(begin);
    constexpr std::size_t Words = Size / sizeof(std::uint64_t);
    for (std::size_t i = 0; i < Words; ++i)
        words[i] = i * 0x9e3779b97f4a7c15u;
    EXPECT_FALSE(hostprogram::move_into_large_pages(begin + 4096, begin + Size));
    EXPECT_FALSE(hostprogram::move_into_large_pages(begin, begin));
    EXPECT_EQ(hostprogram::move_into_large_pages(begin, begin + Size), SystemHasLargePages());
    std::size_t changed = 0;
    for (std::size_t i = 0; i < Words; ++i)
        changed += words[i] != i * 0x9e3779b97f4a7c15u;
    EXPECT_EQ(changed, 0u);
    words[Words - 1] = 7;
    EXPECT_EQ(words[Words - 1], 7u);
    ::munmap(mapped, Size + hostprogram::LargePageBytes);
}

// A block that only a global of the test program holds.
char* volatile ServeTestHeld = nullptr;

struct SettledServer {
    std::string requests, answers, leakErr, holdErr;
    bool largePages;
};

// Settles, serves a run that drops blocks and one that keeps a block in a
// global, and ends with 0 if the first failed with a leak report and the
// second passed; what it saw goes to stderr.
[[noreturn]] void ServeSettled(const SettledServer& server)
{
    const std::size_t moved = hostprogram::settle_in_large_pages();
    std::string problem;
    const int served = hostprogram::serve(
        server.requests, server.answers,
        [](const std::vector<std::string>& words) {
            if (words[0] == "leak")
                ServeTestDropBlocks();
            else
                ServeTestHeld = new char[24];
            return 0;
        },
        problem);
    std::ifstream answered(server.answers);
    std::string leaked, held;
    std::getline(answered, leaked);
    std::getline(answered, held);
    std::stringstream leakReport, holdReport;
    leakReport << std::ifstream(server.leakErr).rdbuf();
    holdReport << std::ifstream(server.holdErr).rdbuf();
    std::fprintf(stderr, "moved %zu bytes; served %d %s; answers %s, %s\n%s", moved, served, problem.c_str(),
                 leaked.c_str(), held.c_str(), holdReport.str().c_str());
    const bool found = leaked != "0" && leakReport.str().find("LeakSanitizer") != std::string::npos;
    std::_Exit((moved > 0 || !server.largePages) && served == 0 && found && held == "0" ? 0 : 1);
}

// A server that moved its data into large pages, the test program's data
// included: its runs' leak checks still find what a run dropped, and still
// see every block a global holds (the test program's own state among them),
// which a lost or garbled page would report as leaked. In a child of its own,
// so that the rest of the suite runs in the process as loading left it.
TEST_F(RequestReaderTest, ARunOfAServerInLargePagesFindsALeakAndWhatGlobalsHold)
{
    const std::string out = m_folder.File("settled.out");
    SettledServer server;
    server.leakErr = m_folder.File("settled-leak.err");
    server.holdErr = m_folder.File("settled-hold.err");
    server.answers = m_folder.File("settled.answers");
    server.requests =
        Write(RequestBytes({out, server.leakErr, "1", "leak"}) + RequestBytes({out, server.holdErr, "1", "hold"}));
    server.largePages = SystemHasLargePages();
    EXPECT_EXIT(ServeSettled(server), testing::ExitedWithCode(0), "");
}

} // namespace
