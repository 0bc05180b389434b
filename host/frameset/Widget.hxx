// Base of the host's single-value widgets that a library class may extend.
#pragma once

#include "frameset/UICOMP.hxx"

namespace Velkor {

namespace OM::detail {
struct RegistryAccess;
}

class UICOMP_widget : public UICOMP {
public:
    // The source under which the host files this widget's properties.
    const char* ask_PropertySource();
    // The builder and property the widget is bound to (set_parent_builder); null when unbound.
    JAX_BASE_BUILDER* ask_parent_builder();
    const char* ask_parent_property();

protected:
    UICOMP_widget(int memoryType, void* owner) : UICOMP(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
};

} // namespace Velkor
