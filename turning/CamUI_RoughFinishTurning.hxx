// The common dialog base of rough and finish turning, partial: so far it
// holds the finish strategy panels, the finish strategy (item 100), the
// finish direction (105), the faces/diameters sequence (140) and the initial
// profile plunge (146), on the operation's turning cut parameters. The other
// items (cut regions, trim geometry, stock, corners, test cuts, profiles,
// local return ...) come with the dialog's own issue.
#pragma once

#include "CamUI_RoughFinishTurning_SchemaRegistrant.hxx"
#include "turning/CamUI_TurningOperation.hxx"

namespace Velkor::CamBuilder {
class RoughFinishTurningBuilder;
class TurnCutParameters;
} // namespace Velkor::CamBuilder

namespace Velkor::CamUI {

class CamCiBaseComp;

class RoughFinishTurning : public TurningOperation {
    CAMUI_CLASS(RoughFinishTurning)
public:
    enum Item : int {
        FinishStrategyItem = 100,
        FinishDirectionItem = 105,
        MachiningSequenceItem = 140,
        InitialProfilePlungeItem = 146,
    };

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    void SetItemSensitivity(int code) override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    Velkor::OM::UpdateResult update() override;

    Velkor::CamBuilder::RoughFinishTurningBuilder* GetRoughFinishTurningBuilder() const;
    // The builder's cutting parameters when they are turning ones, else null.
    Velkor::CamBuilder::TurnCutParameters* GetTurnCutParameters() const;

    TurnRoughFinishCutMethod* GetFinishStrategy() const { return m_cutMethod; }
    TurnRoughFinishDirection* GetFinishDirection() const { return m_direction; }
    TurnRoughFinishMachiningSequence* GetMachiningSequence() const { return m_machiningSequence; }
    InitialProfilePlunge* GetInitialProfilePlunge() const { return m_initialProfilePlunge; }

protected:
    // The finish strategy the cutting parameters hold, `otherwise` without them.
    int FinishStrategy(int otherwise) const;
    // A focused turning panel's picture ("" while it has none).
    static const char* PanelImage(const CamCiBaseComp* panel);

private:
    LayerComponents FinishComponents(int code) const;
};

} // namespace Velkor::CamUI
