// The builder of a surface-contour operation and the drive-method builders it
// hands to the drive-method panels: area milling (DmAmBuilder) and contour
// profile (DmCmBuilder). The operation's drive method is a code (20 curve,
// 30 surface area, 35 streamline, 40 boundary, 70 spiral, 90 user defined,
// 100 area milling, 120 contour profile, 130 to 170 the multi-blade methods)
// that the operation builder and its drive-method builders report alike.
#pragma once

#include "artisan/BuilderParts.hxx"
#include "artisan/MillOperationBuilder.hxx"

namespace Velkor {
class UICOMPJA_list;
}

namespace Velkor::CamBuilder {

class Blade;
class BladeFinish;
class BlendFinish;
class BladeCutLevels;
class CutAngle;
class CutPatternBuilder;
class DmAmBuilder;
class DmBndBuilder;
class DmCmBuilder;
class FlowBuilder;
class DmCmMultiplePassesCiBuilder;
class DmSurfBuilder;
class DmCurveBuilder;
class DmRadBuilder;
class DmSpiralBuilder;
class InheritableDoubleBuilder;
class InheritableIntBuilder;
class StepoverBuilder;
class ToolAxisAdvanced;
class ToolAxisFixedBuilder;
class ToolAxisVariable;
class ProjVecCiBuilder;
class DmUserExitCiBuilder;
class DmUserParmsCiBuilder;
class DmTpBuilder;
class SurfaceDriveGeometryBuilder;

class SurfaceContourBuilder : public MillOperationBuilder {
public:
    int GetDriveMethodType() const { return m_driveMethodType; }
    DmAmBuilder* GetDmAmBuilder();
    DmCmBuilder* GetDmCmBuilder();
    // Boundary driving and flow cut (artisan/BoundaryFlowBuilders.hxx).
    DmBndBuilder* GetDmBndBuilder();
    FlowBuilder* GetFlowBuilder();
    // Surface area (artisan/DmSurfBuilder.hxx).
    DmSurfBuilder* GetDmSurfBuilder();
    // The curve, spiral and radial-cut drive methods (artisan/ProfileCurveBuilders.hxx).
    DmCurveBuilder* GetDmCurveBuilder();
    DmSpiralBuilder* GetDmSpiralBuilder();
    DmRadBuilder* GetDmRadBuilder();

    // The drive geometry and projection vector (artisan/DriveGeometryBuilders.hxx).
    ProjVecCiBuilder* GetProjVecBuilder();
    // The builder of the new-style drive geometry selection, or null while
    // the builder offers none (the host's older dialogs then select).
    SurfaceDriveGeometryBuilder* GetDriveGeometryBuilder();
    // The user-defined drive method's builders (artisan/UserExitBuilders.hxx).
    DmUserExitCiBuilder* GetDmUserExitCiBuilder();
    DmUserParmsCiBuilder* GetDmUserParmsCiBuilder();
    // The tool-path drive method's builder (artisan/DmTpBuilder.hxx).
    DmTpBuilder* GetDmTpBuilder();
    // The multi-blade builders (artisan/BladeBuilders.hxx): each only while
    // the drive method is its own (130 blade rough, 140 hub finish, 150
    // blade finish, 160 blend finish), else null.
    Blade* GetBladeRough();
    Blade* GetHubFinish();
    BladeFinish* GetBladeFinish();
    BlendFinish* GetBlendFinish();
    // The drive method as its place in the dialog's "Method" list (0
    // "Undefined" to 17 "Edge Finish"; artisan/DriveGeometryBuilders.cxx):
    // the place of the drive-method code unless set up (flow cut, 10, has no code).
    int GetDriveMethodIndex() const;
#ifdef TESSARO_STANDIN
    // Stand-in set-up: whether the builder offers the drive-geometry builder
    // (off by default); the drive-method index (-1: the code's place).
    void OfferDriveGeometryBuilder(bool offer) { m_offersDriveGeometry = offer; }
    void SetDriveMethodIndex(int index) { m_driveMethodIndex = index; }
#endif

    // Brings the builder up to date from its operation again, after the
    // host's own sub-dialogs wrote the operation.
    void Reload();
    int reloads() const { return m_reloads; }

    // The operation's tool axes (artisan/ToolAxisBuilders.cxx), which the
    // journalled "CAM.SurfaceContourBuilder" hands out; the kind is 10 for
    // an operation that keeps one tool axis.
    ToolAxisFixedBuilder* GetToolAxisFixed();
#ifdef TESSARO_STANDIN
    ToolAxisVariable* GetToolAxisVariable();
    int GetToolAxisKind() const { return m_toolAxisKind; }
#endif

