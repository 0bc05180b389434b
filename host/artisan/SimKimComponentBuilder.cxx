/*
 * Makes builders for the components of a machine's kinematic model and serves the journal
 * operations that find components, open builders and edit them. Components travel as tags that a
 * shared map hands out. A collection operation turns tags back into components, makes a builder
 * that either copies from an existing component or adopts a new one, and answers the builder's
 * tag. The component builder's operations then change that builder. The tag map, the list of live
 * builders and the single configurator are shared state.
 */
#include "artisan/SimKimComponentBuilder.hxx"

#include <algorithm>
#include <map>

#include "artisan/KinematicConfigurator.hxx"
#include "kernos/Registry.hxx"
#include "simulo/MachineModel.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int simKimComponentBuilderClass = OM::registry::add_host_class_of<SimKimComponentBuilder>(
    "Velkor::CamBuilder::SimKimComponentBuilder", "Velkor::JAX_BUILDER");

// Component tags stand apart from object tags: the collection alone knows them.
constexpr OM::tag_t FirstComponentTag = 0x61000001;

// The map is keyed by address, so a component keeps one tag until the map is cleared. The builders
// are plain pointers the list does not own; each builder's destructor takes itself out.
struct SimKimCollectionState {
    std::map<SV_KIM_component*, OM::tag_t> tags;
    OM::tag_t next = FirstComponentTag;
    std::vector<SimKimComponentBuilder*> builders;
};

SimKimCollectionState& simKimCollection()
{
    static SimKimCollectionState state;
    return state;
}

// Returned by reference so that work_part_configurator can fill the slot, while the reset hook can
// look at it without creating a configurator.
Sim::KinematicConfigurator*& workPartConfiguratorSlot()
{
    static Sim::KinematicConfigurator* configurator = nullptr;
    return configurator;
}

const bool simKimCollectionResetHook = [] {
    standin::on_reset([] {
        // The next tag is not set back, so a tag from before the reset matches no component
        // instead of naming a different one.
        simKimCollection().tags.clear();
        // The configurator itself outlives the reset; only its three lists are emptied.
        if (Sim::KinematicConfigurator* configurator = workPartConfiguratorSlot()) {
            configurator->UserClasses().clear();
            configurator->HoldingSystems().clear();
            configurator->Channels().clear();
        }
    });
    return true;
}();

// A builder for `component` (null: a new component of `flags` under `parent`).
SimKimComponentBuilder* MakeComponentBuilder(Sim::KinematicConfigurator* configurator, SV_KIM_component* parent,
                                             SV_KIM_component* component, int flags)
{
    auto* builder = host_create<SimKimComponentBuilder>("Velkor::CamBuilder::SimKimComponentBuilder");
    builder->SetSimKimMain(configurator);
    builder->SetParentComponent(parent);
    // An existing component is copied from and stays unowned, and flags plays no part. The flags
    // count only for a new component.
    if (component) {
        builder->SetComponent(component);
        builder->SetName(component->GetName());
        for (OM::tag_t object : component->GetGeometry())
            builder->AddGeometry(object);
        // These assign into the builder's own lists, so later edits there do not reach the
        // component's lists.
        builder->UserClasses() = component->GetUserClasses();
        builder->Channels() = component->GetChannels();
        builder->HoldingSystems() = component->GetHoldingSystems();
    } else {
        // From here the builder owns the new component and deletes it on its own destruction or
        // when it adopts another.
        builder->AdoptComponent(new SV_KIM_component("", flags));
    }
    simKimCollection().builders.push_back(builder);
    return builder;
}

Sim::KinematicConfigurator* ConfiguratorArgument(const std::vector<JAM::Argument>& a)
{
    return scribe::object_argument<Sim::KinematicConfigurator>(a,
                                                               OM_ask_class_id("Velkor::Sim::KinematicConfigurator"));
}

// The tag arguments of the collection: 0 for none, else a component it knows.
bool ComponentArgument(const std::vector<JAM::Argument>& a, std::size_t at, SV_KIM_component** component)
{
    const OM::tag_t* tag = scribe::argument<OM::tag_t>(a, at);
    if (!tag)
        return false;
    *component = artisan::component_of_tag(*tag);
    // Tag 0 succeeds with a null component, while an unknown tag fails. Without the difference, a
    // stale tag would be taken as a request for a new component.
    return *tag == 0 || *component;
}

