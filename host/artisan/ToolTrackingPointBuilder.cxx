/*
 * Builds and fills the builder of a tracking point move, and compares two turning tracking points.
 * The factory copies a shared set of starting values into each new builder;
 * set_tracking_point_move replaces that set and a reset puts it back to the defaults. From then on
 * the setters change only the builder's own copy, logging each call before they store it. The
 * comparison function is independent of the builder: a caller takes its delta and passes the parts
 * on through the delta setters.
 */
#include "artisan/ToolTrackingPointBuilder.hxx"

#include "artisan/RotateToolBuilders.hxx"
#include "kernos/Registry.hxx"
#include "machina/Cutter.hxx"
#include "machina/Param.hxx"
#include "machina/ToolPath.hxx"
#include "standin/Standin.hxx"

namespace {

const int toolTrackingPointBuilderClass =
    Velkor::OM::registry::add_host_class_of<Velkor::CamBuilder::ToolTrackingPointBuilder>(
        "Velkor::CamBuilder::ToolTrackingPointBuilder", "Velkor::CamBuilder::MoveBuilder");

// The values live inside the function so that they are constructed on first use, whatever order
// the program's static objects are initialised in.
Velkor::CamBuilder::ToolTrackingPointBuilder::Values& trackingPointMoveValues()
{
    static Velkor::CamBuilder::ToolTrackingPointBuilder::Values values;
    return values;
}

// Registered once at start-up. Without it, values set for one edited move would still fill
// builders made after a reset.
const int TrackingPointMoveResetHook = [] {
    standin::on_reset([] { trackingPointMoveValues() = {}; });
    return 0;
}();

// The dialog items of the page: tracking point selection, output, motion.
constexpr int TrackingPointSelectionItem = 4293;
constexpr int TrackingPointOutputItem = 4294;
constexpr int TrackingPointMotionItem = 4295;

} // namespace

