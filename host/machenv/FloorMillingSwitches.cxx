/*
 * Holds two preview switches in one static state and answers the user-controlled message from the
 * script. The setters change the state, the two queries read and record it, and a reset puts both
 * switches back to false.
 */
#include "machenv/FloorMillingSwitches.hxx"

#include "standin/Standin.hxx"

namespace {

struct FloorMillingSwitchState {
    bool previewDisabled = false;
    bool initialPreview = false;
};

FloorMillingSwitchState& floorMillingSwitches()
{
    static FloorMillingSwitchState state;
    return state;
}

// Replacing the whole struct means a switch added to it is reset too, provided it has a default
// initialiser.
const int FloorMillingSwitchesResetHook = [] {
    standin::on_reset([] { floorMillingSwitches() = FloorMillingSwitchState{}; });
    return 0;
}();

} // namespace

bool CAM_env_disable_simp_mill_preview()
{
    const bool disabled = floorMillingSwitches().previewDisabled;
    standin::record("CAM_env_disable_simp_mill_preview", {}, standin::arg_text(disabled));
    return disabled;
}

bool CCD_ask_floor_wall_mill_initial_preview_value()
{
    const bool on = floorMillingSwitches().initialPreview;
    standin::record("CCD_ask_floor_wall_mill_initial_preview_value", {}, standin::arg_text(on));
    return on;
}

// The kind, texts and flags are recorded without influencing the answer, which comes from the
// script with -2 passed as the fallback.
int MT_user_controlled_message(const char* id, int kind, const char* title, const char* text, int flagA, int flagB)
{
    const int answer = standin::next_modal_answer("MT_user_controlled_message", -2);
    standin::record("MT_user_controlled_message", standin::args(id, kind, title, text, flagA, flagB),
                    std::to_string(answer));
    return answer;
}

namespace machenv {
void set_simp_mill_preview_disabled(bool disabled) { floorMillingSwitches().previewDisabled = disabled; }
void set_floor_wall_initial_preview(bool on) { floorMillingSwitches().initialPreview = on; }
} // namespace machenv
