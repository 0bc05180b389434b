// The turning avoidance geometry group dialog: one picture and the eight
// turning avoidance panels, each on its sub-builder of the group's builder,
// with a preview that labels the avoidance points, the path points and the
// clearance lines.
#pragma once

#include "CamUI_TurnAvoidanceGeom_SchemaRegistrant.hxx"
#include "geometry/CamUI_FeatureGeom.hxx"
#include "noncutting/CamUI_TurnAvoidanceDisplay.hxx"

namespace Velkor::CamBuilder {
class TurnAvoidanceGeomBuilder;
}

namespace Velkor::CamUI {

class TurnAvoidanceGeom : public FeatureGeom, public TurnAvoidanceGroupItems {
    CAMUI_CLASS(TurnAvoidanceGeom)
public:
    static constexpr int BuilderOperation = 37;

    // Shows the panels' fields by their options; "Automatic" only for the
    // operations that can move automatically.
    virtual void SetVisibilities();
    virtual void UpdateAvoidancePathDisplay();

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;
    Velkor::OM::UpdateResult update() override;
    void DisplayPreview() override;
    void DeletePreview() override;

    Velkor::CamBuilder::TurnAvoidanceGeomBuilder* GetTurnAvoidanceGeomBuilder() const;
    // Whether the group's parameter object offers "Automatic" motions.
    bool OffersAutomaticMotion() const;

    Velkor::UICOMP_label* GetPixmap() const { return m_pixmap; }
    TurnAvoidanceFrom* GetAvoidanceFrom() const { return m_avoidanceFrom; }
    TurnAvoidanceStart* GetAvoidanceStart() const { return m_avoidanceStart; }
    TurnAvoidanceApproach* GetAvoidanceApproach() const { return m_avoidanceApproach; }
    TurnAvoidanceStartOfEngage* GetAvoidanceStartOfEngage() const { return m_avoidanceStartOfEngage; }
    TurnAvoidanceDeparture* GetAvoidanceDeparture() const { return m_avoidanceDeparture; }
    TurnAvoidanceReturn* GetAvoidanceReturn() const { return m_avoidanceReturn; }
    TurnAvoidanceGohome* GetAvoidanceGohome() const { return m_avoidanceGohome; }
    TurnAvoidanceClearance* GetAvoidanceClearance() const { return m_avoidanceClearance; }

private:
    LayerComponents AvoidanceComponents(int code) const;
    // The parameter object's legacy UI object made anew; the one before is freed.
    void RenewUiObject();
};

} // namespace Velkor::CamUI
