/*
 * Edits a tracking point picked on a tool's solid, through one selection field and three offset
 * fields. implement_init makes the fields from the builder, update() carries edits back to it, and
 * DisplayTP reads the builder again into the fields. Offsets pass through journalled operations
 * both ways, while the location is journalled only when DisplayTP reads it. filter() and update()
 * put a pick through the same IsSelectionValid test, so what the field lets through is judged
 * alike when it is stored.
 */
#include "tools/CamUI_SolidTracking.hxx"

#include <vector>

#include "artisan/SurfaceRegionsBuilder.hxx"
#include "artisan/TrackingBuilders.hxx"
#include "blocks/Selection.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "tools/CamUI_TrackpointJournal.hxx"
#include "vellum/EntityType.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* SolidTrackingInterface = "CAM.SolidTrackingBuilder";

// The codes pair up: an offset's write is its read plus one, as in ReadY 3 and WriteY 4. The
// location has a read code and no write.
struct SolidTrackingOperations {
    static constexpr int WriteX = 2;
    static constexpr int WriteY = 4;
    static constexpr int WriteZ = 6;
    static constexpr int ReadX = 1;
    static constexpr int ReadY = 3;
    static constexpr int ReadZ = 5;
    static constexpr int ReadLocation = 7;
};

// The selection mask of the tracking point's pick.
constexpr int SolidTrackingSelectionMask = 4;

// A face whose one edge is circular gives its centre.
bool SolidTrackingFaceHasOneCircularEdge(Velkor::OM::tag_t face)
{
    // The count matters as well as the type: a plain disc passes, but a disc with a hole has two
    // edges and fails, since either circle could be meant.
    const std::vector<Velkor::OM::tag_t> edges = PX_face_ask_edges(face);
    return edges.size() == 1 && PX_edge_ask_type(edges.front()) == EDGE_TYPE_CIRCLE;
}

// The offset the builder of `tag` holds, through its journalled read; a
// refused read is reported and the field opens on 0.
double ReadSolidTrackingOffset(const Velkor::UICOMP* panel, Velkor::OM::tag_t tag, int read)
{
    double value = 0.0;
    // The operation fills value through the pointer. After a refusal 0.0 is returned outright, so
    // nothing the call may have left in value reaches the field.
    if (!AcceptedOrReported(panel, Journalled(SolidTrackingInterface)->Call(read, {tag, &value})))
        return 0.0;
    return value;
}

} // namespace

// The class is checked before the static_cast, which checks nothing itself. The result is null
// when the check fails, and callers must test it.
Velkor::CamBuilder::SolidTrackingBuilder* SolidTracking::GetSolidTrackingBuilder()
{
    Velkor::JAX_BUILDER* builder = GetBuilder();
    return IsA(builder, Velkor::CamBuilder::SolidTrackingBuilderClassId)
               ? static_cast<Velkor::CamBuilder::SolidTrackingBuilder*>(builder)
               : nullptr;
}

void SolidTracking::implement_init(Velkor::OM::MethodicObject*)
{
    // Without a solid tracking builder none of the fields is made here, which is why the other
    // methods test them for null before use.
    Velkor::CamBuilder::SolidTrackingBuilder* builder = GetSolidTrackingBuilder();
    if (!builder)
        return;
    set_m_location(Velkor::UICOMP_selectionFactory::Create(false, "select_point", "Select Tracking Point"));
    SEL_filter_s* entities = m_location->ask_filter();
    ::SEL_enable_all_faces(entities, 1);
    // The count passed with this array must equal its length, so a further type means changing
    // both.
    const int pointTypes[] = {OBJ_POINT_TYPE, OBJ_ARC_TYPE};
    ::SEL_enable_rm_types(entities, 2, pointTypes);
    ::SEL_enable_all_edges(entities, 0);
    Velkor::SEL_set_mask(m_location, SolidTrackingSelectionMask);
    m_location->set_label("Select Tracking Point");
    // Tag 0 stands for no location yet, and the field then opens empty.
    if (const Velkor::OM::tag_t location = builder->GetTPLocationTag())
        m_location->insert(location);
    m_location->set_cue("Select Tracking Point Geometry");
    const Velkor::OM::tag_t tag = OM_ask_object_tag(builder);
    set_m_trackingXOff(Velkor::UICOMP_doubleFactory::Create(
        "X Offset", ReadSolidTrackingOffset(this, tag, SolidTrackingOperations::ReadX), 0));
    set_m_trackingYOff(Velkor::UICOMP_doubleFactory::Create(
        "Y Offset", ReadSolidTrackingOffset(this, tag, SolidTrackingOperations::ReadY), 0));
    set_m_trackingZOff(Velkor::UICOMP_doubleFactory::Create(
        "Z Offset", ReadSolidTrackingOffset(this, tag, SolidTrackingOperations::ReadZ), 0));
}

