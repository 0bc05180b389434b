// The "Define Clearance Plane" move page (move type 956): the clearance
// geometry of the probing moves that follow, given with the non-cutting
// clearance panel on the clearance builder of the page's own probing move
// builder.
#pragma once

#include "CamUI_ProbeClearanceMove_SchemaRegistrant.hxx"
#include "pathedit/CamUI_CustomizedMove.hxx"

namespace Velkor::CamUI {

class ProbeClearanceMove : public CustomizedMove {
    CAMUI_CLASS(ProbeClearanceMove)
public:
    void GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count) override;
    int GetComponentCount(int itemCode) override;
};

} // namespace Velkor::CamUI
