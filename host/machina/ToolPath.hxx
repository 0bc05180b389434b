// Tool paths and their sub-operations: a path is a sequence of events
// (motions, tracking-point changes, other events); a sub-operation owns a
// run of consecutive events and knows its neighbours. The host keeps them
// for a sub-operation root container (artisan/SubopRootContainer.hxx).
#pragma once

#include <string>
#include <vector>

#include "kernos/OM.hxx"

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
    // Stand-in state; the library asks through the PATH_ functions below.
    int type() const { return m_type; }
    Cam::Subop* subop() const { return m_subop; }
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

// A tool path; it owns its events.
class PATH_entity : public OM::TaggedObject {
public:
    void cascade_destroy() override;

    // Stand-in set-up: appends an event to the path, as part of `subop`.
    PATH_event* AddEvent(int type, Cam::Subop* subop);
    PATH_event* AddMotion(const CEVENT_motion_s& motion, Cam::Subop* subop);
    PATH_event* AddTrackingChange(int type, const double offset[3], Cam::Subop* subop);
    void SetRapid(PATH_event* event, bool rapid);
    const std::vector<PATH_event*>& events() const { return m_events; }
    // The event's place in the path, -1 when it is not one of the path's.
    int index_of(const PATH_event* event) const;
    // The end of the nearest motion at or before `event`; false when there is none.
    bool tool_after(const PATH_event* event, double point[3], double axis[3]) const;

protected:
    PATH_entity(int memoryType, void* owner) : OM::TaggedObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    std::vector<PATH_event*> m_events;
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

protected:
    ISubop() = default;
    virtual ~ISubop() = default;
};

class Subop : public OM::MethodicObject, public ISubop {
public:
    ISubop* GetNextSubop() override;
    ISubop* GetPreviousSubop() override;
    bool HasMotions() override;
    PATH_event* GetFirstPathEvent() override;
    PATH_event* GetLastPathEvent() override;
    const char* GetName() override;

    // Stand-in set-up (artisan/SubopRootContainer.cxx links the neighbours).
    void set_name(const char* name) { m_name = name ? name : ""; }
    void set_neighbours(Subop* previous, Subop* next);
    void extend_to(PATH_event* event);
    const std::string& name() const { return m_name; }
    Subop* previous_subop() const { return m_previous; }
    Subop* next_subop() const { return m_next; }
    PATH_event* first_event() const { return m_first; }
    PATH_event* last_event() const { return m_last; }

protected:
    Subop(int memoryType, void* owner) : OM::MethodicObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    std::string m_name;
    Subop* m_previous = nullptr;
    Subop* m_next = nullptr;
    PATH_event* m_first = nullptr;
    PATH_event* m_last = nullptr;
    bool m_hasMotions = false;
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
