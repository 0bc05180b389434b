// The page that moves a multi-axis machine's tool to a point with a given
// tool axis: the end point (offset from a face when the move allows), the
// tool axis, "Alternate Solution" among the machine's solutions, and the
// tool shown where it will stand, the machine positioned at it.
#pragma once

#include "CamUI_RotaryPointMove_SchemaRegistrant.hxx"
#include "pathedit/CamUI_CustomizedMove.hxx"

namespace Velkor::CamUI {

class RotaryPointMove : public CustomizedMove {
    CAMUI_CLASS(RotaryPointMove)
public:
    void GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count) override;
    int GetComponentCount(int itemCode) override;

    Velkor::OM::UpdateResult update() override;
    void set_visibility(bool visible) override;

private:
    // The tool where the move ends: at the end point, offset or at the
    // machine's solution for it, along the tool axis.
    void UpdateToolDisplay();
    // The end point moved by the offset along the stored direction; true
    // when the offset is more than the tolerance.
    bool ApplyOffset(double at[3]);
    // The dynamic display was dragged: the blocks take where it stands.
    void TakeDraggedTool();
    void TellToolPositioning(bool newPoint, bool newVector);
};

} // namespace Velkor::CamUI
