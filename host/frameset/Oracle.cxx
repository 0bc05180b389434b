#include "frameset/Oracle.hxx"

#include <algorithm>
#include <map>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "artisan/Builder.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/ObjectList.hxx"
#include "blocks/List.hxx"
#include "frameset/Binding.hxx"
#include "frameset/OracleDerived.hxx"
#include "frameset/Text.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Looking.hxx"
#include "standin/Standin.hxx"

namespace oracle {

namespace {

using Velkor::UICOMP;
using Value = Velkor::JAX_BASE_BUILDER::PropertyValue;

// A journalled call the host refused or raised, with the values it carried.
struct RefusedCall {
    std::string call;
    std::vector<Value> values;
    Velkor::OM::tag_t builder = 0; // the object the call was made on (its first argument)
    Velkor::OM::tag_t source = 0;  // the widget whose event made it; 0: none
};

// A journalled call the host took, made by the event of `source`.
struct TakenCall {
    Velkor::OM::tag_t source = 0;
    std::vector<Value> values;
};

struct State {
    Reporter reporter;
    bool enabled = true;
    std::vector<Finding> findings;
    // What was reported already: the object, what differs, and both values.
    std::set<std::tuple<Velkor::OM::tag_t, std::string, std::string, std::string>> reported;
    // What each value widget showed when the host last had control, by tag.
    std::map<Velkor::OM::tag_t, Value> seen;
    // The calls refused since then, and those taken by the event of a widget.
    std::vector<RefusedCall> refused;
    std::vector<TakenCall> taken;
    // The outermost event being delivered; 0: none.
    Velkor::OM::tag_t source = 0;
    // The widgets bound since then, by tag.
    std::set<Velkor::OM::tag_t> newlyBound;
    // The widgets the host showed anew or delivered an event of, by tag.
    std::set<Velkor::OM::tag_t> shownAnew;
};

State& state()
{
    static State s;
    return s;
}

const int oracleReset = [] {
    standin::on_reset([] {
        state().findings.clear();
        state().reported.clear();
        state().seen.clear();
        state().refused.clear();
        state().taken.clear();
        state().source = 0;
        state().newlyBound.clear();
        state().shownAnew.clear();
    });
    return 0;
}();

bool is(const Velkor::OM::Object* object, const char* className)
{
    return Velkor::OM::registry::is_a(object, className);
}

UICOMP* outermost(UICOMP* component)
{
    while (UICOMP* parent = component->ask_parent())
        component = parent;
    return component;
}

std::string quoted_text(const std::string& text) { return frameset::quoted(text); }

// A held or shown value as a user would type it.
std::string value_text(const Value& value)
{
    if (const bool* logical = std::get_if<bool>(&value))
        return *logical ? "on" : "off";
    if (const int* integer = std::get_if<int>(&value))
        return std::to_string(*integer);
    if (const double* number = std::get_if<double>(&value))
        return frameset::typed_number(*number);
    if (const std::string* text = std::get_if<std::string>(&value))
        return quoted_text(*text);
    return "nothing";
}

// A choice as the tree shows it: its text and index.
std::string choice_text(const Velkor::UICOMP_enum* choices, int index)
{
    const auto& texts = choices->ask_choices();
    if (index < 0 || index >= static_cast<int>(texts.size()))
        return std::to_string(index) + " (no such choice)";
    return quoted_text(frameset::shown_label(texts[static_cast<std::size_t>(index)])) + " (" + std::to_string(index) +
           ")";
}

std::string shown_text(UICOMP* widget, const Value& value)
{
    const int* integer = std::get_if<int>(&value);
    if (integer && is(widget, "Velkor::UICOMP_enum"))
        return choice_text(static_cast<Velkor::UICOMP_enum*>(widget), *integer);
    return value_text(value);
}

bool same(const Value& shown, const Value& held)
{
    const double* a = std::get_if<double>(&shown);
    const double* b = std::get_if<double>(&held);
    if (a && b)
        return *a == *b || std::fabs(*a - *b) <= 1e-9 * std::max({1.0, std::fabs(*a), std::fabs(*b)});
    return shown == held;
}

std::string class_name(const Velkor::OM::Object* object)
{
    const Velkor::OM::ClassRecord* record = Velkor::OM::registry::find(object->GetClassId());
    return record ? record->name : "?";
}

// The label a user sees on a component, or its title where it shows one.
std::string seen_label(UICOMP* component)
{
    const std::string label = frameset::shown_label(component->ask_label());
    if (!label.empty())
        return label;
    return frameset::shown_label(component->ask_title());
}

void report(UICOMP* widget, const std::string& what, std::string shows, std::string holds, const std::string& moment)
{
    State& s = state();
    if (!s.reported.emplace(OM_ask_object_tag(widget), what, shows, holds).second)
        return;
    Finding finding{class_name(outermost(widget)), named(widget), std::move(shows), std::move(holds), moment};
    s.findings.push_back(finding);
    if (s.reporter)
        s.reporter(s.findings.back());
}

// ---- bound widgets -------------------------------------------------------------

// Widgets whose value is an object's tag are left out: a block shows a new
// smart object of its own for what the builder holds.
bool compares_value(UICOMP* widget)
{
    return !is(widget, "Velkor::UICOMP_point") && !is(widget, "Velkor::UICOMP_vector") &&
           !is(widget, "Velkor::UICOMP_coord_system") && !is(widget, "Velkor::UICOMP_plane");
}

std::string builder_text(const Velkor::OM::Object* builder, const std::string& property)
{
    return "(" + class_name(builder) + " " + quoted_text(property) + ")";
}

void check_bound(UICOMP* widget, const std::string& moment)
{
    Velkor::JAX_BASE_BUILDER* builder = widget->bound_builder();
    if (!builder || !Velkor::OM::registry::is_live(builder) || !compares_value(widget))
        return;
    const std::string& property = widget->bound_property();
    const Value held = builder->held_property(property);
    if (std::holds_alternative<std::monostate>(held))
        return;
    Value shown = frameset::bound_widget_value(widget);
    if (std::holds_alternative<std::monostate>(shown))
        return;
    shown = frameset::in_held_type(std::move(shown), held);
    const Derivation* derivation = derivation_of(widget, property);
    // An initial value the panel derives holds until the host shows the
    // widget anew or the user picks; the held value holds throughout.
    const bool derived =
        derivation && !(derivation->initialOnly && (shown_anew_since_made(widget) || same(shown, held)));
    const Value expected = derived ? derivation->derive(held, widget) : held;
    const std::string holding = builder_text(builder, property);
    if (!same(shown, expected)) {
        const std::string heldText = shown_text(widget, held) +
                                     (derived ? ", shown as " + shown_text(widget, expected) + " (" +
                                                    derivation->what + ")"
                                              : "");
        report(widget, "value", "shows " + shown_text(widget, frameset::bound_widget_value(widget)),
               "holds " + heldText + " " + holding, moment);
        return;
    }
    // A choice the menu no longer offers, shown still where it offers another.
    if (auto* choices = dynamic_cast<Velkor::UICOMP_enum*>(widget)) {
        const int index = choices->ask_value();
        if (derivation && derivation->withdraws && derivation->withdraws(index, widget))
            return;
        const int count = static_cast<int>(choices->ask_choices().size());
        bool another = false;
        for (int other = 0; other < count && !another; ++other)
            another = other != index && choices->offers(other);
        if (index >= 0 && index < count && !choices->offers(index) && another)
            report(widget, "withdrawn", "shows " + choice_text(choices, index) + ", a choice it no longer offers",
                   "holds " + shown_text(widget, held) + " " + holding, moment);
    }
}

// ---- writes the host refused ----------------------------------------------------

bool holds_readable(UICOMP* widget);

// The live object of `tag`, or null.
Velkor::OM::Object* live_object(Velkor::OM::tag_t tag)
{
    Velkor::OM::Object* object = tag ? OM_ask_object_of_tag(tag) : nullptr;
    return object && Velkor::OM::registry::is_live(object) ? object : nullptr;
}

bool inside(UICOMP* widget, const Velkor::OM::Object* holder)
{
    for (UICOMP* at = widget; at; at = at->ask_parent())
        if (at == holder)
            return true;
    return false;
}

// The event of `source` was that of `widget`, or of a component holding it.
bool made_by_event_of(UICOMP* widget, Velkor::OM::tag_t source)
{
    const Velkor::OM::Object* object = live_object(source);
    return object && inside(widget, object);
}

// Whether the write may have come from `widget`: a call made by the event of
// a value widget came from that widget (or was made on the builder `widget` is
// bound to); one made with no event, or by a press, may have set any widget.
bool may_come_from(UICOMP* widget, const RefusedCall& refused)
{
    auto* source = static_cast<UICOMP*>(live_object(refused.source));
    if (!source || !Velkor::OM::registry::is_subclass(source->GetClassId(), OM_ask_class_id("Velkor::UICOMP")) ||
        std::holds_alternative<std::monostate>(frameset::bound_widget_value(source)) || inside(widget, source))
        return true;
    Velkor::JAX_BASE_BUILDER* builder = widget->bound_builder();
    return builder && refused.builder && OM_ask_object_tag(builder) == refused.builder;
}

// A widget that changed since the host last had control to a value that a
// write the host refused or raised meanwhile carried: the builder did not
// take it and still holds what the widget showed before. A widget whose
// builder's value the check reads is compared with that value instead.
void check_kept_refusal(UICOMP* widget, const Value& now, const std::string& moment)
{
    State& s = state();
    auto before = s.seen.find(OM_ask_object_tag(widget));
    if (s.refused.empty() || before == s.seen.end() || same(before->second, now) || holds_readable(widget))
        return;
    // A choice goes by its index or by its text.
    std::vector<Value> shown = {now};
    if (const int* index = std::get_if<int>(&now); index && is(widget, "Velkor::UICOMP_enum")) {
        const auto& texts = static_cast<Velkor::UICOMP_enum*>(widget)->ask_choices();
        if (*index >= 0 && *index < static_cast<int>(texts.size())) {
            shown.emplace_back(texts[static_cast<std::size_t>(*index)]);
            shown.emplace_back(frameset::shown_label(texts[static_cast<std::size_t>(*index)]));
        }
    }
    auto carries = [&](const std::vector<Value>& values) {
        for (const Value& carried : values)
            for (const Value& value : shown)
                if (carried.index() == value.index() && same(carried, value) && !same(carried, before->second))
                    return true;
        return false;
    };
    // The widget's own event had the host take a write of what it shows.
    for (const TakenCall& taken : s.taken)
        if (made_by_event_of(widget, taken.source) && carries(taken.values))
            return;
    for (const RefusedCall& refused : s.refused)
        if (may_come_from(widget, refused) && carries(refused.values)) {
            report(widget, "kept " + refused.call, "shows " + shown_text(widget, now),
                   "holds what it showed before, " + shown_text(widget, before->second) + ", since the host " +
                       refused.call,
                   moment);
            return;
        }
}

// ---- inheritable fields --------------------------------------------------------

} // namespace

Velkor::OM::Object* attribute_object(Velkor::OM::Object* component, const char* name)
{
    for (const Velkor::OM::AttributeRecord* attribute :
         Velkor::OM::registry::attributes_of(component->GetClassId())) {
        if (std::string(attribute->entry->attributeName) != name || attribute->count() != 0)
            continue;
        if (attribute->kind() != Velkor::OM::KindObject && attribute->kind() != Velkor::OM::KindPointer)
            return nullptr;
        auto* member = reinterpret_cast<char*>(component) + attribute->entry->memberOffset;
        Velkor::OM::Object* object = *reinterpret_cast<Velkor::OM::Object**>(member);
        return object && Velkor::OM::registry::is_live(object) ? object : nullptr;
    }
    return nullptr;
}

int attribute_int(Velkor::OM::Object* component, const char* name, int otherwise)
{
    for (const Velkor::OM::AttributeRecord* attribute :
         Velkor::OM::registry::attributes_of(component->GetClassId())) {
        if (std::string(attribute->entry->attributeName) != name || attribute->count() != 0)
            continue;
        const char* member = reinterpret_cast<const char*>(component) + attribute->entry->memberOffset;
        if (attribute->kind() == Velkor::OM::KindInt)
            return *reinterpret_cast<const int*>(member);
        if (attribute->kind() == Velkor::OM::KindLogical)
            return *reinterpret_cast<const bool*>(member) ? 1 : 0;
        return otherwise;
    }
    return otherwise;
}

namespace {

// The value widgets of an inheritable field (by attribute) and what its
// builder holds for each.
std::vector<std::pair<const char*, Value>> inheritable_held(Velkor::CamBuilder::InheritableBaseBuilder* builder)
{
    using namespace Velkor::CamBuilder;
    if (auto* feed = dynamic_cast<InheritableFeedBuilder*>(builder))
        return {{"m_doubleValue", feed->GetValue()}, {"m_feedUnit", feed->GetUnit()}};
    if (auto* toolDep = dynamic_cast<InheritableToolDepBuilder*>(builder))
        return {{"m_doubleValue", toolDep->GetValue()}, {"m_intent", toolDep->GetUnit()}};
    if (auto* number = dynamic_cast<InheritableDoubleBuilder*>(builder))
        return {{"m_doubleValue", number->GetValue()}};
    if (auto* integer = dynamic_cast<InheritableIntBuilder*>(builder))
        return {{"m_intValue", integer->GetValue()}};
    if (auto* mode = dynamic_cast<InheritableFeedModeBuilder*>(builder))
        return {{"m_enum", mode->GetValue()}};
    if (auto* text = dynamic_cast<InheritableTextBuilder*>(builder))
        return {{"m_textValue", std::string(text->GetValue())}};
    if (auto* lengths = dynamic_cast<Inheritable2dLength*>(builder))
        return {{"m_doubleValue0", lengths->GetValue(0)}, {"m_doubleValue1", lengths->GetValue(1)}};
    return {};
}

Velkor::CamBuilder::InheritableBaseBuilder* inheritable_builder(UICOMP* field)
{
    return dynamic_cast<Velkor::CamBuilder::InheritableBaseBuilder*>(attribute_object(field, "m_builder"));
}

bool is_inheritable(const Velkor::OM::Object* object)
{
    static const int inheritable = OM_ask_class_id("Velkor::CamUI::InheritableComp");
    return object && inheritable && Velkor::OM::registry::is_subclass(object->GetClassId(), inheritable);
}

// A value widget of an inheritable field against what its builder holds.
void check_field_widget(UICOMP* field, const char* attribute, const Value& held, const std::string& holding,
                        const std::string& moment)
{
    auto* widget = static_cast<UICOMP*>(attribute_object(field, attribute));
    if (!widget)
        return;
    Value shown = frameset::bound_widget_value(widget);
    if (std::holds_alternative<std::monostate>(shown))
        return;
    shown = frameset::in_held_type(std::move(shown), held);
    if (!same(shown, held))
        report(widget, "value", "shows " + shown_text(widget, frameset::bound_widget_value(widget)),
               "holds " + shown_text(widget, held) + " " + holding, moment);
}

void check_inheritable(UICOMP* field, const std::string& moment)
{
    Velkor::CamBuilder::InheritableBaseBuilder* builder = inheritable_builder(field);
    if (!builder)
        return;
    const std::string holding = "(" + class_name(builder) + ")";
    if (auto* popup = static_cast<UICOMP*>(attribute_object(field, "m_inheritance"))) {
        const int selection = attribute_int(popup, "m_selection", -1);
        if ((selection == 0 || selection == 1) && (selection == 1) != builder->IsInherited())
            report(popup, "inheritance", std::string("shows ") + (selection == 1 ? "Inherited" : "Local"),
                   std::string("holds ") + (builder->IsInherited() ? "Inherited" : "Local") + " " + holding, moment);
    }
    for (const auto& [attribute, held] : inheritable_held(builder))
        check_field_widget(field, attribute, held, holding, moment);
}

// Whether the check reads what `widget`'s builder holds for it: a bound
// widget's held property, a value widget of an inheritable field.
bool holds_readable(UICOMP* widget)
{
    if (Velkor::JAX_BASE_BUILDER* builder = widget->bound_builder(); builder && Velkor::OM::registry::is_live(builder))
        if (!std::holds_alternative<std::monostate>(builder->held_property(widget->bound_property())))
            return true;
    UICOMP* field = widget->ask_parent();
    if (!is_inheritable(field))
        return false;
    if (Velkor::CamBuilder::InheritableBaseBuilder* builder = inheritable_builder(field))
        for (const auto& held : inheritable_held(builder))
            if (attribute_object(field, held.first) == widget)
                return true;
    return false;
}

// ---- row lists -----------------------------------------------------------------

void check_rows(Velkor::UICOMP_list* list, const std::string& moment)
{
    Velkor::UICOMPJA_list* entries = list->get_ja_list();
    if (!entries || !Velkor::OM::registry::is_live(entries))
        return;
    std::vector<UICOMP*> rows;
    for (int place = 0; place < list->place_count(); ++place)
        if (UICOMP* row = list->place_component(place))
            rows.push_back(row);
    if (!entries->takes_row_builders())
        return;
    for (std::size_t at = 0; at < rows.size(); ++at) {
        Velkor::JAX_BUILDER* builder = rows[at]->GetBuilder();
        if (!builder)
            continue;
        const Velkor::OM::tag_t entry = entries->At(static_cast<int>(at));
        Velkor::OM::Object* held = OM_ask_object_of_tag(entry);
        if (OM_ask_object_tag(builder) != entry)
            report(list, "row " + std::to_string(at),
                   "shows row " + std::to_string(at) + " on " + standin::describe(builder),
                   "list holds " + (held ? standin::describe(held) : entry ? "a deleted object" : std::string("nothing")) +
                       " at that place (" + standin::describe(entries) + ")",
                   moment);
    }
}

} // namespace

namespace {

// The label of the labelled widget of an inheritable field, or "".
std::string field_label(UICOMP* field)
{
    static const int inheritable = OM_ask_class_id("Velkor::CamUI::InheritableComp");
    static const int uicomp = OM_ask_class_id("Velkor::UICOMP");
    if (!field || !inheritable || !Velkor::OM::registry::is_subclass(field->GetClassId(), inheritable))
        return {};
    for (Velkor::OM::Object* child : Velkor::OM::registry::owned_children(field))
        if (Velkor::OM::registry::is_subclass(child->GetClassId(), uicomp))
            if (std::string label = seen_label(static_cast<UICOMP*>(child)); !label.empty())
                return label;
    return {};
}

} // namespace

void shown_anew(UICOMP* widget) { state().shownAnew.insert(OM_ask_object_tag(widget)); }

bool shown_anew_since_made(const UICOMP* widget) { return state().shownAnew.count(OM_ask_object_tag(widget)) != 0; }

std::string named(UICOMP* component)
{
    const standin::Looking looking;
    const std::string label = seen_label(component);
    if (!label.empty())
        return quoted_text(label);
    // The pop-up and the unit of an inheritable field go by the field's value.
    if (const std::string field = field_label(component->ask_parent()); !field.empty())
        return is(component, "Velkor::CamUI::Inheritance")
                   ? "the Local/Inherited pop-up of " + quoted_text(field)
                   : "the unlabelled " + class_name(component) + " beside " + quoted_text(field);
    // An unlabelled widget is named by the nearest labelled component holding it.
    for (UICOMP* holder = component->ask_parent(); holder; holder = holder->ask_parent())
        if (const std::string around = seen_label(holder); !around.empty())
            return "the unlabelled " + class_name(component) + " of " + quoted_text(around) + " (" +
                   class_name(holder) + ")";
    return "the unlabelled " + class_name(component);
}

std::string Finding::text() const
{
    return "oracle: " + dialog + ": " + widget + " " + shows + ", but its builder " + holds + " (" + moment + ")";
}

void set_reporter(Reporter reporter) { state().reporter = std::move(reporter); }

const std::vector<Finding>& findings() { return state().findings; }

void set_enabled(bool enabled) { state().enabled = enabled; }

bool enabled() { return state().enabled; }

namespace {

// The values a journalled call carried, as a widget may show them.
std::vector<Value> carried_values(const std::vector<Velkor::JAM::Argument>& arguments)
{
    std::vector<Value> values;
    for (const Velkor::JAM::Argument& argument : arguments) {
        if (const int* integer = std::get_if<int>(&argument))
            values.emplace_back(*integer);
        else if (const double* number = std::get_if<double>(&argument))
            values.emplace_back(*number);
        else if (const bool* flag = std::get_if<bool>(&argument))
            values.emplace_back(*flag);
        else if (const std::string* text = std::get_if<std::string>(&argument))
            values.emplace_back(*text);
        else if (const char* const* chars = std::get_if<const char*>(&argument); chars && *chars)
            values.emplace_back(std::string(*chars));
    }
    return values;
}

} // namespace

void note_refused_call(const std::string& call, const std::vector<Velkor::JAM::Argument>& arguments)
{
    if (!state().enabled)
        return;
    RefusedCall refused{call, carried_values(arguments)};
    if (const Velkor::OM::tag_t* builder = std::get_if<Velkor::OM::tag_t>(arguments.empty() ? nullptr : &arguments[0]))
        refused.builder = *builder;
    refused.source = state().source;
    state().refused.push_back(std::move(refused));
}

void note_taken_call(const std::vector<Velkor::JAM::Argument>& arguments)
{
    State& s = state();
    if (!s.enabled || !s.source)
        return;
    TakenCall taken{s.source, carried_values(arguments)};
    s.taken.push_back(std::move(taken));
}

Delivering::Delivering(UICOMP* source) : m_before(state().source)
{
    state().source = source ? OM_ask_object_tag(source) : 0;
}

Delivering::~Delivering() { state().source = m_before; }

// Before an event, what the user is changing: the event's source and, for a
// widget of an inheritable field, the whole field (its pop-up shows Local
// while a different value is typed, before the field writes anything).
bool being_changed(UICOMP* shown, UICOMP* source)
{
    static const int inheritable = OM_ask_class_id("Velkor::CamUI::InheritableComp");
    UICOMP* field = source->ask_parent();
    if (!field || !inheritable || !Velkor::OM::registry::is_subclass(field->GetClassId(), inheritable))
        field = source;
    for (UICOMP* inside = shown; inside; inside = inside->ask_parent())
        if (inside == field)
            return true;
    return false;
}

namespace {

void compare(UICOMP* component, const std::string& moment, bool settled)
{
    State& s = state();
    UICOMP* dialog = outermost(component);
    static const int uicomp = OM_ask_class_id("Velkor::UICOMP");
    static const int inheritable = OM_ask_class_id("Velkor::CamUI::InheritableComp");
    // In the order they were made, so that findings come in the same order every run.
    std::vector<Velkor::OM::Object*> objects = Velkor::OM::registry::live_object_list();
    std::sort(objects.begin(), objects.end(),
              [](const auto* a, const auto* b) { return OM_ask_object_tag(a) < OM_ask_object_tag(b); });
    for (Velkor::OM::Object* object : objects) {
        if (!Velkor::OM::registry::is_subclass(object->GetClassId(), uicomp) ||
            !Velkor::OM::registry::is_live(object))
            continue;
        auto* shown = static_cast<UICOMP*>(object);
        if (outermost(shown) != dialog)
            continue;
        // Before an event, only the widgets bound since the host last had
        // control: the test or the user may have changed what else shows.
        if (!settled) {
            if (shown->bound_builder() && s.newlyBound.count(OM_ask_object_tag(shown)) &&
                !being_changed(shown, component))
                check_bound(shown, moment);
            continue;
        }
        if (compares_value(shown)) {
            const Value now = frameset::bound_widget_value(shown);
            if (!std::holds_alternative<std::monostate>(now)) {
                check_kept_refusal(shown, now, moment);
                s.seen[OM_ask_object_tag(shown)] = now;
            }
        }
        s.newlyBound.erase(OM_ask_object_tag(shown));
        if (shown->bound_builder())
            check_bound(shown, moment);
        if (inheritable && Velkor::OM::registry::is_subclass(object->GetClassId(), inheritable))
            check_inheritable(shown, moment);
        if (is(shown, "Velkor::UICOMP_list"))
            check_rows(static_cast<Velkor::UICOMP_list*>(shown), moment);
    }
    if (settled) {
        s.refused.clear();
        s.taken.clear();
    }
}

} // namespace

void check(UICOMP* component, const std::string& moment, bool settled)
{
    if (!state().enabled || !component || !Velkor::OM::registry::is_live(component))
        return;
    const std::size_t known = state().findings.size();
    {
        standin::Looking looking;
        compare(component, moment, settled);
    }
    // The host log holds what the check found, not what it read to find it.
    for (std::size_t at = known; at < state().findings.size(); ++at)
        standin::record("oracle::finding", state().findings[at].text());
}

void bound(UICOMP* widget)
{
    if (state().enabled)
        state().newlyBound.insert(OM_ask_object_tag(widget));
}

} // namespace oracle
