// One tracking point of a turning tool, a row of the tracking-point list:
// its name, radius ID, P number, offsets and registers; a P9 point also
// shows its tool angle and radius. A row whose name is the automatic name of
// its values (R1_P3_0 and the like) renames the point when they change.
#pragma once

#include <string>

#include "CamUI_Tracking_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor {
class TURN_TRACKPOINT;
}

namespace Velkor::CamUI {

// A tracking point's values, in the order of the builder's operations.
struct TrackingValues {
    std::string name;
    int radiusIndex = 0;
    int pOption = 6;        // "P3"
    double toolAngle = 0.0; // degrees
    double radius = 0.0;
    double xOffset = 0.0;
    double yOffset = 0.0;
    int adjustRegister = 0;
    int cutcomRegister = 0;
};

// The option of "P9", the one point given by a tool angle and a radius.
constexpr int TrackingP9Option = 4;

// The host's tracking point of a tag (null: none).
Velkor::TURN_TRACKPOINT* TrackingPointOf(Velkor::OM::tag_t tag);
// The point of `point` as its row shows it: the P option and offsets as the
// tool's workspace shows them, the tool angle in degrees.
TrackingValues ReadTrackingPoint(Velkor::CamBuilder::TrackingBuilder* builder, Velkor::OM::tag_t point);
// "R%d_P%d_%d": radius ID, P number and adjust register.
std::string AutomaticTrackingName(int radiusIndex, int pOption, int adjustRegister);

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
    // Shows the builder's point `point` (0 or not the builder's: nothing).
    void ShowPoint(Velkor::OM::tag_t point);
    bool HasAutomaticName() const { return m_automaticFormatName; }

private:
    // "Tool Angle" and "Radius" belong to "P9" only.
    void ShowP9Fields(int pOption);
    // Whether the user answers "&Yes" to carrying the offsets along.
    bool OffsetsAdjusted();
    bool HasOffsets();
    // The point this row shows (0: none).
    Velkor::OM::tag_t OwnPoint();
};

} // namespace Velkor::CamUI
