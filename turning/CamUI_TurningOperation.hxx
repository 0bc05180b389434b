// The operation-dialog base of every turning operation, partial: so far it
// is the base the rough and finish turning dialogs stand on, and refreshes
// every item of the dialog with its sensitivity. Its own items (tool holder,
// tracking, machine cycle, motion output, avoidance, cutter compensation)
// come with the dialog's own issue.
#pragma once

#include "CamUI_TurningOperation_SchemaRegistrant.hxx"
#include "framework/CamUI_Operation.hxx"

namespace Velkor::CamUI {

class TurningOperation : public Operation {
    CAMUI_CLASS(TurningOperation)
public:
    // The operation's, then each item of the item list in list order.
    void SetDialogSensitivity() override;
};

} // namespace Velkor::CamUI
