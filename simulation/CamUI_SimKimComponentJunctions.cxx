// The junction list of the machine component editor.
#include "simulation/CamUI_SimKimComponent.hxx"

namespace Velkor::CamUI {

void SimKimComponent::SetUpJunctionList() {}

void SimKimComponent::PopulateJunctions() {}

void SimKimComponent::RefreshJunctionChoices() {}

void SimKimComponent::ClearLathePlaneJunctions() {}

bool SimKimComponent::SelectedRowIsMount() const { return false; }

Velkor::OM::UpdateResult SimKimComponent::JunctionListEvent() { return Velkor::OM::UpdateNotHandled; }

void SimKimComponent::StartNewJunctionRow() {}

void SimKimComponent::ActivateJunctionRow(Velkor::UICOMP*) {}

void SimKimComponent::DeleteSeedBuilder() {}

void SimKimComponent::FreeJunctionNames() {}

} // namespace Velkor::CamUI
