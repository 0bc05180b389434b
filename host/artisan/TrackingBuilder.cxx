/*
 * Keeps the ordered tags of a turning tool's tracking points and lets journalled operations add,
 * change and delete them. A handler finds the builder, reads its arguments through tool_values,
 * which converts them from the workspace view to what the tool stores, and then calls Add, Change
 * or Delete. Names pass through UniqueName on the way in, so a new or changed point never takes a
 * name another point of the builder holds. The methods that read or change the points first call
 * TakeSetUp, which may fill the list once per builder.
 */
#include "artisan/TrackingBuilder.hxx"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>

#include "kernos/Registry.hxx"
#include "machina/TurnTrackpoint.hxx"
#include "machina/Turning.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int trackingBuilderClass = OM::registry::add_host_class_of<TrackingBuilder>("Velkor::CamBuilder::TrackingBuilder",
                                                                                  "Velkor::CamBuilder::ParamBuilder");

// Divides on the way in: 90 degrees shown is stored as about 1.5708 radians.
constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;

using TrackingArguments = std::vector<JAM::Argument>;

// The nine values from `first` on, as the tool's workspace shows them, into
// what the tool stores; false when one is missing.
bool tool_values(const TrackingBuilder& builder, const TrackingArguments& arguments, std::size_t first,
                 TurnTrackpointValues& values)
{
    // Arguments are addressed relative to `first`: with 1 the name is at 1, the four doubles at 4
    // to 7 and the registers at 8 and 9. Adding a value here would move the out tag that operation
    // 1 reads at 10.
    const char* name = scribe::text_argument(arguments, first);
    const int* radiusIndex = scribe::argument<int>(arguments, first + 1);
    const int* option = scribe::argument<int>(arguments, first + 2);
    const double* doubles[4] = {};
    for (std::size_t i = 0; i < 4; ++i)
        doubles[i] = scribe::argument<double>(arguments, first + 3 + i);
    const int* adjust = scribe::argument<int>(arguments, first + 7);
    const int* cutcom = scribe::argument<int>(arguments, first + 8);
    // Checked before anything is written, so a failed call leaves `values` as it was.
    if (!name || !radiusIndex || !option || !adjust || !cutcom ||
        std::any_of(std::begin(doubles), std::end(doubles), [](const double* value) { return !value; }))
        return false;
    double workspace[9];
    CUTTER_ask_tool_workspace(builder.GetTool(), workspace);
    // The doubles come as tool angle, radius, X offset, Y offset; only the last two depend on the
    // workspace orientation.
    const double shown[2] = {*doubles[2], *doubles[3]};
    double offsets[2];
    TURN_map_workspaceOffset_w_s(workspace, shown, offsets);
    values.name = name;
    values.radiusIndex = *radiusIndex;
    // Uses the same workspace as the offsets, so the corner and its offsets are turned back alike.
    values.pNumber = builder.MapOptionToPNumber(*option, workspace);
    values.toolAngle = *doubles[0] / DegreesPerRadian;
    values.radius = *doubles[1];
    values.xOffset = offsets[0];
    values.yOffset = offsets[1];
    values.adjustRegister = *adjust;
    values.cutcomRegister = *cutcom;
    return true;
}

// An operation of "CAM.TrackingBuilder" on the builder of the tag first.
void install_tracking_operation(int number, std::function<int(TrackingBuilder&, TrackingArguments&)> apply)
{
    // The handler owns its copy of `apply`, since it outlives this call. It answers 1 when the
    // first argument does not give a tracking builder.
    scribe::set_default_handler(
        "CAM.TrackingBuilder", number, [apply = std::move(apply)](TrackingArguments& arguments) {
            auto* builder = scribe::object_argument<TrackingBuilder>(arguments, trackingBuilderClass);
            return builder ? apply(*builder, arguments) : 1;
        });
}

