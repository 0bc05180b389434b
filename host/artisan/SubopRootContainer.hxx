// The sub-operation root container of an operation: its sub-operations
// (some of them groups of further ones) and tool path, the current
// sub-operation, the tool, the settings of the tracking point that tool-path
// replay reads, and what the navigator edits: the clipboard, removing,
// copying, deleting and putting in sub-operations. Every edit can be undone
// to an undo mark; the container owns every sub-operation made for it until
// it goes itself, whoever holds it.
#pragma once

#include <string>
#include <vector>

#include "artisan/Builder.hxx"

namespace Velkor {
class CUTTER;
class OPR;
class PATH_entity;
class PATH_event;
struct CEVENT_motion_s;
namespace Cam {
class ISubop;
class Subop;
class SubopList;
} // namespace Cam
} // namespace Velkor

namespace Velkor::CamBuilder {

class ISubopApi;

// What the library asks of a root container.
class ISubopRootContainer {
public:
    virtual OPR* GetOperation() = 0;
    // The container's current tool path; null without one.
    virtual PATH_entity* GetToolPath() = 0;
    virtual Cam::ISubop* GetCurrentSubop() = 0;
    // The first of its sub-operations; the others follow it.
    virtual Cam::ISubop* GetFirstSubop() = 0;
    // Tracking-point offsets are given in the part's frame, not the tool's.
    virtual bool AskUnrotatedTrackingOffset() = 0;
    // Replay passes over the first motion after a tracking-point change.
    virtual bool AskSkipMotionAfterTrackingChange() = 0;
    virtual CUTTER* GetTool() = 0;
    // Where the tool is shown for `subop` (null: the operation's end): false
    // when the container cannot tell. The offset and transform are given
    // only when the flags say so.
    virtual bool AskToolPosition(Cam::ISubop* subop, double position[3], double axis[3], double offset[3],
                                 bool* offsetGiven, double transform[16], bool* transformGiven) = 0;

protected:
    ISubopRootContainer() = default;
    virtual ~ISubopRootContainer() = default;
};

class SubopRootContainer : public JAX_BUILDER, public ISubopRootContainer {
public:
    OPR* GetOperation() override;
    PATH_entity* GetToolPath() override;
    Cam::ISubop* GetCurrentSubop() override;
    Cam::ISubop* GetFirstSubop() override;
    bool AskUnrotatedTrackingOffset() override;
    bool AskSkipMotionAfterTrackingChange() override;
    CUTTER* GetTool() override;
    bool AskToolPosition(Cam::ISubop* subop, double position[3], double axis[3], double offset[3],
                         bool* offsetGiven, double transform[16], bool* transformGiven) override;

    // Whether the move pages offer their extended settings: rounding of the
    // end point, and the extension of a circular move's end.
    bool AskExtendedSettings();
    // The sub-operation move types (codes) the operation offers for a new
    // move, in the order the create-move dialog lists them.
    std::vector<int> GetMoveTypes();

    // The interface through which new sub-operations go into the operation;
    // the container keeps the pointer and never deletes it.
    void SetApi(ISubopApi* api);
    ISubopApi* GetApi();

    // The clipboard: a count of places, each an item or empty, and whether
    // the items are copies or cut sub-operations. An item placed on it is
    // held by the clipboard until someone releases it.
    int GetClipBoardCount();
    Cam::ISubop* GetNthClipBoardItem(int index);
    void SetNthClipBoardItem(int index, Cam::ISubop* subop);
    // New places are empty; places beyond the count are dropped.
    void SetClipBoardCount(int count);
    void SetCopyAction(bool copy);
    void SetCutAction(bool cut);
#ifdef TESSARO_STANDIN
    bool IsCopyAction();
#endif
    bool IsCutAction();

    // Takes a sub-operation out of the operation and keeps it alive: the
    // operation's hold passes to the caller. Null for one that is not in the
    // operation, and for a group.
    Cam::ISubop* RemoveSubop(Cam::ISubop* subop);
    // A copy of a sub-operation, out of the operation, held by the caller;
    // null for a group and for one that is not the container's.
    Cam::ISubop* CopySubop(Cam::ISubop* subop);
    // Deletes the listed sub-operations from the operation (empty entries,
    // groups and those not in the operation are passed over).
    void DeleteSubops(Cam::SubopList* subops);
    // Whether the tree must be rebuilt after a delete.
    bool AskRebuildAfterDelete();
    // The record of the sub-operations an action touched: `count` entries,
    // some of them empty, with an index each.
    virtual void RecordTouchedSubops(int count, Cam::SubopList* subops, const int* indices);
#ifdef TESSARO_STANDIN
    // Puts a sub-operation into the operation after `reference` (into a
    // group as its last one; at the end without a reference), through the
    // installed interface when there is one, else itself. The operation then
    // holds it too; false when it did not go in.
    bool PutIntoOperation(Cam::ISubop* subop, Cam::ISubop* reference);
#endif
    // What the journalled insert does: the same without an interface.
    [[nodiscard]] bool Insert(Cam::ISubop* subop, Cam::ISubop* reference);
#ifdef TESSARO_STANDIN
    // A new move of the operation (its name numbered), held by the caller.
    Cam::Subop* MakeMove();
    // Notes that the user changed the sub-operation (an edit move dialog).
    void NoteEdited(Cam::ISubop* subop);

