// Idle work procedures: the host calls each registered procedure between
// user events, until the procedure answers that it is finished or is
// removed. A long task of the library (a replay) advances one step a call.
#pragma once

#include <cstddef>

// Answers true when the procedure is finished; the host then drops it.
using EVT_workproc_t = bool (*)(void* clientData);
using EVT_workproc_id_t = void*;

// Registers `proc`; answers its handle (never null).
EVT_workproc_id_t EVT_add_workproc(EVT_workproc_t proc, void* clientData);
// Drops a registered procedure; a handle the host does not hold is ignored.
void EVT_remove_workproc(EVT_workproc_id_t id);

namespace forma {
#ifdef TESSARO_STANDIN
// Stand-in: the host's idle time, `steps` times: each step calls every
// procedure registered when it begins, oldest first, once. Answers the
// number of calls made; stops early when nothing is registered.
int run_work_procedures(int steps);
std::size_t pending_work_procedures();
#endif
} // namespace forma
