#include "frameset/OracleDerived.hxx"

#include <variant>

#include "frameset/UICOMP.hxx"
#include "kernos/Registry.hxx"

namespace oracle {

namespace {

using Value = Velkor::JAX_BASE_BUILDER::PropertyValue;

int held_int(const Value& held)
{
    if (const int* integer = std::get_if<int>(&held))
        return *integer;
    if (const bool* flag = std::get_if<bool>(&held))
        return *flag ? 1 : 0;
    return 0;
}

// An axis is output for an output value of 1 or more (0 and -1 are not).
Value axis_output(const Value& held, Velkor::UICOMP*) { return held_int(held) >= 1 ? 1 : 0; }

// Any direction beyond the machine axes (1 to 6) shows as "Inferred" (0),
// which the page shows also where it no longer offers it to pick.
Value inspect_direction(const Value& held, Velkor::UICOMP*)
{
    const int direction = held_int(held);
    return direction >= 1 && direction <= 6 ? direction : 0;
}

// Following the boundary is no longer offered to move between regions within
// a level: a builder holding it shows "Engage/Retract".
Value transfer_within_levels(const Value& held, Velkor::UICOMP*)
{
    const int transferUsing = held_int(held);
    return transferUsing == 1 ? 0 : transferUsing;
}

// The engage and retract height is measured from the current level (0), a
// plane (2) or, for any other code, the previous level (1).
Value held_as_it_is(const Value& held, Velkor::UICOMP*) { return held; }

Value height_from(const Value& held, Velkor::UICOMP*)
{
    const int from = held_int(held);
    return from == 0 || from == 2 ? from : 1;
}

const Derivation Derivations[] = {
    {"Velkor::CamUI::AlongMachineAxisMove", "xOutput", "an axis output of 1 or more is on", axis_output},
    {"Velkor::CamUI::AlongMachineAxisMove", "yOutput", "an axis output of 1 or more is on", axis_output},
    {"Velkor::CamUI::AlongMachineAxisMove", "zOutput", "an axis output of 1 or more is on", axis_output},
    {"Velkor::CamUI::AlongMachineAxisMove", "aOutput", "an axis output of 1 or more is on", axis_output},
    {"Velkor::CamUI::AlongMachineAxisMove", "bOutput", "an axis output of 1 or more is on", axis_output},
    {"Velkor::CamUI::AlongMachineAxisMove", "cOutput", "an axis output of 1 or more is on", axis_output},
    {"Velkor::CamUI::ProbeInspectPointMove", "directionType", "a direction beyond the axes is Inferred",
     inspect_direction, true},
    {"Velkor::CamUI::NcmPlanarTransferWithinLevels", "transfer_within_levels_with",
     "Follow Boundary shows as Engage/Retract", transfer_within_levels},
    // Without a main MCS in the setup, orienting to it cannot be chosen, but a
    // builder holding it still shows it.
    {"Velkor::CamUI::NcmctPartMounting", "positioning", "the held choice, chosen or not", held_as_it_is, true},
    {"Velkor::CamUI::NcmPlanarEngRet", "height_from", "a code other than 0 and 2 is Previous Level", height_from},
};

} // namespace

const Derivation* derivation_of(Velkor::UICOMP* widget, const std::string& property)
{
    for (const Derivation& derivation : Derivations) {
        if (property != derivation.property)
            continue;
        const int panelClass = OM_ask_class_id(derivation.panelClass);
        for (Velkor::UICOMP* holder = widget->ask_parent_component(); holder && panelClass;
             holder = holder->ask_parent_component())
            if (Velkor::OM::registry::is_subclass(holder->GetClassId(), panelClass))
                return &derivation;
    }
    return nullptr;
}

} // namespace oracle