// The constant exists for its initialiser, which installs the three handlers while the program
// loads.
const int trackingJournal [[maybe_unused]] = [] {
    install_tracking_operation(1, [](TrackingBuilder& b, TrackingArguments& arguments) {
        TurnTrackpointValues values;
        if (!tool_values(b, arguments, 1, values))
            return 1;
        TURN_TRACKPOINT* point = b.Add(std::move(values));
        // The out argument is optional: the point is added even if the argument is missing or
        // holds a null pointer.
        if (OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, 10); out && *out)
            **out = OM_ask_object_tag(point);
        return 0;
    });
    install_tracking_operation(2, [](TrackingBuilder& b, TrackingArguments& arguments) {
        const OM::tag_t* point = scribe::argument<OM::tag_t>(arguments, 1);
        TurnTrackpointValues values;
        if (!point || !tool_values(b, arguments, 2, values))
            return 1;
        // Answers 1 for unusable arguments and 2 for a point the builder does not hold.
        return b.Change(*point, std::move(values)) ? 0 : 2;
    });
    // Unlike operation 2, a missing point tag also answers 2 here.
    install_tracking_operation(3, [](TrackingBuilder& b, TrackingArguments& arguments) {
        const OM::tag_t* point = scribe::argument<OM::tag_t>(arguments, 1);
        return point && b.Delete(*point) ? 0 : 2;
    });
    return 0;
}();

// Null when the object is not a tracking point, so callers test the result before use.
TURN_TRACKPOINT* point_of(OM::tag_t tag) { return dynamic_cast<TURN_TRACKPOINT*>(OM_ask_object_of_tag(tag)); }

// The workspace's 2 by 2 upper left turns a grid direction.
void turn_direction(const double workspace[9], bool back, double direction[2])
{
    // The mapping reads `direction` while writing its result, so it writes to a second array that
    // is copied back afterwards.
    double turned[2];
    if (back)
        TURN_map_workspaceOffset_w_s(workspace, direction, turned);
    else
        TURN_map_toolOffset_s_w(workspace, direction, turned);
    direction[0] = turned[0];
    direction[1] = turned[1];
}

TrackingBuilder::SetUp& every_builder_set_up()
{
    // A local static is made on first use, so callers do not depend on the order in which files
    // are initialised. The reset hook is registered once, on that same first call.
    static TrackingBuilder::SetUp setUp;
    static const bool cleared [[maybe_unused]] = [] {
        standin::on_reset([] { setUp = nullptr; });
        return true;
    }();
    return setUp;
}

} // namespace

// Replaces the set-up for builders that have not taken one yet; those that have keep what they
// got.
void TrackingBuilder::SetUpEveryBuilder(SetUp setUp) { every_builder_set_up() = std::move(setUp); }

// The builder is the host's own object: taking the set-up is not a change the
// library makes, hence const.
void TrackingBuilder::TakeSetUp() const
{
    // With no set-up given the flag stays false, so the builder can still take one that arrives
    // later.
    if (m_setUpTaken || !every_builder_set_up())
        return;
    auto* self = const_cast<TrackingBuilder*>(this);
    // Set before the call, because the set-up may use Add, which comes back here and would
    // otherwise run the set-up again without end.
    self->m_setUpTaken = true;
    every_builder_set_up()(*self);
}

int TrackingBuilder::GetNumberOfTrackpoints() const
{
    TakeSetUp();
    standin::record("TrackingBuilder::GetNumberOfTrackpoints", standin::args(this));
    return static_cast<int>(m_points.size());
}

std::vector<OM::tag_t> TrackingBuilder::GetTrackpoints() const
{
    TakeSetUp();
    standin::record("TrackingBuilder::GetTrackpoints", standin::args(this));
    return m_points;
}

void TrackingBuilder::SetSelectedTrackpoint(int index)
{
    standin::record("TrackingBuilder::SetSelectedTrackpoint", standin::args(this, index));
    m_selectedIndex = index;
}

void TrackingBuilder::SetMaximumRadiusIDNumber(int maximum)
{
    standin::record("TrackingBuilder::SetMaximumRadiusIDNumber", standin::args(this, maximum));
    m_maximumRadiusId = maximum;
}

// Names are compared exactly, and a null name matches nothing. Add passes 0 as `except` so that no
// point is left out.
bool TrackingBuilder::IsNameUsedByOther(const char* name, OM::tag_t except) const
{
    TakeSetUp();
    bool used = false;
    for (OM::tag_t tag : m_points) {
        const TURN_TRACKPOINT* point = point_of(tag);
        used = used || (point && tag != except && name && point->values().name == name);
    }
    standin::record("TrackingBuilder::IsNameUsedByOther", standin::args(this, name, except), standin::arg_text(used));
    return used;
}

