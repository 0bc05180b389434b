// The operation builders of cylinder and thread milling: milling operation
// builders (with the non-cutting builder of hole machining) whose stepovers
// and inheritable distances are sub-builders made on first use and deleted
// with them. Plain values are the properties their widgets are bound to.
#pragma once

#include "artisan/BuilderParts.hxx"
#include "artisan/MillOperationBuilder.hxx"

namespace Velkor::CamBuilder {

class InheritableDoubleBuilder;
class InheritableToolDepBuilder;
class StepoverBuilder;

// Both operations' stepovers: axial and radial.
class HoleMillingBuilder : public MillOperationBuilder {
public:
    StepoverBuilder* GetAxialStepover();
    StepoverBuilder* GetRadialStepover();
    void cascade_destroy() override;

protected:
    using MillOperationBuilder::MillOperationBuilder;
    friend struct OM::detail::RegistryAccess;
    InheritableToolDepBuilder* ToolDepPart(int role);
    InheritableDoubleBuilder* DoublePart(int role);

private:
    BuilderParts m_parts;
};

// "cut_pattern" (0 spiral, 1 helical, 2 helical/spiral), "blank_diameter",
// "diameter_for_helix", "depth_per_revolution", "opposite_direction",
// "cleanup_passes".
class CylinderMillingBuilder : public HoleMillingBuilder {
public:
    int GetCutPattern() const;
    int GetBlankDiameter() const;
    int GetDiameterForHelix() const;
    int GetDepthPerRevolution() const;
    bool GetOppositeDirection() const;
    bool GetCleanupPasses() const;
    InheritableToolDepBuilder* GetStartDiameter();
    InheritableToolDepBuilder* GetBlankDistance();
    InheritableToolDepBuilder* GetSpiralThickness();
    InheritableToolDepBuilder* GetHelixDiameter();
    InheritableToolDepBuilder* GetAxialDistance();
    InheritableToolDepBuilder* GetMinimumHelixDiameter();
    InheritableDoubleBuilder* GetRampAngle();

protected:
    using HoleMillingBuilder::HoleMillingBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int CylinderMillingBuilderClassId;

// "spring_passes".
class ThreadMillingBuilder : public HoleMillingBuilder {
public:
    int GetSpringPasses() const;

protected:
    using HoleMillingBuilder::HoleMillingBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int ThreadMillingBuilderClassId;

} // namespace Velkor::CamBuilder
