// The whole part of a real value that a host library or a user gave, as an
// integer: a value no integer holds (out of range, not a number) has none,
// where a plain conversion would be undefined.
#pragma once

#include <limits>
#include <optional>

namespace Velkor::CamUI {

// `value` truncated toward zero, or nothing when an int cannot hold it.
inline std::optional<int> WholeNumber(double value)
{
    // Both bounds are exact doubles; a NaN fails both comparisons.
    constexpr double below = static_cast<double>(std::numeric_limits<int>::min()) - 1.0;
    constexpr double above = static_cast<double>(std::numeric_limits<int>::max()) + 1.0;
    if (!(value > below && value < above))
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace Velkor::CamUI
