/*
 * Keeps the sub-operations of one operation as a tree of groups and leaves, and derives the flat
 * path order from it. m_made lists what the container created, m_top and the groups' children hold
 * the tree, and m_subops is the leaf list that Relink rebuilds after a change of structure. Edits
 * first call LogRevert, which snapshots the state for undo, then change the tree and relink. Holds
 * are counted by hand: a place in the operation accounts for one hold and so does a clipboard
 * slot. A static map leads from an operation's tag back to its container.
 */
#include "artisan/SubopRootContainer.hxx"

#include <algorithm>
#include <map>

#include "artisan/SubopApi.hxx"
#include "kernos/Registry.hxx"
#include "machina/Operation.hxx"
#include "machina/ToolPath.hxx"
#include "machina/Turning.hxx"
#include "register/Undo.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int rootContainerClass [[maybe_unused]] =
    OM::registry::add_host_class_of<SubopRootContainer>("Velkor::CamBuilder::SubopRootContainer", "Velkor::JAX_BUILDER");

// Which container stands for which operation, by tag.
std::map<OM::tag_t, OM::tag_t>& containersOfOperations()
{
    static std::map<OM::tag_t, OM::tag_t> containers;
    return containers;
}

const int SubopRootContainerResetHook = [] {
    // The map outlives the containers, so it is emptied on reset; otherwise entries of one session
    // would still be found in the next.
    standin::on_reset([] { containersOfOperations().clear(); });
    return 0;
}();

std::string subop_name(const Cam::ISubop* subop)
{
    // An implementation of the interface other than Cam::Subop has no name to give and yields an
    // empty text, as does null.
    const auto* known = dynamic_cast<const Cam::Subop*>(subop);
    return known ? known->name() : std::string();
}

// The leaves under `subops`, depth first.
void collect_leaves(const std::vector<Cam::Subop*>& subops, std::vector<Cam::Subop*>& leaves)
{
    for (Cam::Subop* subop : subops) {
        // A group adds its members but never itself, so an empty group leaves no trace in the
        // result.
        if (subop->is_group())
            collect_leaves(subop->children(), leaves);
        else
            leaves.push_back(subop);
    }
}

// Unlike collect_leaves this lists groups too, each level indented by two more spaces: a group G
// holding B gives "G" and then "  B".
void collect_outline(const std::vector<Cam::Subop*>& subops, const std::string& indent, std::vector<std::string>& lines)
{
    for (const Cam::Subop* subop : subops) {
        lines.push_back(indent + subop->name());
        if (subop->is_group())
            collect_outline(subop->children(), indent + "  ", lines);
    }
}

} // namespace

// What an edit changes, saved so that undo can put it back.
struct ContainerEdits {
    // Leaves out what Relink can derive again: the leaf list, the neighbours, the on-path flags
    // and the layout of the path.
    struct Saved {
        std::vector<Cam::Subop*> top;
        std::vector<std::pair<Cam::Subop*, std::vector<Cam::Subop*>>> members;
        std::vector<std::pair<Cam::Subop*, int>> holds;
        std::vector<Cam::Subop*> clipboard;
        bool copyAction = false;
        bool cutAction = false;
        Cam::Subop* current = nullptr;
        std::size_t touched = 0;
        std::size_t edited = 0;
    };

    static Saved Save(const SubopRootContainer& container)
    {
        // For the touched and edited lists only the lengths are kept. They grow at the end, so
        // cutting them back to the old length undoes an edit.
        Saved saved{container.m_top, {}, {}, container.m_clipboard, container.m_copyAction, container.m_cutAction,
                    container.m_current, container.m_touched.size(), container.m_edited.size()};
        // Goes through m_made and not the tree, because sub-operations that were removed or sit on
        // the clipboard have holds to put back as well.
        for (Cam::Subop* subop : container.m_made) {
            saved.holds.emplace_back(subop, subop->holds());
            if (subop->is_group())
                saved.members.emplace_back(subop, subop->children());
        }
        return saved;
    }

