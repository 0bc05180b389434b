// Texts cut to a fixed-size record. Labels and titles pass through
// translation, so a cut may fall inside a character: it moves back to the
// start of that character, so the record never ends in half of one.
#pragma once

#include <cstddef>
#include <cstring>

namespace Velkor::CamUI {

// The length of the longest prefix of text[0, length) that ends on a
// character boundary of UTF-8.
inline std::size_t WholeCharactersLength(const char* text, std::size_t length)
{
    std::size_t start = length;
    // A character takes at most four bytes: look back over three continuations.
    while (start > 0 && length - start < 4 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80)
        --start;
    if (start == 0)
        return length;
    const auto lead = static_cast<unsigned char>(text[start - 1]);
    std::size_t bytes = 1;
    if ((lead & 0xE0) == 0xC0)
        bytes = 2;
    else if ((lead & 0xF0) == 0xE0)
        bytes = 3;
    else if ((lead & 0xF8) == 0xF0)
        bytes = 4;
    return start - 1 + bytes > length ? start - 1 : length;
}

// Copies `text` (null: none) into `out` of `size` bytes, terminated, cut to fit.
inline void CopyFittedText(char* out, std::size_t size, const char* text)
{
    if (size == 0)
        return;
    const std::size_t length = text ? WholeCharactersLength(text, strnlen(text, size - 1)) : 0;
    if (length > 0)
        std::memcpy(out, text, length);
    out[length] = '\0';
}

template <std::size_t N>
void CopyFittedText(char (&out)[N], const char* text)
{
    CopyFittedText(out, N, text);
}

// After a formatted write that may have been cut: drops a last character
// left incomplete.
inline void EndAtWholeCharacter(char* text) { text[WholeCharactersLength(text, std::strlen(text))] = '\0'; }

} // namespace Velkor::CamUI
