#include "operations/CamUI_LayoutCi.hxx"

#include "artisan/LayoutCiBuilder.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/System.hxx"
#include "machina/Param.hxx"

namespace Velkor::CamUI {

namespace {
// "CAM.LayoutCiBuilder" operations, with the builder's tag first.
constexpr int SetSaveLayerSettingsOperation = 2;
constexpr int StoreLayoutNameOperation = 4;
} // namespace

void LayoutCi::InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::LayoutCiBuilder* builder)
{
    if (!param)
        return;
    set_m_builder(builder);
    init(param);
    post_init();
}

// Its data is the parameter object whose layout it saves; anything else leaves it empty.
void LayoutCi::implement_init(Velkor::OM::MethodicObject* data)
{
    if (!IsA(data, "Velkor::PARAM"))
        return;
    set_m_paramObject(static_cast<Velkor::PARAM*>(data));
    if (!m_builder)
        return;
    set_m_layoutSaveSettingsTog(
        Velkor::UICOMP_toggleFactory::Create(nat110("Save Layer Settings"), m_builder->GetSaveLayerSettings()));
    set_m_layoutNameLabel(Velkor::UICOMP_labelFactory::Create(nat110("Layout Name"), nullptr));
    set_m_layoutString(Velkor::UICOMP_stringFactory::Create(nullptr, m_builder->GetLayoutName()));
    set_m_layoutSaveBtn(Velkor::UICOMP_buttonFactory::ActionIcon(nat110("Save Layout/Layer"), "filesave"));
}

int LayoutCi::ask_num_dialog_items() { return 4; }

void LayoutCi::ask_dialog_items(MT_item_s* items)
{
    Velkor::UICOMP* const widgets[4] = {m_layoutSaveSettingsTog, m_layoutNameLabel, m_layoutString, m_layoutSaveBtn};
    FillChildItems(items, widgets, 4);
}

Velkor::OM::UpdateResult LayoutCi::update()
{
    if (!m_builder)
        return Velkor::OM::UpdateHandled;
    const Velkor::OM::tag_t builder = OM_ask_object_tag(m_builder);
    // A refused write puts the widget back to what the builder still holds.
    if (m_layoutString && m_layoutString->ask_event()) {
        if (!AcceptedOrReported(Journalled("CAM.LayoutCiBuilder")
                                    ->Call(StoreLayoutNameOperation, {builder, m_layoutString->ask_value()})))
            m_layoutString->set_value(m_builder->GetLayoutName());
    } else if (m_layoutSaveSettingsTog && m_layoutSaveSettingsTog->ask_event()) {
        if (!AcceptedOrReported(Journalled("CAM.LayoutCiBuilder")
                                    ->Call(SetSaveLayerSettingsOperation, {builder, m_layoutSaveSettingsTog->ask_value()})))
            m_layoutSaveSettingsTog->set_value(m_builder->GetSaveLayerSettings());
    }
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