    static void Restore(SubopRootContainer& container, const Saved& saved)
    {
        container.m_top = saved.top;
        // All parents are cleared before the next loop sets them from the saved member lists. Done
        // in one pass, a later clear could wipe a parent just set.
        for (auto& [subop, holds] : saved.holds) {
            subop->set_holds(holds);
            subop->set_parent(nullptr);
        }
        for (auto& [group, members] : saved.members) {
            group->children() = members;
            for (Cam::Subop* member : members)
                member->set_parent(group);
        }
        container.m_clipboard = saved.clipboard;
        container.m_copyAction = saved.copyAction;
        container.m_cutAction = saved.cutAction;
        container.m_current = saved.current;
        container.m_touched.resize(saved.touched);
        container.m_edited.resize(saved.edited);
        // Must come last, since it reads the restored tree and parents. Sub-operations made after
        // the snapshot stay in m_made but end up off the path.
        container.Relink();
    }
};

// Undo puts the container back as it was before the edit that follows.
void SubopRootContainer::LogRevert()
{
    // Call this before changing anything, as the snapshot is taken here and not when undo runs.
    // The container is captured by tag, so if it can no longer be found by then, the undo does
    // nothing and the saved pointers are not used.
    undo::log_change([tag = OM_ask_object_tag(this), saved = ContainerEdits::Save(*this)] {
        if (auto* container = dynamic_cast<SubopRootContainer*>(OM_ask_object_of_tag(tag)))
            ContainerEdits::Restore(*container, saved);
    });
}

OPR* SubopRootContainer::GetOperation()
{
    standin::record("SubopRootContainer::GetOperation", standin::args(this), standin::describe(m_operation));
    return m_operation;
}

PATH_entity* SubopRootContainer::GetToolPath()
{
    // A removed path is only hidden from callers. m_path stays in place, and relinking and adding
    // events go on using it.
    PATH_entity* path = m_pathRemoved ? nullptr : m_path;
    standin::record("SubopRootContainer::GetToolPath", standin::args(this), standin::describe(path));
    return path;
}

Cam::ISubop* SubopRootContainer::GetCurrentSubop()
{
    standin::record("SubopRootContainer::GetCurrentSubop", standin::args(this), standin::describe(m_current));
    return m_current;
}

Cam::ISubop* SubopRootContainer::GetFirstSubop()
{
    // This is the first leaf in path order, so when the operation starts with a group it is the
    // first member and not the group.
    Cam::Subop* first = m_subops.empty() ? nullptr : m_subops.front();
    standin::record("SubopRootContainer::GetFirstSubop", standin::args(this), standin::describe(first));
    return first;
}

bool SubopRootContainer::AskUnrotatedTrackingOffset()
{
    standin::record("SubopRootContainer::AskUnrotatedTrackingOffset", standin::args(this),
                    standin::arg_text(m_unrotatedOffset));
    return m_unrotatedOffset;
}

bool SubopRootContainer::AskSkipMotionAfterTrackingChange()
{
    standin::record("SubopRootContainer::AskSkipMotionAfterTrackingChange", standin::args(this),
                    standin::arg_text(m_skipAfterTrackingChange));
    return m_skipAfterTrackingChange;
}

bool SubopRootContainer::AskExtendedSettings()
{
    standin::record("SubopRootContainer::AskExtendedSettings", standin::args(this),
                    standin::arg_text(m_extendedSettings));
    return m_extendedSettings;
}

std::vector<int> SubopRootContainer::GetMoveTypes()
{
    std::string codes;
    for (int code : m_moveTypes)
        codes += (codes.empty() ? "" : " ") + std::to_string(code);
    standin::record("SubopRootContainer::GetMoveTypes", standin::args(this), codes);
    return m_moveTypes;
}

