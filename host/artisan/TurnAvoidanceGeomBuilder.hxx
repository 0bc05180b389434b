// The builder of the turning avoidance geometry group ("CAM.NCGroupCollection"
// operation 37): the eight avoidance sub-builders of a turning operation's
// non-cutting moves, held here for the group's parameter object.
#pragma once

#include "artisan/BuilderParts.hxx"
#include "artisan/GeometryBuilders.hxx"
#include "artisan/TurnAvoidanceBuilders.hxx"

namespace Velkor::CamBuilder {

class TurnAvoidanceGeomBuilder : public FeatureGeomBuilder {
public:
    TurnAvoidancePartBuilder* GetAvoidanceFromBuilder() { return Avoidance()->GetAvoidanceFromBuilder(); }
    TurnAvoidancePartBuilder* GetAvoidanceStartBuilder() { return Avoidance()->GetAvoidanceStartBuilder(); }
    TurnAvoidanceApproachBuilder* GetAvoidanceApproachBuilder() { return Avoidance()->GetAvoidanceApproachBuilder(); }
    TurnAvoidancePartBuilder* GetAvoidanceStartOfEngageBuilder()
    {
        return Avoidance()->GetAvoidanceStartOfEngageBuilder();
    }
    TurnAvoidanceDepartureBuilder* GetAvoidanceDepartureBuilder()
    {
        return Avoidance()->GetAvoidanceDepartureBuilder();
    }
    TurnAvoidancePartBuilder* GetAvoidanceReturnBuilder() { return Avoidance()->GetAvoidanceReturnBuilder(); }
    TurnAvoidancePartBuilder* GetAvoidanceGohomeBuilder() { return Avoidance()->GetAvoidanceGohomeBuilder(); }
    TurnAvoidancePartBuilder* GetAvoidanceClearanceBuilder() { return Avoidance()->GetAvoidanceClearanceBuilder(); }

    void cascade_destroy() override;

protected:
    using FeatureGeomBuilder::FeatureGeomBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    // The sub-builders' holder, made on first use on the group's parameter object.
    NcmTurningBuilder* Avoidance();
    BuilderParts m_avoidance;
};

} // namespace Velkor::CamBuilder
