#include "machina/Operation.hxx"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

struct PM_processor_s {
    bool savedBoundaries = false;
    double overlapDistance = 0.0;
};

int Velkor::OPRClassId = 0;

namespace {

namespace OM = Velkor::OM;
using Velkor::NCOPTIM;
using Velkor::OPR;
using Velkor::PARAM;
using Velkor::PMOP;

// Registers the classes during static initialisation, OPR before PMOP because PMOP names it as its
// parent. The id of OPR is kept in OPRClassId.
const int operationClasses = [] {
    Velkor::OPRClassId = OM::registry::add_host_class_of<OPR>("Velkor::OPR", "Velkor::PARAM");
    OM::registry::add_host_class_of<PMOP>("Velkor::PMOP", "Velkor::OPR");
    OM::registry::add_host_class_of<NCOPTIM>("Velkor::NCOPTIM", "Velkor::PARAM");
    return 0;
}();

struct OperationState {
    std::map<const PARAM*, int> types;
    // Holds the operations whose uncut replacement needs consent; absence means no consent is
    // needed.
    std::set<const PARAM*> confirm;
    // Processors live with the stand-in session, one per operation.
    std::map<const PARAM*, std::unique_ptr<PM_processor_s>> processors;
    bool shops = false;
    int files = 0;
};

OperationState& operationState()
{
    static OperationState instance;
    return instance;
}

const int operationResetHook = [] {
    standin::on_reset([] { operationState() = OperationState{}; });
    return 0;
}();

} // namespace

void OPR_ask_msys(PARAM* operation, double origin[3], double matrix[9])
{
    static constexpr double Absolute[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::fill(origin, origin + 3, 0.0);
    std::copy(Absolute, Absolute + 9, matrix);
    standin::record("OPR_ask_msys", standin::args(operation));
}

int OPR_ask_type(PARAM* operation)
{
    // Goes through machina::operation_type, which does not log, so the log shows one entry for
    // each host call.
    const int type = machina::operation_type(operation);
    standin::record("OPR_ask_type", standin::args(operation), std::to_string(type));
    return type;
}

void OPR_replay(PARAM* operation) { standin::record("OPR_replay", standin::args(operation)); }

void OPR_list(PARAM* operation, int flag, const char* file)
{
    standin::record("OPR_list", standin::args(operation, flag));
    // A null `file` still logs the call but writes nothing; otherwise an existing file is
    // overwritten, and a null operation is listed with an empty name.
    if (file) {
        std::ofstream out(file);
        out << "listing of " << (operation ? operation->AskName() : "") << "\n";
    }
}

bool OPR_ask_confirm_uncut_replace(PARAM* operation)
{
    bool confirm = operationState().confirm.count(operation) != 0;
    standin::record("OPR_ask_confirm_uncut_replace", standin::args(operation), standin::arg_text(confirm));
    return confirm;
}

void NCOPTIM_replay(PARAM* group) { standin::record("NCOPTIM_replay", standin::args(group)); }

void NCOPTIM_list(PARAM* group, const char* file)
{
    standin::record("NCOPTIM_list", standin::args(group));
    if (file) {
        std::ofstream out(file);
        out << "listing of " << (group ? group->AskName() : "") << "\n";
    }
}

PM_processor_s* PMOP_ask_processor(PARAM* operation)
{
    PM_processor_s* processor = nullptr;
    // The class check comes before the map access, so objects that are not planar-milling
    // operations get null and leave no empty slot behind.
    if (OM::registry::is_a(operation, "Velkor::PMOP")) {
        // The processor is created on first request and reused afterwards, so an overlap distance
        // or saved flag set through one pointer is seen by later callers. Because the map holds a
        // unique_ptr, the address stays the same while other operations are added.
        auto& slot = operationState().processors[operation];
        if (!slot)
            slot = std::make_unique<PM_processor_s>();
        processor = slot.get();
    }
    standin::record("PMOP_ask_processor", standin::args(operation), processor ? "processor" : "null");
    return processor;
}

void PM_display_uncut_regions(PM_processor_s* processor)
{
    standin::record("PM_display_uncut_regions", standin::args(processor));
}

void PM_save_uncut_regions(PM_processor_s* processor)
{
    standin::record("PM_save_uncut_regions", standin::args(processor));
    // The flag is never cleared here; it stays set until the processor is destroyed by a reset.
    if (processor)
        processor->savedBoundaries = true;
}

bool PM_ask_saved_uncut_boundaries(PM_processor_s* processor)
{
    bool saved = processor && processor->savedBoundaries;
    standin::record("PM_ask_saved_uncut_boundaries", standin::args(processor), standin::arg_text(saved));
    return saved;
}

double PM_ask_overlap_distance(PM_processor_s* processor) { return processor ? processor->overlapDistance : 0.0; }

void PM_set_overlap_distance(PM_processor_s* processor, double distance)
{
    standin::record("PM_set_overlap_distance", standin::args(processor, distance));
    if (processor)
        processor->overlapDistance = distance;
}

void CAM_ask_tmp_out_file(char* path, int size)
{
    // The process id keeps concurrent sessions apart and the counter keeps calls apart: process 42
    // gets tessaro-42-1.out, then tessaro-42-2.out. The counter starts again at 1 after a reset,
    // so a name can come back within the same process.
    std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("tessaro-" + std::to_string(getpid()) + "-" + std::to_string(++operationState().files) + ".out");
    // A path longer than the buffer is cut to size - 1 characters, while the log entry below holds
    // the full path.
    if (path && size > 0)
        std::snprintf(path, static_cast<std::size_t>(size), "%s", file.c_str());
    standin::record("CAM_ask_tmp_out_file", {}, file.string());
}

namespace {
const standin::FailingCalls fileFailingCalls{"CAM_FILE_remove"};
} // namespace

int CAM_FILE_remove(const char* path)
{
    // A scripted failure returns before the disk is touched, so the file remains.
    if (const int refused = standin::scripted_failure("CAM_FILE_remove", standin::args(path)))
        return refused;
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing; the result is judged by
    // whether the path still exists. A file that was not there to begin with therefore gives 0,
    // and a null path gives 1.
    if (path)
        std::filesystem::remove(path, error);
    int result = path && !std::filesystem::exists(path) ? 0 : 1;
    standin::record("CAM_FILE_remove", standin::args(path), std::to_string(result));
    return result;
}

bool CAM_shops_is_active()
{
    standin::record("CAM_shops_is_active", {}, standin::arg_text(operationState().shops));
    return operationState().shops;
}

namespace machina {

void set_operation_type(PARAM* operation, int type) { operationState().types[operation] = type; }

int operation_type(PARAM* operation)
{
    auto found = operationState().types.find(operation);
    // A type stored for an object that is not an operation is ignored and reads as 0, as does an
    // operation without a stored type.
    return OM::registry::is_a(operation, "Velkor::OPR") && found != operationState().types.end() ? found->second : 0;
}
void set_shops_active(bool active) { operationState().shops = active; }

void set_confirm_uncut_replace(PARAM* operation, bool confirm)
{
    if (confirm)
        operationState().confirm.insert(operation);
    else
        operationState().confirm.erase(operation);
}

} // namespace machina
