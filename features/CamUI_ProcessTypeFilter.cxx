/*
 * Matches the process types of a template against the selected feature types by plain name
 * comparison. The resulting filter feeds the other two functions, which drop remembered types that
 * no longer fit and decide what shows checked.
 */
#include "features/CamUI_ProcessTypeFilter.hxx"

#include <algorithm>

namespace Velkor::CamUI {

namespace {
bool HoldsName(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}
} // namespace

std::vector<std::string> FilterProcessTypes(const std::vector<ProcessTypeEntry>& entries,
                                            const std::vector<std::string>& selectedTypes)
{
    std::vector<std::string> filter;
    for (const ProcessTypeEntry& entry : entries) {
        if (HoldsName(selectedTypes, entry.geometryName)) {
            // With alternatives, the geometry name alone is not enough: for name "A", geometry "G"
            // and alternative "B", selecting G and B yields only B, while selecting G and A yields
            // A.
            if (entry.alternatives.empty())
                filter.push_back(entry.name);
            else if (HoldsName(selectedTypes, entry.name) && !HoldsName(filter, entry.name))
                filter.push_back(entry.name);
        }
        for (const std::string& alternative : entry.alternatives)
            if (HoldsName(selectedTypes, alternative))
                filter.push_back(alternative);
    }
    return filter;
}

void ForgetUnfittingProcessTypes(std::vector<std::string>& lastProcessTypes, const std::vector<std::string>& filter)
{
    if (filter.empty())
        return;
    bool anyFits = std::any_of(lastProcessTypes.begin(), lastProcessTypes.end(),
                               [&](const std::string& name) { return HoldsName(filter, name); });
    if (!anyFits)
        lastProcessTypes.clear();
}

bool ProcessTypeChecked(const std::string& name, const std::vector<std::string>& lastProcessTypes,
                        const std::vector<std::string>& filter)
{
    // A remembered list decides alone: with A remembered and both A and B in the filter, B shows
    // unchecked.
    return lastProcessTypes.empty() ? HoldsName(filter, name) : HoldsName(lastProcessTypes, name);
}

} // namespace Velkor::CamUI
