/*
 * Builder values pass through here in both directions. A builder-property line is checked and
 * given a provisional type when it is read; apply_builder_properties later fits it to the type the
 * builder holds, writes it to the live builders and, for a named class, leaves a preset for those
 * made afterwards. builder_properties goes the other way and prints what the live builders hold.
 * Both work on a list of live objects sorted by tag, so writes and output come in a repeatable
 * order.
 */
#include "BuilderProperties.hxx"

#include <algorithm>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "ItemFile.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/Builder.hxx"
#include "frameset/Oracle.hxx"
#include "frameset/Text.hxx"
#include "frameset/UICOMP.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace hostprogram {

namespace {

// The builder a line names: "dialog" (the one the dialog opens on) or a host builder class.
constexpr const char* DialogBuilder = "dialog";
// Counted in bytes by std::string::size, so a name with multi-byte characters reaches the limit
// with fewer characters.
constexpr std::size_t MostPropertyName = 256;

// Keeps the value twice, as written and as guessed from its form, because the type that counts is
// the one the builder holds, and that is known only when the line is applied.
struct BuilderProperty {
    std::string builder;
    std::string property;
    std::string value;
    Velkor::JAX_BASE_BUILDER::PropertyValue typed;
    // The scenario line, kept so that a failure at apply time can still point to its source.
    int line = 0;
};

// Scenario::part is selected by type, so the list is wrapped in a struct of its own instead of
// being a bare vector.
struct BuilderPropertyLines {
    std::vector<BuilderProperty> lines;
};

bool is_builder_class(const std::string& name)
{
    // An id of 0 means the name is no known class; it is tested first so that is_subclass is not
    // asked about it.
    const int classId = OM_ask_class_id(name.c_str());
    return classId && Velkor::OM::registry::is_subclass(classId, OM_ask_class_id("Velkor::JAX_BASE_BUILDER"));
}

// A value as written: on or off a logical, a whole number an integer, a
// number a real, anything else text.
Velkor::JAX_BASE_BUILDER::PropertyValue typed_as_written(const std::string& text)
{
    // The tests run from the narrowest form to the widest, and the first match decides. Only these
    // four lower-case words give a logical; "1" becomes an integer.
    if (text == "on" || text == "true")
        return true;
    if (text == "off" || text == "false")
        return false;
    int integer = 0;
    // Comes before the test for a real, which would take whole numbers too and turn "7" into 7.0.
    if (parse_int(text, integer))
        return integer;
    double number = 0.0;
    // An empty problem text means that the whole value was read as a finite number; other input
    // falls through and stays text.
    if (finite_problem(text, number).empty())
        return number;
    return text;
}

const ScenarioSettings builderPropertySettings = {
    {"builder-property", "w w t", false, nullptr,
     [](Scenario& s, Args a, int line) {
         const std::string& builder = a.text(0);
         // Checked while reading, so a misspelt class is reported at its line instead of silently
         // matching no builder later.
         if (builder != DialogBuilder && !is_builder_class(builder))
             return "not dialog or a host builder class: " + quoted(builder);
         const std::string& property = a.text(1);
         if (property.empty() || property.size() > MostPropertyName)
             return "a property name of 1 to " + std::to_string(MostPropertyName) + " bytes";
         // The cast matters where char is signed: the byte 0xC3 would be -61 there, below 0x20,
         // and names with non-ASCII letters would be refused as control bytes.
         if (std::any_of(property.begin(), property.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
             return "a property name without control bytes: " + quoted(property);
         // The braces fill BuilderProperty by position, so this order must follow the order of its
         // fields.
         s.part<BuilderPropertyLines>().lines.push_back(
             {builder, property, a.text(2), typed_as_written(a.text(2)), line});
         return std::string();
     }},
};

// Writes one line to one builder. On a mismatch it fills problem, returns false and leaves the
// builder's property unwritten.
bool set_now(Velkor::JAX_BASE_BUILDER* builder, const BuilderProperty& line, const std::string& where,
             std::string& problem)
{
    Velkor::JAX_BASE_BUILDER::PropertyValue value;
    std::string why;
    // The currently held value supplies the target type; the raw text goes along with the guess so
    // that the conversion can start from either.
    if (!artisan::value_in_held_type(line.value, line.typed, builder->held_property(line.property), value, why)) {
        problem = where + "builder-property: " + quoted(line.property) + " of " + standin::describe(builder) + ": " + why;
        return false;
    }
    // Recorded before the write and with the text as the scenario has it, not the converted value.
    standin::record("HostSetup::builder_property", standin::args(builder, line.property, std::string_view(line.value)));
    builder->SetProperty(line.property, std::move(value));
    return true;
}

std::string type_name(const Velkor::JAX_BASE_BUILDER::PropertyValue& value)
{
    // Indexed by the variant's index, so the order must be that of the alternatives in
    // PropertyValue: empty, bool, int, double, string.
    static const char* const names[] = {"nothing", "logical", "integer", "number", "text"};
    return names[value.index()];
}

std::string value_text(const Velkor::JAX_BASE_BUILDER::PropertyValue& value)
{
    // get_if gives null unless that very type is held, so exactly one branch applies; an empty
    // variant passes them all and yields "".
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? "on" : "off";
    if (const int* integer = std::get_if<int>(&value))
        return std::to_string(*integer);
    if (const double* number = std::get_if<double>(&value))
        return frameset::typed_number(*number);
    // Quoted, which keeps the text "on" distinguishable from the logical on in the listing.
    if (const std::string* text = std::get_if<std::string>(&value))
        return frameset::quoted(*text);
    return "";
}

std::string class_of(const Velkor::OM::Object* object)
{
    const Velkor::OM::ClassRecord* record = Velkor::OM::registry::find(object->GetClassId());
    return record ? record->name : "?";
}

} // namespace

// Lines are applied in scenario order, and the first that does not fit ends the work. Writes and
// presets made before it stay in place, and the marking of live builders at the end is not
// reached.
bool apply_builder_properties(Velkor::OM::Object* dialogBuilder, const Scenario& scenario, std::string& problem)
{
    static const int builderClass = OM_ask_class_id("Velkor::JAX_BASE_BUILDER");
    // A snapshot: a builder created while the lines are applied is not visited by the loops below.
    std::vector<Velkor::OM::Object*> live = Velkor::OM::registry::live_object_list();
    std::sort(live.begin(), live.end(),
              [](const auto* a, const auto* b) { return OM_ask_object_tag(a) < OM_ask_object_tag(b); });
    for (const BuilderProperty& line : scenario.part<BuilderPropertyLines>().lines) {
        const std::string where = scenario.path + ":" + std::to_string(line.line) + ": ";
        if (line.builder == DialogBuilder) {
            // The null test has to come first, and the subclass test is what permits the
            // static_cast that follows.
            if (!dialogBuilder || !Velkor::OM::registry::is_subclass(dialogBuilder->GetClassId(), builderClass)) {
                problem = where + "builder-property: the dialog opens on no builder of its own here";
                return false;
            }
            if (!set_now(static_cast<Velkor::JAX_BASE_BUILDER*>(dialogBuilder), line, where, problem))
                return false;
            // A "dialog" line concerns this one builder, so no preset is left for later ones.
            continue;
        }
        // The ids are compared for equality, so a line naming a base class does not reach live
        // builders of classes derived from it.
        const int classId = OM_ask_class_id(line.builder.c_str());
        for (Velkor::OM::Object* object : live)
            if (object->GetClassId() == classId &&
                !set_now(static_cast<Velkor::JAX_BASE_BUILDER*>(object), line, where, problem))
                return false;
        // Registered even when no builder of the class is alive yet. The typed value, the raw text
        // and the source position go along because the held type is not known at this point.
        artisan::preset_property({classId, line.property, line.typed, line.value, where});
    }
    // Those set now are set: a builder made later gets the presets of its class.
    for (Velkor::OM::Object* object : live)
        if (Velkor::OM::registry::is_subclass(object->GetClassId(), builderClass))
            artisan::mark_presets_applied(static_cast<Velkor::JAX_BASE_BUILDER*>(object));
    return true;
}

std::string builder_properties(const Velkor::OM::Object* dialogBuilder)
{
    static const int builderClass = OM_ask_class_id("Velkor::JAX_BASE_BUILDER");
    static const int uicomp = OM_ask_class_id("Velkor::UICOMP");
    std::vector<Velkor::OM::Object*> live = Velkor::OM::registry::live_object_list();
    std::sort(live.begin(), live.end(),
              [](const auto* a, const auto* b) { return OM_ask_object_tag(a) < OM_ask_object_tag(b); });
    // The widgets bound to each builder's properties, by the builder.
    std::map<const Velkor::OM::Object*, std::map<std::string, std::vector<std::string>>> bound;
    // A first pass over the widgets, needed because a widget can come after its builder in tag
    // order and the builder's block is printed in one go.
    for (Velkor::OM::Object* object : live) {
        if (!Velkor::OM::registry::is_subclass(object->GetClassId(), uicomp))
            continue;
        auto* widget = static_cast<Velkor::UICOMP*>(object);
        // A widget without a builder is left out; several widgets on one property are listed in
        // tag order.
        if (widget->bound_builder())
            bound[widget->bound_builder()][widget->bound_property()].push_back(oracle::named(widget));
    }
    std::string out;
    for (Velkor::OM::Object* object : live) {
        if (!Velkor::OM::registry::is_subclass(object->GetClassId(), builderClass))
            continue;
        const auto* builder = static_cast<const Velkor::JAX_BASE_BUILDER*>(object);
        out += class_of(builder) + " " + std::to_string(OM_ask_object_tag(builder)) +
               (builder == dialogBuilder ? " (the dialog's builder)" : "") + "\n";
        // Indexing creates an empty entry for a builder without widgets, so the loops below need
        // no special case.
        const auto& widgets = bound[builder];
        // Gathers names from three sources: held values, bound widgets and recorded reads. The
        // later two are checked for duplicates, so a property that is both bound and read but
        // never written still gets a single line.
        std::vector<std::string> names;
        for (const auto& [name, value] : builder->held_properties())
            names.push_back(name);
        for (const auto& [name, shown] : widgets)
            if (!builder->held_properties().count(name))
                names.push_back(name);
        for (const std::string& name : artisan::property_reads(builder))
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        // Sorting merges the three sources into one alphabetical list.
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
            const Velkor::JAX_BASE_BUILDER::PropertyValue value = builder->held_property(name);
            std::string line = "  " + frameset::quoted(name) + " ";
            // An empty variant is how a name known just from a binding or a read shows up here.
            line += std::holds_alternative<std::monostate>(value) ? std::string("(never written)")
                                                                  : type_name(value) + " " + value_text(value);
            // Uses find because widgets is a const reference, on which operator[] is not
            // available.
            auto found = widgets.find(name);
            if (found != widgets.end()) {
                line += " [bound to";
                for (const std::string& widget : found->second)
                    line += " " + widget;
                line += "]";
            }
            out += line + "\n";
        }
    }
    return out;
}

} // namespace hostprogram
