// The page of a move that sets the rotation angle of a turning or solid
// tool: the output offsets of the tool's current tracking point turn with
// the angle, from the offsets the page started with.
#pragma once

#include "kernos/Memory.hxx"
#include "pathedit/CamUI_RotateToolRecord.hxx"

#include "CamUI_RotateToolMove_SchemaRegistrant.hxx"
#include "pathedit/CamUI_Move.hxx"

namespace Velkor::CamBuilder {
class RotateToolMoveBuilder;
}

namespace Velkor::CamUI {

class RotateToolMove : public Move {
    CAMUI_CLASS(RotateToolMove)
public:
    // Reads the tool's tracking points into the page's records; their count
    // (0 without a tool or for a tool of another type).
    int ReadTrackingPoints();

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

private:
    // The page's builder from "CAM.MoveCollection"; null when refused, and
    // for a data object or root container it cannot make one for.
    Velkor::CamBuilder::RotateToolMoveBuilder* MakeRotateToolBuilder(Velkor::OM::MethodicObject* data);
    // The record of the builder's tracking point; null when it has none.
    RotateToolTrackRecord* CurrentRecord() const;
    // Output row: the value field left of its toggle, under `below`.
    void LayRow(Velkor::UICOMP* value, Velkor::UICOMP* toggle, Velkor::UICOMP* below);

    // The offsets the rotation turns: this page's own, never another
    // page's (a page without tracking point turns nothing).
    double m_referenceX = 0.0;
    double m_referenceY = 0.0;
};

} // namespace Velkor::CamUI
