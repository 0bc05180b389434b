// The builder of a lathe machine-control operation: an operation without
// cutting that carries start events, machine-control events and the
// turning feeds.
#pragma once

#include "artisan/BuilderParts.hxx"
#include "artisan/OperationBuilder.hxx"

namespace Velkor::CamBuilder {

class FeedsTurnBuilder;

class LatheMachineControlBuilder : public OperationBuilder {
public:
    // Made on first use on the operation and deleted with the builder.
    FeedsTurnBuilder* GetFeedsTurnBuilder();
    void cascade_destroy() override;

protected:
    using OperationBuilder::OperationBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    BuilderParts m_parts;
};
extern int LatheMachineControlBuilderClassId;

} // namespace Velkor::CamBuilder
