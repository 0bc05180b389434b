/*
 * Registers the geometry builder classes, installs the journal operations of the geometry block
 * and geometry group builders, and implements their accessors. The builders refer to one another
 * by tag, and a shared lookup turns a tag back into a typed pointer after checking its class. The
 * journal handlers answer 0 when done and 1 when an argument is missing or of the wrong kind. A
 * geometry group makes its geometry-block, layout and offset builders on demand, keeps them in one
 * set of numbered parts and deletes them when it is destroyed itself.
 */
#include "artisan/GeometryBuilders.hxx"

#include "artisan/CutVolumeBuilders.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/LayoutCiBuilder.hxx"

#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// The value is of no interest; its initialiser is there to run the registrations while the program
// loads.
const int geometryBuilderClasses = [] {
    OM::registry::add_host_class_of<Geometry>("Velkor::CamBuilder::Geometry", "Velkor::JAX_BUILDER");
    OM::registry::add_host_class_of<GeometryCiBuilder>("Velkor::CamBuilder::GeometryCiBuilder", "Velkor::JAX_BUILDER");
    OM::registry::add_host_class_of<FeatureGeomBuilder>("Velkor::CamBuilder::FeatureGeomBuilder",
                                                        "Velkor::CamBuilder::ParamBuilder");
    OM::registry::add_host_class_of<CamPlane>("Velkor::CamBuilder::CamPlane", "Velkor::JAX_BUILDER");
    return 0;
}();

// Zero, or a tag whose object is not of the named class, gives null. The static_cast relies on
// className naming T itself or a class derived from it; the compiler cannot check that pairing, so
// keep both in step at each call.
template <class T>
T* ObjectOfTag(OM::tag_t tag, const char* className)
{
    OM::Object* object = tag ? OM_ask_object_of_tag(tag) : nullptr;
    return OM::registry::is_a(object, className) ? static_cast<T*>(object) : nullptr;
}

// Takes the builder from argument 0. Null covers both a missing tag and an object of another
// class, which the handlers turn into answer 1.
GeometryCiBuilder* GeometryCiOf(std::vector<JAM::Argument>& arguments)
{
    const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, 0);
    return tag ? ObjectOfTag<GeometryCiBuilder>(*tag, "Velkor::CamBuilder::GeometryCiBuilder") : nullptr;
}

// Writes `answer` into the out tag at `at`; 1 when the call does not fit.
int AnswerTag(std::vector<JAM::Argument>& arguments, std::size_t at, OM::tag_t answer)
{
    // The argument is itself a pointer, hence two checks: that the argument is there with this
    // type, and that the caller's pointer is not null.
    OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, at);
    if (!out || !*out)
        return 1;
    **out = answer;
    return 0;
}

const int geometryCiJournal = [] {
    // The operation is captured by value because the handler runs long after the loop has ended.
    // Subtracting 3 gives the slot: operation 3 reads slot 0 and operation 7 slot 4. An empty slot
    // is not an error; it answers 0 with a zero tag.
    for (int operation = 3; operation <= 7; ++operation)
        scribe::set_default_handler("CAM.GeometryCiBuilder", operation,
                                    [operation](std::vector<JAM::Argument>& arguments) {
                                        GeometryCiBuilder* builder = GeometryCiOf(arguments);
                                        return builder ? AnswerTag(arguments, 1, builder->MultiBladeBuilder(operation - 3))
                                                       : 1;
                                    });
    scribe::set_default_handler("CAM.GeometryCiBuilder", 9, [](std::vector<JAM::Argument>& arguments) {
        GeometryCiBuilder* builder = GeometryCiOf(arguments);
        const OM::tag_t* plane = scribe::argument<OM::tag_t>(arguments, 1);
        // Both arguments are checked before the store, so a refused call leaves the floor plane as
        // it was. The plane's tag is stored without a look at its class.
        if (!builder || !plane)
            return 1;
        builder->SetFloorPlane(*plane);
        return 0;
    });
    scribe::set_default_handler("CAM.GeometryCiBuilder", 10, [](std::vector<JAM::Argument>& arguments) {
        GeometryCiBuilder* builder = GeometryCiOf(arguments);
        // Goes through the getter, so the stored tag is resolved and class-checked before it is
        // answered, while operations 3 to 7 hand out the stored tag as it is.
        return builder ? AnswerTag(arguments, 1, OM_ask_object_tag(builder->GetHoleBossGeom())) : 1;
    });
    scribe::set_default_handler("CAM.GeometryCiBuilder", 11, [](std::vector<JAM::Argument>& arguments) {
        GeometryCiBuilder* builder = GeometryCiOf(arguments);
        return builder ? AnswerTag(arguments, 1, OM_ask_object_tag(builder->GetCutVolumeGeom())) : 1;
    });
    return 0;
}();

