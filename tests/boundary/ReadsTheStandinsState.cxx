// A unit of the library's that reads what the stand-in keeps for its tests (a
// component's visibility) instead of its own record or the host's query. The
// Boundary.standin-state entries compile it as the library's units are
// compiled, where the compiler must stop it, and as the stand-in's own units
// are, where it compiles: what stops it is the boundary, not the probe.
#include "frameset/UICOMP.hxx"

bool ReadsTheStandinsState(const Velkor::UICOMP* component)
{
    return component->is_visible();
}
