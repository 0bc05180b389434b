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
    // Whether the panel withdraws `choice` where `widget` stands, so that a
    // builder holding it shows it although the list no longer offers it to
    // pick; null: the panel withdraws none that still shows.
    bool (*withdraws)(int choice, Velkor::UICOMP* widget) = nullptr;
    // The label of the one widget meant, where the panel binds the property in
    // more than one; null: any widget of the panel bound to it.
    const char* label = nullptr;
    // The derived value is the widget's initial value only: once the host
    // showed the widget what the builder holds (a refresh that could) or the
    // user picked in it, it shows what the builder holds. A refresh that
    // could not show the held value (a code beyond the choices, a value in a
    // form the widget cannot take) leaves the derived value standing. The
    // held value is accepted throughout.
    bool initialOnly = false;
};

// The declaration for a widget bound to `property`, or null.
const Derivation* derivation_of(Velkor::UICOMP* widget, const std::string& property);

// Whether the host showed `widget` what its builder holds (refresh_dialog) or
// delivered its event since it was made (Oracle.cxx).
bool shown_anew_since_made(const Velkor::UICOMP* widget);

// A registered attribute of a library component, as the object model keeps
// it (Oracle.cxx): its live object, or null; its integer or logical value,
// or `otherwise`.
Velkor::OM::Object* attribute_object(Velkor::OM::Object* component, const char* name);
int attribute_int(Velkor::OM::Object* component, const char* name, int otherwise);

} // namespace oracle
