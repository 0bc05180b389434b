/*
 * Registers the separator as a host class under UICOMP during static initialisation and creates
 * its widgets through the object registry, since the constructor is protected.
 */
#include "frameset/Separator.hxx"

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

namespace {

const int separatorClass = OM::registry::add_host_class_of<UICOMP_separator>("Velkor::UICOMP_separator", "Velkor::UICOMP");

} // namespace

UICOMP_separator* UICOMP_separatorFactory::Create()
{
    auto* widget = static_cast<UICOMP_separator*>(OM::registry::create(separatorClass, 1, nullptr));
    standin::record("UICOMP_separatorFactory::Create", "", standin::describe(widget));
    return widget;
}

} // namespace Velkor
