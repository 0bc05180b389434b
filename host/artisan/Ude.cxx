/*
 * Keeps user-defined events, their typed parameters and the sets that offer and own them.
 * UdeMaking builds an event from its name and label and fills it from a shared table of
 * definitions, which the artisan functions at the end extend; definitions must therefore be in
 * place before the event is made. Journal handlers look up parameters, write values and make
 * events, and log how to undo each change. A set remembers its events by tag, so that its
 * destruction can pass over those already deleted.
 */
#include "artisan/Ude.hxx"

#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>

#include "artisan/ObjectList.hxx"
#include "kernos/Registry.hxx"
#include "register/Undo.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

// Makes events and parameters; the library never does.
struct UdeMaking {
    // Gives the event no record; that is the separate step GiveRecord, which in this code only
    // UdeSet::MakeEvent takes. The owner may be null for an event that stands alone.
    static Ude* Event(const char* name, const char* label, OM::Object* owner);
    static UdeParameter* Parameter(Ude* event, const char* name, const char* label, char type);
    static void GiveRecord(Ude* event, int recordClass);
};

} // namespace Velkor::CamBuilder

namespace Velkor::CamBuilder {

namespace {

// These ids serve twice: to create the objects and to check the journal's arguments. They stand
// before the handlers and factories that use them, as initialisers within one source file run in
// order.
const int parameterClass =
    OM::registry::add_host_class_of<UdeParameter>("Velkor::CamBuilder::UdeParameter", "Velkor::JAX_BUILDER");
const int eventClass =
    OM::registry::add_host_class_of<Ude>("Velkor::CamBuilder::Ude", "Velkor::CamBuilder::CamBuilder");
const int recordClass =
    OM::registry::add_host_class_of<UdeRecord>("Velkor::UDE", "Velkor::OM::TaggedObject");
const int eventSetClass =
    OM::registry::add_host_class_of<UdeSet>("Velkor::CamBuilder::UdeSet", "Velkor::CamBuilder::CamBuilder");

// The values of a parameter that the journalled writes change.
struct UdeValues {
    // Of fills the fields by position, so their order must stay that of its list.
    bool active;
    int integer;
    double real;
    std::string text;
    OM::tag_t tag;
    bool boolean;

