/*
 * Keeps the ordered list of data points between which a tool axis is interpolated, and installs
 * the journal operations that edit it. An operation finds its builder, asks Refusal, reads its
 * arguments and then calls Add, Edit, Delete or Move, which share the list, the selected index and
 * the revert flag. Add and Edit place the point with Correct and may re-sort the list, so
 * afterwards the selected index tells where the point is. The builder's processor checks picks
 * with the same Correct and feeds the axis display. PrepareForEdit saves the list that Revert puts
 * back.
 */
#include "artisan/InterpolateBuilders.hxx"

#include <algorithm>
#include <cmath>
#include <string>

#include "artisan/ToolAxisBuilders.hxx"
#include "blocks/Directions.hxx"
#include "blocks/PointConstruct.hxx"
#include "contora/DriveMethod.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "machina/Geometry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int toolAxisInterpolateClass = OM::registry::add_host_class_of<ToolAxisInterpolate>(
    "Velkor::CamBuilder::ToolAxisInterpolate", "Velkor::CamBuilder::ParamBuilder");
const int interpolateVectorClass [[maybe_unused]] = OM::registry::add_host_class_of<InterpolateVector>(
    "Velkor::CamBuilder::InterpolateVector", "Velkor::CamBuilder::ToolAxisInterpolate");
const int interpolateAngleClass [[maybe_unused]] = OM::registry::add_host_class_of<InterpolateAngle>(
    "Velkor::CamBuilder::InterpolateAngle", "Velkor::CamBuilder::ToolAxisInterpolate");

// The drive is the plane z = 0 with its rails along x: rail n lies at y = n * RailSpacing, and u
// runs from 0 at x = 0 to 1 at x = DriveLength.
constexpr double RailSpacing = 10.0;
constexpr double DriveLength = 100.0;
// Closer than this to another data point, a picked point converges with it.
constexpr double ConvergingDistance = 0.01;
constexpr int CurveDrive = 20;

std::string interpolate_triple(const double values[3])
{
    return standin::args(values[0], values[1], values[2]);
}

void copy_interpolate_triple(double to[3], const double from[3]) { std::copy(from, from + 3, to); }

double interpolate_distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

void normalise_interpolate_vector(double vector[3])
{
    const double length = std::sqrt(vector[0] * vector[0] + vector[1] * vector[1] + vector[2] * vector[2]);
    // A vector too short to give a direction is left as it is, which avoids dividing by zero, so
    // the result can still be a zero vector. Otherwise (0, 3, 4) becomes (0, 0.6, 0.8).
    if (length <= 1e-10)
        return;
    for (int i = 0; i < 3; ++i)
        vector[i] /= length;
}

template <class T>
T* allocate_interpolate_array(int count)
{
    // A count of 0 still asks for room for one element.
    return static_cast<T*>(SM_alloc(sizeof(T) * static_cast<std::size_t>(count > 0 ? count : 1)));
}

using InterpolateArguments = std::vector<JAM::Argument>;

// An operation of the journalled interface `name` on the builder whose tag
// is the first argument: a refused operation answers its code, a missing
// argument 1.
template <class Apply>
void install_interpolate_operation(const char* name, int number, Apply apply)
{
    scribe::set_default_handler(name, number, [number, apply](InterpolateArguments& arguments) {
        auto* builder = scribe::object_argument<ToolAxisInterpolate>(arguments, toolAxisInterpolateClass);
        if (!builder)
            return 1;
        // Refusal counts down as it is asked, so it is called once per operation. It comes before
        // the arguments are read, so a call with missing arguments uses up a refusal too.
        if (int refusal = builder->Refusal(number))
            return refusal;
        return apply(*builder, arguments);
    });
}

int interpolate_integer(const InterpolateArguments& arguments, std::size_t at, bool& ok)
{
    const int* value = scribe::argument<int>(arguments, at);
    // The flag is only ever cleared here, so a caller can read several arguments and test it once
    // at the end. A missing one reads as 0.
    ok = ok && value;
    return value ? *value : 0;
}

