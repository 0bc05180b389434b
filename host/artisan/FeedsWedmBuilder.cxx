/*
 * Hands out the feed builders of a wire-EDM operation by parameter index and keeps the units
 * toggle as a property. Feeds other than the cut feed come from one parts store, which also holds
 * the option builder. The set-up walks the whole index range and gives each builder it gets the
 * same parameter object.
 */
#include "artisan/FeedsWedmBuilder.hxx"

#include "artisan/Inheritable.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int feedsWedmBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<FeedsWedmBuilder>(
    "Velkor::CamBuilder::FeedsWedmBuilder", "Velkor::CamBuilder::FeedsBaseBuilder");

constexpr int WedmOptionPart = 1;
// Feeds by parameter index follow.
constexpr int WedmFeedPartBase = 100;
constexpr int WedmFirstFeed = 9;
constexpr int WedmLastFeed = 19;
constexpr int WedmCutFeed = 17;

} // namespace

InheritableIntBuilder* FeedsWedmBuilder::GetFeedRatesOptionBuilder()
{
    return m_parts.Get<InheritableIntBuilder>(WedmOptionPart, "Velkor::CamBuilder::InheritableIntBuilder");
}

bool FeedsWedmBuilder::GetUnitsToggle() const
{
    JAX_BASE_BUILDER::PropertyValue value = GetProperty(UnitsToggleProperty);
    // The property may hold a bool or an int; a value of another type reads as off.
    if (const bool* on = std::get_if<bool>(&value))
        return *on;
    const int* on = std::get_if<int>(&value);
    return on && *on != 0;
}

void FeedsWedmBuilder::SetUnitsToggle(bool on)
{
    standin::record("FeedsWedmBuilder::SetUnitsToggle", standin::args(this, on));
    SetProperty(UnitsToggleProperty, on);
}

InheritableFeedBuilder* FeedsWedmBuilder::GetFeedBuilder(int paramIndex)
{
    // The withheld check comes before the cut feed branch, so index 17 can be withheld too.
    if (paramIndex < WedmFirstFeed || paramIndex > WedmLastFeed || m_withheld.count(paramIndex))
        return nullptr;
    if (paramIndex == WedmCutFeed)
        return GetCutFeedBuilder();
    // Index 9 becomes part 109 and index 19 part 119, clear of part 1, the option builder.
    auto* feed = m_parts.Get<InheritableFeedBuilder>(WedmFeedPartBase + paramIndex,
                                                     "Velkor::CamBuilder::InheritableFeedBuilder");
    feed->SetParamIndex(paramIndex);
    return feed;
}

void FeedsWedmBuilder::SetUpValues(PARAM* param)
{
    SetParamObject(param);
    // Alternative 0 counts as not set, so a toggle value already there survives the set-up.
    if (!GetProperty(UnitsToggleProperty).index())
        SetProperty(UnitsToggleProperty, false);
    InheritableIntBuilder* option = GetFeedRatesOptionBuilder();
    option->SetParentObject(param);
    for (int index = WedmFirstFeed; index <= WedmLastFeed; ++index)
        if (InheritableFeedBuilder* feed = GetFeedBuilder(index)) {
            feed->SetParentObject(param);
            // Needed for index 17: GetFeedBuilder returns the cut feed without setting its index.
            feed->SetParamIndex(index);
        }
}

void FeedsWedmBuilder::cascade_destroy()
{
    m_parts.DeleteAll();
    FeedsBaseBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder
