// The builder of a generic motion operation: an operation builder that also
// hands out the root container of the operation's sub-operations and the
// operation's probing parameters. "CAM.OperationCollection" 18 makes it.
#pragma once

#include "artisan/BuilderParts.hxx"
#include "artisan/OperationBuilder.hxx"

namespace Velkor::CamBuilder {

class ProbeParamsBuilder;

class GmcOpBuilder : public OperationBuilder {
public:
    // The root container of the operation's moves: the one the host set up
    // for the builder (SetRootContainer), else the operation's, else one
    // made on first use for the operation and deleted with the builder.
    SubopRootContainer* GetGmcRoot();
    // The operation's probing parameters, made on first use and deleted with
    // the builder.
    ProbeParamsBuilder* GetProbeParamsBuilder();

    void cascade_destroy() override;

protected:
    using OperationBuilder::OperationBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    BuilderParts m_gmcParts;
};
extern int GmcOpBuilderClassId;

} // namespace Velkor::CamBuilder
