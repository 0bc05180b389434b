// "Other Parameters": verify predrill points, edit display, customise the
// dialog and analysis tools on an operation builder.
#pragma once

#include <array>

#include "CamUI_PathOptions_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamBuilder {
class OperationBuilder;
}

namespace Velkor::CamUI {

class PathOptions : public Velkor::UICOMP {
    CAMUI_CLASS(PathOptions)
public:
    // Each returns the dialog result: -2 accepted, -3 cancelled or not available.
    virtual int RunAnalysisTools();
    virtual int RunCustomizeDialog();
    virtual int RunVerifyPredrillPoints();
    virtual int RunEditDisplay();
    virtual void UpdateVisibility();
    virtual void SetEditDisplayVisibility(bool visible);

    // Set after an event whose accepted action needs the operation dialog rebuilt.
    bool GetRebuildDialog() const { return m_rebuildDialog; }
    // The operation builder the panel acts on: its data, or the builder a data object wraps.
    Velkor::CamBuilder::OperationBuilder* GetOperationBuilder() const;

    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

private:
    // The four buttons in table order, which is also the order of the actions.
    std::array<Velkor::UICOMP_button*, 4> Buttons() const;
    // Commits the builder without validation before an action that stores
    // elsewhere; validation on commit is then as it was. False, the refusal
    // reported, when the host refused the commit: the action does not run.
    [[nodiscard]] bool Prepare();
};

} // namespace Velkor::CamUI
