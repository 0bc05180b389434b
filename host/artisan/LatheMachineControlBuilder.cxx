/*
 * Registers the lathe machine-control builder as a kind of operation builder and ties two
 * collection operations to the class names they make. The turning-feeds builder is kept among the
 * builder's parts, so teardown deletes those parts before it hands over to the base class.
 */
#include "artisan/LatheMachineControlBuilder.hxx"

#include "artisan/FeedsTurnBuilder.hxx"
#include "kernos/Registry.hxx"
#include "machina/CollectionBuilders.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// The "CAM.OperationCollection" operations that make the lathe machine-control
// and the turning user-defined operations' builders.
constexpr int LatheUserDefinedCollectionOperation = 12;
constexpr int LatheMachineControlCollectionOperation = 16;

// Holds 0, not a class id: the variable exists so that its initialiser runs the registrations.
const int latheMachineControlBuilderClass = [] {
    OM::registry::add_host_class_of<LatheMachineControlBuilder>("Velkor::CamBuilder::LatheMachineControlBuilder",
                                                                "Velkor::CamBuilder::OperationBuilder");
    machina::set_collection_builder(LatheMachineControlCollectionOperation,
                                    "Velkor::CamBuilder::LatheMachineControlBuilder");
    machina::set_collection_builder(LatheUserDefinedCollectionOperation, "Velkor::CamBuilder::UserDefinedOprBuilder");
    return 0;
}();

enum LatheMachineControlPart { LatheFeedsPart = 1 };

} // namespace

FeedsTurnBuilder* LatheMachineControlBuilder::GetFeedsTurnBuilder()
{
    auto* feeds = m_parts.Get<FeedsTurnBuilder>(LatheFeedsPart, "Velkor::CamBuilder::FeedsTurnBuilder");
    // Set on every call, not just the first, so the kept feeds builder follows the operation's
    // current parameter object.
    feeds->SetParamObject(GetParamObject());
    standin::record("LatheMachineControlBuilder::GetFeedsTurnBuilder", standin::args(this), standin::describe(feeds));
    return feeds;
}

void LatheMachineControlBuilder::cascade_destroy()
{
    m_parts.DeleteAll();
    OperationBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder
