/*
 * Static initialization registers the hole making builder class and ties collection operation 11
 * to its name. After that, plain values are read straight from the builder's properties, while
 * sub-builders come out of one parts holder keyed by role number. Destruction empties that holder
 * before the base class is torn down.
 */
#include "artisan/HoleMakingBuilder.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/PropertyReads.hxx"
#include "kernos/Registry.hxx"
#include "machina/CollectionBuilders.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// The "CAM.OperationCollection" operation that makes a hole making builder.
constexpr int HoleMakingCollectionOperation = 11;

// The constant exists only so that its initializer runs at load. The class is registered under its
// parent's name before operation 11 is pointed at it by the same string, so the two spellings must
// agree.
const int holeMakingBuilderClass = [] {
    OM::registry::add_host_class_of<HoleMakingBuilder>("Velkor::CamBuilder::HoleMakingBuilder",
                                                       "Velkor::CamBuilder::OperationBuilder");
    machina::set_collection_builder(HoleMakingCollectionOperation, "Velkor::CamBuilder::HoleMakingBuilder");
    return 0;
}();

} // namespace

double HoleMakingBuilder::GetEngageFeedRate() const { return Velkor::CamBuilder::DoubleProperty(*this, "engage_feed_rate", 0.0); }

double HoleMakingBuilder::GetRapidFeedRate() const { return Velkor::CamBuilder::DoubleProperty(*this, "rapid_feed_rate", 0.0); }

bool HoleMakingBuilder::GetAllowOversizeTool() const { return Velkor::CamBuilder::FlagProperty(*this, "allow_oversize_tool", false); }

int HoleMakingBuilder::GetControlPointType() const { return Velkor::CamBuilder::IntProperty(*this, "control_point_type", 0); }

bool HoleMakingBuilder::GetRaptoOffsetToggle() const { return Velkor::CamBuilder::FlagProperty(*this, "rapto_offset_toggle", false); }

bool HoleMakingBuilder::GetUseUserDefinedTp() const { return Velkor::CamBuilder::FlagProperty(*this, "use_user_defined_tp", false); }

bool HoleMakingBuilder::GetCheckFluteLength() const { return Velkor::CamBuilder::FlagProperty(*this, "check_flute_length", false); }

bool HoleMakingBuilder::GetCheckToolLength() const { return Velkor::CamBuilder::FlagProperty(*this, "check_tool_length", false); }

bool HoleMakingBuilder::GetUseQuery() const { return Velkor::CamBuilder::FlagProperty(*this, "use_query", false); }

int HoleMakingBuilder::GetModelDepthType() const { return Velkor::CamBuilder::IntProperty(*this, "model_depth_type", 0); }

int HoleMakingBuilder::GetToolAxisType() const { return Velkor::CamBuilder::IntProperty(*this, "tool_axis_type", 0); }

// Writes the property that GetToolAxisType reads. The type is stored as given, so keeping to 0, 1
// or 2 is up to the caller.
void HoleMakingBuilder::SetToolAxisType(int type)
{
    standin::record("HoleMakingBuilder::SetToolAxisType", standin::args(this, type));
    SetProperty("tool_axis_type", type);
}

OM::tag_t HoleMakingBuilder::GetToolAxisVector() const { return Velkor::CamBuilder::TagProperty(*this, "tool_axis_vector"); }

// The role is the key into the holder. The header's getters use 0 to 5, one each; a repeated
// number would make two getters share a part.
InheritableDoubleBuilder* HoleMakingBuilder::Part(int role)
{
    return m_parts.Get<InheritableDoubleBuilder>(role, "Velkor::CamBuilder::InheritableDoubleBuilder");
}

void HoleMakingBuilder::cascade_destroy()
{
    m_parts.DeleteAll();
    OperationBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder
