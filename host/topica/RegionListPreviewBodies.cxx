/*
 * Simulates solid bodies, their display attributes and the previews built from kernel solids. One
 * state object holds everything except colours, which Entity keeps. A preview starts with
 * CHAIN_CreateExtrudedBody, which yields a kernel solid id; ASSO_reassign_priview_body then makes
 * a tagged object for it. The two are removed by separate calls. The topica functions set up
 * bodies, script refusals and read the state back without recording anything.
 */
#include "topica/RegionListPreviewBodies.hxx"

#include <map>
#include <set>
#include <utility>

#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "machina/Geometry.hxx"
#include "standin/Standin.hxx"
#include "topica/Entity.hxx"

namespace Velkor {

// A solid body of the work part, and a preview body: tagged objects of the
// part, so that a stale tag resolves to nothing.
class RegionPreviewSolidBody : public OM::TaggedObject {
protected:
    using OM::TaggedObject::TaggedObject;
    // The inherited constructors are protected, so the registry's access type needs this
    // friendship to reach them.
    friend struct OM::detail::RegistryAccess;
};

class RegionPreviewBody : public OM::TaggedObject {
protected:
    using OM::TaggedObject::TaggedObject;
    friend struct OM::detail::RegistryAccess;
};

} // namespace Velkor

namespace {

// Registers both classes at start-up. makeBodyObject finds them by these exact names and uses the
// record unchecked, so a name changed here must change in its callers too.
const int regionPreviewBodyClasses = [] {
    Velkor::OM::registry::add_host_class_of<Velkor::RegionPreviewSolidBody>("Velkor::SOLID_BODY",
                                                                            "Velkor::OM::TaggedObject");
    Velkor::OM::registry::add_host_class_of<Velkor::RegionPreviewBody>("Velkor::ASSO_PREVIEW_BODY",
                                                                       "Velkor::OM::TaggedObject");
    return 0;
}();

// Everything here is keyed by tag or kernel id. A default-constructed state is the reset state.
struct RegionPreviewBodiesState {
    // Filled for bodies made with a negative colour. Writing a colour later does not remove the
    // entry, so ES_read_solid_color keeps failing for them until the reset.
    std::set<Velkor::OM::tag_t> unreadableColours;
    std::map<Velkor::OM::tag_t, int> translucencies;
    std::set<Velkor::OM::tag_t> blanked;
    // The exception code waiting for each body, used up by the first blank or unblank that reaches
    // it.
    std::map<Velkor::OM::tag_t, int> displayFailures;
    std::map<Velkor::OM::tag_t, int> kernelSolidOfPreview;
    std::set<int> kernelSolids;
    // Tags of solid and preview bodies whose objects the reset still has to delete.
    std::set<Velkor::OM::tag_t> bodies;
    // Ids count up and are not reused before a reset; 0 is kept free to mean that no solid was
    // made.
    int nextKernelSolid = 9001;
    int refusedPreviewBodies = 0;
    double scaleFactors[2] = {1.0, 1.0};
};

RegionPreviewBodiesState& regionPreviewBodies()
{
    static RegionPreviewBodiesState state;
    return state;
}

void deleteBodyObject(Velkor::OM::tag_t body)
{
    // A tag may outlive its object, so only an object that still resolves and is live gets
    // deleted. This lets the reset run over bodies that were already removed elsewhere.
    if (Velkor::OM::Object* object = OM_ask_object_of_tag(body); object && Velkor::OM::registry::is_live(object))
        OM_delete_object(object);
}

const int RegionListPreviewBodiesResetHook = [] {
    standin::on_reset([] {
        RegionPreviewBodiesState state;
        // The shared state is fresh before the first object is deleted, and the loop walks a local
        // set that changes to the shared state cannot disturb.
        std::swap(state, regionPreviewBodies());
        for (Velkor::OM::tag_t body : state.bodies)
            deleteBodyObject(body);
    });
    return 0;
}();

Velkor::OM::tag_t makeBodyObject(const char* className)
{
    const Velkor::OM::ClassRecord* record = Velkor::OM::registry::find(std::string(className));
    Velkor::OM::Object* object = Velkor::OM::registry::create(record->id, 1, nullptr);
    const Velkor::OM::tag_t tag = OM_ask_object_tag(object);
    // Remembering the tag hands the object to the reset, unless a delete call removes it first.
    regionPreviewBodies().bodies.insert(tag);
    return tag;
}

// Raises the failure scripted for the body, once.
void raiseDisplayFailure(Velkor::OM::tag_t body)
{
    auto& failures = regionPreviewBodies().displayFailures;
    auto found = failures.find(body);
    if (found == failures.end())
        return;
    const int code = found->second;
    // Erased before the throw, so the next attempt on the same body succeeds.
    failures.erase(found);
    throw Velkor::Error::Exception(code, "display attribute of the object cannot be changed");
}

void setBlanked(int count, const Velkor::OM::tag_t* objects, bool blanked)
{
    for (int i = 0; i < count; ++i) {
        // Runs before the change, so a failing body keeps its status. With three bodies and a
        // failure on the second, the first is already changed and the third is not reached.
        raiseDisplayFailure(objects[i]);
        if (blanked)
            regionPreviewBodies().blanked.insert(objects[i]);
        else
            regionPreviewBodies().blanked.erase(objects[i]);
    }
}

std::string tagsText(int count, const Velkor::OM::tag_t* objects)
{
    std::string text;
    // Tags 5 and 7 give "5 7".
    for (int i = 0; i < count; ++i)
        text += (i ? " " : "") + std::to_string(objects[i]);
    return text;
}

} // namespace

