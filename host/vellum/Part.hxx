// Parts: the work part of the session and its units.
#pragma once

#include "kernos/OM.hxx"

// The part the user works in.
Velkor::OM::tag_t CONTEXT_ask_work_part();
// The units of a part: 0 metric, 1 inch.
int PART_ask_units(Velkor::OM::tag_t part);

namespace vellum {
constexpr int Metric = 0;
constexpr int Inch = 1;
// Stand-in: the work part's tag (no object stands behind it) and the units
// of every part, until the next reset.
constexpr Velkor::OM::tag_t DefaultWorkPart = 0x7E000001u;
#ifdef TESSARO_STANDIN
void set_work_part(Velkor::OM::tag_t part);
void set_part_units(Velkor::OM::tag_t part, int units);
// The units of whichever part is the work part.
void set_work_part_units(int units);
#endif
} // namespace vellum
