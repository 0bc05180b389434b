/*
 * Records motions in memory and works out where the tool stands before a sub-operation. MotionPath
 * keeps the motions added to it and answers end queries from the last one. SubopPositions walks
 * back through the sub-operations by way of tool_before and returns heap copies that the caller
 * must delete.
 */
#include "machina/MotionPath.hxx"

#include <algorithm>

#include "machina/ToolPath.hxx"
#include "standin/Standin.hxx"

namespace Velkor::Cam {

namespace {

std::string position_text(const NCPos& position)
{
    return "(" + standin::args(position.point[0], position.point[1], position.point[2]) + ") (" +
           standin::args(position.axis[0], position.axis[1], position.axis[2]) + ")";
}

// A position handed out, logged with where it is.
NCPos* hand_out(const char* call, const std::string& args, bool found, const NCPos& position)
{
    // Without a position the log says "null" and the default-initialised `position` is ignored.
    standin::record(call, args, found ? position_text(position) : "null");
    return found ? new NCPos(position) : nullptr;
}

} // namespace

MotionPath::MotionPath(ISubop* owner) : m_owner(owner) {}

MotionPath::~MotionPath() { standin::record("MotionPath::~MotionPath", standin::args(m_motions.size())); }

void MotionPath::AddMotion(int kind, const double point[3], const double axis[3])
{
    standin::record("MotionPath::AddMotion", standin::args(kind, point[0], point[1], point[2]));
    // The point and axis are copied into the motion, so the caller's arrays may change or go away
    // afterwards.
    Motion motion{kind, {}};
    std::copy(point, point + 3, motion.end.point);
    std::copy(axis, axis + 3, motion.end.axis);
    m_motions.push_back(motion);
}

bool MotionPath::AskEndPoint(double point[3])
{
    standin::record("MotionPath::AskEndPoint", "", standin::arg_text(!m_motions.empty()));
    // On an empty path the output array is left as it was, so callers must check the result before
    // reading it.
    if (m_motions.empty())
        return false;
    std::copy(m_motions.back().end.point, m_motions.back().end.point + 3, point);
    return true;
}

bool MotionPath::AskEndToolAxis(double axis[3])
{
    standin::record("MotionPath::AskEndToolAxis", "", standin::arg_text(!m_motions.empty()));
    if (m_motions.empty())
        return false;
    std::copy(m_motions.back().end.axis, m_motions.back().end.axis + 3, axis);
    return true;
}

// A scratch path lies where its sub-operation's motions lie.
void MotionPath::AskOffsetVector(double offset[3])
{
    standin::record("MotionPath::AskOffsetVector");
    std::fill(offset, offset + 3, 0.0);
    // The offset is zeroed first, so it stays zero when the owner is null or is not itself a
    // motion path.
    if (auto* subop = dynamic_cast<IMotionPath*>(m_owner))
        subop->AskOffsetVector(offset);
}

std::vector<int> MotionPath::kinds() const
{
    std::vector<int> found;
    for (const Motion& motion : m_motions)
        found.push_back(motion.kind);
    return found;
}

bool tool_before(ISubop* subop, NCPos& position)
{
    auto* known = dynamic_cast<Subop*>(subop);
    // Sub-operations without motions are skipped: if the nearest one before has none and the one
    // before that ends at (1, 2, 3), the answer is (1, 2, 3). The sub-operation's own motions are
    // not looked at, and a null or foreign `subop` gives false at once.
    for (Subop* before = known ? known->previous_subop() : nullptr; before; before = before->previous_subop())
        if (last_motion_end(before->events(), position))
            return true;
    return false;
}

NCPos* SubopPositions::AskPositionBefore(ISubop* subop)
{
    NCPos position;
    const bool found = tool_before(subop, position);
    return hand_out("SubopPositions::AskPositionBefore", standin::args(dynamic_cast<Subop*>(subop)), found, position);
}

NCPos* SubopPositions::AskPositionBefore(IMotionPath* path)
{
    NCPos position;
    // A null path has no owner, and tool_before then finds nothing, so the caller gets null.
    ISubop* owner = path ? path->AskOwnerSubop() : nullptr;
    const bool found = tool_before(owner, position);
    return hand_out("SubopPositions::AskPositionBefore", standin::args(dynamic_cast<Subop*>(owner)), found, position);
}

NCPos* SubopPositions::AskStartPosition() { return hand_out("SubopPositions::AskStartPosition", "", m_hasStart, m_start); }

void SubopPositions::SetStart(const NCPos* start)
{
    // Passing null withdraws the start; the old value stays in m_start but is no longer handed
    // out.
    m_hasStart = start != nullptr;
    if (start)
        m_start = *start;
}

} // namespace Velkor::Cam
