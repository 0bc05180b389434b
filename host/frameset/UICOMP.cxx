#include "frameset/UICOMP.hxx"

#include <cmath>
#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "artisan/Builder.hxx"
#include "blocks/ColorPicker.hxx"
#include "blocks/CoordSystem.hxx"
#include "blocks/Plane.hxx"
#include "blocks/Selection.hxx"
#include "blocks/Selectors.hxx"
#include "featscan/FileBrowsers.hxx"
#include "frameset/Binding.hxx"
#include "frameset/DialogApply.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Oracle.hxx"
#include "frameset/StateManager.hxx"
#include "frameset/Text.hxx"
#include "frameset/Validator.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

OM::AttributeId UICOMP::statusAttId;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
struct UicompLayout {
    static constexpr std::size_t StatusOffset = offsetof(UICOMP, m_status);
};
#pragma GCC diagnostic pop

namespace {
int uicompClassId = 0;

OM::ClassAttributeStruct statusAttribute =
    OM::registry::host_attribute(&uicompClassId, &UICOMP::statusAttId, "status",
                                 static_cast<std::uint32_t>(UicompLayout::StatusOffset), 1, OM::KindString);

const int uicompClass = [] {
    uicompClassId = OM::registry::add_host_class("Velkor::UICOMP", "Velkor::OM::SubObject", nullptr, nullptr);
    OM::registry::add_host_attribute(uicompClassId, &statusAttribute);
    return uicompClassId;
}();

// The applies of builder classes, by class id, in the order registered.
std::vector<std::pair<int, frameset::BuilderApply>>& builder_applies()
{
    static std::vector<std::pair<int, frameset::BuilderApply>> applies;
    return applies;
}
} // namespace

void UIFW_dialog_layout::attach(const char* call, Side side, UICOMP* target, int offset)
{
    standin::record(call, standin::args(target, offset));
    m_sides[static_cast<int>(side)] = Attachment{target ? Attachment::Attached : Attachment::Cleared, target, offset};
}

void UIFW_dialog_layout::set_left_attachment(UICOMP* target)
{
    attach("UIFW_dialog_layout::set_left_attachment", Side::Left, target, 0);
}

void UIFW_dialog_layout::set_right_attachment(UICOMP* target)
{
    attach("UIFW_dialog_layout::set_right_attachment", Side::Right, target, 0);
}

void UIFW_dialog_layout::set_top_attachment(UICOMP* target)
{
    attach("UIFW_dialog_layout::set_top_attachment", Side::Top, target, 0);
}

void UIFW_dialog_layout::set_bottom_attachment(UICOMP* target)
{
    attach("UIFW_dialog_layout::set_bottom_attachment", Side::Bottom, target, 0);
}

void UIFW_dialog_layout::set_left_attachment_offset(UICOMP* target, int offset)
{
    attach("UIFW_dialog_layout::set_left_attachment_offset", Side::Left, target, offset);
}

void UIFW_dialog_layout::set_right_attachment_offset(UICOMP* target, int offset)
{
    attach("UIFW_dialog_layout::set_right_attachment_offset", Side::Right, target, offset);
}

void UIFW_dialog_layout::set_top_attachment_offset(UICOMP* target, int offset)
{
    attach("UIFW_dialog_layout::set_top_attachment_offset", Side::Top, target, offset);
}

void UIFW_dialog_layout::center()
{
    standin::record("UIFW_dialog_layout::center");
    m_centered = true;
}

UICOMP::UICOMP(int memoryType, void* owner) : OM::SubObject(memoryType, owner) {}

void UICOMP::reactivate() { standin::record("UICOMP::reactivate", standin::args(this)); }

void UICOMP::deactivate() { standin::record("UICOMP::deactivate", standin::args(this)); }

void UICOMP::init(OM::MethodicObject* data)
{
    standin::record("UICOMP::init", standin::args(this, data));
    m_component = data;
}

OM::MethodicObject* UICOMP::ask_component()
{
    standin::record("UICOMP::ask_component", standin::args(this), standin::describe(m_component));
    return m_component;
}

// Once a component's widgets exist the host gives it its default
// configuration, then the user's own defaults, before its creator goes on:
// what the creator sets afterwards stays. The stand-in's own widgets have
// nothing to configure.
void UICOMP::post_init()
{
    standin::record("UICOMP::post_init", standin::args(this));
    const OM::ClassRecord* record = OM::registry::find(GetClassId());
    if (!record || record->hostClass)
        return;
    set_default_configuration();
    set_data_from_customer_default();
}

