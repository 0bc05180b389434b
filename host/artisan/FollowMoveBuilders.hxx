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

#include <vector>

#include "artisan/MoveBuilder.hxx"
#include "artisan/OwnedParts.hxx"

namespace Velkor {
class SC_section;
}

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

class FollowPartMoveBuilder : public FollowGeometryMoveBuilder {
public:
    OM::tag_t GetEndPoint();
    // 1 forward along the offset, 2 reversed.
    int GetDirection();

protected:
    FollowPartMoveBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;
};

} // namespace Velkor::CamBuilder
