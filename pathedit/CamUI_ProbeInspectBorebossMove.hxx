// The "Probe Cylinder" move page (move type 955): the probe measures a bore
// or a boss, given by its cylindrical face (whose solidity tells the cycle)
// or by a point, a vector and a diameter, at the midpoint or a given depth
// and at automatic or given angles. The page edits its own probing move
// builder with its probing parameter panels.
#pragma once

#include "CamUI_ProbeInspectBorebossMove_SchemaRegistrant.hxx"
#include "pathedit/CamUI_CustomizedMove.hxx"
#include "pathedit/CamUI_ProbeInspectParts.hxx"

namespace Velkor::CamBuilder {
class ProbeInspectBorebossMoveBuilder;
}

namespace Velkor::CamUI {

class ProbeInspectBorebossMove : public CustomizedMove {
    CAMUI_CLASS(ProbeInspectBorebossMove)
public:
    // The end of the cylinder `face` along the tool axis where the move
    // starts and the cylinder's direction against it; the host's answer.
    virtual int GetCylinderOrientation(Velkor::OM::tag_t face, double point[3], double direction[3]);
    // Shows the widgets of the builder's method, depth and angle types.
    virtual void SetComponentVisibility();

    void GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count) override;
    int GetComponentCount(int itemCode) override;
    Velkor::OM::UpdateResult update() override;
    bool filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate) override;

private:
    Velkor::CamBuilder::ProbeInspectBorebossMoveBuilder* BorebossBuilder() const;
    ProbeInspect::Panels Panels() const;
    // The face the user selected, and the cycle its solidity gives.
    Velkor::OM::UpdateResult WriteCylinder(Velkor::CamBuilder::ProbeInspectBorebossMoveBuilder* builder);
    // After a method change: the widget that takes the input next.
    void FocusAfterMethod(Velkor::CamBuilder::ProbeInspectBorebossMoveBuilder* builder);
};

} // namespace Velkor::CamUI
