// The status of the part's tooling layers (the layers that tool paths and
// features are drawn on).
#pragma once

void TOOLING_set_layer_status(int layer, int status);

namespace vellum {
#ifdef TESSARO_STANDIN
// Stand-in: a tooling layer's status as last set (0 until set); cleared by a reset.
int tooling_layer_status(int layer);
#endif
} // namespace vellum
