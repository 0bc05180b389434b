/*
 * Supplies a feature milling operation's inheritable values on demand and reads its enum settings
 * from properties. Each value getter passes its own key to Value, which has m_values find or make
 * the builder, so repeated calls share one object. The enum getters bypass m_values, and
 * cascade_destroy ends the life of whatever was made.
 */
#include "artisan/FeatureMillingBuilder.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/PropertyReads.hxx"
#include "kernos/Registry.hxx"

namespace Velkor::CamBuilder {

namespace {

const int featureMillingBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<FeatureMillingBuilder>(
    "Velkor::CamBuilder::FeatureMillingBuilder", "Velkor::CamBuilder::PlanarOperationBuilder");

// Keys into m_values, counted from 0. They must stay distinct, because two getters with the same
// key would share one builder and overwrite each other's value.
enum FeatureMillingValue {
    HoleDiameter,
    PredrillHoleDiameter,
    MaxDepth,
    EngretAutoRadius,
    EngretAutoActiveRange,
    EngretAutoOverlap,
    RetAutoDist,
    ClearanceHorizontal,
    ClearanceVertical,
    ClearanceMinimum,
    RampAngle,
    MinRampLength,
    HelicalDiameter,
};

} // namespace

// The parts are all of one class, so the key alone tells them apart. A new value needs only an
// enumerator and a getter that passes it here.
InheritableDoubleBuilder* FeatureMillingBuilder::Value(int part)
{
    return m_values.Get<InheritableDoubleBuilder>(part, "Velkor::CamBuilder::InheritableDoubleBuilder");
}

InheritableDoubleBuilder* FeatureMillingBuilder::GetHoleDiamBuilder() { return Value(HoleDiameter); }
InheritableDoubleBuilder* FeatureMillingBuilder::GetPredrillHoleDiamBuilder() { return Value(PredrillHoleDiameter); }
InheritableDoubleBuilder* FeatureMillingBuilder::GetMaxDepthBuilder() { return Value(MaxDepth); }
InheritableDoubleBuilder* FeatureMillingBuilder::GetEngretAutoRadiusBuilder() { return Value(EngretAutoRadius); }
InheritableDoubleBuilder* FeatureMillingBuilder::GetEngretAutoActiveRangeBuilder()
{
    return Value(EngretAutoActiveRange);
}
InheritableDoubleBuilder* FeatureMillingBuilder::GetEngretAutoOverlapBuilder() { return Value(EngretAutoOverlap); }
InheritableDoubleBuilder* FeatureMillingBuilder::GetRetAutoDistBuilder() { return Value(RetAutoDist); }
InheritableDoubleBuilder* FeatureMillingBuilder::GetClrHorizBuilder() { return Value(ClearanceHorizontal); }
InheritableDoubleBuilder* FeatureMillingBuilder::GetClrVertBuilder() { return Value(ClearanceVertical); }
InheritableDoubleBuilder* FeatureMillingBuilder::GetClrMinBuilder() { return Value(ClearanceMinimum); }
InheritableDoubleBuilder* FeatureMillingBuilder::GetEngAutoRampAngleBuilder() { return Value(RampAngle); }
InheritableDoubleBuilder* FeatureMillingBuilder::GetEngAutoMinRampLengthBuilder() { return Value(MinRampLength); }
InheritableDoubleBuilder* FeatureMillingBuilder::GetEngAutoHelicalDiameterBuilder() { return Value(HelicalDiameter); }

// This getter and the two after it look the property up by name at each call, so a change to the
// property shows at the next read.
int FeatureMillingBuilder::GetEngretAutoType() const { return ::Velkor::CamBuilder::IntProperty(*this, "engret_auto_type", 0); }
int FeatureMillingBuilder::GetEngAutoRampMethod() const { return ::Velkor::CamBuilder::IntProperty(*this, "eng_auto_ramp_method", 0); }
int FeatureMillingBuilder::GetCutterCompensationType() const
{
    return ::Velkor::CamBuilder::IntProperty(*this, "cutter_compensation_type", 0);
}

void FeatureMillingBuilder::cascade_destroy()
{
    // Deletes the value builders before the base class continues the teardown. Pointers obtained
    // from the getters must not be used after this.
    m_values.DeleteAll();
    PlanarOperationBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder
