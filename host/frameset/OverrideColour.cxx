#include "frameset/OverrideColour.hxx"

#include <map>

#include "standin/Standin.hxx"

namespace {

std::map<Velkor::OM::tag_t, int>& overrideColours()
{
    // Built on first use, so it doesn't depend on static initialization order.
    static std::map<Velkor::OM::tag_t, int> colours;
    return colours;
}

const int overrideColourResetHook = [] {
    standin::on_reset([] { overrideColours().clear(); });
    return 0;
}();

} // namespace

void DSS_OCL_set_override_color(const Velkor::OM::tag_t* occurrences, int count, int colour)
{
    // Logs the first occurrence only, or 0 for a null or empty array.
    standin::record("DSS_OCL_set_override_color", standin::args(count, occurrences && count > 0 ? occurrences[0] : 0u, colour));
    for (int i = 0; occurrences && i < count; ++i)
        overrideColours()[occurrences[i]] = colour;
}

namespace frameset {
int override_colour(Velkor::OM::tag_t occurrence)
{
    auto found = overrideColours().find(occurrence);
    return found == overrideColours().end() ? 0 : found->second;
}
} // namespace frameset
