/*
 * Edits, compares and converts C strings for callers that may pass null. The blank removers work
 * in place, the upper-casing fills a new SM_alloc block, and the formatter hands its variable
 * arguments on to STR_vsnprintf. Every function but the formatter logs its call; the in-place ones
 * log before they change the text, so the record shows it as given.
 */
#include "kernos/Strings.hxx"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kernos/Format.hxx"
#include "kernos/Memory.hxx"
#include "standin/Standin.hxx"

void VQ_STRING_remove_lead_blanks(char* text)
{
    standin::record("VQ_STRING_remove_lead_blanks", standin::args(text));
    if (!text)
        return;
    const std::size_t blanks = std::strspn(text, " \t");
    // Source and target overlap, hence memmove; the + 1 takes the terminator along. Two blanks
    // before "ab" move 3 bytes.
    std::memmove(text, text + blanks, std::strlen(text + blanks) + 1);
}

void VQ_STRING_remove_end_blanks(char* text)
{
    standin::record("VQ_STRING_remove_end_blanks", standin::args(text));
    if (!text)
        return;
    std::size_t length = std::strlen(text);
    // The length test ends the loop on an all-blank text before text[-1] would be read.
    while (length > 0 && (text[length - 1] == ' ' || text[length - 1] == '\t'))
        text[--length] = '\0';
}

int TEXT_atoi(const char* text)
{
    const int number = text ? std::atoi(text) : 0;
    standin::record("TEXT_atoi", standin::args(text), std::to_string(number));
    return number;
}

bool TEXT_is_equal(const char* first, const char* second)
{
    // strcmp needs two real texts; with a null among them the pointers are compared.
    const bool equal = first && second ? std::strcmp(first, second) == 0 : first == second;
    standin::record("TEXT_is_equal", standin::args(first, second), standin::arg_text(equal));
    return equal;
}

char* VQ_STRING_upper_case(const char* text)
{
    standin::record("VQ_STRING_upper_case", standin::args(text));
    if (!text)
        return nullptr;
    const std::size_t length = std::strlen(text);
    auto* copy = static_cast<char*>(SM_alloc(length + 1));
    // Runs up to and including `length`, so the terminator is copied too.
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
