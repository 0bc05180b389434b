// Parts: the work part of the session and its units.
#pragma once

#include "kernos/OM.hxx"

// The part the user works in.
Velkor::OM::tag_t CONTEXT_ask_work_part();
// A part itself, which the host calls that take the part rather than its tag want.
struct PART_s;
// The work part itself (null when there is none).
PART_s* CONTEXT_ask_work_part_p();
// The units of a part: 0 metric, 1 inch.
int PART_ask_units(Velkor::OM::tag_t part);

namespace vellum {
constexpr int Metric = 0;
constexpr int Inch = 1;
#ifdef TESSARO_STANDIN
// Stand-in: the work part's tag (no object stands behind it) and the units
// of every part, until the next reset.
constexpr Velkor::OM::tag_t DefaultWorkPart = 0x7E000001u;
void set_work_part(Velkor::OM::tag_t part);
// The tag of a part CONTEXT_ask_work_part_p answered (0 for none).
Velkor::OM::tag_t tag_of_part(const PART_s* part);
void set_part_units(Velkor::OM::tag_t part, int units);
// The units of whichever part is the work part.
void set_work_part_units(int units);
#endif
} // namespace vellum