CUTTER* SubopRootContainer::GetTool()
{
    standin::record("SubopRootContainer::GetTool", standin::args(this), standin::describe(m_tool));
    return m_tool;
}

bool SubopRootContainer::AskToolPosition(Cam::ISubop* subop, double position[3], double axis[3], double[3],
                                         bool* offsetGiven, double[16], bool* transformGiven)
{
    // The tool stands at the end of the sub-operation, else of the whole path.
    PATH_event* last = nullptr;
    // The end of the whole path is used only when `subop` is null or not a Cam::Subop. A known
    // sub-operation relies on its own last event alone.
    if (auto* known = dynamic_cast<Cam::Subop*>(subop))
        last = known->last_event();
    else if (m_path && !m_path->events().empty())
        last = m_path->events().back();
    const bool given = last && m_path && m_path->tool_after(last, position, axis);
    // The offset and the transform are not filled in; the flags tell the caller to ignore those
    // arrays.
    if (offsetGiven)
        *offsetGiven = false;
    if (transformGiven)
        *transformGiven = false;
    standin::record("SubopRootContainer::AskToolPosition", standin::args(this), standin::arg_text(given));
    return given;
}

// ---- the interface and the clipboard ------------------------------------------------

void SubopRootContainer::SetApi(ISubopApi* api)
{
    standin::record("SubopRootContainer::SetApi", standin::args(this, api));
    m_api = api;
}

ISubopApi* SubopRootContainer::GetApi()
{
    standin::record("SubopRootContainer::GetApi", standin::args(this), m_api ? "ptr" : "null");
    return m_api;
}

int SubopRootContainer::GetClipBoardCount()
{
    standin::record("SubopRootContainer::GetClipBoardCount", standin::args(this), std::to_string(m_clipboard.size()));
    return static_cast<int>(m_clipboard.size());
}

Cam::ISubop* SubopRootContainer::GetNthClipBoardItem(int index)
{
    Cam::Subop* item = index >= 0 && index < static_cast<int>(m_clipboard.size())
                           ? m_clipboard[static_cast<std::size_t>(index)]
                           : nullptr;
    standin::record("SubopRootContainer::GetNthClipBoardItem", standin::args(this, index), standin::describe(item));
    return item;
}

void SubopRootContainer::SetNthClipBoardItem(int index, Cam::ISubop* subop)
{
    standin::record("SubopRootContainer::SetNthClipBoardItem", standin::args(this, index, subop_name(subop)));
    if (index < 0 || index >= static_cast<int>(m_clipboard.size()))
        return;
    LogRevert();
    // A sub-operation this container did not make is stored as null, so the slot stays but is
    // empty.
    m_clipboard[static_cast<std::size_t>(index)] = Known(subop);
}

void SubopRootContainer::SetClipBoardCount(int count)
{
    standin::record("SubopRootContainer::SetClipBoardCount", standin::args(this, count));
    LogRevert();
    // A negative count empties the clipboard. Growing from 3 to 5 adds two null slots, and
    // shrinking drops the last ones; neither changes a hold count, so that is left to the caller.
    m_clipboard.resize(static_cast<std::size_t>(std::max(count, 0)), nullptr);
}

void SubopRootContainer::SetCopyAction(bool copy)
{
    standin::record("SubopRootContainer::SetCopyAction", standin::args(this, copy));
    LogRevert();
    m_copyAction = copy;
}

void SubopRootContainer::SetCutAction(bool cut)
{
    standin::record("SubopRootContainer::SetCutAction", standin::args(this, cut));
    LogRevert();
    // Independent of the copy flag: setting one does not clear the other.
    m_cutAction = cut;
}

bool SubopRootContainer::IsCopyAction()
{
    standin::record("SubopRootContainer::IsCopyAction", standin::args(this), standin::arg_text(m_copyAction));
    return m_copyAction;
}

bool SubopRootContainer::IsCutAction()
{
    standin::record("SubopRootContainer::IsCutAction", standin::args(this), standin::arg_text(m_cutAction));
    return m_cutAction;
}

