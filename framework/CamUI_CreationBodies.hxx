// The shared creation bodies in which many factories end.
#pragma once

namespace Velkor {
class UICOMP;
class JAX_BASE_BUILDER;
namespace CamBuilder {
class ParamBuilder;
}
} // namespace Velkor

namespace Velkor::CamUI {

// init with the builder as the data object, then post_init.
void InitCreateOnBuilder(Velkor::UICOMP* component, Velkor::JAX_BASE_BUILDER* builder);
// init without data, then post_init.
void InitCreateWithoutBuilder(Velkor::UICOMP* component);
// init on a new builder data object wrapping `builder`, then post_init.
void InitCreateOnBuilderData(Velkor::UICOMP* component, Velkor::CamBuilder::ParamBuilder* builder);
void CallPostInit(Velkor::UICOMP* component);

// Deletes the data objects InitCreateOnBuilderData made for `component`; its
// class calls this when it is destroyed. Other data objects are left alone.
void ReleaseBuilderData(Velkor::UICOMP* component);

} // namespace Velkor::CamUI
