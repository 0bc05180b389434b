/*
 * Keeps a table from operation number to builder class and optional set-up function, and makes
 * builders from it; a number without an entry gets the general operation builder.
 */
#include "machina/CollectionBuilders.hxx"

#include <map>
#include <string>

#include "artisan/Builder.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "standin/Standin.hxx"

namespace {

struct CollectionBuilderClass {
    std::string className;
    void (*setUp)(Velkor::CamBuilder::OperationBuilder* builder) = nullptr;
};

// Filled while the host loads, before any operation is called.
std::map<int, CollectionBuilderClass>& collectionBuilderClasses()
{
    static std::map<int, CollectionBuilderClass> classes;
    return classes;
}

} // namespace

namespace machina {

void set_collection_builder(int number, const char* className,
                            void (*setUp)(Velkor::CamBuilder::OperationBuilder* builder))
{
    // Registering a number again replaces both its class and its set-up.
    collectionBuilderClasses()[number] = {className, setUp};
}

Velkor::CamBuilder::OperationBuilder* create_collection_builder(int number, Velkor::PARAM* operation)
{
    auto found = collectionBuilderClasses().find(number);
    // Returns before the record below, so this path adds no CreateBuilder entry of its own.
    if (found == collectionBuilderClasses().end())
        return Velkor::CamBuilder::OperationBuilderFactory::Create(operation);
    auto* builder = host_create<Velkor::CamBuilder::OperationBuilder>(found->second.className.c_str());
    // Set before setUp runs, so that setUp receives a builder already tied to its operation.
    builder->SetParamObject(operation);
    if (found->second.setUp)
        found->second.setUp(builder);
    standin::record("OperationCollection::CreateBuilder", standin::args(number, operation), standin::describe(builder));
    return builder;
}

} // namespace machina
