// Callbacks the host runs whenever it refreshes the display, and the
// redrawing of one object.
#pragma once

#include "kernos/OM.hxx"

using DSS_REFRSH_callback_t = void (*)(void* clientData);

// A callback registered twice with the same data runs once; unregistering
// one that is not registered does nothing.
void DSS_REFRSH_register_callback(DSS_REFRSH_callback_t callback, void* clientData);
void DSS_REFRSH_unregister_callback(DSS_REFRSH_callback_t callback, void* clientData);
// Redraws the object of the tag (a coordinate system, a body ...).
void DSS_REGEN_regen_object(Velkor::OM::tag_t object);

namespace navis {
#ifdef TESSARO_STANDIN
// Runs the registered callbacks, as every refresh of the display does.
void run_refresh_callbacks();
// Stand-in: callbacks registered now.
int refresh_callbacks();
#endif
} // namespace navis
