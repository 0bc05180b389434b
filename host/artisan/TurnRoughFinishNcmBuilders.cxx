/*
 * Hands out the local return and the engage and retract builders of rough and finish turning, and
 * registers the two classes that own them. A getter turns its request into a role number, and the
 * parts container returns the builder kept under that role or makes it by class name. The finish
 * class keeps the local returns, and the rough class derives from it and adds engage and retract
 * builders in a container of its own. HasRoughPasses lets the shared profile getter behave
 * differently in the two classes.
 */
#include "artisan/TurnRoughFinishNcmBuilders.hxx"

#include "artisan/TurnEngageRetractBuilders.hxx"
#include "artisan/TurnLocalReturnBuilder.hxx"
#include "artisan/TurnRoughBuilders.hxx"
#include "kernos/Registry.hxx"

namespace Velkor::CamBuilder {

namespace {

// Both local returns have the same class, so only the role keeps them apart in m_localReturns.
enum TurnLocalReturnRole { ProfileLocalReturnRole, RoughLocalReturnRole };

// The lambda runs for its side effect during static initialization; the integer only gives it a
// place to run.
const int turnRoughFinishNcmClasses = [] {
    namespace R = OM::registry;
    // This name is given as the parent of the rough class in the next registration, so the two
    // strings must stay the same.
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
    // Set on every call, not just the first, so a kept builder follows the owner's present
    // parameter object.
    localReturn->SetParamObject(GetParamObject());
    return localReturn;
}

TurnRoughFinishLocalReturnBuilder* NcmTurnRoughFinishBuilder::GetLocalReturnBuilder()
{
    // Beside rough passes the profile's local return is the profiling one.
    TurnRoughFinishLocalReturnBuilder* profile = LocalReturn(ProfileLocalReturnRole);
    // HasRoughPasses is virtual: false here and true in NcmTurnRoughBuilder. The flag is compared
    // first, so repeat calls leave a correct builder untouched.
    if (profile->GetIsProfiling() != HasRoughPasses())
        profile->SetIsProfiling(HasRoughPasses());
    return profile;
}

TurnRoughFinishLocalReturnBuilder* NcmTurnRoughBuilder::GetRoughLocalReturnBuilder()
{
    TurnRoughFinishLocalReturnBuilder* rough = LocalReturn(RoughLocalReturnRole);
    // Roughing does not depend on the class of the owner, so the flag is only ever turned on here.
    if (!rough->GetIsRoughing())
        rough->SetIsRoughing(true);
    return rough;
}

// One builder per context and direction; the context and direction are the
// host's, set when the builder is made.
TurnEngageRetractBuilder* NcmTurnRoughBuilder::EngageRetract(int context, bool engage)
{
    // Gives each pair its own key: engage takes the even number and retract the odd one, so
    // context 4 gives 8 for engage and 9 for retract.
    const int role = context * 2 + (engage ? 0 : 1);
    // Must be asked before Get, which makes the missing builder and would hide that it is new.
    const bool made = m_engageRetract.Find<TurnEngageRetractBuilder>(role) != nullptr;
    auto* builder =
        m_engageRetract.Get<TurnEngageRetractBuilder>(role, "Velkor::CamBuilder::TurnEngageRetractBuilder");
    // Only a new builder is set up; later calls return it with the direction and context it
    // already has.
    if (!made) {
        builder->SetParamObject(GetParamObject());
        builder->SetEngage(engage);
        builder->SetContext(context);
    }
    return builder;
}

// Contexts: 1 blank, 2 part, 3 safe, 4 plunge, 5 first plunge.
TurnEngageRetractBuilder* NcmTurnRoughBuilder::GetEngageLevelBlankBuilder() { return EngageRetract(1, true); }
TurnEngageRetractBuilder* NcmTurnRoughBuilder::GetEngageLevelPartBuilder() { return EngageRetract(2, true); }
TurnEngageRetractBuilder* NcmTurnRoughBuilder::GetEngageLevelSafeBuilder() { return EngageRetract(3, true); }
TurnEngageRetractBuilder* NcmTurnRoughBuilder::GetEngagePlungeBuilder() { return EngageRetract(4, true); }
TurnEngageRetractBuilder* NcmTurnRoughBuilder::GetEngageFirstPlungeBuilder() { return EngageRetract(5, true); }
TurnEngageRetractBuilder* NcmTurnRoughBuilder::GetRetractLevelBlankBuilder() { return EngageRetract(1, false); }
TurnEngageRetractBuilder* NcmTurnRoughBuilder::GetRetractLevelPartBuilder() { return EngageRetract(2, false); }
// Context 3 has an engage getter but no retract getter, so role 7 is not used here.
TurnEngageRetractBuilder* NcmTurnRoughBuilder::GetRetractPlungeBuilder() { return EngageRetract(4, false); }
TurnEngageRetractBuilder* NcmTurnRoughBuilder::GetRetractFirstPlungeBuilder() { return EngageRetract(5, false); }

void NcmTurnRoughBuilder::cascade_destroy()
{
    // The rough parts go first; the base call then deletes the local returns, which are private to
    // the base class.
    m_engageRetract.DeleteAll();
    NcmTurnRoughFinishBuilder::cascade_destroy();
}

void NcmTurnRoughFinishBuilder::cascade_destroy()
{
    m_localReturns.DeleteAll();
    NcmTurningBuilder::cascade_destroy();
}

const char* RoughFinishTurningBuilder::NonCuttingBuilderClass() const
{
    // Must match the name the class is registered under at the top of the file.
    return "Velkor::CamBuilder::NcmTurnRoughFinishBuilder";
}

const char* RoughTurningBuilder::NonCuttingBuilderClass() const { return "Velkor::CamBuilder::NcmTurnRoughBuilder"; }

} // namespace Velkor::CamBuilder
