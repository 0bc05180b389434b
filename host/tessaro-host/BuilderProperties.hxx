// Builder values a scenario sets (`builder-property`), and the listing of
// what the builders of an open dialog hold (`tessaro-host properties`).
#pragma once

#include <string>

namespace Velkor::OM {
class Object;
}

namespace hostprogram {

struct Scenario;

// Sets the scenario's builder properties on `builder` (the dialog's own)
// and on the builders of the classes it names that exist now, and has the
// host set them on those made later, when first read; false, with why and
// the scenario line, when a value does not fit the type a builder holds.
bool apply_builder_properties(Velkor::OM::Object* builder, const Scenario& scenario, std::string& problem);

// What every builder that lives now holds: its class and tag (the dialog's
// own marked), then a line a property: its type and value, the widgets bound
// to it, and the properties bound or read but never written.
std::string builder_properties(const Velkor::OM::Object* dialogBuilder);

} // namespace hostprogram
