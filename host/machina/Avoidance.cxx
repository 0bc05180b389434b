/*
 * Registers the turning avoidance class under Velkor::PARAM during static initialisation.
 */
#include "machina/Avoidance.hxx"

#include "kernos/Registry.hxx"

namespace Velkor {

int TURN_avoidanceClassId =
    OM::registry::add_host_class_of<TURN_avoidance>("Velkor::TURN_avoidance", "Velkor::PARAM");

} // namespace Velkor
