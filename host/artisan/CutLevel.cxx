/*
 * Keeps the ordered ranges a milling path cuts in and turns them into numbered cut levels. Calls
 * come in through the "CAM.CutLevel" handlers, which unpack the arguments and hand them to the
 * CutLevel methods. Those methods test a wanted depth with IsFreeDepth, create the range with
 * NewRange and insert it with PlaceRange, so the list runs from the shallowest range to the
 * deepest. Ranges store a bottom ZC, and depths are worked out from GetTopZc when asked for, so
 * moving the top changes depths but not levels. LevelsOf and ComputeLevels derive the levels from
 * the list as it stands. Ranges taken out wait in m_dropped until cascade_destroy deletes them.
 */
#include "artisan/CutLevel.hxx"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <variant>

#include "artisan/Inheritable.hxx"
#include "kernos/Control.hxx"
#include "kernos/Error.hxx"
#include "kernos/Limits.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "vellum/Entities.hxx"

namespace Velkor::CamBuilder {

namespace {

// The id is what the journal handlers check their first argument against, so an object of another
// class is refused before an operation runs.
const int cutLevelClass =
    OM::registry::add_host_class_of<CutLevel>("Velkor::CamBuilder::CutLevel", "Velkor::CamBuilder::ParamBuilder");
const int rangeDefinitionClass = OM::registry::add_host_class_of<RangeDefinition>(
    "Velkor::CamBuilder::RangeDefinition", "Velkor::JAX_BUILDER");
// The id itself is not used: GetDepthPerCutBuilder creates the object by its class name, which
// this registration makes known.
const int depthPerCutClass [[maybe_unused]] = OM::registry::add_host_class_of<DepthPerCut>(
    "Velkor::CamBuilder::DepthPerCut", "Velkor::CamBuilder::StepoverBuilder");

constexpr const char* CutLevelInterfaceName = "CAM.CutLevel";
constexpr const char* TopZcProperty = "top_zc";
// Half the side of the square a level plane is shown as.
constexpr double LevelPlaneHalfSize = 5.0;
// Taken off a quotient before it is rounded up, so that rounding noise adds no level:
// 3.0000000000000004 counts as 3 levels, not 4.
constexpr double LevelSpacingSlack = 1e-9;
constexpr int ConstantMethod = 1;

using CutLevelArguments = std::vector<JAM::Argument>;

// The number argument at `at`, which a caller may pass as an int.
const double* number_argument(const CutLevelArguments& arguments, std::size_t at, double& converted)
{
    // The result points either into the arguments or at `converted`, so the caller must keep both
    // alive while it reads the number. Null means the argument is absent or is neither a double
    // nor an int.
    if (const double* number = scribe::argument<double>(arguments, at))
        return number;
    if (const int* whole = scribe::argument<int>(arguments, at)) {
        converted = *whole;
        return &converted;
    }
    return nullptr;
}

// An operation of "CAM.CutLevel": the builder's tag first. A call whose
// arguments do not fit answers -1 and changes nothing.
void install_cut_level_operation(int number, std::function<int(CutLevel&, const CutLevelArguments&)> apply)
{
    // The handler keeps its own copy of `apply`, since it runs long after this function has
    // returned.
    scribe::set_default_handler(CutLevelInterfaceName, number, [apply](CutLevelArguments& arguments) {
        auto* builder = scribe::object_argument<CutLevel>(arguments, cutLevelClass);
        return builder ? apply(*builder, arguments) : -1;
    });
}

// Accepts a tag passed as an int as well. A missing or unfitting argument becomes 0, which the set
// operations take as "no object".
OM::tag_t tag_argument(const CutLevelArguments& arguments, std::size_t at)
{
    if (const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, at))
        return *tag;
    const int* whole = scribe::argument<int>(arguments, at);
    return whole ? static_cast<OM::tag_t>(*whole) : 0;
}

// Initialised for its side effect: the handlers are registered while the program's statics are set
// up, and the value itself carries nothing. Argument 0 is the builder, so an operation's own
// arguments start at index 1.
const int cutLevelJournal = [] {
    install_cut_level_operation(CutLevelSetRangeType, [](CutLevel& b, const CutLevelArguments& a) {
        const int* type = scribe::argument<int>(a, 1);
        if (!type)
            return -1;
        // The 0 below says that the arguments fitted, not that something changed: SetRangeType
        // ignores a type out of range without reporting it.
        b.SetRangeType(*type);
        return 0;
    });
    install_cut_level_operation(CutLevelApplyDepthPerCut, [](CutLevel& b, const CutLevelArguments&) {
        b.ApplyCommonDepthPerCut();
        return 0;
    });
    // The opening dialogs read the answer from a one-byte out flag; the
    // result says the same.
    install_cut_level_operation(CutLevelPrepareDefaults, [](CutLevel& b, const CutLevelArguments& a) {
        const int done = b.PrepareDefaultLevels() ? 1 : 0;
        // The flag is optional, so both a missing argument and a null pointer are passed over.
        if (int* const* flag = scribe::argument<int*>(a, 1); flag && *flag)
            **flag = done;
        return done;
    });
    install_cut_level_operation(CutLevelAddAtDepth, [](CutLevel& b, const CutLevelArguments& a) {
        // Two buffers, because both converted numbers are in use at once; sharing one would give
        // depth and depth per cut the same value when both come as ints.
        double d1 = 0.0, d2 = 0.0;
        const double* depth = number_argument(a, 1, d1);
        const double* perCut = number_argument(a, 2, d2);
        const int* reference = scribe::argument<int>(a, 3);
        const int* preceding = scribe::argument<int>(a, 4);
        if (!depth || !perCut || !reference || !preceding)
            return -1;
        return b.AddRangeAtDepth(*depth, *perCut, *reference, *preceding);
    });
    install_cut_level_operation(CutLevelAddAtObject, [](CutLevel& b, const CutLevelArguments& a) {
        double d = 0.0;
        const double* perCut = number_argument(a, 2, d);
        return perCut ? b.AddRangeAtObject(tag_argument(a, 1), *perCut) : -1;
    });
    install_cut_level_operation(CutLevelDeleteRange, [](CutLevel& b, const CutLevelArguments& a) {
        const int* index = scribe::argument<int>(a, 1);
        if (!index)
            return -1;
        b.DeleteRange(*index);
        return 0;
    });
    install_cut_level_operation(CutLevelSetRangeDepth, [](CutLevel& b, const CutLevelArguments& a) {
        double d = 0.0;
        const int* index = scribe::argument<int>(a, 1);
        const double* depth = number_argument(a, 2, d);
        const int* reference = scribe::argument<int>(a, 3);
        if (!index || !depth || !reference)
            return -1;
        b.SetRangeDepth(*index, *depth, *reference);
        return 0;
    });
    install_cut_level_operation(CutLevelSetRangeDepthPerCut, [](CutLevel& b, const CutLevelArguments& a) {
        double d = 0.0;
        const int* index = scribe::argument<int>(a, 1);
        const double* perCut = number_argument(a, 2, d);
        if (!index || !perCut)
            return -1;
        b.SetRangeDepthPerCut(*index, *perCut);
        return 0;
    });
    install_cut_level_operation(CutLevelSetRangeObject, [](CutLevel& b, const CutLevelArguments& a) {
        const int* index = scribe::argument<int>(a, 1);
        if (!index)
            return -1;
        b.SetRangeObject(*index, tag_argument(a, 2));
        return 0;
    });
    install_cut_level_operation(CutLevelSetTopObject, [](CutLevel& b, const CutLevelArguments& a) {
        b.SetTopObject(tag_argument(a, 1));
        return 0;
    });
    return 0;
}();

double dot3(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The result of entity_plane is not looked at: `zc` starts as the fallback and keeps it when no
// height is written.
double entity_zc(OM::tag_t object, double otherwise)
{
    double zc = otherwise;
    vellum::entity_plane(object, &zc, nullptr);
    return zc;
}

} // namespace

// With the top at 50 and the bottom at 30 the depth is 20; if the top moves to 55 it becomes 25
// while the bottom stays. Without a builder the top counts as 0.
double RangeDefinition::GetRangeDepth() const { return m_cutLevel ? m_cutLevel->GetTopZc() - m_bottomZc : -m_bottomZc; }

// Changes this range alone. The builder's changed-by-user flag is set by
// CutLevel::SetRangeDepthPerCut, not here.
void RangeDefinition::SetDepthPerCut(double depthPerCut)
{
    standin::record("RangeDefinition::SetDepthPerCut", standin::args(this, depthPerCut));
    m_depthPerCut = depthPerCut;
}

void RangeDefinition::SetNewCreated(bool newCreated)
{
    standin::record("RangeDefinition::SetNewCreated", standin::args(this, newCreated));
    m_newCreated = newCreated;
}

// Turns the depth into a bottom ZC against the present top, so a depth of 20 under a top of 50
// stores 30. The range is not entered in the builder's list, so IndexOfRange answers -1 for it.
RangeDefinition* RangeDefinitionFactory::Create(CutLevel* cutLevel, double depth, double depthPerCut, OM::tag_t object)
{
    auto* range = static_cast<RangeDefinition*>(OM::registry::create(rangeDefinitionClass, 1, nullptr));
    range->m_cutLevel = cutLevel;
    range->m_bottomZc = (cutLevel ? cutLevel->GetTopZc() : 0.0) - depth;
    range->m_depthPerCut = depthPerCut;
    range->m_object = object;
    standin::record("RangeDefinitionFactory::Create", standin::args(cutLevel, depth, depthPerCut, object),
                    standin::describe(range));
    return range;
}

// A percentage of a tool the operation does not have yet stays the number it is.
double DepthPerCut::Value(double distance, int unit) const
{
    // A distance of 50 percent with a tool of diameter 12 gives 6; with diameter 0 it stays 50.
    const bool ofTool = unit == InheritableToolDepBuilder::PercentTool && m_toolDiameter > 0.0;
    return ofTool ? distance * m_toolDiameter / 100.0 : distance;
}

// Takes a snapshot of the method, distance and unit for Restore, and of the resulting value for
// AppliedValue. That value is frozen: a later change of tool diameter does not reach it until the
// next call.
void DepthPerCut::KeepApplied()
{
    InheritableToolDepBuilder* distance = GetDistanceBuilder();
    // An unset method (0) is stored as the constant one, so Restore does not put back an empty
    // choice.
    m_appliedMethod = GetStepoverType() ? GetStepoverType() : ConstantMethod;
    m_appliedDistance = distance->GetValue();
    m_appliedUnit = distance->GetUnit();
    m_appliedValue = Value(m_appliedDistance, m_appliedUnit);
}

void DepthPerCut::Restore()
{
    standin::record("DepthPerCut::Restore", standin::args(this));
    SetProperty("stepover_type", m_appliedMethod);
    InheritableToolDepBuilder* distance = GetDistanceBuilder();
    distance->SetValue(m_appliedDistance);
    distance->SetUnit(m_appliedUnit);
}

// Works from the distance now in the builder, not the one last applied. When the answer is false
// `*value` is left untouched, and a null `value` merely asks whether the depth is known.
bool DepthPerCut::Evaluate(double* value)
{
    InheritableToolDepBuilder* distance = GetDistanceBuilder();
    const bool known = distance->GetUnit() != InheritableToolDepBuilder::PercentTool || m_toolDiameter > 0.0;
    if (known && value)
        *value = Value(distance->GetValue(), distance->GetUnit());
    standin::record("DepthPerCut::Evaluate", standin::args(this), known ? "true" : "false");
    return known;
}

CutLevel::CutLevel(int memoryType, void* owner) : ParamBuilder(memoryType, owner)
{
    // The host's text of the error the dialog reports for a negative distance below.
    kernos::set_fail_message(artisan::NegativeDistanceBelowError, artisan::NegativeDistanceBelowMessage);
}

// A property that is absent or holds another type reads as 0, the constant type.
int CutLevel::GetCutLevelType() const
{
    const PropertyValue value = GetProperty("cut_level_type");
    return std::holds_alternative<int>(value) ? std::get<int>(value) : 0;
}

bool CutLevel::GetTopOffCriticalDepths() const
{
    const PropertyValue value = GetProperty("top_off_critical_depths");
    return std::holds_alternative<bool>(value) && std::get<bool>(value);
}

// Created on first use, which is why queries that read the common depth, such as
// UsesCommonDepthPerCut, cannot be const.
DepthPerCut* CutLevel::GetDepthPerCutBuilder()
{
    if (!m_depthPerCut) {
        m_depthPerCut = host_create<DepthPerCut>("Velkor::CamBuilder::DepthPerCut");
        m_depthPerCut->SetProperty("stepover_type", ConstantMethod);
    }
    return m_depthPerCut;
}

InheritableToolDepBuilder* CutLevel::GetDistBelow()
{
    if (!m_distBelow)
        m_distBelow = host_create<InheritableToolDepBuilder>("Velkor::CamBuilder::InheritableToolDepBuilder");
    return m_distBelow;
}

void CutLevel::SetDisplayOrigin(const Point3& origin)
{
    standin::record("CutLevel::SetDisplayOrigin", standin::args(this, origin.x, origin.y, origin.z));
    m_displayOrigin = origin;
}

void CutLevel::GetOrientation(double matrix[9]) const
{
    static constexpr double rows[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i)
        matrix[i] = rows[i];
}

// The third row of the orientation, which is (0, 0, 1). The points below are computed as ZC times
// this vector, which holds as long as it has unit length and the axis passes through the origin.
Vector3 CutLevel::GetNormal() const
{
    double matrix[9];
    GetOrientation(matrix);
    return Vector3{matrix[6], matrix[7], matrix[8]};
}

// The builder owns the pool: it is made on the first request and deleted in cascade_destroy, so
// memory taken from it must not be used after that.
CMEM_pool_s* CutLevel::GetMemoryPool()
{
    if (!m_pool)
        m_pool = CMEM_private_create_pool(1, "CutLevel", __LINE__, __FILE__);
    return m_pool;
}

// Null for an index out of range. DepthOf builds on this: index -1, the range "before" the first,
// gives depth 0, which is the top level.
RangeDefinition* CutLevel::GetRange(int index) const
{
    return index >= 0 && index < GetNumberOfRanges() ? m_ranges[static_cast<std::size_t>(index)] : nullptr;
}

int CutLevel::IndexOfRange(const RangeDefinition* range) const
{
    auto found = std::find(m_ranges.begin(), m_ranges.end(), range);
    return range && found != m_ranges.end() ? static_cast<int>(found - m_ranges.begin()) : -1;
}

RangeDefinition* CutLevel::GetCurrentRange() const { return m_topCurrent ? nullptr : m_current; }

void CutLevel::SetCurrentRange(RangeDefinition* range)
{
    // Recorded before the check, so a refused call shows in the record too.
    standin::record("CutLevel::SetCurrentRange", standin::args(this, range));
    if (IndexOfRange(range) < 0)
        return;
    m_current = range;
    m_topCurrent = false;
}

void CutLevel::SetTopCurrent()
{
    standin::record("CutLevel::SetTopCurrent", standin::args(this));
    // The top and a range exclude each other as the current element, so the range is dropped here
    // and SetCurrentRange clears the flag in turn.
    m_topCurrent = true;
    m_current = nullptr;
}

void CutLevel::ClearCurrent()
{
    standin::record("CutLevel::ClearCurrent", standin::args(this));
    m_topCurrent = false;
    m_current = nullptr;
}

OM::tag_t CutLevel::GetTopLevelObject() const
{
    if (!m_topObject)
        return 0;
    // The fallback lies 1.0 off the top, far beyond the tolerance of 0.001, so an object without a
    // height fails the comparison and 0 is returned instead of a false match.
    return std::fabs(entity_zc(m_topObject, GetTopZc() + 1.0) - GetTopZc()) <= m_changeTolerance ? m_topObject : 0;
}

// The "top_zc" property wins, so a value entered through the bound ZC field takes effect at once;
// the part's top serves while the property holds no double.
double CutLevel::GetTopZc() const
{
    const PropertyValue value = GetProperty(TopZcProperty);
    if (const double* zc = std::get_if<double>(&value))
        return *zc;
    return m_partTopZc;
}

void CutLevel::AskTopPoint(double point[3]) const
{
    const Vector3 normal = GetNormal();
    const double top = GetTopZc();
    point[0] = top * normal.x;
    point[1] = top * normal.y;
    point[2] = top * normal.z;
}

double CutLevel::ConvertDistanceToZc(double distance) const { return distance * GetNormal().z; }

bool CutLevel::UsesCommonDepthPerCut()
{
    // Compares with the value last applied, so a distance typed but not yet applied does not
    // count. With no ranges the answer is true.
    const double common = GetDepthPerCutBuilder()->AppliedValue();
    return std::all_of(m_ranges.begin(), m_ranges.end(), [&](const RangeDefinition* range) {
        return std::fabs(range->GetDepthPerCut() - common) <= m_changeTolerance;
    });
}

double CutLevel::DepthOf(int index) const
{
    const RangeDefinition* range = GetRange(index);
    return range ? range->GetRangeDepth() : 0.0;
}

// The depth a reference measures from, for range `index`. A range being
// added (index -1) is measured from the range it follows, `preceding`, the
// current range of the list: "Current Range Top" from that range's top,
// "Current Range Bottom" from its bottom, which is the new range's top.
double CutLevel::BaseOf(int index, int reference, int preceding) const
{
    // With range bottoms at depths 10 and 25, a range added after index 0 measures from 0 for
    // "top" and from 10 for "bottom". An existing range at index 1 measures from 10 and from its
    // own 25.
    switch (reference) {
    case FromRangeTop: return index >= 0 ? DepthOf(index - 1) : DepthOf(preceding - 1);
    case FromRangeBottom: return index >= 0 ? DepthOf(index) : DepthOf(preceding);
    // The origin lies GetTopZc() below the top level. With the top at 50, a depth of 10 from the
    // origin becomes 60 from the top, which is ZC -10.
    case FromWcsOrigin: return GetTopZc();
    default: return 0.0;
    }
}

// The reverse of what SetRangeDepth does with BaseOf: a range from 10 to 25 reads 15 from its top
// and 0 from its own bottom. On false `*value` is left as it was.
bool CutLevel::AskDepthFrom(const RangeDefinition* range, int reference, double* value) const
{
    if (!range || reference < FromTopLevel || reference > FromWcsOrigin || !value)
        return false;
    const int index = IndexOfRange(range);
    const double depth = range->GetRangeDepth();
    // A range still being defined starts where it was copied from: at its own depth.
    const double base = index < 0 && reference != FromTopLevel && reference != FromWcsOrigin
                            ? depth
                            : BaseOf(index, reference, -1);
    *value = depth - base;
    return true;
}

// Returns a double so that a tiny depth per cut over a deep range cannot overflow an int; callers
// check the size before converting. `index` must name an existing range, since its pointer is used
// unchecked.
double CutLevel::LevelsOf(int index) const
{
    const double top = DepthOf(index - 1);
    const double bottom = DepthOf(index);
    const double perCut = GetRange(index)->GetDepthPerCut();
    // One level at the bottom when the type asks for range bottoms, the depth per cut is within
    // the tolerance of zero or below it, or the range has no height. Written as a negated
    // comparison, the test also catches a NaN depth per cut, which would spoil the division.
    if (GetCutLevelType() == 2 || !(perCut > m_changeTolerance) || !(bottom > top))
        return 1.0;
    // From 10 to 25 at 6 per cut is 2.5, rounded up to 3 levels, so the real step does not exceed
    // the depth per cut.
    return std::max(1.0, std::ceil((bottom - top) / perCut - LevelSpacingSlack));
}

void CutLevel::ComputeLevels()
{
    // The count comes first, so that too many levels raise the error before the old list is
    // cleared and before memory is taken for the new one.
    double all = 0.0;
    for (int index = 0; index < GetNumberOfRanges(); ++index)
        all += LevelsOf(index);
    if (all > MostCutLevels)
        ERROR_raise(__FILE__, __LINE__, kernos::BeyondListingBound, "%.0f cut levels: the stand-in lists at most %d",
                    all, MostCutLevels);
    m_levels.levels.clear();
    const Vector3 normal = GetNormal();
    m_levels.axis[0] = normal.x;
    m_levels.axis[1] = normal.y;
    m_levels.axis[2] = normal.z;
    AskTopPoint(m_levels.top);
    m_levels.levelMode = GetCutLevelType() == 1 ? 2 : 0;
    m_levels.listSelector = GetTopOffCriticalDepths() ? 2 : 1;
    const double topZc = GetTopZc();
    int number = 0;
    for (int index = 0; index < GetNumberOfRanges(); ++index) {
        const double top = DepthOf(index - 1);
        const double bottom = DepthOf(index);
        const int count = static_cast<int>(LevelsOf(index));
        for (int level = 1; level <= count; ++level) {
            CLV_level_s cut;
            // The range is divided evenly instead of stepping by the depth per cut: 10 to 25 in 3
            // levels gives 15, 20 and 25, the last one on the range's bottom.
            cut.depth = top + (bottom - top) * level / count;
            cut.range = index;
            // Numbers start at 1 and run on from one range to the next, while `range` is an index
            // from 0.
            cut.number = ++number;
            const double zc = topZc - cut.depth;
            cut.point[0] = zc * normal.x;
            cut.point[1] = zc * normal.y;
            cut.point[2] = zc * normal.z;
            m_levels.levels.push_back(cut);
        }
    }
}

// The list is rebuilt on each call and stays the builder's, so the next call overwrites what an
// earlier pointer shows.
CLV_data_s* CutLevel::GetCutLevelData()
{
    ComputeLevels();
    return &m_levels;
}

bool CutLevel::AskLevelNumbers(const RangeDefinition* range, int* number, int* count, int* last)
{
    const int index = IndexOfRange(range);
    if (index < 0)
        return false;
    // Counted, not listed: a range list asks this of every row.
    double lastNumber = 0.0;
    // Levels of the ranges above count too: with 3 levels in the first range and 2 in the second,
    // the second answers number 2, count 2, last 5.
    for (int at = 0; at <= index; ++at)
        lastNumber += LevelsOf(at);
    const double levels = LevelsOf(index);
    // Numbers no int holds are beyond what the host answers.
    if (lastNumber > std::numeric_limits<int>::max())
        return false;
    if (number)
        *number = index + 1;
    if (count)
        *count = static_cast<int>(levels);
    if (last)
        *last = static_cast<int>(lastNumber);
    return true;
}

// Works for a range outside the builder's list as well, since the depth comes from the range
// itself.
bool CutLevel::AskLevelPoint(const RangeDefinition* range, double point[3]) const
{
    if (!range)
        return false;
    const Vector3 normal = GetNormal();
    const double zc = GetTopZc() - range->GetRangeDepth();
    point[0] = zc * normal.x;
    point[1] = zc * normal.y;
    point[2] = zc * normal.z;
    return true;
}

bool CutLevel::AskDisplayPosition(const double point[3], double display[3], double rectangle[12]) const
{
    if (!point)
        return false;
    double matrix[9];
    GetOrientation(matrix);
    const double origin[3] = {m_displayOrigin.x, m_displayOrigin.y, m_displayOrigin.z};
    const double* normal = matrix + 6;
    const double offset[3] = {point[0] - origin[0], point[1] - origin[1], point[2] - origin[2]};
    // Keeps just the part of the offset along the normal. With the origin at (10, 20, 0), the
    // point (3, 4, 30) is shown at (10, 20, 30), and its rectangle runs from (5, 15, 30) to (15,
    // 25, 30).
    const double along = dot3(offset, normal);
    for (int i = 0; i < 3; ++i)
        display[i] = origin[i] + along * normal[i];
    // The corners in turn: (-x, -y), (+x, -y), (+x, +y), (-x, +y).
    static constexpr double signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i < 3; ++i)
            rectangle[corner * 3 + i] =
                display[i] + LevelPlaneHalfSize * (signs[corner][0] * matrix[i] + signs[corner][1] * matrix[3 + i]);
    return true;
}