OM::UpdateResult UICOMP::update() { return OM::UpdateNotHandled; }

int UICOMP::ask_event() { return UIFW_events::KindFor(this); }

int UICOMP::on_apply()
{
    standin::record("UICOMP::on_apply", standin::args(this));
    if (!m_builder || !OM::registry::is_live(m_builder))
        return 0;
    for (const auto& [classId, apply] : builder_applies())
        if (OM::registry::is_subclass(m_builder->GetClassId(), classId))
            return apply(m_builder);
    return 0;
}

// The host agrees unless a script says otherwise (an answer of 0 for "UICOMP::okay").
bool UICOMP::okay() { return standin::next_answer("UICOMP::okay", 1) != 0; }

int UICOMP::step_status() { return 1; }

int UICOMP::step_status(UICOMP* component) { return component ? component->step_status() : 1; }

int UICOMP::on_okay() { return on_apply(); }

// The host shows a component again when it takes it over.
void UICOMP::on_hijack()
{
    standin::record("UICOMP::on_hijack", standin::args(this));
    m_visible = true;
}

void UICOMP::on_panic() { standin::record("UICOMP::on_panic", standin::args(this)); }

void UICOMP::set_sensitivity(bool sensitive)
{
    standin::record("UICOMP::set_sensitivity", standin::args(this, sensitive));
    m_sensitive = sensitive;
}

bool UICOMP::ask_sensitivity() { return m_sensitive; }

void UICOMP::set_visibility(bool visible)
{
    standin::record("UICOMP::set_visibility", standin::args(this, visible));
    m_visible = visible;
    // A hidden component shows no handles.
    if (!visible)
        m_handlesVisible = m_handlesActive = false;
}

bool UICOMP::ask_visibility() { return m_visible; }

void UICOMP::show_by_host(bool visible)
{
    m_visible = visible;
    if (!visible)
        m_handlesVisible = m_handlesActive = false;
}

int UICOMP::ask_num_dialog_items() { return 0; }

void UICOMP::ask_dialog_items(MT_item_s*) {}

void UICOMP::dialog_post_constructor(DLG_cb_data_s*) {}

int UICOMP::ask_num_popup_items() { return 0; }

void UICOMP::ask_popup_items(UIFW_popup_item_s*) {}

void UICOMP::focus_notify(OM::Object*, bool) {}

void UICOMP::keyboard_focus_notify(OM::Object*, bool) {}

void UICOMP::ask_properties(Property::List*) {}

void UICOMP::set_property(const Property::Value*) {}

const char* UICOMP::AskBlockName() { return ask_label(); }

const char* UICOMP::ask_help_context() { return ""; }

const char* UICOMP::ask_memory_token() { return ask_label(); }

} // namespace Velkor

// The value a widget bound to a builder property hands to the builder.
Velkor::JAX_BASE_BUILDER::PropertyValue frameset::bound_widget_value(Velkor::UICOMP* widget)
{
    using namespace Velkor;
    if (OM::registry::is_a(widget, "Velkor::UICOMP_toggle"))
        return static_cast<UICOMP_toggle*>(widget)->ask_value();
    if (OM::registry::is_a(widget, "Velkor::UICOMP_integer"))
        return static_cast<UICOMP_integer*>(widget)->ask_value();
    if (OM::registry::is_a(widget, "Velkor::UICOMP_enum"))
        return static_cast<UICOMP_enum*>(widget)->ask_value();
    if (OM::registry::is_a(widget, "Velkor::UICOMP_double"))
        return static_cast<UICOMP_double*>(widget)->ask_value();
    if (OM::registry::is_a(widget, "Velkor::UICOMP_string"))
        return std::string(static_cast<UICOMP_string*>(widget)->ask_value());
    // A point or direction block hands over the tag of its smart object.
    if (OM::registry::is_a(widget, "Velkor::UICOMP_point"))
        return static_cast<int>(static_cast<UICOMP_point*>(widget)->ask_point_tag());
    if (OM::registry::is_a(widget, "Velkor::UICOMP_vector"))
        return static_cast<int>(static_cast<UICOMP_vector*>(widget)->ask_direction_tag());
    if (OM::registry::is_a(widget, "Velkor::UICOMP_coord_system"))
        return static_cast<int>(static_cast<UICOMP_coord_system*>(widget)->ask_csys_tag());
    if (OM::registry::is_a(widget, "Velkor::UICOMP_plane"))
        return static_cast<int>(static_cast<UICOMP_plane*>(widget)->ask_plane_tag());
    // A colour is its palette number; a browsed file its name.
    if (OM::registry::is_a(widget, "Velkor::UI::Comp::ColorPicker"))
        return static_cast<UI::Comp::ColorPicker*>(widget)->ask_value();
    if (OM::registry::is_a(widget, "Velkor::UI::Comp::NativeFileBrowser") ||
        OM::registry::is_a(widget, "Velkor::UI::Comp::NativeFolderBrowser"))
        return std::string(static_cast<UI::Comp::FileBrowserBase*>(widget)->GetValue());
    return {};
}

