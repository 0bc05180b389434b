/*
 * Gives a centerline drilling operation its distances, increments, options and points. Distances
 * and increments are sub-builders made on demand in one shared part holder, keyed by role and
 * deleted with this builder. Options are read from the builder's properties at each call, so a
 * changed property shows at the next read, while the cross hole circle is a member set directly or
 * through the journal. Static initialisation registers the class, ties it to its operation
 * collection and installs the journal handler.
 */
#include "artisan/CenterlineDrillTurningBuilder.hxx"

#include "artisan/CenterlineDrillIncrementBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/PropertyReads.hxx"
#include "kernos/Registry.hxx"
#include "machina/CollectionBuilders.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

constexpr const char* CenterlineDrillBuilderClass = "Velkor::CamBuilder::CenterlineDrillTurningBuilder";

// Roles of the drilling builder's parts: one per inheritable distance, then
// the operation's own retract distance and the increments.
enum CenterlineDrillPart {
    // The values are keys into m_drillParts and must stay distinct: two getters sharing a role
    // would hand out the same object.
    EntranceDiamPart,
    DwellPart,
    DepthPart,
    CrossHoleDiameterPart,
    CrossHoleDistancePart,
    CrossHoleAnglePart,
    BreakthroughDistancePart,
    OffCenterDistPart,
    ConstantIncrementPart,
    DistancePart,
    RepositionDistancePart,
    StepPart,
    StepModifier1Part,
    StepModifier2Part,
    MinClearancePart,
    EngageDistancePart,
    FinalRetractDistancePart,
    RetDistancePart,
    // The one role whose part is not an InheritableDoubleBuilder. It has to stay out of Distance,
    // which would treat the object as that class.
    VariableIncrementPart,
};

// The int exists only so that this set-up runs once during static initialisation; its value is
// never used.
const int centerlineDrillBuilderClass [[maybe_unused]] = [] {
    OM::registry::add_host_class_of<CenterlineDrillTurningBuilder>(CenterlineDrillBuilderClass,
                                                                   "Velkor::CamBuilder::TurningOperationBuilder");
    // The centerline drilling dialog asks the operation collection for its builder.
    machina::set_collection_builder(25, CenterlineDrillBuilderClass);
    scribe::set_default_handler(
        CenterlineDrillTurningBuilder::Interface, CenterlineDrillTurningBuilder::SetCrossHoleCircleOperation,
        [](std::vector<JAM::Argument>& arguments) {
            const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, 0);
            OM::Object* object = tag ? OM_ask_object_of_tag(*tag) : nullptr;
            const OM::tag_t* circle = scribe::argument<OM::tag_t>(arguments, 1);
            // The class test has to come before the static_cast, which checks nothing itself. For
            // the circle only a missing argument is refused with 1; a tag of 0 that is present
            // passes and is stored, leaving no circle set.
            if (!OM::registry::is_a(object, CenterlineDrillBuilderClass) || !circle)
                return 1;
            static_cast<CenterlineDrillTurningBuilder*>(object)->SetCrossHoleCircle(*circle);
            return 0;
        });
    return 0;
}();

} // namespace

InheritableDoubleBuilder* CenterlineDrillTurningBuilder::Distance(int role)
{
    auto* value = m_drillParts.Get<InheritableDoubleBuilder>(role, "Velkor::CamBuilder::InheritableDoubleBuilder");
    // Set on every call, not just when the part is made, so a distance first fetched before the
    // parameter object was assigned gets the current one at the next fetch. Callers that keep the
    // pointer across such a change still see the old parent until a getter for that role runs
    // again.
    value->SetParentObject(GetParamObject());
    return value;
}

InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetEntranceDiamBuilder() { return Distance(EntranceDiamPart); }
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetDwellBuilder() { return Distance(DwellPart); }
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetDepthBuilder() { return Distance(DepthPart); }
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetCrossHoleDiameterBuilder()
{
    return Distance(CrossHoleDiameterPart);
}
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetCrossHoleDistanceBuilder()
{
    return Distance(CrossHoleDistancePart);
}
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetCrossHoleAngleBuilder()
{
    return Distance(CrossHoleAnglePart);
}
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetBreakthroughDistanceBuilder()
{
    return Distance(BreakthroughDistancePart);
}
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetOffCenterDistBuilder() { return Distance(OffCenterDistPart); }
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetConstantIncrementBuilder()
{
    return Distance(ConstantIncrementPart);
}
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetDistanceBuilder() { return Distance(DistancePart); }
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetRepositionDistanceBuilder()
{
    return Distance(RepositionDistancePart);
}
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetStepBuilder() { return Distance(StepPart); }
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetStepModifier1Builder() { return Distance(StepModifier1Part); }
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetStepModifier2Builder() { return Distance(StepModifier2Part); }
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetMinClearanceBuilder() { return Distance(MinClearancePart); }
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetEngageDistanceBuilder()
{
    return Distance(EngageDistancePart);
}
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetFinalRetractDistanceBuilder()
{
    return Distance(FinalRetractDistancePart);
}

