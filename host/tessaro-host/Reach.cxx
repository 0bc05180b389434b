/*
 * Finds components in a dialog's tree of nodes by item code, by title or by row, and says in words
 * why one cannot be reached. For item codes, place_items replays the dialog's item list against
 * the components its layout stored, and the ShownItems constructor then deals each container's
 * remaining children out to its items by count. ShownItems::of reads that result. Lookups by title
 * go through reachable_named with a test for class and label. Most failures come back as null or
 * an empty list, with the reason in `why`. Nodes and paths point into the caller's tree, so that
 * tree must outlive them.
 */
#include "Reach.hxx"

#include <algorithm>
#include <map>
#include <set>

#include "ItemFile.hxx"
#include "blocks/List.hxx"
#include "blocks/Selection.hxx"
#include "frameset/Containers.hxx"
#include "frameset/ListBox.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "kernos/Registry.hxx"
#include "navis/ItemList.hxx"

namespace hostprogram {

namespace {

// A class without a name shows as "?", so the text can always be built.
std::string name_of(const frameset::Node& node)
{
    const char* name = OM_ask_class_name(node.component->GetClassId());
    return std::string(name ? name : "?") + " " + quoted(node.component->ask_label());
}

// Searches depth first and uses `path` as a stack. On success it runs from the outermost node down
// to the component; on failure every push has been undone and `path` is as it was before the call.
bool find_path(const std::vector<frameset::Node>& nodes, const Velkor::UICOMP* component, Path& path)
{
    for (const frameset::Node& node : nodes) {
        path.push_back(&node);
        if (node.component == component || find_path(node.children, component, path))
            return true;
        path.pop_back();
    }
    return false;
}

const frameset::Node* node_of(const std::vector<frameset::Node>& tree, const Velkor::UICOMP* component)
{
    Path path;
    return find_path(tree, component, path) ? path.back() : nullptr;
}

// ---- item codes of a customisable dialog -----------------------------------------

enum Layout : int {
    Separator = 1000,
    Label = 1001,
    BeginScrolled = 1002,
    EndScrolled = 1003,
    WizardInteger = 1006,
    WizardToggle = 1009,
    BeginTabPage = 1010,
    EndTabPage = 1011,
    AllOtherParameters = 1014,
    EndPictureGroup = 1015,
    PictureLabel = 1016,
    BeginGroup = 1017,
    EndGroup = 1018,
    BeginCollapsedGroup = 1019,
    BeginPictureGroup = 1020,
    // Has the value of the last named code and must move with it, since is_layout takes it as the
    // upper limit.
    LastLayout = 1020,
};

// Tests a range, so unnamed codes inside it, such as 1004, also count as layout codes and take the
// default branch in place_items.
bool is_layout(int code) { return code >= Separator && code <= LastLayout; }

// The layout walk's record: the components it stored, with their codes, in
// the order of the list; each lookup takes the next one of a code.
class StoredComponents {
public:
    explicit StoredComponents(const Velkor::CamUI::Cstd& dialog)
    {
        for (int i = 0; i < dialog.GetStoredComponentCount(); ++i)
            m_entries.emplace_back(dialog.GetStoredComponent(i), dialog.GetStoredCode(i));
    }

    // Each code has its own cursor, starting at 0, so lookups of one code do not disturb another.
    // With stored codes 1017, 1000, 1017, two calls for 1017 give entries 0 and 2, and a later
    // call for 1000 still gives entry 1. Null means that code is used up.
    Velkor::UICOMP* next(int code)
    {
        for (; m_cursor[code] < m_entries.size(); ++m_cursor[code])
            if (m_entries[m_cursor[code]].second == code)
                return m_entries[m_cursor[code]++].first;
        return nullptr;
    }

