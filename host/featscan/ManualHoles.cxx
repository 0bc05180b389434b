/*
 * Answers the NC feature and manual hole calls from one process-wide state, and plays a user's
 * picks and deselections against a selection block. Features are kept per geometry in the order
 * they were added, and the count, list, lookup, display and removal calls work on those same
 * lists. A pick passes each entity through the holder's filter, updates the selection, then calls
 * the holder's gesture while the picks can be read. A reset replaces the whole state, so feature
 * tags do not outlive it.
 */
#include "featscan/ManualHoles.hxx"

#include <algorithm>
#include <map>

#include "blocks/Selection.hxx"
#include "kernos/Memory.hxx"
#include "standin/Standin.hxx"

namespace {

struct ManualHoleState {
    std::map<Velkor::OM::tag_t, std::vector<featscan::NcFeature>> geometries;
    std::vector<Velkor::OM::tag_t> refused;
    std::map<const Velkor::UICOMP_selection*, std::string> cursorIcons;
    // Set only while user_deselect_entities runs the holder's filter; it is null again before the
    // gesture is reported.
    const Velkor::UICOMP_selection* deselecting = nullptr;
    // Set together with picks for the length of the holder's gesture call, so picks belong to this
    // one selection.
    const Velkor::UICOMP_selection* picking = nullptr;
    std::vector<Velkor::OM::tag_t> picks;
    bool highlighted = false;
    // Feature tags of their own range, apart from the object model's.
    Velkor::OM::tag_t nextFeature = 0x70000001;
};

// A local static is built on first use, so code running during static initialisation can reach it
// whatever the order of the source files.
ManualHoleState& manualHoleState()
{
    static ManualHoleState state;
    return state;
}

const int manualHoleResetHook = [] {
    // Assigning a fresh state also puts nextFeature back to its start, so the same tags are handed
    // out again after a reset.
    standin::on_reset([] { manualHoleState() = ManualHoleState{}; });
    return 0;
}();

// Indexing the map makes an empty list for a geometry not met before, so callers need no case for
// an unknown one. Adding other geometries leaves the reference valid.
std::vector<featscan::NcFeature>& featuresOf(Velkor::OM::tag_t geometry) { return manualHoleState().geometries[geometry]; }

// Searches every geometry, as a feature tag alone does not tell which one holds it. The pointer
// goes into a vector, so use it before a feature is added to or removed from that geometry.
featscan::NcFeature* featureNamed(Velkor::OM::tag_t feature)
{
    for (auto& [geometry, features] : manualHoleState().geometries)
        for (featscan::NcFeature& each : features)
            if (each.feature == feature)
                return &each;
    return nullptr;
}

Velkor::OM::tag_t* hostTags(const std::vector<Velkor::OM::tag_t>& tags)
{
    if (tags.empty())
        return nullptr;
    // The array comes from SM_alloc because the caller frees it with SM_free; memory from new
    // would not match.
    auto* copy = static_cast<Velkor::OM::tag_t*>(SM_alloc(sizeof(Velkor::OM::tag_t) * tags.size()));
    std::copy(tags.begin(), tags.end(), copy);
    return copy;
}

} // namespace

int FBM_geom_ask_count_of_nc_features(Velkor::OM::tag_t geometry)
{
    const int count = static_cast<int>(featuresOf(geometry).size());
    standin::record("FBM_geom_ask_count_of_nc_features", standin::args(geometry), std::to_string(count));
    return count;
}

void FBM_geom_ask_list_of_nc_features(Velkor::OM::tag_t geometry, int* count, Velkor::OM::tag_t** features)
{
    standin::record("FBM_geom_ask_list_of_nc_features", standin::args(geometry));
    std::vector<Velkor::OM::tag_t> tags;
    for (const featscan::NcFeature& each : featuresOf(geometry))
        tags.push_back(each.feature);
    *count = static_cast<int>(tags.size());
    *features = hostTags(tags);
}

void FBM_feature_ask_entities(Velkor::OM::tag_t feature, int* count, Velkor::OM::tag_t** entities)
{
    standin::record("FBM_feature_ask_entities", standin::args(feature));
    const featscan::NcFeature* found = featureNamed(feature);
    std::vector<Velkor::OM::tag_t> tags;
    if (found)
        tags.push_back(found->entity);
    *count = static_cast<int>(tags.size());
    *entities = hostTags(tags);
}

