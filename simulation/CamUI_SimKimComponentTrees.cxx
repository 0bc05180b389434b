// The classification, holding-system and channel trees of the machine
// component editor.
#include "simulation/CamUI_SimKimComponent.hxx"

namespace Velkor::CamUI {

void SimKimComponent::CreateClassifyTree(Velkor::Sim::KinematicConfigurator*, Velkor::Sim::KinematicComponent*, bool) {}

void SimKimComponent::CreateChannelTree(Velkor::Sim::KinematicConfigurator*, Velkor::Sim::KinematicComponent*) {}

void SimKimComponent::CreateHoldingSystemTree(Velkor::Sim::KinematicConfigurator*, Velkor::Sim::KinematicComponent*) {}

void SimKimComponent::AddTreeItem(int) {}

Velkor::OM::UpdateResult SimKimComponent::OnAddClass()
{
    AddTreeItem(0);
    return Velkor::OM::UpdateHandled;
}

Velkor::OM::UpdateResult SimKimComponent::OnAddHoldingSystem()
{
    AddTreeItem(1);
    return Velkor::OM::UpdateHandled;
}

Velkor::OM::UpdateResult SimKimComponent::OnAddChannel()
{
    AddTreeItem(2);
    return Velkor::OM::UpdateHandled;
}

void SimKimComponent::ClassifyStateChanged(int, int) {}

void SimKimComponent::FreeTreeRecords() {}

} // namespace Velkor::CamUI
