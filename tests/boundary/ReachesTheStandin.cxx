// A unit of the library's that reaches for the stand-in's own registry: the
// Boundary.standin-only entry compiles it as the library's units are
// compiled and expects the compiler to stop it.
#include "kernos/Registry.hxx"

bool ReachesTheStandin(const Velkor::OM::Object* object)
{
    return Velkor::OM::registry::is_live(object);
}
