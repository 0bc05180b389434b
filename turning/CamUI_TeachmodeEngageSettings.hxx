// The "Engage Settings" page of teach-mode turning: the engage of the
// sub-operations that follow, one turning engage panel titled "Profiling";
// the page has no motion of its own (its Motion group is hidden).
#pragma once

#include "CamUI_TeachmodeEngageSettings_SchemaRegistrant.hxx"
#include "pathedit/CamUI_Move.hxx"

namespace Velkor::CamUI {

class TeachmodeEngageSettings : public Move {
    CAMUI_CLASS(TeachmodeEngageSettings)
public:
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    const char* ask_help_context() override;
};

} // namespace Velkor::CamUI