OM::tag_t interpolate_tag(const InterpolateArguments& arguments, std::size_t at, bool& ok)
{
    const OM::tag_t* value = scribe::argument<OM::tag_t>(arguments, at);
    ok = ok && value;
    return value ? *value : 0;
}

double interpolate_real(const InterpolateArguments& arguments, std::size_t at, bool& ok)
{
    const double* value = scribe::argument<double>(arguments, at);
    ok = ok && value;
    return value ? *value : 0.0;
}

void install_family(const char* name, bool angles)
{
    install_interpolate_operation(name, InterpolateAdd, [angles](ToolAxisInterpolate& b, InterpolateArguments& a) {
        bool ok = true;
        const int index = interpolate_integer(a, 1, ok);
        const OM::tag_t point = interpolate_tag(a, 2, ok);
        // Read only so that a missing view clears the flag; the tag itself is not used.
        interpolate_tag(a, 3, ok); // the view the point was picked in
        // The angle family passes vector tag 0, so Add gives the point the default vector. The
        // vector family passes zero angles.
        if (angles) {
            const double lead = interpolate_real(a, 4, ok);
            const double tilt = interpolate_real(a, 5, ok);
            return ok ? b.Add(index, point, 0, lead, tilt) : 1;
        }
        const OM::tag_t vector = interpolate_tag(a, 4, ok);
        return ok ? b.Add(index, point, vector, 0.0, 0.0) : 1;
    });
    install_interpolate_operation(name, InterpolateEdit, [angles](ToolAxisInterpolate& b, InterpolateArguments& a) {
        bool ok = true;
        const int index = interpolate_integer(a, 1, ok);
        const OM::tag_t point = interpolate_tag(a, 2, ok);
        // An edit carries no view, so its values start at argument 3, not 4 as in an add. The last
        // argument of Edit tells it whether the angles were really given.
        if (angles) {
            const double lead = interpolate_real(a, 3, ok);
            const double tilt = interpolate_real(a, 4, ok);
            return ok ? b.Edit(index, point, 0, lead, tilt, true) : 1;
        }
        const OM::tag_t vector = interpolate_tag(a, 3, ok);
        return ok ? b.Edit(index, point, vector, 0.0, 0.0, false) : 1;
    });
    install_interpolate_operation(name, InterpolateDelete, [](ToolAxisInterpolate& b, InterpolateArguments& a) {
        bool ok = true;
        const int index = interpolate_integer(a, 1, ok);
        return ok ? b.Delete(index) : 1;
    });
    install_interpolate_operation(name, InterpolateMoveUp, [](ToolAxisInterpolate& b, InterpolateArguments& a) {
        bool ok = true;
        const int index = interpolate_integer(a, 1, ok);
        // Up means towards the front of the list, hence the step of -1.
        return ok ? b.Move(index, -1) : 1;
    });
    install_interpolate_operation(name, InterpolateMoveDown, [](ToolAxisInterpolate& b, InterpolateArguments& a) {
        bool ok = true;
        const int index = interpolate_integer(a, 1, ok);
        return ok ? b.Move(index, 1) : 1;
    });
}