bool CutLevel::IsNormalToToolAxis(OM::tag_t datumPlane) const
{
    double normal[3];
    if (!vellum::entity_plane(datumPlane, nullptr, normal))
        return false;
    const Vector3 axis = GetNormal();
    const double axisArray[3] = {axis.x, axis.y, axis.z};
    const double length = std::sqrt(dot3(normal, normal));
    // Compares the absolute cosine with 1, so a plane facing either way along the axis passes. The
    // division allows for a normal not of unit length, and the length test before it keeps a zero
    // normal out.
    return length > 0.0 && std::fabs(std::fabs(dot3(normal, axisArray)) / length - 1.0) <= 1e-9;
}

void CutLevel::AskNewRangeValues(const CLV_level_s* level, double* depth, double* depthPerCut, OM::tag_t* object) const
{
    // A null level, or one whose range index no longer exists, falls back to zeros. The three
    // outputs are written unchecked and must not be null.
    const RangeDefinition* range = level ? GetRange(level->range) : nullptr;
    *depth = level ? level->depth : 0.0;
    *depthPerCut = range ? range->GetDepthPerCut() : 0.0;
    *object = range ? range->GetSelectedObject() : 0;
}

double CutLevel::GetDefaultDepthPerCut() { return GetDepthPerCutBuilder()->AppliedValue(); }

