/*
 * Answers the rotary moves' builder calls from properties and from one shared set-up, and records
 * the calls for later inspection. A builder copies from the set-up, as it is constructed, whether
 * it has an offset builder, and a rotary-point move also copies its tool-positioning data. The
 * face an offset builder lies on is read later, each time that builder is asked for. Set-up meant
 * for a move must therefore be in place before the move is made, and a reset puts the defaults
 * back.
 */
#include "artisan/RotaryMoveBuilders.hxx"

#include <algorithm>

#include "artisan/FollowMoveBuilders.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/RoundPointBuilder.hxx"
#include "blocks/PointConstruct.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace artisan {

namespace {

RotaryMoveSetUp& rotaryMoveSetUp()
{
    // Made on first call, so it can be used while other source files are still initialising their
    // own statics.
    static RotaryMoveSetUp setUp;
    return setUp;
}

// The initialiser runs at program start for its side effects; the 0 it yields means nothing. It
// ties move numbers 8 and 9 to the class names the move collection creates.
const int rotaryMoveResetHook = [] {
    standin::on_reset([] { rotaryMoveSetUp() = RotaryMoveSetUp(); });
    register_move_builder_class(8, "Velkor::CamBuilder::RotaryPointMoveBuilder");
    register_move_builder_class(9, "Velkor::CamBuilder::RotaryPolarMoveBuilder");
    return 0;
}();

} // namespace

void set_rotary_moves(const RotaryMoveSetUp& setUp) { rotaryMoveSetUp() = setUp; }

} // namespace artisan