// ---- edits ----------------------------------------------------------------------------

Cam::Subop* SubopRootContainer::Known(Cam::ISubop* subop) const
{
    auto* known = dynamic_cast<Cam::Subop*>(subop);
    // Accepts only what this container made. The edits rely on this to turn away null, foreign
    // implementations and sub-operations of another container.
    return known && std::find(m_made.begin(), m_made.end(), known) != m_made.end() ? known : nullptr;
}

bool SubopRootContainer::holds(const Cam::Subop* subop) const
{
    // Tells whether a leaf is on the path; groups are never in m_subops, so they give false. Don't
    // confuse it with Subop::holds(), which is a count.
    return subop && std::find(m_subops.begin(), m_subops.end(), subop) != m_subops.end();
}

std::vector<Cam::Subop*>& SubopRootContainer::SiblingsOf(const Cam::Subop* subop)
{
    // A sub-operation without a parent gets the top list even when it is not in it, so callers
    // still have to search the result.
    return subop->parent() ? subop->parent()->children() : m_top;
}

// Takes a sub-operation of the operation off its place; false when it has none.
bool SubopRootContainer::Detach(Cam::Subop* subop)
{
    std::vector<Cam::Subop*>& siblings = SiblingsOf(subop);
    auto at = std::find(siblings.begin(), siblings.end(), subop);
    // Reached for a sub-operation that is loose, for example one removed earlier: it has no parent
    // and the top list does not contain it.
    if (at == siblings.end())
        return false;
    siblings.erase(at);
    subop->set_parent(nullptr);
    return true;
}

Cam::ISubop* SubopRootContainer::RemoveSubop(Cam::ISubop* subop)
{
    Cam::Subop* known = Known(subop);
    const bool removable = known && !known->is_group() && holds(known);
    standin::record("SubopRootContainer::RemoveSubop", standin::args(this, subop_name(subop)),
                    standin::arg_text(removable));
    if (!removable)
        return nullptr;
    LogRevert();
    // The operation's hold is not released here but passes to the caller with the returned
    // pointer. DeleteSubops differs in exactly this: it releases.
    static_cast<void>(Detach(known));
    if (m_current == known)
        m_current = nullptr;
    Relink();
    return known;
}

Cam::ISubop* SubopRootContainer::CopySubop(Cam::ISubop* subop)
{
    Cam::Subop* known = Known(subop);
    // Made before the snapshot, so the snapshot knows the copy with no holds, and undo takes it
    // back to that.
    Cam::Subop* copy = known && !known->is_group() ? Make(known->name().c_str()) : nullptr;
    standin::record("SubopRootContainer::CopySubop", standin::args(this, subop_name(subop)), standin::describe(copy));
    if (!copy)
        return nullptr;
    LogRevert();
    // m_path can't be null here: `known` came from Make, which creates the path first.
    for (const PATH_event* event : known->events())
        copy->add_event(m_path->CopyEvent(event, copy));
    copy->set_permissions(known->permissions());
    // This hold belongs to the caller. The copy is on no path until Insert places it and adds a
    // hold of its own.
    copy->hold();
    return copy;
}

void SubopRootContainer::DeleteSubops(Cam::SubopList* subops)
{
    standin::record("SubopRootContainer::DeleteSubops", standin::args(this, subops ? subops->Size() : 0));
    // One snapshot covers the whole list, so a single undo brings back everything deleted by this
    // call.
    LogRevert();
    for (int i = 0; subops && i < subops->Size(); ++i) {
        Cam::Subop* known = Known(subops->GetASubop(i));
        if (!known || known->is_group() || !holds(known))
            continue;
        static_cast<void>(Detach(known));
        if (m_current == known)
            m_current = nullptr;
        known->Release();
    }
    Relink();
}

