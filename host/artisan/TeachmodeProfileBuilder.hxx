// The move builder of a teach-mode profile sub-operation, which
// "CAM.MoveCollection" 24 makes: the drive boundary the tool follows, its
// start and stop (method, point, check boundary and stocks), clearances, the
// cut direction, feeds and the profile's cutting parameters (cutter
// clearance angles, finish stock, tolerances, corner controls).
//
// Properties the page's widgets are bound to: "drive_geometry_type" (0
// previous check curve, 1 previous drive curve, 2 new drive curve),
// "radial_safe_clearance", "axial_safe_clearance",
// "start_stop_before_boundary_offset", "start_position_method" and
// "stop_position_method" (0 curve start or end, 1 point, 2 check curve,
// 3 last contour position), "start_point", "stop_point" (point tags),
// "start_check_constant_stock", "start_check_face_stock",
// "start_check_radial_stock", the same three of "stop_check_",
// "apply_engage_settings", "apply_retract_settings".
//
// Journalled "CAM.TeachmodeProfileMoveBuilder" 3, 4, 5, 7, 8, 9 (builder,
// &out): the builder's preparations for its page; 0, 1 for a builder that is
// not one.
#pragma once

#include <functional>

#include "artisan/MoveBuilder.hxx"
#include "artisan/OwnedParts.hxx"
#include "machina/Operation.hxx"

struct CMEM_pool_s;
struct RING_header_s;

namespace Velkor {

// A profile sub-operation of a teach-mode operation; it knows the operation
// that owns it.
class TTMOPR_profile : public OPR {
public:
    PARAM* GetOperation() const { return m_operation; }
#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetOperation(PARAM* operation) { m_operation = operation; }
#endif

protected:
    TTMOPR_profile(int memoryType, void* owner) : OPR(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    PARAM* m_operation = nullptr;
};

} // namespace Velkor

namespace Velkor::CamBuilder {

class FeedsTurnBuilder;
class Inheritable2dLength;
class TurnCornerControlBuilder;
class TurnRoughFinishDirectionBuilder;
class TurnStock;
class TurnValuesBuilder;

class TeachmodeProfileMove : public MoveBuilder {
public:
    // The profile sub-operation the move edits; null when it has none.
    TTMOPR_profile* GetProfile();
    int GetDriveGeometryType();
    int GetStartPositionMethod();
    int GetStopPositionMethod();
    OM::tag_t GetStartPoint();
    OM::tag_t GetStopPoint();
    // The builder's own boundary lists, which live as long as it does.
    RING_header_s* GetDriveBoundary();
    RING_header_s* GetStartCheckBoundary();
    RING_header_s* GetStopCheckBoundary();
    // Takes the drive geometry of the chosen type from the operation's
    // sub-operations into the profile.
    void RefreshDriveGeometry(PARAM* operation, TTMOPR_profile* profile);

    // "first_cutting_edge", "last_cutting_edge" (degrees).
    TurnValuesBuilder* GetCutterClearance();
    TurnStock* GetFinishStock();
    Inheritable2dLength* GetTolerances();
    TurnCornerControlBuilder* GetCornerControlNormal();
    TurnCornerControlBuilder* GetCornerControlShallow();
    FeedsTurnBuilder* GetFeeds();
    TurnRoughFinishDirectionBuilder* GetDirection();

#ifdef TESSARO_STANDIN
    // Stand-in set-up: the profile (none by default).
    void SetProfile(TTMOPR_profile* profile) { m_profile = profile; }
#endif

    void cascade_destroy() override;

protected:
    TeachmodeProfileMove(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;

private:
    RING_header_s* Boundary(RING_header_s*& list);

    TTMOPR_profile* m_profile = nullptr;
    CMEM_pool_s* m_pool = nullptr;
    RING_header_s* m_drive = nullptr;
    RING_header_s* m_startCheck = nullptr;
    RING_header_s* m_stopCheck = nullptr;
    OwnedParts m_parts;
};
extern int TeachmodeProfileMoveClassId;

} // namespace Velkor::CamBuilder

namespace artisan {
#ifdef TESSARO_STANDIN
// Stand-in until the next reset: what every teach-mode profile move builder
// holds when it is made (its profile, boundaries, values).
void prepare_teachmode_profiles(std::function<void(Velkor::CamBuilder::TeachmodeProfileMove*)> prepare);
#endif
} // namespace artisan
