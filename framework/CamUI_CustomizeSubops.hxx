// The customisation editor for dialogs that carry the tool-path editor's
// "Sub-Operation Manager" group: user-defined move types are added, renamed
// and given parameters here, and committed when the dialog applies.
#pragma once

#include "CamUI_CustomizeSubops_SchemaRegistrant.hxx"
#include "framework/CamUI_Customize.hxx"

namespace Velkor::CamBuilder {
class CustomizeSubops;
}

namespace Velkor::CamUI {

class CustomizeSubops : public Customize {
    CAMUI_CLASS(CustomizeSubops)
public:
    void AddUserDefinedMoveType() override;
    bool ShowSubopItemSelection(int row) override;
    bool CanEditItemLabel(int code, int type) override;
    int EditSubDialog() override;

    bool okay() override;
    int on_apply() override;

private:
    Velkor::CamBuilder::CustomizeSubops* SubopBuilder() const;
};

} // namespace Velkor::CamUI
