// The tool-path editor builder's gouge check and trim: what the journalled
// operations do to the path, and the displays the dialogs ask for.
#include <algorithm>
#include <cmath>

#include "artisan/ToolPathEditor.hxx"
#include "blocks/Plane.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "machina/Geometry.hxx"
#include "register/Undo.hxx"
#include "standin/Standin.hxx"

namespace Velkor::Cam {

ToolPathEdit::~ToolPathEdit()
{
    // The pool is made on demand by GetMemoryPool, so there may be none to delete.
    if (m_pool)
        CMEM_private_delete_pool(m_pool);
}

ToolPathGouge* ToolPathEdit::GetCurrentGougeNode()
{
    // Null means that no single gouge is current: no list, index -1, or an index past the end.
    // MoveGougesToClearancePlane takes null as all gouges. The sign is tested before the cast to
    // an unsigned index.
    return m_hasList && m_current >= 0 && static_cast<std::size_t>(m_current) < m_gouges.size()
               ? &m_gouges[static_cast<std::size_t>(m_current)]
               : nullptr;
}

void ToolPathEdit::SetCurrentGougeNode(ToolPathGouge* node)
{
    standin::record("ToolPathEdit::SetCurrentGougeNode", standin::args(node != nullptr));
    // The index comes from pointer subtraction, so the node must be an element of m_gouges, such
    // as GetCurrentGougeNode returns; the third element gives 2. Null, or an empty list, gives -1.
    m_current = node && !m_gouges.empty() ? static_cast<int>(node - m_gouges.data()) : -1;
}

CMEM_pool_s* ToolPathEdit::GetMemoryPool()
{
    // Created on the first call and kept until the destructor, so later calls return the same
    // pool.
    if (!m_pool)
        m_pool = CMEM_private_create_pool(8, "Tool Path Edit Pool", __LINE__, __FILE__);
    return m_pool;
}

} // namespace Velkor::Cam

