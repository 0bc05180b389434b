/*
 * Implements the builders of pocket and turret groups: their inheritable parts, holding systems
 * and channel names, with the journal operations that write them. A handler finds its object,
 * writes through a setter and answers 0, or 1 when something it needs is missing. Separately,
 * string lists are kept per parameter object and index in one process-wide map, shared by the
 * PARAM functions and the artisan helpers.
 */
#include "artisan/MachineCarrierBuilders.hxx"

#include <map>
#include <utility>

#include "artisan/HolderSectionBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/ObjectList.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int machinePocketGroupBuilderClass = OM::registry::add_host_class_of<MachinePocketGroupBuilder>(
    "Velkor::CamBuilder::MachinePocketGroupBuilder", "Velkor::CamBuilder::ParamBuilder");
const int machineTurretGroupBuilderClass = OM::registry::add_host_class_of<MachineTurretGroupBuilder>(
    "Velkor::CamBuilder::MachineTurretGroupBuilder", "Velkor::CamBuilder::ParamBuilder");

// Keys under which m_parts keeps a group's builders. They must stay distinct within a group, or
// two getters would ask for the same part.
enum CarrierPart { PocketIdPart, AdjustIdPart, CutcomIdPart, CarrierNamePart };

using CarrierArguments = std::vector<JAM::Argument>;

// The lists live here and not in a builder, so they outlast the builder that was open when they
// were set. The local static is made on the first call, which lets other static initialisers use
// it.
std::map<std::pair<OM::tag_t, int>, std::vector<std::string>>& carrierStringLists()
{
    static std::map<std::pair<OM::tag_t, int>, std::vector<std::string>> lists;
    return lists;
}

// Null means that no list was stored for the key; a stored empty list gives a pointer to an empty
// vector. The lookup uses find, so asking adds no entry, and a null param reads the lists kept
// under tag 0.
const std::vector<std::string>* CarrierStringList(PARAM* param, int index)
{
    auto found = carrierStringLists().find({param ? OM_ask_object_tag(param) : 0, index});
    return found == carrierStringLists().end() ? nullptr : &found->second;
}

// Answers through the int pointer in argument 1. Both the argument and the pointer it holds must
// be present, else nothing is written and the answer is 1.
int AnswerCarrierInteger(CarrierArguments& arguments, int value)
{
    int* const* out = scribe::argument<int*>(arguments, 1);
    if (!out || !*out)
        return 1;
    **out = value;
    return 0;
}

// The common frame of the write operations: `write` runs only when the builder was found, and its
// false becomes the answer 1. It is a plain function pointer, so the lambdas passed in cannot
// capture anything.
template <class B>
int WithCarrierBuilder(CarrierArguments& arguments, int classId, bool (*write)(B&, CarrierArguments&))
{
    B* builder = scribe::object_argument<B>(arguments, classId);
    return builder && write(*builder, arguments) ? 0 : 1;
}

