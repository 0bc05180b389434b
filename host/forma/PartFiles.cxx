/*
 * Plays the file boxes and the part loader on one shared state. The two boxes take their answers
 * from separate queues, one answer per call. A name must be loadable before BASE_open_part_quietly
 * puts it in the loaded list, and PART_unload_single_part takes it out again. add_part_file ties a
 * name to a tag, and lookups between the two go through that table.
 */
#include "forma/PartFiles.hxx"

#include <algorithm>
#include <cstring>
#include <deque>
#include <set>
#include <utility>

#include "standin/Standin.hxx"

namespace {

// Being loadable, being loaded and having a tag are separate facts about a file name: set_loadable
// gives no tag, and a file with a tag is not loaded until it is opened.
struct PartFilesState {
    std::deque<std::pair<int, std::string>> answers;
    std::set<std::string> loadable;
    std::vector<std::string> loaded;
    std::deque<std::pair<int, std::string>> partDialogAnswers;
    // Part files with tags of their own, and whether each has a setup.
    std::vector<std::pair<std::string, Velkor::OM::tag_t>> files;
    std::set<Velkor::OM::tag_t> manufacturing;
};

PartFilesState& TheState()
{
    static PartFilesState state;
    return state;
}

// What the user loaded during a test goes with the reset.
const bool partFilesResetHook = [] {
    // Replacing the whole state also drops the tag table, so tag numbering starts over.
    standin::on_reset([] { TheState() = PartFilesState{}; });
    return true;
}();

} // namespace

namespace {
const standin::FailingCalls partFileFailingCalls{"BASE_open_part_quietly", "PART_unload_single_part"};
// Their answer is the user's choice: they can only raise.
const standin::RaisingCalls partFileRaisingCalls{"UI_file_box", "REPLACE_open_part_file_dialog"};
} // namespace

int UI_file_box(const char* cue, const char* title, const char* filter, char* name, int size)
{
    static_cast<void>(standin::scripted_failure("UI_file_box", standin::args(cue, title, filter)));
    PartFilesState& state = TheState();
    std::pair<int, std::string> answer{2, ""};  // plain default: Cancel
    if (!state.answers.empty()) {
        answer = state.answers.front();
        state.answers.pop_front();
    }
    // A Cancel writes too: the default answer leaves an empty string in the buffer. With size 5,
    // "part.prt" arrives as "part".
    if (name && size > 0) {
        std::strncpy(name, answer.second.c_str(), static_cast<std::size_t>(size) - 1);
        name[size - 1] = '\0';
    }
    standin::record("UI_file_box", standin::args(cue, title, filter), std::to_string(answer.first));
    return answer.first;
}

int BASE_open_part_quietly(const char* fileName)
{
    // A nonzero scripted result ends the call here, before the loaded list can change.
    if (const int refused = standin::scripted_failure("BASE_open_part_quietly", standin::args(fileName)))
        return refused;
    PartFilesState& state = TheState();
    const std::string name = fileName ? fileName : "";
    // The name must match a loadable entry exactly; a null one is looked up as "".
    const int result = state.loadable.count(name) ? 0 : 1;
    // A part loaded again is still one part of the session.
    if (result == 0 && std::find(state.loaded.begin(), state.loaded.end(), name) == state.loaded.end())
        state.loaded.push_back(name);
    standin::record("BASE_open_part_quietly", standin::args(fileName), std::to_string(result));
    return result;
}

std::vector<std::string> BASE_ask_loaded_parts() { return TheState().loaded; }

int REPLACE_open_part_file_dialog(const char* title, char* name, int mode)
{
    static_cast<void>(standin::scripted_failure("REPLACE_open_part_file_dialog", standin::args(title, mode)));
    PartFilesState& state = TheState();
    // Cancel is 1 in this dialog, whereas UI_file_box answers 2 for it.
    std::pair<int, std::string> answer{1, ""};
    if (!state.partDialogAnswers.empty()) {
        answer = state.partDialogAnswers.front();
        state.partDialogAnswers.pop_front();
    }
    // Only answers 2 and 3 carry a file; with others the caller's buffer keeps its content.
    if (name && (answer.first == 2 || answer.first == 3)) {
        std::strncpy(name, answer.second.c_str(), PART_file_name_size - 1);
        name[PART_file_name_size - 1] = '\0';
    }
    standin::record("REPLACE_open_part_file_dialog", standin::args(title, mode), std::to_string(answer.first));
    return answer.first;
}

Velkor::OM::tag_t PART_ask_loaded_part(const char* fileName)
{
    PartFilesState& state = TheState();
    const std::string name = fileName ? fileName : "";
    Velkor::OM::tag_t part = 0;
    // A tag is given just for a file in the loaded list. If the name was added twice, the later
    // tag wins, because the loop does not stop at the first match.
    if (std::find(state.loaded.begin(), state.loaded.end(), name) != state.loaded.end())
        for (const auto& [file, tag] : state.files)
            if (file == name)
                part = tag;
    standin::record("PART_ask_loaded_part", standin::args(fileName), std::to_string(part));
    return part;
}

std::string PART_ask_part_file_name(Velkor::OM::tag_t part)
{
    // The search goes by tag alone, so it also answers for a file that is not loaded.
    for (const auto& [file, tag] : TheState().files)
        if (tag == part)
            return file;
    return {};
}

int PART_unload_single_part(Velkor::OM::tag_t part, int reason)
{
    if (const int refused = standin::scripted_failure("PART_unload_single_part", standin::args(part, reason)))
        return refused;
    PartFilesState& state = TheState();
    const std::string name = PART_ask_part_file_name(part);
    const auto found = std::find(state.loaded.begin(), state.loaded.end(), name);
    // A tag without a file gives an empty name, which is refused even if "" stands in the loaded
    // list.
    const int result = name.empty() || found == state.loaded.end() ? 1 : 0;
    // The file stays loadable and keeps its tag, so it can be opened again.
    if (result == 0)
        state.loaded.erase(found);
    standin::record("PART_unload_single_part", standin::args(part, reason), std::to_string(result));
    return result;
}

namespace forma {

void script_file_box(int button, const std::string& name) { TheState().answers.emplace_back(button, name); }
void set_loadable(const std::string& fileName, bool loadable)
{
    // This decides later loads only: a part already loaded stays in the loaded list.
    if (loadable)
        TheState().loadable.insert(fileName);
    else
        TheState().loadable.erase(fileName);
}

void script_part_file_dialog(int answer, const std::string& name)
{
    TheState().partDialogAnswers.emplace_back(answer, name);
}

Velkor::OM::tag_t add_part_file(const std::string& fileName, bool manufacturing)
{
    PartFilesState& state = TheState();
    // Entries leave the table only on a reset, so the count gives a fresh tag: the first file gets
    // 0x7E000200, the third 0x7E000202.
    const auto tag = static_cast<Velkor::OM::tag_t>(0x7E000200u + state.files.size());
    state.files.emplace_back(fileName, tag);
    state.loadable.insert(fileName);
    if (manufacturing)
        state.manufacturing.insert(tag);
    return tag;
}

bool has_manufacturing(Velkor::OM::tag_t part) { return TheState().manufacturing.count(part) != 0; }

} // namespace forma