int ES_read_solid_color(Velkor::OM::tag_t body, int* colour)
{
    const int known = topica::entity_colour(body);
    // Colour 0 is valid, while a negative or unknown one fails. Failure returns 1 and sets the
    // output to 0, so callers must check the result to tell it from a real 0.
    const bool readable = known >= 0 && !regionPreviewBodies().unreadableColours.contains(body);
    *colour = readable ? known : 0;
    const int result = readable ? 0 : 1;
    standin::record("ES_read_solid_color", standin::args(body), standin::args(result, *colour));
    return result;
}

int ES_read_translucency(Velkor::OM::tag_t body, int* translucency)
{
    auto& known = regionPreviewBodies().translucencies;
    auto found = known.find(body);
    // A stored negative value counts as unreadable, which lets make_solid_body set up a body whose
    // translucency cannot be read.
    const bool readable = found != known.end() && found->second >= 0;
    *translucency = readable ? found->second : 0;
    const int result = readable ? 0 : 1;
    standin::record("ES_read_translucency", standin::args(body), standin::args(result, *translucency));
    return result;
}

void ES_write_translucency(Velkor::OM::tag_t body, int translucency)
{
    standin::record("ES_write_translucency", standin::args(body, translucency));
    regionPreviewBodies().translucencies[body] = translucency;
}

void DSS_ATTR_blank_objects(int count, const Velkor::OM::tag_t* objects)
{
    // Recorded first, so the call is on record even when setBlanked throws partway.
    standin::record("DSS_ATTR_blank_objects", tagsText(count, objects));
    setBlanked(count, objects, true);
}

void DSS_ATTR_unblank_objects(int count, const Velkor::OM::tag_t* objects)
{
    standin::record("DSS_ATTR_unblank_objects", tagsText(count, objects));
    setBlanked(count, objects, false);
}

int DSS_ATTR_ask_blank_status(Velkor::OM::tag_t object)
{
    const int status = regionPreviewBodies().blanked.contains(object) ? 1 : 0;
    standin::record("DSS_ATTR_ask_blank_status", standin::args(object), standin::args(status));
    return status;
}

void PART_ask_kernel_scale_factors(Velkor::OM::tag_t part, double factors[2])
{
    factors[0] = regionPreviewBodies().scaleFactors[0];
    factors[1] = regionPreviewBodies().scaleFactors[1];
    standin::record("PART_ask_kernel_scale_factors", standin::args(part), standin::args(factors[0], factors[1]));
}

int CHAIN_CreateExtrudedBody(RING_header_s* boundary, double height, double draftAngle, const double* tolerance)
{
    // A null or empty boundary encloses nothing and yields 0.
    const bool closed = boundary && !machina::list_items(boundary).empty();
    // The first success returns 9001 and the next 9002; a failed call uses up no id.
    const int solid = closed ? regionPreviewBodies().nextKernelSolid++ : 0;
    if (solid)
        regionPreviewBodies().kernelSolids.insert(solid);
    standin::record("CHAIN_CreateExtrudedBody", standin::args(height, draftAngle, tolerance ? *tolerance : 0.0),
                    standin::args(solid));
    return solid;
}