// Takes a bottom ZC, not a depth, and neither checks it nor enters the range in the list. The add
// operations pass 0.0, since PlaceRange sets the ZC right after.
RangeDefinition* CutLevel::NewRange(double bottomZc, double depthPerCut, OM::tag_t object)
{
    auto* range = static_cast<RangeDefinition*>(OM::registry::create(rangeDefinitionClass, 1, nullptr));
    range->m_cutLevel = this;
    range->m_bottomZc = bottomZc;
    range->m_depthPerCut = depthPerCut;
    range->m_object = object;
    return range;
}

// With a range at 10, a depth of 10.0005 is taken and 10.002 is free. `except` is the range being
// moved, which would otherwise block a small move of itself.
bool CutLevel::IsFreeDepth(double depth, const RangeDefinition* except) const
{
    if (depth <= m_changeTolerance)
        return false;
    return std::none_of(m_ranges.begin(), m_ranges.end(), [&](const RangeDefinition* range) {
        return range != except && std::fabs(range->GetRangeDepth() - depth) <= m_changeTolerance;
    });
}

// Makes no check of the depth, so callers ask IsFreeDepth first. Into depths 10, 25 and 40 a range
// at 30 goes at index 2; a moved range may therefore end at another index than it had.
int CutLevel::PlaceRange(RangeDefinition* range, double depth)
{
    // Removes a range being moved so that it is not listed twice; for a new range this finds
    // nothing.
    m_ranges.erase(std::remove(m_ranges.begin(), m_ranges.end(), range), m_ranges.end());
    range->m_bottomZc = GetTopZc() - depth;
    auto at = std::find_if(m_ranges.begin(), m_ranges.end(),
                           [&](const RangeDefinition* other) { return other->GetRangeDepth() > depth; });
    return static_cast<int>(m_ranges.insert(at, range) - m_ranges.begin());
}