// Takes the P number's grid direction, turns it into the workspace, reads the P number at that
// place and looks for the option that stands for it.
int TrackingBuilder::MapPNumberToOption(int pNumber, const double workspace[9]) const
{
    double direction[2];
    machina::turn_p_number_direction(pNumber, direction);
    turn_direction(workspace, false, direction);
    const int shownAs = machina::turn_p_number_at(direction);
    // Stays 4 when none of the options 0 to 8 maps to the P number shown.
    int option = 4;
    for (int candidate = 0; candidate < 9; ++candidate)
        if (UI_TOOL__TP_map_UIF2PNumber(candidate) == shownAs)
            option = candidate;
    standin::record("TrackingBuilder::MapPNumberToOption", standin::args(this, pNumber), standin::args(option));
    return option;
}

// The steps of MapPNumberToOption in reverse: option to P number first, then the turn back from
// the workspace to the tool.
int TrackingBuilder::MapOptionToPNumber(int option, const double workspace[9]) const
{
    double direction[2];
    machina::turn_p_number_direction(UI_TOOL__TP_map_UIF2PNumber(option), direction);
    turn_direction(workspace, true, direction);
    const int pNumber = machina::turn_p_number_at(direction);
    standin::record("TrackingBuilder::MapOptionToPNumber", standin::args(this, option), standin::args(pNumber));
    return pNumber;
}

CUTTER* TrackingBuilder::GetTool() const { return dynamic_cast<CUTTER*>(GetParamObject()); }

TURN_TRACKPOINT* TrackingBuilder::MakeTrackpoint(const TurnTrackpointValues& values) { return Add(values); }

// Each try adds the suffix to the base, not to the last try: with "TP" and "TP_1" taken, an empty
// name becomes "TP_2", not "TP_1_1".
std::string TrackingBuilder::UniqueName(const std::string& wanted, OM::tag_t except) const
{
    const std::string base = wanted.empty() ? "TP" : wanted;
    std::string name = base;
    for (int suffix = 1; IsNameUsedByOther(name.c_str(), except); ++suffix)
        name = base + "_" + std::to_string(suffix);
    return name;
}

TURN_TRACKPOINT* TrackingBuilder::Add(TurnTrackpointValues values)
{
    TakeSetUp();
    // The name is settled before the new point joins the list, so the point cannot clash with
    // itself.
    values.name = UniqueName(values.name, 0);
    TURN_TRACKPOINT* point = TURN_TRACKPOINTFactory::object(GetTool(), values.radiusIndex, values.pNumber);
    point->SetValues(values);
    m_points.push_back(OM_ask_object_tag(point));
    return point;
}

bool TrackingBuilder::Change(OM::tag_t tag, TurnTrackpointValues values)
{
    TakeSetUp();
    TURN_TRACKPOINT* point = point_of(tag);
    // The tag must belong to a tracking point and be on this builder's list; a point of another
    // builder is refused.
    if (!point || std::find(m_points.begin(), m_points.end(), tag) == m_points.end())
        return false;
    // Leaves the point itself out of the check; otherwise saving "A" under its own name would turn
    // it into "A_1".
    values.name = UniqueName(values.name, tag);
    point->SetValues(values);
    return true;
}

bool TrackingBuilder::Delete(OM::tag_t tag)
{
    TakeSetUp();
    const auto found = std::find(m_points.begin(), m_points.end(), tag);
    if (found == m_points.end())
        return false;
    // The tag leaves the list before the object is deleted, so the list does not name a point that
    // is being destroyed.
    m_points.erase(found);
    if (TURN_TRACKPOINT* point = point_of(tag))
        OM_delete_object(point);
    return true;
}

void TrackingBuilder::cascade_destroy()
{
    std::vector<OM::tag_t> points;
    // Empties the member list first, so a call back into the builder during the deletions finds no
    // points. The base class is destroyed last, after the points are gone.
    points.swap(m_points);
    for (OM::tag_t tag : points)
        if (TURN_TRACKPOINT* point = point_of(tag))
            OM_delete_object(point);
    ParamBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder
