#include "machina/SpindleGroups.hxx"

#include <map>

#include "kernos/Registry.hxx"
#include "machina/CamSession.hxx"
#include "machina/Cutter.hxx"
#include "machina/SetupViews.hxx"
#include "machina/Turning.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

// Constant-initialised to 0, so the zero is in place before the registration below stores the real
// class id.
int TURN_orientClassId = 0;

namespace {

const int spindleGroupClass [[maybe_unused]] = [] {
    TURN_orientClassId = OM::registry::add_host_class_of<TURN_orient>("Velkor::TURN_orient", "Velkor::NCGEOM");
    return 0;
}();

struct SpindleState {
    // By the tool's tag and the group's, so that a deleted one is not answered.
    std::map<OM::tag_t, OM::tag_t> groupOfTool;
    bool withoutSetup = false;
};

// Built on first use, so callers do not depend on the order in which files are initialised.
SpindleState& spindleState()
{
    static SpindleState state;
    return state;
}

const bool spindleResetHook [[maybe_unused]] = [] {
    standin::on_reset([] { spindleState() = SpindleState{}; });
    return true;
}();

} // namespace

OM::tag_t TURN_orient::AskMcs() const
{
    standin::record("TURN_orient::AskMcs", standin::args(this), standin::args(m_mcs));
    return m_mcs;
}

} // namespace Velkor

Velkor::SETUP* CAM_session_ask_setup(CAM_session_s* session)
{
    // Null for a null session or after set_session_without_setup(true); any other session gets the
    // same current setup.
    Velkor::SETUP* setup = session && !Velkor::spindleState().withoutSetup ? SETUP_ask_current_setup() : nullptr;
    standin::record("CAM_session_ask_setup", {}, standin::describe(setup));
    return setup;
}

namespace machina {

Velkor::TURN_orient* make_spindle_group(const char* name, Velkor::OM::Object* parent, Velkor::OM::tag_t mcs)
{
    auto* group = static_cast<Velkor::TURN_orient*>(make_object("Velkor::TURN_orient", name));
    group->SetMcs(mcs);
    Velkor::SETUP* setup = SETUP_ask_current_setup();
    add_to_view(setup, Velkor::SETUP_geometry_view,
                parent ? parent : SETUP_ask_view_root(setup, Velkor::SETUP_geometry_view), group);
    return group;
}

Velkor::TURN_orient* spindle_group_of(const Velkor::CUTTER* tool)
{
    auto found = Velkor::spindleState().groupOfTool.find(tool ? OM_ask_object_tag(tool) : 0);
    Velkor::OM::Object* group =
        found == Velkor::spindleState().groupOfTool.end() ? nullptr : OM_ask_object_of_tag(found->second);
    // The tag is resolved to a plain object, so the class is checked before the downcast; an
    // object of another class is answered as null.
    return Velkor::OM::registry::is_a(group, "Velkor::TURN_orient") ? static_cast<Velkor::TURN_orient*>(group)
                                                                    : nullptr;
}

void set_spindle_group_of(const Velkor::CUTTER* tool, Velkor::TURN_orient* group)
{
    // Tag 0 records that the tool has no group; a null tool is ignored.
    if (tool)
        Velkor::spindleState().groupOfTool[OM_ask_object_tag(tool)] = group ? OM_ask_object_tag(group) : 0;
}

void set_session_without_setup(bool without) { Velkor::spindleState().withoutSetup = without; }

} // namespace machina
