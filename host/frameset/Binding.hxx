// The stand-in's binding of a widget to a builder property, as its check
// (Oracle.hxx) and its binding (UICOMP.cxx) both read it.
#pragma once

#include "standin/Only.hxx"

#include "artisan/Builder.hxx"

namespace Velkor {
class UICOMP;
}

namespace frameset {

// The value a bound widget hands to its builder; none for a widget the
// binding moves no value of.
Velkor::JAX_BASE_BUILDER::PropertyValue bound_widget_value(Velkor::UICOMP* widget);
// `value` in the type the builder holds the property in (a property it does
// not hold yet takes the value's own type).
Velkor::JAX_BASE_BUILDER::PropertyValue in_held_type(Velkor::JAX_BASE_BUILDER::PropertyValue value,
                                                     const Velkor::JAX_BASE_BUILDER::PropertyValue& held);

} // namespace frameset