void CutLevel::ReplaceRanges(const std::vector<Saved>& ranges)
{
    // The old objects are kept rather than deleted, and the list is filled with new ones, so a
    // pointer held from before stays usable but is no longer one of the builder's ranges.
    m_dropped.insert(m_dropped.end(), m_ranges.begin(), m_ranges.end());
    m_ranges.clear();
    for (const Saved& saved : ranges)
        m_ranges.push_back(NewRange(saved.bottomZc, saved.depthPerCut, saved.object));
    m_current = m_ranges.empty() ? nullptr : m_ranges.front();
    m_topCurrent = false;
}

// An edit of the ranges makes automatic ranges the user's own.
void CutLevel::RangesEdited()
{
    m_changedByUser = true;
    // The single type is left as it is.
    if (m_rangeType == Automatic)
        m_rangeType = UserDefined;
}

void CutLevel::SetRangeType(int type)
{
    if (type < Automatic || type > Single)
        return;
    m_rangeType = type;
    // The ranges that follow from a chosen type are not the user's edits. Choosing the
    // user-defined type keeps the present ranges.
    m_changedByUser = false;
    if (type == Automatic)
        ReplaceRanges(m_automatic);
    if (type != Single)
        return;
    // One range from the part's top to its bottom.
    double bottomZc = m_partTopZc;
    // A lower ZC is deeper, hence the minimum: a top of 50 with saved bottoms at 40 and 25 gives
    // 25. The saved automatic ranges are used, not the edited ones.
    for (const Saved& saved : m_automatic)
        bottomZc = std::min(bottomZc, saved.bottomZc);
    ReplaceRanges({Saved{bottomZc, GetDefaultDepthPerCut(), 0}});
}