const int interpolateJournal = [] {
    install_family("CAM.InterpolateVector", false);
    install_family("CAM.InterpolateAngle", true);
    // Builds the handler for one of two getters, given as a member pointer, so that the part and
    // the drive operation share their checks.
    auto angleBuilderOf = [](InterpolateAngle* (ToolAxisVariable::*get)()) {
        return [get](InterpolateArguments& arguments) {
            // The class id is asked by name when the handler runs, not during static
            // initialisation, whose order between source files C++ leaves open.
            auto* axis = scribe::object_argument<ToolAxisVariable>(arguments,
                                                                   OM_ask_class_id("Velkor::CamBuilder::ToolAxisVariable"));
            // The argument is itself a pointer to the tag to fill, so both the argument and the
            // pointer in it are checked before writing.
            OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, 1);
            if (!axis || !out || !*out)
                return 1;
            **out = OM_ask_object_tag((axis->*get)());
            return 0;
        };
    };
    scribe::set_default_handler("CAM.ToolAxisVariable", AskInterpolateAnglePartOperation,
                                angleBuilderOf(&ToolAxisVariable::GetInterpolateAnglePartBuilder));
    scribe::set_default_handler("CAM.ToolAxisVariable", AskInterpolateAngleDriveOperation,
                                angleBuilderOf(&ToolAxisVariable::GetInterpolateAngleDriveBuilder));
    // Installed on the common interface, so one operation serves vector and angle builders. Unlike
    // those of install_family it does not ask Refusal.
    scribe::set_default_handler("CAM.ToolAxisInterpolate", 1, [](InterpolateArguments& arguments) {
        auto* builder = scribe::object_argument<ToolAxisInterpolate>(arguments, toolAxisInterpolateClass);
        if (!builder)
            return 1;
        builder->Reset();
        return 0;
    });
    return 0;
}();

} // namespace

// ---- the processor --------------------------------------------------------------

void ToolAxisInterpolateProcessor::SetFirstSetting(bool on)
{
    standin::record("ToolAxisInterpolateProcessor::SetFirstSetting", standin::args(m_builder, on));
    m_firstSetting = on;
}

// Answers 0 for a usable point, 1 without drive geometry and 3 when the point converges with
// another. On 1 neither output is written; on 3 the corrected point is filled but the axis is not.
int ToolAxisInterpolateProcessor::ValidateDataPoint(const double picked[3], OM::tag_t view, OM::tag_t vector,
                                                     double lead, double tilt, double corrected[3], double axis[3])
{
    const std::string call = "ToolAxisInterpolateProcessor::ValidateDataPoint";
    const std::string arguments = standin::args(m_builder) + ", " + interpolate_triple(picked) + ", " +
                                  standin::args(view, vector, lead, tilt);
    if (!m_builder->HasDriveGeometry()) {
        standin::record(call, arguments, "1");
        return 1;
    }
    // Correct needs somewhere to put the rail and u, but the check has no use for them.
    int rail = 0;
    double u = 0.0;
    m_builder->Correct(picked, corrected, &rail, &u);
    // The data point being edited is where the picked point came from; it does not converge with itself.
    const int editing = m_builder->GetSelectedItem();
    const auto& points = m_builder->data_points();
    // The corrected place is compared, not the picked one. With a data point at (5, 0, 0), a pick
    // at (5.005, 0, 7) is corrected to (5.005, 0, 0), 0.005 away, and answers 3. If the selected
    // index fits no point, none is left out.
    for (std::size_t i = 0; i < points.size(); ++i)
        if (static_cast<int>(i) != editing && interpolate_distance(points[i].point, corrected) < ConvergingDistance) {
            standin::record(call, arguments, "3");
            return 3;
        }
    // The axis offered is the default vector; the vector, lead and tilt passed in are only
    // recorded.
    copy_interpolate_triple(axis, m_builder->default_vector());
    standin::record(call, arguments, "0 " + interpolate_triple(corrected));
    return 0;
}

void ToolAxisInterpolateProcessor::AskDefaultVector(int index, double vector[3])
{
    // For an index out of range the vector keeps the caller's values, which are then read for the
    // record, so it must be filled on entry.
    if (index >= 0 && index < m_builder->GetNumberOfDataPoints())
        copy_interpolate_triple(vector, m_builder->default_vector());
    standin::record("ToolAxisInterpolateProcessor::AskDefaultVector", standin::args(m_builder, index),
                    interpolate_triple(vector));
}

bool ToolAxisInterpolateProcessor::IsValid()
{
    standin::record("ToolAxisInterpolateProcessor::IsValid", standin::args(m_builder),
                    standin::arg_text(m_builder->valid()));
    return m_builder->valid();
}

