#include "simulation/CamUI_ISubopAnimateProc.hxx"

namespace Velkor::CamUI {

ISubopNavigation* ISubopAnimateProc::GetSubopNavigation() { return nullptr; }

ISubopAnimateProc::~ISubopAnimateProc() = default;

} // namespace Velkor::CamUI
