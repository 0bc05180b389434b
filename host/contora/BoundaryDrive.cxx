/*
 * Keeps the boundary-drive state of operations in one table keyed by object tag and answers the
 * drive method's queries from it. The `contora` functions set up an entry; the `SCOPR_` calls then
 * hand out its part and tool axis, and `CNTE_list_create` turns the part into a new loop list.
 * Start points, containment mode and the held loop list sit in the DPMBD object instead. Calls are
 * mostly recorded first and may then raise an error scripted for their name. Lists, parts, tool
 * axes and UI objects belong to the table, so pointers to them hold only until the reset.
 */
#include "contora/BoundaryDrive.hxx"

#include <map>
#include <memory>
#include <string>

#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "machina/Geometry.hxx"
#include "navis/Wizard.hxx"
#include "standin/Standin.hxx"

// One flag per loop tells whether it has data, so the vector's size is the loop count.
struct CNTE_list_s {
    std::vector<bool> withData;
    int use = 0;
    bool bound = false;
};

// Carries the operation's tag rather than its loops, so `CNTE_list_create` sees the loop set-up
// current at the time of its call.
struct SCOPR_part_s {
    Velkor::OM::tag_t operation = 0;
    bool faceted = false;
};

struct TAXPS_s {
    double fixedAxis[3] = {0.0, 0.0, 1.0};
    int type = 0;
};

namespace {

const int boundaryDriveClass = Velkor::OM::registry::add_host_class_of<Velkor::DPMBD>("Velkor::DPMBD", "Velkor::DPM");

// An operation nobody has set up has no valid part and no tool axis, yet its loop settings already
// stand for one loop with data.
struct OperationBoundary {
    contora::PartKind part = contora::PartKind::None;
    std::unique_ptr<SCOPR_part_s> partObject;
    int loops = 1;
    bool firstEmpty = false;
    std::unique_ptr<TAXPS_s> toolAxis;
    int entirePartSet = -1;
};

// The lists and UI objects are held by pointer, so the raw addresses given out stay good while the
// vectors grow.
struct BoundaryState {
    std::map<Velkor::OM::tag_t, OperationBoundary> operations;
    // Every loop list the host made; they live until the reset.
    std::vector<std::unique_ptr<CNTE_list_s>> lists;
    std::vector<std::unique_ptr<UI_PARAM_s>> uiObjects;
    std::map<std::string, int> errors;
};

BoundaryState& boundaryState()
{
    static BoundaryState state;
    return state;
}

// Assigning a fresh state frees all that the table owns; a DPMBD that still holds a loop list must
// be given a new one before it is asked again.
const int BoundaryDriveResetHook = [] {
    standin::on_reset([] { boundaryState() = BoundaryState{}; });
    return 0;
}();

// Asking creates a default entry when there is none, and a null operation shares the entry of tag
// 0. References stay valid as other operations are added, since map nodes do not move.
OperationBoundary& boundary_of(const Velkor::PARAM* operation)
{
    return boundaryState().operations[operation ? OM_ask_object_tag(operation) : 0];
}

// With `count` 3 and `firstEmpty` the flags become false, true, true. A count of 0 gives an empty
// list, not null.
CNTE_list_s* new_loops(int count, bool firstEmpty)
{
    auto loops = std::make_unique<CNTE_list_s>();
    for (int i = 0; i < count; ++i)
        loops->withData.push_back(!(i == 0 && firstEmpty));
    boundaryState().lists.push_back(std::move(loops));
    return boundaryState().lists.back().get();
}

// Does nothing unless an error is pending for exactly this name.
void raise_boundary_scripted(const char* call)
{
    auto found = boundaryState().errors.find(call);
    if (found == boundaryState().errors.end())
        return;
    // The code is copied out and the entry erased before the raise, so the error strikes once and
    // a later call goes through even if the raise does not return here.
    const int code = found->second;
    boundaryState().errors.erase(found);
    ERROR_raise(__FILE__, __LINE__, code, "%s failed", call);
}

// The registry check must come before the cast, because an operation may have a drive method of
// another class; that case gives null, as does a missing operation or drive method.
Velkor::DPMBD* boundary_object(Velkor::SCOPR* operation)
{
    Velkor::DPM* driveMethod = operation ? SCOPR_ask_dpm(operation) : nullptr;
    return driveMethod && Velkor::OM::registry::is_a(driveMethod, "Velkor::DPMBD")
               ? static_cast<Velkor::DPMBD*>(driveMethod)
               : nullptr;
}

// Keeps a missing list ("null") apart from an empty one ("0 loops") in the record.
std::string loops_text(const CNTE_list_s* loops)
{
    return loops ? std::to_string(loops->withData.size()) + " loops" : "null";
}

} // namespace

