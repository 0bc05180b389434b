/*
 * Keeps, for each operation tag, a drive-method code, a drive-method object and a memory pool, and
 * answers the legacy SCOPR, DPM and DPMAM calls from them. contora::set_drive_method creates the
 * entry; until then the queries answer null or 0. A second map holds errors to be raised by name,
 * which calls consume through raise_scripted after recording themselves and before changing
 * anything. Objects and pools belong to this state and are released by the reset hook, so pointers
 * handed out do not outlive a reset.
 */
#include "contora/DriveMethod.hxx"

#include <map>

#include "contora/DriveProcessor.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "machina/Geometry.hxx"
#include "standin/Standin.hxx"

namespace {

// One initializer registers the three classes, DPM ahead of the two that name it as their base.
const int driveMethodClasses = [] {
    Velkor::OM::registry::add_host_class_of<Velkor::DPM>("Velkor::DPM", "Velkor::OM::TaggedObject");
    Velkor::OM::registry::add_host_class_of<Velkor::DPMAM>("Velkor::DPMAM", "Velkor::DPM");
    Velkor::OM::registry::add_host_class_of<Velkor::DPMUD>("Velkor::DPMUD", "Velkor::DPM");
    return 0;
}();

// Owns both pointers, though it has no destructor: the reset hook and set_drive_method do the
// deleting, so erasing an entry by itself would leak them.
struct OperationDriveMethod {
    int code = 0;
    Velkor::DPM* object = nullptr;
    CMEM_pool_s* pool = nullptr;
};

struct ContoraState {
    std::map<Velkor::OM::tag_t, OperationDriveMethod> operations;
    std::map<std::string, int> errors;
};

ContoraState& contoraState()
{
    static ContoraState state;
    return state;
}

const int DriveMethodResetHook = [] {
    standin::on_reset([] {
        ContoraState state;
        // Swapping first leaves the shared state empty before any deletion starts, so a lookup
        // made while objects are being deleted cannot find a half-released entry. Pending errors
        // go with the local copy.
        std::swap(state, contoraState());
        for (auto& [tag, operation] : state.operations) {
            // The object may already have been deleted elsewhere; the liveness check prevents a
            // second deletion.
            if (operation.object && Velkor::OM::registry::is_live(operation.object))
                OM_delete_object(operation.object);
            if (operation.pool)
                CMEM_private_delete_pool(operation.pool);
        }
    });
    return 0;
}();

// Finds without inserting, so queries create no entries. The pointer leads into a map node and
// stays valid while other operations are added, until the reset.
OperationDriveMethod* drive_method_of(const Velkor::PARAM* operation)
{
    if (!operation)
        return nullptr;
    auto found = contoraState().operations.find(OM_ask_object_tag(operation));
    return found == contoraState().operations.end() ? nullptr : &found->second;
}

// Raises the error scripted for `call`, once.
void raise_scripted(const char* call)
{
    auto found = contoraState().errors.find(call);
    if (found == contoraState().errors.end())
        return;
    // The code is copied out because erasing invalidates `found`, and the entry goes before the
    // raise so that the next call of the same name succeeds.
    const int code = found->second;
    contoraState().errors.erase(found);
    ERROR_raise(__FILE__, __LINE__, code, "%s failed", call);
}

} // namespace

namespace Velkor {

int DPM::AskIntParameter(int index) const
{
    int value = 0;
    // Runs through the whole list without stopping, so the last pair for an index wins: after (5,
    // 1) and (5, 2), index 5 gives 2.
    for (const auto& [i, v] : m_intParameters)
        if (i == index)
            value = v;
    standin::record("DPM::AskIntParameter", standin::args(this, index), std::to_string(value));
    return value;
}

// Appends without looking for an earlier pair; AskIntParameter relies on this order to let the
// newer value win.
void DPM::SetIntParameter(int index, int value) { m_intParameters.emplace_back(index, value); }

void DPM::DisplayCutRegions()
{
    standin::record("DPM::DisplayCutRegions", standin::args(this));
    raise_scripted("DPM::DisplayCutRegions");
}

int DPMAM::AddStartPoint(const double point[3])
{
    standin::record("DPMAM::AddStartPoint", standin::args(this, point[0], point[1], point[2]));
    raise_scripted("DPMAM::AddStartPoint");
    // Having no list and having an empty list are different states, so the first point has to
    // create the list.
    if (!m_startPoints)
        m_startPoints.emplace();
    m_startPoints->push_back(DPM_point_s{point[0], point[1], point[2]});
    return 1;
}

void DPMAM::ClearStartPoints()
{
    standin::record("DPMAM::ClearStartPoints", standin::args(this));
    raise_scripted("DPMAM::ClearStartPoints");
    // Empties the list but keeps it in existence: DPMAM_ask_start_list then answers an empty list,
    // not null. Where there was no list, none is made.
    if (m_startPoints)
        m_startPoints->clear();
}

int DPMAM::ResumeStartPoints()
{
    standin::record("DPMAM::ResumeStartPoints", standin::args(this));
    raise_scripted("DPMAM::ResumeStartPoints");
    return 1;
}

void DPMAM::DisplayStartPoints()
{
    standin::record("DPMAM::DisplayStartPoints", standin::args(this));
    raise_scripted("DPMAM::DisplayStartPoints");
}

} // namespace Velkor

