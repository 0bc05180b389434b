/*
 * Handles the event sets that belong to a pass and a location of a wire-EDM operation. The factory
 * makes a set and fixes its place, the caller appends its tag to the operation's list, and journal
 * operation 53 finds it again by searching that list. Each set makes its own user-defined event
 * set on demand and deletes it on destruction. Helpers at the end fill, read, create and delete
 * such lists.
 */
#include "artisan/InPathEventSets.hxx"

#include "artisan/ObjectList.hxx"
#include "artisan/Ude.hxx"
#include "artisan/WedmOperationBuilder.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

constexpr const char* InPathEventSetClass = "Velkor::CamBuilder::InPathEventSetData";
constexpr int InPathEventSetOfPassOperation = 53;

const int inPathEventSetClass =
    OM::registry::add_host_class_of<InPathEventSetData>(InPathEventSetClass, "Velkor::CamBuilder::CamBuilder");

// Writes `object`'s tag (0 for none) through the output tag at `at`; 1
// without an output tag.
int in_path_answer_tag(std::vector<JAM::Argument>& arguments, std::size_t at, OM::Object* object)
{
    OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, at);
    if (!out || !*out)
        return 1;
    **out = object ? OM_ask_object_tag(object) : 0;
    return 0;
}

// Installs the journal handlers at load. They return 1 when an argument is missing or of the wrong
// kind and 0 otherwise; an absent result is written as tag 0 and is not an error.
const int inPathEventSetJournal [[maybe_unused]] = [] {
    scribe::set_default_handler(InPathEventSetData::Interface, InPathEventSetData::EventSetOperation,
                                [](std::vector<JAM::Argument>& arguments) {
                                    auto* set = scribe::object_argument<InPathEventSetData>(arguments,
                                                                                            inPathEventSetClass);
                                    return set ? in_path_answer_tag(arguments, 1, set->GetUdeSetBuilder()) : 1;
                                });
    scribe::set_default_handler(InPathEventSetData::Interface, InPathEventSetData::OutputOperation,
                                [](std::vector<JAM::Argument>& arguments) {
                                    auto* set = scribe::object_argument<InPathEventSetData>(arguments,
                                                                                            inPathEventSetClass);
                                    // Argument 1 may be a logical or an integer, so both readings
                                    // are tried and one is enough. Either is reduced to 0 or 1
                                    // before it is stored: an integer 5 becomes 1.
                                    const bool* state = scribe::argument<bool>(arguments, 1);
                                    const int* value = scribe::argument<int>(arguments, 1);
                                    if (!set || (!state && !value))
                                        return 1;
                                    set->SetOutputFlag(state ? (*state ? 1 : 0) : (*value != 0 ? 1 : 0));
                                    return 0;
                                });
    scribe::set_default_handler(
        WedmOperationBuilder::Interface, InPathEventSetOfPassOperation, [](std::vector<JAM::Argument>& arguments) {
            auto* operation = scribe::object_argument<WedmOperationBuilder>(
                arguments, OM_ask_class_id("Velkor::CamBuilder::WedmOperationBuilder"));
            const int* pass = scribe::argument<int>(arguments, 1);
            const int* location = scribe::argument<int>(arguments, 2);
            if (!operation || !pass || !location)
                return 1;
            // The first set in list order that matches both pass and location wins. Tags that do
            // not resolve to such a set are skipped, and no match still returns 0, with tag 0
            // written.
            InPathEventSetData* found = nullptr;
            for (OM::tag_t tag : operation->GetInPathEventList()->tags()) {
                auto* set = dynamic_cast<InPathEventSetData*>(OM_ask_object_of_tag(tag));
                if (set && set->GetPass() == *pass && set->GetLocation() == *location) {
                    found = set;
                    break;
                }
            }
            return in_path_answer_tag(arguments, 3, found);
        });
    return 0;
}();

} // namespace

// Stores the number unchanged; the reduction to 0 or 1 happens in the journal handler, not here.
void InPathEventSetData::SetOutputFlag(int output)
{
    standin::record("InPathEventSetData::SetOutputFlag", standin::args(this, output));
    m_output = output;
}

