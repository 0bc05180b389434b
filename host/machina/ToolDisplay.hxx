// The tool display object: a tool shown in the graphics window as an
// assembly component placed by a 4x4 matrix, and the occurrences of parts.
#pragma once

#include <cstddef>

#include "kernos/OM.hxx"

struct CMEM_pool_s;

namespace Velkor {
class CUTTER;
class OPR;
}

// What the tool display object takes to show a tool (184 bytes).
struct UI_CUTTER_display_s {
    // Rows first: rotation in 0-2, 4-6, 8-10, position in 3, 7, 11, then 0, 0, 0, 1.
    double placement[16];
    unsigned char withoutHolder; // 0 for the operation kinds 2 and 5
    unsigned char showSolid;
    // 0 while the shown tool's assembly component is in the assembly.
    unsigned char componentRemoved;
    unsigned char showTracking;
    unsigned char reserved0[4];
    Velkor::OPR* operation;
    unsigned char reserved1[4];
    int partLoad;
    int mode;
    unsigned char reserved2[4];
    double trackingOffset[3];
};
static_assert(offsetof(UI_CUTTER_display_s, withoutHolder) == 128);
static_assert(offsetof(UI_CUTTER_display_s, componentRemoved) == 130);
static_assert(offsetof(UI_CUTTER_display_s, operation) == 136);
static_assert(offsetof(UI_CUTTER_display_s, partLoad) == 148);
static_assert(offsetof(UI_CUTTER_display_s, mode) == 152);
static_assert(offsetof(UI_CUTTER_display_s, trackingOffset) == 160);
static_assert(sizeof(UI_CUTTER_display_s) == 184);

// The shown tool: its assembly component (0 once removed) and its occurrence.
struct UI_CUTTER_model_s {
    int component;
    Velkor::OM::tag_t occurrence;
};

// Lives in the pool it was created in.
struct UI_CUTTER_s {
    CMEM_pool_s* pool;
    Velkor::CUTTER* tool;
    UI_CUTTER_model_s* model;
    double placement[16];
    bool displayed;
    bool deleted;
};

// Null without a pool; a legacy tool record is drawn without a tool.
UI_CUTTER_s* UI_CUTTER_create(CMEM_pool_s* pool, Velkor::CUTTER* tool);
// Places the tool by the record's matrix; true when a shown model moved.
bool UI_CUTTER_place(UI_CUTTER_s* cutter, const UI_CUTTER_display_s* record);
// Shows the tool where it was last placed: the first show builds its model;
// a show that puts the model's component into the assembly clears the
// record's removed-component flag and gives the tool its model instance.
void UI_CUTTER_show(UI_CUTTER_s* cutter, UI_CUTTER_display_s* record);
void UI_CUTTER_undisplay(UI_CUTTER_s* cutter);
void UI_CUTTER_delete(UI_CUTTER_s* cutter);
UI_CUTTER_model_s* UI_CUTTER_ask_model(const UI_CUTTER_s* cutter);

void ASSY_remove_component(int component);

bool OCC_is_occurrence(Velkor::OM::tag_t entity);
// Whether the occurrence is that of a part (not of a body or an instance in it).
bool OCC_is_part_occurrence(Velkor::OM::tag_t entity);
// The parent part occurrence, 0 at the top.
Velkor::OM::tag_t OCC_ask_part_occurrence(Velkor::OM::tag_t occurrence);

namespace machina {
#ifdef TESSARO_STANDIN
// The record of the tool's last placement call (null before the first).
const UI_CUTTER_display_s* last_placement(const UI_CUTTER_s* cutter);
// The shown tool's place in the assembly, shared by every kind of tool
// display: the first call gives the model its occurrence; a model without a
// component gets one and becomes the tool's model instance. True when the
// model was put into the assembly now.
bool put_model_in_assembly(UI_CUTTER_model_s& model, Velkor::CUTTER* tool);
// Takes the model's component out of the assembly, if it is there.
void take_model_out_of_assembly(UI_CUTTER_model_s& model);
// Stand-in: display objects created and not deleted, assembly components not removed.
std::size_t live_tool_displays();
std::size_t live_components();
// A new occurrence under `parent` (0: a top one), of a part or not.
Velkor::OM::tag_t make_occurrence(Velkor::OM::tag_t parent, bool ofPart = false);
// An entity made elsewhere (vellum) becomes an occurrence under `parent`.
void add_occurrence(Velkor::OM::tag_t occurrence, Velkor::OM::tag_t parent, bool ofPart);
#endif
} // namespace machina