namespace Velkor {

namespace {

// While the host shows what a builder holds, the widgets' setters move nothing back.
int showingHeldValues = 0;

// A held logical or integer property is one number to a widget: a toggle
// shows a non-zero one checked, a number field shows a logical one as 0 or 1.
std::optional<int> held_integer(const JAX_BASE_BUILDER::PropertyValue& held)
{
    if (const bool* logical = std::get_if<bool>(&held))
        return *logical ? 1 : 0;
    if (const int* integer = std::get_if<int>(&held))
        return *integer;
    return std::nullopt;
}

// A bound widget shows what its builder holds, when the builder holds a
// value the widget can show under the property. An enum shows only a code
// that is one of the choices it shows: else it keeps what it shows. Answers
// whether it showed the held value.
bool show_held_value(UICOMP* widget)
{
    JAX_BASE_BUILDER* builder = widget->bound_builder();
    if (!builder || !OM::registry::is_live(builder))
        return false;
    const JAX_BASE_BUILDER::PropertyValue held = builder->GetProperty(widget->bound_property());
    const std::optional<int> integer = held_integer(held);
    const double* number = std::get_if<double>(&held);
    const std::string* text = std::get_if<std::string>(&held);
    // A setter may raise where the host logs it: the count must not stay up.
    struct Showing {
        Showing() { ++showingHeldValues; }
        ~Showing() { --showingHeldValues; }
        Showing(const Showing&) = delete;
        Showing& operator=(const Showing&) = delete;
    } showing;
    if (integer && OM::registry::is_a(widget, "Velkor::UICOMP_toggle"))
        static_cast<UICOMP_toggle*>(widget)->set_value(*integer != 0);
    else if (integer && OM::registry::is_a(widget, "Velkor::UICOMP_integer"))
        static_cast<UICOMP_integer*>(widget)->set_value(*integer);
    else if (integer && OM::registry::is_a(widget, "Velkor::UICOMP_enum")) {
        auto* choice = static_cast<UICOMP_enum*>(widget);
        const auto count = static_cast<int>(choice->ask_choices().size());
        if (count != 0 && (*integer < 0 || *integer >= count || !choice->ask_option_visibility(*integer)))
            return false;
        choice->set_value(*integer);
    } else if ((number || integer) && OM::registry::is_a(widget, "Velkor::UICOMP_double"))
        static_cast<UICOMP_double*>(widget)->set_value(number ? *number : *integer);
    else if (text && OM::registry::is_a(widget, "Velkor::UICOMP_string"))
        static_cast<UICOMP_string*>(widget)->set_value(text->c_str());
    else if (integer && OM::registry::is_a(widget, "Velkor::UICOMP_plane"))
        static_cast<UICOMP_plane*>(widget)->user_picks(static_cast<OM::tag_t>(*integer));
    else if (integer && OM::registry::is_a(widget, "Velkor::UI::Comp::ColorPicker"))
        static_cast<UI::Comp::ColorPicker*>(widget)->set_value(*integer);
    else if (text && (OM::registry::is_a(widget, "Velkor::UI::Comp::NativeFileBrowser") ||
                      OM::registry::is_a(widget, "Velkor::UI::Comp::NativeFolderBrowser")))
        static_cast<UI::Comp::FileBrowserBase*>(widget)->SetValue(text->c_str());
    else
        return false;
    return true;
}

} // namespace
} // namespace Velkor

