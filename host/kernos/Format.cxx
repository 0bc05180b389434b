/*
 * Formats text into host memory or a caller's buffer. SM_sprintf and NLM_format_string share one
 * helper that measures before it allocates; TEXT_format_host_string does its own replacement of %U
 * and %% and does not go through printf.
 */
#include "kernos/Format.hxx"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "kernos/Memory.hxx"
#include "standin/Standin.hxx"

namespace {

// Answers null when the format cannot be processed, and otherwise a block one byte longer than the
// text, for the terminator.
char* formatted(const char* format, std::va_list arguments)
{
    std::va_list counting;
    // Measuring consumes an argument list, so it gets a copy and the original stays usable for
    // writing.
    va_copy(counting, arguments);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int length = std::vsnprintf(nullptr, 0, format, counting);
    va_end(counting);
    if (length < 0)
        return nullptr;
    auto* text = static_cast<char*>(SM_alloc(static_cast<std::size_t>(length) + 1));
    std::vsnprintf(text, static_cast<std::size_t>(length) + 1, format, arguments);
#pragma GCC diagnostic pop
    return text;
}

} // namespace

char* SM_sprintf(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    char* text = formatted(format, arguments);
    va_end(arguments);
    return text;
}

char* NLM_format_string(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    char* text = formatted(format, arguments);
    va_end(arguments);
    standin::record("NLM_format_string", standin::arg_text(text));
    return text;
}

// The result is the length the whole text needs, so a value of `size` or more means it was cut:
// "hello" with size 4 leaves "hel" and answers 5.
int STR_vsnprintf(char* buffer, std::size_t size, const char* format, std::va_list arguments)
{
    // With no room even for a terminator the call answers -1 and is not recorded.
    if (!buffer || size == 0)
        return -1;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int length = std::vsnprintf(buffer, size, format, arguments);
#pragma GCC diagnostic pop
    // Leaves an empty string after a failure, so the buffer can still be read as text, as the
    // record below does.
    if (length < 0)
        buffer[0] = '\0';
    standin::record("STR_vsnprintf", standin::args(static_cast<int>(size)), buffer);
    return length;
}

// With the text "A", "50%% of %U" becomes "50% of A". A null format counts as empty, and a null
// text puts nothing in place of %U.
char* TEXT_format_host_string(const char* format, const char* text)
{
    std::string out;
    for (const char* at = format ? format : ""; *at; ++at) {
        // Looking one character ahead stays within the string, because a '%' is followed at least
        // by the terminator. A '%' before any other character is copied unchanged.
        if (at[0] == '%' && (at[1] == 'U' || at[1] == '%')) {
            out += at[1] == 'U' ? (text ? text : "") : "%";
            ++at;
        } else {
            out += *at;
        }
    }
    auto* formatted = static_cast<char*>(SM_alloc(out.size() + 1));
    std::memcpy(formatted, out.c_str(), out.size() + 1);
    standin::record("TEXT_format_host_string", standin::args(format, text), standin::arg_text(formatted));
    return formatted;
}
