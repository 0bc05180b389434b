/*
 * Registers the pause data class with the object system and defines its recorded setters. Each
 * setter records its call and then stores the value that the matching inline getter returns; the
 * getters themselves record nothing.
 */
#include "machina/PauseDataObject.hxx"

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace {
const int pauseDataClass [[maybe_unused]] = Velkor::OM::registry::add_host_class_of<Velkor::Cam::PauseDataObject>(
    "Velkor::Cam::PauseDataObject", "Velkor::OM::MethodicObject");
}

namespace Velkor::Cam {

// Name is used both to form the method and, as a string, to record it: Pause gives SetPause,
// recorded as "PauseDataObject::SetPause".
#define MACHINA_PAUSE_SETTER(Name, Type, member)                                                                    \
    void PauseDataObject::Set##Name(Type value)                                                                     \
    {                                                                                                               \
        standin::record("PauseDataObject::Set" #Name, standin::args(value));                                        \
        member = value;                                                                                             \
    }

// Each line must match a setter declared in the header in name and type, and name the member its
// getter reads.
MACHINA_PAUSE_SETTER(DisplayCutRegions, bool, m_displayCutRegions)
MACHINA_PAUSE_SETTER(DisplayUncutRegions, bool, m_displayUncutRegions)
MACHINA_PAUSE_SETTER(Pause, bool, m_pause)
MACHINA_PAUSE_SETTER(Refresh, bool, m_refresh)
MACHINA_PAUSE_SETTER(AcceptPath, bool, m_acceptPath)
MACHINA_PAUSE_SETTER(Continue, bool, m_continue)
MACHINA_PAUSE_SETTER(OverlapDistance, double, m_overlapDistance)

#undef MACHINA_PAUSE_SETTER

} // namespace Velkor::Cam
