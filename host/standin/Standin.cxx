#include "standin/Standin.hxx"

#include <map>
#include <deque>

#include "kernos/OM.hxx"

namespace standin {

namespace {

struct State {
    std::vector<LogEntry> log;
    std::map<std::string, std::deque<int>> answers;
    std::vector<std::function<void()>> resetHooks;
};

State& state()
{
    static State instance;
    return instance;
}

} // namespace

void record(std::string call, std::string args, std::string result)
{
    state().log.push_back({std::move(call), std::move(args), std::move(result)});
}

const std::vector<LogEntry>& log() { return state().log; }

std::vector<LogEntry> calls(std::string_view name)
{
    std::vector<LogEntry> found;
    for (const auto& entry : state().log)
        if (entry.call == name)
            found.push_back(entry);
    return found;
}

std::size_t count(std::string_view name) { return calls(name).size(); }

void reset()
{
    state().log.clear();
    state().answers.clear();
    for (const auto& hook : state().resetHooks)
        hook();
}

void on_reset(std::function<void()> hook) { state().resetHooks.push_back(std::move(hook)); }

void script_answer(const std::string& call, int answer) { state().answers[call].push_back(answer); }

int next_answer(const std::string& call, int fallback)
{
    auto found = state().answers.find(call);
    if (found == state().answers.end() || found->second.empty())
        return fallback;
    int answer = found->second.front();
    found->second.pop_front();
    return answer;
}

int next_modal_answer(const std::string& call, int fallback)
{
    auto modal = state().answers.find("modal");
    if (modal != state().answers.end() && !modal->second.empty())
        return next_answer("modal", fallback);
    return next_answer(call, fallback);
}

std::string describe(const Velkor::OM::Object* object)
{
    if (!object)
        return "null";
    const char* name = OM_ask_class_name(object->GetClassId());
    return std::string(name ? name : "?") + "#" + std::to_string(OM_ask_object_tag(object));
}

} // namespace standin
