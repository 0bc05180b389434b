// The row of tool-path action buttons (Generate, Replay, Verify, Display
// Resulting IPW, List) at the foot of an operation dialog. The block only
// records which button was pressed and keeps the buttons, their layout and
// the main menu's matching commands in step with the operation builder; the
// owning dialog carries out the actions.
#pragma once

#include "CamUI_ToolpathActionsCi_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class ToolpathActionsCi : public Velkor::UICOMP {
    CAMUI_CLASS(ToolpathActionsCi)
public:
    // Button numbers; GetLastButtonActivated answers one of them.
    enum Button : int { NoButton = 0, Generate = 1, Replay = 2, Verify = 3, Ipw = 4, List = 5 };

    virtual int GetLastButtonActivated();
    // Recomputes the buttons from the owning dialog's operation builder.
    virtual void UpdateSensitivity();
    virtual void SetButtonSensitivity(int button, bool sensitive);
    // Presses a button as the user would.
    virtual void ActivateButton(int button);
    virtual void SetAttachments(bool showIpw);
    virtual void CreateButtons();
    // Leaves the button's main-menu state when it can be used, else enters it.
    virtual void UpdateMenuState(int button);

    void InitCreate();

    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    void set_visibility(bool visible) override;
    void set_sensitivity(bool sensitive) override;
    void reactivate() override;
    void deactivate() override;
    const char* AskBlockName() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    // The button of a number, or null.
    Velkor::UICOMP_button* GetButton(int button) const;
    Velkor::UICOMP_group* GetGroup() const { return m_group; }

private:
    void SetButton(int button, Velkor::UICOMP_button* widget);
    bool IsUsable(int button);
    void EnterMenuStates();

    // The host counts state entries: the block leaves each state at most once
    // and enters again only what it left, so the dialog's own entry stays balanced.
    bool m_stateLeft[6] = {};
};

} // namespace Velkor::CamUI
