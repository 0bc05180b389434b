// The builders of the program group and the right-angle head group.
// "CAM.NCGroupCollection" 64 and 42 make them (setup, group, out builder);
// in the inspection application "CAM.InspectionGroupCollection" 5 makes a
// program group's. The head builder holds the head's six coordinates as the
// properties its fields are bound to.
#pragma once

#include <string>

#include "artisan/Builder.hxx"

namespace Velkor::CamBuilder {

class ProgramOrderGroupBuilder : public NCGroupBuilder {
protected:
    using NCGroupBuilder::NCGroupBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int ProgramOrderGroupBuilderClassId;

class MachineHeadGroupBuilder : public NCGroupBuilder {
public:
    // "x_distance_builder" ... "k_direction_builder"; 0 when never set.
    double GetCoordinate(const char* property) const;
#ifdef TESSARO_STANDIN
    // The head as the host holds it before a dialog opens (not logged).
    void SetCoordinate(const char* property, double value);
#endif

protected:
    using NCGroupBuilder::NCGroupBuilder;
    friend struct OM::detail::RegistryAccess;
    // A bound field's write, in the host log.
    void OnPropertySet(const std::string& name, const PropertyValue& value) override;

private:
    bool m_seeding = false;
};
extern int MachineHeadGroupBuilderClassId;

} // namespace Velkor::CamBuilder