const int carrierJournal [[maybe_unused]] = [] {
    const char* pocket = MachinePocketGroupBuilder::Interface;
    scribe::set_default_handler(pocket, 2, [](CarrierArguments& arguments) {
        auto* builder = scribe::object_argument<MachinePocketGroupBuilder>(arguments, machinePocketGroupBuilderClass);
        return builder ? AnswerCarrierInteger(arguments, builder->AdjustMode()) : 1;
    });
    scribe::set_default_handler(pocket, 5, [](CarrierArguments& arguments) {
        auto* builder = scribe::object_argument<MachinePocketGroupBuilder>(arguments, machinePocketGroupBuilderClass);
        return builder ? AnswerCarrierInteger(arguments, builder->CutcomMode()) : 1;
    });
    scribe::set_default_handler(pocket, 3, [](CarrierArguments& arguments) {
        return WithCarrierBuilder<MachinePocketGroupBuilder>(
            arguments, machinePocketGroupBuilderClass, [](MachinePocketGroupBuilder& builder, CarrierArguments& args) {
                // The mode is passed on with no range check here; without it the builder keeps its
                // old mode.
                const int* mode = scribe::argument<int>(args, 1);
                if (mode)
                    builder.SetAdjustMode(*mode);
                return mode != nullptr;
            });
    });
    scribe::set_default_handler(pocket, 6, [](CarrierArguments& arguments) {
        return WithCarrierBuilder<MachinePocketGroupBuilder>(
            arguments, machinePocketGroupBuilderClass, [](MachinePocketGroupBuilder& builder, CarrierArguments& args) {
                const int* mode = scribe::argument<int>(args, 1);
                if (mode)
                    builder.SetCutcomMode(*mode);
                return mode != nullptr;
            });
    });
    scribe::set_default_handler(pocket, 8, [](CarrierArguments& arguments) {
        auto* builder = scribe::object_argument<MachinePocketGroupBuilder>(arguments, machinePocketGroupBuilderClass);
        const int* index = scribe::argument<int>(arguments, 1);
        const char* name = scribe::text_argument(arguments, 2);
        if (!builder || !index)
            return 1;
        // The name is not required and may be null. The system is made before argument 3 is
        // answered, so the group already holds it for deletion whatever that answer is.
        return scribe::answer_object_tag(arguments, 3, builder->NewHoldingSystem(*index, name));
    });
    scribe::set_default_handler(pocket, 11, [](CarrierArguments& arguments) {
        return WithCarrierBuilder<MachinePocketGroupBuilder>(
            arguments, machinePocketGroupBuilderClass, [](MachinePocketGroupBuilder& builder, CarrierArguments& args) {
                // Unlike the mode operations, this one calls the setter even for a null name,
                // which is then stored as an empty text while the operation answers 1.
                const char* name = scribe::text_argument(args, 1);
                builder.SetChannelName(name);
                return name != nullptr;
            });
    });

    const char* turret = MachineTurretGroupBuilder::Interface;
    // The carrier-name builder comes first here, not the group's.
    scribe::set_default_handler(turret, 2, [](CarrierArguments& arguments) {
        const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, 0);
        OM::Object* name = tag ? OM_ask_object_of_tag(*tag) : nullptr;
        const char* text = scribe::text_argument(arguments, 1);
        // The tag can belong to an object of another class and the static_cast below checks
        // nothing, so the class test has to come first.
        if (!OM::registry::is_a(name, "Velkor::CamBuilder::InheritableTextBuilder") || !text)
            return 1;
        static_cast<InheritableTextBuilder*>(name)->SetValue(text);
        return 0;
    });
    scribe::set_default_handler(turret, 7, [](CarrierArguments& arguments) {
        return WithCarrierBuilder<MachineTurretGroupBuilder>(
            arguments, machineTurretGroupBuilderClass, [](MachineTurretGroupBuilder& builder, CarrierArguments& args) {
                const int* type = scribe::argument<int>(args, 1);
                if (type)
                    builder.SetWorkPlaneType(*type);
                return type != nullptr;
            });
    });
    scribe::set_default_handler(turret, 9, [](CarrierArguments& arguments) {
        return WithCarrierBuilder<MachineTurretGroupBuilder>(
            arguments, machineTurretGroupBuilderClass, [](MachineTurretGroupBuilder& builder, CarrierArguments& args) {
                const char* name = scribe::text_argument(args, 1);
                builder.SetChannelName(name);
                return name != nullptr;
            });
    });
    // The map belongs to no builder, so without this its lists would carry over past a reset.
    standin::on_reset([] { carrierStringLists().clear(); });
    return 0;
}();

} // namespace

// An index outside the names gives an empty text, not null: with three names, 0 to 2 are held and
// 3 or -1 gives "". The pointer holds until SetChannels replaces the names.
const char* CarrierChannels::GetChannelNames(int index) const
{
    return index >= 0 && index < GetChannelNameCount() ? m_names[static_cast<std::size_t>(index)].c_str() : "";
}

void CarrierChannels::SetChannels(std::vector<std::string> names, int current)
{
    m_names = std::move(names);
    // Taken as given, without a check that it lies within the names.
    m_current = current;
}

void CarrierChannels::SetChannelName(const char* name)
{
    m_written = name ? name : "";
    // A name that matches no channel is kept as written and leaves the current channel alone. The
    // loop does not stop at a match, so the last duplicate wins: writing A with the names A, B, A
    // makes index 2 current.
    for (int index = 0; index < GetChannelNameCount(); ++index)
        if (m_names[static_cast<std::size_t>(index)] == m_written)
            m_current = index;
}

InheritableIntBuilder* MachinePocketGroupBuilder::GetPocketIdBuilder()
{
    return m_parts.GetInheriting<InheritableIntBuilder>(PocketIdPart, "Velkor::CamBuilder::InheritableIntBuilder",
                                                        GetParamObject());
}

InheritableIntBuilder* MachinePocketGroupBuilder::GetAdjustIdBuilder()
{
    return m_parts.GetInheriting<InheritableIntBuilder>(AdjustIdPart, "Velkor::CamBuilder::InheritableIntBuilder",
                                                        GetParamObject());
}

InheritableIntBuilder* MachinePocketGroupBuilder::GetCutcomIdBuilder()
{
    return m_parts.GetInheriting<InheritableIntBuilder>(CutcomIdPart, "Velkor::CamBuilder::InheritableIntBuilder",
                                                        GetParamObject());
}

