// A test dialog of the turning test cut, dwell, spring passes and stop
// position panels, until the turning dialogs place them: an operation dialog
// on a turning operation builder with turning cut parameters, placing each
// panel at the item of the finish turning dialogs. As those dialogs do, it
// refreshes both test cuts after a handled change and shows the picture of
// the panel that has the focus.
#pragma once

#include <utility>
#include <vector>

#include "CamUI_TurnTestCutTestDialog_SchemaRegistrant.hxx"
#include "framework/CamUI_Operation.hxx"

namespace Velkor::CamUI {

class TurnTestCutTestDialog : public Operation {
    CAMUI_CLASS(TurnTestCutTestDialog)
public:
    static constexpr int SpringPassesItem = 104;
    static constexpr int StopAtItem = 106;
    static constexpr int FinishDwellItem = 139;
    static constexpr int TestCutItem = 147;
    static constexpr int SecondaryTestCutItem = 148;
    // The dwell of rough turning: the same panel titled for the profile cut.
    static constexpr int ProfileDwellItem = 5139;

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    Velkor::OM::UpdateResult update() override;

    TurnRoughFinishSpringPasses* GetSpringPasses() const { return m_springPasses; }
    TurnRoughFinishStopAt* GetStopAt() const { return m_stopAt; }
    TurnRoughFinishDwell* GetFinishDwell() const { return m_finishDwell; }
    TurnRoughFinishTestCut* GetTestCut() const { return m_testCut; }
    TurnRoughFinishTestCut* GetSecondaryTestCut() const { return m_secondaryTestCut; }
    // The focus changes the panels passed on to the dialog: (panel, gained).
    const std::vector<std::pair<Velkor::OM::Object*, bool>>& GetFocusNotices() const { return m_focusNotices; }

private:
    LayerComponents PanelComponents(int code);
    std::vector<std::pair<Velkor::OM::Object*, bool>> m_focusNotices;
};

} // namespace Velkor::CamUI