// With acceptAny the base class's answer is final. Without it the entity type alone decides: arcs
// pass, points follow allowPoints, and solid entities go on to a test of their form.
bool SolidTracking::IsSelectionValid(Velkor::OM::tag_t entity, int acceptAny, bool allowPoints)
{
    if (entity == 0)
        return false;
    const bool base = Trackpoint::IsSelectionValid(entity, acceptAny, allowPoints);
    if (acceptAny)
        return base;
    switch (OBJ_ask_entity_type(entity)) {
    case OBJ_POINT_TYPE: return allowPoints;
    case OBJ_ARC_TYPE: return true;
    case OBJ_SOLID_BODY_TYPE:
        // A sphere or torus has a centre of its own, so the form is enough. A plane needs its
        // single circular edge to supply one, and other forms, such as a cylinder, fall to the
        // default and are refused.
        switch (OBJ_ask_solid_form(entity)) {
        case SOLID_FORM_SPHERE:
        case SOLID_FORM_TORUS: return true;
        case SOLID_FORM_PLANE: return SolidTrackingFaceHasOneCircularEdge(entity);
        default: return false;
        }
    default: return false;
    }
}

bool SolidTracking::filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate)
{
    // Fields other than the location pass this test untouched. For the location field a null
    // candidate is refused before it can be dereferenced.
    const bool valid = field != m_location || !m_location || (candidate && IsSelectionValid(*candidate, false, true));
    // Called on its own line so that the base filter runs even when the test above has already
    // failed; inside the && it would be skipped.
    const bool host = Trackpoint::filter(field, candidate);
    return valid && host;
}

Velkor::OM::UpdateResult SolidTracking::update()
{
    const Velkor::OM::tag_t tag = OM_ask_object_tag(GetBuilder());
    // A location event is settled completely in this block, and the offsets are not looked at in
    // that call.
    if (m_location && m_location->ask_event()) {
        std::vector<Velkor::SEL_object_s> picked;
        m_location->ask_last_selected(&picked, nullptr);
        Velkor::CamBuilder::SolidTrackingBuilder* builder = GetSolidTrackingBuilder();
        if (picked.empty() || !builder)
            return Velkor::OM::UpdateNotHandled;
        // Only the last entry of the reported picks is judged and stored.
        const Velkor::OM::tag_t entity = picked.back().tag;
        if (!IsSelectionValid(entity, false, true)) {
            // The refused pick is taken out again, so the field does not show an entity that the
            // builder was never given.
            m_location->remove(entity);
            return Velkor::OM::UpdateNotHandled;
        }
        // The host offers no journalled write of the location.
        builder->SetTPLocationTag(entity);
        return Velkor::OM::UpdateHandled;
    }
    // Pairs an offset field with its write code. The first field that reports an event is written
    // and decides the result; the base update runs only when none does.
    const struct {
        Velkor::UICOMP_double* field;
        int write;
    } offsets[] = {{m_trackingXOff, SolidTrackingOperations::WriteX},
                   {m_trackingYOff, SolidTrackingOperations::WriteY},
                   {m_trackingZOff, SolidTrackingOperations::WriteZ}};
    for (const auto& offset : offsets)
        if (offset.field && offset.field->ask_event())
            return WriteJournalledValue(SolidTrackingInterface, offset.write, tag, offset.field)
                       ? Velkor::OM::UpdateHandled
                       : Velkor::OM::UpdateNotHandled;
    return Trackpoint::update();
}

void SolidTracking::ClearParentBuilders()
{
    Trackpoint::ClearParentBuilders();
    // The casts give the braced list a single element type, which the loop needs because the
    // fields are of different pointer types.
    for (Velkor::UICOMP* field : {static_cast<Velkor::UICOMP*>(m_location), static_cast<Velkor::UICOMP*>(m_trackingXOff),
                                  static_cast<Velkor::UICOMP*>(m_trackingYOff),
                                  static_cast<Velkor::UICOMP*>(m_trackingZOff)})
        if (field)
            field->set_parent_builder(nullptr, nullptr);
}

void SolidTracking::DisplayTP()
{
    if (!GetBuilder())
        return;
    const Velkor::OM::tag_t tag = OM_ask_object_tag(GetBuilder());
    Velkor::OM::tag_t location = 0;
    // The field is emptied only after an accepted read, so a refused one leaves the shown pick
    // alone. An accepted location of 0 leaves the field empty.
    if (m_location &&
        AcceptedOrReported(
            this, Journalled(SolidTrackingInterface)->Call(SolidTrackingOperations::ReadLocation, {tag, &location}))) {
        m_location->remove_all();
        if (location)
            m_location->insert(location);
    }
    ShowJournalledValue(SolidTrackingInterface, SolidTrackingOperations::ReadX, tag, m_trackingXOff);
    ShowJournalledValue(SolidTrackingInterface, SolidTrackingOperations::ReadY, tag, m_trackingYOff);
    ShowJournalledValue(SolidTrackingInterface, SolidTrackingOperations::ReadZ, tag, m_trackingZOff);
    Trackpoint::DisplayTP();
}

void* SolidTracking::AskNullObject() { return nullptr; }

} // namespace Velkor::CamUI
