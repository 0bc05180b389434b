// The "Inspect Point" move page (move type 953): the probe touches a point
// along a machine axis direction or along the one the point's face infers;
// the probing direction is drawn as an arrow at the point. The page edits
// its own probing move builder with its probing parameter panels.
#pragma once

#include "CamUI_ProbeInspectPointMove_SchemaRegistrant.hxx"
#include "pathedit/CamUI_CustomizedMove.hxx"
#include "pathedit/CamUI_ProbeInspectParts.hxx"

namespace Velkor::CamBuilder {
class ProbeInspectPointMoveBuilder;
}

namespace Velkor::CamUI {

class ProbeInspectPointMove : public CustomizedMove {
    CAMUI_CLASS(ProbeInspectPointMove)
public:
    // Places and draws the probing direction from the builder's point and
    // direction, and offers "Inferred" only where the builder infers one.
    virtual void SetComponentVisibility();
    // Draws the probing direction (`show`) or erases it.
    virtual void DisplayDirVec(bool show);

    void GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count) override;
    int GetComponentCount(int itemCode) override;
    Velkor::OM::UpdateResult update() override;

private:
    ProbeInspect::Panels Panels() const;
    Velkor::CamBuilder::ProbeInspectPointMoveBuilder* PointBuilder() const;
    // The Inferred choice is offered where the builder reports a direction for the point.
    void OfferInferred(Velkor::CamBuilder::ProbeInspectPointMoveBuilder* builder);
};

} // namespace Velkor::CamUI
