// The blocks of the simulation control panel in one dialog on a
// control-panel builder, made in the panel's order as the panel makes them.
#pragma once

#include "CamUI_SimPanelTestDialog_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"
#include "simulation/CamUI_IsvAnimationSettings.hxx"
#include "simulation/CamUI_IsvCoordinate.hxx"
#include "simulation/CamUI_IsvDetails.hxx"
#include "simulation/CamUI_IsvNcProgram.hxx"
#include "simulation/CamUI_IsvStatus.hxx"
#include "simulation/CamUI_IsvUserItems.hxx"
#include "simulation/CamUI_SimDebug.hxx"

namespace Velkor::CamUI {

class SimPanelTestDialog : public Velkor::UICOMP {
    CAMUI_CLASS(SimPanelTestDialog)
public:
    IsvStatus* GetStatus() const { return m_status; }
    IsvCoordinate* GetCoordinate() const { return m_coordinate; }
    IsvNcProgram* GetNcProgram() const { return m_ncProgram; }
    IsvDetails* GetDetails() const { return m_details; }
    IsvUserItems* GetUserItems() const { return m_userItems; }
    IsvAnimationSettings* GetSettings() const { return m_animationSettings; }
    SimDebug* GetDebug() const { return m_debug; }

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
};

} // namespace Velkor::CamUI
