/*
 * Reads and writes a builder's named properties as plain bool and int values over the builder's
 * variant-typed store. Setters log the call before they touch the builder, getters after the read,
 * so that the answer is in the record. A null builder or name is still logged; the setter then
 * does nothing and the getter answers false or 0.
 */
#include "frameset/PropertyFramework.hxx"

#include <variant>

#include "artisan/Builder.hxx"
#include "standin/Standin.hxx"

namespace Velkor::Property {

void Framework::SetLogical(JAX_BASE_BUILDER* builder, const char* name, bool value)
{
    standin::record("Property::Framework::SetLogical", standin::args(builder, name, value));
    if (builder && name)
        builder->SetProperty(name, value);
}

bool Framework::GetLogical(JAX_BASE_BUILDER* builder, const char* name)
{
    bool value = false;
    if (builder && name) {
        JAX_BASE_BUILDER::PropertyValue held = builder->GetProperty(name);
        // A type test instead of std::get, which would throw on a mismatch: nothing is converted,
        // so a held int 1 reads as false.
        if (const bool* logical = std::get_if<bool>(&held))
            value = *logical;
    }
    standin::record("Property::Framework::GetLogical", standin::args(builder, name), standin::arg_text(value));
    return value;
}

void Framework::SetInteger(JAX_BASE_BUILDER* builder, const char* name, int value)
{
    standin::record("Property::Framework::SetInteger", standin::args(builder, name, value));
    if (builder && name)
        builder->SetProperty(name, value);
}

int Framework::GetInteger(JAX_BASE_BUILDER* builder, const char* name)
{
    int value = 0;
    if (builder && name) {
        JAX_BASE_BUILDER::PropertyValue held = builder->GetProperty(name);
        // As in GetLogical, a held true answers 0, not 1.
        if (const int* integer = std::get_if<int>(&held))
            value = *integer;
    }
    standin::record("Property::Framework::GetInteger", standin::args(builder, name), standin::arg_text(value));
    return value;
}

} // namespace Velkor::Property
