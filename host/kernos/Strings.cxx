#include "kernos/Strings.hxx"

#include <cstdarg>
#include <cstring>

#include "kernos/Format.hxx"
#include "kernos/Memory.hxx"
#include "standin/Standin.hxx"

char* VQ_STRING_upper_case(const char* text)
{
    standin::record("VQ_STRING_upper_case", standin::args(text));
    if (!text)
        return nullptr;
    const std::size_t length = std::strlen(text);
    auto* copy = static_cast<char*>(SM_alloc(length + 1));
    for (std::size_t i = 0; i <= length; ++i)
        copy[i] = text[i] >= 'a' && text[i] <= 'z' ? static_cast<char>(text[i] - 'a' + 'A') : text[i];
    return copy;
}

int STR_snprintf(char* buffer, std::size_t size, const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const int length = STR_vsnprintf(buffer, size, format, arguments);
    va_end(arguments);
    return length;
}