void CutLevel::ApplyCommonDepthPerCut()
{
    DepthPerCut* common = GetDepthPerCutBuilder();
    // Must come before the loop, which reads the value stored here. The range type and the
    // changed-by-user flag stay as they are.
    common->KeepApplied();
    for (RangeDefinition* range : m_ranges)
        range->m_depthPerCut = common->AppliedValue();
}

// A script may answer "cut levels editable" 0 to refuse once.
bool CutLevel::PrepareDefaultLevels() { return m_prepareSucceeds && standin::next_answer("cut levels editable", 1) != 0; }

int CutLevel::AddRangeAtDepth(double depth, double depthPerCut, int reference, int preceding)
{
    // -1 is allowed and means that no range precedes; both range references then measure from the
    // top level.
    if (preceding < -1 || preceding >= GetNumberOfRanges())
        return -1;
    const double absolute = depth + BaseOf(-1, reference, preceding);
    // Tested before NewRange, so a refused add leaves no unlisted object behind.
    if (!IsFreeDepth(absolute, nullptr))
        return -1;
    RangeDefinition* range = NewRange(0.0, depthPerCut, 0);
    const int index = PlaceRange(range, absolute);
    m_current = range;
    m_topCurrent = false;
    RangesEdited();
    return index;
}

int CutLevel::AddRangeAtObject(OM::tag_t object, double depthPerCut)
{
    double zc = 0.0;
    // An object without a plane gives no height to place a range at, so the add is refused.
    if (!vellum::entity_plane(object, &zc, nullptr))
        return -1;
    const double depth = GetTopZc() - zc;
    if (!IsFreeDepth(depth, nullptr))
        return -1;
    RangeDefinition* range = NewRange(0.0, depthPerCut, object);
    const int index = PlaceRange(range, depth);
    m_current = range;
    m_topCurrent = false;
    RangesEdited();
    return index;
}

