// Motion paths and tool positions of the CAM processor: what a move's
// motions are generated into, where the tool stands before a sub-operation,
// and the scratch path on which a move works out where it ends.
#pragma once

#include <vector>

namespace Velkor::Cam {

class ISubop;

// A place of the tool: a point and a tool axis. Whoever is handed one deletes it.
struct NCPos {
    double point[3] = {};
    double axis[3] = {0.0, 0.0, 1.0};
};

class IMotionPath {
public:
    // Appends a motion of `kind` ending at `point` with the tool along `axis`.
    virtual void AddMotion(int kind, const double point[3], const double axis[3]) = 0;
    // Where the path's last motion ends, and with which axis; false without one.
    virtual bool AskEndPoint(double point[3]) = 0;
    virtual bool AskEndToolAxis(double axis[3]) = 0;
    // The offset of the path's motions (zero for none).
    virtual void AskOffsetVector(double offset[3]) = 0;
    // The sub-operation the path belongs to.
    virtual ISubop* AskOwnerSubop() = 0;
    virtual ~IMotionPath() = default;

protected:
    IMotionPath() = default;
    IMotionPath(const IMotionPath&) = default;
    IMotionPath& operator=(const IMotionPath&) = default;
};

// Where the tool stands along an operation's sub-operations.
class INCPos {
public:
    // Where the tool stands before the sub-operation or the path: null when
    // no motion comes before it.
    virtual NCPos* AskPositionBefore(ISubop* subop) = 0;
    virtual NCPos* AskPositionBefore(IMotionPath* path) = 0;
    // Where the tool starts when no motion comes before; null when the source has no start.
    virtual NCPos* AskStartPosition() = 0;
    virtual ~INCPos() = default;

protected:
    INCPos() = default;
    INCPos(const INCPos&) = default;
    INCPos& operator=(const INCPos&) = default;
};

// The empty motion path a sub-operation makes for a caller to try motions on.
class MotionPath : public IMotionPath {
public:
    explicit MotionPath(ISubop* owner);
    ~MotionPath() override;
    MotionPath(const MotionPath&) = delete;
    MotionPath& operator=(const MotionPath&) = delete;

    void AddMotion(int kind, const double point[3], const double axis[3]) override;
    bool AskEndPoint(double point[3]) override;
    bool AskEndToolAxis(double axis[3]) override;
    void AskOffsetVector(double offset[3]) override;
    ISubop* AskOwnerSubop() override { return m_owner; }

#ifdef TESSARO_STANDIN
    // Stand-in state: the kinds of its motions, in order.
    std::vector<int> kinds() const;
#endif

private:
    struct Motion {
        int kind;
        NCPos end;
    };
    ISubop* m_owner;
    std::vector<Motion> m_motions;
};

#ifdef TESSARO_STANDIN
// Where the tool stands before a sub-operation: the end of the last motion
// of the sub-operations before it; false when there is none.
bool tool_before(ISubop* subop, NCPos& position);
#endif

// The position source of a processor: before a sub-operation or a path, the
// tool stands where tool_before says; it starts where it was told to.
class SubopPositions : public INCPos {
public:
    NCPos* AskPositionBefore(ISubop* subop) override;
    NCPos* AskPositionBefore(IMotionPath* path) override;
    NCPos* AskStartPosition() override;

#ifdef TESSARO_STANDIN
    // Stand-in set-up: the start of the operation's motions, none by default.
    void SetStart(const NCPos* start);
#endif

private:
    bool m_hasStart = false;
    NCPos m_start;
};

} // namespace Velkor::Cam
