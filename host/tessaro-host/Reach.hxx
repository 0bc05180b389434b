// What a script may reach of an open dialog: only what the dialog shows, as
// the host recorded it while it built the dialog (its tree of shown
// components), and only what a user could get at there.
#pragma once

#include <string>
#include <vector>

#include "frameset/Dialog.hxx"

namespace Velkor {
class UICOMP;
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

// The components shown for the first item of `code` in a customisable
// dialog's item list, found from the components its layout walk stored and
// the tree the host built; never by asking the dialog to make components.
// Empty, with `why`, when the dialog shows none or it cannot tell which.
std::vector<Velkor::UICOMP*> shown_for_item(Velkor::UICOMP* dialog, const std::vector<frameset::Node>& tree, int code,
                                            std::string& why);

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

} // namespace hostprogram
