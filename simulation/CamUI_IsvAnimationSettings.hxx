// The "Simulation Settings" block of the simulation control panel: the
// display of the in-process workpiece and of the tool path, its analysis,
// the simulation options and the single-step granularity.
#pragma once

#include "CamUI_IsvAnimationSettings_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::Sim {
class SimVcr;
}

namespace Velkor::CamUI {

// The tool–part collision rules of a run of `runKind`: the options' flag is
// cleared, then set, or the finder's own check switched, by the pairs checked.
void ApplyToolPartCollisionRules(Velkor::Sim::SimVcr* vcr, int runKind);

class IsvAnimationSettings : public Velkor::UICOMP {
    CAMUI_CLASS(IsvAnimationSettings)
    // The panel switches the block's controls while a run goes on.
    friend class IsvControlPanel;
public:
    // The widget used last (m_lastUserAction).
    enum UserAction : int { NoAction, ShowIpwAction, ShowToolPathAction, AnalyzeAction, ThicknessAction, OptionsAction, SingleStepAction };

    void InitCreate(Velkor::CamBuilder::IsvControlPanelBuilder* builder);

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

private:
    Velkor::OM::UpdateResult EditOptions();
    void Analyze();
    void ShowThickness();
};

} // namespace Velkor::CamUI