    // The blade tool axis and the blade cut levels of the multi-blade drive
    // methods (artisan/BladeToolAxisBuilders.hxx), made on first use.
    ToolAxisAdvanced* GetToolAxisAdvanced();
    BladeCutLevels* GetCutLevels();

    // The automatic auxiliary floor (artisan/AutoFloorBuilder.cxx): the
    // flag (property "automatic_auxiliary_floor"), the floor direction and
    // its mode, and the distance, which the journalled
    // "CAM.SurfaceContourBuilder" operation 42 (builder tag, distance) writes.
    static constexpr int SetAutoAuxFloorDistanceOperation = 42;
    bool GetAutomaticAuxiliaryFloor() const;
    void GetAutoAuxFloorDirection(double direction[3]) const;
    void SetAutoAuxFloorDirection(const double direction[3]);
    int GetAutoAuxFloorDirectionMode() const { return m_autoFloorMode; }
    double GetAutoAuxFloorDistance() const { return m_autoFloorDistance; }
#ifdef TESSARO_STANDIN
    void SetAutoAuxFloorDistance(double distance) { m_autoFloorDistance = distance; }
    void SetAutoAuxFloorDirectionMode(int mode) { m_autoFloorMode = mode; }
#endif
    // The flow-cut code: 10 for a flow-cut operation (which keeps one tool
    // axis), else 0; the stand-in keeps it as the tool-axis kind.
    int GetFlowCutCode() const { return m_toolAxisKind; }
    // The dialog's own values (artisan/SurfaceContourCut.cxx): the cut
    // direction type (1 climb, 2 conventional), the cleanup type (0 none,
    // 1 valleys, 2 steep areas, 3 both, 4 flow-cut valleys),
    // "access_vector_method" (0 +ZM, 1 -ZM, 2
    // specify), the number of blades, and the cut pattern of the drive
    // method's own builder (area milling, boundary, surface area; else 0).
    int GetCutDirType() const;
    void SetCutDirType(int type);
    int GetCleanupType() const;
#ifdef TESSARO_STANDIN
    void SetCleanupType(int type);
#endif
    int GetAccessVectorMethod() const;
    InheritableIntBuilder* GetNumberOfBlades();
    int GetDriveMethodCutPattern();

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetDriveMethodType(int code) { m_driveMethodType = code; }
    void SetToolAxisKind(int kind) { m_toolAxisKind = kind; }
#endif

