// The planar-milling processor's debugging aids that the analyze-tool dialog
// reaches: host-wide debug statuses, drawings and listings of the region
// tree, chain listings and the operation's own gouge check.
#pragma once

#include <vector>

#include "kernos/OM.hxx"

struct CMEM_pool_s;
struct PM_processor_s;

namespace Velkor {
class PARAM;
}

// A shape of a region as the processor records it: its side and type, and
// whether its ring is closed, marked open, or a hole.
struct PMP_shape_s {
    int side = 0;
    int type = 0;
    bool closed = true;
    bool markedOpen = false;
    bool hole = false;
};

// A region's definition: its type (0 undefined, 1 facing, 2 core, 4 cavity,
// 8 mixed), its main shape and the shapes inside it.
struct PMP_region_def_s {
    int type = 0;
    PMP_shape_s mainShape;
    std::vector<PMP_shape_s> subShapes;
    bool skinnyOneSided = false;
};

// The analysis state the second debug dialog edits.
struct PMOP_debug_record_s {
    int currentLevel = 0;
    void* cutLevelNode = nullptr;
    PMP_region_def_s* region = nullptr;
    void* listOfShapes = nullptr;
    void* shape = nullptr;
    void* shapeNode = nullptr;
    void* segment = nullptr;
    void* cutLevels = nullptr;
    void* cutLevelTree = nullptr;
    void* listOfRegions = nullptr;
    void* regionNode = nullptr;
    bool omitCuttingRegion = false;
    int numberOfLevels = 0;
    int levelOrRegion = 0;
    int displayType = 0;
    int cycleType = 0;
    bool refreshDisplay = false;
    bool mfDebug = false;
    int pmrpDebug = 0;
    bool pmrpEngageRetractDebug = false;
    int displayRegionWithKey = 0;
    bool includeInfoListing = false;
    int debugDispInRegion = 0;
    int debugDisplayThOption = 0;
};

void UI_PMOP_debug_display_dialog_2(PMOP_debug_record_s* record);

bool MCHN_shape_is_hole(const PMP_shape_s* shape);
bool PM_region_is_skinny_one_sided(PM_processor_s* processor, const PMP_region_def_s* region);

int UI_PMRP_ask_debug_engret_status();
void UI_PMRP_set_debug_engret_status(int status);
void PMRP_set_pmrp_debug_status(int status);
void MF_set_debug_status(int status);
// Draws the regions of the tree that carry `key` (-1: all).
void UI_PMP_debug_draw_regions_tree(void* regionTree, int key, bool infoListing);
void UI_PMP_debug_scan_region_tree(PM_processor_s* processor, int byDepth, bool infoListing);
// Answers the tree node the user ended on.
void* UI_PMP_debug_tree_branches(bool zLevel, PM_processor_s* processor);
void CHAIN_debug(void* shapes);
void UI_PMOP_debug_cut_param_dialog(Velkor::PARAM* operation);

// The gouge check of one operation in a pool, with the host gouge dialog.
using UI_SETUP_gouge_cb = int (*)(Velkor::OM::tag_t operation, int gouges);
[[nodiscard]] int UI_SETUP_tp_gouge_dialog(Velkor::OM::tag_t operation, int gouges);
void UI_SETUP_remove_gouged_markers(Velkor::PARAM* operation);
void UI_SETUP_gouge_check_operation(Velkor::PARAM* operation, CMEM_pool_s* pool, UI_SETUP_gouge_cb callback);
void UI_SETUP_output_opr_gouge_motions(Velkor::PARAM* operation);
void NCHSC_close();

namespace machina {
#ifdef TESSARO_STANDIN
// Stand-in: the host-wide statuses (0 after a reset); the failure code the
// operation's gouge check raises (0: none).
int pmrp_debug_status();
int mf_debug_status();
int engret_debug_status();
void set_engret_debug_status(int status);
void script_operation_gouge_failure(int code);
// What the user leaves in the second debug dialog: the level (0: as it was).
void script_debug_dialog_level(int level);
#endif
} // namespace machina
