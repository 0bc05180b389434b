// The stand-in host's own inspection surface: one log of every call the
// library makes into the host, scripted answers for queries and modal
// dialogs, and a reset that returns the host to its plain defaults.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Velkor::OM {
class Object;
}

namespace standin {

struct LogEntry {
    std::string call;
    std::string args;
    std::string result;
};

void record(std::string call, std::string args = {}, std::string result = {});
const std::vector<LogEntry>& log();
std::vector<LogEntry> calls(std::string_view name);
std::size_t count(std::string_view name);

// Clears the log, scripted answers, flags and overrides of every host
// library (each registers its own part with on_reset). Objects and the
// class registry are real state and stay.
void reset();
void on_reset(std::function<void()> hook);

// Scripted answers: the next answer queued for a call, else the fallback.
void script_answer(const std::string& call, int answer);
int next_answer(const std::string& call, int fallback);
// What the user answers in the next modal interaction of any kind (a message
// box, a dialog run modally, a confirmation): answers queued for "modal"
// come first, in order, then those queued for the call itself.
int next_modal_answer(const std::string& call, int fallback);

// Text of one argument as the log shows it.
std::string describe(const Velkor::OM::Object* object);
inline std::string arg_text(const char* text) { return text ? "\"" + std::string(text) + "\"" : "null"; }
inline std::string arg_text(char* text) { return arg_text(static_cast<const char*>(text)); }
inline std::string arg_text(const std::string& text) { return "\"" + text + "\""; }
inline std::string arg_text(bool value) { return value ? "true" : "false"; }
inline std::string arg_text(std::nullptr_t) { return "null"; }
template <class T>
std::string arg_text(const T& value)
{
    // A pointer to a class must be complete here, or an object would be
    // logged as a bare pointer in one unit and by name in another.
    if constexpr (std::is_pointer_v<T> && std::is_class_v<std::remove_cv_t<std::remove_pointer_t<T>>>)
        static_assert(sizeof(std::remove_pointer_t<T>) > 0, "include the class before logging a pointer to it");
    if constexpr (std::is_convertible_v<T, const Velkor::OM::Object*>) {
        return describe(value);
    } else if constexpr (std::is_pointer_v<T>) {
        return value ? "ptr" : "null";
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

template <class... Args>
std::string args(const Args&... values)
{
    std::string text;
    ((text += (text.empty() ? "" : ", ") + arg_text(values)), ...);
    return text;
}

} // namespace standin
