/*
 * Builds a group of status labels from a fixed table and keeps the time label current.
 * implement_init makes a label for each row the builder flags and stores labels and identifiers in
 * two arrays that share one index. FindRow turns an identifier into that index and RowLabel turns
 * the index into a label, with -1 leading to null, so UpdateTime simply does nothing when the time
 * row was not asked for.
 */
#include "simulation/CamUI_IsvStatus.hxx"

#include <cstdio>
#include <cstring>
#include <vector>

#include "artisan/IsvControlPanelBuilder.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "simulation/CamUI_IsvBlocks.hxx"
#include "simulo/Simulation.hxx"

namespace Velkor::CamUI {

namespace {

using PanelBuilder = Velkor::CamBuilder::IsvControlPanelBuilder;

struct StatusRowLook {
    PanelBuilder::StatusRow row;
    const char* identifier;
    const char* text;
    bool hiddenForInspection;
};

constexpr StatusRowLook statusRowLooks[] = {
    {PanelBuilder::MachineTimeRow, "SYS_MACHINE_TIME_ITEM", "Time 00:00:00.0", false},
    {PanelBuilder::ActiveToolRow, "SYS_ACTIVE_TOOL_ITEM", "Tool?", false},
    {PanelBuilder::SpeedRow, "SYS_SPEED_ITEM", "Speed?", false},
    {PanelBuilder::FeedRow, "SYS_FEED_ITEM", "Feed Rate?", false},
    {PanelBuilder::SurfaceSpeedRow, "SYS_SURFACE_SPEED_ITEM", "Surface Speed?", true},
    {PanelBuilder::MaxSpindleSpeedRow, "SYS_MAX_SPINDLE_SPEED_ITEM", "Max Spindle Speed?", true},
    {PanelBuilder::CoolantRow, "SYS_COOLANT_ITEM", "Coolant?", false},
    {PanelBuilder::RadialCutcomRow, "SYS_RADIAL_CUTCOM_ITEM", "Radial Cutcom?", true},
};

constexpr int InspectionRunKind = 3;

} // namespace

void IsvStatus::InitCreate(Velkor::CamBuilder::IsvControlPanelBuilder* builder) { InitCreateOnBuilder(this, builder); }

void IsvStatus::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = dynamic_cast<PanelBuilder*>(data);
    if (!builder)
        return;
    BindBlockBuilder(this, builder);
    const bool inspection = builder->GetRunKind() == InspectionRunKind;
    std::vector<Velkor::UICOMP*> labels;
    for (const StatusRowLook& look : statusRowLooks) {
        if (!builder->GetStatusItemFlag(look.row))
            continue;
        Velkor::UICOMP_label* label = Velkor::UICOMP_labelFactory::Create(look.text, nullptr);
        label->SetTranslated(false);
        // The hidden label is still made and stored, so FindRow and RowLabel go on finding it in
        // an inspection run.
        if (inspection && look.hiddenForInspection)
            label->set_visibility(false);
        // Taken once, before either array grows, so that label and identifier land at the same
        // index. Skipped rows leave no gap: without the machine-time row, the tool row is at 0.
        // Look rows up by identifier, not by the builder's row number.
        const int at = m_statusLabels.length;
        set_m_statusLabels(at, label);
        set_m_systemItemsId(at, look.identifier);
        labels.push_back(label);
    }
    set_m_groupStatus(Velkor::UICOMP_groupFactory::Create("Status", static_cast<int>(labels.size()), labels.data()));
    m_groupStatus->set_expanded(true);
    Velkor::UI::FW::SetIntegerProperty(m_groupStatus, "Column", 2);
    m_groupStatus->set_visibility(!labels.empty());
}

int IsvStatus::FindRow(const char* identifier) const
{
    // A null identifier ends the loop at once and gives -1.
    for (int row = 0; identifier && row < m_systemItemsId.length; ++row)
        if (m_systemItemsId[row] && std::strcmp(m_systemItemsId[row], identifier) == 0)
            return row;
    return -1;
}

Velkor::UICOMP_label* IsvStatus::RowLabel(int row) const
{
    return row >= 0 && row < m_statusLabels.length ? m_statusLabels[row] : nullptr;
}

void IsvStatus::UpdateTime()
{
    Velkor::UICOMP_label* label = RowLabel(FindRow("SYS_MACHINE_TIME_ITEM"));
    auto* builder = dynamic_cast<PanelBuilder*>(GetBuilder());
    Velkor::Sim::SimManager* manager = builder ? builder->GetSimManager() : nullptr;
    if (!label || !manager)
        return;
    // Seconds are rounded only after the minutes were taken: 59.96 s shows 00:00:60.0.
    double seconds = manager->GetVcr()->GetCurrentTime();
    // 3725.5 s gives 1 hour, leaving 125.5, then 2 minutes, leaving 5.5, and is shown as
    // 01:02:05.5. The width of 4 in the format includes the point and the decimal, which keeps the
    // leading zero.
    const int hours = static_cast<int>(seconds) / 3600;
    seconds -= 3600.0 * hours;
    const int minutes = static_cast<int>(seconds / 60.0);
    seconds -= 60.0 * minutes;
    char text[64];
    std::snprintf(text, sizeof text, "%s %02d:%02d:%04.1lf", "Time", hours, minutes, seconds);
    label->set_label(text);
}

int IsvStatus::ask_num_dialog_items() { return OneDialogItem(); }

void IsvStatus::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_groupStatus); }

} // namespace Velkor::CamUI
