#include "framework/CamUI_ProcessWide.hxx"

#include <vector>

namespace Velkor::CamUI {

namespace {

// Made by the first process-wide value, so it outlives them all at unload.
std::vector<std::function<void()>>& ProcessWideResets()
{
    static std::vector<std::function<void()>> resets;
    return resets;
}

} // namespace

void ResetProcessWideValues()
{
    for (const auto& reset : ProcessWideResets())
        reset();
}

void detail::OnProcessWideReset(std::function<void()> reset) { ProcessWideResets().push_back(std::move(reset)); }

} // namespace Velkor::CamUI
