// The creation that the milling tool's single-field components FluteLength,
// Length and ZOffset share.
#pragma once

#include "artisan/ToolBuilders.hxx"
#include "framework/CamUI_InheritableDouble.hxx"

namespace Velkor::CamUI {

// Without the milling tool builder nothing is made; otherwise the field, an
// inheritable value on `inheritable` bound to the milling tool builder's
// `property`, is kept by `keep`, and the component's post_init runs.
template <class Component>
void InitBoundToolDouble(Component* component, void (Component::*keep)(InheritableDouble*), const char* label,
                         Velkor::CamBuilder::MillingToolBuilder* builder,
                         Velkor::CamBuilder::InheritableDoubleBuilder* inheritable, const char* property)
{
    if (!builder)
        return;
    InheritableDouble* field = InheritableDoubleFactory::Create(const_cast<char*>(label), inheritable);
    (component->*keep)(field);
    if (field)
        field->set_parent_builder(builder, property);
    component->post_init();
}

} // namespace Velkor::CamUI
