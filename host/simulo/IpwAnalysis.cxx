/*
 * Simulates the analysis of a thickness plot: the plot answers settings and readings, curve
 * objects compute, smooth and discard curves, and builders keep an analysis with its rows of
 * containment curves. Curves are only tags, drawn from a running number in the shared state. That
 * state also feeds the selection, highlight, object type and point snap functions, and the simulo
 * functions set or read it. Curve objects end with Discard(true); an analysis builder takes its
 * rows with it when destroyed, while a row destroyed on its own leaves the analysis's list.
 */
#include "simulo/IpwAnalysis.hxx"

#include <algorithm>
#include <set>

#include "blocks/PointConstruct.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/UICOMP.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace {

// What the functions here share; a reset puts the whole of it back to these defaults, including
// the curve numbering.
struct IpwAnalysisState {
    bool preselection = true;
    std::map<Velkor::OM::tag_t, int> objectTypes;
    // The numbers of curves successive computations find, picked by `computations`; empty means
    // the default in ComputeCurves.
    std::vector<int> curvesFound;
    std::size_t computations = 0;
    std::set<Velkor::OM::tag_t> highlighted;
    int liveCurveObjects = 0;
    // Curve tags, apart from the host's other tags.
    Velkor::OM::tag_t nextCurve = 70000;
    // Keyed by block address and filled only while user_snaps_point delivers a pick.
    std::map<const Velkor::UICOMP_point*, SEL_point_snap_s> snaps;
};

IpwAnalysisState& ipwAnalysisState()
{
    static IpwAnalysisState state;
    return state;
}

const int ipwAnalysisResetHook = [] {
    standin::on_reset([] { ipwAnalysisState() = IpwAnalysisState{}; });
    return 0;
}();

// Registered while statics are initialised, under the very name FringePlot::Display passes to
// host_create; the two strings must stay equal. The two builder classes below are created by the
// identifier kept here instead.
const int fringePlotOptionsClass = Velkor::OM::registry::add_host_class_of<Velkor::Cam::FringePlotOptionsData>(
    "Velkor::Cam::FringePlotOptionsData", "Velkor::OM::TaggedObject");
const int ipwAnalysisBuilderClass = Velkor::OM::registry::add_host_class_of<Velkor::CamBuilder::IpwAnalysisBuilder>(
    "Velkor::CamBuilder::IpwAnalysisBuilder", "Velkor::JAX_BUILDER");
const int ipwCurvesBuilderClass =
    Velkor::OM::registry::add_host_class_of<Velkor::CamBuilder::IpwContainmentCurvesBuilder>(
        "Velkor::CamBuilder::IpwContainmentCurvesBuilder", "Velkor::JAX_BUILDER");

// Tags are consecutive and not reused before a reset: after one, a count of 2 gives 70000 and
// 70001. A count of zero or less gives none.
std::vector<Velkor::OM::tag_t> new_curves(int count)
{
    std::vector<Velkor::OM::tag_t> curves;
    for (int i = 0; i < count; ++i)
        curves.push_back(ipwAnalysisState().nextCurve++);
    return curves;
}

std::string tag_list(int count, const Velkor::OM::tag_t* tags)
{
    std::string text;
    for (int i = 0; tags && i < count; ++i)
        text += (i ? " " : "") + std::to_string(tags[i]);
    return text;
}

} // namespace