bool SubopRootContainer::AskRebuildAfterDelete()
{
    standin::record("SubopRootContainer::AskRebuildAfterDelete", standin::args(this),
                    standin::arg_text(m_rebuildAfterDelete));
    return m_rebuildAfterDelete;
}

void SubopRootContainer::RecordTouchedSubops(int count, Cam::SubopList* subops, const int* indices)
{
    std::vector<std::string> names;
    std::string text;
    // Stops at the shorter of `count` and the list. Without `indices` the recorded text shows -1
    // for each entry.
    for (int i = 0; subops && i < count && i < subops->Size(); ++i) {
        names.push_back(subop_name(subops->GetASubop(i)));
        text += (i ? ", " : "") + std::to_string(indices ? indices[i] : -1) + " " + names.back();
    }
    standin::record("SubopRootContainer::RecordTouchedSubops", standin::args(this, count), text);
    LogRevert();
    // Names are kept instead of pointers, so the entry shows what was touched even after later
    // edits.
    m_touched.push_back(names);
}

bool SubopRootContainer::PutIntoOperation(Cam::ISubop* subop, Cam::ISubop* reference)
{
    standin::record("SubopRootContainer::PutIntoOperation", standin::args(this, subop_name(subop), subop_name(reference)));
    // With an interface set, the edit may travel through the journal, whose default handlers call
    // Insert directly. They must not call this method, or the edit would go round in a circle.
    if (!m_api)
        return Insert(subop, reference);
    // The interface answers whether it put the sub-operation in.
    return (reference ? m_api->Insert(this, subop, reference) : m_api->Append(this, subop)) == 0;
}

bool SubopRootContainer::Insert(Cam::ISubop* subop, Cam::ISubop* reference)
{
    Cam::Subop* known = Known(subop);
    Cam::Subop* after = Known(reference);
    // A leaf may go in only once, and groups can't be inserted. A reference that is given but not
    // known is refused and not treated as an append; a leaf used as reference must be on the path.
    const bool fits = known && !holds(known) && !known->is_group() && (!reference || (after && (after->is_group() || holds(after))));
    standin::record("SubopRootContainer::Insert", standin::args(this, subop_name(subop), subop_name(reference)),
                    standin::arg_text(fits));
    if (!fits)
        return false;
    LogRevert();
    // With the top level A, G(B, C), D, inserting X gives A, G(B, C), D, X without a reference,
    // G(B, C, X) after the group G, and G(B, X, C) after the leaf B.
    if (!after) {
        m_top.push_back(known);
    } else if (after->is_group()) {
        after->children().push_back(known);
        known->set_parent(after);
    } else {
        std::vector<Cam::Subop*>& siblings = SiblingsOf(after);
        siblings.insert(std::find(siblings.begin(), siblings.end(), after) + 1, known);
        known->set_parent(after->parent());
    }
    // The operation takes its own hold, in addition to one the caller may have from CopySubop,
    // MakeMove or RemoveSubop.
    known->hold();
    Relink();
    return true;
}

Cam::Subop* SubopRootContainer::MakeMove()
{
    // The first move is MOVE_1. The counter is not part of the snapshot, so a name is not used
    // again after undo.
    const std::string name = "MOVE_" + std::to_string(++m_movesMade);
    Cam::Subop* move = Make(name.c_str());
    standin::record("SubopRootContainer::MakeMove", standin::args(this), standin::describe(move));
    // Logged after Make but before the hold: undo leaves the move in m_made with no holds, where
    // released_count finds it.
    LogRevert();
    move->hold();
    return move;
}

void SubopRootContainer::NoteEdited(Cam::ISubop* subop)
{
    standin::record("SubopRootContainer::NoteEdited", standin::args(this, subop_name(subop)));
    if (Cam::Subop* known = Known(subop)) {
        LogRevert();
        m_edited.push_back(known);
    }
}

