#include "simulation/CamUI_SimKimComponent.hxx"

#include "artisan/KinematicConfigurator.hxx"
#include "artisan/SimKimComponentBuilder.hxx"
#include "simulo/KinematicsEditor.hxx"
#include "simulo/MachineModel.hxx"

namespace Velkor::CamUI {

namespace {

// The open editor's data, for the host's callbacks.
Velkor::Sim::KinematicsEditorContext* simKimComponentOpenContext = nullptr;
SimKimTagArray* simKimComponentOpenTags = nullptr;

} // namespace

Velkor::Sim::KinematicsEditorContext* SimKimComponent::OpenContext() { return simKimComponentOpenContext; }

SimKimTagArray* SimKimComponent::OpenGeometryTags() { return simKimComponentOpenTags; }

int SimKimComponent::ActionCode() const { return m_context ? m_context->GetActionCode() : 0; }

bool SimKimComponent::IsModeOne() const { return m_context && m_context->GetMode()->AskMode() == 1; }

Velkor::SV_KIM* SimKimComponent::Model() const
{
    return m_context ? m_context->GetOwner()->GetKinematicModel() : nullptr;
}

Velkor::Sim::KinematicComponent* SimKimComponent::CurrentComponent() const
{
    return m_context ? m_context->GetOwner()->GetCurrentComponent() : nullptr;
}

Velkor::Sim::KinematicConfigurator* SimKimComponent::ConfigurationList() const
{
    return m_context ? m_context->GetOwner()->GetConfigurationList() : nullptr;
}

void SimKimComponent::implement_init(Velkor::OM::MethodicObject* data)
{
    m_context = dynamic_cast<Velkor::Sim::KinematicsEditorContext*>(data);
}

void SimKimComponent::set_default_configuration() {}

void SimKimComponent::dialog_post_constructor(DLG_cb_data_s* shown) { Velkor::UICOMP::dialog_post_constructor(shown); }

Velkor::OM::UpdateResult SimKimComponent::update() { return Velkor::OM::UpdateNotHandled; }

void SimKimComponent::focus(bool gained) { Velkor::UICOMP::focus(gained); }

void SimKimComponent::implement_focus_notify(Velkor::OM::Object*, bool) {}

Velkor::UICOMP* SimKimComponent::ask_default_focus() { return m_selectionGeometry; }

const char* SimKimComponent::ask_help_context() { return "UI_CAM_ISV_EDIT_K_COMP"; }

bool SimKimComponent::OnDelete(Velkor::UICOMP_list_box*, const std::vector<int>&) { return true; }

void SimKimComponent::ListComponentGeometry(Velkor::Sim::KinematicComponent*) {}

void SimKimComponent::implement_destroy()
{
    simKimComponentOpenContext = nullptr;
    simKimComponentOpenTags = nullptr;
}

} // namespace Velkor::CamUI
