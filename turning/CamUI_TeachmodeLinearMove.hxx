// The "Linear Move" page of teach-mode turning: a straight move of the tool
// to a point or to a position relative to one or two curves (to, on or past
// each, with a stock), with an optional initial retract, above and below
// the Motion group.
#pragma once

#include "CamUI_TeachmodeLinearMove_SchemaRegistrant.hxx"
#include "pathedit/CamUI_Move.hxx"

namespace Velkor::CamBuilder {
class TeachmodeLinearMove;
}

namespace Velkor::CamUI {

class TeachmodeLinearMove : public Move {
    CAMUI_CLASS(TeachmodeLinearMove)
public:
    // Shows the end point or the curves by the end position, and the
    // retract's angle and distance for a linear retract.
    virtual void UpdateVisibility();

    Velkor::OM::UpdateResult update() override;
    bool okay() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    const char* ask_help_context() override;

private:
    Velkor::CamBuilder::TeachmodeLinearMove* LinearBuilder() const;
    // Writes a curve the user picked or emptied through `operation` when it
    // differs from the one the builder holds (`held`); handled when written.
    bool WriteCurve(Velkor::UICOMP_selection* selection, int operation,
                    Velkor::OM::tag_t (Velkor::CamBuilder::TeachmodeLinearMove::*held)());
};

} // namespace Velkor::CamUI
