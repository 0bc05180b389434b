/*
 * Keeps track of which events of a tool path a display holds and mirrors them as a chain of index
 * lists; it also ties sub-operations to rows of a tree list. The held events are stored as places
 * on the bound path in an ordered set. Binding, adding, removing and emptying change that set
 * first and then rebuild the index lists from it, so the two agree again when the call returns. A
 * path has to be set before events can be added, since their places are looked up on it. The tree
 * functions use a sub-operation's object tag as its row, with 0 for no row.
 */
#include "navis/SubopDisplay.hxx"

#include <algorithm>

#include "kernos/Registry.hxx"
#include "machina/ToolPath.hxx"
#include "navis/PathIndex.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {

const int pathDisplayClass =
    OM::registry::add_host_class_of<PathDisplay>("Velkor::CamUI::PathDisplay", "Velkor::OM::MethodicObject");

} // namespace

void ISubopDisplay::Reserved() {}
void ISubopDisplay::HideDisplay() {}
void ISubopDisplay::RestoreDisplay() {}
ISubopDisplay::~ISubopDisplay() = default;

void PathDisplay::SetMode(int mode)
{
    standin::record("PathDisplay::SetMode", standin::args(this, mode));
    m_mode = mode;
}

int PathDisplay::AskMode()
{
    standin::record("PathDisplay::AskMode", standin::args(this), std::to_string(m_mode));
    return m_mode;
}

void PathDisplay::ShowSubops(Cam::SubopList* subops)
{
    standin::record("PathDisplay::ShowSubops", standin::args(this));
    // Just the number of sub-operations is kept; a null list counts as 0.
    m_shown = subops ? static_cast<int>(subops->Size()) : 0;
}

void PathDisplay::Refresh() { standin::record("PathDisplay::Refresh", standin::args(this)); }

// The path stays bound, so events can be added again without another BindPath.
void PathDisplay::Empty()
{
    standin::record("PathDisplay::Empty", standin::args(this));
    m_shown = 0;
    ++m_emptied;
    m_held.clear();
    RebuildIndexes();
}

void PathDisplay::BindPath(PATH_entity* path)
{
    standin::record("PathDisplay::BindPath", standin::args(this, path));
    m_path = path;
    // Places count along one path, so those held for the previous path would name other events on
    // the new one.
    m_held.clear();
    RebuildIndexes();
}

void PathDisplay::AddRange(PATH_event* first, PATH_event* last)
{
    standin::record("PathDisplay::AddRange", standin::args(this, first, last));
    // Without a bound path both ends become -1, which is handled like an event that is not on the
    // path: nothing changes.
    int from = m_path ? m_path->index_of(first) : -1;
    int to = m_path ? m_path->index_of(last) : -1;
    if (from < 0 || to < 0)
        return;
    // Places 7 and 4 become 4 and 7, and the loop then holds 4, 5, 6 and 7. Places held already
    // stay single, because the set drops duplicates.
    if (from > to)
        std::swap(from, to);
    for (int place = from; place <= to; ++place)
        m_held.insert(place);
    RebuildIndexes();
}

void PathDisplay::AddEvents(PATH_event* const* events, int count)
{
    standin::record("PathDisplay::AddEvents", standin::args(this, count));
    // An event that is not on the path is skipped by itself, whereas AddRange drops the whole
    // request when one end is missing.
    for (int i = 0; m_path && events && i < count; ++i)
        if (const int place = m_path->index_of(events[i]); place >= 0)
            m_held.insert(place);
    RebuildIndexes();
}

void PathDisplay::RemoveEvents(PATH_event* const* events, int count)
{
    standin::record("PathDisplay::RemoveEvents", standin::args(this, count));
    // The set holds no negative places, so erasing the place of an event that is not on the path
    // does nothing.
    for (int i = 0; m_path && events && i < count; ++i)
        m_held.erase(m_path->index_of(events[i]));
    RebuildIndexes();
}

// The other lists follow through the next links set in RebuildIndexes. Ask again after a change of
// the held events, because the list may then cover another run or be deleted.
PTHDSP* PathDisplay::AskFirstIndex()
{
    PTHDSP* first = m_indexes.empty() ? nullptr : m_indexes.front();
    standin::record("PathDisplay::AskFirstIndex", standin::args(this), standin::describe(first));
    return first;
}

bool PathDisplay::HoldsIndex(OM::tag_t tag)
{
    const bool held = std::any_of(m_indexes.begin(), m_indexes.end(),
                                  [tag](const PTHDSP* index) { return OM_ask_object_tag(index) == tag; });
    standin::record("PathDisplay::HoldsIndex", standin::args(this, tag), standin::arg_text(held));
    return held;
}

void PathDisplay::cascade_destroy()
{
    // The index lists are objects of their own that the display made, so they go before the base
    // class takes the display down.
    ReleaseIndexes();
    OM::MethodicObject::cascade_destroy();
}

