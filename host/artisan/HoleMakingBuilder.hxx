// The builder of a hole making operation: an operation builder whose
// clearances, oversize percentage, rapto offset and hole offsets are
// inheritable sub-builders made on first use and deleted with it. Plain
// values are the properties their widgets are bound to ("engage_feed_rate",
// "rapid_feed_rate", "allow_oversize_tool", "control_point_type",
// "rapto_offset_toggle", "use_user_defined_tp", "check_flute_length",
// "check_tool_length", "use_query", "model_depth_type", "tool_axis_type",
// "tool_axis_vector" (a direction's tag)).
#pragma once

#include "artisan/BuilderParts.hxx"
#include "artisan/OperationBuilder.hxx"

namespace Velkor::CamBuilder {

class InheritableDoubleBuilder;

class HoleMakingBuilder : public OperationBuilder {
public:
    double GetEngageFeedRate() const;
    double GetRapidFeedRate() const;
    bool GetAllowOversizeTool() const;
    int GetControlPointType() const;
    bool GetRaptoOffsetToggle() const;
    bool GetUseUserDefinedTp() const;
    bool GetCheckFluteLength() const;
    bool GetCheckToolLength() const;
    bool GetUseQuery() const;
    int GetModelDepthType() const;
    // 0 +Z of the MCS, 1 a fixed axis, 2 all axes.
    int GetToolAxisType() const;
    void SetToolAxisType(int type);
    OM::tag_t GetToolAxisVector() const;

    InheritableDoubleBuilder* GetClrVertBuilder() { return Part(0); }
    InheritableDoubleBuilder* GetClrDistBuilder() { return Part(1); }
    InheritableDoubleBuilder* GetOversizeToolPercBuilder() { return Part(2); }
    InheritableDoubleBuilder* GetRaptoOffsetBuilder() { return Part(3); }
    InheritableDoubleBuilder* GetBlindHoleStockBuilder() { return Part(4); }
    InheritableDoubleBuilder* GetThruClearBuilder() { return Part(5); }

    void cascade_destroy() override;

protected:
    using OperationBuilder::OperationBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    InheritableDoubleBuilder* Part(int role);
    BuilderParts m_parts;
};
extern int HoleMakingBuilderClassId;

} // namespace Velkor::CamBuilder
