// The builder of the host's command that tilts the tool away from
// collisions: the fan distance before them, the maximum tilt at them
// ("max_tilt_angle", degrees from +ZM), the maximum tool-axis change per
// step ("tool_axis_change") and the clearances of holder, shank and neck.
// Between the holder and the shank clearance it holds the tool reference
// the clearances are measured on; a command made without a tool has none.
#pragma once

#include "artisan/Builder.hxx"
#include "artisan/OwnedParts.hxx"

namespace Velkor::CamBuilder {

class InheritableToolDepBuilder;

class ToolPathTiltBuilder : public CamBuilder {
public:
    double GetMaxTiltAngle();
    void SetMaxTiltAngle(double angle);
    double GetMaxToolAxisChange();
    void SetMaxToolAxisChange(double angle);
    // Made on first use and deleted with the builder.
    InheritableToolDepBuilder* GetFanDistanceBuilder();
    InheritableToolDepBuilder* GetMinHolderClearanceBuilder();
    // Null when the command has no tool reference.
    JAX_BUILDER* GetTiltReference();
    InheritableToolDepBuilder* GetMinShankClearanceBuilder();
    InheritableToolDepBuilder* GetMinNeckClearanceBuilder();

#ifdef TESSARO_STANDIN
    // Stand-in: the command has no tool reference from now on.
    void WithholdTiltReference() { m_withoutReference = true; }
#endif

    void cascade_destroy() override;

protected:
    ToolPathTiltBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;

private:
    InheritableToolDepBuilder* Part(int part, const char* call);
    OwnedParts m_parts;
    bool m_withoutReference = false;
};

} // namespace Velkor::CamBuilder
