// The host's legacy point-to-point data of an operation and the older
// dialogs that edit it: the cycle dialog, the engage/retract dialog and the
// smart-vector dialog. They work on the data, the parameter object and the
// legacy globals (`pt2ptp`, `millgp`, `clsave`) directly.
#pragma once

#include "kernos/OM.hxx"

namespace Velkor {
class PARAM;
}

constexpr int PTPPS_MAX_CYCLE_SETS = 8;

struct PTPPS_s {
    // The current cycle (0 "No Cycle" to 13).
    int cycleType;
    // Two values of the cycle record that a countersink cycle starts from 0.
    double cycleValues[2];
    // The cycle parameter sets and whether each is set.
    int cycleSetCount;
    int cycleSetFlags[PTPPS_MAX_CYCLE_SETS];
    double projVec[3];
    int projVecSet;
    double matSide[3];
};

// The legacy data of the operation (made on first use; none without an operation).
PTPPS_s* PTPOP_ask_ptpps(Velkor::PARAM* operation);
void PTPPS_ask_proj_vec(const PTPPS_s* data, double vector[3], int* set);
void PTPPS_set_proj_vec(PTPPS_s* data, const double vector[3], int set);
void PTPPS_ask_mat_side_indicator(const PTPPS_s* data, double vector[3]);
void PTPPS_set_mat_side_indicator(PTPPS_s* data, const double vector[3]);
// Copies the data into the host's common blocks, where the legacy dialogs read it.
void PTPPS_map_to_commons(PTPPS_s* data);

// The legacy cycle dialog from cycle `oldCycle` to `newCycle`; `status` 0
// when the user accepted (the scripted "pti010", 0 by default).
void pti010(int oldCycle, int newCycle, int* status);
// The legacy engage/retract dialog; `status` 3 when the user accepted (the
// scripted "pti060", 3 by default).
void pti060(int* status);

// The smart-vector dialog on the direction the parameter object holds at
// `index`: a modal dialog (OK by default) whose result is a new direction
// (`direction`, that of the index or +ZC); false when cancelled.
[[nodiscard]] bool UI_CAM_get_smart_vector(Velkor::PARAM* param, int index, Velkor::OM::tag_t* direction);
