// The "Path Display Colors" dialog: the colour of each motion type of a path,
// and one common colour that can be given to all of them.
#pragma once

#include "CamUI_PathDisplayColors_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class PathDisplayColors : public Velkor::UICOMP {
    CAMUI_CLASS(PathDisplayColors)
public:
    // Hides the pickers of motions the builder's method or operation does not have.
    virtual void UpdateVisibility();

    void set_default_configuration() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    Velkor::OM::UpdateResult update() override;

private:
    // The help context this dialog pushed, popped again when it closes.
    bool m_helpContextPushed = false;
};

} // namespace Velkor::CamUI
