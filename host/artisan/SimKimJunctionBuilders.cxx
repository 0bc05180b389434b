#include "artisan/SimKimJunctionBuilders.hxx"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "artisan/KinematicConfigurator.hxx"
#include "artisan/ObjectList.hxx"
#include "artisan/SimKimComponentBuilder.hxx"
#include "kernos/Registry.hxx"
#include "kinema/Kinematics.hxx"
#include "scribe/Journal.hxx"
#include "simulo/MachineModel.hxx"
#include "standin/Standin.hxx"

namespace {

// The returned class id is what SimKimJunctionOf checks a journal argument against; the name has
// to match the one passed to host_create in SimKimJunctionMake.
const int simKimJunctionBuilderClass =
    Velkor::OM::registry::add_host_class_of<Velkor::CamBuilder::SimKimJunctionSeedBuilder>(
        "Velkor::CamBuilder::SimKimJunctionSeedBuilder", "Velkor::JAX_BUILDER");
const int simKimDegofClass =
    Velkor::OM::registry::add_host_class_of<Velkor::SV_KIM_degof>("Velkor::SV_KIM_degof", "Velkor::OM::TaggedObject");

// State shared by the handlers and the functions below until the next reset. Builders, axes and
// lists are deleted by the reset hook; the components in the junction map are only pointed to and
// are not deleted here.
struct SimKimJunctionState {
    std::vector<Velkor::OM::tag_t> builders;
    std::vector<Velkor::OM::tag_t> axes;
    std::vector<std::string> partAttributes;
    std::vector<Velkor::OM::tag_t> smart;
    // Existing junctions the configurator answered by name: tag -> (component, index).
    std::map<Velkor::OM::tag_t, std::pair<Velkor::SV_KIM_component*, std::size_t>> junctions;
    // One junction list per component builder, keyed by the builder's address and filled at the
    // first operation 38.
    std::map<const Velkor::CamBuilder::SimKimComponentBuilder*, Velkor::UICOMPJA_list*> lists;
    // The two counters start 0x100000 apart, so 1,048,576 coordinate system tags can be given out
    // before they reach the first junction tag.
    Velkor::OM::tag_t nextCsys = 0x7C500001u;
    Velkor::OM::tag_t nextJunction = 0x7C600001u;
};

SimKimJunctionState& simKimJunctionState()
{
    // Built at the first call, so an initialiser in another source file can use the state before
    // this file's own initialisers have run.
    static SimKimJunctionState state;
    return state;
}

// Deletes in reverse order of creation. Each tag is looked up first and skipped when the lookup
// answers null.
void SimKimJunctionDeleteTags(const std::vector<Velkor::OM::tag_t>& tags)
{
    for (auto it = tags.rbegin(); it != tags.rend(); ++it)
        if (Velkor::OM::Object* object = OM_ask_object_of_tag(*it))
            OM_delete_object(object);
}

// The lambda runs during static initialisation just to register the hook; the 0 it returns only
// gives the constant a value.
const int simKimJunctionResetHook = [] {
    standin::on_reset([] {
        SimKimJunctionState old;
        // Swaps before deleting, so code that reaches the state during the deletions finds a fresh
        // one, and the vectors being walked cannot change under the loop.
        std::swap(old, simKimJunctionState());
        SimKimJunctionDeleteTags(old.builders);
        SimKimJunctionDeleteTags(old.axes);
        for (auto& [builder, list] : old.lists)
            OM_delete_object(list);
    });
    return 0;
}();

// Single place where junction builders are made, for the configurator and the factory alike.
// Noting the tag here is what lets junction_builders list the builder and the reset delete it.
Velkor::CamBuilder::SimKimJunctionSeedBuilder* SimKimJunctionMake(Velkor::SV_KIM_component* component)
{
    auto* builder =
        host_create<Velkor::CamBuilder::SimKimJunctionSeedBuilder>("Velkor::CamBuilder::SimKimJunctionSeedBuilder");
    builder->SetComponent(component);
    simKimJunctionState().builders.push_back(OM_ask_object_tag(builder));
    return builder;
}

// Resolves the builder whose tag is the first argument. The handlers answer 1 when this gives
// null.
Velkor::CamBuilder::SimKimJunctionSeedBuilder* SimKimJunctionOf(std::vector<Velkor::JAM::Argument>& a)
{
    return scribe::object_argument<Velkor::CamBuilder::SimKimJunctionSeedBuilder>(a, simKimJunctionBuilderClass);
}

const int simKimJunctionJournal = [] {
    // Configurator 1: (configurator, component tag or 0, junction tag or 0, out junction builder).
    scribe::set_default_handler("SIM.KinematicConfigurator", 1, [](std::vector<Velkor::JAM::Argument>& a) {
        auto* configurator = scribe::object_argument<Velkor::Sim::KinematicConfigurator>(
            a, OM_ask_class_id("Velkor::Sim::KinematicConfigurator"));
        if (!configurator)
            return 1;
        const Velkor::OM::tag_t* junction = scribe::argument<Velkor::OM::tag_t>(a, 2);
        Velkor::SV_KIM_component* component = nullptr;
        auto& known = simKimJunctionState().junctions;
        // A tag of 0 or an absent argument means a new junction. A nonzero tag must have been
        // given out before, by operation 21 or junction_tag_of_csys; otherwise the operation fails
        // before a builder is made.
        if (junction && *junction) {
            auto found = known.find(*junction);
            if (found == known.end())
                return 1;
            component = found->second.first;
        }
        auto* builder = SimKimJunctionMake(component);
        if (junction && *junction) {
            // Copies name and coordinate system from the junction's current data, so later writes
            // to the builder do not reach the component through this handler.
            const auto& existing = component->GetJunctions()[known[*junction].second];
            builder->SetName(existing.name.c_str());
            builder->SetJunctionCsys(existing.csys);
        }
        return scribe::answer_object_tag(a, 3, builder);
    });
    // Configurator 21: (configurator, junction name, out junction tag).
    scribe::set_default_handler("SIM.KinematicConfigurator", 21, [](std::vector<Velkor::JAM::Argument>& a) {
        const char* name = scribe::text_argument(a, 1);
        Velkor::OM::tag_t* const* out = scribe::argument<Velkor::OM::tag_t*>(a, 2);
        // The argument holds a pointer to the caller's tag, so both the argument and the pointer
        // inside it are checked before the write.
        if (!name || !out || !*out)
            return 1;
        // The first match in component order, then junction order, wins when two junctions share a
        // name.
        for (Velkor::SV_KIM_component* component : simulo::machine_components()) {
            const auto& junctions = component->GetJunctions();
            for (std::size_t i = 0; i < junctions.size(); ++i) {
                if (junctions[i].name != name)
                    continue;
                auto& state = simKimJunctionState();
                // Looks for a tag already given to this place, so asking twice answers the same
                // tag. For example, the first junction asked for gets 0x7C600001, a different one
                // 0x7C600002, and the first one asked again 0x7C600001.
                for (const auto& [tag, place] : state.junctions)
                    if (place.first == component && place.second == i) {
                        **out = tag;
                        return 0;
                    }
                **out = state.nextJunction++;
                state.junctions[**out] = {component, i};
                return 0;
            }
        }
        return 1;
    });
    scribe::set_default_handler("SIM.KinematicJunctionBuilder", 2, [](std::vector<Velkor::JAM::Argument>& a) {
        auto* builder = SimKimJunctionOf(a);
        const char* name = scribe::text_argument(a, 1);
        if (!builder || !name)
            return 1;
        builder->SetName(name);
        return 0;
    });
    // Both operations do the same: they answer a fresh coordinate system tag and leave the builder
    // as it is. The tag becomes the junction's only when operation 6 writes it back.
    for (int operation : {3, 4})
        scribe::set_default_handler("SIM.KinematicJunctionBuilder", operation,
                                    [](std::vector<Velkor::JAM::Argument>& a) {
                                        Velkor::OM::tag_t* const* out = scribe::argument<Velkor::OM::tag_t*>(a, 1);
                                        if (!SimKimJunctionOf(a) || !out || !*out)
                                            return 1;
                                        **out = artisan::new_junction_csys();
                                        return 0;
                                    });
    scribe::set_default_handler("SIM.KinematicJunctionBuilder", 6, [](std::vector<Velkor::JAM::Argument>& a) {
        auto* builder = SimKimJunctionOf(a);
        const Velkor::OM::tag_t* csys = scribe::argument<Velkor::OM::tag_t>(a, 1);
        if (!builder || !csys)
            return 1;
        builder->SetJunctionCsys(*csys);
        return 0;
    });
    scribe::set_default_handler("SIM.KinematicJunctionBuilder", 8, [](std::vector<Velkor::JAM::Argument>& a) {
        auto* builder = SimKimJunctionOf(a);
        const int* code = scribe::argument<int>(a, 1);
        // Codes 0 to 6 are accepted; -1 or 7 answers 1 and the builder keeps its former code.
        if (!builder || !code || *code < 0 || *code > 6)
            return 1;
        builder->SetClassification(*code);
        return 0;
    });
    // Component builder 38: (builder, out list): the component's junction list.
    scribe::set_default_handler("SIM.KinematicComponentBuilder", 38, [](std::vector<Velkor::JAM::Argument>& a) {
        auto* builder = scribe::object_argument<Velkor::CamBuilder::SimKimComponentBuilder>(
            a, OM_ask_class_id("Velkor::CamBuilder::SimKimComponentBuilder"));
        if (!builder)
            return 1;
        // A reference to the map's slot, which is null when the builder is new to the map.
        // Assigning through it stores the list, so a second call with the same builder answers the
        // same one.
        Velkor::UICOMPJA_list*& list = simKimJunctionState().lists[builder];
        if (!list) {
            list = artisan::make_object_list();
            list->set_takes_row_builders(true);
        }
        return scribe::answer_object_tag(a, 1, list);
    });
    return 0;
}();

} // namespace

