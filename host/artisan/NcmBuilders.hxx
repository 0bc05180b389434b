// Host builders of the non-cutting moves of an operation: the builder a
// "Non Cutting Moves" dialog edits, and those of one clearance geometry and
// of one engage or retract move. A builder's values live in its properties,
// where the widgets bound to them write; the stand-in gives each builder the
// sub-builders it hands out, owns them and deletes them with itself.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "artisan/Builder.hxx"
#include "machina/ClearanceGeometry.hxx"

namespace Velkor::CamBuilder {

class CamPlane;
class InheritableDoubleBuilder;
class InheritableToolDepBuilder;
class NcmAvoidancePointBuilder;
class NcmClearanceBuilder;
class NcmPlanarEngRetBuilder;

// Stand-in base of the non-cutting move builders.
class NcmBuilder : public CamBuilder {
public:
    PARAM* GetParamObject() const { return m_paramObject; }
    // This builder and the sub-builders it handed out edit `param`.
    void SetParamObject(PARAM* param);
    void cascade_destroy() override;

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;
    // The sub-builder of `slot`, made of `className` the first time it is asked for.
    OM::Object* Part(int slot, const char* className);
#ifdef TESSARO_STANDIN
    // Whether the sub-builder of `slot` has been made and is there.
    bool HasPart(int slot) const;
#endif
    double Real(const char* property, double fallback) const;
    bool Logical(const char* property) const;
    int Integer(const char* property, int fallback) const;

private:
    PARAM* m_paramObject = nullptr;
    std::map<int, OM::tag_t> m_parts;
};

// The non-cutting moves of one operation.
class NcmSubopBuilder : public NcmBuilder {
public:
    // The widget bound to "collision_check" writes it.
    bool GetCollisionCheck() const;
    // The builder's validation: 0 when it is valid, else the error code; it raises nothing.
    [[nodiscard]] int Validate();
#ifdef TESSARO_STANDIN
    // Stand-in: the code Validate answers.
    void ScriptValidationCode(int code) { m_validationCode = code; }
#endif

protected:
    using NcmBuilder::NcmBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    int m_validationCode = 0;
};
extern int NcmSubopBuilderClassId;

// The non-cutting moves of a planar milling operation. Values that bound
// widgets write live in properties of the names the widgets are bound to;
// the transfer types, the point lists and the tracking data change through
// the builder's journalled operations.
class NcmPlanarBuilder : public NcmSubopBuilder {
public:
    NcmClearanceBuilder* GetClearanceBuilder();
    NcmPlanarEngRetBuilder* GetEngageClosedAreaBuilder();
    NcmPlanarEngRetBuilder* GetEngageOpenAreaBuilder();
    NcmPlanarEngRetBuilder* GetEngageInitialClosedBuilder();
    NcmPlanarEngRetBuilder* GetEngageInitialOpenBuilder();
    NcmPlanarEngRetBuilder* GetRetractAreaBuilder();
    NcmPlanarEngRetBuilder* GetRetractFinalBuilder();

    // Engage and retract containment: whether the operation offers it, and its value.
    bool OffersContainment() const { return m_offersContainment; }
    bool GetLimitEngRetToCutRegion() const;

    // Start and pre-drill points. The lists come in arrays the caller frees
    // with SM_free (null when empty).
    InheritableToolDepBuilder* GetOverlapDistanceBuilder();
    InheritableToolDepBuilder* GetStartPointsEffectDistBuilder();
    InheritableToolDepBuilder* GetPredrillPointsEffectDistBuilder();
    int GetDefaultRegionStartType() const;
    void GetRegionStartPoints(int* count, OM::tag_t** points) const;
#ifdef TESSARO_STANDIN
    void SetRegionStartPoints(std::vector<OM::tag_t> points);
#endif
    void GetPredrillPoints(int* count, OM::tag_t** points) const;
#ifdef TESSARO_STANDIN
    void SetPredrillPoints(std::vector<OM::tag_t> points);
#endif
    int GetPredrillPointsOutput() const;
    bool GetStartPointsUseEffectDist() const;
    bool GetPredrillPointsUseEffectDist() const;

