/*
 * Keeps work procedures in the order they were added and calls them in rounds when
 * run_work_procedures is asked to. A procedure stays registered until it answers true, is removed
 * by its handle or a reset comes. The handle is the counter value in another type, not an address
 * to follow.
 */
#include "forma/WorkProc.hxx"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "standin/Standin.hxx"

namespace {

struct WorkProcedure {
    std::uintptr_t id;
    EVT_workproc_t proc;
    void* clientData;
};

struct WorkProcedures {
    std::vector<WorkProcedure> registered;
    // Handles are counted, never reused, so a stale one cannot hit a new procedure.
    std::uintptr_t lastId = 0;
};

WorkProcedures& procedures()
{
    static WorkProcedures state;
    return state;
}

const int workProcResetHook = [] {
    // The counter is kept, so handles from before a reset stay stale.
    standin::on_reset([] { procedures().registered.clear(); });
    return 0;
}();

bool drop(std::uintptr_t id)
{
    auto& registered = procedures().registered;
    auto found = std::find_if(registered.begin(), registered.end(), [&](const auto& p) { return p.id == id; });
    if (found == registered.end())
        return false;
    registered.erase(found);
    return true;
}

} // namespace

EVT_workproc_id_t EVT_add_workproc(EVT_workproc_t proc, void* clientData)
{
    // Counting starts at 1, so no procedure gets handle 0.
    const std::uintptr_t id = ++procedures().lastId;
    procedures().registered.push_back({id, proc, clientData});
    standin::record("EVT_add_workproc", standin::args(proc ? "proc" : "null"), std::to_string(id));
    return reinterpret_cast<EVT_workproc_id_t>(id);
}

void EVT_remove_workproc(EVT_workproc_id_t id)
{
    const auto value = reinterpret_cast<std::uintptr_t>(id);
    const bool held = drop(value);
    standin::record("EVT_remove_workproc", std::to_string(value), held ? "" : "not registered");
}

namespace forma {

int run_work_procedures(int steps)
{
    int calls = 0;
    for (int step = 0; step < steps && !procedures().registered.empty(); ++step) {
        // A procedure may add or remove procedures while it runs.
        const std::vector<WorkProcedure> due = procedures().registered;
        for (const WorkProcedure& procedure : due) {
            const auto& registered = procedures().registered;
            // A procedure removed earlier in this round is skipped; one added during it waits for
            // the next round.
            if (std::none_of(registered.begin(), registered.end(), [&](const auto& p) { return p.id == procedure.id; }))
                continue;
            ++calls;
            // A null procedure counts as a call but stays registered. With 3 steps, one procedure
            // that finishes at once and one that does not finish, the count is 2 + 1 + 1 = 4.
            if (procedure.proc && procedure.proc(procedure.clientData))
                drop(procedure.id);
        }
    }
    return calls;
}

std::size_t pending_work_procedures() { return procedures().registered.size(); }

} // namespace forma
