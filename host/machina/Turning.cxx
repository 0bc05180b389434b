/*
 * Holds what turning operations and their tools answer: an operation's tool, kind, tracking point
 * and spindle system, tag lists by parameter, and a tool's own values. Operation state and tag
 * lists live in maps keyed by object tag, which a reset clears, while a tool's offsets,
 * transformation and tracking delta are members of the tool. The setters fill these stores, and
 * the query functions read them back and record the call. Little is computed here beyond carrying
 * a point into the spindle system. A tool receives its operation's tracking point only through an
 * explicit evaluation call.
 */
#include "machina/Turning.hxx"

#include <map>
#include <utility>

#include "blocks/PointConstruct.hxx"
#include "kernos/Registry.hxx"
#include "numera/Matrix.hxx"
#include "simulo/PartMounting.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

int TOPRClassId = 0;

namespace {

// Registration happens during static initialisation; until it has run, TOPRClassId reads 0.
const int toprClass = (TOPRClassId = OM::registry::add_host_class_of<TOPR>("Velkor::TOPR", "Velkor::OPR"));
const int cutterClass = OM::registry::add_host_class_of<CUTTER>("Velkor::CUTTER", "Velkor::PARAM");

struct OperationState {
    OM::tag_t tool = 0;
    int kind = 0;
    int trackingPoint = 0;
    double spindle[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double origin[3] = {0.0, 0.0, 0.0};
};

std::map<OM::tag_t, OperationState>& operations()
{
    static std::map<OM::tag_t, OperationState> all;
    return all;
}

// An operation's state, or a group's (its spindle).
OperationState operation_state(const PARAM* operation)
{
    // Answers a copy and adds nothing to the map. An object without an entry yields no tool, kind
    // 0, tracking point 0 and an identity spindle at the origin.
    auto found = operations().find(OM_ask_object_tag(operation));
    return found == operations().end() ? OperationState{} : found->second;
}

// Tag lists by (object tag, parameter index); a deleted object's lists are not answered.
std::map<std::pair<OM::tag_t, int>, std::vector<OM::tag_t>>& tagLists()
{
    static std::map<std::pair<OM::tag_t, int>, std::vector<OM::tag_t>> lists;
    return lists;
}

// The reset empties the two maps only; values held in a CUTTER's members are not touched by it.
const bool turningResetHook = [] {
    standin::on_reset([] {
        tagLists().clear();
        operations().clear();
    });
    return true;
}();

template <class T>
T* live_of_tag(OM::tag_t tag, int classId)
{
    OM::Object* object = tag ? OM_ask_object_of_tag(tag) : nullptr;
    // A tag says nothing about its object's type, so the class is checked before the cast. Tag 0,
    // a tag without an object and an object of an unrelated class all give null.
    return object && OM::registry::is_subclass(object->GetClassId(), classId) ? static_cast<T*>(object) : nullptr;
}

} // namespace

// Until SetTransformation is called, the tool's transformation is the identity.
CUTTER::CUTTER(int memoryType, void* owner) : PARAM(memoryType, owner) { MTX3_identity(m_transformation); }

int CUTTER::AskOffsetKind() const
{
    standin::record("CUTTER::AskOffsetKind", standin::args(this), standin::args(m_offsetKind));
    return m_offsetKind;
}

void CUTTER::AskOffsets(double offsets[2]) const
{
    standin::record("CUTTER::AskOffsets", standin::args(this));
    offsets[0] = m_offsets[0];
    offsets[1] = m_offsets[1];
}

void CUTTER::SetDisplayCarrier(OM::Object* carrier)
{
    standin::record("CUTTER::SetDisplayCarrier", standin::args(this, carrier));
    // Keeps the carrier's tag, with 0 for none, so display_carrier looks the object up afresh each
    // time instead of holding a pointer that might outlive it.
    m_carrier = carrier ? OM_ask_object_tag(carrier) : 0;
}

OM::Object* CUTTER::display_carrier() const { return m_carrier ? OM_ask_object_of_tag(m_carrier) : nullptr; }

void CUTTER::NotifyChange(int reason, int paramIndex)
{
    standin::record("CUTTER::NotifyChange", standin::args(this, reason, paramIndex));
}

void CUTTER::Release()
{
    standin::record("CUTTER::Release", standin::args(this));
    // Releasing only counts the calls; the object is not destroyed and stays usable.
    ++m_releases;
}

void CUTTER::SetTransformation(const double matrix[9])
{
    for (int i = 0; i < 9; ++i)
        m_transformation[i] = matrix[i];
}

void CUTTER::SetTrackingDelta(const double delta[3])
{
    for (int i = 0; i < 3; ++i)
        m_trackingDelta[i] = delta[i];
}

void CUTTER::SetOffsets(int kind, double first, double second)
{
    m_offsetKind = kind;
    m_offsets[0] = first;
    m_offsets[1] = second;
}

} // namespace Velkor

