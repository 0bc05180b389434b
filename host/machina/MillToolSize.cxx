/*
 * Looks up a tool by tag and reports its "D" and "R1" dimensions, writing only to the outputs the
 * caller passes.
 */
#include "machina/MillToolSize.hxx"

#include "kernos/Registry.hxx"
#include "machina/Cutter.hxx"
#include "machina/Turning.hxx"
#include "standin/Standin.hxx"

void CUTTER_ask_mill_size(Velkor::OM::tag_t tool, double* diameter, double* lowerRadius)
{
    Velkor::OM::Object* object = OM_ask_object_of_tag(tool);
    // The class check comes before the static_cast, so an object of another class gives null and
    // both sizes stay 0.
    const auto* cutter =
        Velkor::OM::registry::is_a(object, "Velkor::CUTTER") ? static_cast<const Velkor::CUTTER*>(object) : nullptr;
    const double d = cutter ? machina::tool_dimension(cutter, "D") : 0.0;
    const double r = cutter ? machina::tool_dimension(cutter, "R1") : 0.0;
    if (diameter)
        *diameter = d;
    if (lowerRadius)
        *lowerRadius = r;
    standin::record("CUTTER_ask_mill_size", standin::args(tool), "D=" + standin::args(d) + " R1=" + standin::args(r));
}