void ToolAxisInterpolateProcessor::FillInterpolation(TAXDS_intp_s* record)
{
    standin::record("ToolAxisInterpolateProcessor::FillInterpolation", standin::args(m_builder));
    if (!record)
        return;
    record->points = m_builder->GetNumberOfDataPoints();
    // A single point has no neighbour to interpolate towards, so axes are drawn from two points
    // up.
    record->drawAxes = record->points > 1 ? 1 : 0;
}

// Between two data points of a rail, the axes at the points and halfway;
// the entries in list order, rail after rail.
void ToolAxisInterpolateProcessor::DisplayCurveAxes(Cam::IToolAxisInterpolate::DisplayCurveAxisFunctor* functor,
                                                    bool dynamic)
{
    // Flat arrays that grow together: axis i has its three numbers from 3 * i on in positions and
    // axes, and its rail at i in rails. A rail with n points gives 2n - 1 axes, so three points
    // give five.
    std::vector<double> positions;
    std::vector<double> axes;
    std::vector<std::int32_t> rails;
    const auto& points = m_builder->data_points();
    // One pass over the list for each rail groups the axes by rail even where the list mixes them.
    // A point whose rail is not among the builder's rails gets no axis.
    for (int rail = 0; rail < m_builder->rails(); ++rail) {
        const InterpolateDataPoint* previous = nullptr;
        for (const InterpolateDataPoint& point : points) {
            if (point.rail != rail)
                continue;
            if (previous) {
                for (int k = 0; k < 3; ++k) {
                    positions.push_back((previous->point[k] + point.point[k]) / 2.0);
                    // The plain mean is shorter than a unit vector when the two differ: (1, 0, 0)
                    // and (0, 1, 0) give (0.5, 0.5, 0). It is brought to unit length when the
                    // entries are filled.
                    axes.push_back((previous->vector[k] + point.vector[k]) / 2.0);
                }
                rails.push_back(rail);
            }
            for (int k = 0; k < 3; ++k) {
                positions.push_back(point.point[k]);
                axes.push_back(point.vector[k]);
            }
            rails.push_back(rail);
            previous = &point;
        }
    }
    const int count = static_cast<int>(rails.size());
    // Created at full size, because the entries point at each other and a vector that grew would
    // move them.
    std::vector<Cam::CurveAxisEntry> entries(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Cam::CurveAxisEntry& entry = entries[static_cast<std::size_t>(i)];
        for (int k = 0; k < 3; ++k) {
            entry.position[k] = positions[static_cast<std::size_t>(3 * i + k)];
            entry.axis[k] = axes[static_cast<std::size_t>(3 * i + k)];
        }
        normalise_interpolate_vector(entry.axis);
        entry.rail = rails[static_cast<std::size_t>(i)];
        const auto& statuses = m_builder->axis_statuses();
        // Statuses go by place in the whole display list, halfway axes included. An axis beyond
        // the end of the status list gets 2.
        entry.status = i < static_cast<int>(statuses.size()) ? statuses[static_cast<std::size_t>(i)] : 2;
        // The chain runs on from one rail to the next; only the very last entry ends it with null.
        entry.next = i + 1 < count ? &entries[static_cast<std::size_t>(i + 1)] : nullptr;
    }
    standin::record("ToolAxisInterpolateProcessor::DisplayCurveAxes", standin::args(m_builder, dynamic),
                    std::to_string(count) + " axes");
    if (!functor)
        return;
    // The entries and this record live only until the function returns, so the functor has to copy
    // whatever it wants to keep.
    const Cam::CurveAxisData data{count ? entries.data() : nullptr, count};
    functor->DisplayCurveAxis(&data);
    functor->ReleaseCurveAxisData(positions, axes, rails);
}

// ---- the builders ---------------------------------------------------------------

namespace {

// The picked point object where the point stays, else one of the builder's at the corrected place.
OM::tag_t PointObjectAt(OM::tag_t picked, const double at[3], const double corrected[3])
{
    // The comparison is exact, so the smallest correction makes a new point. A pick at z = 0 keeps
    // its own object; one at z = 5 gets a new point at z = 0.
    return interpolate_distance(at, corrected) == 0.0 ? picked : blocks::make_point(corrected, 3, true);
}

} // namespace

