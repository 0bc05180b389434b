/*
 * Turns the drawing requests of the turning avoidance panels into log records. The marker,
 * polyline and text calls also write their coordinates out as text and, after logging the full
 * request, pass a shorter one to frameset::temp_draw; the label and path calls are only logged. Of
 * a view or UI object just its presence is noted, so its contents are not read.
 */
#include "lathedlg/AvoidanceDisplay.hxx"

#include <string>

#include "frameset/GraphicsDisplay.hxx"
#include "standin/Standin.hxx"

namespace {

std::string avoidance_points_text(int count, const double* points)
{
    std::string text;
    // Each point takes three numbers, so a count of 2 writes six, parted by blanks. Null points or
    // a count below 1 give an empty text.
    for (int i = 0; points && i < 3 * count; ++i)
        text += (i ? " " : "") + standin::args(points[i]);
    return text;
}

} // namespace

void UI_TOPR__display_smart_point(Velkor::OM::tag_t point, const char* label)
{
    standin::record("UI_TOPR__display_smart_point", standin::args(point, label ? label : ""));
}

void DSS_TEMP_display_markers(const DSS_view_spec_s* view, int label, int count, const double* points, int style,
                              int color, int size)
{
    // Made once, so the record and the drawing show the same coordinates.
    const std::string what = avoidance_points_text(count, points);
    standin::record("DSS_TEMP_display_markers",
                    standin::args(view != nullptr, label, count, what, style, color, size));
    frameset::temp_draw("markers " + what);
}

void DSS_TEMP_display_polyline(const DSS_view_spec_s* view, int kind, int count, const double* points, int style,
                               int color, int width)
{
    const std::string what = avoidance_points_text(count, points);
    standin::record("DSS_TEMP_display_polyline", standin::args(view != nullptr, kind, count, what, style, color, width));
    frameset::temp_draw("polyline " + what);
}

void DisplayTemporaryStandardText(int view, int color, int font, const char* text,
                                  const DSS_screen_point_s* screenPoint, int placement)
{
    // A missing screen point is accepted and logged as "null".
    const std::string where = screenPoint ? avoidance_points_text(1, screenPoint->point) + " offset " +
                                                standin::args(screenPoint->offset[0], screenPoint->offset[1])
                                          : std::string("null");
    standin::record("DisplayTemporaryStandardText", standin::args(view, color, font, text ? text : "", where, placement));
    // Only the text is drawn here; its place goes into the record alone.
    frameset::temp_draw(std::string("text ") + (text ? text : ""));
}

void UI_TURN_avoidance_display_approach_path(UI_PARAM_s* ui)
{
    standin::record("UI_TURN_avoidance_display_approach_path", standin::args(ui != nullptr));
}

void UI_TURN_avoidance_display_departure_path(UI_PARAM_s* ui)
{
    standin::record("UI_TURN_avoidance_display_departure_path", standin::args(ui != nullptr));
}
