/*
 * Registers the angular dimension with the object registry as a kind of UICOMP_double and makes
 * its instances. The factory creates the widget through the registered class, fills it in and only
 * then records it, so the record describes the finished widget. Origin and directions are copied,
 * so the caller's arrays need not outlive the call.
 */
#include "frameset/AngularDim.hxx"

#include <algorithm>

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

namespace {

// Set during static initialization; Create needs it, so it must not be called from another file's
// static initializer, which may run earlier.
const int angularDimClass =
    OM::registry::add_host_class_of<UICOMP_angular_dim>("Velkor::UICOMP_angular_dim", "Velkor::UICOMP_double");

std::string AngularDimTriple(const double v[3]) { return "(" + standin::args(v[0], v[1], v[2]) + ")"; }

} // namespace

UICOMP_angular_dim* UICOMP_angular_dimFactory::Create(const char* label, double degrees, double radius,
                                                      const double origin[3], const double firstDirection[3],
                                                      const double secondDirection[3], bool shown)
{
    auto* widget = static_cast<UICOMP_angular_dim*>(OM::registry::create(angularDimClass, 1, nullptr));
    // Label and degrees go through the inherited number field; the rest is written straight into
    // the private members, which the factory reaches as a friend.
    widget->assign_label(label);
    widget->set_value(degrees);
    widget->m_radius = radius;
    std::copy(origin, origin + 3, widget->m_origin);
    std::copy(firstDirection, firstDirection + 3, widget->m_first);
    std::copy(secondDirection, secondDirection + 3, widget->m_second);
    widget->m_shown = shown;
    standin::record("UICOMP_angular_dimFactory::Create",
                    standin::args(label, degrees, radius) + ", " + AngularDimTriple(origin) + ", " +
                        AngularDimTriple(firstDirection) + ", " + AngularDimTriple(secondDirection) + ", " +
                        standin::arg_text(shown),
                    standin::describe(widget));
    return widget;
}

} // namespace Velkor