// Fills parallel arrays, one element a point, but three numbers a point in vectors. The builder
// keeps no pointer to them, so they are the caller's to release. Whatever the struct pointed to
// before is overwritten.
void ToolAxisInterpolate::GetDataPoints(InterpolateDataPointArrays* arrays) const
{
    const int count = GetNumberOfDataPoints();
    arrays->count = count;
    arrays->points = allocate_interpolate_array<OM::tag_t>(count);
    arrays->vectors = allocate_interpolate_array<double>(3 * count);
    arrays->leads = allocate_interpolate_array<double>(count);
    arrays->tilts = allocate_interpolate_array<double>(count);
    for (int i = 0; i < count; ++i) {
        const InterpolateDataPoint& point = m_points[static_cast<std::size_t>(i)];
        arrays->points[i] = point.pointTag;
        copy_interpolate_triple(arrays->vectors + 3 * i, point.vector);
        arrays->leads[i] = point.lead;
        arrays->tilts[i] = point.tilt;
    }
    standin::record("ToolAxisInterpolate::GetDataPoints", standin::args(this), std::to_string(count));
}

void ToolAxisInterpolate::SetSelectedItem(int index)
{
    standin::record("ToolAxisInterpolate::SetSelectedItem", standin::args(this, index));
    m_selected = index;
}

bool ToolAxisInterpolate::GetIsSystemDefined(int index) const
{
    return IsDataPoint(index) && m_points[static_cast<std::size_t>(index)].system;
}

void ToolAxisInterpolate::GetDataPoint(int index, double point[3], double vector[3]) const
{
    // An index without a point leaves both outputs as the caller passed them.
    if (!IsDataPoint(index))
        return;
    const InterpolateDataPoint& data = m_points[static_cast<std::size_t>(index)];
    copy_interpolate_triple(point, data.point);
    copy_interpolate_triple(vector, data.vector);
}

void ToolAxisInterpolate::GetVector(int index, double vector[3]) const
{
    if (IsDataPoint(index))
        copy_interpolate_triple(vector, m_points[static_cast<std::size_t>(index)].vector);
}

OM::tag_t ToolAxisInterpolate::GetPointTag(int index) const
{
    return IsDataPoint(index) ? m_points[static_cast<std::size_t>(index)].pointTag : 0;
}

void ToolAxisInterpolate::SetPointTag(int index, OM::tag_t point)
{
    standin::record("ToolAxisInterpolate::SetPointTag", standin::args(this, index, point));
    // Only the tag is replaced. The stored coordinates, rail and u stay, whereas Edit works them
    // out again from the new point.
    if (IsDataPoint(index) && blocks::is_point(point))
        m_points[static_cast<std::size_t>(index)].pointTag = point;
}

void ToolAxisInterpolate::SetVectorTag(int index, OM::tag_t vector)
{
    standin::record("ToolAxisInterpolate::SetVectorTag", standin::args(this, index, vector));
    double origin[3];
    double direction[3];
    // The call serves as the test that the tag is a direction. What it reads is dropped, and the
    // stored vector stays as it was.
    if (IsDataPoint(index) && DIRECTION_ask_data(vector, origin, direction))
        m_points[static_cast<std::size_t>(index)].vectorTag = vector;
}

bool ToolAxisInterpolate::GetReferenceDirection(int index, double direction[3]) const
{
    if (!IsDataPoint(index) || !m_points[static_cast<std::size_t>(index)].hasReference)
        return false;
    copy_interpolate_triple(direction, m_points[static_cast<std::size_t>(index)].reference);
    return true;
}

CMEM_pool_s* ToolAxisInterpolate::GetMemoryPool()
{
    // Made on first use and then kept for the builder's life; cascade_destroy deletes it.
    if (!m_pool)
        m_pool = CMEM_private_create_pool(8, "interpolation pool", __LINE__, __FILE__);
    return m_pool;
}

