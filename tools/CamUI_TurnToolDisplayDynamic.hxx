// The dynamic tool display of turning tools. The tool axis is the
// manipulator's X axis; the tool is drawn so that its current tracking point
// sits at the manipulator's origin; every other tracking point and every
// corner of the insert without one is labelled in the insert's plane, turned
// back by the holder angle and mapped by the host's turning transform.
#pragma once

#include <vector>

#include "CamUI_TurnToolDisplayDynamic_SchemaRegistrant.hxx"
#include "machina/TurnToolDisplay.hxx"
#include "tools/CamUI_ToolDisplayDynamic.hxx"

namespace Velkor {
class TURN_TRACKPOINT;
}

namespace Velkor::CamUI {

class TurnToolDisplayDynamic : public ToolDisplayDynamic {
    CAMUI_CLASS(TurnToolDisplayDynamic)
public:
    // The insert's corners as the host filled them: radius and centre of
    // corner k (from 1). A corner the host did not fill has radius 0 at
    // (0, 0), so nothing is placed off it.
    struct Corners {
        double radii[CUTTER_TURN_MAX_CORNERS + 1] = {};
        double centres[CUTTER_TURN_MAX_CORNERS + 1][2] = {};
        int count = 0;
        // Corner 1 was preset before the host was asked.
        bool firstPreset = false;
        bool Has(int k) const { return k >= 1 && (k <= count || (k == 1 && firstPreset)); }
        double Radius(int k) const { return Has(k) ? radii[k] : 0.0; }
        double CentreX(int k) const { return Has(k) ? centres[k][0] : 0.0; }
        double CentreY(int k) const { return Has(k) ? centres[k][1] : 0.0; }
    };

    void ShowManipulator() override;
    void GetToolOffset(double offset[3]) override;
    // The transform for the display record this display prepares.
    void GetToolTransform(double transform[16]) override;
    void GetToolTransform(const CUTTER_display_param_t& record, double transform[16]);
    void DisplayTrackpoints(const double origin[3]) override;
    void UpdateTrackpointData() override;
    void GetToolAxis(double axis[3]) override;
    Velkor::OM::UpdateResult update() override;
    // The hand the display gives a groove tool is the tool's once its
    // dialog applies; a display that goes without that gives the tool back
    // the hand it had (Cancel, a rebuilt dialog, any other client).
    int on_apply() override;

    Velkor::UIFW_gwif_dialog* GetMainTrackpointLabel() const { return m_mainTrackpointLabel; }
    Velkor::UIFW_point_handle* GetMainTrackpointHandle() const { return m_mainTrackpointHandle; }

    // The vector from a tracking point of P number `pNumber` to the centre
    // of its corner of radius `radius`; (0, 0) for a number not 1 to 9.
    static void PointToCentre(int pNumber, double radius, double delta[2]);

private:
    // The tool's current tracking point, null when it has none.
    Velkor::TURN_TRACKPOINT* CurrentTrackpoint() const;
    Corners ComputeCorners(int cornerSet, bool presetFirst) const;
    void GrooveToolOffset(const Velkor::TURN_TRACKPOINT* current, double offset[2]) const;
    void FormToolOffset(const Velkor::TURN_TRACKPOINT* current, double offset[2]) const;
    // From the current point to the centre of its corner.
    void OffsetToCornerCentre(const Velkor::TURN_TRACKPOINT* current, const Corners& corners, double offset[2]) const;
    // Whether the form tool's corner index is one of its corners; asserts when it is not.
    bool IsFormCorner(int cornerIndex) const;
    void PrepareDisplayRecord(CUTTER_display_param_t& record);
    void SetToolHand(int hand);
    void ShowMainTrackpoint(const char* text, const double position[3]);

    void RestoreToolHand();

    // The tool's hand before this display first set it since the last apply.
    bool m_handChanged = false;
    bool m_handWasSet = false;
    int m_handBefore = 0;
};

} // namespace Velkor::CamUI
