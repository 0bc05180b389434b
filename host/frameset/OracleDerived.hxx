// The panels that deliberately show a value derived from the one their
// builder holds: the host's check (Oracle.hxx) compares such a widget with
// the derivation, not with the held value.
#pragma once

#include "standin/Only.hxx"

#include <string>

#include "artisan/Builder.hxx"

namespace Velkor {
class UICOMP;
}

namespace oracle {

struct Derivation {
    const char* panelClass; // the library component binding the widget, or a class it derives from
    const char* property;   // the builder property the widget is bound to
    const char* what;       // what the panel shows, in a few words
    // What the widget shows for the held value.
    Velkor::JAX_BASE_BUILDER::PropertyValue (*derive)(const Velkor::JAX_BASE_BUILDER::PropertyValue& held,
                                                     Velkor::UICOMP* widget);
    // A choice list that shows the held choice although it no longer offers it to pick.
    bool showsWithdrawn = false;
    // The label of the one widget meant, where the panel binds the property in
    // more than one; null: any widget of the panel bound to it.
    const char* label = nullptr;
};

// The declaration for a widget bound to `property`, or null.
const Derivation* derivation_of(Velkor::UICOMP* widget, const std::string& property);

} // namespace oracle
