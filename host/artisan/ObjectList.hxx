// The journalled object list of builders: an ordered list of object tags
// that builders hand out (the events of an event set, the rows of a list).
// The journalled interface "ObjectList" changes it; its operations take the
// list's tag first.
#pragma once

#include <vector>

#include "kernos/OM.hxx"

namespace Velkor {

class UICOMPJA_list : public OM::TaggedObject {
public:
    int Size() const { return static_cast<int>(m_tags.size()); }
    // The tag at `index`, or 0 outside the list.
    OM::tag_t At(int index) const;
    // The list's own move operation: the entry at `from` goes to `to`.
    void Move(int from, int to);

#ifdef TESSARO_STANDIN
    // Stand-in state and set-up.
    const std::vector<OM::tag_t>& tags() const { return m_tags; }
    void Append(OM::tag_t tag) { m_tags.push_back(tag); }
    [[nodiscard]] bool Insert(int index, OM::tag_t tag);
    [[nodiscard]] bool Remove(int index);
    // A list whose entries are the builders of a row list's rows: the row list
    // it is attached to enters the builder of each row it gains that nobody
    // entered, at the row's place.
    void set_takes_row_builders(bool takes) { m_takesRowBuilders = takes; }
    bool takes_row_builders() const { return m_takesRowBuilders; }
#endif

protected:
    UICOMPJA_list(int memoryType, void* owner) : OM::TaggedObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    std::vector<OM::tag_t> m_tags;
    bool m_takesRowBuilders = false;
};
extern int UICOMPJA_listClassId;

} // namespace Velkor

namespace artisan {
#ifdef TESSARO_STANDIN
// A new empty list with no owner; whoever asks deletes it.
Velkor::UICOMPJA_list* make_object_list();
#endif
} // namespace artisan
