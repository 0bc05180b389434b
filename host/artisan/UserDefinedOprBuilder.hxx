// The builder of a user-defined operation, whose tool path a customer
// program (an API exit) makes: "env_var_name" names the environment
// variable that names the exit.
#pragma once

#include <string>

#include "artisan/OperationBuilder.hxx"

namespace Velkor::CamBuilder {

class UserDefinedOprBuilder : public OperationBuilder {
public:
    std::string GetEnvVarName() const;

protected:
    using OperationBuilder::OperationBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int UserDefinedOprBuilderClassId;

} // namespace Velkor::CamBuilder
