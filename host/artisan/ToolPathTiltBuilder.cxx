/*
 * Holds the two tilt limits as named double properties and makes the clearance, fan distance and
 * reference builders on demand. The limit getters share TiltRead and the four tool-dependent
 * getters share Part, so reading and logging happen in one place for each kind. The tool reference
 * has its own getter because it is of another type and can be withheld. Everything made on demand
 * sits in m_parts until cascade_destroy empties it.
 */
#include "artisan/ToolPathTiltBuilder.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/PropertyReads.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int tiltBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<ToolPathTiltBuilder>(
    "Velkor::CamBuilder::ToolPathTiltBuilder", "Velkor::CamBuilder::CamBuilder");

// Slot numbers in m_parts. Each must stay distinct, because a slot is asked for with one builder
// type and ReferencePart's differs from the others.
enum TiltPart : int { FanDistancePart, HolderClearancePart, ReferencePart, ShankClearancePart, NeckClearancePart };

constexpr double TiltDefaultMaxTiltAngle = 90.0;
constexpr double TiltDefaultToolAxisChange = 10.0;

double TiltRead(const char* call, ToolPathTiltBuilder* builder, const char* property)
{
    const double value = DoubleProperty(*builder, property, 0.0);
    standin::record(call, standin::args(builder), standin::arg_text(value));
    return value;
}

} // namespace

// Both limits exist from the start, so the 0.0 fallback in TiltRead is not what a new builder
// reports: it answers 90 and 10.
ToolPathTiltBuilder::ToolPathTiltBuilder(int memoryType, void* owner) : CamBuilder(memoryType, owner)
{
    SetProperty("max_tilt_angle", TiltDefaultMaxTiltAngle);
    SetProperty("tool_axis_change", TiltDefaultToolAxisChange);
}

double ToolPathTiltBuilder::GetMaxTiltAngle()
{
    return TiltRead("ToolPathTiltBuilder::GetMaxTiltAngle", this, "max_tilt_angle");
}

void ToolPathTiltBuilder::SetMaxTiltAngle(double angle)
{
    // The angle is logged and stored as given, without a range check, so 120 would be read back as
    // 120.
    standin::record("ToolPathTiltBuilder::SetMaxTiltAngle", standin::args(this, angle));
    SetProperty("max_tilt_angle", angle);
}

double ToolPathTiltBuilder::GetMaxToolAxisChange()
{
    return TiltRead("ToolPathTiltBuilder::GetMaxToolAxisChange", this, "tool_axis_change");
}

void ToolPathTiltBuilder::SetMaxToolAxisChange(double angle)
{
    standin::record("ToolPathTiltBuilder::SetMaxToolAxisChange", standin::args(this, angle));
    SetProperty("tool_axis_change", angle);
}

// Looks up the slot in m_parts and logs under the caller's name, so the log shows the public
// getter. The builder stays owned by m_parts and callers must not delete it.
InheritableToolDepBuilder* ToolPathTiltBuilder::Part(int part, const char* call)
{
    auto* made = m_parts.Get<InheritableToolDepBuilder>(part, "Velkor::CamBuilder::InheritableToolDepBuilder");
    standin::record(call, standin::args(this), standin::describe(made));
    return made;
}

InheritableToolDepBuilder* ToolPathTiltBuilder::GetFanDistanceBuilder()
{
    return Part(FanDistancePart, "ToolPathTiltBuilder::GetFanDistanceBuilder");
}

InheritableToolDepBuilder* ToolPathTiltBuilder::GetMinHolderClearanceBuilder()
{
    return Part(HolderClearancePart, "ToolPathTiltBuilder::GetMinHolderClearanceBuilder");
}

JAX_BUILDER* ToolPathTiltBuilder::GetTiltReference()
{
    // The flag is tested before the lookup, so a withheld reference is not made just by asking.
    // One made earlier stays in m_parts and is still deleted with the rest.
    JAX_BUILDER* reference =
        m_withoutReference ? nullptr : m_parts.Get<JAX_BUILDER>(ReferencePart, "Velkor::CamBuilder::CamBuilder");
    standin::record("ToolPathTiltBuilder::GetTiltReference", standin::args(this), standin::describe(reference));
    return reference;
}

InheritableToolDepBuilder* ToolPathTiltBuilder::GetMinShankClearanceBuilder()
{
    return Part(ShankClearancePart, "ToolPathTiltBuilder::GetMinShankClearanceBuilder");
}

InheritableToolDepBuilder* ToolPathTiltBuilder::GetMinNeckClearanceBuilder()
{
    return Part(NeckClearancePart, "ToolPathTiltBuilder::GetMinNeckClearanceBuilder");
}

void ToolPathTiltBuilder::cascade_destroy()
{
    m_parts.DeleteAll();
    CamBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder
