// Index lists of path displays: a run of consecutive events of one tool path
// that the graphics window draws as one segment and a selection knows by its
// tag. A path display keeps its own; a single one made with
// PTHDSP_create_index belongs to its maker until PTHDSP_delete_index.
#pragma once

#include "kernos/OM.hxx"

namespace Velkor {

class PATH_entity;
class PATH_event;

class PTHDSP : public OM::TaggedObject {
public:
    PATH_entity* path() const { return m_path; }
    PATH_event* first() const { return m_first; }
    PATH_event* last() const { return m_last; }
    // The index list after this one in its display; null for the last one.
    PTHDSP* next() const { return m_next; }
    bool holds(const PATH_event* event) const;
    bool drawn() const { return m_drawn; }

#ifdef TESSARO_STANDIN
    // Stand-in set-up by the path display.
    void set_run(PATH_entity* path, PATH_event* first, PATH_event* last);
    void set_next(PTHDSP* next) { m_next = next; }
    void set_drawn(bool drawn) { m_drawn = drawn; }
#endif

protected:
    PTHDSP(int memoryType, void* owner) : OM::TaggedObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    PATH_entity* m_path = nullptr;
    PATH_event* m_first = nullptr;
    PATH_event* m_last = nullptr;
    PTHDSP* m_next = nullptr;
    bool m_drawn = false;
};

namespace navis {
#ifdef TESSARO_STANDIN
// A new index list of the events first..last of `path`, owned by whoever asked.
PTHDSP* make_index(PATH_entity* path, PATH_event* first, PATH_event* last);
#endif
} // namespace navis

} // namespace Velkor

// A one-event index list on `path`; null when the event is not on the path.
Velkor::PTHDSP* PTHDSP_create_index(Velkor::PATH_entity* path, Velkor::PATH_event* event);
// Deletes an index list made with PTHDSP_create_index; `erase` also takes its drawing away.
void PTHDSP_delete_index(Velkor::PTHDSP* index, bool erase);
// Draws one index list until it is erased.
void PTHDSP_display_single_perm(Velkor::PTHDSP* index);
// Draws `head` and every index list after it until they are erased.
void PTHDSP_display_range_perm(Velkor::PTHDSP* head);
// The first and last event of an index list, the next list; null for none.
Velkor::PATH_event* PTHDSP_ask_first_event(Velkor::PTHDSP* index);
Velkor::PATH_event* PTHDSP_ask_last_event(Velkor::PTHDSP* index);
Velkor::PTHDSP* PTHDSP_ask_next_index(Velkor::PTHDSP* index);
bool PTHDSP_holds_event(Velkor::PTHDSP* index, Velkor::PATH_event* event);
