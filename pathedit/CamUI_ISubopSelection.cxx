/*
 * Defines the virtual destructor, so deletion through the interface reaches the implementation.
 */
#include "pathedit/CamUI_ISubopSelection.hxx"

namespace Velkor::CamUI {

ISubopSelection::~ISubopSelection() = default;

} // namespace Velkor::CamUI
