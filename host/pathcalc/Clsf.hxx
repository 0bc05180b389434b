// A cutter-location source file (CLSF) as the tool-path drive method reads
// it: its tool paths, each with a name and the feed rates of its motions,
// kept in the host's ring list; the host's display and listing of one tool
// path; and the legacy listing sequence of the motions by feed rate.
#pragma once

#include <string>
#include <vector>

#include "machina/Geometry.hxx"

// One tool path of a CLSF.
struct CLSF_TP_t {
    std::string name;
    std::vector<float> feeds; // the feed rate of each motion, in order (0: rapid)
};

// An entry of a ring list; what it carries is its user data.
struct SLIST_node_s {
    void* userData = nullptr;
};

struct RING_header_s;

// An entry of a CLSF's tool-path list: the tool path's name and the tool path.
struct CLSF_TP_entry_s {
    const char* name = nullptr;
    CLSF_TP_t* path = nullptr;
};

struct CLSF_t {
    std::string file;
    RING_header_s toolPaths{};
};

// The entry after `node` (the first for null), or null at the end. The
// entries of a geometry list carry a pointer to the item's tag.
SLIST_node_s* SLIST_get_next(RING_header_s* list, SLIST_node_s* node);
// The entry at `position`, counted from 1, or null.
SLIST_node_s* SLIST_get_node_by_position(RING_header_s* list, int position);
void* SLIST_ask_user_data(SLIST_node_s* node);

// Replays the tool path in the graphics window; lists it in the information window.
void UI_CLSF_display_path(CLSF_t* clsf, CLSF_TP_t* path);
void UI_CLSF_list_path(CLSF_t* clsf, CLSF_TP_t* path);

// The host's global motion record and its legacy listing routines: each
// takes the record's flag first. `ed02` opens the listing (3: go on),
// `g510` asks where it goes (2: the user declined), `um2012` lists the path.
struct MTRDAT_s {
    int flag = 0;
};
extern MTRDAT_s mtrdat;
int ed02(int* flag);
int g510(int* flag);
void ed15(int* flag);
void ed09(int* flag);
void um2012(int* flag, CLSF_TP_t* path);
void g511(int* flag);
void ed03(int* flag);

namespace pathcalc {

#ifdef TESSARO_STANDIN
// The entries of a ring list, in order: the host keeps them beside its header.
void ring_append(RING_header_s* list, SLIST_node_s* node);
void ring_clear(RING_header_s* list);

// Stand-in: the answers of `ed02` and `g510` until the next reset (3 and 0).
void script_motion_listing(int opened, int destination);
#endif

} // namespace pathcalc
