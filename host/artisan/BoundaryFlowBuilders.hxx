// The drive-method builders of boundary driving and flow cut that the
// surface-contour operation builder hands out (GetDmBndBuilder,
// GetFlowBuilder), the flow cut's two containments (non-steep and steep
// cutting) and the sequencing builder each containment holds. Bound widgets
// write the named properties; the journalled writes are
// "CAM.DmBndBuilder" operation 1 (tag, 2, inside, outside tolerance) and
// "CAM.FlowCutSteepContainment" operation 1 (tag, steep cut direction),
// either of which the stand-in can be told to refuse with a code.
#pragma once

#include "artisan/SurfaceContourBuilder.hxx"

namespace Velkor::CamBuilder {

class CutAngle;
class FlowBuilder;
class InheritableDoubleBuilder;
class InheritableIntBuilder;
class Sequence;
class StepoverBuilder;

// The journalled writes of this file, by interface and operation number.
constexpr const char* DmBndBuilderInterface = "CAM.DmBndBuilder";
constexpr int SetBoundaryTolerancesOperation = 1;
constexpr const char* FlowContainmentInterface = "CAM.FlowCutSteepContainment";
constexpr int SetSteepCutDirectionOperation = 1;

// Boundary driving. Properties: "dm_bnd_stock", "use_part" (0 off, 1 largest
// loop, 2 all loops), "bnd_pocket_dir", "bnd_add_passes", "cut_pattern_center"
// (0 automatic, 1 specify), "pattern_center_point" (a point tag),
// "bnd_custom_start" (0 custom, 1 automatic), "bnd_profile_pass",
// "bnd_profile_pass_stock", "region_connection", "disp_tool_end",
// "disp_contact", "disp_contact_normal", "dis_tool_end_proj". Unset values
// are the automatic ones.
class DmBndBuilder : public DriveMethodBuilder {
public:
    int GetCutPattern();
    CutPatternBuilder* GetCutPatternBuilder();
    // The boundary cut angle (artisan/SurfaceContourCut.cxx).
    CutAngle* GetCutAngBuilder();
    // Inside tolerance first, outside second.
    void GetBoundaryTolerances(double tolerances[2]) const;
    double GetBoundaryStock() const;
    int GetUsePart() const;
    int GetPocketDirection() const;
    int GetAdditionalPasses() const;
    bool GetAutomaticPatternCenter() const;
    OM::tag_t GetPatternCenterPoint() const;
    bool GetCustomStart() const;
    bool GetProfilePass() const;
    bool GetDispToolEnd() const;
    bool GetDispContact() const;
    bool GetDispContactNormal() const;
    bool GetDispToolEndProj() const;
    void SetCustomStart(bool custom);
    void SetDispToolEnd(bool display);
    void SetDispContact(bool display);
    void SetDispContactNormal(bool display);
    void SetDispToolEndProj(bool display);
    // "apply_fillet_at" (0 boundary, 1 part surface, 2 both) and the fillet
    // setting ("corner_fillet_setting") above 0 of which it applies.
    int GetFilletLocation() const;
    int GetFilletSetting() const;
    // The island cleanup of boundary driving, "dpmbd_island_clean" (0 off).
    int GetDpmbdIslandClean() const;
    void SetDpmbdIslandClean(int clean);

#ifdef TESSARO_STANDIN
    // What the journalled tolerance write stores.
    void SetBoundaryTolerances(double inside, double outside);
    // Stand-in set-up: the journalled tolerance write answers `code` (0:
    // takes the values) and keeps the tolerances.
    void RefuseToleranceWrites(int code) { m_toleranceRefusal = code; }
    int ToleranceRefusal() const { return m_toleranceRefusal; }
#endif

protected:
    using DriveMethodBuilder::DriveMethodBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    double m_tolerances[2] = {0.03, 0.03};
    int m_toleranceRefusal = 0;
};
extern int DmBndBuilderClassId;

// One containment of flow cut: the non-steep or the steep areas.
// Properties: "flow_cut_direction" (0 mixed, 1 climb, 2 conventional),
// "pattern_direction" (0 outward, 1 inward).
class FlowCutSteepContainment : public JAX_BUILDER {
public:
    FlowBuilder* GetFlowBuilder() const { return m_flow; }
    PARAM* GetParamObject() const;
    bool IsSteep() const { return m_steep; }
    // The flow builder's flow-cut type (0 single pass, 1 multiple passes, 2
    // reference tool offsets).
    int GetFlowCutType() const;
    // The code of its cut-pattern builder's pattern.
    int GetCutPattern();
    CutPatternBuilder* GetDpmCutPatternBuilder();
    StepoverBuilder* GetDpmStepoverBuilder();
    InheritableIntBuilder* GetOffsetsNumBuilder();
    Sequence* GetSequence();
    int GetCutDirection() const;
#ifdef TESSARO_STANDIN
    int GetPatternDirection() const;
#endif
    // 0 mixed, 1 high to low, 2 low to high.
    int GetSteepCutDirection() const { return m_steepCutDirection; }

#ifdef TESSARO_STANDIN
    // What the journalled steep-cut-direction write stores.
    void SetSteepCutDirection(int direction) { m_steepCutDirection = direction; }
    // Stand-in set-up: the journalled write answers `code` and keeps the direction.
    void RefuseSteepCutDirectionWrites(int code) { m_steepCutDirectionRefusal = code; }
    int SteepCutDirectionRefusal() const { return m_steepCutDirectionRefusal; }
    void SetOwner(FlowBuilder* flow, bool steep);
#endif

