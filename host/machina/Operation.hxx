// Operations and optimisation groups as parameter objects: their classes
// (OPR, PMOP, NCOPTIM), type, replay and listing, the planar-milling
// processor's uncut regions, and the session's temporary listing files.
#pragma once

#include "machina/Param.hxx"

struct PM_processor_s;

namespace Velkor {

class OPR : public PARAM {
protected:
    OPR(int memoryType, void* owner) : PARAM(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
};

class PMOP : public OPR {
protected:
    PMOP(int memoryType, void* owner) : OPR(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
};
extern int PMOPClassId;

extern int OPRClassId;

class NCOPTIM : public PARAM {
protected:
    NCOPTIM(int memoryType, void* owner) : PARAM(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
};
extern int NCOPTIMClassId;

} // namespace Velkor

// The operation type of an operation (0 for other objects).
int OPR_ask_type(Velkor::PARAM* operation);
// The operation's machine coordinate system: its origin and its axes as the
// rows of `matrix` (X, Y, Z); the absolute one unless set.
void OPR_ask_msys(Velkor::PARAM* operation, double origin[3], double matrix[9]);
// Host operation 410: replays the operation's tool path.
void OPR_replay(Velkor::PARAM* operation);
// Host operation 447: writes the operation's listing into `file`.
void OPR_list(Velkor::PARAM* operation, int flag, const char* file);
// Host operation 438: whether replacing saved uncut boundaries needs the user's consent.
bool OPR_ask_confirm_uncut_replace(Velkor::PARAM* operation);
// Host operations 436 and 435 of an optimisation group: replay and listing.
void NCOPTIM_replay(Velkor::PARAM* group);
void NCOPTIM_list(Velkor::PARAM* group, const char* file);

// The processor of a planar-milling operation (null for other objects).
PM_processor_s* PMOP_ask_processor(Velkor::PARAM* operation);
void PM_display_uncut_regions(PM_processor_s* processor);
// Saves the uncut regions as boundaries; afterwards the processor has saved some.
void PM_save_uncut_regions(PM_processor_s* processor);
bool PM_ask_saved_uncut_boundaries(PM_processor_s* processor);
#ifdef TESSARO_STANDIN
double PM_ask_overlap_distance(PM_processor_s* processor);
#endif
void PM_set_overlap_distance(PM_processor_s* processor, double distance);

// A path for a temporary output file (not yet created), at most `size` bytes with the NUL.
void CAM_ask_tmp_out_file(char* path, int size);
// Removes a file; 0 when it is gone.
[[nodiscard]] int CAM_FILE_remove(const char* path);
// Whether the shops environment of the session is active.
bool CAM_shops_is_active();

namespace machina {
#ifdef TESSARO_STANDIN
// Stand-in: the operation type of an operation; the shops environment; the
// answer of operation 438.
void set_operation_type(Velkor::PARAM* operation, int type);
// The type OPR_ask_type answers, for the host's own use (not logged).
int operation_type(Velkor::PARAM* operation);
void set_shops_active(bool active);
void set_confirm_uncut_replace(Velkor::PARAM* operation, bool confirm);
#endif
} // namespace machina
