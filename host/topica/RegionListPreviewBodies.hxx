// Solid bodies of the work part as the cut-region preview meets them: their
// colour, translucency and visibility (blanking), the preview bodies made
// from solids of the modelling kernel, the extrusion of a boundary into such
// a solid, and the kernel's scale factors of a part.
#pragma once

#include "kernos/OM.hxx"

struct RING_header_s;

// The colour and translucency of a solid: 0 when read, else a host error code.
[[nodiscard]] int ES_read_solid_color(Velkor::OM::tag_t body, int* colour);
[[nodiscard]] int ES_read_translucency(Velkor::OM::tag_t body, int* translucency);
void ES_write_translucency(Velkor::OM::tag_t body, int translucency);

// Blanking hides objects, unblanking shows them again. May raise a host error.
void DSS_ATTR_blank_objects(int count, const Velkor::OM::tag_t* objects);
void DSS_ATTR_unblank_objects(int count, const Velkor::OM::tag_t* objects);
// 1 when the object is blanked, 0 when it is shown.
int DSS_ATTR_ask_blank_status(Velkor::OM::tag_t object);

// The two scale factors of the part's modelling kernel.
void PART_ask_kernel_scale_factors(Velkor::OM::tag_t part, double factors[2]);

// A kernel solid extruded from a closed ring of curves by `height`, with the
// draft angle and the tolerance; 0 when it cannot be made.
[[nodiscard]] int CHAIN_CreateExtrudedBody(RING_header_s* boundary, double height, double draftAngle, const double* tolerance);
// Whether the kernel still knows the entity; deleting it.
bool SOLID_is_entity(int entity);
void SOLID_delete_entity(int entity);

// Makes a kernel solid a preview body of the part (`part` 0: the work part):
// 0 and the body's tag, or an error code and no tag.
[[nodiscard]] int ASSO_reassign_priview_body(Velkor::OM::tag_t part, int kernelBody, Velkor::OM::tag_t* body);
void ASSO_delete_preview_body(Velkor::OM::tag_t body);

namespace topica {

#ifdef TESSARO_STANDIN
// Stand-in: a solid body of the work part; a colour or translucency of -1
// cannot be read. The body lives until it is deleted or the host is reset.
Velkor::OM::tag_t make_solid_body(int colour, int translucency, bool blanked);
void delete_solid_body(Velkor::OM::tag_t body);
#endif

// What a test reads back of a body (a solid or a preview body).
struct BodyLook {
    int colour;       // -1: none written or declared
    int translucency; // -1: none written or declared
    bool blanked;
    friend bool operator==(const BodyLook&, const BodyLook&) = default;
};
#ifdef TESSARO_STANDIN
BodyLook body_look(Velkor::OM::tag_t body);

// The next blanking or unblanking of the body raises the host error `code`.
void fail_next_display_of(Velkor::OM::tag_t body, int code);
// The next `count` preview bodies are refused.
void refuse_preview_bodies(int count);
// The kernel scale factors of every part (1, 1 by default).
void set_kernel_scale_factors(double first, double second);

// The preview bodies and kernel solids alive now.
int preview_bodies();
int kernel_solids();
// The kernel solid behind a preview body (0: none).
int kernel_solid_of(Velkor::OM::tag_t previewBody);
#endif

} // namespace topica
