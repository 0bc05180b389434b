#include "artisan/HoleMillingBuilders.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/Stepover.hxx"
#include "kernos/Registry.hxx"
#include "machina/CollectionBuilders.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// The "CAM.OperationCollection" operations that make these builders.
constexpr int ThreadMillingCollectionOperation = 28;
constexpr int CylinderMillingCollectionOperation = 29;

// Parents come first: the common base is registered before the two classes that name it as their
// parent. The base is given null pointers in place of a concrete type and has no collection
// operation, so operations 28 and 29 lead only to the derived builders.
const int holeMillingBuilderClasses = [] {
    OM::registry::add_host_class("Velkor::CamBuilder::HoleMillingBuilder", "Velkor::CamBuilder::MillOperationBuilder",
                                 nullptr, nullptr);
    OM::registry::add_host_class_of<CylinderMillingBuilder>("Velkor::CamBuilder::CylinderMillingBuilder",
                                                            "Velkor::CamBuilder::HoleMillingBuilder");
    OM::registry::add_host_class_of<ThreadMillingBuilder>("Velkor::CamBuilder::ThreadMillingBuilder",
                                                          "Velkor::CamBuilder::HoleMillingBuilder");
    machina::set_collection_builder(CylinderMillingCollectionOperation, "Velkor::CamBuilder::CylinderMillingBuilder");
    machina::set_collection_builder(ThreadMillingCollectionOperation, "Velkor::CamBuilder::ThreadMillingBuilder");
    return 0;
}();

} // namespace

// Roles 0 and 1 belong to the stepovers. The cylinder builder's own parts start at 10, which keeps
// them apart in the shared holder.
StepoverBuilder* HoleMillingBuilder::GetAxialStepover()
{
    return m_parts.Get<StepoverBuilder>(0, "Velkor::CamBuilder::StepoverBuilder");
}

StepoverBuilder* HoleMillingBuilder::GetRadialStepover()
{
    return m_parts.Get<StepoverBuilder>(1, "Velkor::CamBuilder::StepoverBuilder");
}

// Derived getters reach the private holder through this and DoublePart. Both index the same
// holder, so a role must be used with one class only: 10 to 15 here, 16 there.
InheritableToolDepBuilder* HoleMillingBuilder::ToolDepPart(int role)
{
    return m_parts.Get<InheritableToolDepBuilder>(role, "Velkor::CamBuilder::InheritableToolDepBuilder");
}

InheritableDoubleBuilder* HoleMillingBuilder::DoublePart(int role)
{
    return m_parts.Get<InheritableDoubleBuilder>(role, "Velkor::CamBuilder::InheritableDoubleBuilder");
}

// Deletes the parts of the derived builders too, since they sit in this holder; neither derived
// class needs an override of its own for them.
void HoleMillingBuilder::cascade_destroy()
{
    m_parts.DeleteAll();
    MillOperationBuilder::cascade_destroy();
}

// The 0 passed as default is also the number for the spiral pattern.
int CylinderMillingBuilder::GetCutPattern() const { return Velkor::CamBuilder::IntProperty(*this, "cut_pattern", 0); }

int CylinderMillingBuilder::GetBlankDiameter() const { return Velkor::CamBuilder::IntProperty(*this, "blank_diameter", 0); }

int CylinderMillingBuilder::GetDiameterForHelix() const { return Velkor::CamBuilder::IntProperty(*this, "diameter_for_helix", 0); }

int CylinderMillingBuilder::GetDepthPerRevolution() const { return Velkor::CamBuilder::IntProperty(*this, "depth_per_revolution", 0); }

bool CylinderMillingBuilder::GetOppositeDirection() const { return Velkor::CamBuilder::FlagProperty(*this, "opposite_direction", false); }

bool CylinderMillingBuilder::GetCleanupPasses() const { return Velkor::CamBuilder::FlagProperty(*this, "cleanup_passes", false); }

int ThreadMillingBuilder::GetSpringPasses() const { return Velkor::CamBuilder::IntProperty(*this, "spring_passes", 0); }

// The part is fetched, and so made if need be, before the hook is called with it; the hook's
// result is what the caller gets. The getters below follow the same pattern with their own roles.
InheritableToolDepBuilder* CylinderMillingBuilder::GetStartDiameter()
{
    return standin::answered("CylinderMillingBuilder::GetStartDiameter", this, ToolDepPart(10));
}

InheritableToolDepBuilder* CylinderMillingBuilder::GetBlankDistance()
{
    return standin::answered("CylinderMillingBuilder::GetBlankDistance", this, ToolDepPart(11));
}

InheritableToolDepBuilder* CylinderMillingBuilder::GetSpiralThickness()
{
    return standin::answered("CylinderMillingBuilder::GetSpiralThickness", this, ToolDepPart(12));
}

InheritableToolDepBuilder* CylinderMillingBuilder::GetHelixDiameter()
{
    return standin::answered("CylinderMillingBuilder::GetHelixDiameter", this, ToolDepPart(13));
}

InheritableToolDepBuilder* CylinderMillingBuilder::GetAxialDistance()
{
    return standin::answered("CylinderMillingBuilder::GetAxialDistance", this, ToolDepPart(14));
}

InheritableToolDepBuilder* CylinderMillingBuilder::GetMinimumHelixDiameter()
{
    return standin::answered("CylinderMillingBuilder::GetMinimumHelixDiameter", this, ToolDepPart(15));
}

// The ramp angle is a plain inheritable double, so role 16 goes through DoublePart, unlike the
// tool-dependent distances above.
InheritableDoubleBuilder* CylinderMillingBuilder::GetRampAngle()
{
    return standin::answered("CylinderMillingBuilder::GetRampAngle", this, DoublePart(16));
}

} // namespace Velkor::CamBuilder
