/*
 * Implements the builders that edit a cutter's tracking points, the list builder over rows of
 * tags, and the solid entities a point can be picked on. AnswerTrackingBuilder gives a builder its
 * TRACKPOINT, LoadFromTrackpoint copies the point's values into the builder's fields, and the
 * setters then write both the field and the held point. Journal handlers installed during static
 * initialization route numbered operations to these getters and setters, answering 0 when done and
 * 1 for unusable arguments. Entity forms, edge types and the tags of the builders made share one
 * TrackingEntities object, which the reset hook empties.
 */
#include "artisan/TrackingBuilders.hxx"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "artisan/SurfaceRegionsBuilder.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "machina/Cutter.hxx"
#include "machina/Param.hxx"
#include "machina/Turning.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "vellum/Entities.hxx"
#include "vellum/EntityType.hxx"

namespace Velkor::CamBuilder {

namespace {

// Runs while globals are initialized; the int only gives the lambda a place to run. The second
// string names the parent class, and it has to match the C++ base class, because code that passes
// an is_a or class id check goes on to use the object as that type.
const int trackingBuildersRegistered = [] {
    OM::registry::add_host_class_of<SolidTrackingBuilder>("Velkor::CamBuilder::SolidTrackingBuilder",
                                                          "Velkor::CamBuilder::TrackpointBuilder");
    OM::registry::add_host_class_of<GenericTrackingBuilder>("Velkor::CamBuilder::GenericTrackingBuilder",
                                                            "Velkor::CamBuilder::SolidTrackingBuilder");
    return 0;
}();

// The solid entities a tracking point is picked on, and the builders the
// host made for tracking-point lists and rows (its own until the reset).
struct TrackingEntities {
    // A tag without an entry counts as form 0.
    std::map<OM::tag_t, int> forms;
    std::map<OM::tag_t, int> edgeTypes;
    // Kept as tags and not as pointers, so the reset can look each one up and pass over those that
    // no longer resolve to an object.
    std::vector<OM::tag_t> made;
};

// The function-local static is built on first use, so static initializers in any order can call
// this.
TrackingEntities& trackingEntities()
{
    static TrackingEntities entities;
    return entities;
}

const bool trackingEntitiesReset = [] {
    standin::on_reset([] {
        std::vector<OM::tag_t> made;
        // The list is taken out and the shared state emptied before anything is deleted, so the
        // loop walks a local vector that no call made during deletion can change through
        // trackingEntities().
        made.swap(trackingEntities().made);
        trackingEntities() = TrackingEntities{};
        for (OM::tag_t tag : made)
            if (OM::Object* object = OM_ask_object_of_tag(tag))
                OM_delete_object(object);
    });
    return true;
}();

} // namespace

// ---- list builder ---------------------------------------------------------------------

OM::Object* CamListBuilder::GetObject() const
{
    // The tag is resolved on every call and no pointer is kept, so a builder without an object
    // (tag 0) answers null.
    OM::Object* object = m_object ? OM_ask_object_of_tag(m_object) : nullptr;
    standin::record("CamListBuilder::GetObject", standin::args(this), standin::args(object));
    return object;
}

OM::tag_t CamListBuilder::GetTag(int index) const
{
    OM::Object* object = m_object ? OM_ask_object_of_tag(m_object) : nullptr;
    // Stays 0 when the held object is not a PARAM, so the caller gets the null tag and not an
    // unset value.
    OM::tag_t first = 0;
    if (OM::registry::is_a(object, "Velkor::PARAM"))
        PARAM_ask_tag_list(static_cast<PARAM*>(object), index, 1, &first);
    standin::record("CamListBuilder::GetTag", standin::args(this, index), standin::args(first));
    return first;
}

// Both outputs are cleared first, so a missing object, one that is not a PARAM, or an empty list
// leaves a count of 0 and a null array. A filled array comes from SM_alloc and nothing here keeps
// or frees it, so releasing it falls to the caller.
void CamListBuilder::GetTags(int index, int* count, OM::tag_t** tags) const
{
    *count = 0;
    *tags = nullptr;
    OM::Object* object = m_object ? OM_ask_object_of_tag(m_object) : nullptr;
    if (OM::registry::is_a(object, "Velkor::PARAM")) {
        auto* param = static_cast<PARAM*>(object);
        // The first call passes no buffer and only learns how many tags follow from index; the
        // second one fills an array of exactly that size.
        const int found = PARAM_ask_tag_list(param, index, 0, nullptr);
        if (found > 0) {
            *tags = static_cast<OM::tag_t*>(SM_alloc(static_cast<std::size_t>(found) * sizeof(OM::tag_t)));
            *count = PARAM_ask_tag_list(param, index, found, *tags);
        }
    }
    standin::record("CamListBuilder::GetTags", standin::args(this, index), standin::args(*count));
}

CamListBuilder* CamListBuilderFactory::Create(PARAM* object)
{
    auto* builder = host_create<CamListBuilder>("Velkor::CamBuilder::CamListBuilder");
    builder->SetObject(object);
    // Entering the tag in made is what gets this builder deleted at the next reset.
    trackingEntities().made.push_back(OM_ask_object_tag(builder));
    standin::record("CamListBuilderFactory::Create", standin::args(object), standin::args(builder));
    return builder;
}

// ---- tracking points ------------------------------------------------------------------

const char* TrackpointBuilder::GetTrackingName() const
{
    standin::record("TrackpointBuilder::GetTrackingName", standin::args(this), standin::args(m_name));
    // Points into m_name, so the text is good only until the name is set or loaded again or the
    // builder goes away.
    return m_name.c_str();
}

int TrackpointBuilder::GetAdjustRegister() const
{
    standin::record("TrackpointBuilder::GetAdjustRegister", standin::args(this), standin::args(m_adjust));
    return m_adjust;
}

int TrackpointBuilder::GetCutcomRegister() const
{
    standin::record("TrackpointBuilder::GetCutcomRegister", standin::args(this), standin::args(m_cutcom));
    return m_cutcom;
}

// Null both when no point is set and when the tag resolves to something other than a TRACKPOINT.
// The setters rely on this to skip the write to the point and change just their own field.
TRACKPOINT* TrackpointBuilder::HeldTrackpoint() const
{
    OM::Object* object = m_point ? OM_ask_object_of_tag(m_point) : nullptr;
    return OM::registry::is_a(object, "Velkor::TRACKPOINT") ? static_cast<TRACKPOINT*>(object) : nullptr;
}

void TrackpointBuilder::SetTrackingName(const char* name)
{
    // A null name is stored as empty text, since a std::string must not be assigned from a null
    // pointer.
    m_name = name ? name : "";
    if (TRACKPOINT* point = HeldTrackpoint())
        point->SetName(m_name.c_str());
}

void TrackpointBuilder::SetAdjustRegister(int value)
{
    // The field is written first and without condition, so the value can be read back even when no
    // point is held.
    m_adjust = value;
    if (TRACKPOINT* point = HeldTrackpoint())
        point->solid().adjust = value;
}

void TrackpointBuilder::SetCutcomRegister(int value)
{
    m_cutcom = value;
    if (TRACKPOINT* point = HeldTrackpoint())
        point->solid().cutcom = value;
}

// Overwrites the fields with the point's values, so anything set before the load is lost. Without
// a held point the fields keep what they had.
void TrackpointBuilder::LoadFromTrackpoint()
{
    if (const TRACKPOINT* point = HeldTrackpoint()) {
        m_name = point->AskName();
        m_adjust = point->solid().adjust;
        m_cutcom = point->solid().cutcom;
    }
}

void TrackpointBuilder::DiscardTrackpoint()
{
    standin::record("TrackpointBuilder::DiscardTrackpoint", standin::args(this));
    // Counts every call, whether or not a point was held.
    ++m_discards;
    SetTrackpoint(nullptr);
}

double SolidTrackingBuilder::GetOffset(int axis) const
{
    // An axis outside 0 to 2 reads as 0.0 and is still recorded, while SetOffset drops such an
    // axis without a record or an error.
    const double value = axis >= 0 && axis < 3 ? m_offsets[axis] : 0.0;
    standin::record("SolidTrackingBuilder::GetOffset", standin::args(this, axis), standin::args(value));
    return value;
}

void SolidTrackingBuilder::SetOffset(int axis, double value)
{
    if (axis < 0 || axis >= 3)
        return;
    m_offsets[axis] = value;
    if (TRACKPOINT* point = HeldTrackpoint())
        point->solid().offsets[axis] = value;
}

void SolidTrackingBuilder::LoadFromTrackpoint()
{
    // The base loads the name and the two registers; the offsets and the picked entity are added
    // after it. Both steps look up the held point themselves, so without one neither changes
    // anything.
    TrackpointBuilder::LoadFromTrackpoint();
    if (const TRACKPOINT* point = HeldTrackpoint()) {
        std::copy(point->solid().offsets, point->solid().offsets + 3, m_offsets);
        m_location = point->solid().entity;
    }
}

OM::tag_t SolidTrackingBuilder::GetTPLocationTag() const
{
    standin::record("SolidTrackingBuilder::GetTPLocationTag", standin::args(this), standin::args(m_location));
    return m_location;
}

// Writes the pick through to the held point at once; an entity of 0 clears it.
void SolidTrackingBuilder::SetTPLocationTag(OM::tag_t entity)
{
    standin::record("SolidTrackingBuilder::SetTPLocationTag", standin::args(this, entity));
    m_location = entity;
    if (TRACKPOINT* point = HeldTrackpoint())
        point->solid().entity = entity;
}

// ---- row builders ---------------------------------------------------------------------

int AnswerTrackingBuilder(std::vector<JAM::Argument>& arguments,
                          const std::function<SolidTrackingBuilder*(CUTTER* tool)>& make)
{
    // Looked up on the first call and then kept, so the lookup does not run during static
    // initialization.
    static const int toolClass = OM_ask_class_id("Velkor::CUTTER");
    auto* tool = scribe::object_argument<CUTTER>(arguments, toolClass);
    const OM::tag_t* pointTag = scribe::argument<OM::tag_t>(arguments, 1);
    // An out argument holds a pointer to the caller's variable, so both the argument and the
    // pointer inside it are tested before anything is written. The handlers below follow the same
    // pattern.
    OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, 2);
    if (!tool || !pointTag || !out || !*out)
        return 1;
    TRACKPOINT* point = nullptr;
    // A nonzero tag has to resolve to a TRACKPOINT. This is settled before make runs, so a refused
    // call leaves no builder behind.
    if (*pointTag) {
        OM::Object* object = OM_ask_object_of_tag(*pointTag);
        if (!OM::registry::is_a(object, "Velkor::TRACKPOINT"))
            return 1;
        point = static_cast<TRACKPOINT*>(object);
    } else {
        // Tag 0 asks for a new, unnamed point. The tool is not passed along, so this function does
        // not attach the point to it.
        point = machina::make_trackpoint("", 0.0, 0.0);
    }
    SolidTrackingBuilder* builder = make(tool);
    // The point has to be set before the load, because LoadFromTrackpoint reads through
    // HeldTrackpoint. make must return a builder, as its result is used without a test.
    builder->SetTrackpoint(point);
    builder->LoadFromTrackpoint();
    trackingEntities().made.push_back(OM_ask_object_tag(builder));
    **out = OM_ask_object_tag(builder);
    return 0;
}

