#include "pathedit/CamUI_ToolPathTilt.hxx"

namespace Velkor::CamUI {

void ToolPathTilt::implement_init(Velkor::OM::MethodicObject*) {}

int ToolPathTilt::GetComponentCount(int code) { return Cstd::GetComponentCount(code); }

void ToolPathTilt::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    Cstd::GetComponents(code, itemIndex, components, count);
}

bool ToolPathTilt::CreateBuilder() { return true; }

Velkor::OM::UpdateResult ToolPathTilt::update() { return Cstd::update(); }

int ToolPathTilt::on_apply() { return 0; }

} // namespace Velkor::CamUI