using Velkor::CUTTER;
using Velkor::OPR;
using Velkor::PARAM;

CUTTER* OPR_ask_tool(const OPR* operation)
{
    const Velkor::OM::tag_t tag = Velkor::operation_state(operation).tool;
    // The stored tag is resolved on every call, so the answer is null when no tool is set or the
    // tag does not lead to a CUTTER.
    CUTTER* tool = Velkor::live_of_tag<CUTTER>(tag, Velkor::cutterClass);
    standin::record("OPR_ask_tool", standin::args(operation), standin::args(tool));
    return tool;
}

int OPR_ask_kind(const OPR* operation)
{
    const int kind = Velkor::operation_state(operation).kind;
    standin::record("OPR_ask_kind", standin::args(operation), standin::args(kind));
    return kind;
}

namespace machina {

void set_operation_tool(const OPR* operation, CUTTER* tool)
{
    // Passing a null tool clears the assignment by storing tag 0. Indexing creates the operation's
    // entry if needed, with the other values at their defaults.
    Velkor::operations()[OM_ask_object_tag(operation)].tool = tool ? OM_ask_object_tag(tool) : 0;
}

void set_operation_kind(const OPR* operation, int kind) { Velkor::operations()[OM_ask_object_tag(operation)].kind = kind; }

void set_tracking_point(const OPR* operation, int point)
{
    Velkor::operations()[OM_ask_object_tag(operation)].trackingPoint = point;
}

void set_spindle(const PARAM* operation, const double matrix[9], const double origin[3])
{
    // A group can be passed as well as an operation, since the entry depends only on the tag.
    // Matrix and origin are stored together, so the pair always comes from one call.
    auto& state = Velkor::operations()[OM_ask_object_tag(operation)];
    for (int i = 0; i < 9; ++i)
        state.spindle[i] = matrix[i];
    for (int i = 0; i < 3; ++i)
        state.origin[i] = origin[i];
}

} // namespace machina

int PARAM_ask_tag_list(const Velkor::PARAM* param, int index, int max, Velkor::OM::tag_t* tags)
{
    auto found = Velkor::tagLists().find({OM_ask_object_tag(param), index});
    // This is the full length of the list, even when fewer tags are copied: with 5 held and room
    // for 3, three are written and 5 is answered. A caller can size its array by passing null tags
    // first, and must not read past its own max.
    const int count = found == Velkor::tagLists().end() ? 0 : static_cast<int>(found->second.size());
    for (int i = 0; i < count && i < max && tags; ++i)
        tags[i] = found->second[i];
    standin::record("PARAM_ask_tag_list", standin::args(param, index), standin::args(count));
    return count;
}

Velkor::OM::tag_t PARAM_ask_tag_vla_nth(const Velkor::PARAM* param, int index, int n)
{
    auto found = Velkor::tagLists().find({OM_ask_object_tag(param), index});
    // Positions count from 0. The tests run left to right, so the list is only touched once it is
    // known to exist, and a negative or too large position answers tag 0.
    const bool held = found != Velkor::tagLists().end() && n >= 0 && n < static_cast<int>(found->second.size());
    const Velkor::OM::tag_t tag = held ? found->second[static_cast<std::size_t>(n)] : 0;
    standin::record("PARAM_ask_tag_vla_nth", standin::args(param, index, n), standin::args(tag));
    return tag;
}

void PARAM_set_tag_list(Velkor::PARAM* param, int index, int count, const Velkor::OM::tag_t* tags)
{
    // A zero or negative count makes an empty list, which later reads the same as no list. For a
    // positive count, `tags` must hold that many values.
    std::vector<Velkor::OM::tag_t> list(tags, tags + (count > 0 ? count : 0));
    std::string text;
    for (Velkor::OM::tag_t tag : list)
        text += (text.empty() ? "" : " ") + std::to_string(tag);
    standin::record("PARAM_set_tag_list", standin::args(param, index, count) + ", [" + text + "]");
    // Replaces the earlier list for this object and index. The move comes last because the text
    // above is still built from the list.
    Velkor::tagLists()[{OM_ask_object_tag(param), index}] = std::move(list);
}

void TURN_ask_spindleCS_matrix(const PARAM* operation, double matrix[9])
{
    standin::record("TURN_ask_spindleCS_matrix", standin::args(operation));
    for (int i = 0; i < 9; ++i)
        matrix[i] = Velkor::operation_state(operation).spindle[i];
}

void TURN_ask_spindleCS_origin(const PARAM* operation, double origin[3])
{
    standin::record("TURN_ask_spindleCS_origin", standin::args(operation));
    for (int i = 0; i < 3; ++i)
        origin[i] = Velkor::operation_state(operation).origin[i];
}