namespace Velkor::Cam {

int IpwFringePlot::AskColorLegendMode() const
{
    standin::record("IpwFringePlot::AskColorLegendMode", "", standin::args(m_state.legendMode));
    return m_state.legendMode;
}

// Blending also decides the legend mode, overwriting whatever it was: AskColorLegendMode answers 1
// after switching on and 0 after switching off.
void IpwFringePlot::SetBlending(bool on)
{
    standin::record("IpwFringePlot::SetBlending", standin::args(on));
    m_state.blending = on;
    m_state.legendMode = on ? 1 : 0;
}

// The name points into the plot's own state, so it holds only as long as the plot lives and its
// default name is unchanged. All four output pointers must be given.
void IpwFringePlot::AskContainmentCurveDefaults(int* thicknessMode, double* specifyDistance, const char** name,
                                                double* smoothingTolerance) const
{
    standin::record("IpwFringePlot::AskContainmentCurveDefaults");
    *thicknessMode = m_state.defaultThicknessMode;
    *specifyDistance = m_state.defaultSpecifyDistance;
    *name = m_state.defaultName.c_str();
    *smoothingTolerance = m_state.defaultSmoothingTolerance;
}

double IpwFringePlot::AskThicknessAtPoint(int faceIndex, double x, double y, double z) const
{
    // A thickness set for the face wins over that of the whole plot. The coordinates are only
    // recorded, so the value is the same all over a face.
    auto found = m_state.faceThickness.find(faceIndex);
    const double value = found != m_state.faceThickness.end() ? found->second : m_state.thickness;
    standin::record("IpwFringePlot::AskThicknessAtPoint", standin::args(faceIndex, x, y, z), standin::args(value));
    return value;
}

OM::tag_t IpwFringePlot::AskFacetedBody() const { return m_state.facetedBody; }

bool IpwFringePlot::HasDisplayTransformation() const { return m_state.hasTransformation; }

void IpwFringePlot::AskDisplayTransformation(double matrix[16]) const { std::copy_n(m_state.transformation, 16, matrix); }

// Replaces the computed curves but leaves those kept from SmoothCurves alone.
void IFpGeometry::ComputeCurves(int mode, double thickness, int faceIndex, const double* point, double tolerance,
                                const double* matrix)
{
    IpwAnalysisState& state = ipwAnalysisState();
    // The last number repeats once the list is used up: with 3 and 1 given, the first computation
    // finds 3 curves and each later one 1. Without a list it is 2. Testing for empty first keeps
    // size() - 1 from wrapping around.
    const int found = state.curvesFound.empty()
                          ? 2
                          : state.curvesFound[std::min(state.computations, state.curvesFound.size() - 1)];
    ++state.computations;
    standin::record("IFpGeometry::ComputeCurves",
                    standin::args(mode, thickness, faceIndex, point ? point[0] : 0.0, point ? point[1] : 0.0,
                                  point ? point[2] : 0.0, tolerance, matrix != nullptr),
                    standin::args(found));
    m_found = found;
    m_curves = new_curves(found);
    // Without a point, the one from an earlier computation stays and AskPoint still answers it.
    if (point)
        std::copy_n(point, 3, m_point);
}

void IFpGeometry::AskPoint(double point[3]) const { std::copy_n(m_point, 3, point); }

// Answers 0, meaning no curve, for an index outside the computed ones.
OM::tag_t IFpGeometry::AskCurve(int index) const
{
    return index >= 0 && index < AskNumCurves() ? m_curves[static_cast<std::size_t>(index)] : 0;
}

// Gives one new curve for each non-zero tag: 70000, 0, 70001 gives two new tags. The new curves
// become the kept ones, replacing those kept before, and the computed ones are dropped. Both
// output pointers must be given.
void IFpGeometry::SmoothCurves(int count, const OM::tag_t* curves, double tolerance, int order, int* newCount,
                               std::vector<OM::tag_t>* newCurves)
{
    int given = 0;
    for (int i = 0; curves && i < count; ++i)
        given += curves[i] != 0;
    *newCurves = new_curves(given);
    *newCount = given;
    m_kept = *newCurves;
    m_curves.clear();
    standin::record("IFpGeometry::SmoothCurves", standin::args(tag_list(count, curves), tolerance, order),
                    tag_list(*newCount, newCurves->data()));
}

// A null list drops the computed curves and ignores the count; a given list touches only the kept
// ones. Tags that are not kept are passed over.
void IFpGeometry::DiscardCurves(int count, const OM::tag_t* curves)
{
    standin::record("IFpGeometry::DiscardCurves", curves ? tag_list(count, curves) : std::string("computed"));
    if (!curves) {
        m_curves.clear();
        return;
    }
    for (int i = 0; i < count; ++i)
        m_kept.erase(std::remove(m_kept.begin(), m_kept.end(), curves[i]), m_kept.end());
}

// Drops computed and kept curves alike. With `self` false the object stays usable for another
// computation; with true it deletes itself and the caller's pointer ends here.
void IFpGeometry::Discard(bool self)
{
    standin::record("IFpGeometry::Discard", standin::args(self));
    m_curves.clear();
    m_kept.clear();
    if (self) {
        --ipwAnalysisState().liveCurveObjects;
        delete this;
    }
}

void IFpGeometry::SetName(const char* name)
{
    standin::record("IFpGeometry::SetName", standin::args(name ? name : ""));
    // Null becomes an empty name, since a std::string must not be assigned a null pointer.
    m_name = name ? name : "";
}

// The caller holds the object until Discard(true), which takes back the count raised here.
IFpGeometry* FringePlotCurve_Factory::Create(OM::tag_t specifyPoint)
{
    auto* curves = new IFpGeometry;
    curves->m_specifyPoint = specifyPoint;
    ++ipwAnalysisState().liveCurveObjects;
    standin::record("FringePlotCurve_Factory::Create", standin::args(specifyPoint));
    return curves;
}

} // namespace Velkor::Cam

