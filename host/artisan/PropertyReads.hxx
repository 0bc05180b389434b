// Reading a builder's named property, which a bound widget writes, with the
// value the builder answers while nothing was written.
#pragma once

#include <string>
#include <variant>

#include "artisan/Builder.hxx"

namespace Velkor::CamBuilder {

inline int IntProperty(const JAX_BASE_BUILDER& builder, const std::string& name, int unset)
{
    const JAX_BASE_BUILDER::PropertyValue value = builder.GetProperty(name);
    if (const int* integer = std::get_if<int>(&value))
        return *integer;
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? 1 : 0;
    return unset;
}

inline bool FlagProperty(const JAX_BASE_BUILDER& builder, const std::string& name, bool unset)
{
    return IntProperty(builder, name, unset ? 1 : 0) != 0;
}

// An object tag a builder holds, 0 when unset.
inline OM::tag_t TagProperty(const JAX_BASE_BUILDER& builder, const std::string& name)
{
    return static_cast<OM::tag_t>(IntProperty(builder, name, 0));
}

inline double DoubleProperty(const JAX_BASE_BUILDER& builder, const std::string& name, double unset)
{
    const JAX_BASE_BUILDER::PropertyValue value = builder.GetProperty(name);
    if (const double* number = std::get_if<double>(&value))
        return *number;
    if (const int* integer = std::get_if<int>(&value))
        return *integer;
    return unset;
}

} // namespace Velkor::CamBuilder
