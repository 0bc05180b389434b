#include "artisan/Builder.hxx"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frameset/Text.hxx"

#include "artisan/Inheritable.hxx"
#include "kernos/Error.hxx"
#include "kernos/Control.hxx"
#include "kernos/Registry.hxx"
#include "machina/CollectionBuilders.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace artisan {

namespace {

struct Presets {
    std::vector<Preset> presets;
    // The builders the presets were set on, by tag.
    std::set<Velkor::OM::tag_t> applied;
    // Filled by builder_read, which returns nothing and so has no other way to report a preset
    // that does not fit.
    std::vector<std::string> problems;
    bool noting = false;
    // Property names by builder tag, in order of first read and without repeats; stays empty
    // unless noting is on.
    std::map<Velkor::OM::tag_t, std::vector<std::string>> reads;
};

// A function-local static is built on first use, so initializers in other files can queue presets
// whatever order the files start in.
Presets& presets()
{
    static Presets held;
    return held;
}

const int presetsReset = [] {
    // The applied tags must go too: one left behind would make a later builder with that tag pass
    // over its presets.
    standin::on_reset([] { presets() = Presets{}; });
    return 0;
}();

// True when the number can be cast to int without loss. 3.0 passes, while 3.5, 3e9 and NaN do not;
// the range check matters because casting an out-of-range double to int is undefined.
bool whole_number(double number) { return std::isfinite(number) && number == std::trunc(number) && std::fabs(number) <= INT_MAX; }

} // namespace

void preset_property(Preset preset) { presets().presets.push_back(std::move(preset)); }

const std::vector<std::string>& preset_problems() { return presets().problems; }

// Fits a preset to the type a property already holds, given both its text and its typed reading.
// On success only value is written, on failure only problem. A preset "1" read as an int becomes
// true for a held bool, 1.0 for a held number and "1" for a held string.
bool value_in_held_type(const std::string& text, const Velkor::JAX_BASE_BUILDER::PropertyValue& typed,
                        const Velkor::JAX_BASE_BUILDER::PropertyValue& held,
                        Velkor::JAX_BASE_BUILDER::PropertyValue& value, std::string& problem)
{
    const bool* flag = std::get_if<bool>(&typed);
    const int* integer = std::get_if<int>(&typed);
    const double* number = std::get_if<double>(&typed);
    // Nothing is held yet, so there is no type to match and the typed reading decides it.
    if (std::holds_alternative<std::monostate>(held)) {
        value = typed;
        return true;
    }
    if (std::holds_alternative<std::string>(held)) {
        // Takes the text rather than the typed value, so "007" keeps its zeros.
        value = text;
        return true;
    }
    if (std::holds_alternative<bool>(held)) {
        // Besides a real flag only the integers 0 and 1 count as logical; 2 is refused, and so is
        // 1.0 read as a double.
        if (flag || (integer && (*integer == 0 || *integer == 1))) {
            value = flag ? *flag : *integer == 1;
            return true;
        }
        problem = "it holds a logical value (on or off), not " + frameset::quoted(text);
        return false;
    }
    if (std::holds_alternative<int>(held)) {
        // A flag becomes 1 or 0, and a double is taken if it is whole: 4.0 gives 4, 4.5 is a
        // problem.
        if (integer || flag || (number && whole_number(*number))) {
            value = integer ? *integer : flag ? (*flag ? 1 : 0) : static_cast<int>(*number);
            return true;
        }
        problem = "it holds a whole number, not " + frameset::quoted(text);
        return false;
    }
    // The remaining case is treated as a floating-point number. A flag is refused here, though the
    // whole-number case accepts one.
    if (number || integer) {
        value = number ? *number : static_cast<double>(*integer);
        return true;
    }
    problem = "it holds a number, not " + frameset::quoted(text);
    return false;
}

// Returns true also when there is nothing to do. It stops at the first preset that does not fit,
// leaving earlier ones set and later ones not; as the tag is already marked, the next call does
// not try again.
bool apply_presets(Velkor::JAX_BASE_BUILDER* builder, std::string& problem)
{
    Presets& held = presets();
    const Velkor::OM::tag_t tag = OM_ask_object_tag(builder);
    if (held.presets.empty() || held.applied.count(tag))
        return true;
    // Marked before the loop because SetProperty calls OnPropertySet. If that hook reads a
    // property, builder_read comes back here, and the mark ends the nested call at once.
    held.applied.insert(tag);
    for (const Preset& preset : held.presets) {
        // Class ids are compared for equality, so a preset for a base class does not reach
        // builders of a derived class.
        if (preset.classId != builder->GetClassId())
            continue;
        Velkor::JAX_BASE_BUILDER::PropertyValue value;
        std::string why;
        // held_property looks at the value without going through builder_read, so this check is
        // not noted as a read. Presets run in queue order: a second one for the same name must fit
        // the type the first left and then replaces it.
        if (!value_in_held_type(preset.text, preset.typed, builder->held_property(preset.name), value, why)) {
            problem = preset.origin + "builder-property: " + frameset::quoted(preset.name) + " of " +
                      standin::describe(builder) + ": " + why;
            return false;
        }
        standin::record("HostSetup::builder_property",
                        standin::args(builder, preset.name, std::string_view(preset.text)));
        builder->SetProperty(preset.name, std::move(value));
    }
    return true;
}

