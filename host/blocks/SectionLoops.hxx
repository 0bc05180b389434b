// The loops of a section's output: its curves chained end to end, from the
// loop's start point to its end point, with the direction it leaves the
// start and arrives at the end. The stand-in's curves are straight, from the
// start to the end the host was told of (`blocks::set_curve_line`); a curve
// it knows no ends of leaves its loop without end points.
#pragma once

#include <vector>

#include "blocks/Section.hxx"

namespace Velkor {

class SC_loop {
public:
    // The loop's curves in loop order.
    const std::vector<OM::tag_t>& AskCurves() const { return m_curves; }
    // The end points of the loop; false when a curve has no known ends.
    bool AskEndPoints(double start[3], double end[3]) const;
    // Unit tangents where the loop leaves its start and reaches its end; false as above.
    bool AskStartAndEndDirections(double start[3], double end[3]) const;

#ifdef TESSARO_STANDIN
    // Stand-in: SC_section::AskLoopOfOutputCurve makes the loops; each lives
    // until its section is asked again or the host resets.
    explicit SC_loop(std::vector<OM::tag_t> curves) : m_curves(std::move(curves)) {}
#endif

private:
    std::vector<OM::tag_t> m_curves;
};

// A section widget that selects into `section`.
struct UICOMP_sectionFactory {
    static UICOMP_section* Create(SC_section* section);
};

} // namespace Velkor

namespace blocks {
#ifdef TESSARO_STANDIN
// Stand-in: the curve of `tag` runs straight from `start` to `end` until the next reset.
void set_curve_line(Velkor::OM::tag_t tag, const double start[3], const double end[3]);
// Stand-in: the ends of a curve; false for a curve it was not told of.
bool curve_line(Velkor::OM::tag_t tag, double start[3], double end[3]);
// Stand-in: where a curve starts and its unit direction; false as above.
bool curve_tangent(Velkor::OM::tag_t tag, double start[3], double tangent[3]);
#endif
} // namespace blocks
