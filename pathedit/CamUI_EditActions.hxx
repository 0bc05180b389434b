// The edit actions on the navigator's selected sub-operations. Only what the
// operation dialog uses is here so far.
#pragma once

#include "CamUI_EditActions_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class EditActions : public Velkor::UICOMP {
    CAMUI_CLASS(EditActions)
public:
    // `toolPath`: what the actions will edit; no action uses it yet.
    void InitCreate(Velkor::OM::MethodicObject* toolPath, ISubopNavigation* navigation);
    // Takes the navigator's selection while it is active; else the actions are insensitive.
    virtual void SetActionsFromNavigator();

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
};

} // namespace Velkor::CamUI