    // The text is copied into a std::string, so the snapshot stays valid after the parameter's own
    // text changes.
    static UdeValues Of(const UdeParameter& parameter)
    {
        return {parameter.IsActive(),       parameter.GetIntegerValue(), parameter.GetDoubleValue(),
                parameter.GetStringValue(), parameter.GetTagValue(),     parameter.GetBooleanValue()};
    }
    // Puts back all the fields whatever the parameter's type, so one undo step serves every
    // operation in the table below and need not know which one ran.
    void Restore(UdeParameter& parameter) const
    {
        parameter.SetActive(active);
        parameter.SetIntegerValue(integer);
        parameter.SetDoubleValue(real);
        parameter.SetStringValue(text.c_str());
        parameter.SetTagValue(tag);
        parameter.SetBooleanValue(boolean);
    }
};

// One "CAM.UdeParameter" operation: the parameter types it accepts and how
// it stores its value; null when the value has the wrong kind.
struct ParameterWrite {
    int operation;
    // The type letters accepted, searched as a set of characters; null accepts every type.
    const char* types;
    bool (*store)(UdeParameter* parameter, const std::vector<JAM::Argument>& arguments);
};

// The handlers keep references to these entries, so the table needs static lifetime. Each store
// function answers false, leaving the parameter as it was, when the argument is missing or of
// another kind.
const ParameterWrite parameterWrites[] = {
    {4, nullptr,
     [](UdeParameter* parameter, const std::vector<JAM::Argument>& arguments) {
         // Being active applies to a parameter of any type, hence the null type list of this
         // entry.
         const bool* on = scribe::argument<bool>(arguments, 1);
         if (on)
             parameter->SetActive(*on);
         return on != nullptr;
     }},
    {6, "i",
     [](UdeParameter* parameter, const std::vector<JAM::Argument>& arguments) {
         const int* value = scribe::argument<int>(arguments, 1);
         if (value)
             parameter->SetIntegerValue(*value);
         return value != nullptr;
     }},
    {8, "d",
     [](UdeParameter* parameter, const std::vector<JAM::Argument>& arguments) {
         const double* value = scribe::argument<double>(arguments, 1);
         if (value)
             parameter->SetDoubleValue(*value);
         return value != nullptr;
     }},
    {12, "b",
     [](UdeParameter* parameter, const std::vector<JAM::Argument>& arguments) {
         const bool* value = scribe::argument<bool>(arguments, 1);
         if (value)
             parameter->SetBooleanValue(*value);
         return value != nullptr;
     }},
    {16, "p",
     [](UdeParameter* parameter, const std::vector<JAM::Argument>& arguments) {
         // Operations 16 and 18 store a tag in the same field and differ only in the type they
         // accept, "p" here and "v" below.
         const OM::tag_t* value = scribe::argument<OM::tag_t>(arguments, 1);
         if (value)
             parameter->SetTagValue(*value);
         return value != nullptr;
     }},
    {18, "v",
     [](UdeParameter* parameter, const std::vector<JAM::Argument>& arguments) {
         const OM::tag_t* value = scribe::argument<OM::tag_t>(arguments, 1);
         if (value)
             parameter->SetTagValue(*value);
         return value != nullptr;
     }},
    {20, "s",
     [](UdeParameter* parameter, const std::vector<JAM::Argument>& arguments) {
         const char* value = scribe::text_argument(arguments, 1);
         if (value)
             parameter->SetStringValue(value);
         return value != nullptr;
     }},
    // An option parameter takes only one of its own texts.
    {22, "o",
     [](UdeParameter* parameter, const std::vector<JAM::Argument>& arguments) {
         const char* value = scribe::text_argument(arguments, 1);
         if (!value || !parameter->HasOption(value))
             return false;
         parameter->SetStringValue(value);
         return true;
     }},
};

// The pointer may be null or refer to an object already deleted on another path, so the registry
// is asked first; this keeps the destroy methods below from deleting twice.
void delete_if_live(OM::Object* object)
{
    if (object && OM::registry::is_live(object))
        OM_delete_object(object);
}

// Undo puts the parameter's values back as they were before a write.
void log_parameter_revert(const UdeParameter* parameter)
{
    // Holds the tag and not the pointer, because the parameter may be gone when the undo runs. The
    // lookup then yields null, or an object of another class, and the cast turns both into doing
    // nothing.
    undo::log_change([tag = OM_ask_object_tag(parameter), before = UdeValues::Of(*parameter)] {
        if (auto* object = dynamic_cast<UdeParameter*>(OM_ask_object_of_tag(tag)))
            before.Restore(*object);
    });
}

const int udeJournal = [] {
    for (const ParameterWrite& write : parameterWrites) {
        scribe::set_default_handler(
            "CAM.UdeParameter", write.operation, [&write](std::vector<JAM::Argument>& arguments) {
                auto* parameter = scribe::object_argument<UdeParameter>(arguments, parameterClass);
                // A type mismatch ends here before anything is logged: operation 6 on a parameter
                // of type 'd' answers 1 and leaves no undo step.
                if (!parameter || (write.types && !std::strchr(write.types, parameter->GetType())))
                    return 1;
                // Must come before the store, since the snapshot is taken during this call;
                // afterwards it would hold the new value and the undo would have no effect.
                log_parameter_revert(parameter);
                return write.store(parameter, arguments) ? 0 : 1;
            });
    }
    // 5 (event, name, &parameter).
    scribe::set_default_handler("CAM.Ude", 5, [](std::vector<JAM::Argument>& arguments) {
        auto* event = scribe::object_argument<Ude>(arguments, eventClass);
        const char* name = scribe::text_argument(arguments, 1);
        // The out tag is set to 0 before the lookup, so that after a failure the caller finds 0
        // and not a leftover tag.
        OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, 2);
        if (out && *out)
            **out = 0;
        UdeParameter* parameter = event && name ? event->FindParameter(name) : nullptr;
        if (!parameter || !out || !*out)
            return 1;
        **out = OM_ask_object_tag(parameter);
        return 0;
    });
    // 7 (event, on).
    scribe::set_default_handler("CAM.Ude", 7, [](std::vector<JAM::Argument>& arguments) {
        auto* event = scribe::object_argument<Ude>(arguments, eventClass);
        const bool* on = scribe::argument<bool>(arguments, 1);
        if (!event || !on)
            return 1;
        // The old flag is captured before the new one is set below; with the two steps swapped,
        // undo would restore the new value.
        undo::log_change([tag = OM_ask_object_tag(event), before = event->GetOutputLoadTool()] {
            if (auto* object = dynamic_cast<Ude*>(OM_ask_object_of_tag(tag)))
                object->SetOutputLoadTool(before);
        });
        event->SetOutputLoadTool(*on);
        return 0;
    });
    // 2 (set, available event name, &event).
    scribe::set_default_handler("CAM.UdeSet", 2, [](std::vector<JAM::Argument>& arguments) {
        auto* set = scribe::object_argument<UdeSet>(arguments, eventSetClass);
        const char* name = scribe::text_argument(arguments, 1);
        OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, 2);
        if (out && *out)
            **out = 0;
        // Making an event changes the set, so all the arguments, the out pointer included, are
        // checked first. Otherwise an event could be made whose tag the caller never receives.
        Ude* event = set && name && out && *out ? set->MakeEvent(name) : nullptr;
        if (!event)
            return 1;
        **out = OM_ask_object_tag(event);
        // Undone, the new event is gone again, with its record.
        undo::log_change([tag = **out] {
            auto* made = dynamic_cast<Ude*>(OM_ask_object_of_tag(tag));
            if (!made)
                return;
            // The record goes first, because it can only be reached through the event. The event's
            // tag stays in the set's m_made, where cascade_destroy skips it once it no longer
            // resolves.
            delete_if_live(made->GetDataObject());
            OM_delete_object(made);
        });
        return 0;
    });
    return 0;
}();