SubopRootContainer* SubopRootContainer::OfOperation(OPR* operation)
{
    // The map holds tags on both sides, so the container is looked up afresh on each call, and a
    // null operation simply gives null.
    auto found = operation ? containersOfOperations().find(OM_ask_object_tag(operation)) : containersOfOperations().end();
    return found == containersOfOperations().end()
               ? nullptr
               : dynamic_cast<SubopRootContainer*>(OM_ask_object_of_tag(found->second));
}

void SubopRootContainer::SetOperation(OPR* operation)
{
    // The old entry has to go while the old tag is still known. Passing null therefore just unties
    // the container from its operation.
    if (m_operationTag)
        containersOfOperations().erase(m_operationTag);
    m_operation = operation;
    // The operation may go before the container: it is known by its tag.
    m_operationTag = operation ? OM_ask_object_tag(operation) : 0;
    if (m_operationTag)
        containersOfOperations()[m_operationTag] = OM_ask_object_tag(this);
}

// Brings everything derived from the tree up to date; call it after each change to m_top or to a
// group's children. For A, G(B, C), D the leaves are A, B, C, D: B gets the neighbours A and C,
// and the group G gets A and D.
void SubopRootContainer::Relink()
{
    std::vector<Cam::Subop*> leaves;
    collect_leaves(m_top, leaves);
    m_subops = leaves;
    // Cleared for all made sub-operations first, so that those taken off since the last call lose
    // the flag; the loop below sets it again for the leaves.
    for (Cam::Subop* subop : m_made)
        subop->set_on_path(false);
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        leaves[i]->set_neighbours(i > 0 ? leaves[i - 1] : nullptr, i + 1 < leaves.size() ? leaves[i + 1] : nullptr);
        leaves[i]->set_on_path(true);
    }
    // A group stands between the sub-operations around its members.
    for (Cam::Subop* subop : m_made) {
        if (!subop->is_group())
            continue;
        std::vector<Cam::Subop*> members;
        collect_leaves(subop->children(), members);
        // An empty group, or one whose members are not on the path, finds nothing and gets null on
        // both sides.
        auto first = members.empty() ? leaves.end() : std::find(leaves.begin(), leaves.end(), members.front());
        auto last = members.empty() ? leaves.end() : std::find(leaves.begin(), leaves.end(), members.back());
        subop->set_neighbours(first != leaves.end() && first != leaves.begin() ? *(first - 1) : nullptr,
                              last != leaves.end() && last + 1 != leaves.end() ? *(last + 1) : nullptr);
    }
    // There is no path until the first sub-operation is made.
    if (m_path)
        m_path->LayOut(leaves);
}

std::vector<std::string> SubopRootContainer::outline() const
{
    std::vector<std::string> lines;
    collect_outline(m_top, "", lines);
    return lines;
}

int SubopRootContainer::unaccounted_holds() const
{
    int unaccounted = 0;
    for (const Cam::Subop* subop : m_made) {
        const bool inOperation = holds(subop) || (subop->is_group() && std::find(m_top.begin(), m_top.end(), subop) != m_top.end());
        const auto onClipboard = std::count(m_clipboard.begin(), m_clipboard.end(), subop);
        // A removed sub-operation with one hold counts as 1, and as 0 once it is in a clipboard
        // slot. Inserting it again without a release gives two holds for one place, so 1 again.
        // The floor of 0 keeps a shortage on one from hiding an excess on another.
        unaccounted += std::max(0, subop->holds() - static_cast<int>(onClipboard) - (inOperation ? 1 : 0));
    }
    return unaccounted;
}

int SubopRootContainer::released_count() const
{
    // Sub-operations without holds stay in m_made until the container is destroyed, which is what
    // makes them countable here.
    return static_cast<int>(std::count_if(m_made.begin(), m_made.end(), [](const Cam::Subop* subop) {
        return subop->holds() == 0;
    }));
}