    void cascade_destroy() override;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    BuilderParts m_parts;
    FlowBuilder* m_flow = nullptr;
    bool m_steep = false;
    int m_steepCutDirection = 0;
    int m_steepCutDirectionRefusal = 0;
};
extern int FlowCutSteepContainmentClassId;

// Flow cut. Properties: "flow_offset_mode" (the flow-cut type),
// "flowcut_steep_opt" (0 none, 1 steep, 2 non-steep), "flow_edit" (0
// automatic, 1 user-defined cut order), "contact_bnd", "center_curve",
// "tl_diameter".
class FlowBuilder : public DriveMethodBuilder {
public:
    int GetFlowCutType() const;
    int GetSteepContainmentOption() const;
    bool GetUserDefinedCutOrder() const;
    bool GetContactBoundary() const;
    bool GetToolEndBoundary() const;
    double GetReferenceToolDiameter() const;
    InheritableDoubleBuilder* GetMaxConcavityAngleBuilder();
    InheritableDoubleBuilder* GetFlowOverlapDistBuilder();
    InheritableDoubleBuilder* GetSteepAngleBuilder();
    FlowCutSteepContainment* GetNonSteepCutting();
    FlowCutSteepContainment* GetSteepCutting();

protected:
    using DriveMethodBuilder::DriveMethodBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    FlowCutSteepContainment* Containment(int role, bool steep);
};
extern int FlowBuilderClassId;

// The sequencing of cut regions: "type" (0 inside-out, 1 outside-in, 2 steep
// last, 3 steep first, 4 inside-out alternate, 5 outside-in alternate). Its
// parameter object is its containment's, or the one set up.
class Sequence : public JAX_BUILDER {
public:
    PARAM* GetParamObject() const;
    int GetSequencing() const;
    // The builder's own setter of the sequencing.
    void SetSequencing(int sequencing);

#ifdef TESSARO_STANDIN
    void SetOwner(FlowCutSteepContainment* containment) { m_containment = containment; }
    // Stand-in set-up, for a sequence that no containment holds.
    void SetParamObject(PARAM* param) { m_param = param; }
#endif

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    FlowCutSteepContainment* m_containment = nullptr;
    PARAM* m_param = nullptr;
};

} // namespace Velkor::CamBuilder