UdeSet* InPathEventSetData::GetUdeSetBuilder()
{
    if (m_withoutEventSet)
        return nullptr;
    // A set deleted elsewhere leaves the pointer stale, so liveness is tested too and a new set is
    // made in its place. The new one gets the current param and the full table of available
    // events.
    if (!m_events || !OM::registry::is_live(m_events)) {
        m_events = artisan::make_event_set();
        m_events->SetParamObject(m_param);
        for (int index = 0; index < artisan::in_path_available_event_count; ++index)
            m_events->AddAvailable(artisan::in_path_available_events[index][0],
                                   artisan::in_path_available_events[index][1]);
    }
    return m_events;
}

void InPathEventSetData::SetPlace(int pass, int location)
{
    m_pass = pass;
    m_location = location;
}

void InPathEventSetData::cascade_destroy()
{
    // The member is cleared before the deletion, so nothing reached during it can find the set
    // through this object. The liveness test covers a set that is already gone.
    UdeSet* events = m_events;
    m_events = nullptr;
    if (events && OM::registry::is_live(events))
        OM_delete_object(events);
    CamBuilder::cascade_destroy();
}

// Makes a set but enters it in no list; that is left to the caller. The last two arguments are
// only recorded and do not affect the result.
InPathEventSetData* InPathEventSetDataFactory::Create(PARAM* param, int pass, int location, int reserved, int options)
{
    auto* set = host_create<InPathEventSetData>(InPathEventSetClass);
    set->SetParamObject(param);
    set->SetPlace(pass, location);
    standin::record("InPathEventSetDataFactory::Create",
                    standin::args(static_cast<OM::Object*>(param), pass, location, reserved, options),
                    standin::describe(set));
    return set;
}

} // namespace Velkor::CamBuilder

namespace artisan {

// Each row is a name and its label. The count below is kept by hand and bounds the loop in
// GetUdeSetBuilder, so it must change with the rows: too high reads past the table, too low hides
// entries.
const char* const in_path_available_events[][2] = {
    {"coolant_on", "Coolant On"}, {"coolant_off", "Coolant Off"}, {"stop", "Stop"}, {"optional_stop", "Optional Stop"}};
const int in_path_available_event_count = 4;

// Numbering continues from the list's present size, with two sets per pass. Adding 3 to an empty
// list gives pass 1 start, pass 1 end and pass 2 start; adding one more gives index 3, pass 2 end.
// The result is the index of the first set added.
int add_in_path_event_sets(Velkor::CamBuilder::WedmOperationBuilder* operation, int count)
{
    Velkor::UICOMPJA_list* list = operation->GetInPathEventList();
    const int first = list->Size();
    for (int index = first; index < first + count; ++index) {
        auto* set = Velkor::CamBuilder::InPathEventSetDataFactory::Create(
            operation->GetParamObject(), index / 2 + 1,
            index % 2 == 0 ? Velkor::CamBuilder::InPathEventSetData::Start
                           : Velkor::CamBuilder::InPathEventSetData::End,
            0, 0);
        list->Append(OM_ask_object_tag(set));
    }
    return first;
}

// Null when the entry's tag does not resolve to an event set of this kind.
Velkor::CamBuilder::InPathEventSetData* in_path_event_set_at(Velkor::CamBuilder::WedmOperationBuilder* operation,
                                                             int index)
{
    return dynamic_cast<Velkor::CamBuilder::InPathEventSetData*>(
        OM_ask_object_of_tag(operation->GetInPathEventList()->At(index)));
}

Velkor::UICOMPJA_list* make_in_path_event_list(Velkor::OM::Object* owner)
{
    return static_cast<Velkor::UICOMPJA_list*>(
        Velkor::OM::registry::create(OM_ask_class_id("Velkor::UICOMPJA_list"), 1, owner));
}

// Deletes the sets before the list, since the list is the source of their tags. A null or already
// deleted list is ignored.
void delete_in_path_event_list(Velkor::UICOMPJA_list* list)
{
    if (!list || !Velkor::OM::registry::is_live(list))
        return;
    for (Velkor::OM::tag_t tag : list->tags())
        if (Velkor::OM::Object* set = OM_ask_object_of_tag(tag); Velkor::OM::registry::is_live(set))
            OM_delete_object(set);
    OM_delete_object(list);
}

} // namespace artisan
