/*
 * Walks the declared setup groups from the objects of navigator nodes and copies what it finds
 * into a ring for the caller. The groups live in one shared state that set_setup_group fills and a
 * reset empties. Entries are opaque to callers, who read them through the two functions that take
 * an entry.
 */
#include "simulo/CamSetup.hxx"

#include <algorithm>
#include <map>

#include "kernos/Memory.hxx"
#include "navis/Navigation.hxx"
#include "simulo/ControlPanel.hxx"
#include "standin/Standin.hxx"

namespace {

struct CamSetupGroups {
    std::map<Velkor::OM::tag_t, std::vector<Velkor::OM::tag_t>> groups;
};

struct CollectedSetupObject {
    Velkor::OM::tag_t tag;
    bool operation;
};

CamSetupGroups& camSetupState()
{
    static CamSetupGroups setup;
    return setup;
}

const int camSetupResetHook = [] {
    standin::on_reset([] { camSetupState() = CamSetupGroups{}; });
    return 0;
}();

// Depth first, parent before children. With 10 holding 11 and 12, and 12 holding 11 again,
// starting at 10 finds 10, 11, 12. An object is added before its children are visited, so a group
// that contains itself also ends.
void collectSetupObject(const CamSetupGroups& setup, Velkor::OM::tag_t tag, std::vector<CollectedSetupObject>& found)
{
    if (std::any_of(found.begin(), found.end(), [tag](const CollectedSetupObject& seen) { return seen.tag == tag; }))
        return;
    const auto group = setup.groups.find(tag);
    found.push_back({tag, group == setup.groups.end()});
    if (group != setup.groups.end())
        for (Velkor::OM::tag_t below : group->second)
            collectSetupObject(setup, below, found);
}

} // namespace

RING_s* SETUP_collect_node_objects(Velkor::SETUP* setup, CMEM_pool_s* pool, const std::vector<UI_ONT_node_s*>& nodes)
{
    std::vector<CollectedSetupObject> found;
    if (setup)
        for (const UI_ONT_node_s* node : nodes)
            collectSetupObject(camSetupState(), UI_ONT_ask_node_object(node), found);
    RING_s* ring = nullptr;
    if (setup && pool) {
        ring = RING_create_private(nullptr);
        for (const CollectedSetupObject& object : found) {
            // The entry is plain data, so it can be assigned into a raw pool block and needs no
            // destructor when the pool goes.
            auto* entry =
                static_cast<CollectedSetupObject*>(CMEM_private_alloc_in_pool(pool, sizeof(CollectedSetupObject)));
            *entry = object;
            RING_insert_after(ring, entry);
        }
    }
    // A recorded -1 means no ring was made, as distinct from 0 for an empty one.
    standin::record("SETUP_collect_node_objects", standin::args(static_cast<int>(nodes.size())),
                    standin::args(ring ? static_cast<int>(found.size()) : -1));
    return ring;
}

Velkor::OM::tag_t SETUP_ask_collected_tag(const void* entry)
{
    return entry ? static_cast<const CollectedSetupObject*>(entry)->tag : 0;
}

bool SETUP_is_collected_operation(const void* entry)
{
    return entry && static_cast<const CollectedSetupObject*>(entry)->operation;
}

namespace simulo {

// Replaces the list given earlier for the same group; an empty list still makes it a group.
void set_setup_group(Velkor::OM::tag_t group, const std::vector<Velkor::OM::tag_t>& below)
{
    camSetupState().groups[group] = below;
}

} // namespace simulo
