// Binding a field to a builder property so that it opens on what the builder
// holds. The host's binding only carries the field's later changes into the
// builder, so the field is given the held value first and bound after; a
// property the builder does not hold leaves the field as it was made.
// For a field's first binding: a field bound already would move what it is
// given into the property it leaves.
#pragma once

#include <string>
#include <variant>

#include "artisan/PropertyReads.hxx"
#include "blocks/ColorPicker.hxx"
#include "featscan/FileBrowsers.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

inline void BindShowingHeld(Velkor::UICOMP_double* field, Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    if (builder)
        field->set_value(Velkor::CamBuilder::DoubleProperty(*builder, property, field->ask_value()));
    field->set_parent_builder(builder, property);
}

inline void BindShowingHeld(Velkor::UICOMP_integer* field, Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    if (builder)
        field->set_value(Velkor::CamBuilder::IntProperty(*builder, property, field->ask_value()));
    field->set_parent_builder(builder, property);
}

inline void BindShowingHeld(Velkor::UICOMP_toggle* field, Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    if (builder)
        field->set_value(Velkor::CamBuilder::FlagProperty(*builder, property, field->ask_value()));
    field->set_parent_builder(builder, property);
}

// A choice list shows a held code only when it is one of its choices (or it
// has none yet); which of them it offers is its panel's business.
inline void BindShowingHeld(Velkor::UICOMP_enum* field, Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    if (builder) {
        const int held = Velkor::CamBuilder::IntProperty(*builder, property, field->ask_value());
        const auto count = static_cast<int>(field->ask_choices().size());
        if (count == 0 || (held >= 0 && held < count))
            field->set_value(held);
    }
    field->set_parent_builder(builder, property);
}

// A choice list that shows whatever code its builder holds: one its panel
// withdraws, or one beyond its choices that a stored file may hold. Until the
// user picks, the builder keeps it.
inline void BindShowingAnyHeld(Velkor::UICOMP_enum* field, Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    if (builder)
        field->set_value(Velkor::CamBuilder::IntProperty(*builder, property, field->ask_value()));
    field->set_parent_builder(builder, property);
}

inline void BindShowingHeld(Velkor::UICOMP_string* field, Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    if (builder) {
        const Velkor::JAX_BASE_BUILDER::PropertyValue held = builder->GetProperty(property);
        if (const std::string* text = std::get_if<std::string>(&held))
            field->set_value(text->c_str());
    }
    field->set_parent_builder(builder, property);
}

inline void BindShowingHeld(Velkor::UI::Comp::ColorPicker* picker, Velkor::JAX_BASE_BUILDER* builder,
                            const char* property)
{
    if (builder)
        picker->set_value(Velkor::CamBuilder::IntProperty(*builder, property, picker->ask_value()));
    picker->set_parent_builder(builder, property);
}

inline void BindShowingHeld(Velkor::UI::Comp::FileBrowserBase* browser, Velkor::JAX_BASE_BUILDER* builder,
                            const char* property)
{
    if (builder) {
        const Velkor::JAX_BASE_BUILDER::PropertyValue held = builder->GetProperty(property);
        if (const std::string* name = std::get_if<std::string>(&held))
            browser->SetValue(name->c_str());
    }
    browser->set_parent_builder(builder, property);
}

// A widget kept under its base type shows the held value as its own kind
// does; one of any other kind is bound only.
inline void BindShowingHeld(Velkor::UICOMP* widget, Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    if (auto* field = dynamic_cast<Velkor::UICOMP_double*>(widget))
        return BindShowingHeld(field, builder, property);
    if (auto* field = dynamic_cast<Velkor::UICOMP_integer*>(widget))
        return BindShowingHeld(field, builder, property);
    if (auto* field = dynamic_cast<Velkor::UICOMP_toggle*>(widget))
        return BindShowingHeld(field, builder, property);
    if (auto* field = dynamic_cast<Velkor::UICOMP_enum*>(widget))
        return BindShowingHeld(field, builder, property);
    if (auto* field = dynamic_cast<Velkor::UICOMP_string*>(widget))
        return BindShowingHeld(field, builder, property);
    if (auto* picker = dynamic_cast<Velkor::UI::Comp::ColorPicker*>(widget))
        return BindShowingHeld(picker, builder, property);
    if (auto* browser = dynamic_cast<Velkor::UI::Comp::FileBrowserBase*>(widget))
        return BindShowingHeld(browser, builder, property);
    widget->set_parent_builder(builder, property);
}

// The same for a field bound already (one the host made on its builder): it
// is let go first, so that showing the held value moves nothing back.
template <class Field>
void RebindShowingHeld(Field* field, Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    field->set_parent_builder(nullptr, nullptr);
    BindShowingHeld(field, builder, property);
}

// `show` changes what a field bound to `property` of `builder` shows, the
// binding let go meanwhile, so that nothing moves into the builder: a field
// put back to what the builder holds after a refusal, or given a value that
// a journalled call wrote already.
template <class Show>
void ShowUnbound(Velkor::UICOMP* field, Velkor::JAX_BASE_BUILDER* builder, const char* property, Show show)
{
    field->set_parent_builder(nullptr, nullptr);
    show();
    field->set_parent_builder(builder, property);
}

// `show` gives a field the host made on `builder` for `attribute` what the
// builder holds; the binding is let go meanwhile, so that opening writes
// nothing back. A field the builder names no property for is not bound.
template <class Show>
void ShowHeldUnwritten(Velkor::UICOMP* field, Velkor::JAX_BASE_BUILDER* builder,
                       const Velkor::OM::AttributeId& attribute, Show show)
{
    const char* named = builder ? builder->ask_property_name_by_attribute(attribute) : nullptr;
    if (!named) {
        show();
        return;
    }
    const std::string property = named;
    ShowUnbound(field, builder, property.c_str(), show);
}

// Shows `value` in a field bound to `property` of `builder` without moving
// it into the builder.
template <class Field, class Value>
void ShowUnwritten(Field* field, Value value, Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    ShowUnbound(field, builder, property, [&] { field->set_value(value); });
}

} // namespace Velkor::CamUI
