/*
 * Registers the program group and machine head group builders and keeps the head's coordinates as
 * named properties. A write to a property reaches OnPropertySet, which logs it, unless
 * SetCoordinate has raised m_seeding to fill in starting values silently.
 */
#include "artisan/ProgramHeadBuilders.hxx"

#include <variant>

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int programOrderGroupBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<ProgramOrderGroupBuilder>(
    "Velkor::CamBuilder::ProgramOrderGroupBuilder", "Velkor::CamBuilder::NCGroupBuilder");
const int machineHeadGroupBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<MachineHeadGroupBuilder>(
    "Velkor::CamBuilder::MachineHeadGroupBuilder", "Velkor::CamBuilder::NCGroupBuilder");

} // namespace

double MachineHeadGroupBuilder::GetCoordinate(const char* property) const
{
    // The local copy must outlive the pointers taken into it below. A whole number is accepted
    // too, so an int 5 reads as 5.0, and any other kind of value gives 0.0.
    const PropertyValue value = GetProperty(property);
    if (const double* held = std::get_if<double>(&value))
        return *held;
    const int* whole = std::get_if<int>(&value);
    return whole ? *whole : 0.0;
}

void MachineHeadGroupBuilder::SetCoordinate(const char* property, double value)
{
    // The flag has to be up before SetProperty and down after it, or seeded values would be logged
    // or later dialog writes lost from the log.
    m_seeding = true;
    SetProperty(property, value);
    m_seeding = false;
}

void MachineHeadGroupBuilder::OnPropertySet(const std::string& name, const PropertyValue& value)
{
    if (m_seeding)
        return;
    const double* real = std::get_if<double>(&value);
    const int* whole = std::get_if<int>(&value);
    standin::record("MachineHeadGroupBuilder::SetProperty", standin::args(this, name.c_str(),
                                                                          real    ? *real
                                                                          : whole ? *whole
                                                                                  : 0.0));
}

} // namespace Velkor::CamBuilder
