/*
 * Turns outside action numbers into presses on the held action block and records the button of
 * each event the block raises.
 */
#include "framework/CamUI_TestActionsOwner.hxx"

namespace Velkor::CamUI {

void TestActionsOwner::ActivatePathAction(int action)
{
    constexpr int buttons[] = {ToolpathActionsCi::Generate, ToolpathActionsCi::Replay, ToolpathActionsCi::Verify,
                               ToolpathActionsCi::List};
    if (m_actions && action >= 0 && action < 4)
        m_actions->ActivateButton(buttons[action]);
}

Velkor::OM::UpdateResult TestActionsOwner::update()
{
    // Without a block or an event nothing is recorded, and the update stays unhandled.
    if (!m_actions || !m_actions->ask_event())
        return Velkor::OM::UpdateNotHandled;
    m_pressed.push_back(m_actions->GetLastButtonActivated());
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
