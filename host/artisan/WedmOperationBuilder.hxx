// The builder of a wire-EDM operation: its passes, stop point, cutoff,
// backburn and corner settings, the cut parameters (cut direction, wire
// position, wire diameter, planes, stepover, tolerances, overlap), the
// non-cutting builder (leads, cutter compensation, global stop point, from and
// go-home points) and the builders of the operation's panels, each made on
// first use and deleted with its owner.
//
// Journalled, with the owner's tag first and the value second (an int; a
// toggle's state as 0 or 1); each stores the value a getter reads back:
//   "CAM.WedmOperationBuilder" 2 backburn passes, 4 stop-point flag,
//     6 stop-point type, 8 smooth lead-in, 10 smooth lead-out, 17 cutoff flag
//     (the value of GetCutoffFlagBuilder), 19 backburn flag, 21 convex
//     corner, 23 smoothing.
//   "CAM.WedmCutParameters" 4 cut direction, 7 wire position.
//   "CAM.NcmWedmBuilder" 2 non-tilt lead-in, 4 lead-in method, 10 lead-out
//     method, 17 cutcom on, 19 cutcom register flag, 21 cutcom off,
//     26 global stop-point method, 28 global stop-point type, 30 lead out
//     same as lead in.
//   "CAM.StockPerPassBuilder" 6 (builder, rough passes, finish passes) and
//     8 (builder, wire diameter) keep the values the stock-per-pass table is
//     sized by ("wedm_rough_passes", "wedm_finish_passes", "wedm_wire_diameter").
// "CAM.OperationCollection" 26 makes the builder. Its in-path event sets:
// artisan/InPathEventSets.hxx.
#pragma once

#include <map>

#include "artisan/BuilderParts.hxx"
#include "artisan/NcmBuilders.hxx"
#include "artisan/OperationBuilder.hxx"

namespace Velkor {
class UICOMPJA_list;
}

namespace Velkor::CamBuilder {

class CutPatternBuilder;
class FeedsWedmBuilder;
class InheritableDoubleBuilder;
class InheritableIntBuilder;
class LayoutCiBuilder;
class PostEventsCiBuilder;
class StepoverBuilder;
class WedmArcOutputTypeCiBuilder;
class WedmCustomBoundaryDataList;
class WedmPointDefinitionBuilder;
class WedmStatusControlCiBuilder;

// Option values kept by journalled operation number (0 until written).
class WedmOptions {
public:
    int Get(int operation) const;
    void Set(int operation, int value) { m_values[operation] = value; }

private:
    std::map<int, int> m_values;
};

class WedmCutParameters : public CutParameters {
public:
    static constexpr const char* Interface = "CAM.WedmCutParameters";
    static constexpr int CutDirectionOperation = 4;
    static constexpr int WirePositionOperation = 7;

    int GetOption(int operation) const { return m_options.Get(operation); }
    int GetCutDirection() const { return m_options.Get(CutDirectionOperation); }
    int GetWirePosition() const { return m_options.Get(WirePositionOperation); }
    void SetOption(int operation, int value);
    InheritableDoubleBuilder* GetWireDiameterBuilder();
    InheritableDoubleBuilder* GetUpperPlaneBuilder();
    InheritableDoubleBuilder* GetLowerPlaneBuilder();
    InheritableDoubleBuilder* GetOverlapDistanceBuilder();
    StepoverBuilder* GetWedmStepoverBuilder();

    void cascade_destroy() override;

protected:
    using CutParameters::CutParameters;
    friend struct OM::detail::RegistryAccess;

private:
    InheritableDoubleBuilder* Value(int role);
    BuilderParts m_parts;
    WedmOptions m_options;
};

class NcmWedmBuilder : public NcmSubopBuilder {
public:
    static constexpr const char* Interface = "CAM.NcmWedmBuilder";
    enum Operation : int {
        NonTiltLeadInOperation = 2,
        LeadInMethodOperation = 4,
        LeadOutMethodOperation = 10,
        CutcomOnOperation = 17,
        CutcomRegFlagOperation = 19,
        CutcomOffOperation = 21,
        GlobalStopPointMethodOperation = 26,
        GlobalStopPointTypeOperation = 28,
        LeadOutSameAsLeadInOperation = 30,
    };

    int GetOption(int operation) const { return m_options.Get(operation); }
    void SetOption(int operation, int value);
    int GetNonTiltLeadIn() const { return GetOption(NonTiltLeadInOperation); }
    int GetLeadInMethod() const { return GetOption(LeadInMethodOperation); }
    int GetLeadOutMethod() const { return GetOption(LeadOutMethodOperation); }
    int GetLeadOutSameAsLeadIn() const { return GetOption(LeadOutSameAsLeadInOperation); }
    int GetCutcomOn() const { return GetOption(CutcomOnOperation); }
    int GetCutcomRegFlag() const { return GetOption(CutcomRegFlagOperation); }
    int GetCutcomOff() const { return GetOption(CutcomOffOperation); }
    int GetGlobalStopPointMethod() const { return GetOption(GlobalStopPointMethodOperation); }
    int GetGlobalStopPointType() const { return GetOption(GlobalStopPointTypeOperation); }

    InheritableDoubleBuilder* GetLeadInDistanceBuilder();
    InheritableDoubleBuilder* GetLeadInAngleBuilder();
    InheritableDoubleBuilder* GetLeadInCutcomAngleBuilder();
    InheritableDoubleBuilder* GetLeadInCutcomDistanceBuilder();
    InheritableDoubleBuilder* GetLeadOutDistanceBuilder();
    InheritableDoubleBuilder* GetLeadOutAngleBuilder();
    InheritableDoubleBuilder* GetLeadOutCutcomAngleBuilder();
    InheritableDoubleBuilder* GetLeadOutCutcomDistanceBuilder();
    InheritableDoubleBuilder* GetGlobalStopPointDistanceBuilder();
    InheritableIntBuilder* GetCutcomRegBuilder();
    WedmPointDefinitionBuilder* GetFromPointBuilder();
    WedmPointDefinitionBuilder* GetGoHomePointBuilder();

