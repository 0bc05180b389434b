// "Find Corners" of the flow cut ("Within Cut Area" or "Include Adjacent
// Part"), bound to the operation's milling cut parameters. A drive-method
// panel: the surface-contour dialog refreshes its items after a change.
#pragma once

#include "CamUI_CornerFindingOptions_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class CornerFindingOptions : public SCDriveMethodCi {
    CAMUI_CLASS(CornerFindingOptions)
public:
    // Only cut parameters that hold their parameter object: keep them, init
    // on the object, post_init; else the panel stays empty.
    void InitCreate(Velkor::CamBuilder::MillCutParameters* cut);

    // Shown while the cut parameters hold a parameter object.
    void SetCompSensitivity() override;
    // Takes the picture of `widget`'s choice and has the dialog show it.
    virtual void UpdateImage(Velkor::OM::Object* widget);

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetFindCornersComp() const { return m_cornerFindingOptions; }
};

} // namespace Velkor::CamUI