namespace Velkor {
// Takes its value from the constant above, which is initialised first because it is defined
// earlier in this file. The extern declaration in the header makes this const visible to other
// files.
const int SV_KIM_degofClassId = simKimDegofClass;
}

namespace Velkor::CamBuilder {

// Both pointers may be null. Without a junction the builder keeps its empty name and coordinate
// system 0; with one, only these two values are copied and the classification stays 0.
SimKimJunctionSeedBuilder* SimKimJunctionSeedBuilderFactory::Create(SV_KIM_component* component,
                                                                    const SV_KIM_junction* junction)
{
    SimKimJunctionSeedBuilder* builder = SimKimJunctionMake(component);
    if (junction) {
        builder->SetName(junction->name.c_str());
        builder->SetJunctionCsys(junction->csys);
    }
    standin::record("SimKimJunctionSeedBuilderFactory::Create",
                    standin::args(component ? component->GetName() : "null", junction ? junction->name : "null"),
                    standin::describe(builder));
    return builder;
}

} // namespace Velkor::CamBuilder

std::vector<Velkor::OM::tag_t> OM_ask_referencing_top_objects(Velkor::OM::tag_t object, int classId)
{
    std::vector<Velkor::OM::tag_t> found;
    for (Velkor::OM::tag_t tag : simKimJunctionState().axes) {
        auto* axis = dynamic_cast<Velkor::SV_KIM_degof*>(OM_ask_object_of_tag(tag));
        // The nonzero test comes first because an axis made without a coordinate system holds 0
        // and would otherwise match a query for object 0.
        if (object && axis && axis->GetJunctionCsys() == object &&
            Velkor::OM::registry::is_subclass(axis->GetClassId(), classId))
            found.push_back(tag);
    }
    standin::record("OM_ask_referencing_top_objects", standin::args(object, classId), std::to_string(found.size()));
    return found;
}