namespace Velkor::CamBuilder {

// The index is stored unchecked; -1 is the value of a builder for which no point has been set.
void ToolTrackingPointBuilder::SetTrackingPointIndex(int index)
{
    standin::record("ToolTrackingPointBuilder::SetTrackingPointIndex", standin::args(this, index));
    m_values.index = index;
}

// Toggle and offset are independent: switching the toggle off keeps the offset, and setting an
// offset does not switch the toggle on. The Y, Z and adjust register pairs work the same way.
void ToolTrackingPointBuilder::SetXoffsetToggleStatus(bool on)
{
    standin::record("ToolTrackingPointBuilder::SetXoffsetToggleStatus", standin::args(this, on));
    m_values.xToggle = on;
}

void ToolTrackingPointBuilder::SetXOffset(double offset)
{
    standin::record("ToolTrackingPointBuilder::SetXOffset", standin::args(this, offset));
    m_values.xOffset = offset;
}

void ToolTrackingPointBuilder::SetYoffsetToggleStatus(bool on)
{
    standin::record("ToolTrackingPointBuilder::SetYoffsetToggleStatus", standin::args(this, on));
    m_values.yToggle = on;
}

void ToolTrackingPointBuilder::SetYOffset(double offset)
{
    standin::record("ToolTrackingPointBuilder::SetYOffset", standin::args(this, offset));
    m_values.yOffset = offset;
}

void ToolTrackingPointBuilder::SetZoffsetToggleStatus(bool on)
{
    standin::record("ToolTrackingPointBuilder::SetZoffsetToggleStatus", standin::args(this, on));
    m_values.zToggle = on;
}

void ToolTrackingPointBuilder::SetZOffset(double offset)
{
    standin::record("ToolTrackingPointBuilder::SetZOffset", standin::args(this, offset));
    m_values.zOffset = offset;
}

void ToolTrackingPointBuilder::SetAdjustRegisterToggleStatus(bool on)
{
    standin::record("ToolTrackingPointBuilder::SetAdjustRegisterToggleStatus", standin::args(this, on));
    m_values.adjustToggle = on;
}

void ToolTrackingPointBuilder::SetAdjustRegister(int reg)
{
    standin::record("ToolTrackingPointBuilder::SetAdjustRegister", standin::args(this, reg));
    m_values.adjustRegister = reg;
}

// The three delta setters each write one element, so a caller that changes the point has to set
// all of them or an old component remains.
void ToolTrackingPointBuilder::SetXDelta(double delta)
{
    standin::record("ToolTrackingPointBuilder::SetXDelta", standin::args(this, delta));
    m_values.delta[0] = delta;
}

void ToolTrackingPointBuilder::SetYDelta(double delta)
{
    standin::record("ToolTrackingPointBuilder::SetYDelta", standin::args(this, delta));
    m_values.delta[1] = delta;
}

void ToolTrackingPointBuilder::SetZDelta(double delta)
{
    standin::record("ToolTrackingPointBuilder::SetZDelta", standin::args(this, delta));
    m_values.delta[2] = delta;
}

void ToolTrackingPointBuilder::SetTurnTool(bool turnTool)
{
    standin::record("ToolTrackingPointBuilder::SetTurnTool", standin::args(this, turnTool));
    m_values.turnTool = turnTool;
}

// The move and operation are only pointed to, not owned, and the move may be null.
ToolTrackingPointBuilder* ToolTrackingPointBuilderFactory::Create(Cam::ISubop* move, PARAM* operation)
{
    auto* made = host_create<ToolTrackingPointBuilder>("Velkor::CamBuilder::ToolTrackingPointBuilder");
    made->m_move = move;
    made->m_operation = operation;
    // This is a copy, so a later set_tracking_point_move or reset does not alter a builder already
    // made.
    made->m_values = trackingPointMoveValues();
    made->SetDialogItemCodes({TrackingPointSelectionItem, TrackingPointOutputItem, TrackingPointMotionItem});
    standin::record("ToolTrackingPointBuilderFactory::Create",
                    standin::args(dynamic_cast<OM::Object*>(move), static_cast<OM::Object*>(operation)),
                    standin::describe(made));
    return made;
}

} // namespace Velkor::CamBuilder

// Returns 0 on success. All three elements of delta are written on failure too, so delta must
// point to three doubles even then.
int CUTTER__turn_compute_tracking_points_delta(Velkor::CUTTER* tool, Velkor::TRACKPOINT* reference,
                                               Velkor::TRACKPOINT* chosen, double delta[3])
{
    // The answer can be set from outside to make the call fail; a null argument overrides it with
    // 1.
    int answer = standin::next_answer("CUTTER__turn_compute_tracking_points_delta", 0);
    if (!tool || !reference || !chosen)
        answer = 1;
    delta[0] = delta[1] = delta[2] = 0.0;
    if (answer == 0) {
        double referenceXY[2] = {0.0, 0.0};
        double chosenXY[2] = {0.0, 0.0};
        TRACKPOINT_ask_turn_offsets(reference, &referenceXY[0], &referenceXY[1]);
        TRACKPOINT_ask_turn_offsets(chosen, &chosenXY[0], &chosenXY[1]);
        // Chosen minus reference, so the sign gives the way from the reference to the chosen
        // point: offsets (5, -1) against (2, 1) give (3, -2, 0).
        delta[0] = chosenXY[0] - referenceXY[0];
        delta[1] = chosenXY[1] - referenceXY[1];
    }
    standin::record("CUTTER__turn_compute_tracking_points_delta",
                    standin::args(static_cast<Velkor::OM::Object*>(tool), static_cast<Velkor::OM::Object*>(reference),
                                  static_cast<Velkor::OM::Object*>(chosen)),
                    standin::args(answer, delta[0], delta[1]));
    return answer;
}

namespace artisan {
// Affects only builders created after this call.
void set_tracking_point_move(const Velkor::CamBuilder::ToolTrackingPointBuilder::Values& values)
{
    trackingPointMoveValues() = values;
}
} // namespace artisan
