#include "forma/PartFiles.hxx"

#include <algorithm>
#include <cstring>
#include <deque>
#include <set>
#include <utility>

#include "standin/Standin.hxx"

namespace {

struct PartFilesState {
    std::deque<std::pair<int, std::string>> answers;
    std::set<std::string> loadable;
    std::vector<std::string> loaded;
};

PartFilesState& TheState()
{
    static PartFilesState state;
    return state;
}

// What the user loaded during a test goes with the reset.
const bool partFilesResetHook = [] {
    standin::on_reset([] { TheState() = PartFilesState{}; });
    return true;
}();

} // namespace

int UI_file_box(const char* cue, const char* title, const char* filter, char* name, int size)
{
    PartFilesState& state = TheState();
    std::pair<int, std::string> answer{2, ""};  // plain default: Cancel
    if (!state.answers.empty()) {
        answer = state.answers.front();
        state.answers.pop_front();
    }
    if (name && size > 0) {
        std::strncpy(name, answer.second.c_str(), static_cast<std::size_t>(size) - 1);
        name[size - 1] = '\0';
    }
    standin::record("UI_file_box", standin::args(cue, title, filter), std::to_string(answer.first));
    return answer.first;
}

int BASE_open_part_quietly(const char* fileName)
{
    PartFilesState& state = TheState();
    const std::string name = fileName ? fileName : "";
    const int result = state.loadable.count(name) ? 0 : 1;
    // A part loaded again is still one part of the session.
    if (result == 0 && std::find(state.loaded.begin(), state.loaded.end(), name) == state.loaded.end())
        state.loaded.push_back(name);
    standin::record("BASE_open_part_quietly", standin::args(fileName), std::to_string(result));
    return result;
}

std::vector<std::string> BASE_ask_loaded_parts() { return TheState().loaded; }

namespace forma {

void script_file_box(int button, const std::string& name) { TheState().answers.emplace_back(button, name); }
void set_loadable(const std::string& fileName, bool loadable)
{
    if (loadable)
        TheState().loadable.insert(fileName);
    else
        TheState().loadable.erase(fileName);
}

} // namespace forma
