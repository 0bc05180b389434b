// The centerline drilling operation's builder: its inheritable distances,
// the option values its bound widgets write, the automatic start point and
// the end point, the cross-hole circle (written only by the journalled
// "CAM.CenterlineDrillTurningBuilder" operation 22: builder tag, circle tag)
// and its variable increments, made on first use and deleted with it.
#pragma once

#include "artisan/BuilderParts.hxx"
#include "artisan/TurnRoughBuilders.hxx"

namespace Velkor::CamBuilder {

class CenterlineDrillVariableIncrementBuilder;
class InheritableDoubleBuilder;

class CenterlineDrillTurningBuilder : public TurningOperationBuilder {
public:
    static constexpr const char* Interface = "CAM.CenterlineDrillTurningBuilder";
    static constexpr int SetCrossHoleCircleOperation = 22;

    InheritableDoubleBuilder* GetEntranceDiamBuilder();
    InheritableDoubleBuilder* GetDwellBuilder();
    InheritableDoubleBuilder* GetDepthBuilder();
    InheritableDoubleBuilder* GetCrossHoleDiameterBuilder();
    InheritableDoubleBuilder* GetCrossHoleDistanceBuilder();
    InheritableDoubleBuilder* GetCrossHoleAngleBuilder();
    InheritableDoubleBuilder* GetBreakthroughDistanceBuilder();
    InheritableDoubleBuilder* GetOffCenterDistBuilder();
    InheritableDoubleBuilder* GetConstantIncrementBuilder();
    InheritableDoubleBuilder* GetDistanceBuilder();
    InheritableDoubleBuilder* GetRepositionDistanceBuilder();
    InheritableDoubleBuilder* GetStepBuilder();
    InheritableDoubleBuilder* GetStepModifier1Builder();
    InheritableDoubleBuilder* GetStepModifier2Builder();
    InheritableDoubleBuilder* GetMinClearanceBuilder();
    InheritableDoubleBuilder* GetEngageDistanceBuilder();
    InheritableDoubleBuilder* GetFinalRetractDistanceBuilder();
    CenterlineDrillVariableIncrementBuilder* GetVariableIncrementBuilder();
#ifdef TESSARO_STANDIN
    // The increments' builder, or null while none was made.
    CenterlineDrillVariableIncrementBuilder* FindVariableIncrementBuilder() const;
#endif

    // The option values, as the bound widgets last wrote them (0 unset):
    // "dwell_type", "spindle_stop", "start_position", "depth_option",
    // "drilling_location", "chip_removal_increment_type",
    // "final_retract_type", "centerline_cycle", "output_option",
    // "break_through", "reverse_direction".
    int GetDwellType() const;
    int GetSpindleStop() const;
    int GetStartPosition() const;
    int GetDepthOption() const;
    int GetDrillingLocation() const;
    int GetIncrementType() const;
    int GetFinalRetractType() const;
    int GetCycle() const;
    int GetOutputOption() const;
    bool GetBreakThrough() const;
#ifdef TESSARO_STANDIN
    bool GetReverseDirection() const;
#endif

    // Points: the automatic start point the host computes (0: none), the end
    // point "depth_end_point" holds or the host set up, the specified start
    // point "start_position_point" holds.
    OM::tag_t GetAutoStartPoint() const;
    OM::tag_t GetEndPoint() const;
    OM::tag_t GetStartPositionPoint() const;
    OM::tag_t GetCrossHoleCircle() const;
#ifdef TESSARO_STANDIN
    void SetCrossHoleCircle(OM::tag_t circle);

    // Stand-in set-up.
    void SetAutoStartPoint(OM::tag_t point) { m_autoStartPoint = point; }
#endif
    void SetEndPoint(OM::tag_t point) { m_endPoint = point; }

    void cascade_destroy() override;

protected:
    using TurningOperationBuilder::TurningOperationBuilder;
    friend struct OM::detail::RegistryAccess;
    InheritableDoubleBuilder* OwnRetDistance() override;

private:
    InheritableDoubleBuilder* Distance(int role);
    BuilderParts m_drillParts;
    OM::tag_t m_autoStartPoint = 0;
    OM::tag_t m_endPoint = 0;
    OM::tag_t m_crossHoleCircle = 0;
};
extern int CenterlineDrillTurningBuilderClassId;

} // namespace Velkor::CamBuilder
