// The tool path an operation holds, as the 32-bit replay reads it from the
// operation itself.
#pragma once

namespace Velkor {
class OPR;
class PATH_entity;
} // namespace Velkor

// Null while the operation has no tool path.
Velkor::PATH_entity* OPR_ask_tool_path(const Velkor::OPR* operation);

namespace machina {
#ifdef TESSARO_STANDIN
// Stand-in set-up, until the next reset; a path deleted since answers null.
void set_operation_path(const Velkor::OPR* operation, Velkor::PATH_entity* path);
#endif
} // namespace machina