// ---- journal --------------------------------------------------------------------------

namespace {

// Turns the leading builder argument into a typed pointer; callers test it for null and answer 1.
template <class Builder>
Builder* TrackingJournalBuilder(std::vector<JAM::Argument>& arguments, const char* className)
{
    return scribe::object_argument<Builder>(arguments, OM_ask_class_id(className));
}

void InstallTrackpointOperations()
{
    const char* const name = "CAM.TrackpointBuilder";
    const char* const cls = "Velkor::CamBuilder::TrackpointBuilder";
    // cls is captured by value. It points to a string literal, which lives as long as the program,
    // so the handler can keep it after this function returns.
    scribe::set_default_handler(name, 1, [cls](std::vector<JAM::Argument>& arguments) {
        auto* builder = TrackingJournalBuilder<TrackpointBuilder>(arguments, cls);
        std::string* const* out = scribe::argument<std::string*>(arguments, 1);
        if (!builder || !out || !*out)
            return 1;
        **out = builder->GetTrackingName();
        return 0;
    });
    scribe::set_default_handler(name, 2, [cls](std::vector<JAM::Argument>& arguments) {
        auto* builder = TrackingJournalBuilder<TrackpointBuilder>(arguments, cls);
        const char* text = scribe::text_argument(arguments, 1);
        if (!builder || !text)
            return 1;
        builder->SetTrackingName(text);
        return 0;
    });
    // Pairs a register's getter and setter with the number of its read operation; the write
    // operation is always the next number. Adjust therefore gets 3 and 4, cutcom 5 and 6.
    struct Register {
        int read;
        int (TrackpointBuilder::*get)() const;
        void (TrackpointBuilder::*set)(int);
    };
    for (const Register& reg : {Register{3, &TrackpointBuilder::GetAdjustRegister, &TrackpointBuilder::SetAdjustRegister},
                                Register{5, &TrackpointBuilder::GetCutcomRegister, &TrackpointBuilder::SetCutcomRegister}}) {
        // reg is captured as a copy, because the list the loop walks is gone once the loop ends.
        scribe::set_default_handler(name, reg.read, [cls, reg](std::vector<JAM::Argument>& arguments) {
            auto* builder = TrackingJournalBuilder<TrackpointBuilder>(arguments, cls);
            int* const* out = scribe::argument<int*>(arguments, 1);
            if (!builder || !out || !*out)
                return 1;
            **out = (builder->*reg.get)();
            return 0;
        });
        scribe::set_default_handler(name, reg.read + 1, [cls, reg](std::vector<JAM::Argument>& arguments) {
            auto* builder = TrackingJournalBuilder<TrackpointBuilder>(arguments, cls);
            const int* value = scribe::argument<int>(arguments, 1);
            if (!builder || !value)
                return 1;
            (builder->*reg.set)(*value);
            return 0;
        });
    }
}

void InstallSolidTrackingOperations()
{
    const char* const name = "CAM.SolidTrackingBuilder";
    const char* const cls = "Velkor::CamBuilder::SolidTrackingBuilder";
    // Each axis takes an odd number for reading and the following even one for writing: axis 1
    // gives 2 * 1 + 1 = 3 and 2 * 1 + 2 = 4. Changing the formula would renumber the journal
    // operations the header lists.
    for (int axis = 0; axis < 3; ++axis) {
        scribe::set_default_handler(name, 2 * axis + 1, [cls, axis](std::vector<JAM::Argument>& arguments) {
            auto* builder = TrackingJournalBuilder<SolidTrackingBuilder>(arguments, cls);
            double* const* out = scribe::argument<double*>(arguments, 1);
            if (!builder || !out || !*out)
                return 1;
            **out = builder->GetOffset(axis);
            return 0;
        });
        scribe::set_default_handler(name, 2 * axis + 2, [cls, axis](std::vector<JAM::Argument>& arguments) {
            auto* builder = TrackingJournalBuilder<SolidTrackingBuilder>(arguments, cls);
            const double* value = scribe::argument<double>(arguments, 1);
            if (!builder || !value)
                return 1;
            builder->SetOffset(axis, *value);
            return 0;
        });
    }
    scribe::set_default_handler(name, 7, [cls](std::vector<JAM::Argument>& arguments) {
        auto* builder = TrackingJournalBuilder<SolidTrackingBuilder>(arguments, cls);
        OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, 1);
        if (!builder || !out || !*out)
            return 1;
        **out = builder->GetTPLocationTag();
        return 0;
    });
}

