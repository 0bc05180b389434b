// The turning strategy panels keep their choice unbound: a change goes to the
// builder through the journalled interface of the builder's class.
#pragma once

namespace Velkor {
class JAX_BASE_BUILDER;
class UICOMP_enum;
} // namespace Velkor

namespace Velkor::CamUI {

// Writes `value` with operation 1 of the journalled interface `interfaceName`
// (builder tag, value). A builder that refuses keeps its value: the refusal's
// code is shown and `choice` shows `keptChoice` again; raised, `choice` shows
// it again too and the error goes on. True when written.
bool WriteTurnStrategy(const char* interfaceName, Velkor::JAX_BASE_BUILDER* builder, int value,
                       Velkor::UICOMP_enum* choice, int keptChoice);

} // namespace Velkor::CamUI