Velkor::OM::tag_t FBM_geom_ask_manual_hole(Velkor::OM::tag_t geometry, Velkor::OM::tag_t entity)
{
    Velkor::OM::tag_t feature = 0;
    // The loop does not stop at a match, so the latest one wins: if an entity was added twice as
    // features 0x70000001 and 0x70000002, the answer is 0x70000002.
    for (const featscan::NcFeature& each : featuresOf(geometry))
        if (each.manual && each.entity == entity)
            feature = each.feature;
    standin::record("FBM_geom_ask_manual_hole", standin::args(geometry, entity), std::to_string(feature));
    return feature;
}

bool FBM_geom_is_manual_hole(Velkor::OM::tag_t geometry, Velkor::OM::tag_t entity)
{
    const auto& features = featuresOf(geometry);
    const bool manual = std::any_of(features.begin(), features.end(), [entity](const featscan::NcFeature& each) {
        return each.manual && each.entity == entity;
    });
    standin::record("FBM_geom_is_manual_hole", standin::args(geometry, entity), manual ? "true" : "false");
    return manual;
}

Velkor::OM::tag_t FBM_geom_add_manual_hole(Velkor::OM::tag_t geometry, Velkor::OM::tag_t entity)
{
    // Neither the refused list nor an existing hole is checked here; a second call with the same
    // entity makes a second feature.
    const Velkor::OM::tag_t feature = featscan::add_nc_feature(geometry, entity, true);
    standin::record("FBM_geom_add_manual_hole", standin::args(geometry, entity), std::to_string(feature));
    return feature;
}

void FBM_geom_remove_nc_feature(Velkor::OM::tag_t geometry, Velkor::OM::tag_t feature)
{
    standin::record("FBM_geom_remove_nc_feature", standin::args(geometry, feature));
    // Only this geometry's list is searched, so a feature of another geometry, or an unknown tag,
    // changes nothing.
    std::erase_if(featuresOf(geometry), [feature](const featscan::NcFeature& each) { return each.feature == feature; });
}

bool UI_FBM_geom_can_select_entity(Velkor::OM::tag_t entity)
{
    const auto& refused = manualHoleState().refused;
    const bool can = entity != 0 && std::find(refused.begin(), refused.end(), entity) == refused.end();
    standin::record("UI_FBM_geom_can_select_entity", standin::args(entity), can ? "true" : "false");
    return can;
}

void UI_FBM_geom_display(Velkor::OM::tag_t feature, bool shown)
{
    standin::record("UI_FBM_geom_display", standin::args(feature, shown));
    // An unknown feature is still recorded as a call but has no flag to change.
    if (featscan::NcFeature* found = featureNamed(feature))
        found->shown = shown;
}

void UI_FBM_geom_highlight_manual_hole(bool on)
{
    standin::record("UI_FBM_geom_highlight_manual_hole", standin::args(on));
    manualHoleState().highlighted = on;
}

void SEL_add_tag_to_list(Velkor::UICOMP_selection* selection, Velkor::OM::tag_t tag)
{
    standin::record("SEL_add_tag_to_list", standin::args(selection, tag));
    if (selection)
        selection->insert(tag);
}

void SEL_set_cursor_icon(Velkor::UICOMP_selection* selection, const char* icon)
{
    standin::record("SEL_set_cursor_icon", standin::args(selection, icon));
    // A null icon is kept as empty text, since a std::string cannot be made from a null pointer;
    // cursor_icon then answers the same as for a selection that had no icon set.
    manualHoleState().cursorIcons[selection] = icon ? icon : "";
}

std::vector<Velkor::OM::tag_t> SEL_ask_gesture_picks(Velkor::UICOMP_selection* selection)
{
    const ManualHoleState& state = manualHoleState();
    // Outside a gesture, or for a selection other than the one being picked in, the answer is
    // empty. The caller gets a copy, which outlives the clearing of picks.
    return selection && state.picking == selection ? state.picks : std::vector<Velkor::OM::tag_t>{};
}

