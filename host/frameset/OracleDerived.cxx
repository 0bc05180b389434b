#include "frameset/OracleDerived.hxx"

#include <iterator>

#include "frameset/UICOMP.hxx"
#include "kernos/Registry.hxx"

namespace oracle {

namespace {

using Value = Velkor::JAX_BASE_BUILDER::PropertyValue;

constexpr Derivation Derivations[] = {
    {"", "", "", nullptr},
};

} // namespace

const Derivation* derivation_of(Velkor::UICOMP* widget, const std::string& property)
{
    for (const Derivation& derivation : Derivations) {
        if (!derivation.derive || property != derivation.property)
            continue;
        const int panelClass = OM_ask_class_id(derivation.panelClass);
        for (Velkor::UICOMP* holder = widget->ask_parent_component(); holder && panelClass;
             holder = holder->ask_parent_component())
            if (Velkor::OM::registry::is_subclass(holder->GetClassId(), panelClass))
                return &derivation;
    }
    return nullptr;
}

} // namespace oracle
