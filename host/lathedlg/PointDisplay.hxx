// The turning dialogs' temporary point marker: a point given by its axial
// and radial coordinates, drawn with a label until the display is refreshed.
#pragma once

// `temporary` draws it as a temporary marker; `kind` 0 is a plain point.
void TOPR__display_point(bool temporary, int kind, double axial, double radial, double angle, const char* label);
