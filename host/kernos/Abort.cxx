/*
 * Keeps the current lock level in one process-wide variable and, beside it, the lowest level set
 * since the last reset, so that a brief opening of the lock still shows after the level has been
 * raised again.
 */
#include "kernos/Abort.hxx"

#include <algorithm>
#include <string>

#include "standin/Standin.hxx"

namespace {

int level = kernos::DefaultAbortLockLevel;
int lowest = kernos::DefaultAbortLockLevel;

// The initialiser runs for its side effect: it registers the reset while the program starts.
const int abortResetHook = [] {
    standin::on_reset([] {
        level = kernos::DefaultAbortLockLevel;
        lowest = kernos::DefaultAbortLockLevel;
    });
    return 0;
}();

} // namespace

int ABORT_set_lock_level(int newLevel)
{
    int previous = level;
    level = newLevel;
    // Going 1, 0, 1 leaves `level` at 1 and `lowest` at 0.
    lowest = std::min(lowest, newLevel);
    standin::record("ABORT_set_lock_level", standin::args(newLevel), std::to_string(previous));
    return previous;
}

int ABORT_ask_lock_level() { return level; }

namespace kernos {
int lowest_abort_lock_level() { return lowest; }
} // namespace kernos
