// The "Display Options" dialog of an operation: how its tool, pattern and
// path are shown, and what path generation displays.
#pragma once

#include "CamUI_OperationDisplayOptions_SchemaRegistrant.hxx"
#include "framework/CamUI_CamBaseDialog.hxx"

namespace Velkor::CamBuilder {
class OperationDisplayOptionsBuilder;
}

namespace Velkor::CamUI {

class OperationDisplayOptions : public CamBaseDialog {
    CAMUI_CLASS(OperationDisplayOptions)
public:
    virtual void UpdateVisibility();
    virtual void ActivatePathVector();

    void set_default_configuration() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    Velkor::OM::UpdateResult update() override;

private:
    Velkor::CamBuilder::OperationDisplayOptionsBuilder* GetDisplayOptionsBuilder() const;
    void ConfigureToolDisplayOptions();
    void BindOwnWidgets();

    // The help context this dialog pushed, popped again when it closes.
    bool m_helpContextPushed = false;
};

} // namespace Velkor::CamUI