void TURN_ask_spindleCS(const PARAM* operation, double spindle[12])
{
    standin::record("TURN_ask_spindleCS", standin::args(operation));
    // The reference keeps the returned copy alive to the end of the function, so matrix and origin
    // are read from the same snapshot.
    const auto& state = Velkor::operation_state(operation);
    // The layout is nine matrix values by rows, then the origin in places 9 to 11, as
    // TURN_ask_coordinates_of_point expects.
    for (int i = 0; i < 9; ++i)
        spindle[i] = state.spindle[i];
    for (int i = 0; i < 3; ++i)
        spindle[9 + i] = state.origin[i];
}

void TURN_ask_coordinates_of_point(const double spindle[12], Velkor::OM::tag_t point, double coordinates[3])
{
    double world[3] = {0.0, 0.0, 0.0};
    const bool known = blocks::is_point(point);
    if (known)
        POINT_ask_coordinates(point, world);
    for (int row = 0; row < 3; ++row) {
        // The origin is in world coordinates, so it is subtracted before the rows are applied.
        // With rows (0, 1, 0), (-1, 0, 0), (0, 0, 1) and origin (10, 0, 0), the world point (12,
        // 5, 3) becomes (5, -2, 3). A tag that is not a point leaves all three at 0.
        coordinates[row] = 0.0;
        if (known)
            for (int column = 0; column < 3; ++column)
                coordinates[row] += spindle[3 * row + column] * (world[column] - spindle[9 + column]);
    }
    standin::record("TURN_ask_coordinates_of_point", standin::args(point),
                    standin::args(coordinates[0], coordinates[1], coordinates[2]));
}

// Reads the type directly from the tool, which therefore must not be null.
int CUTTER_ask_type(const CUTTER* tool)
{
    standin::record("CUTTER_ask_type", standin::args(tool), standin::args(tool->type()));
    return tool->type();
}

void CUTTER_turn_eval_toolTracking(CUTTER* tool, const OPR* operation)
{
    standin::record("CUTTER_turn_eval_toolTracking", standin::args(tool, operation));
    // Copies the operation's tracking point into the tool. A later set_tracking_point on the
    // operation does not reach the tool until this is called again, and an operation without one
    // sets 0.
    tool->set_tracking_point(Velkor::operation_state(operation).trackingPoint);
}

// The matrix comes from the tool alone; the operation is recorded but does not change the answer.
void CUTTER_ask_tool_transformation(const CUTTER* tool, const OPR* operation, double matrix[9])
{
    standin::record("CUTTER_ask_tool_transformation", standin::args(tool, operation));
    for (int i = 0; i < 9; ++i)
        matrix[i] = tool->transformation()[i];
}

// Nothing is calculated: the answer is the delta last given to SetTrackingDelta, whatever the
// operation.
void CUTTER__turn_compute_current_tracking_points_delta(const CUTTER* tool, const OPR* operation, double delta[3])
{
    standin::record("CUTTER__turn_compute_current_tracking_points_delta", standin::args(tool, operation));
    for (int i = 0; i < 3; ++i)
        delta[i] = tool->tracking_delta()[i];
}

int CUTTER_Assm_PartLoad(CUTTER* tool)
{
    standin::record("CUTTER_Assm_PartLoad", standin::args(tool), standin::args(tool->part_load()));
    return tool->part_load();
}

void CUTTER_solid_set_model_instance(CUTTER* tool, Velkor::OM::tag_t instance)
{
    standin::record("CUTTER_solid_set_model_instance", standin::args(tool, instance));
    tool->set_model_instance(instance);
}

void CUTTER_turn_error_message(int message) { standin::record("CUTTER_turn_error_message", standin::args(message)); }

struct SIM_KIM_s {
    int id;
};

SIM_KIM_s* NCMCT_ask_initial_kim_of_setup()
{
    // Static, so the pointer handed out stays valid and is the same on every call; null is
    // answered when the setup has no initial kim.
    static SIM_KIM_s initial{1};
    standin::record("NCMCT_ask_initial_kim_of_setup");
    return simulo::setup_has_initial_kim() ? &initial : nullptr;
}

// Answers one fixed component tag when the kim and the tool are both given and the tool is
// mounted, else 0. Callers must treat 0 as no component.
Velkor::OM::tag_t SIM_KIM_find_mounted_k_comp_of_vq_tool(SIM_KIM_s* kim, const CUTTER* tool)
{
    // The stand-in's machine model has one component a mounted tool sits on.
    const Velkor::OM::tag_t component = kim && tool && tool->mounted() ? 0x5100001u : 0u;
    standin::record("SIM_KIM_find_mounted_k_comp_of_vq_tool", standin::args(kim, tool), standin::args(component));
    return component;
}
