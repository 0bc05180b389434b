/*
 * Maps entity tags to colours, shared by the recorded host write and the unrecorded set-up call. A
 * later write replaces an earlier one, and a reset forgets them all.
 */
#include "topica/Entity.hxx"

#include <map>

#include "standin/Standin.hxx"

namespace {
std::map<Velkor::OM::tag_t, int>& colours()
{
    static std::map<Velkor::OM::tag_t, int> values;
    return values;
}
const int entityResetHook = [] {
    standin::on_reset([] { colours().clear(); });
    return 0;
}();
} // namespace

void ES_write_color(Velkor::OM::tag_t entity, int colour)
{
    standin::record("ES_write_color", standin::args(entity, colour));
    colours()[entity] = colour;
}

namespace topica {
int entity_colour(Velkor::OM::tag_t entity)
{
    // Looking up with find avoids adding an entry for an unknown tag.
    auto found = colours().find(entity);
    return found == colours().end() ? -1 : found->second;
}
void set_entity_colour(Velkor::OM::tag_t entity, int colour) { colours()[entity] = colour; }
} // namespace topica