const int simKimCollectionJournal = [] {
    // "Part" 40: the work part's tag, then an out tag of its kinematic configurator.
    scribe::set_default_handler("Part", 40, [](std::vector<JAM::Argument>& a) {
        const OM::tag_t* part = scribe::argument<OM::tag_t>(a, 0);
        if (!part || *part == 0)
            return 1;
        // The part's tag is tested only for 0; each other value gets the same configurator, made
        // on the first request.
        return scribe::answer_object_tag(a, 1, artisan::work_part_configurator());
    });
    // 1: configurator, component name, out tag of the component.
    scribe::set_default_handler("SIM.KinematicComponentCollection", 1, [](std::vector<JAM::Argument>& a) {
        const char* name = scribe::text_argument(a, 1);
        OM::tag_t* const* out = scribe::argument<OM::tag_t*>(a, 2);
        if (!ConfiguratorArgument(a) || !name || !out || !*out)
            return 1;
        SV_KIM_component* root = simulo::machine_root();
        // With no machine or no match this is null, so the out tag is written as 0 and the answer
        // is 1.
        SV_KIM_component* found = root ? root->FindComponent(name) : nullptr;
        **out = artisan::component_tag(found);
        return found ? 0 : 1;
    });
    // 2: configurator, parent tag or 0, component tag or 0 (a new one), out builder tag.
    scribe::set_default_handler("SIM.KinematicComponentCollection", 2, [](std::vector<JAM::Argument>& a) {
        Sim::KinematicConfigurator* configurator = ConfiguratorArgument(a);
        SV_KIM_component* parent = nullptr;
        SV_KIM_component* component = nullptr;
        if (!configurator || !ComponentArgument(a, 1, &parent) || !ComponentArgument(a, 2, &component))
            return 1;
        return scribe::answer_object_tag(a, 3, MakeComponentBuilder(configurator, parent, component, 0));
    });
    // 3, 4, 5: configurator, component tag or 0, out builder tag of the machine, tool, head base.
    const int baseFlags[] = {0x1, 0x2, 0x4000};
    // The operation number is 3 + at: the passes install 3 with flags 0x1, 4 with 0x2 and 5 with
    // 0x4000.
    for (int at = 0; at < 3; ++at) {
        // The handler captures this value by copy, because it outlives both the loop and the
        // array.
        const int flags = baseFlags[at];
        scribe::set_default_handler("SIM.KinematicComponentCollection", 3 + at, [flags](std::vector<JAM::Argument>& a) {
            Sim::KinematicConfigurator* configurator = ConfiguratorArgument(a);
            SV_KIM_component* component = nullptr;
            if (!configurator || !ComponentArgument(a, 1, &component))
                return 1;
            return scribe::answer_object_tag(a, 2, MakeComponentBuilder(configurator, nullptr, component, flags));
        });
    }
    return 0;
}();

template <class T, class Apply>
void InstallSimKimValue(int number, Apply apply)
{
    artisan::install_sim_kim_component_operation(
        number, [apply](SimKimComponentBuilder* builder, std::vector<JAM::Argument>& a) {
            const T* value = scribe::argument<T>(a, 1);
            // A missing value gives false before apply runs; otherwise the comma gives true
            // whatever apply did.
            return value && (apply(builder, *value), true);
        });
}

const int simKimComponentBuilderJournal = [] {
    artisan::install_sim_kim_component_operation(2, [](SimKimComponentBuilder* b, std::vector<JAM::Argument>& a) {
        const char* name = scribe::text_argument(a, 1);
        if (!name)
            return false;
        // For an existing component only the builder's name changes here; the component keeps its
        // own.
        b->SetName(name);
        // The component made for a new one goes by the builder's name.
        if (b->OwnsComponent())
            b->GetComponent()->SetName(name);
        return true;
    });
    artisan::install_sim_kim_component_operation(4, [](SimKimComponentBuilder* b, std::vector<JAM::Argument>& a) {
        const char* id = scribe::text_argument(a, 1);
        return id && (b->SetDeviceId(id), true);
    });
    InstallSimKimValue<int>(6, [](SimKimComponentBuilder* b, int v) { b->SetHolderId(v); });
    InstallSimKimValue<int>(8, [](SimKimComponentBuilder* b, int v) { b->SetAdjustOption(v); });
    InstallSimKimValue<int>(10, [](SimKimComponentBuilder* b, int v) { b->SetCutcomOption(v); });
    InstallSimKimValue<int>(12, [](SimKimComponentBuilder* b, int v) { b->SetWorkingAngleOption(v); });
    InstallSimKimValue<int>(14, [](SimKimComponentBuilder* b, int v) { b->SetAdjustRegister(v); });
    InstallSimKimValue<int>(16, [](SimKimComponentBuilder* b, int v) { b->SetCutcomRegister(v); });
    InstallSimKimValue<double>(18, [](SimKimComponentBuilder* b, double v) { b->SetWorkingAngle(v); });
    // Adding an object already listed, or removing one that is not, changes nothing and still
    // answers 0.
    InstallSimKimValue<OM::tag_t>(22, [](SimKimComponentBuilder* b, OM::tag_t v) { b->AddGeometry(v); });
    InstallSimKimValue<OM::tag_t>(23, [](SimKimComponentBuilder* b, OM::tag_t v) { b->RemoveGeometry(v); });
    return 0;
}();

} // namespace