void ToolAxisInterpolate::SetLocalProcessor(bool local)
{
    standin::record("ToolAxisInterpolate::SetLocalProcessor", standin::args(this, local));
    m_localProcessor = local;
    // Turning the flag off keeps an existing processor; SetHasProcessor(false) is what drops it.
    if (local && !m_processor)
        m_processor = std::make_unique<ToolAxisInterpolateProcessor>(this);
}

void ToolAxisInterpolate::DeleteInterpolate(TAXDS_intp_s* record)
{
    standin::record("ToolAxisInterpolate::DeleteInterpolate", standin::args(this, record != nullptr));
    if (!record)
        return;
    // The record is gone after this call, so the caller must not use its pointer again. A null
    // record has already returned and is not counted as released.
    CMEM_private_delete_object(record);
    ++m_released;
}

bool ToolAxisInterpolate::AreAdjacentVectorsOver90() const
{
    for (std::size_t i = 1; i < m_points.size(); ++i) {
        const double* a = m_points[i - 1].vector;
        const double* b = m_points[i].vector;
        // A negative dot product means an angle of more than 90 degrees, whatever the lengths;
        // exactly 90 gives 0 and does not count. Neighbours are taken in list order, even across
        // rails.
        if (a[0] * b[0] + a[1] * b[1] + a[2] * b[2] < 0.0)
            return true;
    }
    return false;
}

void ToolAxisInterpolate::EndDisplay()
{
    standin::record("ToolAxisInterpolate::EndDisplay", standin::args(this));
    ++m_displayEnds;
}

void ToolAxisInterpolate::PrepareForEdit()
{
    standin::record("ToolAxisInterpolate::PrepareForEdit", standin::args(this));
    ++m_prepares;
    // The whole list is copied, so a later Revert undoes every add, edit, delete and move made
    // since.
    m_saved = m_points;
    m_revertFlag = false;
}

void ToolAxisInterpolate::Revert()
{
    standin::record("ToolAxisInterpolate::Revert", standin::args(this));
    ++m_reverts;
    // Copied, not moved, so the saved list can be put back more than once.
    m_points = m_saved;
    m_revertFlag = false;
    // The restored list may be shorter. The selection then falls on its last point, or becomes -1
    // when it is empty.
    if (m_selected >= GetNumberOfDataPoints())
        m_selected = GetNumberOfDataPoints() - 1;
}

// Raised after Add, Edit, Delete, Move and Reset; PrepareForEdit and Revert lower it again.
void ToolAxisInterpolate::Changed() { m_revertFlag = true; }

int ToolAxisInterpolate::DriveMethodType() const
{
    PARAM* param = GetParamObject();
    // The class check is what makes the cast below valid. The 0 answered otherwise matches no
    // drive that SortAlongDrive sorts.
    if (!param || !OM::registry::is_a(param, "Velkor::SCOPR"))
        return 0;
    return SCOPR_ask_dpm_type(static_cast<SCOPR*>(param));
}

// Drops the point onto z = 0 and finds the nearest rail by y and the fraction of the drive by x,
// both held within the drive. With three rails, (25, 14, 7) gives (25, 14, 0), rail 1 and u 0.25,
// while (130, 38, 0) keeps its place but gets rail 2 and u 1. Without rails the upper limit is
// held at 0, so the range stays valid and the rail is 0.
void ToolAxisInterpolate::Correct(const double picked[3], double corrected[3], int* rail, double* u) const
{
    corrected[0] = picked[0];
    corrected[1] = picked[1];
    corrected[2] = 0.0;
    *rail = std::clamp(static_cast<int>(std::lround(picked[1] / RailSpacing)), 0, std::max(m_rails - 1, 0));
    *u = std::clamp(picked[0] / DriveLength, 0.0, 1.0);
}

