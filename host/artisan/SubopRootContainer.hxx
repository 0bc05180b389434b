// The sub-operation root container of an operation: its sub-operations and
// tool path, the current sub-operation, the tool, and the settings of the
// tracking point that tool-path replay reads.
#pragma once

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
} // namespace Cam
} // namespace Velkor

namespace Velkor::CamBuilder {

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

    // Destroys the sub-operations and the path with the container.
    void cascade_destroy() override;

    // Stand-in set-up. Sub-operations follow one another in the order they
    // are added; events go to the last one added.
    Cam::Subop* AddSubop(const char* name);
    PATH_event* AddMotion(const CEVENT_motion_s& motion);
    PATH_event* AddEvent(int type);
    PATH_event* AddTrackingChange(int type, const double offset[3]);
    // The container keeps its sub-operations but no longer has a path.
    void RemovePath();
    void SetOperation(OPR* operation) { m_operation = operation; }
    void SetTool(CUTTER* tool) { m_tool = tool; }
    void SetCurrentSubop(Cam::Subop* subop) { m_current = subop; }
    void SetUnrotatedTrackingOffset(bool unrotated) { m_unrotatedOffset = unrotated; }
    void SetSkipMotionAfterTrackingChange(bool skip) { m_skipAfterTrackingChange = skip; }
    const std::vector<Cam::Subop*>& subops() const { return m_subops; }
    PATH_entity* path() const { return m_path; }

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    PATH_entity* m_path = nullptr;
    std::vector<Cam::Subop*> m_subops;
    OPR* m_operation = nullptr;
    CUTTER* m_tool = nullptr;
    Cam::Subop* m_current = nullptr;
    bool m_unrotatedOffset = false;
    bool m_skipAfterTrackingChange = false;
    bool m_pathRemoved = false;
};

} // namespace Velkor::CamBuilder
