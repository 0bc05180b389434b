// One tracking point of a turning tool, a row of the tracking-point list:
// its name, radius ID, P number, offsets and registers; a P9 point also
// shows its tool angle and radius.
#pragma once

#include <string>

#include "CamUI_Tracking_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

// A tracking point's values, in the order of the builder's operations.
struct TrackingValues {
    std::string name;
    int radiusIndex = 0;
    int pOption = 6; // "P3"
    double toolAngle = 0.0; // degrees
    double radius = 0.0;
    double xOffset = 0.0;
    double yOffset = 0.0;
    int adjustRegister = 0;
    int cutcomRegister = 0;
};

class Tracking : public Velkor::UICOMP {
    CAMUI_CLASS(Tracking)
public:
    void InitCreate(Velkor::CamBuilder::TrackingBuilder* builder);

    virtual void SetTrackingValues(const TrackingValues& values);
    virtual TrackingValues GetTrackingValues();
    virtual void SetVisibilities();
    virtual void UpdateFromBuilder();
    virtual void TpAdjustment(int pOption);
    virtual void RadiusIDAdjustment(int radiusIndex);
    virtual void EditCurrentName(int radiusIndex, int pOption, int adjustRegister);
    virtual bool IsAutomaticFormatName(const std::string& name, int radiusIndex, int pOption, int adjustRegister);

    Velkor::OM::UpdateResult update() override;
    void set_default_configuration() override;

    Velkor::CamBuilder::TrackingBuilder* GetTrackingBuilder() const { return m_trackingBuilder; }
};

} // namespace Velkor::CamUI