namespace Velkor::CamBuilder {

namespace {

double TpeCheckDot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The point moved along `normal` onto the plane through `origin`.
void TpeCheckOntoPlane(double point[3], const double origin[3], const double normal[3])
{
    // Dividing by the squared length lets the normal have any length. Point (1, 2, 5), origin (0,
    // 0, 1) and normal (0, 0, 2) give size 4 and along -8 / 4 = -2, so the point moves by (0, 0,
    // -4) to (1, 2, 1).
    const double size = TpeCheckDot(normal, normal);
    // A zero normal defines no plane; the point stays where it is and the division below is
    // avoided.
    if (size <= 0.0)
        return;
    double offset[3] = {origin[0] - point[0], origin[1] - point[1], origin[2] - point[2]};
    const double along = TpeCheckDot(offset, normal) / size;
    for (int i = 0; i < 3; ++i)
        point[i] += along * normal[i];
}

std::string TpeCheckPlaces(PATH_entity* path, const std::vector<PATH_event*>& motions)
{
    // Gives the motions' places in the path, separated by blanks, such as "2 5". Without a path
    // each place is written as -1.
    std::string text;
    for (PATH_event* motion : motions)
        text += (text.empty() ? "" : " ") + std::to_string(path ? path->index_of(motion) : -1);
    return text;
}

} // namespace

// Moves the end points of these motions onto the plane, and logs how to undo it.
static void tpe_move_ends_onto_plane(PATH_entity* path, const std::vector<PATH_event*>& motions, const double origin[3],
                                     const double normal[3], bool (*moves)(const double[3], const double[3],
                                                                           const double[3]))
{
    // `changed` and `before` grow together, so equal indexes belong to the same motion; the undo
    // step relies on that.
    std::vector<PATH_event*> changed;
    std::vector<CEVENT_motion_s> before;
    for (PATH_event* motion : motions) {
        if (!path || path->index_of(motion) < 0 || motion->type() != PATH_MOTION_EVENT)
            continue;
        // `moves` decides from the end point whether a motion is moved, and a null `moves` takes
        // them all. Motions left out here are not part of the undo either.
        if (moves && !moves(motion->motion().endPoint, origin, normal))
            continue;
        changed.push_back(motion);
        // The old record must be saved before SetMotion replaces it. Only the end point of the
        // copy is changed; the rest goes back as it was.
        before.push_back(motion->motion());
        CEVENT_motion_s after = motion->motion();
        TpeCheckOntoPlane(after.endPoint, origin, normal);
        path->SetMotion(motion, after);
    }
    const OM::tag_t pathTag = path ? OM_ask_object_tag(path) : 0;
    // The lists are captured by value because the undo may run long after this function has
    // returned. The path is found again by tag, and if it is gone nothing happens.
    undo::log_change([pathTag, changed, before] {
        auto* undone = dynamic_cast<PATH_entity*>(OM_ask_object_of_tag(pathTag));
        for (std::size_t i = 0; undone && i < changed.size(); ++i)
            undone->SetMotion(changed[i], before[i]);
    });
}

void ToolPathEditorBuilder::PrepareToolPathEdit() { standin::record("ToolPathEditorBuilder::Prepare", standin::args(this)); }

void ToolPathEditorBuilder::SetOperationClearancePlane(const double origin[3], const double normal[3])
{
    // Copies both vectors, so the caller's arrays need not last. Make calls this when the shared
    // facts hold a plane.
    m_hasOprClrPlane = true;
    std::copy(origin, origin + 3, m_oprClrPlaneOrigin);
    std::copy(normal, normal + 3, m_oprClrPlaneNormal);
}

void ToolPathEditorBuilder::AskOprClrPlane(double origin[3], double normal[3]) const
{
    std::copy(m_oprClrPlaneOrigin, m_oprClrPlaneOrigin + 3, origin);
    std::copy(m_oprClrPlaneNormal, m_oprClrPlaneNormal + 3, normal);
}

namespace {
int TpeIntProperty(const ToolPathEditorBuilder* builder, const char* name)
{
    // Ints come back as they are and bools as 1 or 0; unset or of another type, the property reads
    // as 0. The value is kept in a local because get_if returns a pointer into it.
    const JAX_BASE_BUILDER::PropertyValue held = builder->GetProperty(name);
    if (const int* value = std::get_if<int>(&held))
        return *value;
    if (const bool* flag = std::get_if<bool>(&held))
        return *flag ? 1 : 0;
    return 0;
}
} // namespace

bool ToolPathEditorBuilder::GetHolderCheck() const { return TpeIntProperty(this, "HolderCheck") != 0; }
int ToolPathEditorBuilder::GetGchkClearanceMethod() const { return TpeIntProperty(this, "GougeCheckClearanceMethod"); }
OM::tag_t ToolPathEditorBuilder::GetGchkClearancePlane() const
{
    // The tag is held as an int property. An unset one gives 0, which MoveGougesToClearancePlane
    // refuses with 1.
    return static_cast<OM::tag_t>(TpeIntProperty(this, "GougeCheckClearancePlane"));
}
int ToolPathEditorBuilder::GetTrimConnectionMethod() const { return TpeIntProperty(this, "TrimConnectionMethod"); }
int ToolPathEditorBuilder::GetTrimClearanceMethod() const { return TpeIntProperty(this, "TrimClearanceMethod"); }
int ToolPathEditorBuilder::GetTrimSide() const { return TpeIntProperty(this, "TrimSide"); }

void ToolPathEditorBuilder::SetTempBnd(RING_header_s* boundaries)
{
    standin::record("ToolPathEditorBuilder::SetTempBnd", standin::args(this, boundaries != nullptr));
    // Keeps the pointer itself and not a copy of the ring, so the ring has to last as long as it
    // is used through the builder.
    m_tempBnd = boundaries;
}

void ToolPathEditorBuilder::SetTrimPlaneOrigin(const double origin[3]) { std::copy(origin, origin + 3, m_trimPlaneOrigin); }
void ToolPathEditorBuilder::SetDirOfTrimLine(const double direction[3])
{
    std::copy(direction, direction + 3, m_dirOfTrimLine);
}
void ToolPathEditorBuilder::SetViewNormal(const double normal[3]) { std::copy(normal, normal + 3, m_viewNormal); }
void ToolPathEditorBuilder::AskTrimPlaneOrigin(double origin[3]) const
{
    std::copy(m_trimPlaneOrigin, m_trimPlaneOrigin + 3, origin);
}
void ToolPathEditorBuilder::AskDirOfTrimLine(double direction[3]) const
{
    std::copy(m_dirOfTrimLine, m_dirOfTrimLine + 3, direction);
}
void ToolPathEditorBuilder::AskViewNormal(double normal[3]) const { std::copy(m_viewNormal, m_viewNormal + 3, normal); }

// ---- the gouge check ------------------------------------------------------------------

int ToolPathEditorBuilder::UseOperationClearancePlane(int use)
{
    m_useOprClearance = use != 0;
    return 0;
}

int ToolPathEditorBuilder::GougeCheck()
{
    // Each check starts afresh. Emptying the list invalidates pointers obtained from
    // GetCurrentGougeNode, and the index goes back to -1, so no single gouge is current.
    m_edit.m_gouges.clear();
    m_edit.m_current = -1;
    m_edit.m_aborted = m_abortGougeCheck;
    PATH_entity* path = GetToolPath();
    // The gouges are the motions Make collected, less those no longer in the path; no geometry is
    // examined here. An aborted check leaves the list empty and still answers 0, so only m_aborted
    // tells it from a check that found nothing.
    if (!m_abortGougeCheck)
        for (PATH_event* motion : m_gougeMotions)
            if (path && path->index_of(motion) >= 0)
                m_edit.m_gouges.push_back(Cam::ToolPathGouge{motion});
    m_edit.m_hasList = !m_edit.m_gouges.empty();
    standin::record("ToolPathEditorBuilder::GougeCheck", standin::args(this, GetHolderCheck()),
                    std::to_string(m_edit.m_gouges.size()));
    return 0;
}

int ToolPathEditorBuilder::SelectAllGouges()
{
    // With -1 no single gouge is current, so the next MoveGougesToClearancePlane takes the whole
    // list.
    m_edit.m_current = -1;
    return 0;
}

int ToolPathEditorBuilder::SelectPreviousGouge()
{
    const int count = static_cast<int>(m_edit.m_gouges.size());
    // Wraps round at the front: with 3 gouges, -1 and 0 lead to 2, and 2 leads to 1. An empty list
    // leaves the index alone.
    if (count > 0)
        m_edit.m_current = m_edit.m_current <= 0 ? count - 1 : m_edit.m_current - 1;
    return 0;
}

int ToolPathEditorBuilder::SelectNextGouge()
{
    const int count = static_cast<int>(m_edit.m_gouges.size());
    // Wraps round at the end: with 3 gouges, -1 and 2 lead to 0, and 0 leads to 1.
    if (count > 0)
        m_edit.m_current = m_edit.m_current < 0 || m_edit.m_current + 1 >= count ? 0 : m_edit.m_current + 1;
    return 0;
}

int ToolPathEditorBuilder::MoveGougesToClearancePlane()
{
    double origin[3];
    double normal[3];
    // Method 1 takes the operation's clearance plane, any other value the plane named by the
    // property. The plane is settled before the list is touched, so a refusal with 1 leaves the
    // gouges as they were.
    if (GetGchkClearanceMethod() == 1) {
        AskOprClrPlane(origin, normal);
    } else {
        const OM::tag_t plane = GetGchkClearancePlane();
        if (!plane || !blocks::is_plane(plane))
            return 1;
        CAM_GEOMETRY_TYPE_ask_point(plane, origin);
        CAM_GEOMETRY_TYPE_ask_direction(plane, normal);
    }
    if (!m_edit.m_hasList)
        return 0;
    std::vector<PATH_event*> moved;
    if (Cam::ToolPathGouge* current = m_edit.GetCurrentGougeNode()) {
        // The motion is taken out before the erase, which destroys the element that `current`
        // points to.
        moved.push_back(current->motion);
        m_edit.m_gouges.erase(m_edit.m_gouges.begin() + m_edit.m_current);
    } else {
        for (const Cam::ToolPathGouge& gouge : m_edit.m_gouges)
            moved.push_back(gouge.motion);
        m_edit.m_gouges.clear();
    }
    // After the erase the old index would name a different gouge or none. With -1, a further call
    // moves all the remaining gouges unless one is selected first.
    m_edit.m_current = -1;
    PATH_entity* path = GetToolPath();
    standin::record("ToolPathEditorBuilder::MoveGougesToClearancePlane", standin::args(this),
                    TpeCheckPlaces(path, moved));
    // The null predicate moves every listed motion, whichever side of the plane it ends on.
    tpe_move_ends_onto_plane(path, moved, origin, normal, nullptr);
    return 0;
}

// ---- the trim -------------------------------------------------------------------------

int ToolPathEditorBuilder::SetTrimType(int type)
{
    // Stored without a check; Trim changes the path for types 0 and 1 only.
    m_trimType = type;
    return 0;
}

int ToolPathEditorBuilder::SetPermanentBoundary(OM::tag_t boundary)
{
    m_permBoundary = boundary;
    return 0;
}

int ToolPathEditorBuilder::SetTrimPlane(OM::tag_t plane)
{
    m_trimPlane = plane;
    return 0;
}

int ToolPathEditorBuilder::SetTrimLine(OM::tag_t line)
{
    m_trimLine = line;
    return 0;
}

int ToolPathEditorBuilder::SetTrimAxis(OM::tag_t axis)
{
    // Only the tag is kept and Trim looks the axis up when it runs, so a direction changed through
    // "Axis" 9 in between still counts.
    m_trimAxis = axis;
    return 0;
}

int ToolPathEditorBuilder::UseOperationClearanceForTrim(int use)
{
    // Sets the same flag as UseOperationClearancePlane, so the later call of either decides.
    m_useOprClearance = use != 0;
    return 0;
}

int ToolPathEditorBuilder::SetClearancePlane(OM::tag_t plane)
{
    m_clearancePlane = plane;
    return 0;
}

int ToolPathEditorBuilder::Trim()
{
    PATH_entity* path = GetToolPath();
    double origin[3];
    double axis[3];
    // The plane and line cut along the trim axis: what lies on its side ends on the plane.
    const bool planar = m_trimType == 0 || m_trimType == 1;
    // The axis supplies the whole cutting plane: its point is the origin and its direction the
    // normal. With another trim type or an unknown axis the path is not changed and no undo is
    // logged, yet the answer is 0.
    if (!planar || !pathedit::ask_axis(m_trimAxis, origin, axis)) {
        standin::record("ToolPathEditorBuilder::Trim", standin::args(this, m_trimType), "");
        return 0;
    }
    standin::record("ToolPathEditorBuilder::Trim", standin::args(this, m_trimType), TpeCheckPlaces(path, m_selected));
    // Only ends beyond the plane on the side the axis points to are moved. With origin (0, 0, 10)
    // and axis (0, 0, 1), an end at z 12 gives 2 and drops to z 10, while one at z 8 gives -2 and
    // stays. The small tolerance leaves ends already on the plane alone. The lambda captures
    // nothing, as it must convert to a plain function pointer.
    tpe_move_ends_onto_plane(path, m_selected, origin, axis,
                             [](const double point[3], const double at[3], const double normal[3]) {
                                 const double offset[3] = {point[0] - at[0], point[1] - at[1], point[2] - at[2]};
                                 return TpeCheckDot(offset, normal) > 1e-10;
                             });
    return 0;
}

} // namespace Velkor::CamBuilder

