/*
 * Gives a utility component its interaction tool and carries the user's graphics gestures to the
 * components that listen for them. A gesture first stores its point in the shared cursor state and
 * then calls gesture() on the listeners, which can read the point back through GIT_ask_snap_data
 * or UIPOS_in_plane_with_snap while they handle it. The tool is made by UIFW_gitFactory and
 * deleted together with its utility. A reset puts the cursor back to the origin.
 */
#include "frameset/Util.hxx"

#include <vector>

#include "blocks/ScSelection.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Gestures.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

namespace {

const int utilClass = OM::registry::add_host_class_of<UICOMP_util>("Velkor::UICOMP_util", "Velkor::UICOMP");
const int gitClass = [] {
    int id = OM::registry::add_host_class_of<UIFW_git>("Velkor::UIFW_git", "Velkor::OM::SubObject");
    OM::registry::set_factory_only(id);
    return id;
}();

struct UtilGestureState {
    double cursor[3] = {0.0, 0.0, 0.0};
};

UtilGestureState& utilGestures()
{
    static UtilGestureState state;
    return state;
}

const int utilGesturesResetHook = [] {
    standin::on_reset([] { utilGestures() = UtilGestureState{}; });
    return 0;
}();

constexpr int SnappedPointBit = 0x1000000;
constexpr int InPlaneBit = 0x800000;

} // namespace

void UICOMP_util::set_visibility(bool visible)
{
    UICOMP::set_visibility(visible);
    for (OM::Object* child : OM::registry::owned_children(this))
        if (OM::registry::is_a(child, "Velkor::UIFW_handle"))
            static_cast<UIFW_handle*>(child)->set_handle_visibility(1, visible);
}

void UICOMP_util::cascade_destroy()
{
    // The member is emptied before the deletion, so ask_git() already answers null while the tool
    // is being destroyed. The base class's own destruction comes last.
    UIFW_git* git = m_git;
    m_git = nullptr;
    OM::registry::DestroyParts parts;
    parts.run([&] { UIFW_git::DeleteOwned(git, this); });
    parts.run([&] { UICOMP::cascade_destroy(); });
    parts.pass_on();
}

void UICOMP_util::SetSelectionProgression(int progression)
{
    standin::record("UICOMP_util::SetSelectionProgression", standin::args(this, progression));
    m_progression = progression;
}

// The selection handle is the tool's own address under another type, so it must not be read as a
// real SEL_selection_s.
SEL_selection_s* UIFW_git::ask_selection() { return reinterpret_cast<SEL_selection_s*>(this); }

void UIFW_git::store_entity(OM::tag_t entity)
{
    standin::record("UIFW_git::store_entity", standin::args(this, entity));
    // A client that is no selection, or no client at all, gives null here; the call is then logged
    // and nothing is stored.
    auto* selection = dynamic_cast<UICOMP_selection*>(m_client);
    if (SelectObjectList* list = selection ? selection->ask_selection_list_attribute() : nullptr)
        list->add(entity);
}

void UIFW_git::HighlightSelection(bool on)
{
    standin::record("UIFW_git::HighlightSelection", standin::args(this, on));
    auto* selection = dynamic_cast<UICOMP_selection*>(m_client);
    if (!selection)
        return;
    for (SEL_object_s& object : selection->ask_selection_list())
        selection->set_highlight(object, on);
}

void UIFW_git::DeleteOwned(UIFW_git* git, const UICOMP* owner)
{
    // The liveness test has to come before GetOwner(), which would otherwise be called on a
    // deleted tool. A tool that now belongs to another owner is left alone.
    if (git && OM::registry::is_live(git) && git->GetOwner() == owner)
        OM_delete_object(git);
}

UIFW_git* UIFW_gitFactory::CreateOwn(UICOMP* component)
{
    auto* git = static_cast<UIFW_git*>(OM::registry::create(gitClass, 1, component));
    git->m_client = component;
    return git;
}

UIFW_git* UIFW_gitFactory::Create(UICOMP* component, void*)
{
    UIFW_git* git = CreateOwn(component);
    // Only this path links the tool to a utility; one made by CreateOwn alone knows its client,
    // but the utility's ask_git() does not answer it.
    if (auto* util = dynamic_cast<UICOMP_util*>(component))
        util->m_git = git;
    standin::record("UIFW_gitFactory::Create", standin::args(component), standin::describe(git));
    return git;
}

} // namespace Velkor

void GIT_ask_snap_data(Velkor::SEL_selection_s*, GIT_snap_data_s* data)
{
    standin::record("GIT_ask_snap_data");
    if (!data)
        return;
    for (int i = 0; i < 3; ++i)
        data->point[i] = Velkor::utilGestures().cursor[i];
}

void INFER_PT_ask_anim_xformed_pos(const GIT_snap_data_s* data, double point[3])
{
    for (int i = 0; i < 3; ++i)
        point[i] = data ? data->point[i] : 0.0;
    standin::record("INFER_PT_ask_anim_xformed_pos", {}, standin::args(point[0], point[1], point[2]));
}

void UIPOS_in_plane_with_snap(const double origin[3], const double matrix[9], double point[3])
{
    const double* cursor = Velkor::utilGestures().cursor;
    // The matrix is stored row by row, so its third row is elements 6, 7 and 8.
    const double* normal = matrix + 6;
    double along = 0.0;
    for (int i = 0; i < 3; ++i)
        along += (cursor[i] - origin[i]) * normal[i];
    // Takes the offset along the normal away from the cursor. With origin (0,0,0), normal (0,0,1)
    // and cursor (3,4,5), `along` is 5 and the point is (3,4,0). The normal must have length 1, or
    // the point misses the plane.
    for (int i = 0; i < 3; ++i)
        point[i] = cursor[i] - along * normal[i];
    standin::record("UIPOS_in_plane_with_snap", {}, standin::args(point[0], point[1], point[2]));
}

namespace frameset {

namespace {

int deliver_util_gesture(const double point[3], int bit, int code)
{
    // The cursor is stored before anyone is called, because listeners ask for the point from
    // inside gesture().
    for (int i = 0; i < 3; ++i)
        Velkor::utilGestures().cursor[i] = point[i];
    std::vector<Velkor::OM::tag_t> listeners;
    for (Velkor::OM::tag_t tag : gesture_listeners(bit))
        listeners.push_back(tag);
    // A listener may delete another while it hears the gesture.
    int heard = 0;
    for (Velkor::OM::tag_t tag : listeners) {
        // Each tag is resolved only when its turn comes, not when the list is copied. A tag
        // without an object, or with one that is no UICOMP, is skipped and not counted.
        Velkor::OM::Object* object = OM_ask_object_of_tag(tag);
        if (!object || !Velkor::OM::registry::is_a(object, "Velkor::UICOMP"))
            continue;
        static_cast<Velkor::UICOMP*>(object)->gesture(code);
        ++heard;
    }
    return heard;
}

} // namespace

int user_snaps_to(const double point[3]) { return deliver_util_gesture(point, Velkor::SnappedPointBit, GestureSnappedPoint); }

int user_drags_in_plane(const double point[3]) { return deliver_util_gesture(point, Velkor::InPlaneBit, GestureInPlane); }

} // namespace frameset
