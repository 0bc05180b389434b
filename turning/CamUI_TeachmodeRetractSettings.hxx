// The "Retract Settings" page of teach-mode turning: the retract of the
// sub-operations that follow, one turning retract panel titled "Profiling";
// the page has no motion of its own (its Motion group is hidden).
#pragma once

#include "CamUI_TeachmodeRetractSettings_SchemaRegistrant.hxx"
#include "pathedit/CamUI_Move.hxx"

namespace Velkor::CamUI {

class TeachmodeRetractSettings : public Move {
    CAMUI_CLASS(TeachmodeRetractSettings)
public:
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    const char* ask_help_context() override;
};

} // namespace Velkor::CamUI
