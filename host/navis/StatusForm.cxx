/*
 * Fills caller-owned fields and plays the user who edits them. Fields are made first, which marks
 * the form as fresh; showing it then writes the next queued entry into them, picks an answer and
 * clears the mark. Queue and mark share one state that a reset empties.
 */
#include "navis/StatusForm.hxx"

#include <deque>
#include <string>

#include "standin/Standin.hxx"

namespace {

struct StatusFormState {
    std::deque<std::vector<double>> entries;
    bool fresh = false; // fields were made since the form last showed
};

StatusFormState& statusFormState()
{
    static StatusFormState state;
    return state;
}

const int StatusFormResetHook = [] {
    standin::on_reset([] { statusFormState() = StatusFormState{}; });
    return 0;
}();

} // namespace

void UI_CAM_STATUS_add_real(UI_CAM_STATUS_field_s* field, double value, const char* label, Velkor::PARAM* param,
                            int index, int item)
{
    standin::record("UI_CAM_STATUS_add_real", standin::args(value, label, param != nullptr, index, item));
    // Set before the null check, so even a call without a field makes the next showing count as
    // the first.
    statusFormState().fresh = true;
    if (!field)
        return;
    field->value = value;
    // Stores the pointer, not the text, so the label must outlive the field's use.
    field->label = label;
    field->item = item;
}

int mtDialogExtended(const char* cue, const char* title, UI_CAM_STATUS_field_s* fields, int count)
{
    StatusFormState& state = statusFormState();
    std::string typed;
    if (!state.entries.empty()) {
        const std::vector<double>& entry = state.entries.front();
        // Stops at the shorter side: two typed values for three fields leave the third as it was,
        // and surplus values are ignored.
        for (std::size_t i = 0; fields && i < entry.size() && i < static_cast<std::size_t>(count); ++i) {
            fields[i].value = entry[i];
            typed += (typed.empty() ? "" : " ") + standin::arg_text(entry[i]);
        }
        // One entry serves one showing, whatever the answer turns out to be.
        state.entries.pop_front();
    }
    // Shown again in one run its plain answer is Cancel: an entry the script
    // never corrects cannot hold the form open.
    const int answer = standin::next_modal_answer("mtDialogExtended", state.fresh ? -2 : -3);
    state.fresh = false;
    standin::record("mtDialogExtended", standin::args(cue, title, count, typed), std::to_string(answer));
    return answer;
}

namespace navis {
void script_form_entry(std::vector<double> values) { statusFormState().entries.push_back(std::move(values)); }
} // namespace navis
