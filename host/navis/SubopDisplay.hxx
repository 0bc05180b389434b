// Path displays of the navigator: what draws a list of sub-operations'
// paths in the graphics window, and the sub-operation rows of a tree list.
#pragma once

#include <set>
#include <vector>

#include "frameset/TreeList.hxx"
#include "kernos/OM.hxx"

namespace Velkor {
class PATH_entity;
class PATH_event;
class PTHDSP;
namespace Cam {
class ISubop;
class SubopList;
} // namespace Cam
namespace CamBuilder {
class ISubopRootContainer;
}
} // namespace Velkor

namespace Velkor::CamUI {

class ISubopDisplay {
public:
    virtual void SetMode(int mode) = 0;
    virtual int AskMode() = 0;
    virtual void ShowSubops(Cam::SubopList* subops) = 0;
    virtual void Reserved();
    virtual void Refresh() = 0;
    virtual void Empty() = 0;
    virtual void HideDisplay();
    virtual void RestoreDisplay();
    virtual ~ISubopDisplay();

protected:
    ISubopDisplay() = default;
};

// The host's path display of a root container. Besides whole
// sub-operations it holds events of one tool path, as index lists of the
// runs of consecutive events it holds (navis/PathIndex.hxx).
class PathDisplay : public OM::MethodicObject, public ISubopDisplay {
public:
    void SetMode(int mode) override;
    int AskMode() override;
    void ShowSubops(Cam::SubopList* subops) override;
    void Refresh() override;
    // Also lets go of every event it holds.
    void Empty() override;

    // Holds events of `path` from now on, none yet.
    void BindPath(PATH_entity* path);
    // Adds the events first..last (in either order) of the bound path.
    void AddRange(PATH_event* first, PATH_event* last);
    void AddEvents(PATH_event* const* events, int count);
    void RemoveEvents(PATH_event* const* events, int count);
    // The first of its index lists; null when it holds no event. The lists
    // change whenever the events it holds do.
    PTHDSP* AskFirstIndex();
    // Whether `tag` is one of its index lists.
    bool HoldsIndex(OM::tag_t tag);

    void cascade_destroy() override;

#ifdef TESSARO_STANDIN
    // Stand-in state.
    int shown_subops() const { return m_shown; }
#endif
    int emptied() const { return m_emptied; }
#ifdef TESSARO_STANDIN
    PATH_entity* bound_path() const { return m_path; }
    // The places on the path of the events it holds, in path order.
    std::vector<int> held_places() const { return {m_held.begin(), m_held.end()}; }
#endif

protected:
    PathDisplay(int memoryType, void* owner) : OM::MethodicObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
    friend struct PathDisplayFactory;

private:
    void RebuildIndexes();
    void ReleaseIndexes();

    int m_mode = 0;
    int m_shown = 0;
    int m_emptied = 0;
    PATH_entity* m_path = nullptr;
    std::set<int> m_held;
    std::vector<PTHDSP*> m_indexes;
};

struct PathDisplayFactory {
    static PathDisplay* Create(CamBuilder::ISubopRootContainer* container, PATH_entity* path, int size, int flag,
                               int option, void* reserved, int ownDisplay);
};

} // namespace Velkor::CamUI

#ifdef TESSARO_STANDIN
// Rows of sub-operations in a tree list: a row's identifier is its
// sub-operation's tag. Adds the row last under `parent` (0: top level);
// answers it, 0 when the row could not be added.
Velkor::EASYTL_node_t SUBOP_TREE_add_subop(Velkor::EASYTL_tree_list* list, Velkor::EASYTL_node_t parent,
                                          Velkor::Cam::ISubop* subop);
#endif
// The row of a sub-operation, 0 when it has none.
Velkor::EASYTL_node_t SUBOP_TREE_ask_subop_node(Velkor::EASYTL_tree_list* list, Velkor::Cam::ISubop* subop);
// The sub-operations of the selected rows, in the order they were selected: a new list.
Velkor::Cam::SubopList* SUBOP_TREE_get_current_subops(Velkor::EASYTL_tree_list* list);