namespace Velkor {

// The call is recorded before a scripted error can be raised, so a failing call still shows in the
// record. The list comes into being with the first point.
int DPMBD::AddStartPoint(const double point[3])
{
    standin::record("DPMBD::AddStartPoint", standin::args(this, point[0], point[1], point[2]));
    raise_boundary_scripted("DPMBD::AddStartPoint");
    if (!m_startPoints)
        m_startPoints.emplace();
    m_startPoints->push_back(DPM_point_s{point[0], point[1], point[2]});
    return 1;
}

// Empties the list but does not remove it: `DPMBD_ask_start_list` then returns an empty vector,
// whereas a drive method that never had points gives null.
void DPMBD::ClearStartPoints()
{
    standin::record("DPMBD::ClearStartPoints", standin::args(this));
    raise_boundary_scripted("DPMBD::ClearStartPoints");
    if (m_startPoints)
        m_startPoints->clear();
}

int DPMBD::ResumeStartPoints()
{
    standin::record("DPMBD::ResumeStartPoints", standin::args(this));
    raise_boundary_scripted("DPMBD::ResumeStartPoints");
    return 1;
}

void DPMBD::DisplayStartPoints()
{
    standin::record("DPMBD::DisplayStartPoints", standin::args(this));
    raise_boundary_scripted("DPMBD::DisplayStartPoints");
}

// Each positive count makes a new list; the one held before stays alive in the table, so pointers
// to it remain usable until the reset.
void DPMBD::SetContainmentLoops(int count) { m_loops = count > 0 ? new_loops(count, false) : nullptr; }

} // namespace Velkor

// The result points into the drive method itself, so points added or cleared later show through
// it.
const std::vector<Velkor::DPM_point_s>* DPMBD_ask_start_list(Velkor::DPMBD* driveMethod)
{
    standin::record("DPMBD_ask_start_list", standin::args(driveMethod));
    return driveMethod && driveMethod->start_points() ? &*driveMethod->start_points() : nullptr;
}

int DPMBD_ask_entire_part(Velkor::DPMBD* driveMethod)
{
    const int mode = driveMethod ? driveMethod->entire_part() : 0;
    standin::record("DPMBD_ask_entire_part", standin::args(driveMethod), std::to_string(mode));
    return mode;
}

CNTE_list_s* DPMBD_ask_ext_loop_list(Velkor::DPMBD* driveMethod)
{
    CNTE_list_s* loops = driveMethod ? driveMethod->containment_loops() : nullptr;
    standin::record("DPMBD_ask_ext_loop_list", standin::args(driveMethod), loops_text(loops));
    return loops;
}

void DPMBD_set_ctr_cnte_changed(Velkor::DPMBD* driveMethod, int changed)
{
    standin::record("DPMBD_set_ctr_cnte_changed", standin::args(driveMethod, changed));
    if (driveMethod)
        driveMethod->SetContainmentChanged(changed);
}

// Of the parameters only the tolerance and the presence of a tool shape are recorded, with the
// feed. Nothing is computed; a counter notes the update.
void DPMBD_update_parameters(Velkor::DPMBD* driveMethod, DPMBD_parameters_s* parameters, SCOPR_feed_s* feed)
{
    standin::record("DPMBD_update_parameters",
                    standin::args(driveMethod, parameters ? parameters->tolerance : 0.0,
                                  parameters && parameters->toolShape != nullptr, feed ? feed->feed : 0.0));
    raise_boundary_scripted("DPMBD_update_parameters");
    if (driveMethod)
        driveMethod->CountParameterUpdate();
}

// Each call makes a separate list. The tolerance, axis and mode are recorded but do not shape it;
// only the loop settings of the part's operation do.
CNTE_list_s* CNTE_list_create(SCOPR_part_s* part, double tolerance, const double* fixedAxis, int entirePart)
{
    const OperationBoundary* found = nullptr;
    if (part) {
        // Looks up with `find` instead of `boundary_of`, so that asking does not add an entry.
        auto at = boundaryState().operations.find(part->operation);
        if (at != boundaryState().operations.end())
            found = &at->second;
    }
    // A negative loop count means no list at all, while 0 still gives an empty one. After
    // `set_part_loops(op, 2, true)` the list has two loops, and only index 1 has data.
    CNTE_list_s* loops = found && found->loops >= 0 ? new_loops(found->loops, found->firstEmpty) : nullptr;
    standin::record("CNTE_list_create", standin::args(part != nullptr, tolerance, fixedAxis != nullptr, entirePart),
                    loops_text(loops));
    return loops;
}

