// The page that moves the tool to a picked point: the point, the offset
// block when the move can offset it, and the rounding of the end point where
// the root container offers extended settings.
#pragma once

#include "CamUI_MoveToPoint_SchemaRegistrant.hxx"
#include "pathedit/CamUI_CustomizedMove.hxx"

namespace Velkor::CamUI {

class MoveToPoint : public CustomizedMove {
    CAMUI_CLASS(MoveToPoint)
public:
    void GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count) override;
    int GetComponentCount(int itemCode) override;

    Velkor::OM::UpdateResult update() override;
};

} // namespace Velkor::CamUI
