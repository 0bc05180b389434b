/*
 * Keeps directions in one process-wide store, from which they are read and changed by tag.
 * Creating one copies the caller's numbers, so later changes to those arrays do not reach the
 * store. Reading and changing look the tag up first and report an unknown one with false.
 */
#include "blocks/Directions.hxx"

#include <array>
#include <map>

#include "standin/Standin.hxx"

namespace {

struct DirectionEntity {
    std::array<double, 3> origin;
    std::array<double, 3> vector;
};

struct DirectionStore {
    std::map<Velkor::OM::tag_t, DirectionEntity> directions;
    Velkor::OM::tag_t nextTag = 0x60000001u;
};

DirectionStore& directionStore()
{
    static DirectionStore store;
    return store;
}

const bool directionsResetHook = [] {
    // Replacing the whole store also restarts the tag counter, so a tag from before a reset must
    // not be used after it.
    standin::on_reset([] { directionStore() = DirectionStore{}; });
    return true;
}();

std::array<double, 3> triple_of(const double values[3])
{
    // A null array counts as (0, 0, 0), for an origin and a vector alike.
    return values ? std::array<double, 3>{values[0], values[1], values[2]} : std::array<double, 3>{};
}

} // namespace

Velkor::OM::tag_t DIRECTION_create(const double origin[3], const double vector[3])
{
    DirectionStore& store = directionStore();
    // The counter moves on after each use: the first direction gets 0x60000001, the second
    // 0x60000002.
    const Velkor::OM::tag_t tag = store.nextTag++;
    store.directions[tag] = DirectionEntity{triple_of(origin), triple_of(vector)};
    const auto& made = store.directions[tag];
    standin::record("DIRECTION_create",
                    standin::args(made.origin[0], made.origin[1], made.origin[2], made.vector[0], made.vector[1],
                                  made.vector[2]),
                    std::to_string(tag));
    return tag;
}

bool DIRECTION_ask_data(Velkor::OM::tag_t direction, double origin[3], double vector[3])
{
    auto found = directionStore().directions.find(direction);
    if (found == directionStore().directions.end())
        return false;
    for (int i = 0; i < 3; ++i) {
        // Either output may be null when the caller wants just the other.
        if (origin)
            origin[i] = found->second.origin[static_cast<std::size_t>(i)];
        if (vector)
            vector[i] = found->second.vector[static_cast<std::size_t>(i)];
    }
    return true;
}

bool DIRECTION_set_vector(Velkor::OM::tag_t direction, const double vector[3])
{
    auto found = directionStore().directions.find(direction);
    if (found == directionStore().directions.end())
        return false;
    // The origin stays, and the tag remains valid for whoever holds it.
    found->second.vector = triple_of(vector);
    return true;
}
