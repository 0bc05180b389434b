// What part mounting asks of the setup and its machine model: the main
// machine coordinate system, the part mount junction, the machine's part
// geometry, and the state operations on components and junctions.
#pragma once

#include <string>

#include "kernos/OM.hxx"
#include "simulo/MachineModel.hxx"

// The setup's main machine coordinate system; 0 when there is none.
Velkor::OM::tag_t NCMCT_find_main_mcs_in_setup();
// The model's part mount junction; null when it has none.
Velkor::SV_KIM_junction* SIM_KIM_ask_part_mount_junction(SIM_KIM_s* kim);
// The geometry of every component carrying the system class bit; `tags` is
// SM_alloc'ed (null when none) and the caller frees it.
void SIM_KIM_find_geo_by_system_class(SIM_KIM_s* kim, int classBit, int* count, Velkor::OM::tag_t** tags);
// The host's state operations on a component and on a junction.
void SIM_KIM_component_operation(Velkor::SV_KIM_component* component, int operation, bool on);
void SIM_KIM_junction_operation(Velkor::SV_KIM_junction* junction, int operation);

namespace simulo {
#ifdef TESSARO_STANDIN
// Stand-in, until the next reset.
void set_main_mcs(Velkor::OM::tag_t csys);
// The junction `junction` of the component `component` is the part mount junction.
void set_part_mount_junction(const std::string& component, const std::string& junction);
// Whether the setup has an initial kinematic model (on by default).
void set_setup_initial_kim(bool present);
bool setup_has_initial_kim();
// What the state operations were last called with on a component (-1: never)
// and how often the junction operation ran.
int component_operation_of(const Velkor::SV_KIM_component* component);
int junction_operations();
#endif
} // namespace simulo
