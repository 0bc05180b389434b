// Tool paths and their sub-operations: a path is a sequence of events
// (motions, tracking-point changes, other events); a sub-operation owns a
// run of consecutive events and knows its neighbours. The host keeps them
// for a sub-operation root container (artisan/SubopRootContainer.hxx).
#pragma once

#include <string>
#include <vector>

#include "kernos/OM.hxx"
#include "machina/MotionPath.hxx"

// An event's record as the host hands it out.
struct CEVENT_s;

namespace Velkor {

class PATH_entity;

namespace Cam {
class ISubop;
class Subop;
} // namespace Cam

// Event type codes.
constexpr int PATH_MOTION_EVENT = 100;
// Tracking-point changes; their record carries the new tracking-point offset.
constexpr int PATH_TRACKING_EVENT = 612;
constexpr int PATH_TRACKING_EVENT_2 = 617;

// Motion kinds.
constexpr int PATH_LINEAR_MOTION = 0;
constexpr int PATH_CIRCULAR_MOTION = 1;
constexpr int PATH_CIRCULAR_MOTION_2 = 2;
constexpr int PATH_HELICAL_MOTION = 5;
constexpr int PATH_HELICAL_MOTION_2 = 6;

// The record of a motion event (CEVENT_ask_data, type 100). The host leaves
// the start point and start axis to whoever reads the record.
struct CEVENT_motion_s {
    double startPoint[3];
    double startAxis[3];
    double endPoint[3];
    double endAxis[3];
    double arcAxis[3];
    double center[3];
    double radius;
    int kind;
    // Kinds 5 and 6.
    double revolutions;
};

// The record of a tracking-point change (types 612 and 617).
struct CEVENT_tracking_s {
    double offset[3];
};

class PATH_event : public OM::TaggedObject {
public:
#ifdef TESSARO_STANDIN
    // Stand-in state; the library asks through the PATH_ functions below.
    int type() const { return m_type; }
    Cam::Subop* subop() const { return m_subop; }
#endif
    const CEVENT_motion_s& motion() const { return m_motion; }
    const CEVENT_tracking_s& tracking() const { return m_tracking; }
    // A motion at rapid feed.
    bool rapid() const { return m_rapid; }

protected:
    PATH_event(int memoryType, void* owner) : OM::TaggedObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    friend class PATH_entity;
    int m_type = 0;
    Cam::Subop* m_subop = nullptr;
    CEVENT_motion_s m_motion{};
    CEVENT_tracking_s m_tracking{};
    bool m_rapid = false;
};

// The class of the 3-axis linear motions, a subclass of the events.
extern int PATH_3x_linearClassId;

// A tool path; it owns its events, also those of sub-operations that are
// off the path (cut out of the operation, or copies not pasted yet).
class PATH_entity : public OM::TaggedObject {
public:
    void cascade_destroy() override;

#ifdef TESSARO_STANDIN
    // Stand-in set-up: appends an event to the path, as part of `subop`.
    PATH_event* AddEvent(int type, Cam::Subop* subop);
    PATH_event* AddMotion(const CEVENT_motion_s& motion, Cam::Subop* subop);
    PATH_event* AddTrackingChange(int type, const double offset[3], Cam::Subop* subop);
    void SetRapid(PATH_event* event, bool rapid);
    // Takes `event`, made by the caller, as the path's last event; the path
    // deletes it. DropEvents deletes every event the path made or took.
    void AdoptEvent(PATH_event* event);
    void DropEvents();
    // The motion an edit of the path leaves at the event (a motion of the path).
    void SetMotion(PATH_event* event, const CEVENT_motion_s& motion);
    // A copy of an event for `subop`, off the path.
    PATH_event* CopyEvent(const PATH_event* event, Cam::Subop* subop);
    // A motion of `subop`, off the path until the path is laid out again.
    PATH_event* MakeMotion(const CEVENT_motion_s& motion, Cam::Subop* subop);
    // Puts an event of an operation's sub-operation on the path right after
    // `after`, or, for its first one, after the events of the sub-operations before it.
    void Place(PATH_event* event, const PATH_event* after);
    // The path is the events of these sub-operations, in this order.
    void LayOut(const std::vector<Cam::Subop*>& subops);
#endif
    const std::vector<PATH_event*>& events() const { return m_events; }
#ifdef TESSARO_STANDIN
    // The event's place in the path, -1 when it is not one of the path's.
    int index_of(const PATH_event* event) const;
    // The end of the nearest motion at or before `event`; false when there is none.
    bool tool_after(const PATH_event* event, double point[3], double axis[3]) const;
#endif

protected:
    PATH_entity(int memoryType, void* owner) : OM::TaggedObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    PATH_event* Make(int type, Cam::Subop* subop, const CEVENT_motion_s& motion);
    PATH_event* AddMade(PATH_event* event);

