/*
 * Answers the settings of one avoidance point from its properties, giving 0 where a property holds
 * no int. Each getter passes the value it read through standin::answered, together with its own
 * name and this builder, and returns the outcome.
 */
#include "artisan/NcmAvoidancePointBuilder.hxx"

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {
const int ncmAvoidancePointBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<NcmAvoidancePointBuilder>(
    "Velkor::CamBuilder::NcmAvoidancePointBuilder", "Velkor::CamBuilder::NcmBuilder");
} // namespace

int NcmAvoidancePointBuilder::GetPointStatus() const
{
    return standin::answered("NcmAvoidancePointBuilder::GetPointStatus", this, Integer("point_status", 0));
}

OM::tag_t NcmAvoidancePointBuilder::GetPoint() const
{
    // Tags are stored as int properties, so the value is cast back to a tag here.
    return standin::answered("NcmAvoidancePointBuilder::GetPoint", this, static_cast<OM::tag_t>(Integer("point", 0)));
}

int NcmAvoidancePointBuilder::GetToolAxisUsage() const
{
    return standin::answered("NcmAvoidancePointBuilder::GetToolAxisUsage", this, Integer("tool_axis_usage", 0));
}

OM::tag_t NcmAvoidancePointBuilder::GetToolAxis() const
{
    return standin::answered("NcmAvoidancePointBuilder::GetToolAxis", this,
                             static_cast<OM::tag_t>(Integer("tool_axis", 0)));
}

} // namespace Velkor::CamBuilder
