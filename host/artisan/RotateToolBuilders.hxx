// The builders of the moves that turn the tool without a target point: the
// machine's rotary axes (made by their host factory), the tool about its
// axis (the same), and the tool's rotation angle with the output offsets of
// its tracking point (journalled "CAM.MoveCollection" 13: operation tag,
// edited move tag or 0, current sub-operation tag or 0, out builder tag; 0
// when made, 1 without an operation). The tracking points of a
// turning or solid tool, with their offsets and adjust registers, as the
// rotate-tool page reads them (tool parameter 1060).
#pragma once

#include "artisan/MoveBuilder.hxx"
#include "machina/Cutter.hxx"

namespace Velkor {

class PARAM;

namespace Cam {

// A tracking point picked on a tool's solid: it defines some of its X, Y
// and Z offsets.
class SolidTrackpoint : public TRACKPOINT {
public:
    // The offsets the point defines; false (the offset untouched) where it defines none.
    bool AskOffset(int axis, double* offset) const;

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetOffset(int axis, double offset);
#endif

protected:
    using TRACKPOINT::TRACKPOINT;
    friend struct OM::detail::RegistryAccess;

private:
    bool m_defined[3] = {false, false, false};
};

} // namespace Cam

} // namespace Velkor

// A tracking point's adjust register; false when it has none.
bool TRACKPOINT_ask_adjust_register(const Velkor::TRACKPOINT* point, int* reg);
// The X and Y output offsets of a turning tool's tracking point.
void TRACKPOINT_ask_turn_offsets(const Velkor::TRACKPOINT* point, double* x, double* y);

namespace Velkor::CamBuilder {

// Angles in radians. Properties: "aAxis", "bAxis", "cAxis", "intent" (0 absolute, 1 delta).
class RotaryMachineMoveBuilder : public MoveBuilder {
public:
    double GetAAxis();
    double GetBAxis();
    double GetCAxis();
    int GetIntent();
    void SetAAxis(double radians);
    void SetBAxis(double radians);
    void SetCAxis(double radians);
    void SetIntent(int intent);

protected:
    using MoveBuilder::MoveBuilder;
    friend struct OM::detail::RegistryAccess;
};

// Property "angle", as the user gives it.
class RotaryToolAxisMoveBuilder : public MoveBuilder {
public:
    double GetAngle();
    void SetAngle(double angle);

protected:
    using MoveBuilder::MoveBuilder;
    friend struct OM::detail::RegistryAccess;
};

// Builders made for the parameter object that owns the move command; null
// without one. The caller deletes them.
struct RotaryMachineMoveBuilderFactory {
    static RotaryMachineMoveBuilder* Create(PARAM* owner);
};
struct RotaryToolAxisMoveBuilderFactory {
    static RotaryToolAxisMoveBuilder* Create(PARAM* owner);
};

// Properties: "angle" (degrees), "adjregToggle", "adjreg", "xoffsetToggle",
// "xoffset", "yoffsetToggle", "yoffset", "zoffsetToggle", "zoffset", and
// "trackingPoint": the index of the tool's tracking point the move outputs
// (-1: none).
class RotateToolMoveBuilder : public MoveBuilder {
public:
    int GetTrackingPointIndex();
    double GetAngle();
    int GetAdjustRegister();
    // 0-2: X, Y, Z.
    double GetOffset(int axis);
    // 0-2: the offsets', 3: the adjust register's output flag.
    bool GetOutputFlag(int which);

protected:
    RotateToolMoveBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;
};

} // namespace Velkor::CamBuilder

namespace artisan {
#ifdef TESSARO_STANDIN
// Stand-in until the next reset: a tracking point added to `tool`'s list
// (parameter 1060), solid or turning; a turning point leaves `z` aside. A
// negative `adjust` gives it no adjust register.
Velkor::TRACKPOINT* add_tool_tracking_point(Velkor::CUTTER* tool, const char* name, bool solid, double x, double y,
                                            const double* z, int adjust);
#endif
// Stand-in until the next reset: what a new rotate-tool move builder holds.
struct RotateToolMoveValues {
    int trackingPoint = -1;
    double angle = 0.0;
    double offsets[3] = {0.0, 0.0, 0.0};
    int adjust = 0;
    // X, Y, Z offsets' and the adjust register's output flags.
    bool flags[4] = {false, false, false, false};
};
#ifdef TESSARO_STANDIN
void set_rotate_tool_move(const RotateToolMoveValues& values);
#endif
} // namespace artisan