void SimKimComponentBuilder::AddGeometry(OM::tag_t object)
{
    // Keeps each object once, in the order first added, so a single erase is enough to undo
    // repeated adds.
    if (std::find(m_geometry.begin(), m_geometry.end(), object) == m_geometry.end())
        m_geometry.push_back(object);
}

void SimKimComponentBuilder::RemoveGeometry(OM::tag_t object) { std::erase(m_geometry, object); }

void SimKimComponentBuilder::AddSystemClassification(int code)
{
    // The list itself can hold several different codes. The operation that gives a component its
    // one code removes the held ones before calling this.
    if (std::find(m_systemCodes.begin(), m_systemCodes.end(), code) == m_systemCodes.end())
        m_systemCodes.push_back(code);
}

void SimKimComponentBuilder::RemoveSystemClassification(int code) { std::erase(m_systemCodes, code); }

void SimKimComponentBuilder::AdoptComponent(SV_KIM_component* component)
{
    // The component owned so far is deleted first, so the caller must not pass that same one
    // again. Deleting null does nothing, which covers the first adoption.
    delete m_owned;
    m_owned = component;
    m_component = component;
}

SimKimComponentBuilder::~SimKimComponentBuilder()
{
    // Leaving the list before the object goes keeps component_builders from handing out a dead
    // pointer. A component the builder was merely set to is not deleted.
    std::erase(simKimCollection().builders, this);
    delete m_owned;
}

} // namespace Velkor::CamBuilder

namespace artisan {

Velkor::Sim::KinematicConfigurator* work_part_configurator()
{
    Velkor::Sim::KinematicConfigurator*& configurator = Velkor::CamBuilder::workPartConfiguratorSlot();
    if (!configurator)
        configurator = host_create<Velkor::Sim::KinematicConfigurator>("Velkor::Sim::KinematicConfigurator");
    return configurator;
}

Velkor::OM::tag_t component_tag(Velkor::SV_KIM_component* component)
{
    if (!component)
        return 0;
    auto& state = Velkor::CamBuilder::simKimCollection();
    // An entry already there is returned unchanged and uses up no tag. The first component gets
    // 0x61000001 and the second 0x61000002; asking for the first again gives 0x61000001.
    auto [at, added] = state.tags.emplace(component, state.next);
    if (added)
        ++state.next;
    return at->second;
}

Velkor::SV_KIM_component* component_of_tag(Velkor::OM::tag_t tag)
{
    // The map is ordered by component, so finding a tag means walking the entries.
    for (const auto& [component, known] : Velkor::CamBuilder::simKimCollection().tags)
        if (known == tag && tag != 0)
            return component;
    return nullptr;
}

std::vector<Velkor::CamBuilder::SimKimComponentBuilder*> component_builders()
{
    // The caller gets a copy of the list, so deleting builders while walking it is not upset by
    // the destructor's erase.
    return Velkor::CamBuilder::simKimCollection().builders;
}

// Other files install their operations through here too. The class id is read when a handler runs,
// not when it is installed, so those files may be initialised before this one.
void install_sim_kim_component_operation(int number, SimKimComponentOperation apply)
{
    scribe::set_default_handler("SIM.KinematicComponentBuilder", number,
                                [apply = std::move(apply)](std::vector<Velkor::JAM::Argument>& arguments) {
                                    auto* builder = scribe::object_argument<Velkor::CamBuilder::SimKimComponentBuilder>(
                                        arguments, Velkor::CamBuilder::simKimComponentBuilderClass);
                                    return builder && apply(builder, arguments) ? 0 : 1;
                                });
}

} // namespace artisan
