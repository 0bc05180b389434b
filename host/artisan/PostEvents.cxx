/*
 * Registers the event path entity and the row builder, installs the journal handlers that set a
 * row's status or answer event set tags, and copies events between an event set's list and its
 * path entity. An event set refers to its path by tag, and both sync methods go through UdeSetSync
 * to reach it. SyncBuiderToPath fills the list from a path, while SyncPathToBuilder writes the
 * list into the path and makes one if needed.
 */
#include "artisan/PostEvents.hxx"

#include "artisan/InPathEventBuilders.hxx"
#include "artisan/ObjectList.hxx"
#include "artisan/Ude.hxx"
#include "kernos/Registry.hxx"
#include "register/Undo.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

// The event set's synchronisation with its path entity.
struct UdeSetSync {
    static void Load(UdeSet& set, const UdePath& path);
    static UdePath* Path(const UdeSet& set);
    static void AdoptPath(UdeSet& set, UdePath* path);
};

} // namespace Velkor::CamBuilder

namespace Velkor::CamBuilder {

namespace {

const int pathClass = OM::registry::add_host_class_of<UdePath>("Velkor::CamBuilder::UdePath", "Velkor::PATH_entity");
const int rowBuilderClass = OM::registry::add_host_class_of<PostEventsCiBuilder>(
    "Velkor::CamBuilder::PostEventsCiBuilder", "Velkor::CamBuilder::CamBuilder");

// Null when the argument is missing, is not a tag, or names an object outside className and its
// subclasses. The class check must come before the static_cast, which tests nothing itself.
template <class T>
T* object_of(const std::vector<JAM::Argument>& arguments, std::size_t at, const char* className)
{
    const OM::tag_t* tag = at < arguments.size() ? std::get_if<OM::tag_t>(&arguments[at]) : nullptr;
    OM::Object* object = tag ? OM_ask_object_of_tag(*tag) : nullptr;
    return object && OM::registry::is_subclass(object->GetClassId(), OM_ask_class_id(className))
               ? static_cast<T*>(object)
               : nullptr;
}

OM::tag_t* tag_output(std::vector<JAM::Argument>& arguments, std::size_t at)
{
    // The argument holds a pointer, so get_if yields a pointer to that pointer; a missing or
    // differently typed argument gives null.
    OM::tag_t* const* out = at < arguments.size() ? std::get_if<OM::tag_t*>(&arguments[at]) : nullptr;
    return out ? *out : nullptr;
}

// Answers an event set through an output tag; 1 when there is none.
int answer_set(std::vector<JAM::Argument>& arguments, UdeSet* set)
{
    // The output follows the builder's tag, hence index 1. Without a set it is still written as 0
    // before 1 is returned, so no old tag stays in it.
    OM::tag_t* out = tag_output(arguments, 1);
    if (!out)
        return 1;
    *out = set ? OM_ask_object_tag(set) : 0;
    return set ? 0 : 1;
}

// The constant exists for its initialiser, which installs the handlers while static objects are
// being set up.
const int postEventsJournal = [] {
    scribe::set_default_handler("CAM.PostEventsCiBuilder", 2, [](std::vector<JAM::Argument>& arguments) {
        auto* builder = object_of<PostEventsCiBuilder>(arguments, 0, "Velkor::CamBuilder::PostEventsCiBuilder");
        const bool* on = arguments.size() > 1 ? std::get_if<bool>(&arguments[1]) : nullptr;
        if (!builder || !on)
            return 1;
        builder->SetUdeEventsStatus(*on ? 1 : 0);
        return 0;
    });
    scribe::set_default_handler("CAM.PostEventsCiBuilder", 3, [](std::vector<JAM::Argument>& arguments) {
        auto* builder = object_of<PostEventsCiBuilder>(arguments, 0, "Velkor::CamBuilder::PostEventsCiBuilder");
        return answer_set(arguments, builder ? builder->GetUdeSet() : nullptr);
    });
    // The number is captured by value because the handler runs long after the loop variable is
    // gone; 28 picks the start set and 29 the end set.
    for (int operation : {28, 29}) {
        scribe::set_default_handler("CAM.OperationBuilder", operation, [operation](std::vector<JAM::Argument>& arguments) {
            auto* builder = object_of<OperationBuilder>(arguments, 0, "Velkor::CamBuilder::OperationBuilder");
            UdeSet* set = !builder ? nullptr : operation == 28 ? builder->GetStartUdeSet() : builder->GetEndUdeSet();
            return answer_set(arguments, set);
        });
    }
    return 0;
}();

} // namespace

void UdeSetSync::Load(UdeSet& set, const UdePath& path)
{
    UICOMPJA_list* list = set.GetUdeJaList();
    // Removes from the end until the list is empty, and also stops when Remove reports failure, so
    // a refused removal cannot loop forever.
    while (list->Size() > 0 && list->Remove(list->Size() - 1)) {
    }
    for (OM::tag_t event : path.GetEvents())
        list->Append(event);
    set.m_loaded = true;
}

UdePath* UdeSetSync::Path(const UdeSet& set)
{
    // The cast gives null when the stored tag does not lead to a UdePath, which callers take as
    // having no path yet.
    return dynamic_cast<UdePath*>(OM_ask_object_of_tag(set.m_path));
}

void UdeSetSync::AdoptPath(UdeSet& set, UdePath* path) { set.m_path = path ? OM_ask_object_tag(path) : 0; }

void UdePath::SetEvents(std::vector<OM::tag_t> events)
{
    // The tags are replaced first, then the old mirrored events are dropped and rebuilt from the
    // new tags. A tag that leads to no Ude stays in m_events but gets no mirror: three tags with
    // one such give two path events.
    m_events = std::move(events);
    DropEvents();
    for (OM::tag_t tag : m_events) {
        auto* event = dynamic_cast<Ude*>(OM_ask_object_of_tag(tag));
        if (!event)
            continue;
        // Created without an owner, then handed to this path by AdoptEvent once it has its name.
        auto* mirrored = static_cast<PATH_ude*>(OM::registry::create(PATH_udeClassId, 1, nullptr));
        mirrored->SetName(event->GetUdeName());
        AdoptEvent(mirrored);
    }
}

void UdeSet::SyncBuiderToPath(OM::tag_t events)
{
    standin::record("UdeSet::SyncBuiderToPath", standin::args(this, events));
    // A tag that is no event path returns early, leaving the set's list and its current path as
    // they were.
    auto* path = dynamic_cast<UdePath*>(OM_ask_object_of_tag(events));
    if (!path)
        return;
    UdeSetSync::Load(*this, *path);
    UdeSetSync::AdoptPath(*this, path);
}

void UdeSet::SyncPathToBuilder()
{
    standin::record("UdeSet::SyncPathToBuilder", standin::args(this));
    UdePath* path = UdeSetSync::Path(*this);
    // The first call makes an empty path owned by this set and remembers it; later calls refill
    // that same path, so its tag stays the same.
    if (!path) {
        path = artisan::make_ude_path({}, this);
        UdeSetSync::AdoptPath(*this, path);
    }
    path->SetEvents(GetUdeJaList()->tags());
}

UdePath* UdeSet::GetUdePath() const { return UdeSetSync::Path(*this); }

void UdeSet::ReinitAvailableSet(UdeSet* set, int kind, int type)
{
    standin::record("UdeSet::ReinitAvailableSet", standin::args(set, kind, type));
}

void PostEventsCiBuilder::SetUdeEvents(OM::tag_t events)
{
    standin::record("PostEventsCiBuilder::SetUdeEvents", standin::args(this, events));
    m_events = events;
}

void PostEventsCiBuilder::SetUdeEventsStatus(int status)
{
    standin::record("PostEventsCiBuilder::SetUdeEventsStatus", standin::args(this, status));
    m_status = status;
}

bool PostEventsCiBuilder::IsValidUdeEvents(OM::tag_t events) const
{
    // Judges by the kind of object alone; the tag need not be the one held in m_events.
    return dynamic_cast<UdePath*>(OM_ask_object_of_tag(events)) != nullptr;
}

} // namespace Velkor::CamBuilder

namespace artisan {

Velkor::CamBuilder::PostEventsCiBuilder* make_post_events_builder()
{
    return static_cast<Velkor::CamBuilder::PostEventsCiBuilder*>(
        Velkor::OM::registry::create(Velkor::CamBuilder::rowBuilderClass, 1, nullptr));
}

Velkor::CamBuilder::UdePath* make_ude_path(std::vector<Velkor::OM::tag_t> events, Velkor::OM::Object* owner)
{
    auto* path = static_cast<Velkor::CamBuilder::UdePath*>(
        Velkor::OM::registry::create(Velkor::CamBuilder::pathClass, 1, owner));
    // Goes through SetEvents so that the mirrored path events are built along with the tags.
    path->SetEvents(std::move(events));
    return path;
}

} // namespace artisan
