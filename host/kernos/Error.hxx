// Host errors: coded exceptions, raising, notes, assertions.
#pragma once

#include <exception>
#include <string>
#include <vector>

namespace Velkor::Error {

class Exception : public std::exception {
public:
    Exception(int code, std::string message);
    int askCode() const { return m_code; }
    const char* what() const noexcept override { return m_message.c_str(); }
    // The log message the raiser gave, formatted.
    const std::string& askSyslogMessage() const { return m_message; }
    // Handlers add their own source position as the error passes through.
    void AddLocation(const char* path, int line);
    const std::vector<std::string>& askLocations() const { return m_locations; }
    // Marks the error as already shown to the user, so that no later handler shows it again.
    void SetReported(bool reported);
    bool IsReported() const { return m_reported; }

private:
    int m_code;
    bool m_reported = false;
    std::string m_message;
    std::vector<std::string> m_locations;
};

// An internal fault of the library: the real host stops; the stand-in throws
// this so that a test can see it.
class InternalFault : public Exception {
public:
    using Exception::Exception;
};

struct Severe {
    // Turns any standard exception into a host exception (code kept if it is one).
    static Exception Convert(const std::exception& error);
};

// Code of an error that is not a host error.
constexpr int UnknownErrorCode = 3;

} // namespace Velkor::Error

extern int MACH__checking_level;

[[noreturn]] void ERROR_raise(const char* path, int line, int code, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void ERROR_note(const char* path, int line, const char* format, ...) __attribute__((format(printf, 3, 4)));
[[noreturn]] void ERROR_internal(const char* path, int line, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void ERROR_assertion_failed(const char* path, int line, const char* expression);
void ERROR_lprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
int ERROR_ask_base(int code);
const char* ERROR_ask_fail_message(int code);
const char* ERROR_decode(int code);
// The message of the last error raised ("" when none was).
const char* ERROR_ask_last_error();
