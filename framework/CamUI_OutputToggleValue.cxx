/*
 * Writes a typed output value to its builder and keeps field, toggle and builder in step. Both
 * WriteOutputValue overloads run one template, which compares, switches the toggle on, calls the
 * journalled setter and undoes the widget changes when that fails.
 */
#include "framework/CamUI_OutputToggleValue.hxx"

#include <cmath>

#include "artisan/Builder.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_Journalled.hxx"

namespace Velkor::CamUI {

namespace {

constexpr double OutputValueTolerance = 1e-10;

template <class Field, class V>
Velkor::OM::UpdateResult WriteOutputValueOf(Velkor::JAX_BASE_BUILDER* builder, OutputValueSetter setter,
                                            Velkor::UICOMP_toggle* toggle, Field* field, V held)
{
    const V typed = field->ask_value();
    if (!OutputValueDiffers(typed, held))
        return Velkor::OM::UpdateNotHandled;
    // Remembered so that putBack switches off only a toggle this call switched on; one that was on
    // before stays on.
    const bool wasOn = toggle && toggle->ask_value();
    if (toggle && !wasOn)
        toggle->set_value(true);
    auto putBack = [&] {
        field->set_value(held);
        if (toggle && !wasOn)
            toggle->set_value(false);
    };
    int answer = 0;
    try {
        answer = Journalled(setter.journal)->Call(setter.operation, {OM_ask_object_tag(builder), typed});
    } catch (...) {
        // A raise restores the widgets as a refusal does, but goes on to the caller instead of
        // being reported here.
        putBack();
        throw;
    }
    if (RefusedAndReported(field, answer))
        putBack();
    return Velkor::OM::UpdateHandled;
}

} // namespace

bool OutputValueDiffers(int typed, int held) { return typed != held; }

// With 2.0 held, a typed 2.00000000005 is 5e-11 away and counts as the same value; 2.001 counts as
// changed.
bool OutputValueDiffers(double typed, double held) { return std::fabs(typed - held) > OutputValueTolerance; }

Velkor::OM::UpdateResult WriteOutputValue(Velkor::JAX_BASE_BUILDER* builder, OutputValueSetter setter,
                                          Velkor::UICOMP_toggle* toggle, Velkor::UICOMP_double* field, double held)
{
    return WriteOutputValueOf(builder, setter, toggle, field, held);
}

Velkor::OM::UpdateResult WriteOutputValue(Velkor::JAX_BASE_BUILDER* builder, OutputValueSetter setter,
                                          Velkor::UICOMP_toggle* toggle, Velkor::UICOMP_integer* field, int held)
{
    return WriteOutputValueOf(builder, setter, toggle, field, held);
}

} // namespace Velkor::CamUI
