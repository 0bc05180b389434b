#include "navis/TempPlaneDisplay.hxx"

#include "standin/Standin.hxx"

void base_Display_Refresh() { standin::record("base_Display_Refresh"); }

void DSS_TEMP_display_plane(const DSS_TEMP_view_spec_s* view, const double point[3], const double orientation[9],
                            double size, int flag)
{
    standin::record("DSS_TEMP_display_plane",
                    standin::args(view ? view->option : 0, view ? view->kind : 0, point[0], point[1], point[2],
                                  orientation[6], orientation[7], orientation[8], size, flag));
}
