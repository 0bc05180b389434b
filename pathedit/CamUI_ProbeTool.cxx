#include "pathedit/CamUI_ProbeTool.hxx"

namespace Velkor::CamUI {

void ProbeTool::implement_init(Velkor::OM::MethodicObject*) {}

int ProbeTool::GetComponentCount(int code) { return SolidTool::GetComponentCount(code); }

void ProbeTool::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    SolidTool::GetComponents(code, itemIndex, components, count);
}

bool ProbeTool::CreateBuilder() { return false; }

} // namespace Velkor::CamUI