bool SEL_is_deselecting(Velkor::UICOMP_selection* selection)
{
    return selection && manualHoleState().deselecting == selection;
}

namespace featscan {

Velkor::OM::tag_t add_nc_feature(Velkor::OM::tag_t geometry, Velkor::OM::tag_t entity, bool manual)
{
    // The number only goes up, so the tag of a removed feature is not given to a later one before
    // the next reset.
    const Velkor::OM::tag_t feature = manualHoleState().nextFeature++;
    featuresOf(geometry).push_back(NcFeature{feature, entity, manual, false});
    return feature;
}

std::vector<NcFeature> nc_features(Velkor::OM::tag_t geometry) { return featuresOf(geometry); }

void remove_recognised_features(Velkor::OM::tag_t geometry)
{
    std::erase_if(featuresOf(geometry), [](const NcFeature& each) { return !each.manual; });
}

void refuse_entity(Velkor::OM::tag_t entity) { manualHoleState().refused.push_back(entity); }

bool manual_holes_highlighted() { return manualHoleState().highlighted; }

std::string cursor_icon(const Velkor::UICOMP_selection* selection)
{
    const auto& icons = manualHoleState().cursorIcons;
    const auto found = icons.find(selection);
    return found == icons.end() ? std::string() : found->second;
}

bool user_select_entities(Velkor::UICOMP_selection* selection, const std::vector<Velkor::OM::tag_t>& entities)
{
    // A hidden or insensitive block takes no input, so neither the filter nor the gesture runs.
    if (!selection || !selection->is_visible() || !selection->is_sensitive())
        return false;
    Velkor::UICOMP* holder = selection->ask_parent();
    std::vector<Velkor::OM::tag_t> picks;
    for (Velkor::OM::tag_t entity : entities) {
        Velkor::OM::tag_t candidate = entity;
        // The filter gets the address of a copy and may put another tag there; the tag it leaves
        // is the one selected and reported, not the one offered.
        if (holder && !holder->filter(selection, &candidate))
            continue;
        const auto& selected = selection->ask_selection_list();
        // An entity already selected is not inserted twice but still counts as picked: with 5
        // selected, picking 5 and 6 inserts 6 and reports both.
        if (std::none_of(selected.begin(), selected.end(),
                         [candidate](const Velkor::SEL_object_s& object) { return object.tag == candidate; }))
            selection->insert(candidate);
        picks.push_back(candidate);
    }
    if (picks.empty())
        return false;
    // The picks must be in place before the gesture call, because the holder reads them through
    // SEL_ask_gesture_picks while handling it.
    ManualHoleState& state = manualHoleState();
    state.picking = selection;
    state.picks = picks;
    // The reason follows the number accepted, not the number offered: three entities of which the
    // filter refuses two are reported as a single pick.
    if (holder)
        holder->gesture(picks.size() > 1 ? Velkor::SEL_reason_pick_several : Velkor::SEL_reason_pick);
    state.picking = nullptr;
    state.picks.clear();
    return true;
}

bool user_deselect_entities(Velkor::UICOMP_selection* selection, const std::vector<Velkor::OM::tag_t>& entities)
{
    if (!selection || !selection->is_visible() || !selection->is_sensitive())
        return false;
    Velkor::UICOMP* holder = selection->ask_parent();
    std::vector<Velkor::SEL_object_s> removed;
    // Raised before the loop so that a filter can ask SEL_is_deselecting and judge a deselection
    // differently from a pick.
    manualHoleState().deselecting = selection;
    for (Velkor::OM::tag_t entity : entities) {
        Velkor::OM::tag_t candidate = entity;
        if (holder && !holder->filter(selection, &candidate))
            continue;
        Velkor::SEL_object_s object;
        object.tag = candidate;
        removed.push_back(object);
        selection->remove(candidate);
    }
    manualHoleState().deselecting = nullptr;
    if (removed.empty())
        return false;
    // Filled before the gesture, so the holder can read from the removal list what has just left
    // the selection.
    selection->ask_removal_list() = removed;
    if (holder)
        holder->gesture(removed.size() > 1 ? Velkor::SEL_reason_unpick_several : Velkor::SEL_reason_unpick);
    return true;
}

} // namespace featscan