// Gives the text shown by Ude::GetUdeInfo, which leaves out a parameter whose text is empty.
std::string value_text(const UdeParameter& parameter)
{
    std::ostringstream out;
    switch (parameter.GetType()) {
    case 'i':
        out << parameter.GetIntegerValue();
        break;
    case 'd':
        // Default stream formatting keeps six significant digits, so 1234.5678 appears as 1234.57.
        // The text is for display and does not always carry the full value.
        out << parameter.GetDoubleValue();
        break;
    case 's':
    case 'o':
        out << parameter.GetStringValue();
        break;
    case 'p':
    case 'v':
        // The tag's number is shown and not the object's name: tag 42 gives "#42".
        out << "#" << parameter.GetTagValue();
        break;
    case 'b':
        out << (parameter.GetBooleanValue() ? "on" : "off");
        break;
    default:
        return {};
    }
    return out.str();
}

} // namespace

namespace {

// The template for events of one name: what Event copies into each new one.
struct EventDefinition {
    std::vector<artisan::EventParameterDefinition> parameters;
    std::string help;
    std::string helpLabel;
};

std::map<std::string, EventDefinition>& eventDefinitions()
{
    // Created on first use, so that a definition made from another source file's static
    // initialiser finds a constructed map.
    static std::map<std::string, EventDefinition> definitions;
    return definitions;
}

const int eventDefinitionsReset = [] {
    // After a reset, new events start without parameters or help until they are defined again.
    standin::on_reset([] { eventDefinitions().clear(); });
    return 0;
}();

} // namespace

