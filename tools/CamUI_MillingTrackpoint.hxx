// One tracking point of a milling tool, a row of the "Tracking Points"
// list: its name, diameter and distance, and the Z offset, adjust and
// cutcom registers, each with the switch that says whether it is output.
// A register's field is sensitive exactly while its switch is on.
#pragma once

#include <string>

#include "CamUI_MillingTrackpoint_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

// A tracking point's values, in the order every builder operation takes them.
struct MillingTrackpointData {
    std::string name = "tp";
    double diameter = 0.0;
    double distance = 0.0;
    double zOffset = 0.0;
    int zOffsetUsed = 0;
    int adjust = 0;
    int adjustUsed = 0;
    int cutcom = 0;
    int cutcomUsed = 0;
};

class MillingTrackpoint : public Velkor::UICOMP {
    CAMUI_CLASS(MillingTrackpoint)
public:
    void InitCreate(Velkor::CamBuilder::MillingTrackpointBuilder* builder);

    virtual void SetValues(const MillingTrackpointData& values);
    virtual MillingTrackpointData GetValues();
    // Shows the builder's selected tracking point, when it is one it holds.
    virtual void RefreshFromBuilder();

    Velkor::OM::UpdateResult update() override;
    void set_default_configuration() override;

    Velkor::CamBuilder::MillingTrackpointBuilder* GetTrackpointBuilder() const { return m_trackpointBuilder; }
    Velkor::UICOMP_string* GetTrackpointName() const { return m_trackpointName; }
    Velkor::UICOMP_double* GetTrackpointZOff() const { return m_trackpointZOff; }
    Velkor::UICOMP_toggle* GetTrackpointZOffUsed() const { return m_trackpointZOffUsed; }
    Velkor::UICOMP_integer* GetTrackpointAdjust() const { return m_trackpointAdjust; }
    Velkor::UICOMP_integer* GetTrackpointCutcom() const { return m_trackpointCutcom; }

private:
    void FollowUsedSwitches();
};

} // namespace Velkor::CamUI
