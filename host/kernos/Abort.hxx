// The host's user-abort lock: while the level is 0 a user's abort request
// interrupts the running host operation with error 950001.
#pragma once

// Sets the level; answers the level it replaces.
int ABORT_set_lock_level(int level);
#ifdef TESSARO_STANDIN
int ABORT_ask_lock_level();
#endif

namespace kernos {
#ifdef TESSARO_STANDIN
// Stand-in: the level a reset returns to, and the lowest level set since the reset.
constexpr int DefaultAbortLockLevel = 1;
int lowest_abort_lock_level();
#endif
} // namespace kernos