// One index list a run of consecutive held places; the lists it had serve
// again, in order, so that a change does not make every one anew.
void PathDisplay::RebuildIndexes()
{
    const std::vector<PATH_event*>* events = m_path ? &m_path->events() : nullptr;
    std::size_t used = 0;
    // Held places 2, 3, 4, 7 and 8 give two lists, 2 to 4 and 7 to 8: the inner loop goes on while
    // the next place is one more than the last. Without a path the loop does not run, used stays 0
    // and the lists are deleted below.
    for (auto it = m_held.begin(); events && it != m_held.end(); ++used) {
        const int first = *it;
        int last = first;
        for (++it; it != m_held.end() && *it == last + 1; ++it)
            last = *it;
        if (used == m_indexes.size())
            m_indexes.push_back(navis::make_index(nullptr, nullptr, nullptr));
        m_indexes[used]->set_run(m_path, (*events)[static_cast<std::size_t>(first)],
                                 (*events)[static_cast<std::size_t>(last)]);
        // A list that serves again may cover other events than before, so it no longer counts as
        // drawn.
        m_indexes[used]->set_drawn(false);
    }
    // Lists left over from a state with more runs go from the back, which keeps the ones in use in
    // order.
    while (m_indexes.size() > used) {
        OM_delete_object(m_indexes.back());
        m_indexes.pop_back();
    }
    // Linked after the surplus is gone; otherwise the last list could still point at a deleted
    // one.
    for (std::size_t i = 0; i < m_indexes.size(); ++i)
        m_indexes[i]->set_next(i + 1 < m_indexes.size() ? m_indexes[i + 1] : nullptr);
}

void PathDisplay::ReleaseIndexes()
{
    // The member is emptied before the first deletion, so code that runs during one does not find
    // lists already deleted.
    std::vector<PTHDSP*> indexes;
    indexes.swap(m_indexes);
    for (PTHDSP* index : indexes)
        OM_delete_object(index);
}

PathDisplay* PathDisplayFactory::Create(CamBuilder::ISubopRootContainer*, PATH_entity* path, int size, int flag,
                                        int option, void*, int ownDisplay)
{
    auto* display = static_cast<PathDisplay*>(OM::registry::create(pathDisplayClass, 1, nullptr));
    standin::record("PathDisplayFactory::Create", standin::args(path, size, flag, option, ownDisplay),
                    standin::describe(display));
    // Set without BindPath, as a new display holds no events and has nothing to rebuild.
    display->m_path = path;
    return display;
}

} // namespace Velkor::CamUI

namespace {

Velkor::OM::tag_t subop_tag(Velkor::Cam::ISubop* subop)
{
    // The tag belongs to the object behind the interface. A null sub-operation, or one that is not
    // an OM object, gives 0, which the callers take as no row.
    const auto* object = dynamic_cast<const Velkor::OM::Object*>(subop);
    return object ? OM_ask_object_tag(object) : 0;
}

} // namespace

Velkor::EASYTL_node_t SUBOP_TREE_add_subop(Velkor::EASYTL_tree_list* list, Velkor::EASYTL_node_t parent,
                                          Velkor::Cam::ISubop* subop)
{
    Velkor::EASYTL_app* app = list ? list->ask_app() : nullptr;
    const Velkor::OM::tag_t tag = subop_tag(subop);
    auto* known = dynamic_cast<Velkor::Cam::Subop*>(subop);
    const bool added = app && tag && app->AddNode(parent, tag, known ? known->name().c_str() : "", "");
    standin::record("SUBOP_TREE_add_subop", standin::args(parent, tag), std::to_string(added ? tag : 0));
    return added ? tag : 0;
}

Velkor::EASYTL_node_t SUBOP_TREE_ask_subop_node(Velkor::EASYTL_tree_list* list, Velkor::Cam::ISubop* subop)
{
    Velkor::EASYTL_app* app = list ? list->ask_app() : nullptr;
    const Velkor::OM::tag_t tag = subop_tag(subop);
    const Velkor::EASYTL_node_t node = app && tag && app->HasNode(tag) ? tag : 0;
    standin::record("SUBOP_TREE_ask_subop_node", standin::args(tag), std::to_string(node));
    return node;
}

Velkor::Cam::SubopList* SUBOP_TREE_get_current_subops(Velkor::EASYTL_tree_list* list)
{
    auto* subops = new Velkor::Cam::SubopList;
    Velkor::EASYTL_app* app = list ? list->ask_app() : nullptr;
    std::string rows;
    for (Velkor::EASYTL_node_t node : app ? app->AskSelectedNodes() : std::vector<Velkor::EASYTL_node_t>{}) {
        auto* subop = dynamic_cast<Velkor::Cam::Subop*>(OM_ask_object_of_tag(node));
        // Selected rows whose tag belongs to something else are left out, so the list can be
        // shorter than the selection.
        if (!subop)
            continue;
        subops->PushBack(subop);
        rows += (rows.empty() ? "" : ", ") + subop->name();
    }
    standin::record("SUBOP_TREE_get_current_subops", "", rows);
    return subops;
}
