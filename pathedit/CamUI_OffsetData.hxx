// The offset block of a move's target point, on the point's offset builder:
// along the normal of the face the point lies on (a direction arrow the user
// may reverse) or along a vector the user gives, by a distance. Any page
// whose target point can be offset places it.
#pragma once

#include "CamUI_OffsetData_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class OffsetData : public Velkor::UICOMP {
    CAMUI_CLASS(OffsetData)
public:
    void InitCreate(Velkor::CamBuilder::OffsetDataBuilder* builder);

    // Shows what the point allows: nothing but the hidden point when it
    // cannot be offset; else the offset direction and distance, with the
    // arrow along the face normal or the vector block as the choice says.
    // `recomputeNormal` takes the face normal at the point again whatever
    // the stored offset type (the point changed).
    virtual void SetComponentVisibility(bool recomputeNormal);

    Velkor::CamBuilder::OffsetDataBuilder* GetOffsetBuilder() const { return m_builder; }

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    const char* AskBlockName() override;

private:
    // The coordinates of the offset builder's point; false without one.
    bool OffsetPoint(double at[3]) const;
    // The face normal at the offset point, shown by the arrow there; false without a face.
    bool ShowFaceNormal();
    // The direction the builder keeps, shown by the arrow at the offset point; false when it keeps none.
    bool ShowKeptDirection();
    // The vector block shows `direction` at the offset point, and the builder holds it.
    void PlaceVector(const double direction[3]);
    void ShowVectorChoice(bool specifyVector);
};

} // namespace Velkor::CamUI
