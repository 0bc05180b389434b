// Deleting objects at once, without waiting for the next update of the
// host's model: for objects whose owner goes now and that must not outlive it.
#pragma once

#include "kernos/OM.hxx"

// Whether deletions skip the model update; answers the setting before, for
// the caller to put back.
bool UPDATE_do_delete_no_update(bool noUpdate);
// Deletes the objects now (null entries are passed over).
void UPDATE_delete_objects_immediately(int count, Velkor::OM::Object* const* objects);

namespace update {
#ifdef TESSARO_STANDIN
// Stand-in state: whether deletions skip the model update now.
bool deletes_without_update();
#endif
} // namespace update