namespace Velkor::CamBuilder {

void IpwAnalysisBuilder::SetColorLegendControl(int control)
{
    standin::record("IpwAnalysisBuilder::SetColorLegendControl", standin::args(this, control));
    m_colorLegendControl = control;
}

void IpwAnalysisBuilder::cascade_destroy()
{
    // Each row's own cascade_destroy erases it from m_rows of its analysis. Taking the rows out
    // first and cutting the link to the analysis keeps the list from changing under the loop.
    std::vector<IpwContainmentCurvesBuilder*> rows;
    rows.swap(m_rows);
    for (IpwContainmentCurvesBuilder* row : rows) {
        row->m_analysis = nullptr;
        OM_delete_object(row);
    }
    JAX_BUILDER::cascade_destroy();
}

// Null options give a builder without a plot, so m_plot may be null. The builder keeps only the
// pointer and does not own the plot.
IpwAnalysisBuilder* IpwAnalysisBuilderFactory::Create(Cam::FringePlotOptionsData* options)
{
    auto* builder = static_cast<IpwAnalysisBuilder*>(OM::registry::create(ipwAnalysisBuilderClass, 1, nullptr));
    builder->m_plot = options ? options->GetFringePlot() : nullptr;
    standin::record("IpwAnalysisBuilderFactory::Create", standin::args(options), standin::describe(builder));
    return builder;
}

void IpwContainmentCurvesBuilder::SetThicknessMode(int mode)
{
    standin::record("IpwContainmentCurvesBuilder::SetThicknessMode", standin::args(this, mode));
    m_thicknessMode = mode;
}

void IpwContainmentCurvesBuilder::SetName(const char* name)
{
    standin::record("IpwContainmentCurvesBuilder::SetName", standin::args(this, name ? name : ""));
    m_name = name ? name : "";
}

void IpwContainmentCurvesBuilder::SetSpecifyDistance(double distance)
{
    standin::record("IpwContainmentCurvesBuilder::SetSpecifyDistance", standin::args(this, distance));
    m_specifyDistance = distance;
}

void IpwContainmentCurvesBuilder::SetDistance(double distance)
{
    standin::record("IpwContainmentCurvesBuilder::SetDistance", standin::args(this, distance));
    m_distance = distance;
}

void IpwContainmentCurvesBuilder::SetSmoothingTolerance(double tolerance)
{
    standin::record("IpwContainmentCurvesBuilder::SetSmoothingTolerance", standin::args(this, tolerance));
    m_smoothingTolerance = tolerance;
}

// Answers 0 for an index outside the list, the same value as an entry not yet set.
OM::tag_t IpwContainmentCurvesBuilder::GetContainmentCurves(int index) const
{
    return index >= 0 && index < GetContainmentCurvesLength() ? m_curves[static_cast<std::size_t>(index)] : 0;
}

void IpwContainmentCurvesBuilder::SetContainmentCurvesLength(int count)
{
    standin::record("IpwContainmentCurvesBuilder::SetContainmentCurvesLength", standin::args(this, count));
    // Growing adds zero tags, shrinking drops curves from the end, and a negative count empties
    // the list.
    m_curves.resize(static_cast<std::size_t>(std::max(0, count)), 0);
}

void IpwContainmentCurvesBuilder::SetContainmentCurves(int index, OM::tag_t curve)
{
    standin::record("IpwContainmentCurvesBuilder::SetContainmentCurves", standin::args(this, index, curve));
    // An index equal to the length appends, so a list can be filled from 0 upwards without setting
    // its length first. With two curves, index 2 adds a third, while 3 or -1 changes nothing,
    // though the call is recorded.
    if (index >= 0 && index < GetContainmentCurvesLength())
        m_curves[static_cast<std::size_t>(index)] = curve;
    else if (index == GetContainmentCurvesLength())
        m_curves.push_back(curve);
}

// Changes only the number kept in the row; its place in the analysis's m_rows stays as created.
void IpwContainmentCurvesBuilder::SetPosition(int position)
{
    standin::record("IpwContainmentCurvesBuilder::SetPosition", standin::args(this, position));
    m_position = position;
}

void IpwContainmentCurvesBuilder::cascade_destroy()
{
    // The link is null for a row made without an analysis, and when the analysis itself is
    // deleting its rows. Otherwise the row must leave the list, or the analysis would later delete
    // it a second time.
    if (m_analysis)
        std::erase(m_analysis->m_rows, this);
    JAX_BUILDER::cascade_destroy();
}

// Leaves no record, unlike the row's other setters above.
void IpwContainmentCurvesBuilder::SetSpecifyPoint(OM::tag_t point) { m_specifyPoint = point; }

// The row is appended to the analysis's list whatever its position says. The link is set both
// ways, so that either side can be destroyed first.
IpwContainmentCurvesBuilder* IpwContainmentCurvesBuilderFactory::Create(IpwAnalysisBuilder* analysis, int position)
{
    auto* builder =
        static_cast<IpwContainmentCurvesBuilder*>(OM::registry::create(ipwCurvesBuilderClass, 1, nullptr));
    builder->m_analysis = analysis;
    builder->m_position = position;
    if (analysis)
        analysis->m_rows.push_back(builder);
    standin::record("IpwContainmentCurvesBuilderFactory::Create", standin::args(analysis, position),
                    standin::describe(builder));
    return builder;
}

} // namespace Velkor::CamBuilder

