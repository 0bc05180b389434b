/*
 * Keeps the layouts of all parts in one shared list and filters it by part on lookup. Lookups go
 * through part_layouts, which first makes the part's system-defined layouts; since add_user_layout
 * looks a name up before adding it, these come ahead of the user's own and no name occurs twice in
 * a part. A reset deletes the objects and empties the list, so layout pointers must not be kept
 * across it.
 */
#include "vellum/Layouts.hxx"

#include <set>

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

int LAYOUT_baseClassId = 0;

struct LayoutAccess {
    static LAYOUT* make(OM::tag_t part, const std::string& name, bool canned)
    {
        auto* layout = host_create<LAYOUT>("Velkor::LAYOUT");
        layout->m_name = name;
        layout->m_canned = canned;
        layout->m_part = part;
        return layout;
    }
    static void save(LAYOUT* layout, OM::tag_t from, bool layers)
    {
        layout->m_savedFrom = from;
        layout->m_layersSaved = layers;
        ++layout->m_saves;
    }
};

namespace {

// Registers the class during static initialization, because LayoutAccess::make later creates
// layouts by this class name.
const int layoutClass = [] {
    LAYOUT_baseClassId = OM::registry::add_host_class_of<LAYOUT>("Velkor::LAYOUT", "Velkor::OM::TaggedObject");
    return LAYOUT_baseClassId;
}();

struct LayoutsState {
    std::vector<LAYOUT*> layouts;
    std::set<OM::tag_t> partsWithCanned;
};

LayoutsState& layoutsState()
{
    static LayoutsState current;
    return current;
}

const int layoutsResetHook = [] {
    standin::on_reset([] {
        // Deletes the newest first. The list may still hold an object that was deleted elsewhere,
        // hence the check that it is live.
        for (auto it = layoutsState().layouts.rbegin(); it != layoutsState().layouts.rend(); ++it)
            if (OM::registry::is_live(*it))
                OM_delete_object(*it);
        layoutsState() = LayoutsState{};
    });
    return 0;
}();

// A part gets its system-defined layouts when it is first asked about.
void LayoutsMakeCanned(OM::tag_t part)
{
    // insert reports false for a part already seen, so the system-defined layouts are made once
    // per part until a reset empties the set.
    if (!layoutsState().partsWithCanned.insert(part).second)
        return;
    for (const char* name : vellum::CannedLayoutNames)
        layoutsState().layouts.push_back(LayoutAccess::make(part, name, true));
}

} // namespace

namespace Part {

UserNameIterator::UserNameIterator(OM::tag_t part, int type, const char* name)
{
    // Matches are gathered here, so Next does not see a layout added later. Another type or a null
    // name leaves no matches, and Next answers 0 at once.
    if (type == vellum::LayoutObjectType && name)
        for (LAYOUT* layout : vellum::part_layouts(part))
            if (layout->name() == name)
                m_matches.push_back(OM_ask_object_tag(layout));
    standin::record("Part::UserNameIterator", standin::args(part, type, name), std::to_string(m_matches.size()));
}

OM::tag_t UserNameIterator::Next()
{
    const OM::tag_t next = m_next < m_matches.size() ? m_matches[m_next++] : 0;
    standin::record("Part::UserNameIterator::Next", {}, std::to_string(next));
    return next;
}

} // namespace Part

} // namespace Velkor

bool LAYOUT_is_canned(Velkor::OM::tag_t tag)
{
    Velkor::OM::Object* object = OM_ask_object_of_tag(tag);
    const bool canned =
        Velkor::OM::registry::is_a(object, "Velkor::LAYOUT") && static_cast<Velkor::LAYOUT*>(object)->canned();
    standin::record("LAYOUT_is_canned", standin::args(tag), standin::arg_text(canned));
    return canned;
}

namespace vellum {

Velkor::LAYOUT* add_user_layout(Velkor::OM::tag_t part, const std::string& name)
{
    if (Velkor::LAYOUT* existing = find_layout(part, name))
        return existing;
    Velkor::LAYOUT* layout = Velkor::LayoutAccess::make(part, name, false);
    Velkor::layoutsState().layouts.push_back(layout);
    return layout;
}

Velkor::LAYOUT* find_layout(Velkor::OM::tag_t part, const std::string& name)
{
    for (Velkor::LAYOUT* layout : part_layouts(part))
        if (layout->name() == name)
            return layout;
    return nullptr;
}

std::vector<Velkor::LAYOUT*> part_layouts(Velkor::OM::tag_t part)
{
    Velkor::LayoutsMakeCanned(part);
    std::vector<Velkor::LAYOUT*> layouts;
    for (Velkor::LAYOUT* layout : Velkor::layoutsState().layouts)
        if (layout->part() == part)
            layouts.push_back(layout);
    return layouts;
}

Velkor::LAYOUT* save_layout(Velkor::OM::tag_t part, const std::string& name, Velkor::OM::tag_t from, bool layers)
{
    Velkor::LAYOUT* layout = find_layout(part, name);
    // Must come before saving: for "ONE_VIEW" find_layout gives the system-defined layout, and
    // saving would write into it. For a new name the first save brings saves() to 1, the next to
    // 2.
    if (layout && layout->canned())
        return nullptr;
    if (!layout)
        layout = add_user_layout(part, name);
    Velkor::LayoutAccess::save(layout, from, layers);
    return layout;
}

} // namespace vellum