// Does the same lookup as contora::drive_method_object but leaves a log entry, so host code that
// must not disturb the log uses the other one.
Velkor::DPM* SCOPR_ask_dpm(Velkor::SCOPR* operation)
{
    const OperationDriveMethod* found = drive_method_of(operation);
    Velkor::DPM* object = found ? found->object : nullptr;
    standin::record("SCOPR_ask_dpm", standin::args(operation), object ? "object" : "null");
    return object;
}

int SCOPR_ask_dpm_type(Velkor::SCOPR* operation)
{
    const OperationDriveMethod* found = drive_method_of(operation);
    const int code = found ? found->code : 0;
    standin::record("SCOPR_ask_dpm_type", standin::args(operation), std::to_string(code));
    return code;
}

CMEM_pool_s* SCOPR_ask_op_pool(Velkor::SCOPR* operation)
{
    standin::record("SCOPR_ask_op_pool", standin::args(operation));
    OperationDriveMethod* found = drive_method_of(operation);
    if (!found)
        return nullptr;
    // The pool is made on the first request and reused afterwards. Changing the drive method keeps
    // it. An operation without an entry gets null instead of a pool.
    if (!found->pool)
        found->pool = CMEM_private_create_pool(8, "SCOPR operation pool", __LINE__, __FILE__);
    return found->pool;
}

void SCOPR_prepare_part_list(Velkor::SCOPR* operation, CMEM_pool_s* pool)
{
    standin::record("SCOPR_prepare_part_list", standin::args(operation, pool != nullptr));
    raise_scripted("SCOPR_prepare_part_list");
}

void SCOPR_update_part_list(Velkor::SCOPR* operation)
{
    standin::record("SCOPR_update_part_list", standin::args(operation));
}

Velkor::OM::tag_t DPM_ask_tool(Velkor::DPM* driveMethod)
{
    const Velkor::OM::tag_t tool = driveMethod ? driveMethod->tool() : 0;
    standin::record("DPM_ask_tool", standin::args(driveMethod), std::to_string(tool));
    return tool;
}

const std::vector<Velkor::DPM_point_s>* DPMAM_ask_start_list(Velkor::DPMAM* driveMethod)
{
    standin::record("DPMAM_ask_start_list", standin::args(driveMethod));
    // Points into the drive method's own list, so adding a point afterwards can move the elements
    // and make saved element pointers invalid.
    return driveMethod && driveMethod->start_points() ? &*driveMethod->start_points() : nullptr;
}

const std::vector<Velkor::OM::tag_t>* DPMAM_ask_part(Velkor::DPMAM* driveMethod)
{
    standin::record("DPMAM_ask_part", standin::args(driveMethod));
    return driveMethod && driveMethod->part_list() ? &*driveMethod->part_list() : nullptr;
}

namespace contora {

Velkor::DPM* set_drive_method(Velkor::PARAM* operation, int code, bool withObject)
{
    if (!operation)
        return nullptr;
    // Creates the entry when there is none, even without an object, so the code can be asked for
    // while SCOPR_ask_dpm answers null.
    OperationDriveMethod& state = contoraState().operations[OM_ask_object_tag(operation)];
    state.code = code;
    // The previous object is deleted even when the code stays the same, so pointers from earlier
    // calls must not be used after this one.
    if (state.object && Velkor::OM::registry::is_live(state.object))
        OM_delete_object(state.object);
    // Cleared before a new object is made, so the entry does not keep a pointer to the deleted one
    // if creation fails or none is wanted.
    state.object = nullptr;
    // Surface area and streamline run processors of their own (pathcalc/SurfaceArea.hxx);
    // boundary driving keeps its start points and containment (contora/BoundaryDrive.hxx).
    const char* className = code == 100 ? "Velkor::DPMAM"
                            : code == 30 ? "Velkor::DPMSA"
                            : code == 35 ? "Velkor::DPMITP"
                            : code == 40 ? "Velkor::DPMBD"
                            : code == 120 ? "Velkor::DPMCM"
                            : code == 70 ? "Velkor::DPMSP"
                            : code == 90 ? "Velkor::DPMUD"
                                         : "Velkor::DPM";
    // The class name must be registered under exactly this spelling. Code 120 makes the DPMCM that
    // the contour-profile calls look for; a code outside the list, such as 50, makes a plain DPM.
    if (withObject)
        state.object = host_create<Velkor::DPM>(className);
    return state.object;
}

// Holds one pending error per name: scripting the same call twice before it runs keeps the later
// code. The name must match the string the call passes to raise_scripted.
void script_error(const std::string& call, int code) { contoraState().errors[call] = code; }

Velkor::DPM* drive_method_object(Velkor::PARAM* operation)
{
    const OperationDriveMethod* found = drive_method_of(operation);
    return found ? found->object : nullptr;
}

void raise_if_scripted(const char* call) { raise_scripted(call); }

} // namespace contora
