// Which builder class each operation of "CAM.OperationCollection" makes: an
// operation builder unless the host library of that operation type
// registered its own class for the number.
#pragma once

namespace Velkor {
class PARAM;
namespace CamBuilder {
class OperationBuilder;
}
} // namespace Velkor

namespace machina {
#ifdef TESSARO_STANDIN
// `setUp` (when given) completes each new builder as the host makes it.
void set_collection_builder(int number, const char* className,
                            void (*setUp)(Velkor::CamBuilder::OperationBuilder* builder) = nullptr);
// A new builder on the operation; its creator deletes it.
Velkor::CamBuilder::OperationBuilder* create_collection_builder(int number, Velkor::PARAM* operation);
#endif
} // namespace machina