bool SEL_ask_preselection_mode()
{
    standin::record("SEL_ask_preselection_mode", "", standin::args(ipwAnalysisState().preselection));
    return ipwAnalysisState().preselection;
}

// The mode is global and nothing here puts it back; a caller that changes it for a while has to
// keep the answer of SEL_ask_preselection_mode and set that again.
void SEL_set_preselection_mode(bool on)
{
    standin::record("SEL_set_preselection_mode", standin::args(on));
    ipwAnalysisState().preselection = on;
}

void DSS_HILT_highlight_list(int count, const Velkor::OM::tag_t* objects, int action)
{
    standin::record("DSS_HILT_highlight_list", standin::args(tag_list(count, objects), action));
    for (int i = 0; objects && i < count; ++i) {
        // Any action other than DSS_HILT_highlight takes the highlight away. Objects form a set,
        // so highlighting one twice is undone by a single removal.
        if (action == DSS_HILT_highlight)
            ipwAnalysisState().highlighted.insert(objects[i]);
        else
            ipwAnalysisState().highlighted.erase(objects[i]);
    }
}

void DISP_OBJ_make_display_current(int object) { standin::record("DISP_OBJ_make_display_current", standin::args(object)); }

// Type 0 stands for an object never declared through simulo::set_object_type.
int OBJ_ask_object_type(Velkor::OM::tag_t object)
{
    auto found = ipwAnalysisState().objectTypes.find(object);
    const int type = found != ipwAnalysisState().objectTypes.end() ? found->second : 0;
    standin::record("OBJ_ask_object_type", standin::args(object), standin::args(type));
    return type;
}

// Outside a pick delivered by user_snaps_point the answer is a default snap, and `snap` is
// overwritten in either case.
void SEL_ask_point_snap(const Velkor::UICOMP_point* block, SEL_point_snap_s* snap)
{
    auto found = ipwAnalysisState().snaps.find(block);
    *snap = found != ipwAnalysisState().snaps.end() ? found->second : SEL_point_snap_s{};
    standin::record("SEL_ask_point_snap", standin::args(block), standin::args(snap->gesture, snap->hasSnapData));
}

// The block is set to the origin with no point object; the coordinates alone therefore do not tell
// a cleared point from one picked at the origin.
void SEL_clear_point(Velkor::UICOMP_point* block)
{
    standin::record("SEL_clear_point", standin::args(block));
    const double origin[3] = {0.0, 0.0, 0.0};
    block->user_set_point(origin, 0);
}

namespace simulo {

void set_object_type(Velkor::OM::tag_t object, int type) { ipwAnalysisState().objectTypes[object] = type; }

// The count of computations goes on from the last reset, so after one computation a new list
// starts with its second number.
void set_curves_found(const std::vector<int>& counts) { ipwAnalysisState().curvesFound = counts; }

bool is_highlighted(Velkor::OM::tag_t object) { return ipwAnalysisState().highlighted.count(object) != 0; }

int live_curve_objects() { return ipwAnalysisState().liveCurveObjects; }

bool user_snaps_point(Velkor::UICOMP_point* block, Velkor::OM::tag_t object, int faceIndex, const double point[3],
                      bool snapped)
{
    // Starts with the block itself and climbs through its parents: one hidden or insensitive level
    // means the user could not pick here, and nothing has been changed yet.
    for (Velkor::UICOMP* around = block; around; around = around->ask_parent())
        if (!around->is_visible() || !around->is_sensitive())
            return false;
    SEL_point_snap_s snap;
    snap.gesture = snapped ? 31 : 1;
    snap.hasSnapData = snapped;
    // Objects are listed only for a snapped pick on a non-zero tag; face and point are filled in
    // either way.
    if (snapped && object)
        snap.objects.push_back(object);
    snap.faceIndex = faceIndex;
    std::copy_n(point, 3, snap.point);
    // Stored before the event is delivered, so that a handler calling SEL_ask_point_snap during
    // Deliver gets this pick. The block's point is set first too, so the handler reads the new
    // one.
    ipwAnalysisState().snaps[block] = snap;
    block->user_set_point(point, blocks::make_point(point, 3, true));
    Velkor::UIFW_events::Deliver(block);
    // The snap belongs to this pick only.
    ipwAnalysisState().snaps.erase(block);
    return true;
}

} // namespace simulo
