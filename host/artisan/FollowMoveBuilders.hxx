// The builders of the follow-geometry move pages that "CAM.MoveCollection"
// makes: following a curve chain (25) and following an offset of the part
// (26). Values are the properties the page's widgets are bound to:
// "StartPoint" and "EndPoint" (point tags), "StartToolAxis" and
// "EndToolAxis" (direction tags); the start and end extensions are
// inheritable distances of their own, made on first use.
//
// Journalled "CAM.FollowCurveMoveBuilder" 2 (builder, section tag): the
// section the move follows was changed; "CAM.FollowPartMoveBuilder" 4
// (builder, 1 forward or 2 reversed): the direction along the offset. Both
// answer 0 when done, 1 for a builder that is not one.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "artisan/MoveBuilder.hxx"
#include "artisan/OwnedParts.hxx"

struct RING_header_s;

namespace Velkor {
class OPR;
class SC_section;
namespace Cam {
class ISubop;
}
} // namespace Velkor

namespace Velkor::CamBuilder {

class InheritableToolDepBuilder;

class FollowGeometryMoveBuilder : public MoveBuilder {
public:
    OM::tag_t GetStartPoint();
    OM::tag_t GetStartToolAxis();
    InheritableToolDepBuilder* GetStartExtensionBuilder();
    InheritableToolDepBuilder* GetEndExtensionBuilder();
    void cascade_destroy() override;

protected:
    FollowGeometryMoveBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;
    OwnedParts m_parts;
};

class FollowCurveMoveBuilder : public FollowGeometryMoveBuilder {
public:
    // The section of curves the move follows, made on first use.
    SC_section* GetGeometry();
    OM::tag_t GetEndPoint();
    OM::tag_t GetEndToolAxis();
    // The direction the tool faces at `point` of the curves (in loop order
    // from that point): the stand-in answers the tangent of the first curve;
    // false, `direction` untouched, for no curves or a curve of unknown ends.
    bool GetReferenceDirection(const std::vector<OM::tag_t>& curves, const double point[3], double direction[3]);

protected:
    FollowCurveMoveBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;
};

class FollowPartMoveBuilder;

// Where the tool meets the offset of the part from a start point. The
// stand-in's rings hold straight curves, one chain.
class FollowPartOffsetEvaluator {
public:
    using Triple = std::array<double, 3>;
    explicit FollowPartOffsetEvaluator(FollowPartMoveBuilder* builder) : m_builder(builder) {}
    // Points and unit directions from `start` along `ring`, the last where
    // the tool meets it, directed as the builder's direction says; false for
    // no ring or an empty one. The stand-in answers the ring's first point
    // and the curve start nearest `start`.
    bool AskPointsAlong(RING_header_s* ring, const double start[3], std::vector<Triple>& points,
                        std::vector<Triple>& directions);
    // A new offset ring for the direction (1 forward, 2 reversed), which the
    // caller deletes with RING_delete; null when there is none.
    RING_header_s* ComputeRing(int direction);

private:
    FollowPartMoveBuilder* m_builder;
};

class FollowPartMoveBuilder : public FollowGeometryMoveBuilder {
public:
    OM::tag_t GetEndPoint();
    // 1 forward along the offset, 2 reversed.
    int GetDirection();
    // A new ring of the offset chains at the builder's direction (the caller
    // deletes it with RING_delete); null when there is none.
    RING_header_s* GetOffsetSection();
    // Null when the host has none.
    FollowPartOffsetEvaluator* GetOffsetEvaluator();

protected:
    FollowPartMoveBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;

private:
    std::unique_ptr<FollowPartOffsetEvaluator> m_evaluator;
};

// Where a rotary-point move positions the tool, when it holds that data,
// and the machine's alternative solutions for its point and tool axis
// (artisan/RotaryMoveBuilders.hxx).
class ToolPositioningBuilder {
public:
    bool HasPositionData() const;
    // The point the tool is positioned for (a point tag, 0 for none).
    OM::tag_t GetPoint();
    void SetPoint(OM::tag_t point);
    void SetVector(const double vector[3]);
    // Which of the alternative solutions the move takes (0 the first).
    int GetSolutionIndex();
    void SetSolutionIndex(int index);
    bool HasMultiplePositions();
    std::vector<std::array<double, 3>> GetMultiplePositions();
    // The tool position of the solution taken for `point`, reached from
    // `initial`; false (`position` untouched) without a solution.
    bool GetToolPosition(const double initial[3], const double point[3], double position[3]);

    bool m_hasData = false;
    double m_point[3] = {0.0, 0.0, 0.0};
    double m_vector[3] = {0.0, 0.0, 1.0};
    OM::tag_t m_pointTag = 0;
    int m_solution = 0;
    std::vector<std::array<double, 3>> m_positions;
};

class OffsetDataBuilder;
class RoundPointBuilder;

// The builder of a move to a rotary point, as the manual-move factory and
// "CAM.MoveCollection" 8 make it. Properties: "point" (point tag), "vector"
// (direction tag).
class RotaryPointMoveBuilder : public MoveBuilder {
public:
    // Null when the move has none.
    ToolPositioningBuilder* GetToolPositioningBuilder();
    void GetPoint(double point[3]);
    void GetVector(double vector[3]);
    OM::tag_t GetPoint();
    OM::tag_t GetToolAxis();
    // Null when the move offsets nothing.
    OffsetDataBuilder* GetOffsetDataBuilder();
    RoundPointBuilder* GetRoundPointBuilder();
    void cascade_destroy() override;

protected:
    RotaryPointMoveBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;

private:
    ToolPositioningBuilder m_positioning;
    bool m_hasPositioning = true;
    bool m_hasOffset = true;
    OwnedParts m_parts;
};

struct MoveBuilderFactory {
    // A builder for the manual move `move` of `operation` (a rotary-point
    // move's is a RotaryPointMoveBuilder); null for a move that is not a
    // manual move. The caller destroys it through "Builder" 2.
    static MoveBuilder* MakeManualMoveBuilder(OPR* operation, Cam::ISubop* move);
};

} // namespace Velkor::CamBuilder

// Drawing a ring of chains, and a point on one (its first two coordinates).
void CHAIN_display_all_chains(RING_header_s* ring, int colour);
void CHAIN_display_point(RING_header_s* ring, double x, double y, int mode, int colour, int size);

namespace artisan {
#ifdef TESSARO_STANDIN
// Stand-in until the next reset: the curves of the part's offset (none: an
// empty ring), or no offset ring at all; whether follow-part builders have
// an evaluator and whether it answers points.
void set_follow_offset(std::vector<Velkor::OM::tag_t> curves);
void set_follow_offset_missing();
void set_follow_evaluator(bool present, bool answersPoints);
// Stand-in until the next reset: `move` is a manual move; a rotary-point
// move positions the tool at `point` along `vector` when `positioned`.
void set_manual_move(const Velkor::Cam::ISubop* move, bool rotaryPoint, bool positioned, const double point[3],
                     const double vector[3]);
#endif
} // namespace artisan
