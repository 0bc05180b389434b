/*
 * Keeps the values of blank geometry as named properties and hands out body tags for the blanks
 * made from them. The property setters record their call, then write to the builder that
 * PropertyHolder picks, and the getters read through the same choice, so a geometry group and its
 * child builders share one set of values. Child builders come into being when first asked for, and
 * cascade_destroy deletes them before the base class takes its turn. The queries for bodies settle
 * their error code first and allocate the caller's array only when that code is 0.
 */
#include "artisan/BlankBuilders.hxx"

#include <string>

#include "artisan/BlankIpwBuilder.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// The names registered here are the same strings that MadeOnFirstUse passes to host_create below,
// so a renamed class has to change in both places.
const int boundingBlockClass = OM::registry::add_host_class_of<BoundingBlockGeometry>(
    "Velkor::CamBuilder::BoundingBlockGeometry", "Velkor::JAX_BUILDER");
const int partOffsetClass = OM::registry::add_host_class_of<PartOffsetGeometry>(
    "Velkor::CamBuilder::PartOffsetGeometry", "Velkor::JAX_BUILDER");
const int parametricBlankClass =
    OM::registry::add_host_class_of<ParametricBlank>("Velkor::CamBuilder::ParametricBlank", "Velkor::JAX_BUILDER");
// The journal handler below checks its first argument against this id.
const int geometryGroupClass = OM::registry::add_host_class_of<GeometryGroup>("Velkor::CamBuilder::GeometryGroup",
                                                                              "Velkor::CamBuilder::Geometry");

// An integer is widened, so a property holding the integer 5 reads as 5.0; any other kind of value
// reads as 0.0.
double NumberProperty(const JAX_BASE_BUILDER* builder, const char* name)
{
    const JAX_BASE_BUILDER::PropertyValue value = builder->GetProperty(name);
    if (const double* number = std::get_if<double>(&value))
        return *number;
    if (const int* integer = std::get_if<int>(&value))
        return *integer;
    return 0.0;
}

int IntegerProperty(const JAX_BASE_BUILDER* builder, const char* name)
{
    const JAX_BASE_BUILDER::PropertyValue value = builder->GetProperty(name);
    const int* integer = std::get_if<int>(&value);
    return integer ? *integer : 0;
}

// The record names the builder that was called, even when the value lands on another builder's
// properties.
void SetNumber(PartOffsetGeometry* builder, const char* setter, const char* property, double value)
{
    standin::record(setter, standin::args(builder, value));
    builder->PropertyHolder()->SetProperty(property, value);
}

// Tags that stand for bodies the host made: plain numbers from 9000 on.
int HandOutBodies(int made, int* count, OM::tag_t** bodies)
{
    *count = made;
    *bodies = made > 0 ? static_cast<OM::tag_t*>(SM_alloc(sizeof(OM::tag_t) * static_cast<std::size_t>(made))) : nullptr;
    // Three bodies get the tags 9000, 9001 and 9002. Numbering restarts at each call, so two calls
    // hand out the same tags. With none to make, the array stays null and the answer is still 0.
    for (int index = 0; index < made; ++index)
        (*bodies)[index] = static_cast<OM::tag_t>(9000 + index);
    return 0;
}

// `held` is a reference to the owner's member, so the new object is remembered there. The liveness
// test covers a child deleted elsewhere: the stale pointer is replaced by a fresh builder, which
// starts again from its defaults.
template <class T>
T* MadeOnFirstUse(T*& held, const char* className)
{
    if (!held || !OM::registry::is_live(held))
        held = host_create<T>(className);
    return held;
}

// A child that was never made, or is already gone, is passed over, so it is not deleted twice.
// Clearing the member lets a later MadeOnFirstUse start anew.
template <class T>
void DeleteHeld(T*& held)
{
    if (held && OM::registry::is_live(held))
        OM_delete_object(held);
    held = nullptr;
}

