#include "pathedit/CamUI_ToolPathCommandApply.hxx"

namespace Velkor::CamUI {

int ApplyToolPathCommand(Velkor::JAX_BASE_BUILDER*, ToolPathCommit, const char*, int) { return 0; }

} // namespace Velkor::CamUI