// A builder on the tool's tracking point of the tag, or on a new one.
void InstallGenericTrackingCreation()
{
    scribe::set_default_handler("CAM.Tool", 2, [](std::vector<JAM::Argument>& arguments) {
        return AnswerTrackingBuilder(arguments, [](CUTTER* tool) {
            auto* builder = host_create<GenericTrackingBuilder>("Velkor::CamBuilder::GenericTrackingBuilder");
            // Only the tool's tag is stored here; AnswerTrackingBuilder then sets the point, loads
            // it and registers the builder for the reset.
            builder->SetToolTag(OM_ask_object_tag(tool));
            return builder;
        });
    });
}

const bool solidTrackingJournal = [] {
    InstallTrackpointOperations();
    InstallSolidTrackingOperations();
    InstallGenericTrackingCreation();
    return true;
}();

} // namespace

} // namespace Velkor::CamBuilder

// ---- entities -------------------------------------------------------------------------

int OBJ_ask_solid_form(Velkor::OM::tag_t entity)
{
    const auto& forms = Velkor::CamBuilder::trackingEntities().forms;
    // Uses find and not operator[], so asking about an unknown entity adds no entry.
    const auto found = forms.find(entity);
    const int form = standin::next_answer("OBJ_ask_solid_form", found == forms.end() ? 0 : found->second);
    standin::record("OBJ_ask_solid_form", standin::args(entity), standin::args(form));
    return form;
}