void CutLevel::DeleteRange(int index)
{
    RangeDefinition* range = GetRange(index);
    if (!range)
        return;
    m_ranges.erase(m_ranges.begin() + index);
    // No neighbour takes over: after the current range is deleted nothing is current. Ranges below
    // it move up one index.
    if (m_current == range)
        m_current = nullptr;
    m_dropped.push_back(range);
    RangesEdited();
}

void CutLevel::SetRangeDepth(int index, double depth, int reference)
{
    RangeDefinition* range = GetRange(index);
    if (!range)
        return;
    // Measured from its own bottom, `depth` acts as a shift: a range at 10 given 5 goes to 15.
    const double absolute = depth + BaseOf(index, reference, -1);
    if (!IsFreeDepth(absolute, range))
        return;
    PlaceRange(range, absolute);
    // A typed depth cuts the tie to the object that defined the level.
    range->m_object = 0;
    RangesEdited();
}

void CutLevel::SetRangeDepthPerCut(int index, double depthPerCut)
{
    if (RangeDefinition* range = GetRange(index)) {
        range->m_depthPerCut = depthPerCut;
        // The flag is set directly instead of through RangesEdited, so automatic ranges stay
        // automatic after this change.
        m_changedByUser = true;
    }
}

void CutLevel::SetRangeObject(int index, OM::tag_t object)
{
    RangeDefinition* range = GetRange(index);
    double zc = 0.0;
    if (!range)
        return;
    // Object 0, or one without a plane, leaves the depth alone and changes just the stored tag.
    if (object && vellum::entity_plane(object, &zc, nullptr)) {
        // A level already taken ends the call before the object is stored, so the range keeps both
        // its old level and its old object.
        if (!IsFreeDepth(GetTopZc() - zc, range))
            return;
        PlaceRange(range, GetTopZc() - zc);
    }
    range->m_object = object;
    RangesEdited();
}

