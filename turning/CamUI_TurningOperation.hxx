// The operation-dialog base of every turning operation, partial: so far it
// is the base the rough and finish turning dialogs stand on, refreshes every
// item of the dialog with its sensitivity and holds the cutter compensation
// (item 4246) on the operation's non-cutting builder. Its other items (tool
// holder, tracking, machine cycle, motion output, avoidance) come with the
// dialog's own issue.
#pragma once

#include "CamUI_TurningOperation_SchemaRegistrant.hxx"
#include "framework/CamUI_Operation.hxx"

namespace Velkor::CamBuilder {
class TurningOperationBuilder;
}

namespace Velkor::CamUI {

class CamCiBaseComp;

class TurningOperation : public Operation {
    CAMUI_CLASS(TurningOperation)
public:
    enum Item : int {
        CutcomItem = 4246,
    };

    // The operation's, then each item of the item list in list order.
    void SetDialogSensitivity() override;
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    void SetItemSensitivity(int code) override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;

    Velkor::CamBuilder::TurningOperationBuilder* GetTurningOperationBuilder() const;
    Cutcom* GetCutcom() const { return m_cutcom; }

protected:
    // A focused turning panel's picture ("" while it has none).
    static const char* PanelImage(const CamCiBaseComp* panel);

private:
    LayerComponents TurningComponents(int code) const;
};

} // namespace Velkor::CamUI