Ude* UdeMaking::Event(const char* name, const char* label, OM::Object* owner)
{
    auto* event = static_cast<Ude*>(OM::registry::create(eventClass, 1, owner));
    event->m_name = name ? name : "";
    event->m_label = label ? label : "";
    // Uses find because operator[] would add an empty definition for each unknown name.
    auto defined = eventDefinitions().find(event->m_name);
    // A name without a definition is no error: the event comes back with its name and label and no
    // parameters.
    if (defined == eventDefinitions().end())
        return event;
    event->m_help = defined->second.help;
    event->m_helpLabel = defined->second.helpLabel;
    for (const artisan::EventParameterDefinition& definition : defined->second.parameters) {
        UdeParameter* parameter = Parameter(event, definition.name.c_str(), definition.label.c_str(), definition.type);
        parameter->SetOptional(definition.optional);
        parameter->SetActive(definition.active);
        parameter->SetOptions(definition.options);
        switch (definition.type) {
        case 'i':
            // Definitions carry their values as text. atoi reads leading digits only, so "12 mm"
            // gives 12, and a text that does not start with a number gives 0.
            parameter->SetIntegerValue(std::atoi(definition.value.c_str()));
            break;
        case 'd':
            parameter->SetDoubleValue(std::strtod(definition.value.c_str(), nullptr));
            break;
        case 'b':
            // Only the exact text "on" is true, the same word value_text writes; "1" or "true"
            // gives false.
            parameter->SetBooleanValue(definition.value == "on");
            break;
        default:
            // Besides texts and options this takes the types 'p' and 'v', whose defined value is
            // kept as text and sets no tag.
            parameter->SetStringValue(definition.value.c_str());
            break;
        }
        event->m_parameters.push_back(parameter);
    }
    return event;
}

// The record has no owner, so it does not go away with the event by ownership; the undo step and
// UdeSet::cascade_destroy delete it explicitly. The argument hides the file's constant of the same
// name.
void UdeMaking::GiveRecord(Ude* event, int recordClass) { event->m_data = OM::registry::create(recordClass, 1, nullptr); }

UdeParameter* UdeMaking::Parameter(Ude* event, const char* name, const char* label, char type)
{
    // The event becomes the owner but does not list the parameter yet. The caller must add it to
    // m_parameters, or neither lookup nor the event's destruction will reach it.
    auto* parameter = static_cast<UdeParameter*>(OM::registry::create(parameterClass, 1, event));
    parameter->m_name = name ? name : "";
    parameter->m_label = label ? label : "";
    parameter->m_type = type;
    return parameter;
}

const char* UdeParameter::GetOption(int index) const
{
    // The pointer refers to the stored option, so it should not be kept beyond a change of the
    // options.
    return index >= 0 && index < GetNumOptions() ? m_options[static_cast<std::size_t>(index)].c_str() : "";
}

bool UdeParameter::HasOption(const char* text) const
{
    // The comparison is exact, including case; a null text matches nothing.
    for (const std::string& option : m_options)
        if (text && option == text)
            return true;
    return false;
}

// Starts with the label and adds " name=value" for each active parameter with a non-empty text. An
// event labelled "Dwell" with an active "time" of 2.5 and an inactive "mode" gives "Dwell
// time=2.5".
std::string Ude::GetUdeInfo() const
{
    std::string info = m_label;
    for (const UdeParameter* parameter : m_parameters) {
        std::string value = parameter->IsActive() ? value_text(*parameter) : std::string();
        if (!value.empty())
            info += " " + std::string(parameter->GetName()) + "=" + value;
    }
    return info;
}

UdeParameter* Ude::GetParameter(int index) const
{
    // The getters by index below rest on this check: for a bad index they get null and answer a
    // neutral value instead of failing.
    return index >= 0 && index < GetNumParameters() ? m_parameters[static_cast<std::size_t>(index)] : nullptr;
}

UdeParameter* Ude::FindParameter(const char* name) const
{
    // Takes the first match in list order, so of two parameters with the same name the later one
    // is reachable by index only.
    for (UdeParameter* parameter : m_parameters)
        if (name && std::strcmp(parameter->GetName(), name) == 0)
            return parameter;
    return nullptr;
}