// Kept in the same holder as the other distances, so it follows the same parent rule and is
// deleted with them.
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::OwnRetDistance() { return Distance(RetDistancePart); }

CenterlineDrillVariableIncrementBuilder* CenterlineDrillTurningBuilder::GetVariableIncrementBuilder()
{
    // Has to be asked before Get, which makes the part and would leave no way to tell a new one
    // from an old one.
    const bool made = FindVariableIncrementBuilder() != nullptr;
    auto* increments = m_drillParts.Get<CenterlineDrillVariableIncrementBuilder>(
        VariableIncrementPart, "Velkor::CamBuilder::CenterlineDrillVariableIncrementBuilder");
    // Unlike the distances, the increments receive the parameter object only when they are made
    // here. One assigned to them later is therefore not overwritten by another call.
    if (!made)
        increments->SetParamObject(GetParamObject());
    standin::record("CenterlineDrillTurningBuilder::GetVariableIncrementBuilder", standin::args(this),
                    standin::describe(increments));
    return increments;
}

CenterlineDrillVariableIncrementBuilder* CenterlineDrillTurningBuilder::FindVariableIncrementBuilder() const
{
    // Only looks, so the answer is null until GetVariableIncrementBuilder has made the part. Use
    // this where asking must not create increments.
    return m_drillParts.Find<CenterlineDrillVariableIncrementBuilder>(VariableIncrementPart);
}

// This getter and the option getters below keep no copy of their own: each passes its property
// name and a fallback, 0 for numbers and false for flags, to a shared reader.
int CenterlineDrillTurningBuilder::GetDwellType() const { return Velkor::CamBuilder::IntProperty(*this, "dwell_type", 0); }
int CenterlineDrillTurningBuilder::GetSpindleStop() const { return Velkor::CamBuilder::IntProperty(*this, "spindle_stop", 0); }
int CenterlineDrillTurningBuilder::GetStartPosition() const { return Velkor::CamBuilder::IntProperty(*this, "start_position", 0); }
int CenterlineDrillTurningBuilder::GetDepthOption() const { return Velkor::CamBuilder::IntProperty(*this, "depth_option", 0); }
int CenterlineDrillTurningBuilder::GetDrillingLocation() const { return Velkor::CamBuilder::IntProperty(*this, "drilling_location", 0); }
int CenterlineDrillTurningBuilder::GetIncrementType() const
{
    return Velkor::CamBuilder::IntProperty(*this, "chip_removal_increment_type", 0);
}
int CenterlineDrillTurningBuilder::GetFinalRetractType() const { return Velkor::CamBuilder::IntProperty(*this, "final_retract_type", 0); }
int CenterlineDrillTurningBuilder::GetCycle() const { return Velkor::CamBuilder::IntProperty(*this, "centerline_cycle", 0); }
int CenterlineDrillTurningBuilder::GetOutputOption() const { return Velkor::CamBuilder::IntProperty(*this, "output_option", 0); }
bool CenterlineDrillTurningBuilder::GetBreakThrough() const { return Velkor::CamBuilder::FlagProperty(*this, "break_through", false); }
bool CenterlineDrillTurningBuilder::GetReverseDirection() const
{
    return Velkor::CamBuilder::FlagProperty(*this, "reverse_direction", false);
}

OM::tag_t CenterlineDrillTurningBuilder::GetAutoStartPoint() const
{
    standin::record("CenterlineDrillTurningBuilder::GetAutoStartPoint", standin::args(this),
                    std::to_string(m_autoStartPoint));
    return m_autoStartPoint;
}

OM::tag_t CenterlineDrillTurningBuilder::GetEndPoint() const
{
    // A nonzero tag in the property wins over the stored point. With m_endPoint at 57, a property
    // of 81 gives 81, and a property of 0 gives 57.
    const OM::tag_t bound = Velkor::CamBuilder::TagProperty(*this, "depth_end_point");
    return bound ? bound : m_endPoint;
}

OM::tag_t CenterlineDrillTurningBuilder::GetStartPositionPoint() const
{
    // No stored point stands behind this one, unlike the end point, so the property alone decides
    // the result.
    return Velkor::CamBuilder::TagProperty(*this, "start_position_point");
}

OM::tag_t CenterlineDrillTurningBuilder::GetCrossHoleCircle() const { return m_crossHoleCircle; }

void CenterlineDrillTurningBuilder::SetCrossHoleCircle(OM::tag_t circle)
{
    standin::record("CenterlineDrillTurningBuilder::SetCrossHoleCircle", standin::args(this, circle));
    // Replaces the previous circle without checking the tag or taking ownership of the object;
    // cascade_destroy leaves the circle alone.
    m_crossHoleCircle = circle;
}

void CenterlineDrillTurningBuilder::cascade_destroy()
{
    // The parts go first, while the builder that holds them is still whole, and the base class's
    // teardown follows. Reversing the two would touch m_drillParts after the base has begun
    // destroying the object.
    m_drillParts.DeleteAll();
    TurningOperationBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder
