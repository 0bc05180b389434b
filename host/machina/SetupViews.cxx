/*
 * Models the views of a setup: their root groups, the children under a parent, and setups
 * belonging to loaded parts. Objects created here are noted in a shared state, while the view
 * relations store tags that are resolved again when asked, so deleted objects drop out of the
 * answers. Root groups and part setups are made on first request and made again if they have been
 * deleted. A reset deletes the noted objects that are still live and then clears the relations.
 */
#include "machina/SetupViews.hxx"

#include <algorithm>
#include <map>
#include <utility>

#include "forma/PartFiles.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

// The three ids stay 0 until the registration below runs during static initialization. Zero is a
// constant initializer, so it is in place earlier and cannot overwrite a registered id.
int NCMCT_turretClassId = 0;
int NCMCT_pocketClassId = 0;
int NCMCT_headClassId = 0;

namespace {

const int machineGroupClasses = [] {
    NCMCT_turretClassId = OM::registry::add_host_class_of<NCMCT_turret>("Velkor::NCMCT_turret", "Velkor::NCMCT");
    NCMCT_pocketClassId = OM::registry::add_host_class_of<NCMCT_pocket>("Velkor::NCMCT_pocket", "Velkor::NCMCT");
    NCMCT_headClassId = OM::registry::add_host_class_of<NCMCT_head>("Velkor::NCMCT_head", "Velkor::NCMCT");
    return 0;
}();

// Views are kept by tag so that a deleted object is no longer answered.
using ViewKey = std::pair<OM::tag_t, int>;

// The made list exists for the cleanup on reset; its pointers, like those in partSetups, can
// outlive their objects and need a liveness check before use.
struct ViewsState {
    std::vector<OM::Object*> made;
    std::map<ViewKey, OM::tag_t> roots;
    std::map<ViewKey, std::vector<OM::tag_t>> children;
    std::map<OM::tag_t, int> dpmSubtypes;
    std::map<std::string, SETUP*> partSetups;
};

ViewsState& viewsState()
{
    static ViewsState current;
    return current;
}

const int setupViewsResetHook = [] {
    standin::on_reset([] {
        // Deletes in reverse order of creation, newest first. Each object is checked just before
        // its turn, since it may have been deleted earlier, also by a previous step of this loop.
        for (auto it = viewsState().made.rbegin(); it != viewsState().made.rend(); ++it)
            if (OM::registry::is_live(*it))
                OM_delete_object(*it);
        viewsState() = ViewsState{};
    });
    return 0;
}();

OM::Object* remember(OM::Object* object)
{
    viewsState().made.push_back(object);
    return object;
}

// The root group of a non-program view, as the host makes it with the setup.
struct RootSetting {
    const char* className;
    const char* name;
};
// Indexed by view number. The first entry holds nulls; the program view does not read this table
// because its root is the setup itself.
constexpr RootSetting Roots[] = {
    {nullptr, nullptr}, {"Velkor::NCMTHD", "METHOD"}, {"Velkor::NCGEOM", "GEOMETRY"}, {"Velkor::NCMCT", "GENERIC_MACHINE"}};

} // namespace

} // namespace Velkor

namespace OM = Velkor::OM;
using Velkor::PARAM;
using Velkor::remember;
using Velkor::Roots;
using Velkor::SETUP;
using Velkor::SETUP_machine_view;
using Velkor::SETUP_program_view;
using Velkor::viewsState;

OM::Object* SETUP_ask_view_root(SETUP* setup, int view)
{
    OM::Object* root = nullptr;
    if (setup && view == SETUP_program_view) {
        root = setup;
    } else if (setup && view > SETUP_program_view && view <= SETUP_machine_view) {
        // The first request inserts an empty tag, and the reference lets the new group's tag be
        // written into the same map entry. Later requests for that setup and view then find the
        // same group.
        OM::tag_t& tag = viewsState().roots[{OM_ask_object_tag(setup), view}];
        // True on the first request and also after the group was deleted, since its tag no longer
        // leads to an object; both cases make a new group. Children added under the old group are
        // not carried over, as they are keyed by its tag.
        if (!OM_ask_object_of_tag(tag)) {
            PARAM* group = machina::make_object(Roots[view].className, Roots[view].name);
            tag = OM_ask_object_tag(group);
        }
        root = OM_ask_object_of_tag(tag);
    }
    standin::record("SETUP_ask_view_root", standin::args(setup, view), standin::describe(root));
    return root;
}

// Children come back in the order they were added, without those deleted since. The key is the
// parent and the view, so the setup only has to be non-null. An unknown parent gives an empty
// vector.
std::vector<OM::Object*> SETUP_ask_view_children(SETUP* setup, int view, OM::Object* parent)
{
    std::vector<OM::Object*> children;
    if (setup && parent) {
        auto found = viewsState().children.find({OM_ask_object_tag(parent), view});
        if (found != viewsState().children.end())
            for (OM::tag_t tag : found->second)
                if (OM::Object* child = OM_ask_object_of_tag(tag))
                    children.push_back(child);
    }
    standin::record("SETUP_ask_view_children", standin::args(setup, view, parent), std::to_string(children.size()));
    return children;
}

// An object without a set subtype answers 0, the same as one set to 0.
int SETUP_ask_dpm_subtype(const OM::Object* object)
{
    auto found = viewsState().dpmSubtypes.find(OM_ask_object_tag(object));
    const int subtype = found == viewsState().dpmSubtypes.end() ? 0 : found->second;
    standin::record("SETUP_ask_dpm_subtype", standin::args(object), std::to_string(subtype));
    return subtype;
}

SETUP* SETUP_ask_setup_of_part(const char* fileSpec)
{
    const std::string name = fileSpec ? fileSpec : "";
    const std::vector<std::string> loaded = BASE_ask_loaded_parts();
    SETUP* setup = nullptr;
    // The part must be loaded before part_setup is called, because that function creates a setup
    // for whatever name it gets. A part that is not loaded answers null and leaves no entry.
    if (std::find(loaded.begin(), loaded.end(), name) != loaded.end())
        setup = machina::part_setup(name);
    standin::record("SETUP_ask_setup_of_part", standin::args(fileSpec), standin::describe(setup));
    return setup;
}

namespace machina {

// Passing the object through remember ties it to the next reset, so a caller need not delete it.
PARAM* make_object(const char* className, const char* name)
{
    auto* object = static_cast<PARAM*>(remember(host_create<PARAM>(className)));
    object->SetName(name);
    return object;
}

// Does nothing if one of the three is null. Duplicates are not filtered: a child added twice under
// the same parent and view is listed twice.
void add_to_view(SETUP* setup, int view, OM::Object* parent, OM::Object* child)
{
    if (!setup || !parent || !child)
        return;
    viewsState().children[{OM_ask_object_tag(parent), view}].push_back(OM_ask_object_tag(child));
}

void set_dpm_subtype(const OM::Object* object, int subtype)
{
    viewsState().dpmSubtypes[OM_ask_object_tag(object)] = subtype;
}

SETUP* part_setup(const std::string& fileSpec)
{
    // A reference to the map entry, so the assignment below stores the new setup for the next
    // call. The entry starts as null for a new name, and a setup deleted in the meantime is
    // replaced as well.
    SETUP*& setup = viewsState().partSetups[fileSpec];
    if (!setup || !OM::registry::is_live(setup))
        setup = static_cast<SETUP*>(remember(host_create<SETUP>("Velkor::SETUP")));
    return setup;
}

} // namespace machina
