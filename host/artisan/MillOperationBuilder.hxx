// The builder of a milling operation.
#pragma once

#include "artisan/OperationBuilder.hxx"

namespace Velkor::CamBuilder {

class MillOperationBuilder : public OperationBuilder {
protected:
    using OperationBuilder::OperationBuilder;
    friend struct OM::detail::RegistryAccess;
};

} // namespace Velkor::CamBuilder
