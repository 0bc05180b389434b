// The builder of a hole/boss geometry group: a geometry-group builder that
// holds the group's hole/boss geometry builder. "CAM.NCGroupCollection"
// operation 68 (setup, group, &builder) makes one for a group, with a
// hole/boss builder of its own whose owner is the group.
#pragma once

#include "artisan/GeometryBuilders.hxx"
#include "artisan/HoleBoss.hxx"

namespace Velkor::CamBuilder {

class HoleBossGeometry : public FeatureGeomBuilder {
public:
    HoleBossGeom* GetHoleBossGeomBuilder() const;
#ifdef TESSARO_STANDIN
    void SetHoleBossGeomBuilder(HoleBossGeom* builder);
#endif
    void cascade_destroy() override;

protected:
    using FeatureGeomBuilder::FeatureGeomBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    OM::tag_t m_holeBoss = 0;
    bool m_ownsHoleBoss = false;
};
extern int HoleBossGeometryClassId;

} // namespace Velkor::CamBuilder
