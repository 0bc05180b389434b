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

    // The older build's group builder holds the avoidance values itself,
    // under the names the avoidance panels bind on the sub-builders.
    OM::tag_t GetFromPoint() const;
    OM::tag_t GetStartPoint() const;
    OM::tag_t GetReturnPoint() const;
    OM::tag_t GetGohomePoint() const;
    OM::tag_t GetRadialPlanePoint() const;
    OM::tag_t GetAxialPlanePoint() const;
    OM::tag_t GetStartDeltaVector() const { return HeldTag("start_delta_vector"); }
    OM::tag_t GetReturnDeltaVector() const { return HeldTag("return_delta_vector"); }

    void cascade_destroy() override;

protected:
    using FeatureGeomBuilder::FeatureGeomBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    // The sub-builders' holder, made on first use on the group's parameter object.
    NcmTurningBuilder* Avoidance();
    OM::tag_t HeldTag(const char* property) const;
    BuilderParts m_avoidance;
};
extern int TurnAvoidanceGeomBuilderClassId;

} // namespace Velkor::CamBuilder
