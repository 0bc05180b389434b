// What a script may reach of an open dialog: only what the dialog shows, as
// the host recorded it while it built the dialog (its tree of shown
// components), and only what a user could get at there.
#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "frameset/Dialog.hxx"
#include "frameset/TreeList.hxx"

namespace Velkor {
class UICOMP;
class UICOMP_list;
class UICOMP_list_box;
class UICOMP_selection;
}

namespace frameset {
class Session;
}

namespace hostprogram {

// The shown components from the dialog's top down to one of them.
using Path = std::vector<const frameset::Node*>;

// The path to the first shown node of `component`; empty when it is not shown.
Path path_to(const std::vector<frameset::Node>& tree, const Velkor::UICOMP* component);

// Why a user cannot reach the component at the end of `path`, or "" when
// they can: it or a component it is in is hidden or insensitive, or it is on
// a tab page that is not the active one. A collapsed group does not hide its
// members (one click opens it).
std::string unreachable(const Path& path);

// The first shown component in `tree` for which `matches` holds and which a
// user can reach; with none reachable, `why` tells why the first match is not.
template <class Match>
const frameset::Node* reachable_match(const std::vector<frameset::Node>& tree, Match matches, std::string& why);

// How a script's name names one shown component, and through which label.
struct LabelMatch {
    frameset::Naming how = frameset::Naming::None;
    std::string label;
};
// How `name` names `label` (frameset::naming).
inline LabelMatch match_label(const std::string& name, const std::string& label)
{
    return {frameset::naming(name, label), label};
}

// Of two ways a name names one component (its label, its title), the closer one.
inline LabelMatch closer(LabelMatch a, LabelMatch b) { return b.how > a.how ? b : a; }

// The first reachable shown component that a script's `name` names, `named`
// telling how it names a node. A component named by its label as it is wins;
// else one the user sees as `name`, unless reachable components of
// different labels all show as `name`: then `why` says it is ambiguous. With
// none reachable, `why` tells why the first one named is not.
template <class Named>
const frameset::Node* reachable_named(const std::vector<frameset::Node>& tree, Named named, std::string& why);

// The components shown for the items of a customisable dialog's item list,
// found from the components its layout walk stored and the tree the host
// built; never by asking the dialog to make components. Found once for the
// whole list, then asked for one code after another.
class ShownItems {
public:
    ShownItems(Velkor::UICOMP* dialog, const std::vector<frameset::Node>& tree);
    // Those of the first item of `code`; empty, with `why`, when the dialog
    // shows none or it cannot tell which.
    std::vector<Velkor::UICOMP*> of(int code, std::string& why) const;

private:
    struct Item {
        int code = 0;
        Velkor::UICOMP* container = nullptr;
        std::vector<Velkor::UICOMP*> shown;
        bool placed = false; // in a container the dialog shows; a layout code: its component is shown
        bool made = false;   // a layout code that made a component
    };
    bool m_customisable = false;
    std::vector<Item> m_items;
    std::map<int, std::size_t> m_first;
    // Containers whose shown components do not add up to what their items
    // count: the shown ones, the counted ones.
    std::map<const Velkor::UICOMP*, std::pair<std::size_t, std::size_t>> m_uncounted;
};

// The components shown for the first item of `code` (ShownItems).
std::vector<Velkor::UICOMP*> shown_for_item(Velkor::UICOMP* dialog, const std::vector<frameset::Node>& tree, int code,
                                            std::string& why);

// Whether `component` is a widget a script gives a value (toggle, number,
// text, choice, tab control).
bool takes_value(const Velkor::UICOMP* component);

// The first value widget at or under the node of `component` (a group, a
// library panel); `component` itself when it has none.
Velkor::UICOMP* value_widget(const std::vector<frameset::Node>& tree, Velkor::UICOMP* component);

// ---- template ------------------------------------------------------------------

namespace detail {
template <class Match>
void collect(const std::vector<frameset::Node>& nodes, Match& matches, Path& path, std::vector<Path>& found)
{
    for (const frameset::Node& node : nodes) {
        path.push_back(&node);
        if (matches(node))
            found.push_back(path);
        collect(node.children, matches, path, found);
        path.pop_back();
    }
}
} // namespace detail

template <class Match>
const frameset::Node* reachable_match(const std::vector<frameset::Node>& tree, Match matches, std::string& why)
{
    std::vector<Path> found;
    Path path;
    detail::collect(tree, matches, path, found);
    why.clear();
    for (const Path& candidate : found) {
        std::string reason = unreachable(candidate);
        if (reason.empty())
            return candidate.back();
        if (why.empty())
            why = reason;
    }
    return nullptr;
}

template <class Named>
const frameset::Node* reachable_named(const std::vector<frameset::Node>& tree, Named named, std::string& why)
{
    auto isNamed = [&](const frameset::Node& node) { return named(node).how != frameset::Naming::None; };
    std::vector<Path> found;
    Path path;
    detail::collect(tree, isNamed, path, found);
    std::vector<Path> exact;
    std::vector<Path> shown;
    for (Path& candidate : found)
        (named(*candidate.back()).how == frameset::Naming::Exact ? exact : shown).push_back(std::move(candidate));
    why.clear();
    for (const Path& candidate : exact)
        if (unreachable(candidate).empty())
            return candidate.back();
    const frameset::Node* first = nullptr;
    std::vector<std::string> labels;
    for (const Path& candidate : shown) {
        if (!unreachable(candidate).empty())
            continue;
        first = first ? first : candidate.back();
        const std::string label = named(*candidate.back()).label;
        if (std::find(labels.begin(), labels.end(), label) == labels.end())
            labels.push_back(label);
    }
    if (labels.size() > 1) {
        why = frameset::ambiguity(labels);
        return nullptr;
    }
    if (first)
        return first;
    why = !exact.empty() ? unreachable(exact.front()) : !shown.empty() ? unreachable(shown.front()) : "";
    return nullptr;
}

// The reachable selection field labelled `label`; null, with why (empty when
// the dialog has none), when there is none.
Velkor::UICOMP_selection* selection_labelled(frameset::Session& session, const std::string& label, std::string& why);
// The first reachable row list titled `title`: its own title, or that of a
// group it is in; null, with why, when there is none.
Velkor::UICOMP_list* list_titled(frameset::Session& session, const std::string& title, std::string& why);
// The same for a list box.
Velkor::UICOMP_list_box* list_box_titled(frameset::Session& session, const std::string& title, std::string& why);
// The place of the list's row `row`, counting the rows it shows from 0; -1 when there is none.
int place_of_row(Velkor::UICOMP_list* list, int row);
// The row `row` of the list titled `title`; null, with why, when there is none.
Velkor::UICOMP* row_of_list(frameset::Session& session, const std::string& title, int row, std::string& why);

// The application of the first reachable tree control whose application
// `accepts` takes and whose title is `title`; null, with why (the tree named
// as one `kind`), when there is none.
Velkor::EASYTL_app* tree_app_titled(frameset::Session& session, const std::string& title, const std::string& kind,
                                    bool (*accepts)(const Velkor::EASYTL_app*), std::string& why);
// The first row of `app` showing `text`; 0 when none does.
Velkor::EASYTL_node_t row_texted(const Velkor::EASYTL_app& app, const std::string& text);

} // namespace hostprogram
