// The page of a circular move about an axis through a centre point: the
// axis is the tool's or one the user gives, and the move ends after a sweep
// angle or at an end point, its end extended by an angle or a distance
// where the host offers the extended move settings. The builder holds the
// angles in radians; the page shows and takes them in degrees.
#pragma once

#include "CamUI_CircularAboutAxisMove_SchemaRegistrant.hxx"
#include "pathedit/CamUI_CustomizedMove.hxx"

namespace Velkor::CamBuilder {
class CircularAboutAxisMoveBuilder;
}

namespace Velkor::CamUI {

class CircularAboutAxisMove : public CustomizedMove {
    CAMUI_CLASS(CircularAboutAxisMove)
public:
    void GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count) override;
    int GetComponentCount(int itemCode) override;

    Velkor::OM::UpdateResult update() override;

private:
    Velkor::CamBuilder::CircularAboutAxisMoveBuilder* CircularBuilder() const;
    // The arc axis block shows, with its handle, only for a specified vector.
    void ShowArcAxis(bool specified);
    // An angle end shows the sweep angle and the extension distance; a
    // point end the extension type and the extension of that type.
    void ShowMotionEnd(int motionEnd, int extendMethod);
    void ShowExtension(int extendMethod);
    // The arc axis block's display at the centre point, along its direction.
    void PlaceArcAxisDisplay();
    // Back to a tool vector axis: the builder's arc axis is cleared.
    void DropArcAxis();
};

} // namespace Velkor::CamUI