// A curve drive keeps its data points in the order of the drive, and a drive
// with the blade tool axis (the multi-blade methods 130 to 170) its vectors.
void ToolAxisInterpolate::SortAlongDrive(int moved)
{
    const int drive = DriveMethodType();
    const bool bladeVectors =
        drive >= 130 && drive <= 170 && OM::registry::is_a(this, "Velkor::CamBuilder::InterpolateVector");
    // On other drives the list keeps the order the user gave it, and the selection set by the
    // caller stands.
    if ((drive != CurveDrive && !bladeVectors) || !IsDataPoint(moved))
        return;
    // A copy, not a reference, because the sort puts another point into this place.
    const InterpolateDataPoint kept = m_points[static_cast<std::size_t>(moved)];
    // Order along the drive is order by x, whatever the rail. The stable sort leaves points of
    // equal x in their old order.
    std::stable_sort(m_points.begin(), m_points.end(),
                     [](const InterpolateDataPoint& a, const InterpolateDataPoint& b) { return a.point[0] < b.point[0]; });
    // Finds the moved point again by place and system flag, as its index may have changed. If the
    // first of the points at x = 10, 50 and 90 is edited to x = 70, the list becomes 50, 70, 90
    // and index 1 is selected.
    for (std::size_t i = 0; i < m_points.size(); ++i)
        if (interpolate_distance(m_points[i].point, kept.point) == 0.0 && m_points[i].system == kept.system) {
            m_selected = static_cast<int>(i);
            return;
        }
}

int ToolAxisInterpolate::Add(int index, OM::tag_t point, OM::tag_t vector, double lead, double tilt)
{
    // An index equal to the number of points is allowed and appends. Anything refused answers 2
    // before the list is touched.
    if (index < 0 || index > GetNumberOfDataPoints() || !blocks::is_point(point))
        return 2;
    InterpolateDataPoint data;
    double picked[3];
    POINT_ask_coordinates(point, picked);
    Correct(picked, data.point, &data.rail, &data.u);
    data.pointTag = PointObjectAt(point, picked, data.point);
    // Stands when no vector is given, as for the angle family.
    copy_interpolate_triple(data.vector, m_defaultVector);
    double origin[3];
    if (vector && DIRECTION_ask_data(vector, origin, data.vector))
        data.vectorTag = vector;
    normalise_interpolate_vector(data.vector);
    data.lead = lead;
    data.tilt = tilt;
    m_points.insert(m_points.begin() + index, data);
    m_selected = index;
    Changed();
    // Comes last, since sorting may move the new point and then sets the selection anew.
    SortAlongDrive(index);
    return 0;
}

int ToolAxisInterpolate::Edit(int index, OM::tag_t point, OM::tag_t vector, double lead, double tilt, bool angles)
{
    if (!IsDataPoint(index))
        return 2;
    // This reference names a place in the list, not a point, so it must not be used after the sort
    // at the end.
    InterpolateDataPoint& data = m_points[static_cast<std::size_t>(index)];
    // Tag 0, or a tag that is no point, leaves the place as it was, so a vector or the angles can
    // be edited alone.
    if (point && blocks::is_point(point)) {
        double picked[3];
        POINT_ask_coordinates(point, picked);
        Correct(picked, data.point, &data.rail, &data.u);
        data.pointTag = PointObjectAt(point, picked, data.point);
    }
    double origin[3];
    if (vector && DIRECTION_ask_data(vector, origin, data.vector)) {
        normalise_interpolate_vector(data.vector);
        data.vectorTag = vector;
    }
    // Zero is a valid angle, so a flag and not the values tells whether to store them.
    if (angles) {
        data.lead = lead;
        data.tilt = tilt;
    }
    m_selected = index;
    Changed();
    SortAlongDrive(index);
    return 0;
}

int ToolAxisInterpolate::Delete(int index)
{
    // Points the system defined can be edited but not deleted; Reset keeps them too.
    if (!IsDataPoint(index) || GetIsSystemDefined(index))
        return 2;
    m_points.erase(m_points.begin() + index);
    // Deleting the last of three points while it is selected moves the selection from 2 to 1;
    // deleting the only point gives -1.
    if (m_selected >= GetNumberOfDataPoints())
        m_selected = GetNumberOfDataPoints() - 1;
    Changed();
    return 0;
}

