/*
 * Keeps the manual holes of a feature-based machining geometry in step with a selection block. On
 * opening, the list is filled from the features the geometry already holds; after that each
 * gesture adds or removes features directly. The filter decides beforehand which entities the user
 * can pick or unpick. No copy of the geometry's state is held here: its tag is asked of the
 * component whenever it is needed.
 */
#include "geometry/CamUI_ManualHolemakingGeometry.hxx"

#include <cstdio>

#include "blocks/Selection.hxx"
#include "blocks/WireSelect.hxx"
#include "featscan/ManualHoles.hxx"
#include "featscan/Templates.hxx"
#include "frameset/StatusLine.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "navis/Navigation.hxx"

namespace Velkor::CamUI {

void ManualHolemakingGeometry::implement_init(Velkor::OM::MethodicObject* data)
{
    // An object of another class gets no tree, so the later methods test the blocks before they
    // use them.
    if (!IsA(data, Velkor::FBM_geomClassId))
        return;
    create_tree(nullptr, true);
}

Velkor::OM::tag_t ManualHolemakingGeometry::Geometry()
{
    Velkor::OM::MethodicObject* geometry = ask_component();
    return IsA(geometry, Velkor::FBM_geomClassId) ? OM_ask_object_tag(geometry) : 0;
}

void ManualHolemakingGeometry::set_default_configuration()
{
    UICOMP::set_default_configuration();
    if (!m_holeGeometry || !m_group)
        return;
    set_title(nat110("Manual Hole"));
    m_holeGeometry->set_title(nat110("Select Holes"));
    m_holeGeometry->set_label(nat110("Select Holes"));
    m_holeGeometry->set_cue(nat110("Select points, arcs or edges to define holes"));
    SEL_set_cursor_icon(m_holeGeometry, "selection_cursor");
    SetDefaultSelection();
    InitializeSelectionList();
    UI_FBM_geom_highlight_manual_hole(true);
    Velkor::UICOMP* members[] = {m_holeGeometry};
    m_group->set_members(1, members);
    m_group->set_title(nat110("Holes to Machine"));
}

// Uses m_holeGeometry without a test; set_default_configuration has checked it before the call.
void ManualHolemakingGeometry::SetDefaultSelection()
{
    m_holeGeometry->set_many(true);
    SEL_disable_confirmation(m_holeGeometry);
    m_holeGeometry->set_scope(3);
    ::SEL_filter_s* selectionFilter = m_holeGeometry->ask_filter();
    SEL_enable_all_wires_and_edges(selectionFilter, false);
    const int types[] = {2, 5, 6};
    SEL_enable_rm_types(selectionFilter, 3, types);
    m_holeGeometry->set_mask(140);
    m_holeGeometry->SetUpdateOption(257);
}

void ManualHolemakingGeometry::InitializeSelectionList()
{
    int count = 0;
    Velkor::OM::tag_t* features = nullptr;
    // Listing the entities of existing features is what lets the user deselect holes made in an
    // earlier session of the dialog.
    FBM_geom_ask_list_of_nc_features(Geometry(), &count, &features);
    for (int i = 0; i < count; ++i) {
        int entityCount = 0;
        Velkor::OM::tag_t* entities = nullptr;
        FBM_feature_ask_entities(features[i], &entityCount, &entities);
        for (int j = 0; j < entityCount; ++j)
            SEL_add_tag_to_list(m_holeGeometry, entities[j]);
        // Each feature brings its own entity array, freed within the loop; the feature array has
        // to last until the loop ends.
        SM_free(entities);
    }
    SM_free(features);
}

bool ManualHolemakingGeometry::implement_filter(Velkor::OM::tag_t candidate)
{
    // The test turns round with the direction of the gesture: while deselecting, just the entities
    // that already are manual holes pass; otherwise the general rule for selectable entities
    // decides.
    if (SEL_is_deselecting(m_holeGeometry))
        return FBM_geom_is_manual_hole(Geometry(), candidate);
    return UI_FBM_geom_can_select_entity(candidate);
}

bool ManualHolemakingGeometry::filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate)
{
    if (!candidate || !implement_filter(*candidate))
        return false;
    return UICOMP::filter(field, candidate);
}

void ManualHolemakingGeometry::gesture(int code)
{
    UICOMP::gesture(code);
    if (!m_holeGeometry)
        return;
    const Velkor::OM::tag_t geometry = Geometry();
    if (code == SEL_reason_unpick || code == SEL_reason_unpick_several) {
        for (const SEL_object_s& object : m_holeGeometry->ask_removal_list()) {
            // An entity without a manual hole in this geometry gives 0 and is skipped, so nothing
            // is removed for it.
            const Velkor::OM::tag_t feature = FBM_geom_ask_manual_hole(geometry, object.tag);
            if (!feature)
                continue;
            // The display is switched off first, while the feature still belongs to the geometry.
            UI_FBM_geom_display(feature, false);
            FBM_geom_remove_nc_feature(geometry, feature);
        }
    } else if (code == SEL_reason_pick || code == SEL_reason_pick_several) {
        for (Velkor::OM::tag_t picked : SEL_ask_gesture_picks(m_holeGeometry)) {
            // Prevents a second feature for an entity that already has one.
            if (FBM_geom_is_manual_hole(geometry, picked))
                continue;
            UI_FBM_geom_display(FBM_geom_add_manual_hole(geometry, picked), true);
        }
    } else {
        // Other gesture codes change no hole, so the status line stays as it is.
        return;
    }
    UIFW_set_status_message(UIFW_ask_uifw(), 0, "");
    char status[133];
    // The number comes from the geometry after the change, not from the selection list. A long
    // translation is cut at 132 characters by the buffer.
    std::snprintf(status, sizeof status, nat110("%d holes selected"), FBM_geom_ask_count_of_nc_features(geometry));
    UIFW_set_status_message(UIFW_ask_uifw(), 0, status);
}

int ManualHolemakingGeometry::on_apply()
{
    const Velkor::OM::tag_t geometry = Geometry();
    // Catches up on selected entities that have no hole yet: with three selected and two already
    // holes, one is added.
    if (m_holeGeometry)
        for (const SEL_object_s& object : m_holeGeometry->ask_selection_list())
            if (!FBM_geom_is_manual_hole(geometry, object.tag))
                FBM_geom_add_manual_hole(geometry, object.tag);
    DSS_REFRSH_refresh_display();
    return UICOMP::on_apply();
}

} // namespace Velkor::CamUI