    void cascade_destroy() override;

protected:
    using MillOperationBuilder::MillOperationBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    BuilderParts m_parts;
    int m_driveMethodType = 0;
    int m_reloads = 0;
    int m_toolAxisKind = 0;
    bool m_offersDriveGeometry = false;
    int m_driveMethodIndex = -1;
    double m_autoFloorDirection[3] = {0.0, 0.0, 0.0};
    int m_autoFloorMode = 0;
    double m_autoFloorDistance = 0.0;
};
extern int SurfaceContourBuilderClassId;

// A drive-method builder: it knows its operation builder, and through it the
// operation's parameter object and drive-method code.
class DriveMethodBuilder : public JAX_BUILDER {
public:
    SurfaceContourBuilder* GetOperationBuilder() const { return m_operation; }
    PARAM* GetParamObject() const;
    int GetDriveMethodType() const;

#ifdef TESSARO_STANDIN
    void SetOperationBuilder(SurfaceContourBuilder* operation) { m_operation = operation; }
#endif
    // Every drive method's own stepover and cut pattern builders
    // (artisan/SurfaceContourCut.cxx); a drive method with builders of its
    // own for these hides them.
    StepoverBuilder* GetStepoverBuilder();
    CutPatternBuilder* GetCutPatternBuilder();
    void cascade_destroy() override;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;
    BuilderParts& Parts() { return m_parts; }

private:
    SurfaceContourBuilder* m_operation = nullptr;
    BuilderParts m_parts;
};

// Area milling. Bound properties: "am_auto_pat_center" (0 automatic, 1
// specify), "pattern_center_point" (a point tag), "am_cut_region_start_enum"
// (0 custom, 1 automatic), "dm_am_region_con", "profile_pass",
// "am_add_passes", "am_pocket_dir" (0 outward, 1 inward), "am_steep_option"
// (0 none, 1 non-steep, 2 directional steep). Unset values are the automatic ones.
class DmAmBuilder : public DriveMethodBuilder {
public:
    // The code of its cut-pattern builder's pattern.
    int GetCutPattern();
    CutPatternBuilder* GetCutPatternBuilder();
    CutAngle* GetCutAngleBuilder();
    // The "From Curves" sections and "offset_direction" (0 away, 1 towards;
    // artisan/SurfaceContourCut.cxx).
    UICOMPJA_list* GetFromCurveList();
    int GetOffsetDirectionType() const;
    void SetOffsetDirType(int type);
    bool GetAutomaticPatternCenter() const;
    OM::tag_t GetPatternCenterPoint() const;
    bool GetCustomStartPoints() const;
    bool GetRegionConnection() const;
    bool GetProfilePass() const;
    int GetAdditionalPasses() const;
    int GetPocketDirection() const;
    int GetSteepOption() const;
    InheritableDoubleBuilder* GetSteepAngleBuilder();

protected:
    using DriveMethodBuilder::DriveMethodBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int DmAmBuilderClassId;

// Contour profile (artisan/ProfileCurveBuilders.cxx). Bound properties: the
// point option of each end "dm_cm_start_cut_radio", "dm_cm_end_cut_radio" (0
// user defined, 1 automatic), its tool axis
// "dm_cm_start_cut_tool_axis_guide_vector",
// "dm_cm_end_cut_tool_axis_guide_vector" (0 automatic, 1 guided), and
// "dm_cm_floor_wall_stock_same" (1: the floor takes the wall stock). The
// extension option of each end (0 none, 1 a distance, 2 percent of the tool
// diameter) and the follow-wall-bottom flag are written through the
// journalled "CAM.DmCmBuilder": operations 1 and 2 (builder tag, option) the
// start and end extension, 3 (builder tag, flag) following the wall bottom.
class DmCmBuilder : public DriveMethodBuilder {
public:
    static constexpr const char* Interface = "CAM.DmCmBuilder";
    enum Operation : int { SetStartExtensionOperation = 1, SetEndExtensionOperation = 2, SetFollowWallBottomOperation = 3 };
    // A reference point of one end of the cut: the face it lies on and the point.
    struct Reference {
        OM::tag_t face = 0;
        OM::tag_t point = 0;
    };

    DmCmMultiplePassesCiBuilder* GetMultiplePassesBuilder();
    int GetStartPointOption() const;
    int GetEndPointOption() const;
    int GetStartExtOption() const { return m_startExtension; }
    int GetEndExtOption() const { return m_endExtension; }
    InheritableDoubleBuilder* GetStartExtDistSpecValueBuilder();
    InheritableDoubleBuilder* GetEndExtDistSpecValueBuilder();
    int GetStartToolAxisOption() const;
    int GetEndToolAxisOption() const;
#ifdef TESSARO_STANDIN
    OM::tag_t GetStartCutFace() const { return m_start.face; }
    OM::tag_t GetEndCutFace() const { return m_end.face; }
#endif
    void SetStartCutFace(OM::tag_t face);
    void SetEndCutFace(OM::tag_t face);
#ifdef TESSARO_STANDIN
    const Reference& GetStartReference() const { return m_start; }
    const Reference& GetEndReference() const { return m_end; }
#endif
    void SetStartReference(const Reference& reference);
    void SetEndReference(const Reference& reference);
    int GetFloorWallStockSame() const;
    InheritableDoubleBuilder* GetStockWallBuilder();
    InheritableDoubleBuilder* GetStockFloorBuilder();
    bool GetFollowWallBottom() const { return m_followWallBottom; }
    InheritableDoubleBuilder* GetToolPositionOffsetBuilder();
    // Brings the builder up to date from the drive method's data.
    void Refresh();

#ifdef TESSARO_STANDIN
    // What the journal's operations do.
    void SetStartExtOption(int option) { m_startExtension = option; }
    void SetEndExtOption(int option) { m_endExtension = option; }
    void SetFollowWallBottom(bool follow) { m_followWallBottom = follow; }

    // Stand-in: every journalled write answers `code` (0: accepted).
    void RefuseWrites(int code) { m_refusal = code; }
    int Refusal() const { return m_refusal; }
#endif
    int refreshes() const { return m_refreshes; }

protected:
    using DriveMethodBuilder::DriveMethodBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    int m_startExtension = 0;
    int m_endExtension = 0;
    bool m_followWallBottom = false;
    Reference m_start;
    Reference m_end;
    int m_refusal = 0;
    int m_refreshes = 0;
};
extern int DmCmBuilderClassId;

} // namespace Velkor::CamBuilder