// "CAM.GeometryGroup" 2 (group, type) sets the group's type.
const int geometryGroupJournal = [] {
    // Answers 1 and leaves the type alone when the first argument is not a geometry group or the
    // second is not an integer.
    scribe::set_default_handler("CAM.GeometryGroup", 2, [](std::vector<JAM::Argument>& arguments) {
        auto* group = scribe::object_argument<GeometryGroup>(arguments, geometryGroupClass);
        const int* type = scribe::argument<int>(arguments, 1);
        if (!group || !type)
            return 1;
        group->HoldType(*type);
        return 0;
    });
    return 0;
}();

} // namespace

// Makes the getter and setter of one side. `#Side` completes the recorded name, so PositiveX
// records "BoundingBlockGeometry::SetAutoBlockOffsetPositiveX".
#define ARTISAN_BLOCK_OFFSET(Side, property)                                                                        \
    double BoundingBlockGeometry::GetAutoBlockOffset##Side() const { return NumberProperty(PropertyHolder(), property); } \
    void BoundingBlockGeometry::SetAutoBlockOffset##Side(double offset)                                             \
    {                                                                                                               \
        standin::record("BoundingBlockGeometry::SetAutoBlockOffset" #Side, standin::args(this, offset));           \
        PropertyHolder()->SetProperty(property, offset);                                                            \
    }
// The side and the property name are given separately and nothing compares them, so each pair must
// name the same axis and sign.
ARTISAN_BLOCK_OFFSET(PositiveX, "auto_block_offset_positive_x")
ARTISAN_BLOCK_OFFSET(NegativeX, "auto_block_offset_negative_x")
ARTISAN_BLOCK_OFFSET(PositiveY, "auto_block_offset_positive_y")
ARTISAN_BLOCK_OFFSET(NegativeY, "auto_block_offset_negative_y")
ARTISAN_BLOCK_OFFSET(PositiveZ, "auto_block_offset_positive_z")
ARTISAN_BLOCK_OFFSET(NegativeZ, "auto_block_offset_negative_z")
#undef ARTISAN_BLOCK_OFFSET

JAX_BASE_BUILDER* BoundingBlockGeometry::PropertyHolder() const
{
    // Once the holder is gone the block falls back to its own properties, which do not contain
    // what was written to the holder. The const_cast lets the const getters and the setters share
    // this one choice.
    return m_holder && OM::registry::is_live(m_holder) ? m_holder : const_cast<BoundingBlockGeometry*>(this);
}

int BoundingBlockGeometry::GetOrientationType() const { return IntegerProperty(PropertyHolder(), "orientation_type"); }

void BoundingBlockGeometry::SetOrientationType(int type)
{
    standin::record("BoundingBlockGeometry::SetOrientationType", standin::args(this, type));
    PropertyHolder()->SetProperty("orientation_type", type);
}

OM::tag_t BoundingBlockGeometry::GetCsysTag() const
{
    // Tags travel through the property as integers, SetCsys casting one way and this the other; a
    // property without an integer gives tag 0.
    return static_cast<OM::tag_t>(IntegerProperty(PropertyHolder(), "csys"));
}

void BoundingBlockGeometry::SetCsys(OM::tag_t csys)
{
    standin::record("BoundingBlockGeometry::SetCsys", standin::args(this, csys));
    PropertyHolder()->SetProperty("csys", static_cast<int>(csys));
}

void BoundingBlockGeometry::Recompute() { standin::record("BoundingBlockGeometry::Recompute", standin::args(this)); }

void BoundingBlockGeometry::SetPartExtent(const double extent[6])
{
    // The order is minimum then maximum for each axis: the default {0, 100, 0, 50, 0, 20} spans 0
    // to 100 in x, 0 to 50 in y and 0 to 20 in z.
    for (int index = 0; index < 6; ++index)
        m_extent[index] = extent[index];
}

// The stand-in's box is always along the absolute axes.
int BoundingBlockGeometry::AskBox(double csys[12], double extent[6])
{
    const int error = m_boxError;
    standin::record("BoundingBlockGeometry::AskBox", standin::args(this), std::to_string(error));
    // On an error both arrays keep what the caller had in them, unlike AskBodies, which clears its
    // outputs.
    if (error != 0)
        return error;
    const double axes[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int index = 0; index < 12; ++index)
        csys[index] = axes[index];
    // This is the part's bare extent; the six offsets are not added. With the default extent and a
    // positive X offset of 5, the maximum x is still 100.
    for (int index = 0; index < 6; ++index)
        extent[index] = m_extent[index];
    return 0;
}

int BoundingBlockGeometry::AskBodies(int* count, OM::tag_t** bodies)
{
    const int error = standin::next_answer("block bodies", 0);
    standin::record("BoundingBlockGeometry::AskBodies", standin::args(this), std::to_string(error));
    // Count and pointer are cleared on failure, so the caller never sees leftover values as a body
    // list.
    if (error != 0) {
        *count = 0;
        *bodies = nullptr;
        return error;
    }
    return HandOutBodies(m_bodies, count, bodies);
}

JAX_BASE_BUILDER* PartOffsetGeometry::PropertyHolder() const
{
    // Same fallback as the block's: without a live holder the builder uses its own properties.
    return m_holder && OM::registry::is_live(m_holder) ? m_holder : const_cast<PartOffsetGeometry*>(this);
}

int PartOffsetGeometry::GetDirectionType() const { return IntegerProperty(PropertyHolder(), "direction_type"); }

void PartOffsetGeometry::SetDirectionType(int type)
{
    standin::record("PartOffsetGeometry::SetDirectionType", standin::args(this, type));
    PropertyHolder()->SetProperty("direction_type", type);
}

void PartOffsetGeometry::SetVector(OM::tag_t direction)
{
    standin::record("PartOffsetGeometry::SetVector", standin::args(this, direction));
    PropertyHolder()->SetProperty("vector", static_cast<int>(direction));
}

double PartOffsetGeometry::GetOffsetNegativeZ() const { return NumberProperty(PropertyHolder(), "offset_negative_z"); }
double PartOffsetGeometry::GetOffsetPositiveZ() const { return NumberProperty(PropertyHolder(), "offset_positive_z"); }
double PartOffsetGeometry::GetOffsetFromPart() const { return NumberProperty(PropertyHolder(), "offset_from_part"); }

void PartOffsetGeometry::SetOffsetNegativeZ(double offset)
{
    SetNumber(this, "PartOffsetGeometry::SetOffsetNegativeZ", "offset_negative_z", offset);
}

void PartOffsetGeometry::SetOffsetPositiveZ(double offset)
{
    SetNumber(this, "PartOffsetGeometry::SetOffsetPositiveZ", "offset_positive_z", offset);
}

void PartOffsetGeometry::SetOffsetFromPart(double offset)
{
    SetNumber(this, "PartOffsetGeometry::SetOffsetFromPart", "offset_from_part", offset);
}

Vector3 PartOffsetGeometry::GetBlankDirection() const
{
    // Any direction type but 1 means +Z. The vector is used as it was set, without normalising, so
    // the distances in GetLimitPoints are true lengths only for a unit vector.
    return GetDirectionType() == 1 ? m_vectorDirection : Vector3{0.0, 0.0, 1.0};
}

// The limits sit on the blank direction through the origin, the upper one
// at the part's height (20) plus its offset, the lower one its offset below 0.
void PartOffsetGeometry::GetLimitPoints(Point3* upper, Point3* lower) const
{
    const Vector3 d = GetBlankDirection();
    // With offsets of 5 above and 3 below along +Z, top is 25 and bottom is -3, giving the points
    // (0, 0, 25) and (0, 0, -3).
    const double top = 20.0 + GetOffsetPositiveZ();
    const double bottom = -GetOffsetNegativeZ();
    *upper = {d.x * top, d.y * top, d.z * top};
    *lower = {d.x * bottom, d.y * bottom, d.z * bottom};
}

// The part's section is a circle of radius 50 about the blank direction.
Point3 PartOffsetGeometry::GetOffsetHandlePoint(const Vector3& direction) const
{
    // An offset of 2 along (1, 0, 0) puts the handle at (52, 0, 0); a negative offset moves it
    // inwards. The direction is expected to have unit length.
    const double radius = 50.0 + GetOffsetFromPart();
    return {direction.x * radius, direction.y * radius, direction.z * radius};
}

void PartOffsetGeometry::Recompute() { standin::record("PartOffsetGeometry::Recompute", standin::args(this)); }

int PartOffsetGeometry::AskBlankObjects(int mode, int* count, OM::tag_t** objects)
{
    // The mode goes into the record only; the error and the object count are the same for every
    // mode.
    standin::record("PartOffsetGeometry::AskBlankObjects", standin::args(this, mode), std::to_string(m_objectsError));
    if (m_objectsError != 0) {
        *count = 0;
        *objects = nullptr;
        return m_objectsError;
    }
    return HandOutBodies(m_objects, count, objects);
}

BoundingBlockGeometry* ParametricBlank::GetBoundingBlock()
{
    // No property holder is set here, unlike in GeometryGroup, so the parametric blank's block
    // keeps its values itself.
    return MadeOnFirstUse(m_block, "Velkor::CamBuilder::BoundingBlockGeometry");
}

PartOffsetGeometry* ParametricBlank::GetDerivedBlank()
{
    return MadeOnFirstUse(m_derived, "Velkor::CamBuilder::PartOffsetGeometry");
}

void ParametricBlank::SetBlankDefinitionType(int type)
{
    standin::record("ParametricBlank::SetBlankDefinitionType", standin::args(this, type));
    // Changing the type neither makes nor deletes a child: block and derived blank keep their
    // values while the other is chosen.
    m_definition = type;
}

void ParametricBlank::cascade_destroy()
{
    // The children go first, while this object's members are still valid; the base class then
    // tears down the rest.
    DeleteHeld(m_block);
    DeleteHeld(m_derived);
    JAX_BUILDER::cascade_destroy();
}

BoundingBlockGeometry* GeometryGroup::GetBoundingBlock()
{
    BoundingBlockGeometry* block = MadeOnFirstUse(m_block, "Velkor::CamBuilder::BoundingBlockGeometry");
    // Set on every request, because MadeOnFirstUse may just have replaced a dead block with one
    // that has no holder yet.
    block->SetPropertyHolder(this);
    return block;
}

PartOffsetGeometry* GeometryGroup::GetDerivedBlank()
{
    PartOffsetGeometry* derived = MadeOnFirstUse(m_derived, "Velkor::CamBuilder::PartOffsetGeometry");
    // Block and derived blank both write to the group's properties. They do not collide because
    // their property names differ, "auto_block_offset_positive_z" against "offset_positive_z"; a
    // new property must keep that so.
    derived->SetPropertyHolder(this);
    return derived;
}

// This child gets no property holder, since it keeps its state in its own members.
BlankIpwBuilder* GeometryGroup::GetBlankIpw() { return MadeOnFirstUse(m_ipw, "Velkor::CamBuilder::BlankIpwBuilder"); }

int GeometryGroup::Preview(int* count, OM::tag_t** bodies)
{
    const int error = standin::next_answer("group preview", 0);
    standin::record("GeometryGroup::Preview", standin::args(this), std::to_string(error));
    if (error != 0) {
        *count = 0;
        *bodies = nullptr;
        return error;
    }
    // Types 0 and 3 succeed with a count of 0 and a null array, so a caller has to look at the
    // count as well as the code. Type 2, for instance, gives the single tag 9000.
    return HandOutBodies(m_type == 0 || m_type == 3 ? 0 : 1, count, bodies);
}

void GeometryGroup::cascade_destroy()
{
    // All three children belong to the group, so a further child builder needs its own line here,
    // ahead of the base call.
    DeleteHeld(m_block);
    DeleteHeld(m_derived);
    DeleteHeld(m_ipw);
    Geometry::cascade_destroy();
}

int Geometry::Apply()
{
    // Only answers and records: the scripted code, or 0 when none is set, with no change to the
    // geometry.
    const int answer = standin::next_answer("geometry apply", 0);
    standin::record("Geometry::Apply", standin::args(this), std::to_string(answer));
    return answer;
}

} // namespace Velkor::CamBuilder
