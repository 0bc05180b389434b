/*
 * Answers file selection calls from a queue that script_filebox fills, and logs each call.
 * BUI_create_filebox takes one queued answer per call and falls back to Cancel once the queue is
 * empty. The folder functions do not touch the queue, and the two setters only log their
 * arguments.
 */
#include "forma/FileBox.hxx"

#include <cstring>
#include <deque>
#include <utility>

#include "standin/Standin.hxx"

namespace {

std::deque<std::pair<bool, std::string>>& fileBoxAnswers()
{
    static std::deque<std::pair<bool, std::string>> answers;
    return answers;
}

const int fileBoxResetHook = [] {
    standin::on_reset([] { fileBoxAnswers().clear(); });
    return 0;
}();

} // namespace

namespace {
// Its answer is the user's choice: it can only raise.
const standin::RaisingCalls fileBoxRaisingCalls{"BUI_create_filebox"};
} // namespace

int BUI_create_filebox(int type, const char* prompt, const char* title, char* name)
{
    static_cast<void>(standin::scripted_failure("BUI_create_filebox", standin::args(type, prompt, title)));
    std::pair<bool, std::string> answer{false, ""};
    if (!fileBoxAnswers().empty()) {
        answer = fileBoxAnswers().front();
        fileBoxAnswers().pop_front();
    }
    // An OK with a null `name` still answers 0, and its path is dropped.
    if (answer.first && name) {
        // strncpy adds no terminator when the path has 255 characters or more, so the last byte is
        // set by hand.
        std::strncpy(name, answer.second.c_str(), PART_file_name_size - 1);
        name[PART_file_name_size - 1] = '\0';
    }
    standin::record("BUI_create_filebox", standin::args(type, prompt, title), answer.first ? "OK" : "Cancel");
    return answer.first ? 0 : 1;
}

void bui_Util_ExtractDirName(const char* path, char* directory)
{
    const std::string whole = path ? path : "";
    // Either separator counts: "C:\parts/a.prt" gives "C:\parts", while "a.prt" and "/a.prt" both
    // give "".
    const std::string::size_type slash = whole.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? "" : whole.substr(0, slash);
    if (directory) {
        std::strncpy(directory, folder.c_str(), PART_file_name_size - 1);
        directory[PART_file_name_size - 1] = '\0';
    }
    standin::record("bui_Util_ExtractDirName", standin::args(path), standin::arg_text(folder));
}

void bui_Util_SetDFRPath(int type, const char* directory)
{
    standin::record("bui_Util_SetDFRPath", standin::args(type, directory));
}

void bui_Util_SetDFRFilterPath(int type, const char* directory)
{
    standin::record("bui_Util_SetDFRFilterPath", standin::args(type, directory));
}

namespace forma {

void script_filebox(bool ok, const std::string& path) { fileBoxAnswers().emplace_back(ok, path); }

} // namespace forma
