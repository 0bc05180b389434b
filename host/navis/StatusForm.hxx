// The host's legacy parameter form: real fields made one by one
// (UI_CAM_STATUS_add_real) and shown together in one modal form
// (mtDialogExtended), which the user edits in place. What the user types
// comes from the script (navis::script_form_entry); the answer from
// standin::next_modal_answer, else OK the first time a form shows after its
// fields were made and Cancel when it shows again.
#pragma once

#include <vector>

namespace Velkor {
class PARAM;
}

struct UI_CAM_STATUS_field_s {
    double value = 0.0;
    const char* label = nullptr;
    int item = 0;
};

// Makes `field` a real field: its value, its label, the parameter object and
// index it stands for (none, -1) and the dialog item it belongs to.
void UI_CAM_STATUS_add_real(UI_CAM_STATUS_field_s* field, double value, const char* label, Velkor::PARAM* param,
                            int index, int item);
// Shows the fields; answers -2 OK, 1 to show them again, anything else to leave.
int mtDialogExtended(const char* cue, const char* title, UI_CAM_STATUS_field_s* fields, int count);

namespace navis {
#ifdef TESSARO_STANDIN
// Stand-in: what the user types into the fields of the next form, in field order.
void script_form_entry(std::vector<double> values);
#endif
} // namespace navis