// The widget's value in the type the builder holds the property in (a
// property it does not hold yet takes the widget's own type).
Velkor::JAX_BASE_BUILDER::PropertyValue frameset::in_held_type(Velkor::JAX_BASE_BUILDER::PropertyValue value,
                                                               const Velkor::JAX_BASE_BUILDER::PropertyValue& held)
{
    using namespace Velkor;
    const std::optional<int> integer = held_integer(value);
    const double* number = std::get_if<double>(&value);
    if (std::holds_alternative<bool>(held) && (integer || number))
        return integer ? *integer != 0 : *number != 0.0;
    if (std::holds_alternative<int>(held) && integer)
        return *integer;
    if (std::holds_alternative<int>(held) && number)
        return static_cast<int>(std::lround(*number));
    if (std::holds_alternative<double>(held) && integer)
        return static_cast<double>(*integer);
    return value;
}

namespace Velkor {
namespace {

// A property value as the log shows it: a number as the shortest text that reads back as it.
std::string property_text(const JAX_BASE_BUILDER::PropertyValue& value)
{
    if (const bool* logical = std::get_if<bool>(&value))
        return *logical ? "true" : "false";
    if (const int* integer = std::get_if<int>(&value))
        return std::to_string(*integer);
    if (const double* number = std::get_if<double>(&value))
        return frameset::typed_number(*number);
    if (const std::string* text = std::get_if<std::string>(&value))
        return standin::arg_text(*text);
    return "null";
}

void show_held_values(OM::Object* object)
{
    static const int uicomp = OM_ask_class_id("Velkor::UICOMP");
    // Shown anew only where it now shows what the builder holds: a widget
    // the refresh could not show it keeps what its panel showed.
    if (OM::registry::is_subclass(object->GetClassId(), uicomp) && show_held_value(static_cast<UICOMP*>(object)))
        oracle::shown_anew(static_cast<UICOMP*>(object));
    for (OM::Object* child : OM::registry::owned_children(object))
        show_held_values(child);
}

} // namespace

void UICOMP::move_value_to_builder()
{
    if (showingHeldValues > 0 || !m_parentBuilder || !OM::registry::is_live(m_parentBuilder))
        return;
    if (auto* selection = dynamic_cast<UICOMP_selection*>(this)) {
        const std::vector<OM::tag_t> objects = selection->selected_tags();
        std::string tags;
        for (const OM::tag_t tag : objects)
            tags += (tags.empty() ? "" : " ") + std::to_string(tag);
        standin::record("UIFW_binding::SetPropertyObjects",
                        standin::args(this, m_parentBuilder, m_boundProperty, std::string_view("[" + tags + "]")));
        m_parentBuilder->SetPropertyObjects(m_boundProperty, objects);
        return;
    }
    JAX_BASE_BUILDER::PropertyValue value = frameset::bound_widget_value(this);
    if (std::holds_alternative<std::monostate>(value))
        return;
    value = frameset::in_held_type(std::move(value), m_parentBuilder->GetProperty(m_boundProperty));
    // What the binding writes, exactly, so that it can be checked.
    const std::string written = property_text(value);
    standin::record("UIFW_binding::SetProperty",
                    standin::args(this, m_parentBuilder, m_boundProperty, std::string_view(written)));
    m_parentBuilder->SetProperty(m_boundProperty, std::move(value));
}

// Binding only ties the widget to the property: from then on its changes
// move into the builder. What it shows until then is what its creator gave it.
void UICOMP::set_parent_builder(JAX_BASE_BUILDER* builder, const char* property)
{
    standin::record("UICOMP::set_parent_builder", standin::args(this, builder, property));
    m_parentBuilder = builder;
    m_boundProperty = property ? property : "";
    if (builder)
        oracle::bound(this);
}

void UICOMP::SetBuilder(JAX_BUILDER* builder)
{
    standin::record("UICOMP::SetBuilder", standin::args(this, builder));
    m_builder = builder;
}

void UICOMP::set_delete_builder_on_destroy(bool remove)
{
    standin::record("UICOMP::set_delete_builder_on_destroy", standin::args(this, remove));
    m_deleteBuilder = remove;
}

void UICOMP::set_handle_visibility(bool visible, bool active)
{
    standin::record("UICOMP::set_handle_visibility", standin::args(this, visible, active));
    m_handlesVisible = visible;
    m_handlesActive = active;
}

void UICOMP::set_with_group(bool withGroup)
{
    standin::record("UICOMP::set_with_group", standin::args(this, withGroup));
    m_shownAsGroup = withGroup;
}

void UICOMP::set_group_expanded_state(bool expanded)
{
    standin::record("UICOMP::set_group_expanded_state", standin::args(this, expanded));
    m_groupExpanded = expanded;
}

void UICOMP::focus(bool on) { standin::record("UICOMP::focus", standin::args(this, on)); }

void UICOMP::on_cancel() { standin::record("UICOMP::on_cancel", standin::args(this)); }

void UICOMP::on_back() { standin::record("UICOMP::on_back", standin::args(this)); }

int UICOMP::preview()
{
    standin::record("UICOMP::preview", standin::args(this));
    return 0;
}

void UICOMP::type_changed(int type) { standin::record("UICOMP::type_changed", standin::args(this, type)); }

void UICOMP::set_default_configuration() { standin::record("UICOMP::set_default_configuration", standin::args(this)); }

void UICOMP::set_data_from_customer_default()
{
    standin::record("UICOMP::set_data_from_customer_default", standin::args(this));
}

// A component inside a dialog shares its dialog's framework and options.
UIFW_options* UICOMP::ask_ui_options()
{
    for (UICOMP* component = this; component; component = component->ask_parent())
        if (component->m_options)
            return component->m_options;
    return nullptr;
}

UIFW_framework* UICOMP::ask_framework()
{
    for (UICOMP* component = this; component; component = component->ask_parent())
        if (component->m_framework)
            return component->m_framework;
    return nullptr;
}

void UICOMP::attach_dialog(UIFW_framework* framework, UIFW_options* options)
{
    m_framework = framework;
    m_options = options;
}

void UICOMP::set_title(const char* title)
{
    standin::record("UICOMP::set_title", standin::args(this, title));
    m_title = title ? title : "";
}

void UICOMP::set_cue(const char* cue)
{
    standin::record("UICOMP::set_cue", standin::args(this, cue));
    m_cue = cue ? cue : "";
}

void UICOMP::set_reset_visibility(bool reset)
{
    standin::record("UICOMP::set_reset_visibility", standin::args(this, reset));
    m_resetVisibility = reset;
}

void UICOMP::reset_visibility_by_host(bool reset) { m_resetVisibility = reset; }

void UICOMP::set_properties_from_memory(bool restore)
{
    standin::record("UICOMP::set_properties_from_memory", standin::args(this, restore));
    m_propertiesFromMemory = restore;
}

void UICOMP::refresh_dialog()
{
    standin::record("UICOMP::refresh_dialog", standin::args(this));
    show_held_values(this);
}

void UICOMP::gesture(int code) { standin::record("UICOMP::gesture", standin::args(this, code)); }

void UICOMP::default_action() { standin::record("UICOMP::default_action", standin::args(this)); }

namespace {

JAX_BASE_BUILDER* builder_of_data(OM::MethodicObject* data)
{
    static const int widgetBuilderClass = OM_ask_class_id("Velkor::JAX_BASE_BUILDER");
    if (!data || !OM::registry::is_subclass(data->GetClassId(), widgetBuilderClass))
        return nullptr;
    return static_cast<JAX_BASE_BUILDER*>(data);
}

// A widget created on a builder is bound to the property the builder names
// for the widget's attribute, if any; being the host's own creation, it
// opens on what the builder holds, as a field its creator made with it.
void bind_created_widget(UICOMP* widget, OM::MethodicObject* data, const char* attributeName)
{
    JAX_BASE_BUILDER* builder = builder_of_data(data);
    const char* property = builder ? builder->WidgetProperty(attributeName) : nullptr;
    if (!property)
        return;
    widget->set_parent_builder(builder, property);
    show_held_value(widget);
}

// The data a component created for an attribute is initialised on: what the
// builder names for it, else the data itself.
OM::MethodicObject* data_of_created_component(OM::MethodicObject* data, const char* attributeName)
{
    JAX_BASE_BUILDER* builder = builder_of_data(data);
    OM::MethodicObject* named = builder ? builder->ComponentData(attributeName) : nullptr;
    return named ? named : data;
}

} // namespace

// Creates every owned single-object attribute that is still empty from the
// class it refers to; components made so are initialised on the same data,
// and a widget made on a builder is bound as the builder says.
void UICOMP::create_tree(OM::MethodicObject* data, bool build)
{
    standin::record("UICOMP::create_tree", standin::args(this, data, build));
    for (const OM::AttributeRecord* attribute : OM::registry::attributes_of(GetClassId())) {
        if (attribute->kind() != OM::KindObject || !attribute->owned() || attribute->count() != 0)
            continue;
        auto*& member = *reinterpret_cast<OM::Object**>(reinterpret_cast<char*>(this) + attribute->entry->memberOffset);
        const char* const* refers = attribute->entry->referencedClassNames;
        const OM::ClassRecord* record = refers && refers[0] ? OM::registry::find(std::string(refers[0])) : nullptr;
        if (member || !record || !record->size || !record->create || record->factoryOnly)
            continue;
        OM::Object* child = OM::registry::create(record->id, 1, this);
        member = child;
        if (OM::registry::is_subclass(record->id, uicompClass)) {
            static_cast<UICOMP*>(child)->init(build ? data_of_created_component(data, attribute->entry->attributeName)
                                                    : nullptr);
            static_cast<UICOMP*>(child)->post_init();
            bind_created_widget(static_cast<UICOMP*>(child), build ? data : nullptr, attribute->entry->attributeName);
        }
    }
}

int UICOMP::ask_integer_property(const char* name, int otherwise) const
{
    auto it = m_integerProperties.find(name ? name : "");
    return it == m_integerProperties.end() ? otherwise : it->second;
}

bool UICOMP::ask_logical_property(const char* name, bool otherwise) const
{
    return ask_integer_property(name, otherwise ? 1 : 0) != 0;
}

std::vector<std::string> UICOMP::ask_strings_property(const char* name) const
{
    auto it = m_stringsProperties.find(name ? name : "");
    return it == m_stringsProperties.end() ? std::vector<std::string>{} : it->second;
}

UIFW_dialog_layout& UICOMP::ask_dialog_layout() { return m_layout; }

UICOMP* UICOMP::ask_parent() const
{
    OM::Object* owner = GetOwner();
    return OM::registry::is_subclass(owner ? owner->GetClassId() : 0, uicompClass) ? static_cast<UICOMP*>(owner)
                                                                                   : nullptr;
}

void UICOMP::set_label(const char* label)
{
    standin::record("UICOMP::set_label", standin::args(this, label));
    m_label = label ? label : "";
}

// A component deletes the builder it was given unless told to leave it; an
// error raised while the builder goes passes on once the component's own
// sub-objects are released too.
void UICOMP::cascade_destroy()
{
    frameset::drop_state_manager(this);
    JAX_BUILDER* builder = m_builder;
    m_builder = nullptr;
    OM::registry::DestroyParts parts;
    parts.run([&] {
        if (builder && m_deleteBuilder && OM::registry::is_live(builder))
            OM_delete_object(builder);
    });
    parts.run([&] { OM::SubObject::cascade_destroy(); });
    parts.pass_on();
}

void UICOMP::SetTooltipText(const char* text)
{
    standin::record("UICOMP::SetTooltipText", standin::args(this, text));
    m_tooltip = text ? text : "";
}

namespace {

struct Event {
    const UICOMP* source;
    int kind;
};

// Events being delivered; an update may deliver another (a notification, a
// nested dialog), whose source then answers until it is done.
std::vector<Event>& events()
{
    static std::vector<Event> stack;
    return stack;
}

// Every component that contains `source`, innermost first.
std::vector<UICOMP*> containers_of(UICOMP* source)
{
    std::vector<UICOMP*> chain;
    for (UICOMP* component = source->ask_parent(); component; component = component->ask_parent())
        chain.push_back(component);
    return chain;
}

// Whether an event of the dialog holding `component` is being delivered.
bool delivering_in_dialog_of(UICOMP* component)
{
    auto dialog_of = [](UICOMP* inside) {
        while (UICOMP* parent = inside->ask_parent())
            inside = parent;
        return inside;
    };
    UICOMP* dialog = dialog_of(component);
    for (const Event& event : events())
        if (OM::registry::is_live(event.source) && dialog_of(const_cast<UICOMP*>(event.source)) == dialog)
            return true;
    return false;
}

OM::UpdateResult deliver(UICOMP* source, int kind)
{
    events().push_back(Event{source, kind});
    OM::UpdateResult result = OM::UpdateNotHandled;
    try {
        for (UICOMP* component : containers_of(source)) {
            // An update before may have deleted a panel on the way.
            if (!OM::registry::is_live(component))
                continue;
            if (component->update() == OM::UpdateHandled)
                result = OM::UpdateHandled;
        }
    } catch (...) {
        events().pop_back();
        throw;
    }
    events().pop_back();
    return result;
}

} // namespace

int UIFW_events::KindFor(const UICOMP* component)
{
    if (events().empty() || !component)
        return UIFW_EVENT_NONE;
    const Event& event = events().back();
    if (!OM::registry::is_live(event.source))
        return UIFW_EVENT_NONE;
    for (const UICOMP* inside = event.source; inside; inside = inside->ask_parent())
        if (inside == component)
            return event.kind;
    return UIFW_EVENT_NONE;
}

OM::UpdateResult UIFW_events::Notify(UICOMP* source, int reason)
{
    if (!source)
        return OM::UpdateNotHandled;
    standin::record("UIFW_events::Notify", standin::args(source, reason));
    return deliver(source, reason);
}

OM::UpdateResult UIFW_events::Deliver(UICOMP* source)
{
    if (!source)
        return OM::UpdateNotHandled;
    // An entry its validator refused is not taken: no value moves, nobody updates.
    if (frameset::take_refused_entry(source)) {
        standin::record("UIFW_events::Deliver", standin::args(source), "refused by its validator");
        return OM::UpdateNotHandled;
    }
    standin::record("UIFW_events::Deliver", standin::args(source));
    // The host's check, before the event and after it: only where no event of
    // the same dialog is under way, whose update has not handed control back.
    const bool outermost = !delivering_in_dialog_of(source);
    const std::string event = outermost ? oracle::named(source) : std::string();
    if (outermost)
        oracle::check(source, "before the event of " + event, false);
    std::optional<oracle::Delivering> delivering;
    if (outermost)
        delivering.emplace(source);
    // The host moves a bound widget's value into its builder before anyone
    // updates, and shows and hides what the dialog's states tie to it.
    oracle::shown_anew(source);
    source->move_value_to_builder();
    frameset::follow_states(source);
    // A button's host callback runs on the press, before its event.
    if (auto* button = dynamic_cast<UICOMP_button*>(source))
        button->run_press_callback();
    // A dialog that asked to be rebuilt shows its builders anew once the host
    // is idle again; it is checked then. An event that raised hands control
    // back to the host too, with the error: what shows then is checked, and
    // the writes refused on the way are not left to the next event.
    auto checkAfter = [&] {
        UIFW_framework* framework = OM::registry::is_live(source) ? source->ask_framework() : nullptr;
        if (outermost && !(framework && framework->rebuild_requested()))
            oracle::check(source, "after the event of " + event);
    };
    OM::UpdateResult result = OM::UpdateNotHandled;
    try {
        result = deliver(source, UIFW_EVENT_CHANGED);
    } catch (...) {
        delivering.reset();
        checkAfter();
        throw;
    }
    delivering.reset();
    checkAfter();
    return result;
}

} // namespace Velkor

void UICOMP_set_reset_visibility(Velkor::UICOMP* component, bool reset)
{
    standin::record("UICOMP_set_reset_visibility", standin::args(component, reset));
    if (component)
        component->reset_visibility_by_host(reset);
}

namespace frameset {

bool user_chooses_popup_entry(Velkor::UICOMP* component, const std::string& label)
{
    const int count = component ? component->ask_num_popup_items() : 0;
    if (count <= 0)
        return false;
    std::vector<Velkor::UIFW_popup_item_s> items(static_cast<std::size_t>(count), Velkor::UIFW_popup_item_s{});
    component->ask_popup_items(items.data());
    for (const Velkor::UIFW_popup_item_s& item : items) {
        if (!item.label || label != item.label || !item.callback)
            continue;
        standin::record("UIFW_popup::choose", standin::args(component, item.label));
        item.callback(item.clientData);
        return true;
    }
    return false;
}

} // namespace frameset

namespace frameset {

void register_builder_apply(int builderClassId, BuilderApply apply)
{
    Velkor::builder_applies().emplace_back(builderClassId, apply);
}

} // namespace frameset