void CutLevel::SetTopObject(OM::tag_t object)
{
    m_topObject = object;
    // Object 0 puts the top back at the part's top; an object without a height leaves it where it
    // is. The ranges keep their bottom ZC, so their depths change with the top.
    SetProperty(TopZcProperty, object ? entity_zc(object, GetTopZc()) : m_partTopZc);
}

void CutLevel::SetPartTopZc(double zc)
{
    m_partTopZc = zc;
    SetProperty(TopZcProperty, zc);
}

void CutLevel::AddRange(double depth, double depthPerCut, OM::tag_t object)
{
    const double bottomZc = GetTopZc() - depth;
    // Saved separately from the live range, so that SetRangeType can rebuild the automatic ranges
    // after edits.
    m_automatic.push_back(Saved{bottomZc, depthPerCut, object});
    RangeDefinition* range = NewRange(bottomZc, depthPerCut, object);
    m_ranges.push_back(range);
    // Falling ZC is growing depth, the order PlaceRange relies on. Ranges with equal bottoms keep
    // the order they were added in.
    std::stable_sort(m_ranges.begin(), m_ranges.end(), [](const RangeDefinition* a, const RangeDefinition* b) {
        return a->m_bottomZc > b->m_bottomZc;
    });
    if (!m_current && !m_topCurrent)
        m_current = m_ranges.front();
}