    std::vector<PATH_event*> m_events;
    std::vector<PATH_event*> m_made;
};

namespace Cam {

// What the library asks of a sub-operation.
class ISubop {
public:
    virtual ISubop* GetNextSubop() = 0;
    virtual ISubop* GetPreviousSubop() = 0;
    virtual bool HasMotions() = 0;
    // Null when the sub-operation has no events.
    virtual PATH_event* GetFirstPathEvent() = 0;
    virtual PATH_event* GetLastPathEvent() = 0;
    virtual const char* GetName() = 0;
    // Lets go of one hold on the sub-operation: its operation's, a
    // clipboard's, or that of whoever was handed a new one (a copy).
    virtual void Release() = 0;
    // The offset of the sub-operation's motions (zero for none).
    virtual void AskSubopOffset(double offset[3]) = 0;
    // An empty motion path on the sub-operation, which the caller deletes.
    virtual IMotionPath* CreateMotionPath() = 0;

protected:
    ISubop() = default;
    virtual ~ISubop() = default;
};

// A sub-operation: a run of events of its operation's path, or a group of
// sub-operations (nested ones; a group has no events of its own). Whoever
// holds one (its operation, a clipboard, whoever asked for a copy) lets go
// of it with Release; one released more often than it was held is a fault.
// It is also a motion path: motions generated into it become its events.
class Subop : public OM::MethodicObject, public ISubop, public IMotionPath {
public:
    ISubop* GetNextSubop() override;
    ISubop* GetPreviousSubop() override;
    bool HasMotions() override;
    PATH_event* GetFirstPathEvent() override;
    PATH_event* GetLastPathEvent() override;
    const char* GetName() override;
    void Release() override;
    void AskSubopOffset(double offset[3]) override;
    IMotionPath* CreateMotionPath() override;

    // IMotionPath
    void AddMotion(int kind, const double point[3], const double axis[3]) override;
    bool AskEndPoint(double point[3]) override;
    bool AskEndToolAxis(double axis[3]) override;
    void AskOffsetVector(double offset[3]) override;
    ISubop* AskOwnerSubop() override { return this; }