namespace {

struct TpeCheckTransform : Velkor::OM::TaggedObject {
protected:
    using Velkor::OM::TaggedObject::TaggedObject;
    // The inherited constructors are protected, so the registry needs this friendship to create
    // the object.
    friend struct Velkor::OM::detail::RegistryAccess;
};

// The constant is not read; its initializer registers the class under the name that
// XFORM_create_doubles passes to host_create.
const int tpeCheckTransformClass [[maybe_unused]] =
    Velkor::OM::registry::add_host_class_of<TpeCheckTransform>("Velkor::XFORM", "Velkor::OM::TaggedObject");

} // namespace

Velkor::OM::tag_t XFORM_create_doubles(Velkor::OM::tag_t part, const double origin[3], const double xAxis[3],
                                       const double yAxis[3], double scale)
{
    // The new object holds none of the given values; origin, axes and scale go into the record
    // only.
    auto* made = host_create<TpeCheckTransform>("Velkor::XFORM");
    const Velkor::OM::tag_t tag = OM_ask_object_tag(made);
    standin::record("XFORM_create_doubles",
                    standin::args(part) + ", " + standin::arg_text(origin[0]) + " " + standin::arg_text(origin[1]) + " " +
                        standin::arg_text(origin[2]) + ", " + standin::arg_text(xAxis[0]) + " " +
                        standin::arg_text(xAxis[1]) + " " + standin::arg_text(xAxis[2]) + ", " +
                        standin::arg_text(yAxis[0]) + " " + standin::arg_text(yAxis[1]) + " " +
                        standin::arg_text(yAxis[2]) + ", " + standin::arg_text(scale),
                    std::to_string(tag));
    return tag;
}

int CCD_ask_ged_clz_lct_col() { return 186; }

void GEDITGCK__display_gouge(Velkor::OPR* operation, Velkor::Cam::ToolPathGouge* gouge, int colour)
{
    // A null gouge, or one without a motion, is recorded as tag 0.
    standin::record("GEDITGCK__display_gouge", standin::args(operation, colour),
                    std::to_string(gouge && gouge->motion ? OM_ask_object_tag(gouge->motion) : 0));
}
