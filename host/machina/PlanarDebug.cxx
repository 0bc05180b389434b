#include "machina/PlanarDebug.hxx"

#include <string>

#include "kernos/Error.hxx"
#include "machina/Param.hxx"
#include "standin/Standin.hxx"

namespace {

struct PlanarDebugState {
    int pmrp = 0;
    int mf = 0;
    int engret = 0;
    // Error code that the gouge check raises; 0 lets the check pass.
    int gougeFailure = 0;
    // Level written into the dialog's record; 0 leaves the record's own level alone.
    int dialogLevel = 0;
};

// The function-local static is built on first use, so a static initialiser elsewhere may call this
// before the rest of the file is initialised.
PlanarDebugState& planarDebug()
{
    static PlanarDebugState state;
    return state;
}

// The constant exists for its initialiser, which registers the reset handler at program start. The
// handler assigns over the state, so references to it stay valid.
const int planarDebugResetHook = [] {
    standin::on_reset([] { planarDebug() = PlanarDebugState{}; });
    return 0;
}();

// The node UI_PMP_debug_tree_branches answers.
int debugTreeNode = 0;

} // namespace

bool MCHN_shape_is_hole(const PMP_shape_s* shape)
{
    // A null shape answers false, and the call is still recorded.
    const bool hole = shape && shape->hole;
    standin::record("MCHN_shape_is_hole", standin::args(static_cast<const void*>(shape)), standin::arg_text(hole));
    return hole;
}

bool PM_region_is_skinny_one_sided(PM_processor_s* processor, const PMP_region_def_s* region)
{
    // The answer comes from the region alone, false when it is null; the processor only appears in
    // the record.
    const bool skinny = region && region->skinnyOneSided;
    standin::record("PM_region_is_skinny_one_sided", standin::args(static_cast<void*>(processor)), standin::arg_text(skinny));
    return skinny;
}

int UI_PMRP_ask_debug_engret_status()
{
    standin::record("UI_PMRP_ask_debug_engret_status", "", std::to_string(planarDebug().engret));
    return planarDebug().engret;
}

void UI_PMRP_set_debug_engret_status(int status)
{
    standin::record("UI_PMRP_set_debug_engret_status", standin::args(status));
    planarDebug().engret = status;
}

void PMRP_set_pmrp_debug_status(int status)
{
    standin::record("PMRP_set_pmrp_debug_status", standin::args(status));
    planarDebug().pmrp = status;
}

void MF_set_debug_status(int status)
{
    standin::record("MF_set_debug_status", standin::args(status));
    planarDebug().mf = status;
}

void UI_PMP_debug_draw_regions_tree(void* regionTree, int key, bool infoListing)
{
    standin::record("UI_PMP_debug_draw_regions_tree", standin::args(regionTree, key, infoListing));
}

void UI_PMP_debug_scan_region_tree(PM_processor_s* processor, int byDepth, bool infoListing)
{
    standin::record("UI_PMP_debug_scan_region_tree", standin::args(static_cast<void*>(processor), byDepth, infoListing));
}

void* UI_PMP_debug_tree_branches(bool zLevel, PM_processor_s* processor)
{
    // The result is recorded as the fixed text "ptr", since a real address could differ from run
    // to run. The returned address is that of a plain int, the same for each call, so it can be
    // compared but not read as a tree node.
    standin::record("UI_PMP_debug_tree_branches", standin::args(zLevel, static_cast<void*>(processor)), "ptr");
    return &debugTreeNode;
}

void CHAIN_debug(void* shapes) { standin::record("CHAIN_debug", standin::args(shapes)); }

void UI_PMOP_debug_cut_param_dialog(Velkor::PARAM* operation)
{
    standin::record("UI_PMOP_debug_cut_param_dialog", standin::args(operation));
}

int UI_SETUP_tp_gouge_dialog(Velkor::OM::tag_t operation, int gouges)
{
    // A scripted answer queued under "gouge dialog" is used if there is one, otherwise 0.
    const int answer = standin::next_modal_answer("gouge dialog", 0);
    standin::record("UI_SETUP_tp_gouge_dialog", standin::args(operation, gouges), std::to_string(answer));
    return answer;
}

void UI_SETUP_remove_gouged_markers(Velkor::PARAM* operation)
{
    standin::record("UI_SETUP_remove_gouged_markers", standin::args(operation));
}

void UI_SETUP_gouge_check_operation(Velkor::PARAM* operation, CMEM_pool_s* pool, UI_SETUP_gouge_cb callback)
{
    standin::record("UI_SETUP_gouge_check_operation",
                    standin::args(operation, static_cast<void*>(pool),
                                  callback == &UI_SETUP_tp_gouge_dialog ? "UI_SETUP_tp_gouge_dialog" : "other"));
    if (planarDebug().gougeFailure != 0)
        ERROR_raise(__FILE__, __LINE__, planarDebug().gougeFailure, "gouge check of the operation failed");
}

void UI_SETUP_output_opr_gouge_motions(Velkor::PARAM* operation)
{
    standin::record("UI_SETUP_output_opr_gouge_motions", standin::args(operation));
}

void UI_PMOP_debug_display_dialog_2(PMOP_debug_record_s* record)
{
    // The level is recorded before it is overwritten. With a current level of 3 and a scripted
    // level of 5, the record says "level 3" and the caller gets 5 back.
    standin::record("UI_PMOP_debug_display_dialog_2", record ? "level " + std::to_string(record->currentLevel) : "null");
    if (record && planarDebug().dialogLevel != 0)
        record->currentLevel = planarDebug().dialogLevel;
}

void NCHSC_close() { standin::record("NCHSC_close"); }

namespace machina {

// These readers leave no trace in the record, unlike UI_PMRP_ask_debug_engret_status, so
// inspecting a status does not disturb the recorded calls.
int pmrp_debug_status() { return planarDebug().pmrp; }
int mf_debug_status() { return planarDebug().mf; }
int engret_debug_status() { return planarDebug().engret; }
void set_engret_debug_status(int status) { planarDebug().engret = status; }
void script_operation_gouge_failure(int code) { planarDebug().gougeFailure = code; }
void script_debug_dialog_level(int level) { planarDebug().dialogLevel = level; }

} // namespace machina