// GetProperty calls this before its lookup, so the very read that triggers the presets already
// sees their values.
void builder_read(Velkor::JAX_BASE_BUILDER* builder, const std::string& name)
{
    Presets& held = presets();
    if (!held.presets.empty()) {
        std::string problem;
        if (!apply_presets(builder, problem))
            held.problems.push_back(problem);
    }
    if (held.noting) {
        std::vector<std::string>& names = held.reads[OM_ask_object_tag(builder)];
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
}

// Makes apply_presets treat the builder as done, so its properties stay as they are.
void mark_presets_applied(const Velkor::JAX_BASE_BUILDER* builder)
{
    presets().applied.insert(OM_ask_object_tag(builder));
}

void note_property_reads(bool on) { presets().noting = on; }

const std::vector<std::string>& property_reads(const Velkor::JAX_BASE_BUILDER* builder)
{
    // The static empty list lets the function return a reference when the builder has no noted
    // reads. A reference to a real list lasts until the reset replaces the shared state.
    static const std::vector<std::string> none;
    auto found = presets().reads.find(OM_ask_object_tag(builder));
    return found == presets().reads.end() ? none : found->second;
}

} // namespace artisan

namespace Velkor {

namespace {

// BuilderJournal::Of tests objects against this id before casting. Initializers in one file run
// from top to bottom, so the parents registered here come before their children; keep that order
// when adding a class.
const int baseBuilderClass [[maybe_unused]] = OM::registry::add_host_class("Velkor::JAX_BASE_BUILDER", "Velkor::OM::TaggedObject",
                                                          nullptr, nullptr);
const int builderClass [[maybe_unused]] = OM::registry::add_host_class_of<JAX_BUILDER>("Velkor::JAX_BUILDER",
                                                                      "Velkor::JAX_BASE_BUILDER");
const int camBaseBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<CamBuilder::CamBaseBuilder>(
    "Velkor::CamBuilder::CamBaseBuilder", "Velkor::JAX_BUILDER");
const int camBuilderClass [[maybe_unused]] =
    OM::registry::add_host_class_of<CamBuilder::CamBuilder>("Velkor::CamBuilder::CamBuilder", "Velkor::JAX_BUILDER");
const int paramBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<CamBuilder::ParamBuilder>(
    "Velkor::CamBuilder::ParamBuilder", "Velkor::CamBuilder::CamBuilder");

// The "CAM.OperationCollection" operations that make the machine-control builders.
constexpr int MillMachineControlCollectionOperation = 17;
constexpr int WedmMachineControlCollectionOperation = 15;

const int eventBuilderClasses = [] {
    using namespace CamBuilder;
    OM::registry::add_host_class_of<CutParameters>("Velkor::CamBuilder::CutParameters", "Velkor::JAX_BUILDER");
    OM::registry::add_host_class_of<OperationBuilder>("Velkor::CamBuilder::OperationBuilder",
                                                      "Velkor::CamBuilder::ParamBuilder");
    OM::registry::add_host_class_of<NCGroupBuilder>("Velkor::CamBuilder::NCGroupBuilder",
                                                    "Velkor::CamBuilder::ParamBuilder");
    OM::registry::add_host_class_of<MillMachineControlBuilder>("Velkor::CamBuilder::MillMachineControlBuilder",
                                                               "Velkor::CamBuilder::OperationBuilder");
    machina::set_collection_builder(MillMachineControlCollectionOperation,
                                    "Velkor::CamBuilder::MillMachineControlBuilder");
    OM::registry::add_host_class_of<WedmMachineControlBuilder>("Velkor::CamBuilder::WedmMachineControlBuilder",
                                                               "Velkor::CamBuilder::OperationBuilder");
    machina::set_collection_builder(WedmMachineControlCollectionOperation,
                                    "Velkor::CamBuilder::WedmMachineControlBuilder");
    return 0;
}();

} // namespace

// "Builder" operation 1 commits a builder (validating it unless it skips
// validation on commit), operation 2 destroys it; both take the builder's tag.
struct BuilderJournal {
    // Null for an empty list, a first argument that is not a tag, a tag without an object, or an
    // object that is not a builder. The cast is allowed only because the class test comes first.
    static JAX_BASE_BUILDER* Of(std::vector<JAM::Argument>& arguments)
    {
        const OM::tag_t* tag = arguments.empty() ? nullptr : std::get_if<OM::tag_t>(&arguments[0]);
        OM::Object* object = tag ? OM_ask_object_of_tag(*tag) : nullptr;
        bool isBuilder = object && OM::registry::is_subclass(object->GetClassId(), baseBuilderClass);
        return isBuilder ? static_cast<JAX_BASE_BUILDER*>(object) : nullptr;
    }

