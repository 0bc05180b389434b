// The legacy geometry of parameter objects: the geometry of each type that an
// operation or group holds, the host's geometry lists (boundary, note and CAM
// geometry lists) that dialogs read it into and write it back from, the
// parameter-object classes whose dialogs show a geometry block, and the
// geometry colours of the CAM preferences.
#pragma once

#include <string>
#include <vector>

#include "kernos/OM.hxx"
#include "machina/Operation.hxx"

struct CMEM_pool_s;

namespace Velkor {

#define MACHINA_GEOMETRY_CLASS(Class, Base)                                                                            \
    class Class : public Base {                                                                                        \
    protected:                                                                                                         \
        Class(int memoryType, void* owner) : Base(memoryType, owner) {}                                                \
        friend struct OM::detail::RegistryAccess;                                                                      \
    };                                                                                                                 \
    extern int Class##ClassId;

// Cavity, face, volume, Z-level and plunge-less planar profile operations.
MACHINA_GEOMETRY_CLASS(PMOP_cv, PMOP)
MACHINA_GEOMETRY_CLASS(PMOP_fc, PMOP)
MACHINA_GEOMETRY_CLASS(PMOP_vl, PMOP)
MACHINA_GEOMETRY_CLASS(PMOP_zl, PMOP)
MACHINA_GEOMETRY_CLASS(PMOP_pl, PMOP)
// Surface contouring.
MACHINA_GEOMETRY_CLASS(SCOPR, OPR)
// Geometry groups: turning boundaries, milling workpiece and milling area.
MACHINA_GEOMETRY_CLASS(TURN_bnd, PARAM)
MACHINA_GEOMETRY_CLASS(MILL_geom, PARAM)
MACHINA_GEOMETRY_CLASS(MILL_area, PARAM)

namespace Cam {
// A cylindrical geometry object of a parameter object (its tag parameter
// 7239 names the hole and boss features it machines).
MACHINA_GEOMETRY_CLASS(CylindricalGeometry, PARAM)
} // namespace Cam

#undef MACHINA_GEOMETRY_CLASS

} // namespace Velkor

// A host list of geometry items; lives in the pool it was made in.
struct RING_header_s {
    int kind;
    int serial;
};

// What the boundary readers and writers hand their callbacks.
struct NCGEOM_bnd_context_s {
    Velkor::PARAM* param;
    int reserved;
    int type;
};

using GM_add_item_cb = int (*)(RING_header_s* list, Velkor::OM::tag_t item, void* context);
using GM_list_data_cb = int (*)(RING_header_s* list, void* context);
using GM_item_data_cb = int (*)(Velkor::OM::tag_t item, void* context);
using GM_item_test_cb = bool (*)(Velkor::OM::tag_t item, void* context);

[[nodiscard]] int GM_add_bnd_to_list(RING_header_s* list, Velkor::OM::tag_t item, void* context);
[[nodiscard]] int GM_APP_read_list_machine_data(RING_header_s* list, void* context);
[[nodiscard]] int GM_APP_read_item_machine_data(Velkor::OM::tag_t item, void* context);
[[nodiscard]] int GM_APP_write_list_machine_data(RING_header_s* list, void* context);
[[nodiscard]] int GM_APP_write_item_machine_data(Velkor::OM::tag_t item, void* context);
bool GM_item_of_list_is_bnd(Velkor::OM::tag_t item, void* context);
int NCGEOM_write_camgeom_item_cb(Velkor::OM::tag_t item, void* context);

// Boundary and note lists (kind 1 to 4).
RING_header_s* GM_create_list(CMEM_pool_s* pool, int kind);
[[nodiscard]] int NCGEOM_read_all_bnds_of_type(Velkor::PARAM* param, RING_header_s* list, int type, GM_add_item_cb add,
                                 GM_list_data_cb listData, GM_item_data_cb itemData, void* context);
[[nodiscard]] int NCGEOM_write_bnd_list_of_type(Velkor::PARAM* param, RING_header_s* list, int type, GM_item_test_cb test,
                                  GM_list_data_cb listData, GM_item_data_cb itemData, void* context);
[[nodiscard]] int NCGEOM_read_note_list_of_type(Velkor::PARAM* param, RING_header_s* list, int type);
bool GM_list_has_items(RING_header_s* list);
bool GM_list_has_draft_notes(RING_header_s* list);
void GM_display_list(RING_header_s* list, int colour, int mode);
void GM_display_all_draft_note_items(RING_header_s* list, int colour, int mode);

// CAM geometry lists.
RING_header_s* CAMGEOM_create_list_in_pool(CMEM_pool_s* pool, CMEM_pool_s* itemPool);
void CAMGEOM_init_list_custom(RING_header_s* list, int custom, int option);
[[nodiscard]] int NCGEOM_read_camgeom_list_wo_app(Velkor::PARAM* param, RING_header_s* list, int type);
[[nodiscard]] int NCGEOM_write_camgeom_list_of_type(Velkor::PARAM* param, RING_header_s* list, int type, void* data,
                                      GM_item_data_cb write, void* context);