    // Transfers, by builder code.
    int GetTransferBetweenRegionsType() const { return m_betweenRegionsType; }
#ifdef TESSARO_STANDIN
    void SetTransferBetweenRegionsType(int code);
#endif
    int GetTransferWithinLevelsWith() const;
    int GetTransferWithinLevelsType() const { return m_withinLevelsType; }
#ifdef TESSARO_STANDIN
    void SetTransferWithinLevelsType(int code);
#endif
    int GetTransferBetweenLevelsType() const;
    int GetInitialType() const { return m_initialType; }
#ifdef TESSARO_STANDIN
    void SetInitialType(int code);
#endif
    int GetFinalType() const { return m_finalType; }
#ifdef TESSARO_STANDIN
    void SetFinalType(int code);
#endif
    // Whether the "Clearance - Cut Plane" transfers are offered.
    bool OffersCutPlane() const { return m_offersCutPlane; }
    InheritableToolDepBuilder* GetTransferBetweenRegionsSafeDistanceBuilder();
    InheritableToolDepBuilder* GetTransferWithinLevelsMaxFollowDistanceBuilder();
    InheritableToolDepBuilder* GetTransferWithinLevelsHeightBuilder();
    InheritableToolDepBuilder* GetTransferWithinLevelsSafeDistanceBuilder();
    InheritableToolDepBuilder* GetTransferBetweenLevelsSafeDistanceBuilder();
    InheritableToolDepBuilder* GetInitialSafeDistanceBuilder();
    InheritableToolDepBuilder* GetFinalSafeDistanceBuilder();

    // Cutter compensation.
    int GetCutcomType() const;
    InheritableToolDepBuilder* GetCutcomMinimumMoveBuilder();
    double GetCutcomMinimumAngle() const;
    bool GetSuppressCutcom() const;
    bool GetCutcomOutputPlane() const;
    bool GetCutcomOutputContactPoint() const;
    int GetTrackingPointType() const { return m_trackingPointType; }
#ifdef TESSARO_STANDIN
    void SetTrackingPointType(int index);
#endif
    // The tracking data choices: labels in an array of texts that only
    // FreeTrackingPointTypes releases.
    void AskTrackingPointTypes(int* count, char*** labels) const;
    void FreeTrackingPointTypes(int count, char** labels) const;
    bool CanOutputTracking() const { return m_canOutputTracking; }
    bool CanSwitchTracking() const { return m_canSwitchTracking; }

    // Avoidance points.
    NcmAvoidancePointBuilder* GetTransferAvoidanceFromBuilder();
    NcmAvoidancePointBuilder* GetTransferAvoidanceStartBuilder();
    NcmAvoidancePointBuilder* GetTransferAvoidanceReturnBuilder();
    NcmAvoidancePointBuilder* GetTransferAvoidanceGohomeBuilder();

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetOffersContainment(bool offered) { m_offersContainment = offered; }
    void SetOffersCutPlane(bool offered) { m_offersCutPlane = offered; }
    void SetTrackingOutput(bool canOutput, bool canSwitch)
    {
        m_canOutputTracking = canOutput;
        m_canSwitchTracking = canSwitch;
    }
    void SetTrackingPointTypes(std::vector<std::string> labels) { m_trackingPointTypes = std::move(labels); }
    // How many tracking data lists were asked for and not released.
    int unreleased_tracking_lists() const { return m_unreleasedTrackingLists; }
#endif

protected:
    using NcmSubopBuilder::NcmSubopBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    InheritableToolDepBuilder* Distance(int slot);
    NcmAvoidancePointBuilder* AvoidancePoint(int slot);

