#include "pathedit/CamUI_ToolPathSplit.hxx"

namespace Velkor::CamUI {

bool ToolPathDivideByHolder() { return false; }

void ToolPathSplit::implement_init(Velkor::OM::MethodicObject*) {}

void ToolPathSplit::SetSplitTypeVisibility(int) {}

int ToolPathSplit::GetComponentCount(int code) { return Cstd::GetComponentCount(code); }

void ToolPathSplit::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    Cstd::GetComponents(code, itemIndex, components, count);
}

bool ToolPathSplit::CreateBuilder() { return true; }

Velkor::OM::UpdateResult ToolPathSplit::update() { return Cstd::update(); }

int ToolPathSplit::on_apply() { return 0; }

} // namespace Velkor::CamUI
