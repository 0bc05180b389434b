// The turning avoidance geometry group dialog: one picture and the eight
// turning avoidance panels, each on its sub-builder of the group's builder,
// with a preview that labels the avoidance points, the path points and the
// clearance lines.
#pragma once

#include "CamUI_TurnAvoidanceGeom_SchemaRegistrant.hxx"
#include "geometry/CamUI_FeatureGeom.hxx"

namespace Velkor::CamBuilder {
class TurnAvoidanceGeomBuilder;
}

namespace Velkor::CamUI {

class TurnAvoidanceGeom : public FeatureGeom {
    CAMUI_CLASS(TurnAvoidanceGeom)
public:
    static constexpr int BuilderOperation = 37;
    enum Item : int {
        PictureItem = 5000,
        FromItem = 5001,
        StartItem = 5002,
        ApproachItem = 5003,
        StartOfEngageItem = 5004,
        DepartureItem = 5005,
        ReturnItem = 5006,
        GohomeItem = 5007,
        PreviewItem = 5008,
        ClearanceItem = 5013,
    };
    static constexpr int AutomaticStartOfEngage = 0;
    static constexpr int AutomaticReturn = 1;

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
