// The NC features of a feature-based machining geometry (FBM_geom) and the
// manual holes the user adds to it by picking points, arcs or edges, with the
// selection-block settings the manual hole dialog uses. Each call changes the
// geometry at once; nothing is kept for an undo.
#pragma once

#include <string>
#include <vector>

#include "kernos/OM.hxx"

struct SEL_filter_s;
namespace Velkor {
class UICOMP_selection;
} // namespace Velkor

// The number of NC features of `geometry`, and their tags in the host's
// order (`features` is host memory, SM_free; null without features).
int FBM_geom_ask_count_of_nc_features(Velkor::OM::tag_t geometry);
void FBM_geom_ask_list_of_nc_features(Velkor::OM::tag_t geometry, int* count, Velkor::OM::tag_t** features);
// The geometry entities a feature was made from (host memory, SM_free).
void FBM_feature_ask_entities(Velkor::OM::tag_t feature, int* count, Velkor::OM::tag_t** entities);
bool FBM_geom_is_manual_hole(Velkor::OM::tag_t geometry, Velkor::OM::tag_t entity);
// The manual hole feature made from `entity`, 0 for none.
Velkor::OM::tag_t FBM_geom_ask_manual_hole(Velkor::OM::tag_t geometry, Velkor::OM::tag_t entity);
// Makes `entity` a manual hole of the geometry; answers the new feature.
Velkor::OM::tag_t FBM_geom_add_manual_hole(Velkor::OM::tag_t geometry, Velkor::OM::tag_t entity);
void FBM_geom_remove_nc_feature(Velkor::OM::tag_t geometry, Velkor::OM::tag_t feature);
// Whether the user may pick `entity` as a new manual hole.
bool UI_FBM_geom_can_select_entity(Velkor::OM::tag_t entity);
void UI_FBM_geom_display(Velkor::OM::tag_t feature, bool shown);
void UI_FBM_geom_highlight_manual_hole(bool on);

// Selection-block settings and list.
void SEL_add_tag_to_list(Velkor::UICOMP_selection* selection, Velkor::OM::tag_t tag);
void SEL_set_cursor_icon(Velkor::UICOMP_selection* selection, const char* icon);
// The objects the gesture under way picks (its selection record).
std::vector<Velkor::OM::tag_t> SEL_ask_gesture_picks(Velkor::UICOMP_selection* selection);
// A gesture that deselects is under way (the filter runs for it).
bool SEL_is_deselecting(Velkor::UICOMP_selection* selection);

namespace featscan {

#ifdef TESSARO_STANDIN
// Stand-in: a feature of `geometry` made from `entity`, a manual hole or a
// recognised one; answers the feature.
Velkor::OM::tag_t add_nc_feature(Velkor::OM::tag_t geometry, Velkor::OM::tag_t entity, bool manual);
#endif
struct NcFeature {
    Velkor::OM::tag_t feature = 0;
    Velkor::OM::tag_t entity = 0;
    bool manual = false;
    bool shown = false;
};
#ifdef TESSARO_STANDIN
std::vector<NcFeature> nc_features(Velkor::OM::tag_t geometry);
// Takes the recognised (not manual) features out of the geometry.
void remove_recognised_features(Velkor::OM::tag_t geometry);
// Entities UI_FBM_geom_can_select_entity refuses (until the next reset).
void refuse_entity(Velkor::OM::tag_t entity);
bool manual_holes_highlighted();
std::string cursor_icon(const Velkor::UICOMP_selection* selection);
// The user picks the entities in one gesture of `selection` (each offered to
// the component that holds it, which may refuse it), or deselects them;
// false when none could be.
bool user_select_entities(Velkor::UICOMP_selection* selection, const std::vector<Velkor::OM::tag_t>& entities);
bool user_deselect_entities(Velkor::UICOMP_selection* selection, const std::vector<Velkor::OM::tag_t>& entities);
#endif

} // namespace featscan
