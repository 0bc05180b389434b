// The rough turning dialog, partial: so far it holds the rough strategy
// panels, the rough strategy (item 0), the initial plunge position (3), the
// rough direction (6), "Additional Profiling" (8), the ramping mode (14) and
// the rough local return (37), and shows them, and the finish panels of
// profiling, by the strategies; the profile local return can be reset from
// the rough one. The other items, the sub-dialogs and what a new strategy
// changes in the non-cutting moves come with the dialog's own issue.
#pragma once

#include "CamUI_RoughTurning_SchemaRegistrant.hxx"
#include "turning/CamUI_RoughFinishTurning.hxx"

namespace Velkor::CamBuilder {
class RoughTurningBuilder;
}

namespace Velkor::CamUI {

class RoughTurning : public RoughFinishTurning {
    CAMUI_CLASS(RoughTurning)
public:
    enum Item : int {
        RoughStrategyItem = 0,
        FirstPlungeItem = 3,
        RoughDirectionItem = 6,
        AdditionalProfilingItem = 8,
        RampingModeItem = 14,
        RoughLocalReturnItem = 37,
    };

    // What a new rough strategy changes beyond the dialog's items: nothing
    // that stands yet.
    virtual void CutMethodChanged();

    bool CreateBuilder() override;
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    void SetItemSensitivity(int code) override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    Velkor::OM::UpdateResult update() override;
    void on_hijack() override;

    Velkor::CamBuilder::RoughTurningBuilder* GetRoughTurningBuilder() const;

    TurnRoughCutMethod* GetRoughStrategy() const { return m_roughCutMethod; }
    TurnRoughFinishDirection* GetRoughDirection() const { return m_roughDirection; }
    TurnRoughRampingMode* GetRampingMode() const { return m_rampingMode; }
    TurnRoughFirstPlunge* GetFirstPlunge() const { return m_firstPlunge; }
    Velkor::UICOMP_toggle* GetAdditionalProfiling() const { return m_additionalProfiling; }
    TurnRoughFinishLocalReturn* GetRoughLocalReturn() const { return m_roughLocalReturn; }

protected:
    bool DwellAfterProfile() const override { return true; }

private:
    LayerComponents RoughComponents(int code) const;
    int RoughStrategy() const;
    bool ProfilingOn() const;
    // The profile local return takes every setting of the rough one when its
    // reset button was pressed; whether it was.
    bool ResetProfileLocalReturn();
    void CopyRoughLocalReturn();
};

} // namespace Velkor::CamUI
