// The builders of the tools defined by a solid (tool type 11): the solid
// tool's mounting junction, the coordinate system at which the tool is
// mounted in the spindle (a tag; bound widgets write
// "tl_mounting_junction"), and the generic tool's builder, which
// "CAM.NCGroupCollection" 66 (setup tag, tool tag, out builder tag) makes
// for a generic tool dialog opened without one. A probe's builder comes from
// "CAM.NCGroupCollection" 65, or in the inspection application from
// "CAM.InspectionGroupCollection" 7 (the same arguments).
#pragma once

#include "artisan/ToolBuilders.hxx"

namespace Velkor::CamBuilder {

class SolidToolBuilder : public ToolBuilder {
public:
    // 0 when the tool has no mounting junction.
    OM::tag_t GetTLMountingJunction() const;
    void SetTLMountingJunction(OM::tag_t csys);

protected:
    using ToolBuilder::ToolBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int SolidToolBuilderClassId;

class GenericToolBuilder : public SolidToolBuilder {
protected:
    using SolidToolBuilder::SolidToolBuilder;
    friend struct OM::detail::RegistryAccess;
};

class ProbeToolBuilder : public SolidToolBuilder {
protected:
    using SolidToolBuilder::SolidToolBuilder;
    friend struct OM::detail::RegistryAccess;
};

} // namespace Velkor::CamBuilder
