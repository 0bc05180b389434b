/*
 * Keeps the split settings as named integer properties, so a setter and its getter meet only
 * through the property name. The getters go through SplitRead, which reads the property and logs
 * the value. The one height builder is kept apart from them in m_parts, which has to be emptied
 * before the base class is torn down.
 */
#include "artisan/ToolPathSplitBuilder.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/PropertyReads.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// The initialiser is what matters here: it registers the class under its host name at start-up,
// and the number is not read again in this source.
const int splitBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<ToolPathSplitBuilder>(
    "Velkor::CamBuilder::ToolPathSplitBuilder", "Velkor::CamBuilder::CamBuilder");

constexpr int SplitHeightPart = 0;

int SplitRead(const char* call, ToolPathSplitBuilder* builder, const char* property)
{
    // The 0 is the fallback handed to the property read; for the split type it means at
    // collisions.
    const int value = IntProperty(*builder, property, 0);
    standin::record(call, standin::args(builder), std::to_string(value));
    return value;
}

} // namespace

// A new command splits at collisions, as the host's does.
ToolPathSplitBuilder::ToolPathSplitBuilder(int memoryType, void* owner) : CamBuilder(memoryType, owner)
{
    // The starting values are stored directly rather than through SetSplitType, so making a
    // builder does not log a setter call.
    SetProperty("split_type", SplitAtCollisions);
    SetProperty("transfer_using_method", 0);
    SetProperty("transfer_type", 0);
}

int ToolPathSplitBuilder::GetSplitType() { return SplitRead("ToolPathSplitBuilder::GetSplitType", this, "split_type"); }

void ToolPathSplitBuilder::SetSplitType(int type)
{
    standin::record("ToolPathSplitBuilder::SetSplitType", standin::args(this, type));
    SetProperty("split_type", type);
}

int ToolPathSplitBuilder::GetTransferUsingMethod()
{
    return SplitRead("ToolPathSplitBuilder::GetTransferUsingMethod", this, "transfer_using_method");
}

int ToolPathSplitBuilder::GetTransferType()
{
    return SplitRead("ToolPathSplitBuilder::GetTransferType", this, "transfer_type");
}

InheritableToolDepBuilder* ToolPathSplitBuilder::GetToolPathSplitHeightBuilder()
{
    auto* height =
        m_parts.Get<InheritableToolDepBuilder>(SplitHeightPart, "Velkor::CamBuilder::InheritableToolDepBuilder");
    standin::record("ToolPathSplitBuilder::GetToolPathSplitHeightBuilder", standin::args(this),
                    standin::describe(height));
    return height;
}

void ToolPathSplitBuilder::cascade_destroy()
{
    // The height builder goes first, while this object's base is still whole.
    m_parts.DeleteAll();
    CamBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder
