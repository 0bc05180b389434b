// The tool axis of the multi-blade drive methods: "Axis" ("Automatic" or
// "Interpolate Vector"; "Swarf Blade" and "Follow Blade UV" kept hidden)
// and "Edit", which opens the dialog of the axis the blade builder holds.
// A new axis is checked against the tool and the blade geometry first and
// written through the journal.
#pragma once

#include "CamUI_ToolAxisAdvancedCi_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class ToolAxisAdvancedCi : public CamCiBaseComp {
    CAMUI_CLASS(ToolAxisAdvancedCi)
public:
    enum Axis : int { Automatic = 0, InterpolateVector = 1, SwarfBlade = 2, FollowBladeUv = 3 };

    // With a builder that carries its parameter object: the chooser and
    // "Edit", the axis the builder holds, post_init.
    void InitCreate(Velkor::CamBuilder::ToolAxisAdvanced* builder);

    virtual void SetCompSensitivity();
    // Whether the choice "Axis" shows may be kept; explains a refusal.
    virtual bool ValidateAxisChange();

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetAxisComp() const { return m_toolAxis; }
    Velkor::UICOMP_button* GetEditButton() const { return m_editButton; }
    Velkor::CamBuilder::ToolAxisAdvanced* AdvancedBuilder() const;

private:
    // Steps 3 to 7 of a change or an Edit; raises the host's errors.
    void SwitchAndEdit(bool changed);
    void ShowSwitchError(int code);
};

} // namespace Velkor::CamUI