namespace Velkor::CamBuilder {

namespace {

const int rotaryPolarClass = OM::registry::add_host_class_of<RotaryPolarMoveBuilder>(
    "Velkor::CamBuilder::RotaryPolarMoveBuilder", "Velkor::CamBuilder::RoundedMoveBuilder");

// Keys into an OwnedParts. A rotary-point move keeps both parts in the same m_parts, so the two
// numbers must differ.
constexpr int RotaryOffsetPart = 1;
constexpr int RotaryRoundPointPart = 2;
const std::vector<int> RotaryPageItemCodes = {4293, 4294, 4295};

template <class T>
T rotary_logged_read(const char* call, const OM::Object* builder, T value)
{
    // Callers pass tags as int, so the record shows a plain number; the value converts back to a
    // tag as the getter returns it.
    standin::record(call, standin::args(builder), standin::arg_text(value));
    return value;
}

// The offset builder a rotary move makes on first use, set up as the stand-in says.
OffsetDataBuilder* rotary_offset_part(OwnedParts& parts, bool present)
{
    // A move without an offset leaves here before a part is made and before the pick setting below
    // is changed.
    if (!present)
        return nullptr;
    auto* offset = parts.Get<OffsetDataBuilder>(RotaryOffsetPart, "Velkor::CamBuilder::OffsetDataBuilder");
    // Applied on every call and not just when the part is made, so a set-up changed in between
    // reaches an existing offset builder, and a face normal set on it by hand is overwritten at
    // the next call.
    const artisan::RotaryMoveSetUp& setUp = artisan::rotaryMoveSetUp();
    if (setUp.onFace)
        offset->SetFaceNormal(setUp.faceNormal.data());
    else
        offset->SetNoFace();
    // The user's picks of the move's point land on that face, or on none.
    blocks::set_picks_on_surface(setUp.onFace);
    return offset;
}

} // namespace

// ---- tool positioning -----------------------------------------------------------------

OM::tag_t ToolPositioningBuilder::GetPoint()
{
    standin::record("ToolPositioningBuilder::GetPoint", "", standin::arg_text(static_cast<int>(m_pointTag)));
    return m_pointTag;
}

void ToolPositioningBuilder::SetPoint(OM::tag_t point)
{
    standin::record("ToolPositioningBuilder::SetPoint", standin::args(static_cast<int>(point)));
    // Tag 0 is stored as well, but then no coordinates are read and m_point keeps those of the
    // previous point.
    m_pointTag = point;
    if (point != 0)
        POINT_ask_coordinates(point, m_point);
}

void ToolPositioningBuilder::SetVector(const double vector[3])
{
    standin::record("ToolPositioningBuilder::SetVector", standin::args(vector[0], vector[1], vector[2]));
    // The three components are copied as given, without normalising, so the caller's array need
    // not outlive the call.
    std::copy(vector, vector + 3, m_vector);
}

int ToolPositioningBuilder::GetSolutionIndex()
{
    standin::record("ToolPositioningBuilder::GetSolutionIndex", "", standin::arg_text(m_solution));
    return m_solution;
}

void ToolPositioningBuilder::SetSolutionIndex(int index)
{
    standin::record("ToolPositioningBuilder::SetSolutionIndex", standin::args(index));
    // Any index is accepted here; GetToolPosition does the range check.
    m_solution = index;
}

bool ToolPositioningBuilder::HasMultiplePositions()
{
    // One position is no choice: a size of 0 or 1 gives false, 2 gives true.
    const bool several = m_positions.size() > 1;
    standin::record("ToolPositioningBuilder::HasMultiplePositions", "", standin::arg_text(several));
    return several;
}

std::vector<std::array<double, 3>> ToolPositioningBuilder::GetMultiplePositions()
{
    standin::record("ToolPositioningBuilder::GetMultiplePositions", "",
                    standin::arg_text(static_cast<int>(m_positions.size())));
    // Returns a copy, so changing the result leaves the builder's positions alone. The record
    // holds their number only.
    return m_positions;
}

// The stand-in's solutions stand where they were set up, whatever the point.
bool ToolPositioningBuilder::GetToolPosition(const double initial[3], const double point[3], double position[3])
{
    // With two positions, index 1 copies the second one, while 2 or -1 gives false and leaves
    // `position` untouched.
    const bool found = m_solution >= 0 && static_cast<std::size_t>(m_solution) < m_positions.size();
    if (found)
        std::copy(m_positions[m_solution].begin(), m_positions[m_solution].end(), position);
    standin::record("ToolPositioningBuilder::GetToolPosition",
                    standin::args(initial[0], initial[1], initial[2], point[0], point[1], point[2]),
                    standin::arg_text(found));
    return found;
}

// ---- move to a rotary point -----------------------------------------------------------

RotaryPointMoveBuilder::RotaryPointMoveBuilder(int memoryType, void* owner) : MoveBuilder(memoryType, owner)
{
    // Int 0 stands for "no object" here, as TagProperty reads tags through IntProperty.
    SetProperty("point", 0);
    SetProperty("vector", 0);
    SetDialogItemCodes(RotaryPageItemCodes);
    // Copied once, so a later set-up change does not alter these four values in a builder that
    // exists already.
    const artisan::RotaryMoveSetUp& setUp = artisan::rotaryMoveSetUp();
    m_hasOffset = setUp.offset;
    m_hasPositioning = setUp.positioning;
    m_positioning.m_hasData = setUp.solutionData;
    m_positioning.m_positions = setUp.positions;
}

ToolPositioningBuilder* RotaryPointMoveBuilder::GetToolPositioningBuilder()
{
    // Points at a member: it lives as long as this move builder, and the caller must not delete
    // it.
    return m_hasPositioning ? &m_positioning : nullptr;
}

OM::tag_t RotaryPointMoveBuilder::GetPoint()
{
    return rotary_logged_read("RotaryPointMoveBuilder::GetPoint", this, static_cast<int>(TagProperty(*this, "point")));
}

OM::tag_t RotaryPointMoveBuilder::GetToolAxis()
{
    return rotary_logged_read("RotaryPointMoveBuilder::GetToolAxis", this,
                              static_cast<int>(TagProperty(*this, "vector")));
}

OffsetDataBuilder* RotaryPointMoveBuilder::GetOffsetDataBuilder()
{
    OffsetDataBuilder* offset = rotary_offset_part(m_parts, m_hasOffset);
    standin::record("RotaryPointMoveBuilder::GetOffsetDataBuilder", standin::args(this), standin::describe(offset));
    return offset;
}

RoundPointBuilder* RotaryPointMoveBuilder::GetRoundPointBuilder()
{
    // Unlike the offset builder, this part does not depend on the set-up.
    auto* rounding = m_parts.Get<RoundPointBuilder>(RotaryRoundPointPart, "Velkor::CamBuilder::RoundPointBuilder");
    standin::record("RotaryPointMoveBuilder::GetRoundPointBuilder", standin::args(this), standin::describe(rounding));
    return rounding;
}

void RotaryPointMoveBuilder::cascade_destroy()
{
    // The parts go first, so m_parts is not touched after the base class's own destroy step.
    m_parts.DeleteAll();
    MoveBuilder::cascade_destroy();
}

// ---- move to a point, polar output ----------------------------------------------------

RotaryPolarMoveBuilder::RotaryPolarMoveBuilder(int memoryType, void* owner) : RoundedMoveBuilder(memoryType, owner)
{
    SetProperty("point", 0);
    SetProperty("lockAxis", 0);
    // Written as 0.0 to start as a double; DoubleProperty also accepts an int written later.
    SetProperty("lockPos", 0.0);
    SetProperty("lockPlane", 0);
    SetDialogItemCodes(RotaryPageItemCodes);
    // The set-up's positioning and solution values play no part in a polar move.
    m_hasOffset = artisan::rotaryMoveSetUp().offset;
}

OM::tag_t RotaryPolarMoveBuilder::GetPoint()
{
    return rotary_logged_read("RotaryPolarMoveBuilder::GetPoint", this, static_cast<int>(TagProperty(*this, "point")));
}

int RotaryPolarMoveBuilder::GetLockAxis()
{
    return rotary_logged_read("RotaryPolarMoveBuilder::GetLockAxis", this, IntProperty(*this, "lockAxis", 0));
}

double RotaryPolarMoveBuilder::GetLockPosition()
{
    return rotary_logged_read("RotaryPolarMoveBuilder::GetLockPosition", this, DoubleProperty(*this, "lockPos", 0.0));
}

int RotaryPolarMoveBuilder::GetLockPlane()
{
    return rotary_logged_read("RotaryPolarMoveBuilder::GetLockPlane", this, IntProperty(*this, "lockPlane", 0));
}

OffsetDataBuilder* RotaryPolarMoveBuilder::GetOffsetDataBuilder()
{
    OffsetDataBuilder* offset = rotary_offset_part(m_offsetParts, m_hasOffset);
    standin::record("RotaryPolarMoveBuilder::GetOffsetDataBuilder", standin::args(this), standin::describe(offset));
    return offset;
}

void RotaryPolarMoveBuilder::cascade_destroy()
{
    // Same order as for the rotary-point move: the offset part first, then the base class.
    m_offsetParts.DeleteAll();
    RoundedMoveBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder

namespace Velkor::CamBuilder {

void OffsetDataBuilder::ClearOffsetDirection()
{
    standin::record("OffsetDataBuilder::ClearOffsetDirection", standin::args(this));
    // Only the flag drops here; no direction values are cleared.
    m_hasDirection = false;
}

} // namespace Velkor::CamBuilder
