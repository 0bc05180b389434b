/*
 * Implements in-path events for a wire-EDM boundary, from creation through journal calls to
 * deletion. The boundary makes ownerless events, remembers their tags and passes them its param
 * and event-set setting; putting them in the journal list is a separate step. Each event keeps its
 * placement in properties that widgets can also write, makes its event set on demand and checks
 * its own completeness. Tags rather than pointers link most objects, so deletion looks each one up
 * again and skips those that no longer resolve. The helpers at the end build named paths and
 * ready-filled events.
 */
#include "artisan/InPathEventBuilders.hxx"

#include <string_view>

#include "artisan/ObjectList.hxx"
#include "artisan/PostEvents.hxx"
#include "artisan/Ude.hxx"
#include "artisan/WedmBoundaryBuilders.hxx"
#include "blocks/PointConstruct.hxx"
#include "kernos/Registry.hxx"
#include "machina/WedmGeometry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

int PATH_udeClassId = 0;

namespace {

// The id is 0 until this initializer has run, so code that runs earlier during static
// initialization must not rely on it.
const int pathUdeClass = [] {
    PATH_udeClassId = OM::registry::add_host_class_of<PATH_ude>("Velkor::PATH_ude", "Velkor::PATH_event");
    return PATH_udeClassId;
}();

} // namespace

} // namespace Velkor

namespace Velkor::CamBuilder {

namespace {

const int inPathEventClass = OM::registry::add_host_class_of<InPathEventDataBuilder>(
    "Velkor::CamBuilder::InPathEventDataBuilder", "Velkor::CamBuilder::CamBuilder");

// The path of named events that make_named_event_path hands out: it deletes
// the events it was made with.
class NamedEventPath : public UdePath {
public:
    // Keeps the tag, not the pointer, so an event deleted elsewhere is simply not found when the
    // path is destroyed.
    void Keep(Ude* event) { m_kept.push_back(OM_ask_object_tag(event)); }
    void cascade_destroy() override
    {
        // The tags move to a local vector first, so m_kept is already empty while the deletions
        // run and nothing can be deleted from it twice.
        std::vector<OM::tag_t> kept;
        kept.swap(m_kept);
        for (OM::tag_t tag : kept)
            if (OM::Object* event = OM_ask_object_of_tag(tag))
                OM_delete_object(event);
        UdePath::cascade_destroy();
    }

protected:
    NamedEventPath(int memoryType, void* owner) : UdePath(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    std::vector<OM::tag_t> m_kept;
};

const int namedPathClass = OM::registry::add_host_class_of<NamedEventPath>("Velkor::CamBuilder::NamedEventPath",
                                                                           "Velkor::CamBuilder::UdePath");

// Answers `object`'s tag through the output tag at `at`; 1 without either.
int in_path_answer_tag(std::vector<JAM::Argument>& arguments, std::size_t at, OM::Object* object)
{
    // The argument is itself a pointer to the caller's tag, so both the argument's presence and
    // the pointer it holds are checked before writing.
    OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, at);
    if (!out || !*out)
        return 1;
    **out = object ? OM_ask_object_tag(object) : 0;
    // A null object writes tag 0 and still reports 1. Operation 11 below does not use this helper
    // because there a missing set counts as success.
    return object ? 0 : 1;
}

const int inPathJournal = [] {
    scribe::set_default_handler("CAM.WedmCustomBoundaryDataBuilder", 3, [](std::vector<JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<WedmCustomBoundaryDataBuilder>(
            arguments, OM_ask_class_id("Velkor::CamBuilder::WedmCustomBoundaryDataBuilder"));
        return in_path_answer_tag(arguments, 1, builder ? builder->GetInPathEventList() : nullptr);
    });
    // The output is checked before the event is made. CreateInPathEvent has a lasting effect, and
    // without this check a call that fails for want of an output would still leave a new event
    // with the boundary.
    scribe::set_default_handler("CAM.WedmCustomBoundaryDataBuilder", 4, [](std::vector<JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<WedmCustomBoundaryDataBuilder>(
            arguments, OM_ask_class_id("Velkor::CamBuilder::WedmCustomBoundaryDataBuilder"));
        OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, 1);
        if (!builder || !out || !*out)
            return 1;
        return in_path_answer_tag(arguments, 1, builder->CreateInPathEvent());
    });
    // No set offered: done, with no set.
    scribe::set_default_handler("CAM.InPathEventDataBuilder", 11, [](std::vector<JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<InPathEventDataBuilder>(arguments, inPathEventClass);
        OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, 1);
        if (!builder || !out || !*out)
            return 1;
        UdeSet* set = builder->EventSet();
        **out = set ? OM_ask_object_tag(set) : 0;
        return 0;
    });
    return 0;
}();

} // namespace

