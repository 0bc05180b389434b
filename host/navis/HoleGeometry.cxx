/*
 * Keeps the representative hole features of each operation in one shared state and answers
 * questions about them. Features are stored as tags, not pointers, and a tag is resolved again
 * when its geometry is counted, so a feature that has gone counts as 0. The map index ties the
 * calls together: a row becomes an index, and that index selects the count in a feature. A reset
 * deletes the features made here and empties the state.
 */
#include "navis/HoleGeometry.hxx"

#include <map>
#include <string>
#include <utility>

#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "standin/Standin.hxx"

namespace {

// A representative hole feature: the geometry objects it holds per map index.
class HoleFeature : public Velkor::OM::TaggedObject {
public:
    // Keyed by map index; an index that is absent counts as 0.
    std::map<int, int> counts;

protected:
    using Velkor::OM::TaggedObject::TaggedObject;
    friend struct Velkor::OM::detail::RegistryAccess;
};

// Registers the class while statics are initialised; creation and the class test use this same
// name, so the strings must stay equal.
[[maybe_unused]] const int holeFeatureClass =
    Velkor::OM::registry::add_host_class_of<HoleFeature>("Velkor::Cam::HoleFeature", "Velkor::OM::MethodicObject");

constexpr int FirstMapIndex = 7300;
// What a tag of a feature whose object is gone reads as.
constexpr Velkor::OM::tag_t LostFeature = 0x7ffffff0;

struct HoleGeometryState {
    std::map<const Velkor::PARAM*, std::vector<Velkor::OM::tag_t>> features;
    std::vector<HoleFeature*> made;
};

HoleGeometryState& holeGeometry()
{
    static HoleGeometryState state;
    return state;
}

const int holeGeometryReset = [] {
    standin::on_reset([] {
        // A feature may have been deleted elsewhere since it was made, so only live ones are
        // deleted, and the list is dropped after the loop that walks it.
        for (HoleFeature* feature : holeGeometry().made)
            if (Velkor::OM::registry::is_live(feature))
                OM_delete_object(feature);
        holeGeometry() = HoleGeometryState{};
    });
    return 0;
}();

HoleFeature* featureOf(Velkor::OM::tag_t tag)
{
    // The lost tag skips the lookup and gives null, as does an object of another class.
    Velkor::OM::Object* object = tag == LostFeature ? nullptr : OM_ask_object_of_tag(tag);
    return Velkor::OM::registry::is_a(object, "Velkor::Cam::HoleFeature") ? static_cast<HoleFeature*>(object) : nullptr;
}

} // namespace

int UI_PARAM_ask_param_map_index(int row)
{
    // Row 2 gives 7302; rows -1 and 3 give 0.
    const int index = row >= 0 && row < 3 ? FirstMapIndex + row : 0;
    standin::record("UI_PARAM_ask_param_map_index", standin::args(row), std::to_string(index));
    return index;
}

void UI_PARAM_ask_representative_features(Velkor::PARAM* param, int* count, Velkor::OM::tag_t** features)
{
    // A find, not an index, so asking about an unknown operation adds no entry for it.
    const auto found = holeGeometry().features.find(param);
    const std::size_t size = found == holeGeometry().features.end() ? 0 : found->second.size();
    *count = static_cast<int>(size);
    *features = nullptr;
    if (size > 0) {
        *features = static_cast<Velkor::OM::tag_t*>(SM_alloc(sizeof(Velkor::OM::tag_t) * size));
        for (std::size_t i = 0; i < size; ++i)
            (*features)[i] = found->second[i];
    }
    standin::record("UI_PARAM_ask_representative_features", standin::args(param), std::to_string(size));
}

int UI_PARAM_ask_feature_geometry_count(Velkor::OM::tag_t feature, int mapIndex)
{
    HoleFeature* object = featureOf(feature);
    int count = 0;
    if (object) {
        const auto found = object->counts.find(mapIndex);
        count = found == object->counts.end() ? 0 : found->second;
    }
    standin::record("UI_PARAM_ask_feature_geometry_count", standin::args(feature, mapIndex), std::to_string(count));
    return count;
}

void UI_PARAM_display_map_objects(Velkor::PARAM* param, int mapIndex)
{
    standin::record("UI_PARAM_display_map_objects", standin::args(param, mapIndex));
}

int UI_PARAM_hole_geom_dialog(const UI_PARAM_hole_item_s* items, int count, UI_PARAM_s*, void*, const char* title)
{
    // Code 5 with a title and code 7 without one read as "5* 7" in the log; an empty title counts
    // as none.
    std::string codes;
    for (int i = 0; items && i < count; ++i)
        codes += (i ? " " : "") + std::to_string(items[i].code) + (items[i].title && *items[i].title ? "*" : "");
    const int answer = standin::next_modal_answer("hole geometry", -2);
    standin::record("UI_PARAM_hole_geom_dialog", standin::args(title, codes), std::to_string(answer));
    return answer;
}

namespace navis {

Velkor::OM::tag_t add_hole_feature(Velkor::PARAM* param, const std::vector<int>& counts)
{
    auto* feature = host_create<HoleFeature>("Velkor::Cam::HoleFeature");
    // Counts of {2, 0, 1} are stored under 7300, 7301 and 7302, the indexes that rows 0 to 2 map
    // to.
    for (std::size_t row = 0; row < counts.size(); ++row)
        feature->counts[FirstMapIndex + static_cast<int>(row)] = counts[row];
    holeGeometry().made.push_back(feature);
    const Velkor::OM::tag_t tag = OM_ask_object_tag(feature);
    holeGeometry().features[param].push_back(tag);
    return tag;
}

// The lost tag is still listed among the operation's features, but its geometry count is 0.
void add_lost_hole_feature(Velkor::PARAM* param) { holeGeometry().features[param].push_back(LostFeature); }

} // namespace navis
