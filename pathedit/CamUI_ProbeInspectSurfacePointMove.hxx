// The "Probe Surface Point" move page (move type 954): the probe touches a
// point of a face along the face normal there or along a vector the user
// gives, as a 2-axis or 3-axis measurement; the probing direction is drawn
// as an arrow at the point. A point whose face has no usable normal there
// can only be probed along a vector. The page edits its own probing move
// builder with its probing parameter panels.
#pragma once

#include "CamUI_ProbeInspectSurfacePointMove_SchemaRegistrant.hxx"
#include "pathedit/CamUI_CustomizedMove.hxx"
#include "pathedit/CamUI_ProbeInspectParts.hxx"

namespace Velkor::CamBuilder {
class ProbeInspectSurfacePointMoveBuilder;
}

namespace Velkor::CamUI {

class ProbeInspectSurfacePointMove : public CustomizedMove {
    CAMUI_CLASS(ProbeInspectSurfacePointMove)
public:
    // Shows the direction widgets of the builder's direction type, places and
    // draws the probing direction, and switches a point without usable face
    // normal to a given vector.
    virtual void SetComponentVisibility();
    // Draws the probing direction (`show`) or erases it.
    virtual void DisplayDirVec(bool show);

    void GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count) override;
    int GetComponentCount(int itemCode) override;
    Velkor::OM::UpdateResult update() override;

private:
    Velkor::CamBuilder::ProbeInspectSurfacePointMoveBuilder* SurfaceBuilder() const;
    ProbeInspect::Panels Panels() const;
    // SetComponentVisibility's work; `opening` writes nothing, so the builder
    // keeps the direction type it holds.
    void ShowComponents(bool opening);
    // Writes the builder's direction type (0 normal to face, 7 a vector).
    void WriteDirectionType(int type);
    // The reversed face normal at `point` becomes the builder's vector.
    void WriteReversedNormal(Velkor::OM::tag_t point);
    // Writes a probe axis type the user chose; Normal To Face only where the
    // point's face has a usable normal, else the choice goes back.
    void WriteToolAxisType(int chosen);

    // The probe axis type the builder last took; the choice goes back to it
    // when the builder cannot take the user's.
    int m_writtenToolAxisType = 0;
};

// Whether "Probe Axis Type" is offered: the host variable
// VQII_CAM_USE_PROBE_AXIS_TYPE set to 1 or to YES in any case, read once
// per run.
bool ProbeAxisTypeOffered();
// Forgets what was read, so that the next question reads the variable again (for tests).
void ForgetProbeAxisTypeSetting();

} // namespace Velkor::CamUI