// Accepts whichever type the property holds: a logical becomes 1 or 0, a double is cut toward zero
// (2.9 gives 2), and anything else gives 0. An event with no properties set therefore reads as
// pass 0, method AtPoint and point tag 0.
int InPathEventDataBuilder::IntegerProperty(const char* name) const
{
    const PropertyValue value = GetProperty(name);
    if (const int* integer = std::get_if<int>(&value))
        return *integer;
    if (const bool* logical = std::get_if<bool>(&value))
        return *logical ? 1 : 0;
    if (const double* number = std::get_if<double>(&value))
        return static_cast<int>(*number);
    return 0;
}

int InPathEventDataBuilder::GetPass() const { return IntegerProperty(PassProperty); }

void InPathEventDataBuilder::SetPass(int pass)
{
    standin::record("InPathEventDataBuilder::SetPass", standin::args(this, pass));
    SetProperty(PassProperty, pass);
}

int InPathEventDataBuilder::GetMethod() const { return IntegerProperty(MethodProperty); }

void InPathEventDataBuilder::SetMethod(int method)
{
    standin::record("InPathEventDataBuilder::SetMethod", standin::args(this, method));
    SetProperty(MethodProperty, method);
}

double InPathEventDataBuilder::GetDistance() const
{
    // An integer is widened, so a stored 5 reads as 5.0. A logical is not converted here, unlike
    // in IntegerProperty, and gives 0.0.
    const PropertyValue value = GetProperty(DistanceProperty);
    if (const double* number = std::get_if<double>(&value))
        return *number;
    if (const int* integer = std::get_if<int>(&value))
        return *integer;
    return 0.0;
}

void InPathEventDataBuilder::SetDistance(double distance)
{
    standin::record("InPathEventDataBuilder::SetDistance", standin::args(this, distance));
    SetProperty(DistanceProperty, distance);
}

// The tag is stored as an int property, so it is cast here on the way out and in SetPoint on the
// way in.
OM::tag_t InPathEventDataBuilder::GetPoint() const { return static_cast<OM::tag_t>(IntegerProperty(PointProperty)); }

void InPathEventDataBuilder::SetPoint(OM::tag_t point)
{
    standin::record("InPathEventDataBuilder::SetPoint", standin::args(this, point));
    SetProperty(PointProperty, static_cast<int>(point));
}

void InPathEventDataBuilder::SetUdeSet(OM::tag_t path)
{
    standin::record("InPathEventDataBuilder::SetUdeSet", standin::args(this, path));
    m_udeSet = path;
}

// The param is borrowed: it is used for the pass limit and handed to the event set, but not
// deleted with the event.
void InPathEventDataBuilder::SetParamObject(PARAM* param)
{
    standin::record("InPathEventDataBuilder::SetParamObject", standin::args(this, param));
    m_param = param;
}

// Reports only the first problem found, in the order place, then pass. Every method other than
// AtPoint is judged by its distance, so method 1 with distance -2 and pass -1 answers 2, not 3.
// Pass 0 is valid, and the upper limit is tested only when a param is set: with 4 passes in the
// operation, pass 5 answers 3, but without a param it is accepted.
int InPathEventDataBuilder::CheckValidity() const
{
    int answer = Complete;
    if (GetMethod() == AtPoint && !blocks::is_point(GetPoint()))
        answer = MissingPoint;
    else if (GetMethod() != AtPoint && GetDistance() < 0.0)
        answer = NegativeDistance;
    else if (GetPass() < 0 || (m_param && GetPass() > WEOP__ask_num_passes(m_param)))
        answer = PassOutOfRange;
    standin::record("InPathEventDataBuilder::CheckValidity", standin::args(this), std::to_string(answer));
    return answer;
}

UdeSet* InPathEventDataBuilder::EventSet()
{
    // Withdrawing the offer hides a set that was already made without deleting it; offering again
    // returns that same set.
    if (!m_setOffered)
        return nullptr;
    // The set receives the param held at this moment and the whole catalogue once, when it is
    // made. Later calls return it unchanged.
    if (!m_set) {
        m_set = artisan::make_event_set();
        m_set->SetParamObject(m_param);
        for (const auto& [name, label] : artisan::in_path_event_catalogue())
            m_set->AddAvailable(name.c_str(), label.c_str());
    }
    return m_set;
}

// Ties a widget's attribute name to the property it writes, for example "m_distance" to
// "distance", so that the getters see what the widget stored. A null or unknown attribute gives
// null.
const char* InPathEventDataBuilder::WidgetProperty(const char* attributeName) const
{
    static constexpr struct {
        std::string_view attribute;
        const char* property;
    } bound[] = {{"m_pass", PassProperty},
                 {"m_method", MethodProperty},
                 {"m_distance", DistanceProperty},
                 {"m_point", PointProperty}};
    // The null test must come before the comparison, because a string_view cannot be compared with
    // a null pointer.
    for (const auto& entry : bound)
        if (attributeName && entry.attribute == attributeName)
            return entry.property;
    return nullptr;
}

