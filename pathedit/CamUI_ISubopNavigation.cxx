/*
 * Gives a navigator neutral answers to inherit: getters return null, setters do nothing, a rebuild
 * reports itself unhandled, and both status queries say active even after a setter was told
 * otherwise. Callers must therefore accept a null list or tool display.
 */
#include "pathedit/CamUI_ISubopNavigation.hxx"

namespace Velkor::CamUI {

Velkor::Cam::SubopList* ISubopNavigation::GetSelectedSubops() { return nullptr; }
void ISubopNavigation::SetSelectedSubops(Velkor::Cam::SubopList*) {}
void ISubopNavigation::HighlightSubop(Velkor::Cam::ISubop*) {}
Velkor::OM::UpdateResult ISubopNavigation::RebuildTree() { return Velkor::OM::UpdateNotHandled; }
void ISubopNavigation::EmptySelection() {}
ToolDisplay* ISubopNavigation::GetDisplayTool() { return nullptr; }
void ISubopNavigation::SetDisplayTool(int) {}
void ISubopNavigation::SetSubopNavStatus(bool, bool) {}
bool ISubopNavigation::IsActive() { return true; }
void ISubopNavigation::SetSelectionStatus(bool) {}
bool ISubopNavigation::IsSelectionActive() { return true; }
ISubopNavigation::~ISubopNavigation() = default;

} // namespace Velkor::CamUI
