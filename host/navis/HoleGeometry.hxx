// The legacy hole geometry of a hole-making operation: its representative
// hole features, the geometry objects each holds per parameter map index,
// their display and the legacy hole geometry dialog.
#pragma once

#include <vector>

#include "kernos/OM.hxx"

struct UI_PARAM_s;

namespace Velkor {
class PARAM;
} // namespace Velkor

// One item of the legacy hole geometry dialog: its code and its title.
struct UI_PARAM_hole_item_s {
    int code;
    const char* title;
};

// The parameter map index that hole geometry row `row` stands for (0 hole
// top, 1 hole axis, 2 hole depth).
int UI_PARAM_ask_param_map_index(int row);
// The operation's representative hole features: their number and their tags
// in SM_alloc memory the caller frees (none: 0 and null).
void UI_PARAM_ask_representative_features(Velkor::PARAM* param, int* count, Velkor::OM::tag_t** features);
// How many geometry objects a representative feature holds for a map index.
int UI_PARAM_ask_feature_geometry_count(Velkor::OM::tag_t feature, int mapIndex);
// Shows the operation's geometry of a map index.
void UI_PARAM_display_map_objects(Velkor::PARAM* param, int mapIndex);
// The legacy hole geometry dialog on the items given (a title marks an item
// in the log with *); the user's answer is the next modal answer ("hole
// geometry"), OK (-2) by default.
[[nodiscard]] int UI_PARAM_hole_geom_dialog(const UI_PARAM_hole_item_s* items, int count, UI_PARAM_s* ui, void* callback,
                              const char* title);

namespace navis {
#ifdef TESSARO_STANDIN
// Stand-in: a representative hole feature of `param` that holds counts[i]
// geometry objects for the map index of row i; deleted by a reset.
Velkor::OM::tag_t add_hole_feature(Velkor::PARAM* param, const std::vector<int>& counts);
// Stand-in: a representative feature tag whose object is gone.
void add_lost_hole_feature(Velkor::PARAM* param);
#endif
} // namespace navis
