// The non-cutting builders of rough and finish turning: the profile local
// return, and for rough turning also the roughing one, each made on first
// use on the operation's parameter object and deleted with the builder.
#pragma once

#include "artisan/TurnAvoidanceBuilders.hxx"

namespace Velkor::CamBuilder {

class TurnRoughFinishLocalReturnBuilder;
class TurnEngageRetractBuilder;

class NcmTurnRoughFinishBuilder : public NcmTurningBuilder {
public:
    // The local return of the finish (profile) passes.
    TurnRoughFinishLocalReturnBuilder* GetLocalReturnBuilder();
    // The engage and retract of the profile passes.
    TurnEngageRetractBuilder* GetEngageProfileBuilder();
    TurnEngageRetractBuilder* GetRetractProfileBuilder();
    void cascade_destroy() override;

protected:
    using NcmTurningBuilder::NcmTurningBuilder;
    friend struct OM::detail::RegistryAccess;
#ifdef TESSARO_STANDIN
    TurnRoughFinishLocalReturnBuilder* LocalReturn(int role);
#endif
    virtual bool HasRoughPasses() const { return false; }
    TurnEngageRetractBuilder* Profile(int part, bool engage);

private:
    BuilderParts m_localReturns;
};
extern int NcmTurnRoughFinishBuilderClassId;

// Rough passes engage and retract by levels (blank, part, safe) and by
// plunges; each such builder knows its context and whether it engages.
class NcmTurnRoughBuilder : public NcmTurnRoughFinishBuilder {
public:
    // The local return of the rough passes.
    TurnRoughFinishLocalReturnBuilder* GetRoughLocalReturnBuilder();
    TurnEngageRetractBuilder* GetEngageLevelBlankBuilder();
    TurnEngageRetractBuilder* GetEngageLevelPartBuilder();
    TurnEngageRetractBuilder* GetEngageLevelSafeBuilder();
    TurnEngageRetractBuilder* GetEngagePlungeBuilder();
    TurnEngageRetractBuilder* GetEngageFirstPlungeBuilder();
    TurnEngageRetractBuilder* GetRetractLevelBlankBuilder();
    TurnEngageRetractBuilder* GetRetractLevelPartBuilder();
    TurnEngageRetractBuilder* GetRetractPlungeBuilder();
    TurnEngageRetractBuilder* GetRetractFirstPlungeBuilder();
    void cascade_destroy() override;

protected:
    using NcmTurnRoughFinishBuilder::NcmTurnRoughFinishBuilder;
    friend struct OM::detail::RegistryAccess;
    bool HasRoughPasses() const override { return true; }

private:
    TurnEngageRetractBuilder* EngageRetract(int context, bool engage);
    BuilderParts m_engageRetract;
};
extern int NcmTurnRoughBuilderClassId;

} // namespace Velkor::CamBuilder
