// What the host knows of turning feeds beyond one feeds builder: the
// session's feeds-and-speeds library and its entries, the formulas that
// turn a surface speed into a spindle speed and a feed per tooth into a
// cut feed, the automatic spindle direction, and the turning items whose
// feeds their owner holds.
#pragma once

#include <map>
#include <string>

#include "machina/CamSession.hxx"
#include "machina/Operation.hxx"

struct CAM_feeds_library_s;
struct CAM_feeds_entry_s;

// The session's feeds-and-speeds library; null when the session has none.
CAM_feeds_library_s* CAM_session_ask_feeds_library(CAM_session_s* session);
// The entry matching the object's part material, tool material and cut
// method; raises 1740011 when none matches (or another host error).
CAM_feeds_entry_s* CAM_feeds_library_select(CAM_feeds_library_s* library, Velkor::PARAM* param);
// An entry's values by name (0 for a name it lacks).
double CAM_feeds_entry_ask_real(CAM_feeds_entry_s* entry, const char* name);
int CAM_feeds_entry_ask_int(CAM_feeds_entry_s* entry, const char* name);

// Spindle speed (rpm) of a surface speed on a diameter; 0 for no diameter.
double PARAM_compute_spindle_speed(double surfaceSpeed, double diameter);
// Cut feed of a feed per tooth: per minute (unit 1) with the flutes and the
// spindle speed, per revolution (unit 2) with the flutes, else as given.
double PARAM_compute_cut_feed_rate(double feedPerTooth, double flutes, double spindleSpeed, int unit);
// 1 clockwise, 2 counter-clockwise, another value none.
int TOPR_eval_auto_spindle_direction(Velkor::PARAM* param);
// The operation that owns a turning item (host class "Velkor::TTMOPR_item").
Velkor::PARAM* TTMOPR_item_ask_owner(Velkor::PARAM* item);

namespace machina {

#ifdef TESSARO_STANDIN
// Stand-in: an entry's values by name until the next reset (the library
// answers as feeds-table-result says: 1 no library, 5 no entry, another
// non-zero code raised).
void set_turn_feeds_real(const std::string& name, double value);
void set_turn_feeds_int(const std::string& name, int value);
void set_auto_spindle_direction(int direction);
void set_turn_item_owner(Velkor::PARAM* item, Velkor::PARAM* owner);
#endif

} // namespace machina
