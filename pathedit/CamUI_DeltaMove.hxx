// The page of a move by delta coordinates, in the work or the machine
// coordinate system; the end point may be rounded where the host offers the
// extended move settings.
#pragma once

#include "CamUI_DeltaMove_SchemaRegistrant.hxx"
#include "pathedit/CamUI_CustomizedMove.hxx"

namespace Velkor::CamUI {

class DeltaMove : public CustomizedMove {
    CAMUI_CLASS(DeltaMove)
public:
    void GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count) override;
    int GetComponentCount(int itemCode) override;

    Velkor::OM::UpdateResult update() override;

private:
    // The delta fields name the axes of the intent's coordinate system.
    void LabelDeltas(int intent);
};

} // namespace Velkor::CamUI
