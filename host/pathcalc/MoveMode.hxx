// The CAM processors' move calculation: how a move's motions are worked out
// (its move mode) and the generator that writes a move's motions into a path.
#pragma once

namespace Velkor::Cam {

class IMotionPath;
struct NCPos;

class INCMove {
public:
    // The move-mode calculation of a move; a default one asks for nothing in particular.
    class CalcMoveMode {
    public:
        CalcMoveMode();
        ~CalcMoveMode();
        CalcMoveMode(const CalcMoveMode&) = delete;
        CalcMoveMode& operator=(const CalcMoveMode&) = delete;
    };
};

// Writes the motions of one move; whoever was handed one deletes it.
class IMotionGenerator {
public:
    virtual ~IMotionGenerator() = default;
    // Generates the move into `path` from `start` (null: from wherever the
    // path leaves off) in generation `mode`; false when it could not.
    virtual bool Generate(IMotionPath* path, int mode, INCMove::CalcMoveMode* moveMode, const NCPos* start) = 0;

protected:
    IMotionGenerator() = default;
    IMotionGenerator(const IMotionGenerator&) = default;
    IMotionGenerator& operator=(const IMotionGenerator&) = default;
};

} // namespace Velkor::Cam

namespace pathcalc {
#ifdef TESSARO_STANDIN
// Stand-in: how many move-mode calculations exist now.
int live_move_modes();
#endif
} // namespace pathcalc