bool SOLID_is_entity(int entity)
{
    const bool known = regionPreviewBodies().kernelSolids.contains(entity);
    standin::record("SOLID_is_entity", standin::args(entity), standin::args(known));
    return known;
}

void SOLID_delete_entity(int entity)
{
    standin::record("SOLID_delete_entity", standin::args(entity));
    // Only the solid goes. A preview made from it keeps its object and its entry in
    // kernelSolidOfPreview.
    regionPreviewBodies().kernelSolids.erase(entity);
}

int ASSO_reassign_priview_body(Velkor::OM::tag_t part, int kernelBody, Velkor::OM::tag_t* body)
{
    RegionPreviewBodiesState& state = regionPreviewBodies();
    // Refuses while scripted refusals remain, or when the kernel solid is unknown or already
    // deleted.
    const bool refused = state.refusedPreviewBodies > 0 || !state.kernelSolids.contains(kernelBody);
    // Each call uses up one refusal, even if the unknown solid alone would have refused it. A
    // count of 2 therefore covers exactly the next two calls.
    if (state.refusedPreviewBodies > 0)
        --state.refusedPreviewBodies;
    *body = refused ? 0 : makeBodyObject("Velkor::ASSO_PREVIEW_BODY");
    if (*body)
        state.kernelSolidOfPreview[*body] = kernelBody;
    const int result = refused ? 1 : 0;
    standin::record("ASSO_reassign_priview_body", standin::args(part, kernelBody), standin::args(result, *body));
    return result;
}

void ASSO_delete_preview_body(Velkor::OM::tag_t body)
{
    standin::record("ASSO_delete_preview_body", standin::args(body));
    RegionPreviewBodiesState& state = regionPreviewBodies();
    // Drops the bookkeeping before the object. The kernel solid stays and needs its own
    // SOLID_delete_entity.
    state.kernelSolidOfPreview.erase(body);
    state.bodies.erase(body);
    deleteBodyObject(body);
}

namespace topica {

Velkor::OM::tag_t make_solid_body(int colour, int translucency, bool blanked)
{
    const Velkor::OM::tag_t body = makeBodyObject("Velkor::SOLID_BODY");
    RegionPreviewBodiesState& state = regionPreviewBodies();
    // A negative colour is not stored but marks the body as unreadable.
    if (colour < 0)
        state.unreadableColours.insert(body);
    else
        set_entity_colour(body, colour);
    // Stored even when negative, which ES_read_translucency then reports as a failure.
    state.translucencies[body] = translucency;
    if (blanked)
        state.blanked.insert(body);
    return body;
}

void delete_solid_body(Velkor::OM::tag_t body)
{
    regionPreviewBodies().bodies.erase(body);
    deleteBodyObject(body);
}

BodyLook body_look(Velkor::OM::tag_t body)
{
    const RegionPreviewBodiesState& state = regionPreviewBodies();
    auto translucency = state.translucencies.find(body);
    // Gives -1 for a colour or translucency that was never set, where the ES_read calls would give
    // 0 and a failure result.
    return BodyLook{entity_colour(body),
                    translucency == state.translucencies.end() ? -1 : translucency->second,
                    state.blanked.contains(body)};
}

// A second call for the same body replaces the waiting code.
void fail_next_display_of(Velkor::OM::tag_t body, int code) { regionPreviewBodies().displayFailures[body] = code; }

// Sets the remaining count and does not add to it, so 0 cancels pending refusals.
void refuse_preview_bodies(int count) { regionPreviewBodies().refusedPreviewBodies = count; }

void set_kernel_scale_factors(double first, double second)
{
    regionPreviewBodies().scaleFactors[0] = first;
    regionPreviewBodies().scaleFactors[1] = second;
}

int preview_bodies() { return static_cast<int>(regionPreviewBodies().kernelSolidOfPreview.size()); }

int kernel_solids() { return static_cast<int>(regionPreviewBodies().kernelSolids.size()); }

int kernel_solid_of(Velkor::OM::tag_t previewBody)
{
    // Still answers after the kernel solid itself was deleted; 0 means the tag is not a current
    // preview.
    auto found = regionPreviewBodies().kernelSolidOfPreview.find(previewBody);
    return found == regionPreviewBodies().kernelSolidOfPreview.end() ? 0 : found->second;
}

} // namespace topica
