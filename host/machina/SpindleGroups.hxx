// The spindle groups of a turning setup: machine coordinate system groups
// (TURN_orient) in the setup's geometry view, each with a name and the
// coordinate system in which the tools of the group are shown, and the group
// each turning tool is assigned to.
#pragma once

#include "kernos/OM.hxx"
#include "machina/Groups.hxx"

struct CAM_session_s;

namespace Velkor {

class CUTTER;
class SETUP;

class TURN_orient : public NCGEOM {
public:
    // The group's machine coordinate system (0 for none).
    OM::tag_t AskMcs() const;
#ifdef TESSARO_STANDIN
    void SetMcs(OM::tag_t csys) { m_mcs = csys; }
#endif

protected:
    TURN_orient(int memoryType, void* owner) : NCGEOM(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    OM::tag_t m_mcs = 0;
};

extern int TURN_orientClassId;

} // namespace Velkor

// The setup of a CAM session; null for none.
Velkor::SETUP* CAM_session_ask_setup(CAM_session_s* session);

namespace machina {
#ifdef TESSARO_STANDIN
// Stand-in: a spindle group named `name` with the coordinate system `mcs`,
// hung last under `parent` (the geometry view's root when null) of the
// current setup; the host keeps it until the reset.
Velkor::TURN_orient* make_spindle_group(const char* name, Velkor::OM::Object* parent, Velkor::OM::tag_t mcs);
// The spindle group a tool is assigned to (null for none), as the turning
// tool builders read and write it.
Velkor::TURN_orient* spindle_group_of(const Velkor::CUTTER* tool);
void set_spindle_group_of(const Velkor::CUTTER* tool, Velkor::TURN_orient* group);
// A session without a setup until the reset.
void set_session_without_setup(bool without);
#endif
} // namespace machina
