#include "artisan/UserDefinedOprBuilder.hxx"

#include <variant>

#include "kernos/Registry.hxx"
#include "machina/CollectionBuilders.hxx"

namespace Velkor::CamBuilder {

namespace {

// The "CAM.OperationCollection" operations that make a milling and a wire-EDM
// user-defined operation's builder: the same builder in the stand-in.
constexpr int MillUserDefinedCollectionOperation = 13;
constexpr int WedmUserDefinedCollectionOperation = 14;

const int userDefinedOprBuilderClass = [] {
    OM::registry::add_host_class_of<UserDefinedOprBuilder>("Velkor::CamBuilder::UserDefinedOprBuilder",
                                                           "Velkor::CamBuilder::OperationBuilder");
    machina::set_collection_builder(MillUserDefinedCollectionOperation, "Velkor::CamBuilder::UserDefinedOprBuilder");
    machina::set_collection_builder(WedmUserDefinedCollectionOperation, "Velkor::CamBuilder::UserDefinedOprBuilder");
    return 0;
}();

} // namespace

std::string UserDefinedOprBuilder::GetEnvVarName() const
{
    const PropertyValue value = GetProperty("env_var_name");
    const std::string* name = std::get_if<std::string>(&value);
    return name ? *name : std::string();
}

} // namespace Velkor::CamBuilder
