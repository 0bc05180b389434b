// The solid of a tool as the machine model shows it: the tool dialogs take
// it out of the machine before the tool changes and put it back after.
#pragma once

namespace Velkor {
class CUTTER;
}

void SIM_KIM_delete_solid_display_in_machine(Velkor::CUTTER* tool);
void SIM_KIM_create_solid_display_in_machine(Velkor::CUTTER* tool);

namespace simulo {
#ifdef TESSARO_STANDIN
// Stand-in: whether the machine shows the tool's solid now (it does until
// taken out).
bool tool_solid_shown(const Velkor::CUTTER* tool);
#endif
} // namespace simulo
