/*
 * Builds the seven simulation panel blocks on one control panel builder and hands them out as
 * child items of the dialog. Init has to run first; the item count and the item list both look at
 * m_status to tell whether it got a builder.
 */
#include "testsupport/CamUI_SimPanelTestDialog.hxx"

#include "artisan/IsvControlPanelBuilder.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "simulation/CamUI_IsvBlocks.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int SimPanelMachineCode = 1;
constexpr int SimPanelBlockCount = 7;

} // namespace

void SimPanelTestDialog::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = dynamic_cast<Velkor::CamBuilder::IsvControlPanelBuilder*>(data);
    if (!builder)
        return;
    BindBlockBuilder(this, builder);
    set_title("Simulation Control Panel");
    set_m_status(IsvStatusFactory::Create(builder));
    set_m_coordinate(IsvCoordinateFactory::Create(builder));
    set_m_ncProgram(IsvNcProgramFactory::Create(builder));
    set_m_details(IsvDetailsFactory::Create(builder));
    set_m_userItems(IsvUserItemsFactory::Create(builder, builder->GetVisualizationType() == SimPanelMachineCode));
    set_m_animationSettings(IsvAnimationSettingsFactory::Create(builder));
    set_m_debug(SimDebugFactory::Create(builder->GetDebugBuilder()));
    // The debug block is made in either case; only its visibility follows whether simulation
    // debugging is active.
    m_debug->set_visibility(IsSimulationDebugActive());
}

int SimPanelTestDialog::ask_num_dialog_items() { return m_status ? SimPanelBlockCount : 0; }

void SimPanelTestDialog::ask_dialog_items(MT_item_s* items)
{
    // Must hold SimPanelBlockCount entries, seven now, since FillChildItems is given that count.
    Velkor::UICOMP* blocks[] = {m_status,    m_coordinate,        m_ncProgram, m_details,
                                m_userItems, m_animationSettings, m_debug};
    if (m_status)
        FillChildItems(items, blocks, SimPanelBlockCount);
}

} // namespace Velkor::CamUI
