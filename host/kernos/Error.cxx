/*
 * Formats error messages, records them and, for raised errors and internal faults, throws them as
 * exceptions that carry a code and source positions. ERROR_raise also stores its message for
 * ERROR_ask_last_error, which the other reporting calls leave alone. Fail messages and decode
 * texts come from tables filled through the kernos setters. A reset empties the tables and the
 * last message and sets the checking level back to 0.
 */
#include "kernos/Error.hxx"

#include <cstdarg>
#include <cstdio>
#include <map>

#include "kernos/Control.hxx"
#include "standin/Standin.hxx"

int MACH__checking_level = 0;

namespace {

// As a function-local static the map is built on first use, so it can be used while other files'
// static objects are still being initialised.
std::map<int, std::string>& failMessages()
{
    static std::map<int, std::string> messages;
    return messages;
}

// Texts a test or scenario gave ERROR_decode, by code.
std::map<int, std::string>& decodeTexts()
{
    static std::map<int, std::string> texts;
    return texts;
}

// The message of the last error raised, which the host keeps for its error displays.
std::string& lastErrorMessage()
{
    static std::string message;
    return message;
}

// The initialiser registers the reset at program start; its value carries no information.
const int errorResetHook = [] {
    standin::on_reset([] {
        failMessages().clear();
        decodeTexts().clear();
        lastErrorMessage().clear();
        MACH__checking_level = 0;
    });
    return 0;
}();

// Formats in two passes: the first measures, the second writes into a string of just that size. A
// null format, a formatting failure or an empty result gives an empty string.
std::string format_text(const char* format, va_list args)
{
    if (!format)
        return {};
    // The measuring pass uses up its argument list, so it works on a copy and leaves `args` for
    // the writing pass.
    va_list copy;
    va_copy(copy, args);
    int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    // The size passed includes the terminator, which lands on the null that std::string keeps
    // after its last character.
    if (size > 0)
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    return text;
}

std::string where(const char* path, int line) { return std::string(path ? path : "?") + ":" + std::to_string(line); }

} // namespace

namespace Velkor::Error {

Exception::Exception(int code, std::string message) : m_code(code), m_message(std::move(message)) {}

void Exception::AddLocation(const char* path, int line) { m_locations.push_back(where(path, line)); }

void Exception::SetReported(bool reported)
{
    standin::record("Error::Exception::SetReported", standin::args(m_code, reported));
    m_reported = reported;
}

// A host error is copied as an Exception with its code, locations and reported mark; the copy does
// not keep a derived type such as InternalFault. Other exceptions get UnknownErrorCode and their
// what() text.
Exception Severe::Convert(const std::exception& error)
{
    if (const auto* hostError = dynamic_cast<const Exception*>(&error))
        return *hostError;
    return Exception(UnknownErrorCode, error.what());
}

} // namespace Velkor::Error

// The pointer refers to the shared string, so its text changes with the next ERROR_raise or reset;
// a caller that needs it longer must copy it.
const char* ERROR_ask_last_error()
{
    standin::record("ERROR_ask_last_error", {}, lastErrorMessage());
    return lastErrorMessage().c_str();
}

namespace kernos {
void set_fail_message(int code, const std::string& message) { failMessages()[code] = message; }
void set_decode_text(int code, const std::string& text) { decodeTexts()[code] = text; }
} // namespace kernos

// The message is recorded and stored before the throw, so both remain even when a handler discards
// the exception. The raising position becomes the first location, ahead of those that handlers
// add.
void ERROR_raise(const char* path, int line, int code, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string message = format_text(format, args);
    va_end(args);
    standin::record("ERROR_raise", standin::args(code, format), message);
    lastErrorMessage() = message;
    Velkor::Error::Exception error(code, message);
    error.AddLocation(path, line);
    throw error;
}

void ERROR_note(const char* path, int line, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string message = format_text(format, args);
    va_end(args);
    standin::record("ERROR_note", standin::args(where(path, line)), message);
}

// Throws with code 0 and does not change the last error message.
void ERROR_internal(const char* path, int line, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string message = format_text(format, args);
    va_end(args);
    standin::record("ERROR_internal", standin::args(where(path, line)), message);
    Velkor::Error::InternalFault fault(0, message);
    fault.AddLocation(path, line);
    throw fault;
}

// Records the failed expression and returns, so execution goes on after the assertion.
void ERROR_assertion_failed(const char* path, int line, const char* expression)
{
    standin::record("ERROR_assertion_failed", standin::args(where(path, line)), expression ? expression : "");
}

void ERROR_lprintf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string message = format_text(format, args);
    va_end(args);
    standin::record("ERROR_lprintf", {}, message);
}

// Host error codes come in modules of ten thousand; the base names the module.
int ERROR_ask_base(int code) { return code - code % 10000; }

const char* ERROR_ask_fail_message(int code)
{
    standin::record("ERROR_ask_fail_message", standin::args(code));
    // Uses find() because operator[] would add an empty entry for each code asked about.
    auto found = failMessages().find(code);
    return found == failMessages().end() ? "" : found->second.c_str();
}

// Answers the text set for the code, or else one such as "Error 950001".
const char* ERROR_decode(int code)
{
    // Keeps the answered strings alive after the return. With one entry per code, decoding another
    // code leaves an earlier pointer valid; decoding the same code again rewrites its text.
    static std::map<int, std::string> texts;
    standin::record("ERROR_decode", standin::args(code));
    auto& text = texts[code];
    auto set = decodeTexts().find(code);
    text = set != decodeTexts().end() ? set->second : "Error " + std::to_string(code);
    return text.c_str();
}
