// The builder of a "Set Tracking Point" move: which of the tool's tracking
// points the path switches to, the offsets and adjust register output with
// it (each behind its toggle), and the delta by which the path moves. Made
// by its factory on the move being edited (none for a new move) and the
// operation; every setter is in the host log. A turning tool's tracking
// points are compared by CUTTER__turn_compute_tracking_points_delta.
#pragma once

#include "artisan/MoveBuilder.hxx"

namespace Velkor {
class CUTTER;
class PARAM;
class TRACKPOINT;
namespace Cam {
class ISubop;
}
} // namespace Velkor

namespace Velkor::CamBuilder {

class ToolTrackingPointBuilder : public MoveBuilder {
public:
    // What the builder holds (stand-in state, set up for an edited move).
    struct Values {
        int index = -1;
        bool xToggle = false;
        double xOffset = 0.0;
        bool yToggle = false;
        double yOffset = 0.0;
        bool zToggle = false;
        double zOffset = 0.0;
        bool adjustToggle = false;
        int adjustRegister = 0;
        double delta[3] = {0.0, 0.0, 0.0};
        bool turnTool = false;
    };
#ifdef TESSARO_STANDIN
    const Values& GetValues() const { return m_values; }
    Cam::ISubop* GetMove() const { return m_move; }
#endif
    PARAM* GetOperation() const { return m_operation; }

    int GetTrackingPointIndex() const { return m_values.index; }
    bool GetXoffsetToggleStatus() const { return m_values.xToggle; }
    double GetXOffset() const { return m_values.xOffset; }
    bool GetYoffsetToggleStatus() const { return m_values.yToggle; }
    double GetYOffset() const { return m_values.yOffset; }
    bool GetZoffsetToggleStatus() const { return m_values.zToggle; }
    double GetZOffset() const { return m_values.zOffset; }
    bool GetAdjustRegisterToggleStatus() const { return m_values.adjustToggle; }
    int GetAdjustRegister() const { return m_values.adjustRegister; }

    void SetTrackingPointIndex(int index);
    void SetXoffsetToggleStatus(bool on);
    void SetXOffset(double offset);
    void SetYoffsetToggleStatus(bool on);
    void SetYOffset(double offset);
    void SetZoffsetToggleStatus(bool on);
    void SetZOffset(double offset);
    void SetAdjustRegisterToggleStatus(bool on);
    void SetAdjustRegister(int reg);
    void SetXDelta(double delta);
    void SetYDelta(double delta);
    void SetZDelta(double delta);
    void SetTurnTool(bool turnTool);

protected:
    using MoveBuilder::MoveBuilder;
    friend struct OM::detail::RegistryAccess;
    friend struct ToolTrackingPointBuilderFactory;

private:
    Values m_values;
    Cam::ISubop* m_move = nullptr;
    PARAM* m_operation = nullptr;
};

struct ToolTrackingPointBuilderFactory {
    // The builder of `move` (null for a new move) of `operation`; the caller deletes it.
    static ToolTrackingPointBuilder* Create(Cam::ISubop* move, PARAM* operation);
};

} // namespace Velkor::CamBuilder

// The offset of turning tracking point `chosen` from `reference` of `tool`
// (X and Y; Z stays 0): the difference of their turning offsets in the
// stand-in. Nonzero when the host cannot compute it.
int CUTTER__turn_compute_tracking_points_delta(Velkor::CUTTER* tool, Velkor::TRACKPOINT* reference,
                                               Velkor::TRACKPOINT* chosen, double delta[3]);

namespace artisan {
#ifdef TESSARO_STANDIN
// Stand-in until the next reset: what the builders made next hold (an edited move's values).
void set_tracking_point_move(const Velkor::CamBuilder::ToolTrackingPointBuilder::Values& values);
#endif
} // namespace artisan