void CAMGEOM_change_list_color(RING_header_s* list, int mode, int colour);
void CAMGEOM_delete_list(RING_header_s* list);

// Any list.
int RING_ask_count(RING_header_s* list);
// Application data of a list by id (null: none): an object's tag.
Velkor::OM::tag_t RING_ask_app_data_of_header(RING_header_s* list, int id);
void RING_delete_app_data_of_header(RING_header_s* list, int id);
// Empties the list; its memory stays with its pool.
void RING_recycle(RING_header_s* list);
// The same for a list of the host's own nodes (a ring of classification groups).
void RING_delete_all_nodes(RING_header_s* list);
void RING_delete(RING_header_s* list);

// The geometry of a parameter object by type.
void NCGEOM_delete_geom_of_type(Velkor::PARAM* param, int type);
bool NCGEOM_is_inherited_geom_type(Velkor::PARAM* param, int type);
// The object's own first geometry item of the type (0: it holds none itself).
Velkor::OM::tag_t NCGEOM_get_tag_of_geom_index(Velkor::PARAM* param, int type);
int NCGEOM_ask_count_of_geom_type(Velkor::PARAM* param, int type);
void NCGEOM_display_camgeom_fr_dbase(Velkor::PARAM* param, int type, int mode);
void NCGEOM_display_auto_block(Velkor::PARAM* param, int colour);
void NCGEOM_debug_info_geom(Velkor::PARAM* param);

// The geometry objects of a parameter object, in its order, and the
// objects it reports as its members.
std::vector<Velkor::OM::Object*> PARAM_ask_geometry_objects(Velkor::PARAM* param);
std::vector<Velkor::OM::Object*> PARAM_ask_member_objects(Velkor::PARAM* param);
// Displays a cylindrical geometry (2).
void UICAM_display_cylindrical_geometry(Velkor::OM::Object* geometry, int mode);

// The coordinate system of the object's automatic block: origin, then X, Y and Z axes.
void PARAM_ask_block_csys(Velkor::PARAM* param, double csys[12]);

// Queries of operations and groups.
bool PMOP_has_user_defined_tool(Velkor::PARAM* operation);
bool PMOP_is_3d_curve_profile(Velkor::PARAM* operation);
// The operation's blocking query: while true, no geometry may be selected for it.
bool OPR_ask_blocked(Velkor::PARAM* operation);
bool CAM_ask_run_old_style_geometry_dialogs();
// The host's refresh of an object (0, 0) and its blank display (2).
void PARAM_refresh(Velkor::PARAM* param, int mode, int option);
void PARAM_display_blank(Velkor::PARAM* param, int mode);

// Geometry colours of the CAM preferences.
int CP_ask_part_geom_color();
int CP_ask_blank_geom_color();
int CP_ask_check_geom_color();
int CP_ask_trim_geom_color();
int CP_ask_cutArea_geom_color();
int CP_ask_wall_geom_color();
int CP_ask_aux_floor_geom_color();
int CP_ask_uncut_geom_color();
int CP_ask_visualize_auto_block_color();
// The automatic block's offsets and the part offset of the preferences.
double CP_ask_visualize_auto_block_xc_plus_offset();
double CP_ask_visualize_auto_block_xc_minus_offset();
double CP_ask_visualize_auto_block_yc_plus_offset();
double CP_ask_visualize_auto_block_yc_minus_offset();
double CP_ask_visualize_auto_block_zc_plus_offset();
double CP_ask_visualize_auto_block_zc_minus_offset();
double CP_ask_visualize_part_offset();

namespace machina {
#ifdef TESSARO_STANDIN
// Stand-in: geometry items are named entities of the work part; a name
// gives the same item until the next reset.
Velkor::OM::tag_t geometry_item(const std::string& name);
std::string geometry_item_name(Velkor::OM::tag_t item);
// The geometry of a parameter object by type, and whether it inherits it.
void set_geometry(Velkor::PARAM* param, int type, std::vector<Velkor::OM::tag_t> items);
#endif
std::vector<Velkor::OM::tag_t> geometry(Velkor::PARAM* param, int type);
#ifdef TESSARO_STANDIN
void set_geometry_inherited(Velkor::PARAM* param, int type, bool inherited);
// The items of a list.
std::vector<Velkor::OM::tag_t> list_items(RING_header_s* list);
void add_to_list(RING_header_s* list, Velkor::OM::tag_t item);
// Takes the item at `index` out of the list (nothing outside it).
void remove_from_list(RING_header_s* list, int index);
void set_user_defined_tool(Velkor::PARAM* operation, bool userDefined);
void set_3d_curve_profile(Velkor::PARAM* operation, bool profile);
void set_operation_blocked(Velkor::PARAM* operation, bool blocked);
void set_old_style_geometry_dialogs(bool old);
// Objects the parameter object holds as geometry objects, or reports as members, in order.
void add_geometry_object(Velkor::PARAM* param, Velkor::OM::Object* object);
void add_member_object(Velkor::PARAM* param, Velkor::OM::Object* object);
#endif
} // namespace machina