const char* Ude::GetParameterName(int index) const
{
    const UdeParameter* parameter = GetParameter(index);
    return parameter ? parameter->GetName() : "";
}

const char* Ude::GetParameterLabel(int index) const
{
    const UdeParameter* parameter = GetParameter(index);
    return parameter ? parameter->GetLabel() : "";
}

char Ude::GetParameterType(int index) const
{
    const UdeParameter* parameter = GetParameter(index);
    return parameter ? parameter->GetType() : '\0';
}

bool Ude::IsParameterActive(int index) const
{
    const UdeParameter* parameter = GetParameter(index);
    return parameter && parameter->IsActive();
}

bool Ude::IsParameterOptional(int index) const
{
    const UdeParameter* parameter = GetParameter(index);
    return parameter && parameter->IsOptional();
}

int Ude::GetIntegerValue(int index) const
{
    const UdeParameter* parameter = GetParameter(index);
    // A 0 may be the stored value or the answer for a bad index; GetParameter tells the two apart.
    // The same holds for the other value getters.
    return parameter ? parameter->GetIntegerValue() : 0;
}

double Ude::GetDoubleValue(int index) const
{
    const UdeParameter* parameter = GetParameter(index);
    return parameter ? parameter->GetDoubleValue() : 0.0;
}

const char* Ude::GetStringValue(int index) const
{
    const UdeParameter* parameter = GetParameter(index);
    return parameter ? parameter->GetStringValue() : "";
}

OM::tag_t Ude::GetTagValue(int index) const
{
    const UdeParameter* parameter = GetParameter(index);
    return parameter ? parameter->GetTagValue() : 0;
}

bool Ude::GetBooleanValue(int index) const
{
    const UdeParameter* parameter = GetParameter(index);
    return parameter && parameter->GetBooleanValue();
}

int Ude::GetNumOptions(int index) const
{
    const UdeParameter* parameter = GetParameter(index);
    return parameter ? parameter->GetNumOptions() : 0;
}

const char* Ude::GetOptions(int index, int option) const
{
    const UdeParameter* parameter = GetParameter(index);
    // Two indexes are checked in turn: the first picks the parameter here, the second the option
    // within GetOption.
    return parameter ? parameter->GetOption(option) : "";
}

UdeParameter* Ude::AddParameter(const char* name, const char* label, char type)
{
    // Creates and lists the parameter in one go, without looking for one of the same name and
    // without consulting the definitions.
    UdeParameter* parameter = UdeMaking::Parameter(this, name, label, type);
    m_parameters.push_back(parameter);
    return parameter;
}

void Ude::SetCycle(const char* cycleName)
{
    standin::record("Ude::SetCycle", standin::args(this, cycleName));
    m_cycle = cycleName ? cycleName : "";
}

void Ude::SetHelp(const char* help, const char* helpLabel)
{
    m_help = help ? help : "";
    m_helpLabel = helpLabel ? helpLabel : "";
}

void Ude::cascade_destroy()
{
    std::vector<UdeParameter*> parameters;
    // The list is emptied before the deletions, so that code running during them finds no
    // half-deleted parameters on this event.
    parameters.swap(m_parameters);
    for (UdeParameter* parameter : parameters)
        delete_if_live(parameter);
    CamBuilder::cascade_destroy();
}

UICOMPJA_list* UdeSet::GetUdeJaList()
{
    // Made on first request with the set as owner; later calls answer the same list until
    // cascade_destroy clears it.
    if (!m_list)
        m_list = static_cast<UICOMPJA_list*>(OM::registry::create(OM_ask_class_id("Velkor::UICOMPJA_list"), 1, this));
    return m_list;
}

const char* UdeSet::GetAvailableLabel(int index) const
{
    return index >= 0 && index < GetNumAvailable() ? m_available[static_cast<std::size_t>(index)].label.c_str() : "";
}