void SubopRootContainer::cascade_destroy()
{
    if (m_operationTag)
        containersOfOperations().erase(m_operationTag);
    OM_delete_object(m_path);
    m_path = nullptr;
    m_top.clear();
    m_subops.clear();
    m_clipboard.clear();
    std::vector<Cam::Subop*> made;
    // m_made is emptied before the deletions, so Known and Relink no longer reach a sub-operation
    // that is being deleted.
    made.swap(m_made);
    for (Cam::Subop* subop : made)
        OM_delete_object(subop);
    JAX_BUILDER::cascade_destroy();
}

// ---- set-up ---------------------------------------------------------------------------

Cam::Subop* SubopRootContainer::Make(const char* name, bool group)
{
    // The path comes into being with the first sub-operation. Make neither holds nor places what
    // it creates; that is up to the caller, as is make_group for a group.
    if (!m_path)
        m_path = host_create<PATH_entity>("Velkor::PATH_entity");
    auto* subop = group ? host_create<Cam::Subop>("Velkor::Cam::Subop")
                        : host_create<Cam::Subop>("Velkor::Cam::ManualMove");
    subop->set_name(name);
    subop->set_path(m_path);
    m_made.push_back(subop);
    return subop;
}

// Adds to the end of the open group if there is one, else to the top level. Like the other set-up
// methods it logs no undo.
Cam::Subop* SubopRootContainer::AddSubop(const char* name)
{
    Cam::Subop* subop = Make(name);
    subop->hold();
    if (m_openGroup) {
        m_openGroup->children().push_back(subop);
        subop->set_parent(m_openGroup);
    } else {
        m_top.push_back(subop);
    }
    Relink();
    return subop;
}

Cam::Subop* SubopRootContainer::AddGroup(const char* name)
{
    Cam::Subop* group = Make(name, true);
    group->make_group();
    group->hold();
    // New groups go to the top level even while another is open, so this method does not nest
    // them; the new one becomes the open group for AddSubop.
    m_top.push_back(group);
    m_openGroup = group;
    Relink();
    return group;
}

Cam::Subop* SubopRootContainer::GroupSubops(const char* name, const std::vector<Cam::Subop*>& members)
{
    if (members.empty() || !holds(members.front()))
        return nullptr;
    Cam::Subop* group = Make(name, true);
    group->make_group();
    group->hold();
    // The group takes its place before the first member is detached, because that member marks the
    // position and its parent is cleared by Detach. With A, B, C, D and the members B and D the
    // result is A, G(B, D), C, so D moves ahead of C on the path.
    std::vector<Cam::Subop*>& siblings = SiblingsOf(members.front());
    siblings.insert(std::find(siblings.begin(), siblings.end(), members.front()), group);
    group->set_parent(members.front()->parent());
    for (Cam::Subop* member : members) {
        // A member without a place in the tree is skipped and does not join the group.
        if (!Detach(member))
            continue;
        group->children().push_back(member);
        member->set_parent(group);
    }
    Relink();
    return group;
}

PATH_event* SubopRootContainer::AddMotion(const CEVENT_motion_s& motion)
{
    // Events go to the last leaf on the path. If there is none, an unnamed sub-operation is added,
    // which also creates m_path, so the next line can use it; AddEvent and AddTrackingChange rely
    // on the same step.
    Cam::Subop* subop = m_subops.empty() ? AddSubop("") : m_subops.back();
    return m_path->AddMotion(motion, subop);
}

PATH_event* SubopRootContainer::AddEvent(int type)
{
    Cam::Subop* subop = m_subops.empty() ? AddSubop("") : m_subops.back();
    return m_path->AddEvent(type, subop);
}

PATH_event* SubopRootContainer::AddTrackingChange(int type, const double offset[3])
{
    Cam::Subop* subop = m_subops.empty() ? AddSubop("") : m_subops.back();
    return m_path->AddTrackingChange(type, offset, subop);
}

// Sets the flag that GetToolPath checks; the path object itself lives until cascade_destroy.
void SubopRootContainer::RemovePath() { m_pathRemoved = true; }

} // namespace Velkor::CamBuilder
