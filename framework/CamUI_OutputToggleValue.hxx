// A value field paired with its output toggle: a value the user types that
// differs from the builder's is meant for output, so its toggle goes on
// before the value is written; the same value again changes nothing.
#pragma once

#include "kernos/OM.hxx"

namespace Velkor {
class JAX_BASE_BUILDER;
class UICOMP_double;
class UICOMP_integer;
class UICOMP_toggle;
} // namespace Velkor

namespace Velkor::CamUI {

// Integers differ exactly, reals beyond 1e-10.
bool OutputValueDiffers(int typed, int held);
bool OutputValueDiffers(double typed, double held);

// Where a paired value goes: the journalled setter (builder's tag, value).
struct OutputValueSetter {
    const char* journal;
    int operation;
};

// Writes the value of `field` through `setter` when it differs from `held`:
// the toggle goes on first; a refusal is shown to the user and field and
// toggle go back to what the builder holds. Not handled when the value
// equals `held` (nothing is written).
Velkor::OM::UpdateResult WriteOutputValue(Velkor::JAX_BASE_BUILDER* builder, OutputValueSetter setter,
                                          Velkor::UICOMP_toggle* toggle, Velkor::UICOMP_double* field, double held);
Velkor::OM::UpdateResult WriteOutputValue(Velkor::JAX_BASE_BUILDER* builder, OutputValueSetter setter,
                                          Velkor::UICOMP_toggle* toggle, Velkor::UICOMP_integer* field, int held);

} // namespace Velkor::CamUI
