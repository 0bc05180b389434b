/*
 * Answers questions about a section's output loop from straight lines registered for each curve
 * tag. set_curve_line stores the ends, curve_line and curve_tangent read them back, and SC_loop
 * takes its start from its first curve and its end from its last. The lines and the loops handed
 * out share one state that a reset empties, so lines have to be registered before a loop is asked
 * for its ends, and a loop pointer does not outlive a reset.
 */
#include "blocks/SectionLoops.hxx"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>

#include "kernos/Registry.hxx"
#include "machina/Geometry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

namespace {

struct SectionLoopState {
    std::map<OM::tag_t, std::pair<std::array<double, 3>, std::array<double, 3>>> lines;
    // Owns the loop last made for a section, keyed by the section's tag.
    std::map<OM::tag_t, std::unique_ptr<SC_loop>> loops;
};

SectionLoopState& sectionLoopState()
{
    static SectionLoopState state;
    return state;
}

const int SectionLoopResetHook = [] {
    // Assigning a fresh state destroys the held loops as well as the lines.
    standin::on_reset([] { sectionLoopState() = SectionLoopState(); });
    return 0;
}();

} // namespace

bool SC_loop::AskEndPoints(double start[3], double end[3]) const
{
    double unused[3];
    // The first and last curve may be the same one. With lines (0,0,0)-(10,0,0) and
    // (10,0,0)-(10,5,0) the result is (0,0,0) and (10,5,0). When only the last curve is unknown,
    // start has been written although the result is false.
    const bool found = !m_curves.empty() && blocks::curve_line(m_curves.front(), start, unused) &&
                       blocks::curve_line(m_curves.back(), unused, end);
    standin::record("SC_loop::AskEndPoints", standin::args(static_cast<int>(m_curves.size())),
                    standin::arg_text(found));
    return found;
}

bool SC_loop::AskStartAndEndDirections(double start[3], double end[3]) const
{
    double unused[3];
    const bool found = !m_curves.empty() && blocks::curve_tangent(m_curves.front(), unused, start) &&
                       blocks::curve_tangent(m_curves.back(), unused, end);
    standin::record("SC_loop::AskStartAndEndDirections", standin::args(static_cast<int>(m_curves.size())),
                    standin::arg_text(found));
    return found;
}

// The stand-in's sections hold one chain: every curve belongs to the one loop.
SC_loop* SC_section::AskLoopOfOutputCurve(OM::tag_t curve)
{
    SC_loop* loop = nullptr;
    if (std::find(m_curves.begin(), m_curves.end(), curve) != m_curves.end()) {
        auto& made = sectionLoopState().loops[OM_ask_object_tag(this)];
        // Copies the section's curves and frees the loop made earlier for this section, so a
        // pointer to that one ends here.
        made = std::make_unique<SC_loop>(m_curves);
        loop = made.get();
    }
    standin::record("SC_section::AskLoopOfOutputCurve", standin::args(this, machina::geometry_item_name(curve)),
                    standin::arg_text(loop != nullptr));
    return loop;
}

void SC_section::SetInterPart(bool interPart)
{
    standin::record("SC_section::SetInterPart", standin::args(this, interPart));
    m_interPart = interPart;
}

UICOMP_section* UICOMP_sectionFactory::Create(SC_section* section)
{
    auto* widget = static_cast<UICOMP_section*>(OM::registry::create(UICOMP_sectionClassId, 1, nullptr));
    widget->init(section);
    standin::record("UICOMP_sectionFactory::Create", standin::args(section), standin::describe(widget));
    return widget;
}

} // namespace Velkor

namespace blocks {

void set_curve_line(Velkor::OM::tag_t tag, const double start[3], const double end[3])
{
    auto& line = Velkor::sectionLoopState().lines[tag];
    std::copy(start, start + 3, line.first.begin());
    std::copy(end, end + 3, line.second.begin());
}

bool curve_line(Velkor::OM::tag_t tag, double start[3], double end[3])
{
    const auto& lines = Velkor::sectionLoopState().lines;
    auto found = lines.find(tag);
    if (found == lines.end())
        return false;
    std::copy(found->second.first.begin(), found->second.first.end(), start);
    std::copy(found->second.second.begin(), found->second.second.end(), end);
    return true;
}

bool curve_tangent(Velkor::OM::tag_t tag, double start[3], double tangent[3])
{
    double end[3];
    if (!curve_line(tag, start, end))
        return false;
    double length = 0.0;
    for (int i = 0; i < 3; ++i) {
        tangent[i] = end[i] - start[i];
        length += tangent[i] * tangent[i];
    }
    length = std::sqrt(length);
    // A line from (0,0,0) to (3,4,0) has squared length 25, so the tangent is (0.6, 0.8, 0). With
    // equal ends the length is 0, the division is skipped and the result is false.
    for (int i = 0; i < 3 && length > 0.0; ++i)
        tangent[i] /= length;
    return length > 0.0;
}

} // namespace blocks
