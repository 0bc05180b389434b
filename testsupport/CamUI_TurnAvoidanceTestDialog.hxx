// A test dialog of the turning avoidance panels, until the turning operation
// base places them: an operation dialog on a turning operation builder with
// turning non-cutting moves, placing each panel, made on its avoidance
// sub-builder, at the base's item of it.
#pragma once

#include "CamUI_TurnAvoidanceTestDialog_SchemaRegistrant.hxx"
#include "framework/CamUI_Operation.hxx"

namespace Velkor::CamUI {

class TurnAvoidanceTestDialog : public Operation {
    CAMUI_CLASS(TurnAvoidanceTestDialog)
public:
    static constexpr int FromItem = 5001;
    static constexpr int StartItem = 5002;
    static constexpr int ApproachItem = 5003;
    static constexpr int StartOfEngageItem = 5004;
    static constexpr int DepartureItem = 5005;
    static constexpr int ReturnItem = 5006;
    static constexpr int GohomeItem = 5007;
    static constexpr int ClearanceItem = 5013;

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;

    TurnAvoidanceFrom* GetFrom() const { return m_avoidanceFrom; }
    TurnAvoidanceStart* GetStart() const { return m_avoidanceStart; }
    TurnAvoidanceApproach* GetApproach() const { return m_avoidanceApproach; }
    TurnAvoidanceStartOfEngage* GetStartOfEngage() const { return m_avoidanceStartOfEngage; }
    TurnAvoidanceDeparture* GetDeparture() const { return m_avoidanceDeparture; }
    TurnAvoidanceReturn* GetReturn() const { return m_avoidanceReturn; }
    TurnAvoidanceGohome* GetGohome() const { return m_avoidanceGohome; }
    TurnAvoidanceClearance* GetClearance() const { return m_avoidanceClearance; }

private:
    Velkor::UICOMP* PanelOf(int code) const;
    LayerComponents PanelComponents(int code) const;
};

} // namespace Velkor::CamUI
