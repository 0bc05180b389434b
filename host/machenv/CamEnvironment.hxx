// The CAM environment: where previews of the work part are shown, and the
// switches that turn features of the environment on.
#pragma once

// The point (and orientation, rows of `matrix`) at which previews and the
// handles of the cutting panels are shown; `inView` keeps it in the view.
void CAM_calculate_preview_position(double point[3], double matrix[9], bool inView);

namespace Velkor::Cam {
// Whether cut patterns that follow curves by offsetting them are enabled.
bool IsEnableCurveOffset();
} // namespace Velkor::Cam

namespace machenv {
#ifdef TESSARO_STANDIN
// Stand-in settings until the next reset: the preview position (the absolute
// origin by default) and the curve-offset switch (off by default).
void set_preview_position(const double point[3]);
void set_curve_offset_enabled(bool enabled);
#endif
} // namespace machenv
