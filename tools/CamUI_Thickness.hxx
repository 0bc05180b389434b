// A tool's thickness field, which nothing in the library makes: one inheritable field, shown as one dialog item.
#pragma once

#include "CamUI_Thickness_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class Thickness : public Velkor::UICOMP {
    CAMUI_CLASS(Thickness)
public:
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    InheritableDouble* GetField() const { return m_tlThickness; }
};

} // namespace Velkor::CamUI
