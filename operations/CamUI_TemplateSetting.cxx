/*
 * Shows two toggles for the template settings of a group of objects and hands the result to the
 * current setup. The builder received at initialisation is the state the methods share: its values
 * seed the toggles, update() writes a changed toggle back to it, and on_apply() reads the builder,
 * not the widgets. A change must therefore have passed through update() before on_apply() runs, or
 * the setup receives the old value.
 */
#include "operations/CamUI_TemplateSetting.hxx"

#include <algorithm>
#include <vector>

#include "artisan/PropertiesBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ScopedPool.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machina/Setup.hxx"
#include "simulo/Simulation.hxx"

namespace Velkor::CamUI {

namespace {
// (setup tag, count, object tags, template status, propagate flag) in both applications.
constexpr int ApplyTemplateSettingsOperation = 29;
constexpr int ApplyInspectionTemplateSettingsOperation = 8;
} // namespace

// Anything but a template-setting builder leaves the block empty.
void TemplateSetting::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder =
        ObjectAs<Velkor::CamBuilder::TemplateSettingBuilder>(data, Velkor::CamBuilder::TemplateSettingBuilderClassId);
    if (!builder)
        return;
    set_m_compBuilder(builder);
    set_with_group(true);
    set_title(nat110("Template Setting"));
    set_m_templateStatus(
        Velkor::UICOMP_toggleFactory::Create(nat110("Object can be used as a template"), builder->GetTemplateStatus()));
    set_m_propagateTemplate(
        Velkor::UICOMP_toggleFactory::Create(nat110("Create if Parent is created"), builder->GetPropagateTemplate()));
}

// Checks the class of the stored builder at each call. The result is null when implement_init()
// rejected its data, so callers must test it.
Velkor::CamBuilder::TemplateSettingBuilder* TemplateSetting::SettingBuilder() const
{
    return ObjectAs<Velkor::CamBuilder::TemplateSettingBuilder>(m_compBuilder,
                                                                Velkor::CamBuilder::TemplateSettingBuilderClassId);
}

// Handles one toggle per call: a change of the status toggle returns before the propagate toggle
// is looked at.
Velkor::OM::UpdateResult TemplateSetting::update()
{
    Velkor::CamBuilder::TemplateSettingBuilder* builder = SettingBuilder();
    if (!builder)
        return Velkor::OM::UpdateNotHandled;
    if (m_templateStatus && m_templateStatus->ask_event() == Velkor::UIFW_EVENT_CHANGED) {
        builder->SetTemplateStatus(m_templateStatus->ask_value());
        return Velkor::OM::UpdateHandled;
    }
    if (m_propagateTemplate && m_propagateTemplate->ask_event() == Velkor::UIFW_EVENT_CHANGED) {
        builder->SetPropagateTemplate(m_propagateTemplate->ask_value());
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

int TemplateSetting::on_apply()
{
    // Without a builder the block showed nothing the user could change: there
    // is nothing to apply, and no reason to keep the properties dialog open.
    Velkor::CamBuilder::TemplateSettingBuilder* builder = SettingBuilder();
    if (!builder)
        return 0;
    const std::vector<Velkor::OM::tag_t>& objects = builder->GetObjects();
    const int count = static_cast<int>(objects.size());
    ScopedPool pool(32, "List for oprerations");
    // With no objects the request is still for one tag, so the allocation size is never zero,
    // while count stays 0. The array comes from the pool, so pool has to outlive the call below.
    auto* tags = static_cast<Velkor::OM::tag_t*>(
        CMEM_private_alloc_in_pool(pool.get(), std::max<std::size_t>(objects.size(), 1) * sizeof(Velkor::OM::tag_t)));
    std::copy(objects.begin(), objects.end(), tags);
    Velkor::SETUP* setup = SETUP_ask_current_setup();
    const Velkor::OM::tag_t setupTag = setup ? OM_ask_object_tag(setup) : 0;
    const bool status = builder->GetTemplateStatus();
    const bool propagate = builder->GetPropagateTemplate();
    // Class name and operation number must switch together: 8 is used with the inspection setup,
    // 29 with the CAM setup. The argument list is the same for both.
    const int answer =
        Velkor::Cam::InspectionApplication::IsInspectionApplication()
            ? Journalled("CAM.InspectionSetup")
                  ->Call(ApplyInspectionTemplateSettingsOperation, {setupTag, count, tags, status, propagate})
            : Journalled("CAM.CAMSetup")
                  ->Call(ApplyTemplateSettingsOperation, {setupTag, count, tags, status, propagate});
    // A refusal is shown, and the properties dialog does not close as if applied.
    return AcceptedOrReported(this, answer) ? 0 : answer;
}

} // namespace Velkor::CamUI
