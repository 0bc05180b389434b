/*
 * Makes, queries, draws and deletes index lists, each a run of events between two ends on one
 * path. Objects come from the registry under the class registered here, and make_index then gives
 * them their run. Drawing only sets a flag, on one list or along the chain of next pointers. The
 * free functions accept a null index, and those that change something also log the call.
 */
#include "navis/PathIndex.hxx"

#include "kernos/Registry.hxx"
#include "machina/ToolPath.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

namespace {

// The registered class is what make_index passes to the registry, so this must be initialised
// before the first index is made.
const int pathIndexClass = OM::registry::add_host_class_of<PTHDSP>("Velkor::PTHDSP", "Velkor::OM::TaggedObject");

} // namespace

// Compares positions on the path, both ends included: a run from position 3 to 5 holds 3, 4 and 5.
// An event of another path is turned away by the test for a negative position.
bool PTHDSP::holds(const PATH_event* event) const
{
    if (!m_path || !event)
        return false;
    const int at = m_path->index_of(event);
    return at >= 0 && at >= m_path->index_of(m_first) && at <= m_path->index_of(m_last);
}

void PTHDSP::set_run(PATH_entity* path, PATH_event* first, PATH_event* last)
{
    m_path = path;
    m_first = first;
    m_last = last;
}

namespace navis {

PTHDSP* make_index(PATH_entity* path, PATH_event* first, PATH_event* last)
{
    // The cast relies on pathIndexClass having been registered for PTHDSP.
    auto* index = static_cast<PTHDSP*>(OM::registry::create(pathIndexClass, 1, nullptr));
    index->set_run(path, first, last);
    return index;
}

} // namespace navis

} // namespace Velkor

Velkor::PTHDSP* PTHDSP_create_index(Velkor::PATH_entity* path, Velkor::PATH_event* event)
{
    // The null tests come first because index_of is called through path. The single event becomes
    // both ends of the run.
    const bool onPath = path && event && path->index_of(event) >= 0;
    Velkor::PTHDSP* index = onPath ? Velkor::navis::make_index(path, event, event) : nullptr;
    standin::record("PTHDSP_create_index", standin::args(path, event), standin::describe(index));
    return index;
}

void PTHDSP_delete_index(Velkor::PTHDSP* index, bool erase)
{
    // Logged before the deletion, while the pointer still refers to an object. The erase flag is
    // only logged here.
    standin::record("PTHDSP_delete_index", standin::args(index, erase));
    OM_delete_object(index);
}

void PTHDSP_display_single_perm(Velkor::PTHDSP* index)
{
    standin::record("PTHDSP_display_single_perm", standin::args(index));
    if (index)
        index->set_drawn(true);
}

void PTHDSP_display_range_perm(Velkor::PTHDSP* head)
{
    standin::record("PTHDSP_display_range_perm", standin::args(head));
    // Ends at the first null next, so a chain must not loop back on itself.
    for (Velkor::PTHDSP* index = head; index; index = index->next())
        index->set_drawn(true);
}

Velkor::PATH_event* PTHDSP_ask_first_event(Velkor::PTHDSP* index) { return index ? index->first() : nullptr; }

Velkor::PATH_event* PTHDSP_ask_last_event(Velkor::PTHDSP* index) { return index ? index->last() : nullptr; }

Velkor::PTHDSP* PTHDSP_ask_next_index(Velkor::PTHDSP* index) { return index ? index->next() : nullptr; }

bool PTHDSP_holds_event(Velkor::PTHDSP* index, Velkor::PATH_event* event) { return index && index->holds(event); }
