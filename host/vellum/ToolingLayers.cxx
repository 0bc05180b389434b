/*
 * Keeps the last status set for each tooling layer in a map that a reset clears.
 */
#include "vellum/ToolingLayers.hxx"

#include <map>

#include "standin/Standin.hxx"

namespace {

std::map<int, int>& toolingLayers()
{
    static std::map<int, int> layers;
    return layers;
}

const int toolingLayersReset = [] {
    standin::on_reset([] { toolingLayers().clear(); });
    return 0;
}();

} // namespace

void TOOLING_set_layer_status(int layer, int status)
{
    standin::record("TOOLING_set_layer_status", standin::args(layer, status));
    toolingLayers()[layer] = status;
}

namespace vellum {

int tooling_layer_status(int layer)
{
    // Uses find rather than [], so that asking about a layer does not add an entry for it.
    auto found = toolingLayers().find(layer);
    return found == toolingLayers().end() ? 0 : found->second;
}

} // namespace vellum
