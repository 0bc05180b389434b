// The host milling dialogs' tool-path generators of the planar operations,
// which the operation dialogs' generation callbacks call with their
// parameter object. Each answers 0 when it generated.
#pragma once

#include <string>
#include <vector>

namespace Velkor {
class PARAM;
}

[[nodiscard]] int UI_PMPM_generate_tool_path(Velkor::PARAM* operation);
[[nodiscard]] int UI_PMPL_generate_tool_path(Velkor::PARAM* operation);
[[nodiscard]] int UI_PMCV_generate_tool_path(Velkor::PARAM* operation);
[[nodiscard]] int UI_PMZL_generate_tool_path(Velkor::PARAM* operation);
[[nodiscard]] int UI_PME_generate_tool_path(Velkor::PARAM* operation);

namespace milldlg {
#ifdef TESSARO_STANDIN
// Stand-in: the names of the operations generated since the reset, in order.
const std::vector<std::string>& generated_operations();
#endif
} // namespace milldlg
