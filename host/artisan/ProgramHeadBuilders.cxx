#include "artisan/ProgramHeadBuilders.hxx"

#include <variant>

#include "kernos/Registry.hxx"

namespace Velkor::CamBuilder {

namespace {

const int programOrderGroupBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<ProgramOrderGroupBuilder>(
    "Velkor::CamBuilder::ProgramOrderGroupBuilder", "Velkor::CamBuilder::NCGroupBuilder");
const int machineHeadGroupBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<MachineHeadGroupBuilder>(
    "Velkor::CamBuilder::MachineHeadGroupBuilder", "Velkor::CamBuilder::NCGroupBuilder");

} // namespace

double MachineHeadGroupBuilder::GetCoordinate(const char* property) const
{
    const PropertyValue value = GetProperty(property);
    if (const double* held = std::get_if<double>(&value))
        return *held;
    const int* whole = std::get_if<int>(&value);
    return whole ? *whole : 0.0;
}

void MachineHeadGroupBuilder::SetCoordinate(const char* property, double value)
{
    SetProperty(property, value);
}

} // namespace Velkor::CamBuilder