// The first failing test decides the code, so the order matters. "-A1" gives 4 although a hyphen
// is allowed later in a name, "A 1" gives 3, and 30 letters give 5, but 30 characters with a space
// among them give 3.
int SV_KIM_name_validate(const char* name)
{
    const std::string text = name ? name : "";
    int answer = 0;
    if (text.empty())
        answer = 1;
    else if (!std::isalnum(static_cast<unsigned char>(text[0])))
        answer = 4;
    else if (std::any_of(text.begin(), text.end(), [](char c) {
                 // The cast is needed because std::isalnum is undefined for negative values, which
                 // a plain char can hold for non-ASCII text.
                 return !std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-' && c != '~';
             }))
        answer = 3;
    else if (text.size() > 29)
        answer = 5;
    answer = standin::next_answer("SV_KIM_name_validate", answer);
    standin::record("SV_KIM_name_validate", text, std::to_string(answer));
    return answer;
}

// The part's own tag serves as the tag of its attribute set; 0 is answered while no title has been
// added.
Velkor::OM::tag_t ES_get_part_attribute_from_part(Velkor::OM::tag_t part)
{
    const Velkor::OM::tag_t set = simKimJunctionState().partAttributes.empty() ? 0 : part;
    standin::record("ES_get_part_attribute_from_part", standin::args(part), standin::args(set));
    return set;
}

