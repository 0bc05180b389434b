#include "scribe/Journal.hxx"

#include <map>
#include <memory>

#include "standin/Standin.hxx"

namespace {

struct JournalState {
    std::map<std::string, std::unique_ptr<Velkor::JAM::Interface>> interfaces;
    std::map<std::pair<std::string, int>, scribe::Handler> handlers;
    std::map<std::pair<std::string, int>, scribe::Handler> defaults;
    int pauses = 0;
};

JournalState& journal()
{
    static JournalState state;
    return state;
}

const int journalResetHook = [] {
    standin::on_reset([] {
        journal().handlers.clear();
        journal().pauses = 0;
    });
    return 0;
}();

Velkor::JAM::Interface* lookup_interface(const char* name, bool journalled, const char* call)
{
    std::string key = std::string(journalled ? "J:" : "U:") + (name ? name : "");
    auto& slot = journal().interfaces[key];
    if (!slot)
        slot = std::make_unique<Velkor::JAM::Interface>(name ? name : "", journalled);
    standin::record(call, standin::args(name));
    return slot.get();
}

} // namespace

namespace scribe {

void set_handler(const std::string& name, int number, Handler handler)
{
    journal().handlers[{name, number}] = std::move(handler);
}

void set_default_handler(const std::string& name, int number, Handler handler)
{
    journal().defaults[{name, number}] = std::move(handler);
}

int pause_depth() { return journal().pauses; }

std::string argument_text(const Velkor::JAM::Argument& argument)
{
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>)
                return standin::arg_text(value);
            else if constexpr (std::is_same_v<T, const char*>)
                return standin::arg_text(value);
            else if constexpr (std::is_pointer_v<T>)
                return "out";
            else
                return standin::arg_text(value);
        },
        argument);
}

const char* text_argument(const std::vector<Velkor::JAM::Argument>& arguments, std::size_t at)
{
    if (const auto* text = argument<const char*>(arguments, at))
        return *text ? *text : "";
    if (const auto* text = argument<std::string>(arguments, at))
        return text->c_str();
    return nullptr;
}

} // namespace scribe

namespace Velkor::JAM {

int Interface::Call(int number, std::vector<Argument> arguments)
{
    std::string text;
    for (const auto& argument : arguments)
        text += (text.empty() ? "" : ", ") + scribe::argument_text(argument);
    std::string call = (m_journalled ? "JAM:" : "JAM(unjournalled):") + m_name + " " + std::to_string(number);
    auto& state = journal();
    const scribe::Handler* handler = nullptr;
    if (auto found = state.handlers.find({m_name, number}); found != state.handlers.end())
        handler = &found->second;
    else if (auto fallback = state.defaults.find({m_name, number}); fallback != state.defaults.end())
        handler = &fallback->second;
    int result = 0;
    try {
        if (handler)
            result = (*handler)(arguments);
    } catch (...) {
        // A call that raised was still made.
        standin::record(call, text, "raised");
        throw;
    }
    standin::record(call, text, std::to_string(result));
    return result;
}

Interface* ClassInitializer::GetJournalledInterface(const char* name)
{
    return lookup_interface(name, true, "JAM::ClassInitializer::GetJournalledInterface");
}

Interface* ClassInitializer::GetUnjournalledInterface(const char* name)
{
    return lookup_interface(name, false, "JAM::ClassInitializer::GetUnjournalledInterface");
}

JournalPauser::JournalPauser() = default;

void JournalPauser::AddPause()
{
    standin::record("JAM::JournalPauser::AddPause");
    ++journal().pauses;
}

void JournalPauser::RemovePause()
{
    standin::record("JAM::JournalPauser::RemovePause");
    if (journal().pauses > 0)
        --journal().pauses;
}

} // namespace Velkor::JAM