    static void Committed(JAX_BASE_BUILDER* builder)
    {
        // Counted before the hook runs, so OnCommit sees its own commit included.
        ++builder->m_commits;
        builder->OnCommit();
    }

    static OM::tag_t MadeBy(JAX_BASE_BUILDER* builder) { return builder->MadeByCommit(); }

    // A commit leaves the flag as it is: whoever switched it off switches it on again.
    static bool Skips(JAX_BASE_BUILDER* builder)
    {
        // CamBuilder and CamBaseBuilder are separate branches, each with its own flag, so the
        // class must be known before the cast. Other builders hold no such flag and are validated.
        if (OM::registry::is_subclass(builder->GetClassId(), camBuilderClass))
            return static_cast<CamBuilder::CamBuilder*>(builder)->m_skipValidationOnCommit;
        if (OM::registry::is_subclass(builder->GetClassId(), camBaseBuilderClass))
            return static_cast<CamBuilder::CamBaseBuilder*>(builder)->m_skipValidationOnCommit;
        return false;
    }
};

namespace {
const int builderJournal = [] {
    scribe::set_default_handler("Builder", 1, [](std::vector<JAM::Argument>& arguments) {
        JAX_BASE_BUILDER* builder = BuilderJournal::Of(arguments);
        if (!builder)
            return 1;
        // A failing validate throws, so the commit is neither counted nor passed to OnCommit.
        if (!BuilderJournal::Skips(builder))
            builder->validate();
        BuilderJournal::Committed(builder);
        // The new object's tag goes out where the caller asked for it.
        if (arguments.size() > 1)
            if (OM::tag_t* const* made = std::get_if<OM::tag_t*>(&arguments[1]); made && *made)
                **made = BuilderJournal::MadeBy(builder);
        return 0;
    });
    scribe::set_default_handler("Builder", 2, [](std::vector<JAM::Argument>& arguments) {
        JAX_BASE_BUILDER* builder = BuilderJournal::Of(arguments);
        if (!builder)
            return 1;
        OM_delete_object(builder);
        return 0;
    });
    return 0;
}();
} // namespace

const char* JAX_BASE_BUILDER::WidgetProperty(const char*) const { return nullptr; }

// Null covers both an unregistered attribute and one without a property. The record tells them
// apart: the first shows "?" in place of the attribute's name.
const char* JAX_BASE_BUILDER::ask_property_name_by_attribute(const OM::AttributeId& attribute) const
{
    const OM::AttributeRecord* record = OM::registry::attribute(attribute);
    const char* property = record ? WidgetProperty(record->entry->attributeName) : nullptr;
    standin::record("JAX_BASE_BUILDER::ask_property_name_by_attribute",
                    standin::args(this, record ? record->entry->attributeName : "?"), property ? property : "null");
    return property;
}

OM::MethodicObject* JAX_BASE_BUILDER::ComponentData(const char*) { return nullptr; }

void JAX_BASE_BUILDER::SetPropertyObjects(const std::string&, const std::vector<OM::tag_t>&) {}

void JAX_BASE_BUILDER::validate()
{
    standin::record("JAX_BASE_BUILDER::validate", standin::args(this));
    // Counted before the check, so failed validations are included.
    ++m_validations;
    if (m_validationError) {
        // The message is left with kernos before the throw, so it can be asked for there as well
        // as read from the exception. The scripted error is not used up: later calls throw again
        // until the code is set to 0.
        kernos::set_fail_message(m_validationError, m_validationMessage);
        throw Error::Exception(m_validationError, m_validationMessage);
    }
}

// Replaces the value together with its type; only presets are checked against the held type. The
// value is stored before the hook, so OnPropertySet finds the new one in place.
void JAX_BASE_BUILDER::SetProperty(const std::string& name, PropertyValue value)
{
    PropertyValue& held = m_properties[name];
    held = std::move(value);
    OnPropertySet(name, held);
}

JAX_BASE_BUILDER::PropertyValue JAX_BASE_BUILDER::GetProperty(const std::string& name) const
{
    // The const_cast is needed because a read can apply presets, which writes properties.
    artisan::builder_read(const_cast<JAX_BASE_BUILDER*>(this), name);
    return held_property(name);
}

// The plain lookup, with no presets and no noting; an absent name gives the empty value.
JAX_BASE_BUILDER::PropertyValue JAX_BASE_BUILDER::held_property(const std::string& name) const
{
    auto found = m_properties.find(name);
    return found == m_properties.end() ? PropertyValue{} : found->second;
}

// Sets what validate will throw; code 0 lets it pass again.
void JAX_BASE_BUILDER::ScriptValidationError(int code, const std::string& message)
{
    m_validationError = code;
    m_validationMessage = message;
}

} // namespace Velkor

