// "Start Point" of blade and blend finishing: "Leading Edge" or "Trailing
// Edge", offered as the sides to cut and the cut direction allow. A start
// point no longer offered gives way to the other, journalled.
#pragma once

#include "CamUI_BladeStartPoint_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class BladeStartPoint : public SCDriveMethodCi {
    CAMUI_CLASS(BladeStartPoint)
public:
    enum Start : int { LeadingEdgeStart = 0, TrailingEdgeStart = 1 };

    // With a builder that holds its parameter object: keep it, make "Start
    // Point", init on the parameter object, post_init.
    void InitCreate(Velkor::CamBuilder::BladeStartPoint* builder);

    virtual void SetOptionVisibility(int option, bool visible);
    // The start points sides to cut `sides` and cut direction `direction` allow.
    virtual void SetOptionsVisibility(int sides, int direction);

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetStartPointComp() const { return m_startPoint; }
};

} // namespace Velkor::CamUI