    void cascade_destroy() override;

protected:
    using NcmSubopBuilder::NcmSubopBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    InheritableDoubleBuilder* Value(int role);
    BuilderParts m_parts;
    WedmOptions m_options;
};

class WedmOperationBuilder : public OperationBuilder {
public:
    static constexpr const char* Interface = "CAM.WedmOperationBuilder";
    enum Operation : int {
        BackburnPassesOperation = 2,
        StopPointFlagOperation = 4,
        StopPointTypeOperation = 6,
        SmoothLeadInOperation = 8,
        SmoothLeadOutOperation = 10,
        CutoffFlagOperation = 17,
        BackburnFlagOperation = 19,
        ConvexCornerOperation = 21,
        SmoothingOperation = 23,
    };
    static constexpr int CollectionOperation = 26;

    // Readies the in-path events before their list opens.
    void PrepareInPathEvents();
    int preparations() const { return m_preparations; }

    int GetOption(int operation) const;
    void SetOption(int operation, int value);
    int GetBackburnPasses() const { return GetOption(BackburnPassesOperation); }
    int GetStopPointFlag() const { return GetOption(StopPointFlagOperation); }
    int GetStopPointType() const { return GetOption(StopPointTypeOperation); }
    int GetSmoothLeadInOption() const { return GetOption(SmoothLeadInOperation); }
    int GetSmoothLeadOutOption() const { return GetOption(SmoothLeadOutOperation); }
    int GetBackburnFlag() const { return GetOption(BackburnFlagOperation); }
    int GetConvexCorner() const { return GetOption(ConvexCornerOperation); }
    int GetSmoothing() const { return GetOption(SmoothingOperation); }

    // The cut parameters; made on first use and handed out as the builder's
    // cut parameters too, unless the host set others up.
    WedmCutParameters* GetWedmCutParameters();
    NcmWedmBuilder* GetNonCuttingBuilder();

    InheritableIntBuilder* GetRoughPassesBuilder();
    InheritableIntBuilder* GetFinishPassesBuilder();
    InheritableIntBuilder* GetCutoffFlagBuilder();
    InheritableDoubleBuilder* GetStopPointDistanceBuilder();
    InheritableDoubleBuilder* GetCutoffStockBuilder();
    InheritableDoubleBuilder* GetCutoffDistanceBuilder();
    InheritableDoubleBuilder* GetBackburnDistanceBuilder();
    InheritableDoubleBuilder* GetNocoreStockBuilder();
    InheritableDoubleBuilder* GetCornerRadiusBuilder();
    InheritableDoubleBuilder* GetCornerMinimumAngleBuilder();
    InheritableDoubleBuilder* GetCornerMaximumAngleBuilder();
    InheritableDoubleBuilder* GetLoopRadius();
    InheritableDoubleBuilder* GetMinimumLoopAngle();
    InheritableDoubleBuilder* GetMaximumLoopAngle();
    InheritableDoubleBuilder* GetSmoothLeadInDistanceBuilder();
    InheritableDoubleBuilder* GetSmoothLeadOutDistanceBuilder();
    InheritableDoubleBuilder* GetLeadInRadiusBuilder();
    InheritableDoubleBuilder* GetLeadInCircleAngleBuilder();
    InheritableDoubleBuilder* GetLeadOutRadiusBuilder();
    InheritableDoubleBuilder* GetLeadOutCircleAngleBuilder();
    LayoutCiBuilder* GetLayoutCiBuilder();
    PostEventsCiBuilder* GetInPathEventsBuilder();
    CutPatternBuilder* GetCutPatternBuilder();
    FeedsWedmBuilder* GetFeedsWedmBuilder();
    WedmPointDefinitionBuilder* GetRetractPointBuilder();
    WedmPointDefinitionBuilder* GetThreadHolePointBuilder();
    WedmPointDefinitionBuilder* GetLeadInPointBuilder();
    WedmPointDefinitionBuilder* GetLeadOutPointBuilder();
    WedmArcOutputTypeCiBuilder* GetWedmArcOutputTypeCiBuilder();
    WedmStatusControlCiBuilder* GetWedmStatusControlCiBuilder();
    // The member data of the operation's custom boundaries; one boundary
    // without tabs unless the host set a list up.
    WedmCustomBoundaryDataList* GetCustomBoundaryData();
    // Stand-in set-up: the builder takes `list` (and deletes the one it held).
    void SetCustomBoundaryData(WedmCustomBoundaryDataList* list);
    // The in-path event sets (InPathEventSetData), two a pass; empty unless
    // the host added sets. The builder deletes them with itself.
    UICOMPJA_list* GetInPathEventList();

    void cascade_destroy() override;

protected:
    using OperationBuilder::OperationBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    InheritableDoubleBuilder* Value(int role);
    InheritableIntBuilder* Count(int role);
    int m_preparations = 0;
    BuilderParts m_parts;
    WedmCustomBoundaryDataList* m_customBoundaryData = nullptr;
    UICOMPJA_list* m_inPathEventList = nullptr;
    WedmOptions m_options;
};

} // namespace Velkor::CamBuilder

namespace artisan {
// A new wire-EDM operation builder with no owner; whoever asks deletes it.
Velkor::CamBuilder::WedmOperationBuilder* make_wedm_operation_builder();
} // namespace artisan