// Answers from the stored types alone, without the scripted answer that OBJ_ask_solid_form
// consults.
int PX_edge_ask_type(Velkor::OM::tag_t edge)
{
    const auto& types = Velkor::CamBuilder::trackingEntities().edgeTypes;
    const auto found = types.find(edge);
    const int type = found == types.end() ? 0 : found->second;
    standin::record("PX_edge_ask_type", standin::args(edge), standin::args(type));
    return type;
}

namespace artisan {

Velkor::OM::tag_t make_tracking_point_entity(const std::string& name)
{
    const Velkor::OM::tag_t point = vellum::make_entity(name, OBJ_POINT_TYPE, 0);
    vellum::set_entity_type(point, OBJ_POINT_TYPE);
    return point;
}

// Builds from the top down, since the face needs the body's tag and each edge the face's. With the
// name "cap" and two edge types it makes "cap-body", "cap", "cap-edge1" and "cap-edge2"; an empty
// edgeTypes gives a face without edges.
Velkor::OM::tag_t make_tracking_face(const std::string& name, int form, const std::vector<int>& edgeTypes)
{
    const Velkor::OM::tag_t body = make_region_body(name + "-body");
    const Velkor::OM::tag_t face = make_region_face(name, body);
    set_solid_form(face, form);
    for (std::size_t i = 0; i < edgeTypes.size(); ++i)
        set_edge_type(make_region_edge(name + "-edge" + std::to_string(i + 1), face, 0), edgeTypes[i]);
    return face;
}

// Setting a form again replaces the earlier one, and the next reset forgets it.
void set_solid_form(Velkor::OM::tag_t entity, int form) { Velkor::CamBuilder::trackingEntities().forms[entity] = form; }

void set_edge_type(Velkor::OM::tag_t edge, int type) { Velkor::CamBuilder::trackingEntities().edgeTypes[edge] = type; }

} // namespace artisan
