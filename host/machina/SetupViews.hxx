// The four navigator views of a CAM setup (program order, machining method,
// geometry, machine tool) with their roots and the objects under them, the
// machine-tool groups that hold tools (turrets, pockets, heads) and the
// setups of the other loaded parts.
#pragma once

#include <string>
#include <vector>

#include "machina/Groups.hxx"
#include "machina/Setup.hxx"

namespace Velkor {

enum SETUP_view_t { SETUP_program_view = 0, SETUP_method_view = 1, SETUP_geometry_view = 2, SETUP_machine_view = 3 };

#define MACHINA_MACHINE_GROUP_CLASS(Class)                                                                          \
    class Class : public NCMCT {                                                                                    \
    protected:                                                                                                      \
        Class(int memoryType, void* owner) : NCMCT(memoryType, owner) {}                                            \
        friend struct OM::detail::RegistryAccess;                                                                   \
    };                                                                                                              \
    extern int Class##ClassId;

MACHINA_MACHINE_GROUP_CLASS(NCMCT_turret)
MACHINA_MACHINE_GROUP_CLASS(NCMCT_pocket)
MACHINA_MACHINE_GROUP_CLASS(NCMCT_head)

#undef MACHINA_MACHINE_GROUP_CLASS

} // namespace Velkor

// The root of a view: the setup itself for the program view, the view's root
// group for the others (the host makes it with the setup).
Velkor::OM::Object* SETUP_ask_view_root(Velkor::SETUP* setup, int view);
// The objects directly under `parent` in a view, in the view's order.
std::vector<Velkor::OM::Object*> SETUP_ask_view_children(Velkor::SETUP* setup, int view, Velkor::OM::Object* parent);
// The drive-method subtype of an object (0 for objects without a drive method).
int SETUP_ask_dpm_subtype(const Velkor::OM::Object* object);
// The setup of a loaded part by its part file name; null when no such part is loaded.
Velkor::SETUP* SETUP_ask_setup_of_part(const char* fileSpec);

namespace machina {

#ifdef TESSARO_STANDIN
// Stand-in: objects made for the current test go with the reset, as do the
// views, subtypes and the setups of loaded parts.
// A parameter object of the class, named, owned by the host until the reset.
Velkor::PARAM* make_object(const char* className, const char* name);
// Hangs `child` last under `parent` (a view root or an object) in a view.
void add_to_view(Velkor::SETUP* setup, int view, Velkor::OM::Object* parent, Velkor::OM::Object* child);
void set_dpm_subtype(const Velkor::OM::Object* object, int subtype);
// The setup of a part file, made on first use; the part still has to be loaded to be found.
Velkor::SETUP* part_setup(const std::string& fileSpec);
#endif

} // namespace machina
