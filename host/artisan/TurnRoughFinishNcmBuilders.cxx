#include "artisan/TurnRoughFinishNcmBuilders.hxx"

#include "artisan/TurnLocalReturnBuilder.hxx"
#include "artisan/TurnRoughBuilders.hxx"
#include "kernos/Registry.hxx"

namespace Velkor::CamBuilder {

namespace {

enum TurnLocalReturnRole { ProfileLocalReturnRole, RoughLocalReturnRole };

const int turnRoughFinishNcmClasses = [] {
    namespace R = OM::registry;
    R::add_host_class_of<NcmTurnRoughFinishBuilder>("Velkor::CamBuilder::NcmTurnRoughFinishBuilder",
                                                    "Velkor::CamBuilder::NcmTurningBuilder");
    R::add_host_class_of<NcmTurnRoughBuilder>("Velkor::CamBuilder::NcmTurnRoughBuilder",
                                              "Velkor::CamBuilder::NcmTurnRoughFinishBuilder");
    return 0;
}();

} // namespace

TurnRoughFinishLocalReturnBuilder* NcmTurnRoughFinishBuilder::LocalReturn(int role)
{
    auto* localReturn = m_localReturns.Get<TurnRoughFinishLocalReturnBuilder>(
        role, "Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilder");
    localReturn->SetParamObject(GetParamObject());
    return localReturn;
}

TurnRoughFinishLocalReturnBuilder* NcmTurnRoughFinishBuilder::GetLocalReturnBuilder()
{
    // Beside rough passes the profile's local return is the profiling one.
    TurnRoughFinishLocalReturnBuilder* profile = LocalReturn(ProfileLocalReturnRole);
    if (profile->GetIsProfiling() != HasRoughPasses())
        profile->SetIsProfiling(HasRoughPasses());
    return profile;
}

TurnRoughFinishLocalReturnBuilder* NcmTurnRoughBuilder::GetRoughLocalReturnBuilder()
{
    TurnRoughFinishLocalReturnBuilder* rough = LocalReturn(RoughLocalReturnRole);
    if (!rough->GetIsRoughing())
        rough->SetIsRoughing(true);
    return rough;
}

void NcmTurnRoughFinishBuilder::cascade_destroy()
{
    m_localReturns.DeleteAll();
    NcmTurningBuilder::cascade_destroy();
}

const char* RoughFinishTurningBuilder::NonCuttingBuilderClass() const
{
    return "Velkor::CamBuilder::NcmTurnRoughFinishBuilder";
}

const char* RoughTurningBuilder::NonCuttingBuilderClass() const { return "Velkor::CamBuilder::NcmTurnRoughBuilder"; }

} // namespace Velkor::CamBuilder
