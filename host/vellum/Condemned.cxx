/*
 * Tracks which entities are condemned and which are hidden, in two separate sets. Condemning a tag
 * puts it in both, but reviving takes it from the condemned set alone, so it stays hidden until
 * SO_set_visibility_option is called with 1.
 */
#include "vellum/Condemned.hxx"

#include <set>
#include <string>

#include "standin/Standin.hxx"

namespace {

struct CondemnedEntities {
    std::set<Velkor::OM::tag_t> condemned;
    std::set<Velkor::OM::tag_t> hidden;
};

CondemnedEntities& condemnedEntities()
{
    static CondemnedEntities entities;
    return entities;
}

const bool condemnedResetHook = [] {
    standin::on_reset([] { condemnedEntities() = CondemnedEntities{}; });
    return true;
}();

} // namespace

// A tag that was never condemned, 0 included, answers 0; no check is made that the entity exists.
int RM_ask_condemned_state(Velkor::OM::tag_t entity)
{
    const int state = condemnedEntities().condemned.count(entity) ? 1 : 0;
    standin::record("RM_ask_condemned_state", standin::args(entity), std::to_string(state));
    return state;
}

void RM_uncondemn_entity(Velkor::OM::tag_t entity)
{
    standin::record("RM_uncondemn_entity", standin::args(entity));
    condemnedEntities().condemned.erase(entity);
}

void SO_set_visibility_option(Velkor::OM::tag_t entity, int option)
{
    standin::record("SO_set_visibility_option", standin::args(entity, option));
    // Options other than 0 and 1 are logged but leave the visibility as it was.
    if (option == 1)
        condemnedEntities().hidden.erase(entity);
    else if (option == 0)
        condemnedEntities().hidden.insert(entity);
}

namespace vellum {

void condemn_entity(Velkor::OM::tag_t entity)
{
    condemnedEntities().condemned.insert(entity);
    condemnedEntities().hidden.insert(entity);
}

bool is_condemned(Velkor::OM::tag_t entity) { return condemnedEntities().condemned.count(entity) != 0; }

bool is_visible(Velkor::OM::tag_t entity) { return condemnedEntities().hidden.count(entity) == 0; }

} // namespace vellum
