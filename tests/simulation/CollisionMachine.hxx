// The machine most collision tests share, and a stored pair of it.
#pragma once

#include <cstdio>

#include "artisan/SimulationOptionsBuilder.hxx"
#include "simulo/MachineModel.hxx"

namespace Velkor::CamUI::collisiontest {

// Components SPINDLE, CUTTER (a tool under the spindle), FIXTURE (no
// geometry) and BLANK (a part under the fixture); the system classes and
// one user class, MY_CLASS.
inline void FillMachine(Velkor::CamBuilder::CollisionOptData& data)
{
    data.componentNames = {"SPINDLE", "CUTTER", "FIXTURE", "BLANK"};
    data.classNames = {"_MACHINE_BASE", "_TOOL", "_DEVICE", "_PART", "MY_CLASS"};
    data.userClasses = 1;
    simulo::add_machine_geometry(simulo::add_machine_component("SPINDLE", 0), "SPINDLE.occ");
    simulo::add_machine_geometry(simulo::add_machine_component("CUTTER", 2, "SPINDLE"), "CUTTER.occ");
    simulo::add_machine_component("FIXTURE", 4);
    simulo::add_machine_geometry(simulo::add_machine_component("BLANK", 32, "FIXTURE"), "BLANK.occ");
    data.machineRoot = simulo::machine_root();
}

inline Velkor::CamBuilder::CollisionPairRecord StoredPair(int firstKind, const char* first, int secondKind,
                                                          const char* second, double clearance)
{
    Velkor::CamBuilder::CollisionPairRecord stored;
    std::snprintf(stored.firstName, sizeof stored.firstName, "%s", first);
    stored.firstKind = firstKind;
    std::snprintf(stored.secondName, sizeof stored.secondName, "%s", second);
    stored.secondKind = secondKind;
    stored.clearance = clearance;
    return stored;
}

} // namespace Velkor::CamUI::collisiontest
