// Holds a tool-path action block as an operation dialog does: it is the
// path generator the host presses from outside, and it records the button of
// every press that reaches it.
#pragma once

#include <vector>

#include "CamUI_TestActionsOwner_SchemaRegistrant.hxx"
#include "framework/CamUI_IPathGenerator.hxx"
#include "framework/CamUI_ToolpathActionsCi.hxx"

namespace Velkor::CamUI {

class TestActionsOwner : public Velkor::UICOMP, public IPathGenerator {
    CAMUI_CLASS(TestActionsOwner)
public:
    void Hold(ToolpathActionsCi* actions) { set_m_actions(actions); }
    ToolpathActionsCi* Actions() const { return m_actions; }
    const std::vector<int>& Pressed() const { return m_pressed; }

    // Action 0 Generate, 1 Replay, 2 Verify, 3 List, as the operation dialog maps them.
    void ActivatePathAction(int action) override;
    Velkor::OM::UpdateResult update() override;

private:
    std::vector<int> m_pressed;
};

} // namespace Velkor::CamUI
