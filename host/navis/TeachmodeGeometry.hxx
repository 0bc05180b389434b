// The geometry of teach-mode profile sub-operations: the boundary edit
// dialog, the previous sub-operations' geometry a profile can take over, the
// profile's own boundaries, their display, and the operation's queries and
// status. The edit dialog answers from the script ("geometry edit", OK (-2)
// by default) and leaves the list as it is.
#pragma once

#include <vector>

#include "kernos/OM.hxx"
#include "navis/GeometryUi.hxx"

struct CMEM_pool_s;
struct RING_header_s;

namespace Velkor {
class PARAM;
class TTMOPR_profile;
} // namespace Velkor

[[nodiscard]] int UI_GM_edit_dialog(const UI_GM_item_s* firstItems, int firstCount, const UI_GM_item_s* secondItems,
                                    int secondCount, UI_GM_default_data_s* defaults, int kind, RING_header_s* list,
                                    int colour, GM_APP_machine_data_s* machineData, GM_APP_machine_data_s* cornerData,
                                    const int* turningMode, Velkor::PARAM* operation, const char* title);

// Deletes a list with its items; its pool stays.
void GM_delete_list(RING_header_s* list);
// Takes the item at `index` out of the list.
void GM_delete_list_item(RING_header_s* list, int index);

// A new list in `pool` with the geometry of the sub-operations before the
// profile: drive type 0 their check curves, 1 their drive curves; null when
// there is none. `index` -1 takes all of them.
RING_header_s* TTMOPR_profile__get_prev_geom_list(Velkor::PARAM* operation, CMEM_pool_s* pool,
                                                  Velkor::TTMOPR_profile* profile, int index, int driveType);
// Stores the lists given (null: that boundary stays) as the profile's drive
// (3003), start check (3005) and stop check (3006) boundaries.
void TTMOPR_profile__write_bnd_geometry(Velkor::TTMOPR_profile* profile, RING_header_s* drive,
                                        RING_header_s* startCheck, RING_header_s* stopCheck);
// Shows the object's boundaries of the type in the graphics window (mode 2: highlighted).
void NCGEOM_display_bnds_fr_dbase(Velkor::PARAM* param, int type, int mode);
// Keeps the list's machining data where the operation inherits the boundaries; 0 when done.
[[nodiscard]] int OPR_CGAP_save_machine_data_if_inherit_bnds(Velkor::PARAM* operation, RING_header_s* list, int type,
                                                             void* data);

// The sub-operation before the profile that holds check (drive) geometry;
// null when none does.
Velkor::PARAM* TTMOPR_ask_prev_subop_with_check_geom(Velkor::PARAM* operation, Velkor::TTMOPR_profile* profile,
                                                     int flag);
Velkor::PARAM* TTMOPR_ask_prev_subop_with_drive_geom(Velkor::PARAM* operation, Velkor::TTMOPR_profile* profile,
                                                     int flag);
// Whether the profile's boundary data of that kind is its own (custom) already.
bool TTMOPR_profile_has_custom_bnd_data(Velkor::PARAM* operation, Velkor::TTMOPR_profile* profile, int index,
                                        int kind);
void TTMOPR_set_status(Velkor::PARAM* operation, int status);

namespace navis {
#ifdef TESSARO_STANDIN
// Stand-in: the previous geometry of a profile by drive type (0 check, 1
// drive), the sub-operations that hold it, and whether its data is custom.
void set_previous_geometry(Velkor::TTMOPR_profile* profile, int driveType, std::vector<Velkor::OM::tag_t> items);
void set_previous_owner(Velkor::TTMOPR_profile* profile, int driveType, Velkor::PARAM* owner);
void set_custom_bnd_data(Velkor::TTMOPR_profile* profile, bool custom);
// The operation's last status (0 until set).
int teachmode_status(Velkor::PARAM* operation);
#endif
} // namespace navis