    // What the navigator's tree may do with the sub-operation's row.
    struct Permissions {
        bool insert = true;
        bool edit = true;
        bool remove = true;
        bool move = true;
    };

#ifdef TESSARO_STANDIN
    // Stand-in set-up and state (artisan/SubopRootContainer.cxx links the
    // neighbours and lays out the path).
    void set_name(const char* name) { m_name = name ? name : ""; }
    void set_neighbours(Subop* previous, Subop* next);
    // The path the sub-operation's events belong to.
    void set_path(PATH_entity* path) { m_path = path; }
#endif
    PATH_entity* path() const { return m_path; }
#ifdef TESSARO_STANDIN
    void add_event(PATH_event* event);
    void set_events(std::vector<PATH_event*> events) { m_events = std::move(events); }
#endif
    const std::vector<PATH_event*>& events() const { return m_events; }
    const std::string& name() const { return m_name; }
#ifdef TESSARO_STANDIN
    Subop* previous_subop() const { return m_previous; }
    Subop* next_subop() const { return m_next; }
    PATH_event* first_event() const;
    PATH_event* last_event() const;
    void make_group() { m_group = true; }
    bool is_group() const { return m_group; }
    void set_parent(Subop* group) { m_parent = group; }
#endif
    Subop* parent() const { return m_parent; }
    std::vector<Subop*>& children() { return m_children; }
    const std::vector<Subop*>& children() const { return m_children; }
    void hold() { ++m_holds; }
    int holds() const { return m_holds; }
#ifdef TESSARO_STANDIN
    void set_holds(int holds) { m_holds = holds; }
    void set_permissions(const Permissions& permissions) { m_permissions = permissions; }
    const Permissions& permissions() const { return m_permissions; }
    void set_offsets(const double subopOffset[3], const double pathOffset[3]);
    // Whether the sub-operation is on its operation's path: its motions are.
    void set_on_path(bool onPath) { m_onPath = onPath; }
    bool on_path() const { return m_onPath; }
#endif
    // A move's motion type (1 rapid ... 9 return), feed type (0 the motion's
    // feed, 1 the custom feed rate) and custom feed rate.
    struct Feed {
        int motionType = 3;
        int feedType = 0;
        double feedRate = 0.0;
    };
#ifdef TESSARO_STANDIN
    void set_feed(const Feed& feed) { m_feed = feed; }
#endif
    const Feed& feed() const { return m_feed; }

protected:
    Subop(int memoryType, void* owner) : OM::MethodicObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    std::string m_name;
    PATH_entity* m_path = nullptr;
    Subop* m_previous = nullptr;
    Subop* m_next = nullptr;
    std::vector<PATH_event*> m_events;
    bool m_group = false;
    Subop* m_parent = nullptr;
    std::vector<Subop*> m_children;
    int m_holds = 0;
    Permissions m_permissions;
    double m_subopOffset[3] = {};
    double m_pathOffset[3] = {};
    bool m_onPath = false;
    Feed m_feed;
};

// A move of a tool path that the move dialogs make and edit one by one.
class ManualMove : public Subop {
protected:
    ManualMove(int memoryType, void* owner) : Subop(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
};

// A list of sub-operations; whoever asks for a new one deletes it.
class SubopList {
public:
    SubopList() = default;
    virtual ~SubopList();
    int Size() const;
    ISubop* GetASubop(int index) const;
    void PushBack(ISubop* subop);
    // The last sub-operation, null for an empty list.
    ISubop* Back() const;
    void Clear();
    void Erase(int index);
    // Reserves room for `count`; the list stays as it is until items are appended.
    void SetSubopCount(int count);

private:
    std::vector<ISubop*> m_subops;
};

struct SubopListFactory {
    static SubopList* CreateSubopList();
};

} // namespace Cam

#ifdef TESSARO_STANDIN
// Where the last motion among `events` ends; false when none is a motion.
bool last_motion_end(const std::vector<PATH_event*>& events, Cam::NCPos& end);
#endif

} // namespace Velkor

// The path's first and last event; null for an empty path.
Velkor::PATH_event* PATH_ask_first_event(Velkor::PATH_entity* path);
Velkor::PATH_event* PATH_ask_last_event(Velkor::PATH_entity* path);
// The event next to `event` in `direction` (1 forward, -1 backward); null at an end.
Velkor::PATH_event* PATH_ask_adjacent_event(Velkor::PATH_entity* path, Velkor::PATH_event* event, int direction);
// The nearest event of `type` beyond `event` in `direction`; direction 0:
// the event itself when it is of that type, else null.
Velkor::PATH_event* PATH_ask_nearest_event_of_type(Velkor::PATH_entity* path, Velkor::PATH_event* event, int type,
                                                   int direction);
// The motion next to `motion` in `direction`; null at an end.
Velkor::PATH_event* PATH_ask_adjacent_motion(Velkor::PATH_entity* path, Velkor::PATH_event* motion, int direction);
int PATH_ask_event_type(Velkor::PATH_entity* path, Velkor::PATH_event* event);
// The kind of a motion event; -1 for another event.
int PATH_ask_motion_kind(Velkor::PATH_entity* path, Velkor::PATH_event* motion);
// The end point and tool axis of a motion event; false for another event.
bool PATH_ask_motion_end(Velkor::PATH_entity* path, Velkor::PATH_event* motion, double point[3], double axis[3]);
// Where the tool stands, and with which axis, once `event` is done: the end
// of the nearest motion at or before it; false when there is none.
bool PATH_ask_tool_after_event(Velkor::PATH_entity* path, Velkor::PATH_event* event, double point[3],
                               double axis[3]);
// The sub-operation an event belongs to.
Velkor::Cam::ISubop* PATH_ask_event_subop(Velkor::PATH_entity* path, Velkor::PATH_event* event);
// The record of an event; CEVENT_ask_data copies it when it is of `type`
// (100: a CEVENT_motion_s, 612 and 617: a CEVENT_tracking_s).
CEVENT_s* PATH_entity_event_to_cevent(Velkor::PATH_entity* path, Velkor::PATH_event* event);
bool CEVENT_ask_data(const CEVENT_s* record, int type, void* data);
