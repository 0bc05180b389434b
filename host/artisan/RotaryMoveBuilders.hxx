// The builders of the rotary moves that "CAM.MoveCollection" makes: to a
// rotary point (8, artisan/FollowMoveBuilders.hxx's RotaryPointMoveBuilder,
// with its tool-positioning builder) and to a point with polar output (9).
// Values are the properties the pages' widgets are bound to.
#pragma once

#include <array>
#include <vector>

#include "artisan/MovePageBuilders.hxx"

namespace Velkor::CamBuilder {

class OffsetDataBuilder;

// Properties: "point" (point tag), "lockAxis" (0 X, 1 Y, 2 Z), "lockPos",
// "lockPlane" (0 X-Y, 1 Y-Z, 2 Z-X).
class RotaryPolarMoveBuilder : public RoundedMoveBuilder {
public:
    OM::tag_t GetPoint();
#ifdef TESSARO_STANDIN
    int GetLockAxis();
    double GetLockPosition();
    int GetLockPlane();
#endif
    // Null when the move offsets nothing.
    OffsetDataBuilder* GetOffsetDataBuilder();
    void cascade_destroy() override;

protected:
    RotaryPolarMoveBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;

private:
    bool m_hasOffset = true;
    OwnedParts m_offsetParts;
};

} // namespace Velkor::CamBuilder

namespace artisan {
// Stand-in until the next reset, for the rotary builders made afterwards:
// whether they have an offset builder (its point then lies on a face of
// normal `faceNormal`, or on none when null) and whether a rotary-point
// move has a tool-positioning builder, holding its solution data, with the
// machine's alternative tool positions (several make "Alternate Solution"
// worth offering).
struct RotaryMoveSetUp {
    bool offset = true;
    bool onFace = true;
    std::array<double, 3> faceNormal = {0.0, 0.0, 1.0};
    bool positioning = true;
    bool solutionData = true;
    std::vector<std::array<double, 3>> positions;
};
#ifdef TESSARO_STANDIN
void set_rotary_moves(const RotaryMoveSetUp& setUp);
#endif
} // namespace artisan
