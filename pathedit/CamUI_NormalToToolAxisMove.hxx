// The "Move normal to Tool Axis" page: a move normal to the tool axis along
// a vector or towards a point, turned by an additional angle, over a
// distance, with the rounding of its end point in its "Settings".
#pragma once

#include "CamUI_NormalToToolAxisMove_SchemaRegistrant.hxx"
#include "pathedit/CamUI_CustomizedMove.hxx"

namespace Velkor::CamBuilder {
class NormalToToolAxisMoveBuilder;
}

namespace Velkor::CamUI {

class NormalToToolAxisMove : public CustomizedMove {
    CAMUI_CLASS(NormalToToolAxisMove)
public:
    int GetComponentCount(int itemCode) override;
    void GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count) override;
    Velkor::OM::UpdateResult update() override;

private:
    Velkor::CamBuilder::NormalToToolAxisMoveBuilder* NormalBuilder() const;
    // Shows the vector's display where the move starts, along its direction.
    void PlaceVectorAtStart();
};

} // namespace Velkor::CamUI