    // Looks at all entries, whether or not next() has handed them out.
    bool contains(const Velkor::UICOMP* component) const
    {
        return std::any_of(m_entries.begin(), m_entries.end(), [&](const auto& e) { return e.first == component; });
    }

private:
    std::vector<std::pair<Velkor::UICOMP*, int>> m_entries;
    std::map<int, std::size_t> m_cursor;
};

// Where one item of the list went: the container it was placed in (the
// dialog itself at the top, null where the walk placed nothing), or for a
// layout code the component made for it.
struct Placement {
    int code = 0;
    Velkor::UICOMP* container = nullptr;
    Velkor::UICOMP* made = nullptr;
};

// Follows the list as the layout walk reads it: groups, scrolled areas and
// pages hold what follows them until their end; inside a run of tab pages
// with no page open nothing is placed.
std::vector<Placement> place_items(Velkor::CamUI::Cstd& dialog, StoredComponents& stored)
{
    // Gets one placement for each list item, in list order, even for items that place nothing.
    std::vector<Placement> placements;
    const CAM_items_list_s* list = dialog.GetItemList();
    // A missing list, missing items or a negative count all become 0 and give an empty result.
    const int count = list && list->items && list->count > 0 ? list->count : 0;
    // The containers open at this point, innermost last. An entry is null when the record had no
    // component for its code, and items inside it then get a null container.
    std::vector<Velkor::UICOMP*> open;
    Velkor::UICOMP* openPage = nullptr;
    bool inRun = false;
    for (int i = 0; i < count; ++i) {
        Placement placement{list->items[i].code, nullptr, nullptr};
        const int code = placement.code;
        // Taken before the switch changes the stack, so a begin code belongs to the container
        // around it and an end code to the one it closes.
        placement.container = !open.empty() ? open.back() : inRun ? nullptr : &dialog;
        switch (code) {
        case BeginScrolled:
        case BeginGroup:
        case BeginCollapsedGroup:
            placement.made = stored.next(code);
            open.push_back(placement.made);
            break;
        case BeginPictureGroup:
            // The inner group takes the members; the outer one, stored after it, is what shows.
            open.push_back(stored.next(code));
            placement.made = stored.next(code);
            break;
        case BeginTabPage:
            placement.made = openPage = stored.next(code);
            open.push_back(openPage);
            inRun = true;
            break;
        case EndScrolled:
        case EndGroup:
        case EndPictureGroup:
            // An end with nothing open is ignored.
            if (!open.empty())
                open.pop_back();
            break;
        case EndTabPage:
            if (!inRun)
                break;
            // Closes the page together with whatever was left open inside it: group, page, inner
            // group becomes just group.
            if (std::find(open.begin(), open.end(), openPage) != open.end())
                open.erase(std::find(open.begin(), open.end(), openPage), open.end());
            openPage = nullptr;
            // Only a page that begins at the very next item continues the run. Otherwise the run
            // ends here, and the component stored under the end code is taken for this last end;
            // the earlier ends of the run have none.
            if (i + 1 < count && list->items[i + 1].code == BeginTabPage)
                break;
            placement.made = stored.next(code);
            inRun = false;
            break;
        case AllOtherParameters:
            // This button comes from the dialog itself, not from the stored record, so no cursor
            // moves.
            placement.made = dialog.GetAllOtherParametersButton();
            break;
        default:
            if (is_layout(code))
                placement.made = stored.next(code);
            break;
        }
        placements.push_back(placement);
    }
    return placements;
}

} // namespace

// An empty path means the component is not in the tree; unreachable() reads it that way.
Path path_to(const std::vector<frameset::Node>& tree, const Velkor::UICOMP* component)
{
    Path path;
    return find_path(tree, component, path) ? path : Path{};
}

// An empty string means the component can be reached. The walk goes from the outside in and
// reports the first obstacle, so a hidden group is named before a hidden widget within it. At each
// node, hidden is tested before insensitive.
std::string unreachable(const Path& path)
{
    if (path.empty())
        return "is not in the dialog";
    for (std::size_t i = 0; i < path.size(); ++i) {
        const frameset::Node& node = *path[i];
        const bool last = i + 1 == path.size();
        const std::string where = last ? "" : "is in " + name_of(node) + ", which ";
        if (!node.component->is_visible())
            return where + "is hidden";
        if (!node.component->is_sensitive())
            return where + "is insensitive";
        // The last node has no child on the path, so path[i + 1] below exists only after this
        // test. A tab control that is itself the target needs no active page.
        if (last || !Velkor::OM::registry::is_a(node.component, "Velkor::UICOMP_tabs"))
            continue;
        // The host shows the pages of a tab control one at a time.
        const auto* tabs = static_cast<const Velkor::UICOMP_tabs*>(node.component);
        const auto& pages = tabs->ask_pages();
        const int active = tabs->ask_active_page();
        // An active index out of range means no page is shown, so the target counts as being on an
        // inactive page.
        const bool onActive = active >= 0 && active < static_cast<int>(pages.size()) &&
                              pages[static_cast<std::size_t>(active)] == path[i + 1]->component;
        if (!onActive)
            return "is on the tab page " + name_of(*path[i + 1]) + ", which is not the active page";
    }
    return {};
}

ShownItems::ShownItems(Velkor::UICOMP* component, const std::vector<frameset::Node>& tree)
{
    // Leaves m_customisable false, which of() turns into its own message.
    if (!Velkor::OM::registry::is_a(component, "Velkor::CamUI::Cstd"))
        return;
    auto& dialog = *static_cast<Velkor::CamUI::Cstd*>(component);
    m_customisable = true;
    StoredComponents stored(dialog);
    const std::vector<Placement> placements = place_items(dialog, stored);
    // The shown components of a container that no layout code made, in
    // order; the container's items take them in turn, each as many as it has.
    struct Slots {
        std::vector<Velkor::UICOMP*> shown;
        // May run past the end of `shown` when the items count more than the container shows; the
        // final comparison depends on that.
        std::size_t next = 0;
    };
    std::map<Velkor::UICOMP*, Slots> containers;
    // Gives the slots of a container, filling them on first use so that later items carry on where
    // earlier ones stopped. Null means the container is missing or not in the tree. The returned
    // pointer stays valid as containers are added, because a std::map does not move its entries.
    auto slots_of = [&](Velkor::UICOMP* container) -> Slots* {
        if (!container || (container != component && !node_of(tree, container)))
            return nullptr;
        auto [entry, made] = containers.try_emplace(container);
        if (!made)
            return &entry->second;
        const std::vector<frameset::Node>& children = container == component ? tree : node_of(tree, container)->children;
        // Components that no ordinary item accounts for are left out: the dialog itself, its
        // button for other parameters, its preview block and those stored for a layout code.
        // Counting them would shift every later item onto the wrong widget.
        for (const frameset::Node& child : children)
            if (child.component != component && child.component != dialog.GetAllOtherParametersButton() &&
                child.component != dialog.GetCamPreviewBlock() && !stored.contains(child.component))
                entry->second.shown.push_back(child.component);
        return &entry->second;
    };
    for (const Placement& placement : placements) {
        Item item{placement.code, placement.container, {}, false, placement.made != nullptr};
        if (is_layout(placement.code)) {
            // A component can have been made and still be absent from the tree, in which case the
            // item shows nothing.
            item.placed = placement.made && node_of(tree, placement.made);
            if (item.placed)
                item.shown = {placement.made};
        } else if (Slots* slots = slots_of(placement.container)) {
            item.placed = true;
            // With three shown widgets and two items that count 2 each, the first item takes
            // widgets 0 and 1 and the second only widget 2. A negative count takes none.
            const auto taken = static_cast<std::size_t>(std::max(0, dialog.GetComponentCount(placement.code)));
            for (std::size_t i = slots->next; i < slots->next + taken && i < slots->shown.size(); ++i)
                item.shown.push_back(slots->shown[i]);
            // Moves by the full count, not by what was found. In that example it ends at 4 against
            // 3 shown, which marks the container as uncounted.
            slots->next += taken;
        }
        // A layout code names the first component made for it (the end of a run of pages, its tab control).
        auto first = m_first.find(item.code);
        // An ordinary code keeps its first item. A layout code moves on to a later item if the
        // first had no component: in a run of two tab pages, the end code ends up naming the
        // second end. The index is right because the item is pushed just after.
        if (first == m_first.end() || (is_layout(item.code) && !m_items[first->second].made && item.made))
            m_first[item.code] = m_items.size();
        m_items.push_back(std::move(item));
    }
    for (const auto& [container, slots] : containers)
        if (slots.next != slots.shown.size())
            m_uncounted[container] = {slots.shown.size(), slots.next};
}

// Returns an empty list with `why` set whenever there is nothing to give. Only the first item of a
// repeated code is answered for.
std::vector<Velkor::UICOMP*> ShownItems::of(int code, std::string& why) const
{
    const std::string item = "item " + std::to_string(code);
    if (!m_customisable) {
        why = "the dialog is not a customisable dialog with an item list; name the widget by its label";
        return {};
    }
    auto first = m_first.find(code);
    if (first == m_first.end()) {
        why = item + " is not in the dialog's item list";
        return {};
    }
    const Item& found = m_items[first->second];
    if (!found.placed) {
        why = item + (is_layout(code) ? " shows nothing in the dialog" : " is not placed in the dialog");
        return {};
    }
    // When a container's counts do not add up, none of its ordinary items can be trusted to match
    // their widgets. Layout codes are exempt, since they name their component directly.
    if (auto uncounted = m_uncounted.find(found.container); !is_layout(code) && uncounted != m_uncounted.end()) {
        why = "cannot tell which widgets show " + item + ": its container shows " +
              std::to_string(uncounted->second.first) + " for items that count " +
              std::to_string(uncounted->second.second) + "; name the widget by its label";
        return {};
    }
    if (found.shown.empty())
        why = item + " shows nothing in the dialog";
    return found.shown;
}

// Works the whole item list out again on each call; a caller asking for several codes can keep one
// ShownItems for the same tree.
std::vector<Velkor::UICOMP*> shown_for_item(Velkor::UICOMP* component, const std::vector<frameset::Node>& tree,
                                            int code, std::string& why)
{
    return ShownItems(component, tree).of(code, why);
}

// value_widget stops at these classes, so a new kind of value widget has to be listed here to be
// found inside a group.
bool takes_value(const Velkor::UICOMP* component)
{
    static const char* const valueClasses[] = {"Velkor::UICOMP_toggle", "Velkor::UICOMP_integer",
                                               "Velkor::UICOMP_double", "Velkor::UICOMP_string",
                                               "Velkor::UICOMP_enum",   "Velkor::UICOMP_tabs"};
    return std::any_of(std::begin(valueClasses), std::end(valueClasses),
                       [&](const char* name) { return Velkor::OM::registry::is_a(component, name); });
}

// Falls back to the component it was given when that is not in the tree or nothing below it takes
// a value, so a result does not prove that a value can be set.
Velkor::UICOMP* value_widget(const std::vector<frameset::Node>& tree, Velkor::UICOMP* component)
{
    auto takesValue = [](const frameset::Node& node) { return takes_value(node.component); };
    const frameset::Node* node = node_of(tree, component);
    if (!node || takesValue(*node))
        return component;
    Path path;
    std::vector<Path> found;
    detail::collect(node->children, takesValue, path, found);
    return found.empty() ? component : found.front().back()->component;
}

// The first reachable row list titled `title`: its own title, or that of a group it is in.
Velkor::UICOMP_selection* selection_labelled(frameset::Session& session, const std::string& label, std::string& why)
{
    const frameset::Node* found = reachable_named(
        session.tree().tree(),
        [&](const frameset::Node& node) {
            // Compares the selection's own label; nodes of other classes give an empty match.
            return Velkor::OM::registry::is_a(node.component, "Velkor::UICOMP_selection")
                       ? match_label(label, node.component->ask_label())
                       : LabelMatch{};
        },
        why);
    return found ? static_cast<Velkor::UICOMP_selection*>(found->component) : nullptr;
}

namespace {
// The first reachable component of `className` titled `title` (its own title
// or that of a group it is in); null, with why, when there is none.
Velkor::UICOMP* titled_of_class(frameset::Session& session, const std::string& title, const char* className,
                                const char* kind, std::string& why)
{
    const auto& tree = session.tree().tree();
    const frameset::Node* found = reachable_named(
        tree,
        [&](const frameset::Node& node) {
            if (!Velkor::OM::registry::is_a(node.component, className))
                return LabelMatch{};
            LabelMatch match;
            // The path includes the node itself, so its own label and those of the groups around
            // it compete and the closest match counts.
            for (const frameset::Node* around : path_to(tree, node.component))
                match = closer(match, match_label(title, around->component->ask_label()));
            return match;
        },
        why);
    // The reason left by the search is worked into a full sentence; without one, the title was not
    // found, as in: list "Tools" is not in the dialog.
    if (!found)
        why = std::string(kind) + " " + quoted(title) + " " + (why.empty() ? "is not in the dialog" : why);
    return found ? found->component : nullptr;
}
} // namespace

Velkor::UICOMP_list* list_titled(frameset::Session& session, const std::string& title, std::string& why)
{
    // The cast holds because titled_of_class accepts only this class, and a null result stays
    // null.
    return static_cast<Velkor::UICOMP_list*>(titled_of_class(session, title, "Velkor::UICOMP_list", "list", why));
}

Velkor::UICOMP_list_box* list_box_titled(frameset::Session& session, const std::string& title, std::string& why)
{
    return static_cast<Velkor::UICOMP_list_box*>(
        titled_of_class(session, title, "Velkor::UICOMP_list_box", "list box", why));
}

// The place of the list's row `row`, counting the rows it shows from 0; -1 when there is none.
int place_of_row(Velkor::UICOMP_list* list, int row)
{
    // Empty places are skipped without being counted. With places filled, empty, filled, row 1 is
    // place 2. A negative row never matches and gives -1.
    for (int place = 0, shown = 0; place < list->place_count(); ++place)
        if (list->place_component(place) && shown++ == row)
            return place;
    return -1;
}

Velkor::UICOMP* row_of_list(frameset::Session& session, const std::string& title, int row, std::string& why)
{
    Velkor::UICOMP_list* list = list_titled(session, title, why);
    if (!list)
        return nullptr;
    const int place = place_of_row(list, row);
    // The reason here concerns the row; when the list itself is not found, `why` already holds the
    // reason from list_titled.
    if (place < 0)
        why = "list " + frameset::quoted(title) + " has no row " + std::to_string(row);
    return place < 0 ? nullptr : list->place_component(place);
}

Velkor::EASYTL_app* tree_app_titled(frameset::Session& session, const std::string& title, const std::string& kind,
                                    bool (*accepts)(const Velkor::EASYTL_app*), std::string& why)
{
    // Serves both as the test during the search and to fetch the result, so the two agree on which
    // trees count. `accepts` is not called with a null app.
    auto appOf = [&](const frameset::Node& node) -> Velkor::EASYTL_app* {
        if (!Velkor::OM::registry::is_a(node.component, "Velkor::UICOMP_tree_control"))
            return nullptr;
        Velkor::EASYTL_app* app = static_cast<Velkor::UICOMP_tree_control*>(node.component)->ask_app();
        return app && accepts(app) ? app : nullptr;
    };
    const frameset::Node* found = reachable_named(
        session.tree().tree(),
        [&](const frameset::Node& node) {
            const Velkor::EASYTL_app* app = appOf(node);
            return app ? match_label(title, app->ask_title()) : LabelMatch{};
        },
        why);
    if (!found) {
        why = "tree " + quoted(title) + " " + kind + " " + (why.empty() ? "is not in the dialog" : why);
        return nullptr;
    }
    return appOf(*found);
}

// Walks the rows from the first and compares the whole text exactly. The first of several equal
// rows wins, and a null row means there was no match or the tree is empty.
Velkor::EASYTL_node_t row_texted(const Velkor::EASYTL_app& app, const std::string& text)
{
    Velkor::EASYTL_node_t row = app.AskFirstNode();
    while (row && app.AskText(row) != text)
        row = app.AskNextNode(row);
    return row;
}

} // namespace hostprogram
