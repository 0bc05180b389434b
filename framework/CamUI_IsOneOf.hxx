// Whether a value is one of a few allowed ones: item codes, types and states
// that the dialogs compare with short fixed lists, written once.
#pragma once

#include <cstddef>
#include <initializer_list>

namespace Velkor::CamUI {

constexpr bool IsOneOf(int value, std::initializer_list<int> values)
{
    for (int allowed : values)
        if (allowed == value)
            return true;
    return false;
}

// The same for a named table, e.g. the item ids a dialog level answers itself.
template <std::size_t N>
constexpr bool IsOneOf(int value, const int (&values)[N])
{
    for (int allowed : values)
        if (allowed == value)
            return true;
    return false;
}

} // namespace Velkor::CamUI