const char* CutLevel::WidgetProperty(const char* attributeName) const
{
    // The null test comes first because a string_view cannot be built from a null pointer.
    return attributeName && std::string_view(attributeName) == "m_topZc" ? TopZcProperty : nullptr;
}

// The ranges and sub-builders go with the builder.
void CutLevel::cascade_destroy()
{
    // The lists are emptied into a local one before the deletions start, so the builder no longer
    // lists a range while it is being deleted.
    std::vector<RangeDefinition*> ranges;
    ranges.swap(m_ranges);
    ranges.insert(ranges.end(), m_dropped.begin(), m_dropped.end());
    m_dropped.clear();
    // A range may have been deleted elsewhere already; the registry is asked first so that it is
    // not deleted twice.
    for (RangeDefinition* range : ranges)
        if (OM::registry::is_live(range))
            OM_delete_object(range);
    for (OM::Object* part : {static_cast<OM::Object*>(m_depthPerCut), static_cast<OM::Object*>(m_distBelow)})
        if (part && OM::registry::is_live(part))
            OM_delete_object(part);
    m_depthPerCut = nullptr;
    m_distBelow = nullptr;
    if (m_pool)
        CMEM_private_delete_pool(m_pool);
    m_pool = nullptr;
    // The base class goes last, after the objects this builder owns are gone and their pointers
    // cleared.
    ParamBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder
