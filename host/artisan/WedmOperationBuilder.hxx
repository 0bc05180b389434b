// The builder of a wire-EDM operation: its passes, stop point, cutoff,
// backburn and corner settings, the cut parameters (cut direction, wire
// position, wire diameter, planes, stepover, tolerances, overlap), the
// non-cutting builder (leads, cutter compensation, global stop point, from and
// go-home points) and the builders of the operation's panels, each made on
// first use and deleted with its owner.
//
// Journalled, with the owner's tag first and the value second (an int; a
// toggle's state as 0 or 1); each stores the value a getter reads back:
//   "CAM.WedmOperationBuilder" the options of WedmMachiningParts.hxx.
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

#include "artisan/BuilderParts.hxx"
#include "artisan/NcmBuilders.hxx"
#include "artisan/OperationBuilder.hxx"
#include "artisan/WedmMachiningParts.hxx"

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
extern int WedmCutParametersClassId;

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
#ifdef TESSARO_STANDIN
    int GetLeadOutSameAsLeadIn() const { return GetOption(LeadOutSameAsLeadInOperation); }
#endif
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
extern int NcmWedmBuilderClassId;

class WedmOperationBuilder : public OperationBuilder, public WedmMachiningParts {
public:
    static constexpr const char* Interface = "CAM.WedmOperationBuilder";
    static constexpr int CollectionOperation = 26;

    // Readies the in-path events before their list opens.
    void PrepareInPathEvents();
#ifdef TESSARO_STANDIN
    int preparations() const { return m_preparations; }
#endif

#ifdef TESSARO_STANDIN
    // Stand-in: the non-cutting builder, typed.
    NcmWedmBuilder* GetNcmWedmBuilder() { return WedmNonCutting(); }
#endif
    // The in-path event sets (InPathEventSetData), two a pass; empty unless
    // the host added sets. The builder deletes them with itself.
    UICOMPJA_list* GetInPathEventList();

    void cascade_destroy() override;

protected:
    using OperationBuilder::OperationBuilder;
    friend struct OM::detail::RegistryAccess;
    ParamBuilder* WedmOwner() override { return this; }
    const char* WedmLogName() const override { return "WedmOperationBuilder"; }
    JAX_BUILDER* NonCuttingMoves() override { return WedmNonCutting(); }

private:
    int m_preparations = 0;
    UICOMPJA_list* m_inPathEventList = nullptr;
};
extern int WedmOperationBuilderClassId;

} // namespace Velkor::CamBuilder

namespace artisan {
#ifdef TESSARO_STANDIN
// A new wire-EDM operation builder with no owner; whoever asks deletes it.
Velkor::CamBuilder::WedmOperationBuilder* make_wedm_operation_builder();
#endif
} // namespace artisan