namespace Velkor::CamBuilder {

bool CutParameters::GetCheckIpwCollisions() const
{
    PropertyValue value = GetProperty("check_ipw_collisions");
    return std::holds_alternative<bool>(value) && std::get<bool>(value);
}

// Made on first request and then kept. This part and the next two are held as plain OM::Object
// pointers so that cascade_destroy can treat them in one loop.
Inheritable2dLength* CutParameters::GetTolerances()
{
    if (!m_tolerances)
        m_tolerances = host_create<OM::Object>("Velkor::CamBuilder::Inheritable2dLength");
    return static_cast<Inheritable2dLength*>(m_tolerances);
}

InheritableDoubleBuilder* CutParameters::GetPartStock()
{
    if (!m_partStock)
        m_partStock = host_create<OM::Object>("Velkor::CamBuilder::InheritableDoubleBuilder");
    return static_cast<InheritableDoubleBuilder*>(m_partStock);
}

InheritableToolDepBuilder* CutParameters::GetCheckSafeClearance()
{
    if (!m_checkSafeClearance)
        m_checkSafeClearance = host_create<OM::Object>("Velkor::CamBuilder::InheritableToolDepBuilder");
    return static_cast<InheritableToolDepBuilder*>(m_checkSafeClearance);
}

void CutParameters::cascade_destroy()
{
    // Each pointer is cleared before its part is deleted, so nothing that runs during the deletion
    // can reach the dying part through this object. The liveness test passes over a part already
    // deleted by other means, such as the journal's destroy operation.
    for (OM::Object** owned : {&m_tolerances, &m_partStock, &m_checkSafeClearance}) {
        OM::Object* part = *owned;
        *owned = nullptr;
        if (part && OM::registry::is_live(part))
            OM_delete_object(part);
    }
    JAX_BUILDER::cascade_destroy();
}

int ParamBuilder::GetOptimizationMethod() const
{
    PropertyValue value = GetProperty("optimization_method");
    return std::holds_alternative<int>(value) ? std::get<int>(value) : 0;
}

int ParamBuilder::GetParameter(int index) const
{
    standin::record("ParamBuilder::GetParameter", standin::args(this, index));
    // Uses find because operator[] would add an entry and is not available on a const map; an
    // index never set gives 0.
    auto found = m_parameters.find(index);
    return found == m_parameters.end() ? 0 : found->second;
}

void ParamBuilder::SetParameter(int index, int value) { m_parameters[index] = value; }

void ParamBuilder::ClearChangeMark()
{
    standin::record("ParamBuilder::ClearChangeMark", standin::args(this));
    m_changed = false;
}

// Only records the call: a parent's change does not set the changed mark, unlike the two
// notifications below.
void ParamBuilder::NotifyParentChange(int kind)
{
    standin::record("ParamBuilder::NotifyParentChange", standin::args(this, kind));
}

void ParamBuilder::NotifyChange()
{
    standin::record("ParamBuilder::NotifyChange", standin::args(this));
    m_changed = true;
}

// Type and row go into the record alone; the mark does not keep what changed.
void ParamBuilder::NotifyGeometryChange(int type, int row)
{
    standin::record("ParamBuilder::NotifyGeometryChange", standin::args(this, type, row));
    m_changed = true;
}

// The direct counterpart of journal operation 1, with the same order of validating and then
// committing, but it hands out no tag of a made object.
void CamBuilder::Commit()
{
    standin::record("CamBuilder::Commit", standin::args(this, m_skipValidationOnCommit));
    if (!m_skipValidationOnCommit)
        validate();
    BuilderJournal::Committed(this);
}

void CamBaseBuilder::SetSkipValidationOnCommit(bool skip)
{
    standin::record("CamBaseBuilder::SetSkipValidationOnCommit", standin::args(this, skip));
    m_skipValidationOnCommit = skip;
}

void CamBuilder::SetSkipValidationOnCommit(bool skip)
{
    standin::record("CamBuilder::SetSkipValidationOnCommit", standin::args(this, skip));
    m_skipValidationOnCommit = skip;
}

} // namespace Velkor::CamBuilder
