#include "framework/CamUI_CreationBodies.hxx"

#include <map>

#include "artisan/Builder.hxx"
#include "frameset/UICOMP.hxx"
#include "navis/DataObject.hxx"

namespace Velkor::CamUI {

namespace {

// Component tag -> tag of the data object made for it. The component keeps
// using the data object after init (as its m_dataObject), so it cannot go at
// once; the component owns it and releases it when destroyed. Tags, unlike
// addresses, are never reused, and a data object deleted elsewhere is skipped.
std::multimap<Velkor::OM::tag_t, Velkor::OM::tag_t>& BuilderData()
{
    static std::multimap<Velkor::OM::tag_t, Velkor::OM::tag_t> made;
    return made;
}

} // namespace

void InitCreateOnBuilder(UICOMP* component, JAX_BASE_BUILDER* builder)
{
    if (!component)
        return;
    component->init(builder);
    component->post_init();
}

void InitCreateWithoutBuilder(UICOMP* component)
{
    if (!component)
        return;
    component->init(nullptr);
    component->post_init();
}

void InitCreateOnBuilderData(UICOMP* component, CamBuilder::ParamBuilder* builder)
{
    if (!component)
        return;
    CstdBuilderDataObject* data = CstdBuilderDataObjectFactory::Create(builder);
    if (data)
        BuilderData().emplace(OM_ask_object_tag(component), OM_ask_object_tag(data));
    component->init(data);
    component->post_init();
}

void CallPostInit(UICOMP* component)
{
    if (component)
        component->post_init();
}

void ReleaseBuilderData(UICOMP* component)
{
    if (!component)
        return;
    auto [first, last] = BuilderData().equal_range(OM_ask_object_tag(component));
    for (auto it = first; it != last; ++it)
        OM_delete_object(OM_ask_object_of_tag(it->second));
    BuilderData().erase(first, last);
}

} // namespace Velkor::CamUI