int ToolAxisInterpolate::Move(int index, int step)
{
    // Both places must exist, so the first point cannot go up nor the last one down.
    if (!IsDataPoint(index) || !IsDataPoint(index + step))
        return 2;
    std::swap(m_points[static_cast<std::size_t>(index)], m_points[static_cast<std::size_t>(index + step)]);
    m_selected = index + step;
    Changed();
    return 0;
}

void ToolAxisInterpolate::Reset()
{
    // Points added by the user go. Those of the system keep their place but lose their edited
    // vectors and angles.
    std::erase_if(m_points, [](const InterpolateDataPoint& point) { return !point.system; });
    for (InterpolateDataPoint& point : m_points) {
        copy_interpolate_triple(point.vector, m_defaultVector);
        point.lead = 0.0;
        point.tilt = 0.0;
    }
    m_selected = m_points.empty() ? -1 : 0;
    Changed();
}

void ToolAxisInterpolate::AddDataPoint(const InterpolateDataPoint& point)
{
    // Takes the point as given, without Correct, sorting or a change of selection; only a missing
    // point object is made.
    m_points.push_back(point);
    if (!m_points.back().pointTag)
        m_points.back().pointTag = blocks::make_point(point.point, 3, true);
    // The saved list is renewed as well, so Revert does not remove the point.
    m_saved = m_points;
}

void ToolAxisInterpolate::SetHasProcessor(bool has)
{
    // Asking for a processor when there is one keeps it, along with its state.
    if (!has)
        m_processor.reset();
    else if (!m_processor)
        m_processor = std::make_unique<ToolAxisInterpolateProcessor>(this);
}

void ToolAxisInterpolate::SetDefaultVector(const double vector[3])
{
    copy_interpolate_triple(m_defaultVector, vector);
    normalise_interpolate_vector(m_defaultVector);
}

// A count above 0 refuses that many calls; 0 or less refuses until the entry is replaced. A second
// call for the same number replaces the first, and code 0 lets the operation through.
void ToolAxisInterpolate::RefuseOperation(int number, int code, int times) { m_refusals[number] = {code, times}; }

int ToolAxisInterpolate::Refusal(int number)
{
    auto found = m_refusals.find(number);
    if (found == m_refusals.end())
        return 0;
    const int code = found->second.code;
    // With a count of 2 the first call leaves 1, the second reaches 0 and removes the entry, and
    // the third is let through. The code was copied above because erasing ends the life of the
    // entry.
    if (found->second.times > 0 && --found->second.times == 0)
        m_refusals.erase(found);
    return code;
}

void ToolAxisInterpolate::cascade_destroy()
{
    // The processor works through a pointer to this builder, so it goes first. The pool pointer is
    // cleared after the delete so that it cannot be deleted twice, and the base class has its turn
    // last.
    m_processor.reset();
    if (m_pool)
        CMEM_private_delete_pool(m_pool);
    m_pool = nullptr;
    ParamBuilder::cascade_destroy();
}

int InterpolateVector::GetRail(int index) const
{
    // An index without a point answers 0, which is also a real rail, so a caller who must tell
    // them apart checks the index first.
    return index >= 0 && index < GetNumberOfDataPoints() ? data_points()[static_cast<std::size_t>(index)].rail : 0;
}

double InterpolateVector::GetUParameter(int index) const
{
    return index >= 0 && index < GetNumberOfDataPoints() ? data_points()[static_cast<std::size_t>(index)].u : 0.0;
}

double InterpolateAngle::GetLeadAngle(int index) const
{
    return index >= 0 && index < GetNumberOfDataPoints() ? data_points()[static_cast<std::size_t>(index)].lead : 0.0;
}

double InterpolateAngle::GetTiltAngle(int index) const
{
    return index >= 0 && index < GetNumberOfDataPoints() ? data_points()[static_cast<std::size_t>(index)].tilt : 0.0;
}

} // namespace Velkor::CamBuilder