UICOMPJA_list* MachinePocketGroupBuilder::GetHoldingSystemsList()
{
    // The list is made and set up once; later calls return the same one until cascade_destroy
    // drops it.
    if (!m_list) {
        m_list = artisan::make_object_list();
        m_list->set_takes_row_builders(true);
    }
    return m_list;
}

HoldingSystemBuilder* MachinePocketGroupBuilder::NewHoldingSystem(int index, const char* name)
{
    auto* system = host_create<HoldingSystemBuilder>("Velkor::CamBuilder::HoldingSystemBuilder");
    system->SetIndex(index);
    system->SetName(name);
    // Noted so that cascade_destroy can delete it. The system is not added to the holding systems
    // list here.
    m_made.push_back(system);
    return system;
}

void MachinePocketGroupBuilder::cascade_destroy()
{
    m_parts.DeleteAll();
    std::vector<HoldingSystemBuilder*> made;
    // Emptying the member first means that a delete which leads back to this group cannot disturb
    // the loop or meet the same systems again.
    made.swap(m_made);
    // A system may have been deleted elsewhere since it was made, so each is tested for being live
    // to avoid a second delete.
    for (HoldingSystemBuilder* system : made)
        if (OM::registry::is_live(system))
            OM_delete_object(system);
    if (m_list && OM::registry::is_live(m_list))
        OM_delete_object(m_list);
    // Cleared even when the list was already dead, so no stale pointer is left for the getter to
    // return.
    m_list = nullptr;
    ParamBuilder::cascade_destroy();
}

InheritableTextBuilder* MachineTurretGroupBuilder::GetCarrierNameBuilder()
{
    return m_parts.GetInheriting<InheritableTextBuilder>(CarrierNamePart, "Velkor::CamBuilder::InheritableTextBuilder",
                                                         GetParamObject());
}

void MachineTurretGroupBuilder::cascade_destroy()
{
    m_parts.DeleteAll();
    ParamBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder

// A list that was never set and an empty one both count as 0.
int PARAM_ask_string_list_count(Velkor::PARAM* param, int index)
{
    const std::vector<std::string>* texts = Velkor::CamBuilder::CarrierStringList(param, index);
    const int count = texts ? static_cast<int>(texts->size()) : 0;
    standin::record("PARAM_ask_string_list_count", standin::args(param, index), std::to_string(count));
    return count;
}

const char* PARAM_ask_string_list_entry(Velkor::PARAM* param, int index, int at)
{
    const std::vector<std::string>* texts = Velkor::CamBuilder::CarrierStringList(param, index);
    // Entries count from 1: of three texts, 1 is the first and 3 the last, while 0 and 4 give an
    // empty text. The returned pointer holds until the list is set again or cleared.
    const bool held = texts && at >= 1 && at <= static_cast<int>(texts->size());
    const char* text = held ? (*texts)[static_cast<std::size_t>(at - 1)].c_str() : "";
    standin::record("PARAM_ask_string_list_entry", standin::args(param, index, at), standin::arg_text(text));
    return text;
}

void PARAM_set_string_list(Velkor::PARAM* param, int index, int count, const char* const* texts)
{
    standin::record("PARAM_set_string_list", standin::args(param, index, count));
    std::vector<std::string> stored;
    // Null `texts` or a count of 0 or less stores an empty list in place of the old one. A null
    // entry becomes an empty text, so later entries keep their positions.
    for (int i = 0; texts && i < count; ++i)
        stored.emplace_back(texts[i] ? texts[i] : "");
    // The old list is replaced only after the copy is complete, so `texts` may point into that
    // same list.
    artisan::set_string_list(param, index, std::move(stored));
}

// Records the call and its arguments; nothing is drawn here.
void TOPR__display_wpl(int type, Velkor::OM::tag_t plane)
{
    standin::record("TOPR__display_wpl", standin::args(type, plane));
}

namespace artisan {
void set_string_list(Velkor::PARAM* param, int index, std::vector<std::string> texts)
{
    // Replaces the whole list under the key, or adds it if there was none. A null param stores
    // under tag 0, matching the lookup.
    Velkor::CamBuilder::carrierStringLists()[{param ? OM_ask_object_tag(param) : 0, index}] = std::move(texts);
}

// Returns a copy, so the caller's list is unaffected by later sets or a reset.
std::vector<std::string> string_list(Velkor::PARAM* param, int index)
{
    const std::vector<std::string>* texts = Velkor::CamBuilder::CarrierStringList(param, index);
    return texts ? *texts : std::vector<std::string>{};
}
} // namespace artisan
