// What a tessaro-host server reads as requests: the runs' output paths and
// command lines, within their bounds, and what it refuses; how its runs end.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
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

} // namespace