const char* UdeSet::GetAvailableEvent(int index) const
{
    return index >= 0 && index < GetNumAvailable() ? m_available[static_cast<std::size_t>(index)].name.c_str() : "";
}

void UdeSet::UpdateObject()
{
    standin::record("UdeSet::UpdateObject", standin::args(this));
    ++m_updates;
}

void UdeSet::AddAvailable(const char* name, const char* label)
{
    // Duplicates are kept; for a repeated name MakeEvent uses the first entry and its label.
    m_available.push_back(Available{name ? name : "", label ? label : ""});
}

// Unlike MakeEvent, this takes any name, available or not, puts the event in the set's list and
// gives it no record.
Ude* UdeSet::AddEvent(const char* name, const char* label)
{
    Ude* event = UdeMaking::Event(name, label, this);
    // Remembered by tag, which can still be looked up harmlessly after the event is deleted
    // elsewhere; a stored pointer would dangle.
    m_made.push_back(OM_ask_object_tag(event));
    GetUdeJaList()->Append(OM_ask_object_tag(event));
    return event;
}

Ude* UdeSet::MakeEvent(const char* name)
{
    for (const Available& available : m_available) {
        if (!name || available.name != name)
            continue;
        // The event gets a record but is not appended to the list here; a caller that wants it
        // listed has to do that itself. With no matching name the result is null and nothing is
        // made.
        Ude* event = UdeMaking::Event(available.name.c_str(), available.label.c_str(), this);
        UdeMaking::GiveRecord(event, recordClass);
        m_made.push_back(OM_ask_object_tag(event));
        return event;
    }
    return nullptr;
}

// Events deleted elsewhere (a cancelled new event) are gone from the tags;
// their records were theirs to delete.
void UdeSet::cascade_destroy()
{
    std::vector<OM::tag_t> made;
    made.swap(m_made);
    for (OM::tag_t tag : made) {
        auto* event = dynamic_cast<Ude*>(OM_ask_object_of_tag(tag));
        if (!event)
            continue;
        // The record is deleted while the event can still be asked for it. Events from AddEvent
        // were given none, which delete_if_live accepts as null.
        delete_if_live(event->GetDataObject());
        delete_if_live(event);
    }
    UICOMPJA_list* list = m_list;
    // Cleared before the deletion, so the member never refers to a deleted list.
    m_list = nullptr;
    delete_if_live(list);
    // A path entity the set made goes with it; one it was loaded from does not.
    if (OM::Object* path = OM_ask_object_of_tag(m_path); path && path->GetOwner() == this)
        delete_if_live(path);
    // Forgotten in both cases, whether the path entity was deleted just now or belongs to someone
    // else and lives on.
    m_path = 0;
    CamBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder

namespace artisan {

Velkor::CamBuilder::Ude* make_event(const char* name, const char* label)
{
    // The event has no owner and is in no set, so no set's destruction removes it; definitions for
    // its name still apply.
    return Velkor::CamBuilder::UdeMaking::Event(name, label, nullptr);
}

Velkor::CamBuilder::UdeSet* make_event_set()
{
    return static_cast<Velkor::CamBuilder::UdeSet*>(
        Velkor::OM::registry::create(Velkor::CamBuilder::eventSetClass, 1, nullptr));
}

void define_event_parameter(const std::string& event, const EventParameterDefinition& parameter)
{
    // The first mention of an event creates its entry. Parameters appear in events in the order of
    // these calls, and events already made do not change.
    Velkor::CamBuilder::eventDefinitions()[event].parameters.push_back(parameter);
}

void define_event_help(const std::string& event, const std::string& help, const std::string& helpLabel)
{
    // A repeated call replaces the help texts but leaves the parameters defined for the event
    // alone, so the two functions may be called in either order.
    auto& definition = Velkor::CamBuilder::eventDefinitions()[event];
    definition.help = help;
    definition.helpLabel = helpLabel;
}

} // namespace artisan
