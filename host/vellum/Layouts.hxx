// Layouts of a part: view arrangements saved under a name. Every part has
// the system-defined ones (ONE_VIEW, TWO_VIEWS, FOUR_VIEWS), which cannot
// be replaced; a user's own are saved beside them.
#pragma once

#include <string>
#include <vector>

#include "kernos/OM.hxx"

namespace Velkor {

class LAYOUT : public OM::TaggedObject {
public:
#ifdef TESSARO_STANDIN
    // Stand-in state: what the part keeps of the layout.
    const std::string& name() const { return m_name; }
    bool canned() const { return m_canned; }
#endif
    OM::tag_t part() const { return m_part; }
#ifdef TESSARO_STANDIN
    // The parameter object whose view was last saved under the name (0: none
    // yet) and whether the layer settings were saved with it.
    OM::tag_t savedFrom() const { return m_savedFrom; }
    bool layersSaved() const { return m_layersSaved; }
#endif
    int saves() const { return m_saves; }

protected:
    LAYOUT(int memoryType, void* owner) : OM::TaggedObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    friend struct LayoutAccess;
    std::string m_name;
    bool m_canned = false;
    OM::tag_t m_part = 0;
    OM::tag_t m_savedFrom = 0;
    bool m_layersSaved = false;
    int m_saves = 0;
};

extern int LAYOUT_baseClassId;

namespace Part {

// The objects of a part of one type (61: layouts) that carry a name, in the
// part's order.
class UserNameIterator {
public:
    UserNameIterator(OM::tag_t part, int type, const char* name);
    // The next match, 0 after the last.
    OM::tag_t Next();

private:
    std::vector<OM::tag_t> m_matches;
    std::size_t m_next = 0;
};

} // namespace Part

} // namespace Velkor

// Whether the layout is one of the system-defined ones.
bool LAYOUT_is_canned(Velkor::OM::tag_t layout);

namespace vellum {

constexpr int LayoutObjectType = 61;
// The system-defined layouts every part has.
inline constexpr const char* CannedLayoutNames[] = {"ONE_VIEW", "TWO_VIEWS", "FOUR_VIEWS"};

#ifdef TESSARO_STANDIN
// Stand-in: layouts live until the next reset. A user layout of the part
// (the existing one when the name is taken).
Velkor::LAYOUT* add_user_layout(Velkor::OM::tag_t part, const std::string& name);
// The layout of the part with the name, null when it has none.
Velkor::LAYOUT* find_layout(Velkor::OM::tag_t part, const std::string& name);
// The part's layouts, the system-defined ones first.
std::vector<Velkor::LAYOUT*> part_layouts(Velkor::OM::tag_t part);
// Saves a view under the name: a new user layout, or the user layout of that
// name replaced. A system-defined layout is not replaced: null.
Velkor::LAYOUT* save_layout(Velkor::OM::tag_t part, const std::string& name, Velkor::OM::tag_t from, bool layers);
#endif

} // namespace vellum
