/*
 * Registers the solid, generic and probe tool builder classes and the journal operations that go
 * with them, all while the program's statics are initialised. The one piece of state handled here,
 * the mounting junction, is kept in the builder's property map and not in a member, so the getter
 * and setter convert between a tag and an int property.
 */
#include "artisan/SolidToolBuilders.hxx"

#include <variant>

#include "artisan/MillToolBuilders.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

constexpr int GenericToolBuilderOperation = 66;
constexpr int ProbeToolBuilderOperation = 65;
constexpr int InspectionProbeToolBuilderOperation = 7;
constexpr const char* MountingJunctionProperty = "tl_mounting_junction";

const int solidToolBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<SolidToolBuilder>(
    "Velkor::CamBuilder::SolidToolBuilder", "Velkor::CamBuilder::ToolBuilder");
const int genericToolBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<GenericToolBuilder>(
    "Velkor::CamBuilder::GenericToolBuilder", "Velkor::CamBuilder::SolidToolBuilder");
const int probeToolBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<ProbeToolBuilder>(
    "Velkor::CamBuilder::ProbeToolBuilder", "Velkor::CamBuilder::SolidToolBuilder");

const bool solidToolJournal [[maybe_unused]] = [] {
    register_tool_builder_operation(GenericToolBuilderOperation, "Velkor::CamBuilder::GenericToolBuilder");
    register_tool_builder_operation(ProbeToolBuilderOperation, "Velkor::CamBuilder::ProbeToolBuilder");
    // The same probe builder class is registered under a second journal class, so either operation
    // leads to a ProbeToolBuilder.
    register_tool_builder_operation("CAM.InspectionGroupCollection", InspectionProbeToolBuilderOperation,
                                    "Velkor::CamBuilder::ProbeToolBuilder");
    return true;
}();

} // namespace

// The junction lives in the property map, where a bound field writes it too.
OM::tag_t SolidToolBuilder::GetTLMountingJunction() const
{
    const PropertyValue value = GetProperty(MountingJunctionProperty);
    // Only an int property counts as a junction; a property holding another type reads as 0, which
    // is why the setter casts the tag to int.
    const int* tag = std::get_if<int>(&value);
    return tag ? static_cast<OM::tag_t>(*tag) : 0;
}

void SolidToolBuilder::SetTLMountingJunction(OM::tag_t csys)
{
    standin::record("SolidToolBuilder::SetTLMountingJunction", standin::args(this, csys));
    SetProperty(MountingJunctionProperty, static_cast<int>(csys));
}

} // namespace Velkor::CamBuilder