    bool m_offersContainment = false;
    bool m_offersCutPlane = false;
    std::vector<OM::tag_t> m_regionStartPoints;
    std::vector<OM::tag_t> m_predrillPoints;
    int m_betweenRegionsType = 0;
    int m_withinLevelsType = 0;
    int m_initialType = 0;
    int m_finalType = 0;
    int m_trackingPointType = 0;
    bool m_canOutputTracking = true;
    bool m_canSwitchTracking = true;
    std::vector<std::string> m_trackingPointTypes{"Contact Point", "Tracking Point"};
    mutable int m_unreleasedTrackingLists = 0;
};
extern int NcmPlanarBuilderClassId;

// One clearance geometry. Kind codes: 0 inherited or common, 1 none, 2 an
// automatic plane, 3 a plane, 4 a point, 5 a cylinder, 6 a sphere, 7 a
// bounding box, 8 a bounding cylinder.
class NcmClearanceBuilder : public NcmBuilder {
public:
    int GetClearanceType() const { return m_kind; }
#ifdef TESSARO_STANDIN
    void SetClearanceType(int kind);
#endif
    CamPlane* GetPlaneBuilder();
    // Tags of the smart point and direction the bound blocks hand over (0: none).
    OM::tag_t GetPoint() const;
    OM::tag_t GetAxis() const;
    OM::tag_t GetPlane() const { return m_plane; }
    void SetPlane(OM::tag_t plane);
    double GetSafeDistance() const;
    double GetRadius() const;
    double GetBoundingBoxClearance() const;
    // The geometry the host computes from the operation's geometry; false
    // when it cannot be computed.
    bool AskAutomaticPlane(double origin[3], double normal[3]) const;
    bool AskBoundingBox(double box[6], double csys[12]) const;
    bool AskBoundingCylinder(double centre[3], double axis[3], double* radius, double limits[2]) const;
    // Null when the builder holds no extents box.
    const Cam::ExtentsBox* GetExtentsBox() const { return m_hasExtents ? &m_extents : nullptr; }
    // The common clearance a clearance of kind 0 stands for (null: none).
    NcmClearanceBuilder* GetCommonClearanceBuilder() const;
    // The clearance belongs to a planar operation, whose pictures differ.
    bool UsesPlanarPictures() const { return m_planarPictures; }
    // Brings the computed geometry up to date with the operation's geometry.
    void UpdateComputedGeometry();

    // Only the kinds 0 to 3 are allowed (a data member the host's dialogs read directly).
    bool m_restricted = false;

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetCommonClearanceBuilder(NcmClearanceBuilder* common);
    void SetRestricted(bool restricted) { m_restricted = restricted; }
    void SetPlanarPictures(bool planar) { m_planarPictures = planar; }
    // Whether the automatic plane, box and cylinder can be computed, and the
    // extents box (held, and holding geometry).
    void SetComputable(bool computable) { m_computable = computable; }
    void SetExtents(bool held, bool hasGeometry);
#endif

protected:
    using NcmBuilder::NcmBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    int m_kind = 0;
    OM::tag_t m_plane = 0;
    OM::tag_t m_common = 0;
    bool m_planarPictures = false;
    bool m_computable = false;
    bool m_hasExtents = false;
    Cam::ExtentsBox m_extents;
};
extern int NcmClearanceBuilderClassId;

// One engage or retract move of planar milling. Type codes: 0 to 2 the
// "Same as" choices, 3 helical, 4 ramp on shape, 5 zigzag ramp, 6 linear, 7
// arc, 8 high speed arc, 9 by points, 10 plunge or lift, 11 along a vector,
// 12 angle angle plane, 13 vector plane, 14 none, 15 linear relative to cut.
class NcmPlanarEngRetBuilder : public NcmBuilder {
public:
    int GetType() const { return m_type; }
    void SetType(int type);
    OM::tag_t GetVector() const;
    // 0 the current level, 1 the previous level, 2 a plane.
    int GetHeightFrom() const;
#ifdef TESSARO_STANDIN
    void SetHeightFrom(int from);
#endif
    // The points, in an array the caller frees with SM_free (null when none).
    void GetPoints(int* count, OM::tag_t** points) const;
    void SetPoints(std::vector<OM::tag_t> points);
    double GetArcAngle() const;
    double GetSwingAngle() const;
    double GetRampAngle() const;
    bool GetUseEffectDist() const;
    bool GetUseMaxWidth() const;
    bool GetTrim() const;
    bool GetStartAtArcCenter() const;
    InheritableToolDepBuilder* GetLengthBuilder();
    InheritableToolDepBuilder* GetRadiusBuilder();
    InheritableToolDepBuilder* GetDiameterBuilder();
    InheritableToolDepBuilder* GetHeightBuilder();
    InheritableToolDepBuilder* GetEffectDistBuilder();
    InheritableToolDepBuilder* GetMaxWidthBuilder();
    InheritableToolDepBuilder* GetMinClearanceBuilder();
    InheritableToolDepBuilder* GetMinRampLengthBuilder();
    InheritableDoubleBuilder* GetHelicalRampAngleBuilder();
    CamPlane* GetPlaneBuilder();
    OM::tag_t GetPlane() const { return m_plane; }
    void SetPlane(OM::tag_t plane);

protected:
    using NcmBuilder::NcmBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    InheritableToolDepBuilder* Distance(int slot);
    int m_type = 14;
    OM::tag_t m_plane = 0;
    std::vector<OM::tag_t> m_points;
};
extern int NcmPlanarEngRetBuilderClassId;

} // namespace Velkor::CamBuilder
