/*
 * Lays out a pointer table and the text it points to in a single allocation.
 */
#include "kinema/StringArrays.hxx"

#include <cstring>
#include <string>

#include "kernos/Memory.hxx"
#include "standin/Standin.hxx"

char** SV_KIM_alloc_string_array(int count, int width)
{
    standin::record("SV_KIM_alloc_string_array", standin::args(count, width));
    if (count < 1 || width < 1)
        return nullptr;
    const std::size_t lines = static_cast<std::size_t>(count);
    const std::size_t bytes = static_cast<std::size_t>(width);
    auto* block = static_cast<char*>(SM_alloc(lines * sizeof(char*) + lines * bytes));
    auto** array = reinterpret_cast<char**>(block);
    // For 3 lines of 10 bytes and 8-byte pointers the text starts at byte 24, the lines at 24, 34
    // and 44, and the block has 54 bytes.
    char* text = block + lines * sizeof(char*);
    std::memset(text, 0, lines * bytes);
    for (std::size_t i = 0; i < lines; ++i)
        array[i] = text + i * bytes;
    return array;
}