// The event set goes with the event (and with it the path it made), and so
// does a path made for the event.
void InPathEventDataBuilder::cascade_destroy()
{
    UdeSet* set = m_set;
    m_set = nullptr;
    if (set && OM::registry::is_live(set))
        OM_delete_object(set);
    // The lookup follows the set's deletion, as that may have removed the path already. Only a
    // path owned by this event is deleted; one that belongs to another object is merely let go.
    if (OM::Object* path = OM_ask_object_of_tag(m_udeSet); path && path->GetOwner() == this)
        OM_delete_object(path);
    m_udeSet = 0;
    CamBuilder::cascade_destroy();
}

// ---- the boundary's events ----------------------------------------------------------

UICOMPJA_list* WedmCustomBoundaryDataBuilder::GetInPathEventList()
{
    if (!m_inPathEvents) {
        m_inPathEvents = artisan::make_object_list();
        m_inPathEvents->set_takes_row_builders(true);
    }
    return m_inPathEvents;
}

// The event is created without an owner, so the tag in m_madeEvents is what lets the boundary
// delete it later, whether or not it ever enters the list. Param and event-set setting are copied
// now; only the latter is passed on to existing events afterwards.
InPathEventDataBuilder* WedmCustomBoundaryDataBuilder::CreateInPathEvent()
{
    auto* event = static_cast<InPathEventDataBuilder*>(OM::registry::create(inPathEventClass, 1, nullptr));
    event->SetParamObject(m_param);
    event->set_event_set_offered(m_eventSetsOffered);
    m_madeEvents.push_back(OM_ask_object_tag(event));
    standin::record("WedmCustomBoundaryDataBuilder::CreateInPathEvent", standin::args(this), standin::describe(event));
    return event;
}

void WedmCustomBoundaryDataBuilder::set_in_path_event_sets_offered(bool offered)
{
    // The stored flag serves events still to be made and the loop updates those already made. A
    // tag that no longer resolves yields null from the cast and is skipped.
    m_eventSetsOffered = offered;
    for (OM::tag_t tag : m_madeEvents)
        if (auto* event = dynamic_cast<InPathEventDataBuilder*>(OM_ask_object_of_tag(tag)))
            event->set_event_set_offered(offered);
}

// Deletes every event made here, listed or not, and then the list. Both members end up empty, so a
// second call does nothing and GetInPathEventList would make a fresh list.
void WedmCustomBoundaryDataBuilder::DestroyInPathEvents()
{
    std::vector<OM::tag_t> made;
    made.swap(m_madeEvents);
    for (OM::tag_t tag : made)
        if (OM::Object* event = OM_ask_object_of_tag(tag))
            OM_delete_object(event);
    if (m_inPathEvents && OM::registry::is_live(m_inPathEvents))
        OM_delete_object(m_inPathEvents);
    m_inPathEvents = nullptr;
}

} // namespace Velkor::CamBuilder

namespace artisan {

// Built on the first call and shared by reference afterwards. EventSet copies the pairs into each
// new set in this order.
const std::vector<std::pair<std::string, std::string>>& in_path_event_catalogue()
{
    static const std::vector<std::pair<std::string, std::string>> catalogue = {
        {"Stop", "Stop"}, {"Optional Stop", "Optional Stop"}, {"Flushing", "Flushing"}};
    return catalogue;
}

// Each name yields a new event, so repeated names give separate events. The same tags go to Keep,
// for deletion with the path, and to SetEvents, for the path's order.
Velkor::PATH_entity* make_named_event_path(const std::vector<std::string>& names, Velkor::OM::Object* owner)
{
    auto* path = static_cast<Velkor::CamBuilder::NamedEventPath*>(
        Velkor::OM::registry::create(Velkor::CamBuilder::namedPathClass, 1, owner));
    std::vector<Velkor::OM::tag_t> events;
    for (const std::string& name : names) {
        Velkor::CamBuilder::Ude* event = make_event(name.c_str(), name.c_str());
        path->Keep(event);
        events.push_back(OM_ask_object_tag(event));
    }
    path->SetEvents(std::move(events));
    return path;
}

Velkor::CamBuilder::InPathEventDataBuilder* add_in_path_event(
    Velkor::CamBuilder::WedmCustomBoundaryDataBuilder* boundary, int pass, int method, double distance,
    const std::vector<std::string>& names)
{
    Velkor::CamBuilder::InPathEventDataBuilder* event = boundary->CreateInPathEvent();
    event->SetPass(pass);
    event->SetMethod(method);
    event->SetDistance(distance);
    // The list is measured before the event is appended, which spaces the points 10 apart: an
    // empty list gives Y 10, and a list of two gives Y 30.
    if (method == Velkor::CamBuilder::InPathEventDataBuilder::AtPoint) {
        const double along[3] = {0.0, 10.0 * (boundary->GetInPathEventList()->Size() + 1), 0.0};
        event->SetPoint(blocks::make_point(along, 3, true));
    }
    // Making the event the path's owner is what causes the path to be deleted in the event's
    // cascade_destroy.
    if (!names.empty())
        event->SetUdeSet(OM_ask_object_tag(make_named_event_path(names, event)));
    boundary->GetInPathEventList()->Append(OM_ask_object_tag(event));
    return event;
}

} // namespace artisan
