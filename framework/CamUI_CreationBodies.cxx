/*
 * Brings freshly created components to life: each body checks its arguments, hands over the
 * builder, runs init and ends in post_init. The panel bodies set the component builder before
 * init, so that init can already read it. Bodies that wrap a builder in a data object record the
 * pair in BuilderData, and ReleaseBuilderData later deletes those objects by the component's tag.
 */
#include "framework/CamUI_CreationBodies.hxx"

#include <map>
#include <string>

#include "artisan/Builder.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"
#include "framework/CamUI_CamDataList.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "frameset/UICOMP.hxx"
#include "kernos/Error.hxx"
#include "machina/Param.hxx"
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

std::string PanelClassName(const CamCiBaseComp* panel)
{
    // A null panel, or a class without a name, still yields text for the error message.
    const char* name = panel ? OM_ask_class_name(panel->GetClassId()) : nullptr;
    return name ? name : "A panel";
}

[[noreturn]] void RaiseMissingBuilder(const std::string& className)
{
    ERROR_raise(__FILE__, __LINE__, 3775002, "%s class received no builder object.", className.c_str());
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
    InitCreateOnBuilderData(component, builder, nullptr);
}

void InitCreateOnBuilderData(UICOMP* component, CamBuilder::ParamBuilder* builder, const char* title)
{
    if (!component)
        return;
    CstdBuilderDataObject* data = CstdBuilderDataObjectFactory::Create(builder);
    if (data) {
        // Recorded before init runs, so ReleaseBuilderData can still find the data object if init
        // raises.
        BuilderData().emplace(OM_ask_object_tag(component), OM_ask_object_tag(data));
        if (title)
            data->SetTitle(title);
    }
    component->init(data);
    component->post_init();
}

void CallPostInit(UICOMP* component)
{
    if (component)
        component->post_init();
}

void InitCreateWithCompBuilder(CamCiBaseComp* panel, JAX_BASE_BUILDER* builder)
{
    if (builder)
        InitCreateWithAnyCompBuilder(panel, builder);
}

void InitCreateWithAnyCompBuilder(CamCiBaseComp* panel, JAX_BASE_BUILDER* builder)
{
    if (!panel)
        return;
    panel->SetCompBuilder(builder);
    InitCreateWithoutBuilder(panel);
}

void InitCreateOnCompBuilder(CamCiBaseComp* panel, JAX_BASE_BUILDER* builder)
{
    if (!panel || !builder)
        return;
    panel->SetCompBuilder(builder);
    // The class check runs only when host checking is on; init follows either way.
    if (MACH__checking_level > 0)
        OM_check_ptr_class(__FILE__, __LINE__, builder, Velkor::OM::MethodicObjectClassId);
    InitCreateOnBuilder(panel, builder);
}

void InitCreateOnParam(CamCiBaseComp* panel, PARAM* param, JAX_BASE_BUILDER* builder)
{
    if (!panel || !param)
        return;
    panel->SetCompBuilder(builder);
    panel->init(param);
    panel->post_init();
}

void RefuseMissingBuilder(const CamCiBaseComp* panel) { RaiseMissingBuilder(PanelClassName(panel)); }

void DiscardPanelWithoutBuilder(CamCiBaseComp* panel)
{
    // The name is read first, because the panel is gone when the error is raised.
    const std::string className = PanelClassName(panel);
    OM_delete_object(panel);
    RaiseMissingBuilder(className);
}

void InitCreateOnRequiredBuilder(CamCiBaseComp* panel, JAX_BASE_BUILDER* builder)
{
    // This call does not return, so init below is never reached with a null builder.
    if (!builder)
        DiscardPanelWithoutBuilder(panel);
    InitCreateOnBuilder(panel, builder);
}

void InitCreateKeepingBuilderOnParam(CamCiBaseComp* panel, JAX_BASE_BUILDER* builder, PARAM* param)
{
    // Covers only the case without a parameter object; with one, InitCreateOnParam sets the
    // builder itself.
    if (panel && !param)
        panel->SetCompBuilder(builder);
    InitCreateOnParam(panel, param, builder);
}

void InitCreateListOnParam(CamDataList* list, JAX_BASE_BUILDER* builder, PARAM* param)
{
    if (!list || !param)
        return;
    list->SetCompBuilder(builder);
    list->init(nullptr);
    // The list is filled between init and post_init, so the rows exist when post_init runs.
    list->PopulateList();
    list->post_init();
}

void InitCreateOnListBuilderOfParam(CamDataList* list, OM::Object* builder, PARAM* param)
{
    if (!list || !builder || !param)
        return;
    // Unlike InitCreateListOnParam, the builder is handed over after init, through SetListBuilder.
    list->init(nullptr);
    list->SetListBuilder(builder);
    list->post_init();
}

void ReleaseBuilderData(UICOMP* component)
{
    if (!component)
        return;
    // One component may own several data objects. The entries are erased after the loop, so its
    // iterators stay valid while the objects are deleted.
    auto [first, last] = BuilderData().equal_range(OM_ask_object_tag(component));
    for (auto it = first; it != last; ++it)
        OM_delete_object(OM_ask_object_of_tag(it->second));
    BuilderData().erase(first, last);
}

} // namespace Velkor::CamUI
