#include "operations/CamUI_MachineSelection.hxx"

#include <string>
#include <vector>

#include "frameset/Handles.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "simulo/MachineLibrary.hxx"

namespace Velkor::CamUI {

void MachineSelection::implement_init(Velkor::OM::MethodicObject* data) { create_tree(nullptr, data != nullptr); }

void MachineSelection::set_default_configuration()
{
    UICOMP::set_default_configuration();
    set_title("Machine Selection");
    if (!m_settings || !m_model)
        return;
    Velkor::UICOMP* members[] = {m_model};
    m_settings->set_members(1, members);
    Velkor::UI::FW::SetStringProperty(m_settings, "Title", "Settings");
    Velkor::UI::FW::SetStringProperty(m_model, "Title", "Machine Model");
    if (!Velkor::Cam::Application::IsSME())
        return;
    const std::vector<std::string> names = Velkor::Cam::SMEUtils::GetEnvironmentNames();
    std::vector<const char*> titles;
    titles.reserve(names.size());
    for (const std::string& name : names)
        titles.push_back(name.c_str());
    Velkor::UI::FW::SetStringsProperty(m_model, "Titles_1", static_cast<int>(titles.size()), titles.data());
}

int MachineSelection::on_apply()
{
    if (!m_model || !Velkor::Cam::Application::IsSME())
        return 0;
    // A host that lists no environment leaves nothing to switch to.
    const std::vector<std::string>& choices = m_model->ask_choices();
    const int index = m_model->ask_value();
    if (index < 0 || index >= static_cast<int>(choices.size()))
        return 0;
    Velkor::Cam::SMEUtils::InitENV(choices[static_cast<std::size_t>(index)].c_str());
    // A refused switch keeps the dialog open: accepting it would let the
    // machine group replace the machine in an environment never entered.
    const int answer = Journalled("CAM.CAMSession")->Call(SwitchEnvironmentOperation, {});
    return AcceptedOrReported(this, answer) ? 0 : answer;
}

} // namespace Velkor::CamUI