int CNTE_list_ask_count(const CNTE_list_s* loops) { return loops ? static_cast<int>(loops->withData.size()) : 0; }

// The non-null result is the list's own address and serves only as a sign that the loop has data;
// it must not be read as loop geometry. An index outside the list gives null.
const void* CNTE_list_ask_data(const CNTE_list_s* loops, int index)
{
    if (!loops || index < 0 || index >= CNTE_list_ask_count(loops))
        return nullptr;
    return loops->withData[static_cast<std::size_t>(index)] ? loops : nullptr;
}

// Marks `loops` as bound; `target` is only recorded and gains no loops.
void CNTE_list_bind(CNTE_list_s* loops, CNTE_list_s* target)
{
    standin::record("CNTE_list_bind", standin::args(loops_text(loops), loops_text(target)));
    if (loops)
        loops->bound = true;
}

void CNTE_list_update_use(CNTE_list_s* loops, int use)
{
    standin::record("CNTE_list_update_use", standin::args(loops_text(loops), use));
    if (loops)
        loops->use = use;
}

int CNTE_list_ask_use(const CNTE_list_s* loops) { return loops ? loops->use : 0; }

void CNTE_list_display(CNTE_list_s* loops, int mode)
{
    standin::record("CNTE_list_display", standin::args(loops_text(loops), mode));
    raise_boundary_scripted("CNTE_list_display");
}

// The null test comes first, so a missing operation does not create the entry of tag 0.
bool SCOPR_is_valid_part(Velkor::SCOPR* operation)
{
    const bool valid = operation && boundary_of(operation).part != contora::PartKind::None;
    standin::record("SCOPR_is_valid_part", standin::args(operation), standin::arg_text(valid));
    return valid;
}

// Gives null when there is no operation or its part kind is None.
SCOPR_part_s* SCOPR_ask_part(Velkor::SCOPR* operation)
{
    standin::record("SCOPR_ask_part", standin::args(operation));
    if (!operation)
        return nullptr;
    OperationBoundary& boundary = boundary_of(operation);
    if (boundary.part == contora::PartKind::None)
        return nullptr;
    // The part object is made once and reused, so repeated calls return the same address.
    if (!boundary.partObject)
        boundary.partObject = std::make_unique<SCOPR_part_s>();
    // Both fields are refreshed on each call. After a change from Solid to Faceted, a pointer
    // obtained earlier reports facets only once the part is asked for again.
    boundary.partObject->operation = OM_ask_object_tag(operation);
    boundary.partObject->faceted = boundary.part == contora::PartKind::Faceted;
    return boundary.partObject.get();
}

int CAMGEOM_contains_facet_geometry(SCOPR_part_s* part)
{
    const int facets = part && part->faceted ? 1 : 0;
    standin::record("CAMGEOM_contains_facet_geometry", standin::args(part != nullptr), std::to_string(facets));
    return facets;
}

// The mode is stored twice: in the table, where `entire_part_set` reads it, and in the drive
// method, where `DPMBD_ask_entire_part` does. The second happens only if the operation's drive
// method is a DPMBD.
void SCOPR_set_entire_part(Velkor::SCOPR* operation, int mode)
{
    standin::record("SCOPR_set_entire_part", standin::args(operation, mode));
    boundary_of(operation).entirePartSet = mode;
    if (auto* driveMethod = boundary_object(operation))
        driveMethod->SetEntirePart(mode);
}

// This and the next three tolerances are constants, the same for any operation, null included.
double SCOPR_ask_ctp_tol(Velkor::SCOPR* operation)
{
    standin::record("SCOPR_ask_ctp_tol", standin::args(operation));
    return 0.01;
}

double SCOPR_ask_ctp_ang_tol(Velkor::SCOPR* operation)
{
    standin::record("SCOPR_ask_ctp_ang_tol", standin::args(operation));
    return 1.0;
}

double SCOPR_ask_part_intol(Velkor::SCOPR* operation)
{
    standin::record("SCOPR_ask_part_intol", standin::args(operation));
    return 0.03;
}

double SCOPR_ask_part_outol(Velkor::SCOPR* operation)
{
    standin::record("SCOPR_ask_part_outol", standin::args(operation));
    return 0.05;
}

// The same feed is given whatever the operation and `kind`; a null `feed` is skipped.
void SCOPR_ask_feed(Velkor::SCOPR* operation, int kind, SCOPR_feed_s* feed)
{
    standin::record("SCOPR_ask_feed", standin::args(operation, kind));
    if (feed)
        *feed = SCOPR_feed_s{250.0, 1};
}

