#include "pathedit/CamUI_ProbeParams.hxx"

#include <string>

#include "artisan/ProbeParamsBuilders.hxx"
#include "frameset/Uifw.hxx"
#include "framework/CamUI_ApplyErrors.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "pathedit/CamUI_ProbeControlItems.hxx"
#include "pathedit/CamUI_ProbeNonProbingItems.hxx"
#include "pathedit/CamUI_ProbeStockItems.hxx"
#include "pathedit/CamUI_ProbeToleranceItems.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int ProbeParamsPanelCount = 4;

// The class of what the dialog was opened on, for the user.
std::string ProbeParamsDataClass(Velkor::OM::MethodicObject* data)
{
    const char* name = data ? OM_ask_class_name(data->GetClassId()) : nullptr;
    return name ? name : "no object";
}

} // namespace

// Opened on anything but a probing parameters builder, the dialog tells the
// user what it was given and shows nothing; OK is then refused.
void ProbeParams::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = dynamic_cast<Velkor::CamBuilder::ProbeParamsBuilder*>(data);
    if (!builder) {
        const std::string text = "Bad ProbeParamsBuilder Object: " + ProbeParamsDataClass(data);
        UIFW_ask_uifw()->ShowError(text.c_str());
        return;
    }
    set_m_builder(builder);
    set_title("Probing Parameters");

    set_m_probeStockItems(ProbeStockItemsFactory::Create(builder->GetProbeStockParametersBuilder()));
    m_probeStockItems->SetComponentExpanded(true);

    set_m_probeNonProbingItems(ProbeNonProbingItemsFactory::Create(builder->GetProbeProtectedParametersBuilder()));
    m_probeNonProbingItems->SetComponentExpanded(true);
    m_probeNonProbingItems->SetProtectedExpanded(true);
    m_probeNonProbingItems->SetClearanceDistanceVisibility(true);

    set_m_probeToleranceItems(ProbeToleranceItemsFactory::Create(builder->GetProbeToleranceParametersBuilder()));
    m_probeToleranceItems->SetComponentExpanded(true);

    set_m_probeControlItems(ProbeControlItemsFactory::Create(builder->GetProbeControlParametersBuilder()));
    m_probeControlItems->SetComponentExpanded(true);
    m_probeControlItems->SetAdjustmentVisibility(true);
    m_probeControlItems->SetAdjustVisibility(false);
}

// The panels handle their own widgets.
Velkor::OM::UpdateResult ProbeParams::update() { return Velkor::OM::UpdateHandled; }

bool ProbeParams::okay() { return m_builder != nullptr; }

// A failed validation is shown as "Input Validation" and its code answered,
// so the host keeps the dialog open.
int ProbeParams::on_apply()
{
    Velkor::CamBuilder::ProbeParamsBuilder* builder = m_builder;
    if (!builder)
        return 0;
    return ApplyReportingInputValidation(__FILE__, __LINE__, [builder] { builder->validate(); });
}

int ProbeParams::ask_num_dialog_items() { return m_builder ? ProbeParamsPanelCount : 0; }

void ProbeParams::ask_dialog_items(MT_item_s* items)
{
    if (!m_builder)
        return;
    Velkor::UICOMP* panels[] = {m_probeStockItems, m_probeNonProbingItems, m_probeToleranceItems, m_probeControlItems};
    FillChildItems(items, panels, ProbeParamsPanelCount);
}

} // namespace Velkor::CamUI