// Compares the whole title for equality, case included, so "REV" does not match "REVISION". The
// set tag only has to be nonzero, since the titles are kept in one list for all parts.
bool ES_has_attribute_matching(Velkor::OM::tag_t attributes, const char* pattern)
{
    const auto& titles = simKimJunctionState().partAttributes;
    const bool matches =
        attributes && pattern && std::find(titles.begin(), titles.end(), std::string(pattern)) != titles.end();
    standin::record("ES_has_attribute_matching", standin::args(attributes, pattern ? pattern : ""),
                    matches ? "true" : "false");
    return matches;
}

bool SO_is_smart_object(Velkor::OM::tag_t object)
{
    const auto& smart = simKimJunctionState().smart;
    const bool is = std::find(smart.begin(), smart.end(), object) != smart.end();
    standin::record("SO_is_smart_object", standin::args(object), is ? "true" : "false");
    return is;
}

void ds0316(Velkor::OM::tag_t csys) { standin::record("ds0316", standin::args(csys)); }

namespace artisan {

// Always makes the host handle, which the queries in this file search; the model gets an axis of
// its own only when it is not null. That axis receives the name alone, so the link to the junction
// exists only in the handle.
Velkor::SV_KIM_degof* add_junction_axis(Velkor::SV_KIM* model, const std::string& name, Velkor::OM::tag_t csys)
{
    if (model) {
        Velkor::SV_KIM::Axis axis;
        axis.name = name;
        model->AddAxis(axis);
    }
    auto* handle = host_create<Velkor::SV_KIM_degof>("Velkor::SV_KIM_degof");
    handle->set_name(name);
    handle->set_junction_csys(csys);
    simKimJunctionState().axes.push_back(OM_ask_object_tag(handle));
    return handle;
}

void add_work_part_attribute(const std::string& title) { simKimJunctionState().partAttributes.push_back(title); }

void set_smart_csys(Velkor::OM::tag_t csys) { simKimJunctionState().smart.push_back(csys); }

Velkor::OM::tag_t new_junction_csys() { return simKimJunctionState().nextCsys++; }

std::vector<Velkor::CamBuilder::SimKimJunctionSeedBuilder*> junction_builders()
{
    std::vector<Velkor::CamBuilder::SimKimJunctionSeedBuilder*> made;
    // Tags whose object is missing or of another class are left out, so the result can be shorter
    // than the list of tags.
    for (Velkor::OM::tag_t tag : simKimJunctionState().builders)
        if (auto* builder = dynamic_cast<Velkor::CamBuilder::SimKimJunctionSeedBuilder*>(OM_ask_object_of_tag(tag)))
            made.push_back(builder);
    return made;
}

// Answers null for an unknown tag and leaves the component argument unwritten. The pointer leads
// into the component's own junction list, so do not keep it across changes to that list.
const Velkor::SV_KIM_junction* junction_of_tag(Velkor::OM::tag_t tag,
                                                      Velkor::SV_KIM_component** component)
{
    const auto& junctions = simKimJunctionState().junctions;
    auto found = junctions.find(tag);
    // The index was noted when the tag was made, so it is checked against the present count: index
    // 2 with two junctions left answers null.
    if (found == junctions.end() || found->second.second >= found->second.first->GetJunctions().size())
        return nullptr;
    if (component)
        *component = found->second.first;
    return &found->second.first->GetJunctions()[found->second.second];
}

Velkor::OM::tag_t junction_tag_of_csys(Velkor::OM::tag_t csys)
{
    // A junction without a coordinate system holds 0, so searching for 0 could answer an unrelated
    // junction.
    if (csys == 0)
        return 0;
    auto& state = simKimJunctionState();
    for (Velkor::SV_KIM_component* component : simulo::machine_components()) {
        const auto& junctions = component->GetJunctions();
        for (std::size_t i = 0; i < junctions.size(); ++i) {
            if (junctions[i].csys != csys)
                continue;
            // Shares the map and the counter with configurator operation 21, so a junction has the
            // same tag whether it was found by name or by coordinate system.
            for (const auto& [tag, place] : state.junctions)
                if (place.first == component && place.second == i)
                    return tag;
            const Velkor::OM::tag_t tag = state.nextJunction++;
            state.junctions[tag] = {component, i};
            return tag;
        }
    }
    return 0;
}

// When several axes have the same name, the one made first is answered.
Velkor::SV_KIM_degof* junction_axis_named(const std::string& name)
{
    for (Velkor::OM::tag_t tag : simKimJunctionState().axes)
        if (auto* axis = dynamic_cast<Velkor::SV_KIM_degof*>(OM_ask_object_of_tag(tag));
            axis && axis->GetName() == name)
            return axis;
    return nullptr;
}

} // namespace artisan