// Null until `set_fixed_tool_axis` or `set_tool_axis_type` has made the parameters.
TAXPS_s* SCOPR_ask_taxps(Velkor::SCOPR* operation)
{
    TAXPS_s* toolAxis = operation ? boundary_of(operation).toolAxis.get() : nullptr;
    standin::record("SCOPR_ask_taxps", standin::args(operation), toolAxis ? "fixed" : "null");
    return toolAxis;
}

// Null parameters answer 0, the same as parameters whose type was never set.
int TAXPS_ask_type(TAXPS_s* toolAxis)
{
    const int type = toolAxis ? toolAxis->type : 0;
    standin::record("TAXPS_ask_type", standin::args(toolAxis != nullptr), std::to_string(type));
    return type;
}

const double* TAXPS_ask_fixed_axis(TAXPS_s* toolAxis)
{
    standin::record("TAXPS_ask_fixed_axis", standin::args(toolAxis != nullptr));
    return toolAxis ? toolAxis->fixedAxis : nullptr;
}

void* SCOPR_ask_contain_bnd(Velkor::SCOPR* operation)
{
    standin::record("SCOPR_ask_contain_bnd", standin::args(operation));
    return nullptr;
}

// Reaches through the operation to the list that `DPMBD_ask_ext_loop_list` gives for its drive
// method.
CNTE_list_s* SCOPR_ask_contain_ext_loop(Velkor::SCOPR* operation)
{
    auto* driveMethod = boundary_object(operation);
    CNTE_list_s* loops = driveMethod ? driveMethod->containment_loops() : nullptr;
    standin::record("SCOPR_ask_contain_ext_loop", standin::args(operation), loops_text(loops));
    return loops;
}

int SCOPR_ask_cut_flag(Velkor::SCOPR* operation)
{
    standin::record("SCOPR_ask_cut_flag", standin::args(operation));
    return 1;
}

void DSS_ATTN_clear_all() { standin::record("DSS_ATTN_clear_all"); }

// The answer is fetched before the scripted error, so the record holds it even when the call then
// fails.
int UI_SCOP__edit_part_cont_dialog(UI_PARAM_s* ui)
{
    const int answer = standin::next_modal_answer("UI_SCOP__edit_part_cont_dialog", -2);
    standin::record("UI_SCOP__edit_part_cont_dialog", standin::args(ui != nullptr), std::to_string(answer));
    raise_boundary_scripted("UI_SCOP__edit_part_cont_dialog");
    return answer;
}

// The new object is owned by the table, not by `pool`, which is only recorded; it keeps plain
// pointers to `items` and `operation`.
UI_PARAM_s* UI_SCOP_create(CMEM_pool_s* pool, CAM_items_list_s* items, Velkor::PARAM* operation)
{
    standin::record("UI_SCOP_create", standin::args(pool != nullptr, items != nullptr, operation));
    auto ui = std::make_unique<UI_PARAM_s>();
    ui->items = items;
    ui->param = operation;
    boundaryState().uiObjects.push_back(std::move(ui));
    return boundaryState().uiObjects.back().get();
}

void UI_SCOP_refresh(UI_PARAM_s* ui) { standin::record("UI_SCOP_refresh", standin::args(ui != nullptr)); }

namespace contora {

void set_part(Velkor::PARAM* operation, PartKind kind) { boundary_of(operation).part = kind; }

// Affects lists made from now on; those already made keep their loops.
void set_part_loops(Velkor::PARAM* operation, int count, bool firstEmpty)
{
    OperationBoundary& boundary = boundary_of(operation);
    boundary.loops = count;
    boundary.firstEmpty = firstEmpty;
}

// Makes new parameters each time, which frees the old ones and puts the type back to 0. To have
// both, set the axis first: type 2 followed by this call leaves type 0.
void set_fixed_tool_axis(Velkor::PARAM* operation, const double axis[3])
{
    OperationBoundary& boundary = boundary_of(operation);
    boundary.toolAxis = std::make_unique<TAXPS_s>();
    for (int i = 0; i < 3; ++i)
        boundary.toolAxis->fixedAxis[i] = axis[i];
}

// Changes existing parameters in place, so their axis is kept; newly made ones start with the axis
// (0, 0, 1).
void set_tool_axis_type(Velkor::PARAM* operation, int type)
{
    OperationBoundary& boundary = boundary_of(operation);
    if (!boundary.toolAxis)
        boundary.toolAxis = std::make_unique<TAXPS_s>();
    boundary.toolAxis->type = type;
}

int entire_part_set(Velkor::PARAM* operation) { return boundary_of(operation).entirePartSet; }

// Holds one pending error per name: scripting the same call twice before it runs leaves only the
// second code.
void script_boundary_error(const std::string& call, int code) { boundaryState().errors[call] = code; }

} // namespace contora
