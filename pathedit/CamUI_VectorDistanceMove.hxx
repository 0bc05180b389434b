// The page of a move along a vector: by a distance, or to a point on the
// vector's line; the end point may be rounded where the host offers the
// extended move settings.
#pragma once

#include "CamUI_VectorDistanceMove_SchemaRegistrant.hxx"
#include "pathedit/CamUI_CustomizedMove.hxx"

namespace Velkor::CamUI {

class VectorDistanceMove : public CustomizedMove {
    CAMUI_CLASS(VectorDistanceMove)
public:
    void GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count) override;
    int GetComponentCount(int itemCode) override;

    Velkor::OM::UpdateResult update() override;

private:
    // Distance (0) shows the distance, a point (1) the end point.
    void ShowMoveEnd(int moveEnd);
    // The vector's display at where the move starts, along its direction.
    void PlaceVectorDisplay();
};

} // namespace Velkor::CamUI
