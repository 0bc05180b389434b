// The shared creation bodies in which many factories end. A factory creates
// its object through the object model and hands it, with the factory's
// arguments, to one of these, which initialise it (or leave it empty).
#pragma once

namespace Velkor {
class UICOMP;
class JAX_BASE_BUILDER;
class PARAM;
namespace CamBuilder {
class ParamBuilder;
}
namespace OM {
class Object;
}
} // namespace Velkor

namespace Velkor::CamUI {

class CamCiBaseComp;
class CamDataList;

// init with the builder as the data object, then post_init.
void InitCreateOnBuilder(Velkor::UICOMP* component, Velkor::JAX_BASE_BUILDER* builder);
// init without data, then post_init.
void InitCreateWithoutBuilder(Velkor::UICOMP* component);
// init on a new builder data object wrapping `builder`, then post_init.
void InitCreateOnBuilderData(Velkor::UICOMP* component, Velkor::CamBuilder::ParamBuilder* builder);
// The same, the data object carrying `title` as its dialog title.
void InitCreateOnBuilderData(Velkor::UICOMP* component, Velkor::CamBuilder::ParamBuilder* builder, const char* title);
void CallPostInit(Velkor::UICOMP* component);

// Deletes the data objects InitCreateOnBuilderData made for `component`; its
// class calls this when it is destroyed. Other data objects are left alone.
void ReleaseBuilderData(Velkor::UICOMP* component);

// The panels' bodies. Each leaves a panel without widgets (never initialised)
// when it has nothing to build on.

// With a builder: keep it as component builder, init without data, post_init.
void InitCreateWithCompBuilder(CamCiBaseComp* panel, Velkor::JAX_BASE_BUILDER* builder);
// The same for any builder, null too (the panel then keeps none); the body of
// the data-point rows and of the multiple-passes panel.
void InitCreateWithAnyCompBuilder(CamCiBaseComp* panel, Velkor::JAX_BASE_BUILDER* builder);
// With a builder: keep it, init with the builder itself as data (checked to
// be a methodic object when the host checks), post_init; the drive-method
// panels' body.
void InitCreateOnCompBuilder(CamCiBaseComp* panel, Velkor::JAX_BASE_BUILDER* builder);
// With a parameter object: keep `builder` (null too), init on the parameter
// object, post_init.
void InitCreateOnParam(CamCiBaseComp* panel, Velkor::PARAM* param, Velkor::JAX_BASE_BUILDER* builder);
// Raises error 3775002 naming the panel's class: a body whose builder must
// never be null was given none.
[[noreturn]] void RefuseMissingBuilder(const CamCiBaseComp* panel);
// The same for a panel a factory has just made: the panel is deleted first,
// so that its creator gets the error and nothing half made.
[[noreturn]] void DiscardPanelWithoutBuilder(CamCiBaseComp* panel);
// InitCreateOnBuilder for a panel whose creators only make it on a builder:
// a null one is refused as DiscardPanelWithoutBuilder does.
void InitCreateOnRequiredBuilder(CamCiBaseComp* panel, Velkor::JAX_BASE_BUILDER* builder);
// Keeps `builder` (null too) and, only with a parameter object, runs init
// on it and post_init.
void InitCreateKeepingBuilderOnParam(CamCiBaseComp* panel, Velkor::JAX_BASE_BUILDER* builder, Velkor::PARAM* param);
// With a parameter object: keep the list builder, init without data, fill
// the list, post_init.
void InitCreateListOnParam(CamDataList* list, Velkor::JAX_BASE_BUILDER* builder, Velkor::PARAM* param);

// The bodies below read the builder's parameter object; they take any
// builder class that answers GetParamObject (the builders that carry their
// operation's parameter object).

// With a builder that holds its parameter object: keep the builder, init
// on the parameter object, post_init. Also the body of the cut parameters'
// corner panels.
template <class Builder>
void InitCreateOnBuilderParam(CamCiBaseComp* panel, Builder* builder)
{
    if (builder)
        InitCreateOnParam(panel, builder->GetParamObject(), builder);
}

// As InitCreateOnBuilderParam for a builder that must never be null: a null
// one is refused with an error instead of being read.
template <class Builder>
void InitCreateOnRequiredBuilderParam(CamCiBaseComp* panel, Builder* builder)
{
    if (!builder)
        RefuseMissingBuilder(panel);
    InitCreateOnParam(panel, builder->GetParamObject(), builder);
}

// With a builder: keep it even without a parameter object; init on the
// parameter object and post_init only when it holds one.
template <class Builder>
void InitCreateKeepingBuilder(CamCiBaseComp* panel, Builder* builder)
{
    if (builder)
        InitCreateKeepingBuilderOnParam(panel, builder, builder->GetParamObject());
}

// With a builder: keep it, let the panel build its widgets (its virtual
// CreateComponents instead of init), post_init; the body of the
// additional-passes and pocket-direction panels.
template <class Panel>
void InitCreateWithComponents(Panel* panel, Velkor::JAX_BASE_BUILDER* builder)
{
    if (!panel || !builder)
        return;
    panel->SetCompBuilder(builder);
    panel->CreateComponents();
    CallPostInit(panel);
}

// The interpolation lists' body: only a list builder that holds its
// parameter object is kept and listed.
template <class Builder>
void InitCreateList(CamDataList* list, Builder* builder)
{
    if (builder)
        InitCreateListOnParam(list, builder, builder->GetParamObject());
}

// The list editors on a list builder of their own (tool sections, holder
// steps, drill steps, form edges): only a builder that belongs to a
// parameter object is listed: init without data, keep the builder and fill
// the list (CamDataList::SetListBuilder), post_init. Otherwise the list
// stays without widgets.
void InitCreateOnListBuilderOfParam(CamDataList* list, Velkor::OM::Object* builder, Velkor::PARAM* param);
template <class Builder>
void InitCreateOnListBuilder(CamDataList* list, Builder* builder)
{
    if (builder)
        InitCreateOnListBuilderOfParam(list, builder, builder->GetParamObject());
}

} // namespace Velkor::CamUI