    // The container of an operation, null when none stands for it.
    static SubopRootContainer* OfOperation(OPR* operation);
#endif

    // Destroys the sub-operations and the path with the container.
    void cascade_destroy() override;

#ifdef TESSARO_STANDIN
    // Stand-in set-up. Sub-operations follow one another in the order they
    // are added, into the open group if there is one; events go to the last
    // one added.
    Cam::Subop* AddSubop(const char* name);
    // Whether its navigator's root lets several moves be edited together.
    void set_mass_edit(bool allowed) { m_massEdit = allowed; }
    bool mass_edit() const { return m_massEdit; }
#endif
    // A group at the top level; the sub-operations added until EndGroup go into it.
    Cam::Subop* AddGroup(const char* name);
#ifdef TESSARO_STANDIN
    void EndGroup() { m_openGroup = nullptr; }
    // A group at the place of the first of `members`, which go into it in
    // this order (each from wherever it stood); null without members.
    Cam::Subop* GroupSubops(const char* name, const std::vector<Cam::Subop*>& members);
    PATH_event* AddMotion(const CEVENT_motion_s& motion);
    PATH_event* AddEvent(int type);
    PATH_event* AddTrackingChange(int type, const double offset[3]);
    // The container keeps its sub-operations but no longer has a path.
    void RemovePath();
#endif
    void SetOperation(OPR* operation);
    void SetTool(CUTTER* tool) { m_tool = tool; }
#ifdef TESSARO_STANDIN
    void SetCurrentSubop(Cam::Subop* subop) { m_current = subop; }
    void SetUnrotatedTrackingOffset(bool unrotated) { m_unrotatedOffset = unrotated; }
    void SetSkipMotionAfterTrackingChange(bool skip) { m_skipAfterTrackingChange = skip; }
    void SetRebuildAfterDelete(bool rebuild) { m_rebuildAfterDelete = rebuild; }
    void SetExtendedSettings(bool extended) { m_extendedSettings = extended; }
    void SetMoveTypes(std::vector<int> codes) { m_moveTypes = std::move(codes); }
#endif

#ifdef TESSARO_STANDIN
    // Stand-in state. The operation's sub-operations that are not groups, in
    // path order, and its top level (groups with their members).
    const std::vector<Cam::Subop*>& subops() const { return m_subops; }
    const std::vector<Cam::Subop*>& top() const { return m_top; }
    PATH_entity* path() const { return m_path; }
    ISubopApi* api() const { return m_api; }
    const std::vector<Cam::Subop*>& clipboard() const { return m_clipboard; }
    bool copy_action() const { return m_copyAction; }
    bool cut_action() const { return m_cutAction; }
#endif
    // Names of the sub-operations in the operation, a group's members after
    // it indented by two spaces.
    std::vector<std::string> outline() const;
    // The sub-operations of each record, by name ("" for an empty entry).
    const std::vector<std::vector<std::string>>& touched() const { return m_touched; }
    const std::vector<Cam::Subop*>& edited() const { return m_edited; }
    bool holds(const Cam::Subop* subop) const;
#ifdef TESSARO_STANDIN
    // Holds on sub-operations that neither the operation nor the clipboard
    // accounts for: a hold someone forgot to release.
    int unaccounted_holds() const;
    // Sub-operations made for the container that nobody holds any more.
    int released_count() const;
#endif

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;
    friend struct ContainerEdits;

    std::vector<Cam::Subop*> m_edited;

private:
    // A move (a manual move), or a group (a plain sub-operation).
    Cam::Subop* Make(const char* name, bool group = false);
    // After a change of the top level: the chain of neighbours, which of the
    // sub-operations are on the path, and the path's order.
    void Relink();
    void LogRevert();
    Cam::Subop* Known(Cam::ISubop* subop) const;
    std::vector<Cam::Subop*>& SiblingsOf(const Cam::Subop* subop);
    [[nodiscard]] bool Detach(Cam::Subop* subop);

    PATH_entity* m_path = nullptr;
    std::vector<Cam::Subop*> m_made;
    std::vector<Cam::Subop*> m_top;
    std::vector<Cam::Subop*> m_subops;
    Cam::Subop* m_openGroup = nullptr;
    OPR* m_operation = nullptr;
    OM::tag_t m_operationTag = 0;
    CUTTER* m_tool = nullptr;
    Cam::Subop* m_current = nullptr;
    ISubopApi* m_api = nullptr;
    std::vector<Cam::Subop*> m_clipboard;
    bool m_massEdit = false;
    bool m_copyAction = false;
    bool m_cutAction = false;
    std::vector<std::vector<std::string>> m_touched;
    int m_movesMade = 0;
    bool m_unrotatedOffset = false;
    bool m_skipAfterTrackingChange = false;
    bool m_pathRemoved = false;
    bool m_rebuildAfterDelete = false;
    bool m_extendedSettings = false;
    std::vector<int> m_moveTypes;
};

} // namespace Velkor::CamBuilder
