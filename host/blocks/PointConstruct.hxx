// The host's point constructor with its options record, and the point
// entities it answers.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "kernos/OM.hxx"

namespace Velkor {
class UICOMP;
}

// Accepts (non-zero) or refuses a candidate entity.
using UI_POINT_filter_fn = int (*)(Velkor::OM::tag_t candidate, void* data);
// Told of every cursor move while the constructor runs; true when it moved something.
using UI_POINT_motion_fn = bool (*)(const double screen[2], void* clientData);

// The options of one run of the point constructor (920 bytes).
struct UI_POINT_options_s {
    unsigned char allocated;
    unsigned char reserved0[31];
    double initialPoint[3];
    unsigned char reserved1[112];
    char cue[133];
    unsigned char reserved2[11];
    UI_POINT_filter_fn filter;
    unsigned char reserved3[8];
    int mode;
    unsigned char reserved4[20];
    unsigned char inferPoint;
    unsigned char reserved5[39];
    UI_POINT_motion_fn motion;
    void* motionData;
    void* filterData;
    unsigned char reserved6[378];
    unsigned char showTriad;
    unsigned char reserved7[125];
};
static_assert(offsetof(UI_POINT_options_s, initialPoint) == 32);
static_assert(offsetof(UI_POINT_options_s, cue) == 168);
static_assert(offsetof(UI_POINT_options_s, filter) == 312);
static_assert(offsetof(UI_POINT_options_s, mode) == 328);
static_assert(offsetof(UI_POINT_options_s, inferPoint) == 352);
static_assert(offsetof(UI_POINT_options_s, motion) == 392);
static_assert(offsetof(UI_POINT_options_s, motionData) == 400);
static_assert(offsetof(UI_POINT_options_s, filterData) == 408);
static_assert(offsetof(UI_POINT_options_s, showTriad) == 794);
static_assert(sizeof(UI_POINT_options_s) == 920);

void UI_POINT_init_options(UI_POINT_options_s* options);
// Runs the constructor modally; `response` -2 when the user chose a point with OK.
Velkor::OM::tag_t UI_POINT_construct(bool flag, UI_POINT_options_s* options, int* response);
// The block the framework treats as running the constructor (null: none).
void UIFW_set_point_construct_block(Velkor::UICOMP* block);

// Point entities: 3 is the state of a point in the part.
int RM_ask_entity_state(Velkor::OM::tag_t entity);
bool SO_is_so(Velkor::OM::tag_t entity);
// The parameters of a smart object, which say how it was made (null for an
// entity that is none): a point picked on a face has parameters of the
// class "Velkor::POINT_on_surface_parms".
Velkor::OM::Object* SO_ask_parms(Velkor::OM::tag_t smartObject);
namespace Velkor {
extern int POINT_on_surface_parmsClassId;
}
Velkor::OM::tag_t POINT_create_extract(Velkor::OM::tag_t point, int mode, Velkor::OM::tag_t source, int flag);
void POINT_ask_coordinates(Velkor::OM::tag_t point, double coordinates[3]);

namespace blocks {
#ifdef TESSARO_STANDIN
// Stand-in: a point entity of the part.
Velkor::OM::tag_t make_point(const double coordinates[3], int state, bool smart);
// The smart point a user's pick makes; it lies on a face while the user's
// picks land on faces (not so until the next reset).
Velkor::OM::tag_t make_picked_point(const double coordinates[3]);
void set_picks_on_surface(bool onSurface);
bool is_point(Velkor::OM::tag_t entity);
// Stand-in: the next run of the point constructor moves the cursor along
// `path` (each position told to the motion callback), then the user picks
// `candidate` (offered to the filter) and ends with `response`.
void script_construction(std::vector<std::pair<double, double>> path, Velkor::OM::tag_t candidate, int response);
// The block registered while the last run was on.
Velkor::UICOMP* construction_block();
// What the motion callback answered for each cursor position of the last run.
const std::vector<bool>& construction_motion_results();
#endif
} // namespace blocks