FeatureGeomBuilder* FeatureGeomOf(std::vector<JAM::Argument>& arguments)
{
    const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, 0);
    return tag ? ObjectOfTag<FeatureGeomBuilder>(*tag, "Velkor::CamBuilder::FeatureGeomBuilder") : nullptr;
}

// "CAM.FeatureGeomBuilder" 2 (builder, material) stores the part material;
// 7 (builder, out tag) answers the group's geometry-block builder.
const int featureGeomJournal = [] {
    scribe::set_default_handler("CAM.FeatureGeomBuilder", 2, [](std::vector<JAM::Argument>& arguments) {
        FeatureGeomBuilder* builder = FeatureGeomOf(arguments);
        const OM::tag_t* material = scribe::argument<OM::tag_t>(arguments, 1);
        if (!builder || !material)
            return 1;
        builder->SetMaterial(*material);
        return 0;
    });
    scribe::set_default_handler("CAM.FeatureGeomBuilder", 7, [](std::vector<JAM::Argument>& arguments) {
        FeatureGeomBuilder* builder = FeatureGeomOf(arguments);
        // Asking can change the group: when no geometry-block builder is set, this call makes one
        // and keeps its tag.
        return builder ? AnswerTag(arguments, 1, OM_ask_object_tag(builder->HeldGeometryCiBuilder())) : 1;
    });
    return 0;
}();

} // namespace

bool Geometry::HasGeometry() const
{
    standin::record("Geometry::HasGeometry", standin::args(this), standin::arg_text(m_has));
    return m_has;
}

OM::tag_t GeometryCiBuilder::GetFloorPlane() const
{
    standin::record("GeometryCiBuilder::GetFloorPlane", standin::args(this), std::to_string(m_floorPlane));
    return m_floorPlane;
}

bool GeometryCiBuilder::GetAutoWallSelection() const
{
    const PropertyValue value = GetProperty("auto_wall_selection");
    const bool* on = std::get_if<bool>(&value);
    const int* number = std::get_if<int>(&value);
    // A stored bool decides alone, even when false. Otherwise a non-zero int counts as true, and a
    // value of another kind as false.
    const bool result = on ? *on : number && *number != 0;
    standin::record("GeometryCiBuilder::GetAutoWallSelection", standin::args(this), standin::arg_text(result));
    return result;
}

HoleBossGeom* GeometryCiBuilder::GetHoleBossGeom() const
{
    // Only the tag is kept, so the object is looked up and its class checked again on each call.
    return ObjectOfTag<HoleBossGeom>(m_holeBoss, "Velkor::CamBuilder::HoleBossGeom");
}

CutVolumeGeom* GeometryCiBuilder::GetCutVolumeGeom() const
{
    return ObjectOfTag<CutVolumeGeom>(m_cutVolume, "Velkor::CamBuilder::CutVolumeGeom");
}

void GeometryCiBuilder::SetHoleBossGeom(HoleBossGeom* geometry) { m_holeBoss = OM_ask_object_tag(geometry); }
void GeometryCiBuilder::SetCutVolumeGeom(CutVolumeGeom* geometry) { m_cutVolume = OM_ask_object_tag(geometry); }

void GeometryCiBuilder::SetMultiBladeBuilder(int which, JAX_BUILDER* builder)
{
    // An index outside 0 to 4 is ignored, and MultiBladeBuilder answers 0 for it, the same as for
    // an empty slot.
    if (which >= 0 && which < 5)
        m_multiBlade[which] = OM_ask_object_tag(builder);
}

OM::tag_t GeometryCiBuilder::MultiBladeBuilder(int which) const
{
    return which >= 0 && which < 5 ? m_multiBlade[which] : 0;
}

GeometryCiBuilder* FeatureGeomBuilder::GetGeometryCiBuilder() const
{
    return ObjectOfTag<GeometryCiBuilder>(m_geometryCi, "Velkor::CamBuilder::GeometryCiBuilder");
}

