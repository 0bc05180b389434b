/*
 * Answers what a widget is filed under and which builder and property it is bound to, logging each
 * question with its answer.
 */
#include "frameset/Widget.hxx"

#include "artisan/Builder.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

namespace {
const int widgetClass [[maybe_unused]] =
    OM::registry::add_host_class("Velkor::UICOMP_widget", "Velkor::UICOMP", nullptr, nullptr);
}

// The host files a widget's properties under its class name.
const char* UICOMP_widget::ask_PropertySource()
{
    // The name comes from the object's own class id, so a widget of a derived class is filed under
    // that class and not under UICOMP_widget. A missing name becomes an empty string.
    const char* source = OM_ask_class_name(GetClassId());
    standin::record("UICOMP_widget::ask_PropertySource", standin::args(this), standin::arg_text(source));
    return source ? source : "";
}

JAX_BASE_BUILDER* UICOMP_widget::ask_parent_builder()
{
    JAX_BASE_BUILDER* builder = bound_builder();
    standin::record("UICOMP_widget::ask_parent_builder", standin::args(this), standin::arg_text(builder));
    return builder;
}

const char* UICOMP_widget::ask_parent_property()
{
    standin::record("UICOMP_widget::ask_parent_property", standin::args(this), standin::arg_text(bound_property()));
    return bound_property().c_str();
}

} // namespace Velkor
