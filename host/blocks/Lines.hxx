// Lines of the work part: the host's associative line dialog and its data,
// a line's end points, its blanking and highlighting; the view matrix; the
// associativity option of new curves.
#pragma once

#include "kernos/OM.hxx"

namespace Velkor::ModlCurve {

// What the line dialog ("Velkor::ModlCurveUI::AssociativeLine") makes: after
// OK, the new line.
class LineData : public OM::MethodicObject {
public:
    OM::tag_t GetLine() const { return m_line; }
#ifdef TESSARO_STANDIN
    void SetLine(OM::tag_t line) { m_line = line; }
#endif

protected:
    using OM::MethodicObject::MethodicObject;
    friend struct OM::detail::RegistryAccess;

private:
    OM::tag_t m_line = 0;
};

struct LineDataFactory {
    // A new object its caller deletes.
    static LineData* Create();
};

} // namespace Velkor::ModlCurve

// The end points of a line; false for a tag that is none.
bool LINE_ask_ends(Velkor::OM::tag_t line, double start[3], double end[3]);
// Blanking and highlighting of a displayed object.
void DISP_blank_object(Velkor::OM::tag_t object);
void DISP_unblank_object(Velkor::OM::tag_t object);
void DISP_highlight_object(Velkor::OM::tag_t object, bool on);
// The rows of a view's orientation matrix (the third: the view's normal).
void VIEW_ask_matrix(Velkor::OM::tag_t view, double matrix[9]);
// Whether new curves are associative (1) or not (0); setting answers the previous option.
int UI_ABC_set_associative_option(int option);

namespace blocks {
#ifdef TESSARO_STANDIN
// Stand-in: a new line; what the next OK of the line dialog makes (queued).
Velkor::OM::tag_t make_line(const double start[3], const double end[3]);
void script_line_dialog(const double start[3], const double end[3]);
bool is_blanked(Velkor::OM::tag_t object);
bool is_highlighted_object(Velkor::OM::tag_t object);
void set_view_matrix(const double matrix[9]);
int associative_option();
#endif
} // namespace blocks