Geometry* FeatureGeomBuilder::GetGeometry(int type) const
{
    Geometry* found = nullptr;
    // The loop does not stop at a match, so the entry added last wins. With entries (1, A) and (1,
    // B), type 1 gives B; if B's tag no longer leads to a Geometry the result is null, not A.
    for (const auto& [geometryType, tag] : m_geometry)
        if (geometryType == type)
            found = ObjectOfTag<Geometry>(tag, "Velkor::CamBuilder::Geometry");
    standin::record("FeatureGeomBuilder::GetGeometry", standin::args(this, type), standin::describe(found));
    return found;
}

void FeatureGeomBuilder::SetGeometryCiBuilder(GeometryCiBuilder* builder) { m_geometryCi = OM_ask_object_tag(builder); }

GeometryCiBuilder* FeatureGeomBuilder::HeldGeometryCiBuilder()
{
    // A builder set from outside takes precedence over making one. Storing the new builder's tag
    // lets the const GetGeometryCiBuilder find it from then on.
    if (GeometryCiBuilder* held = GetGeometryCiBuilder())
        return held;
    // The offsets use parts 0 to 3 and the layout builder part 11 of the same m_parts, so a new
    // part needs a number outside these.
    constexpr int GeometryCiPart = 10;
    GeometryCiBuilder* made = m_parts.Get<GeometryCiBuilder>(GeometryCiPart, "Velkor::CamBuilder::GeometryCiBuilder");
    m_geometryCi = OM_ask_object_tag(made);
    return made;
}

LayoutCiBuilder* FeatureGeomBuilder::GetLayoutCiBuilder()
{
    constexpr int LayoutPart = 11;
    return m_parts.Get<LayoutCiBuilder>(LayoutPart, "Velkor::CamBuilder::LayoutCiBuilder");
}

InheritableDoubleBuilder* FeatureGeomBuilder::OffsetBuilder(int which)
{
    // The index is not checked here; the four public accessors pass 0 to 3. An offset the group
    // does not hold returns before its part is requested, so none is made for it.
    if (!m_offsetHeld[which])
        return nullptr;
    return m_parts.GetInheriting<InheritableDoubleBuilder>(which, "Velkor::CamBuilder::InheritableDoubleBuilder",
                                                           GetParamObject());
}

OM::tag_t FeatureGeomBuilder::GetMaterial() const
{
    standin::record("FeatureGeomBuilder::GetMaterial", standin::args(this), std::to_string(m_material));
    return m_material;
}

void FeatureGeomBuilder::SetMaterial(OM::tag_t material)
{
    standin::record("FeatureGeomBuilder::SetMaterial", standin::args(this, material));
    m_material = material;
}

void FeatureGeomBuilder::HoldOffsets(const std::vector<int>& which)
{
    // Clearing first makes the list replace the earlier choice. {0, 2} leaves part and check on,
    // blank and trim off; an empty list turns all four off, and numbers outside 0 to 3 are
    // skipped.
    for (bool& held : m_offsetHeld)
        held = false;
    for (int offset : which)
        if (offset >= 0 && offset < 4)
            m_offsetHeld[offset] = true;
}

void FeatureGeomBuilder::cascade_destroy()
{
    // Parts go first, while the group they belong to is still intact. Geometry objects from
    // SetGeometry are held by tag only and are not deleted here.
    m_parts.DeleteAll();
    ParamBuilder::cascade_destroy();
}

void FeatureGeomBuilder::SetGeometry(int type, Geometry* geometry)
{
    // Adds without replacing, so an earlier entry of the same type stays in the list and
    // GetGeometry passes over it.
    m_geometry.emplace_back(type, OM_ask_object_tag(geometry));
}

void CamPlane::SetPlane(OM::tag_t plane)
{
    standin::record("CamPlane::SetPlane", standin::args(this, plane));
    // Storing a plane does not set the modified flag; a caller that wants it set calls
    // MarkAsModified as well.
    m_plane = plane;
}

void CamPlane::MarkAsModified()
{
    standin::record("CamPlane::MarkAsModified", standin::args(this));
    m_modified = true;
}

} // namespace Velkor::CamBuilder

namespace Velkor::Cam {
void IpwFlowUtils::HighlightFacet(OM::tag_t facet)
{
    standin::record("IpwFlowUtils::HighlightFacet", standin::args(facet));
}
} // namespace Velkor::Cam
