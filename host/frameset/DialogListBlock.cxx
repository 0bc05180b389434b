/*
 * Keeps one list block state for the whole process: the setters record which dialog was passed but
 * write to the same state. UIFW_dialog_ask_list_block_state does not read it and returns the next
 * scripted answer instead.
 */
#include "frameset/DialogListBlock.hxx"

#include "frameset/UICOMP.hxx"
#include "standin/Standin.hxx"

namespace {

frameset::ListBlockState& dialog_list_block()
{
    static frameset::ListBlockState state;
    return state;
}

// The variable exists only so that its initialiser registers the reset, which puts every field
// back to its default.
const int dialogListBlockReset = [] {
    standin::on_reset([] { dialog_list_block() = frameset::ListBlockState{}; });
    return 0;
}();

} // namespace

void UIFW_dialog_show_list_block(Velkor::UICOMP* dialog, bool shown)
{
    standin::record("UIFW_dialog_show_list_block", standin::args(dialog, shown));
    dialog_list_block().shown = shown;
}

void UIFW_dialog_expand_list_block(Velkor::UICOMP* dialog, bool expanded)
{
    standin::record("UIFW_dialog_expand_list_block", standin::args(dialog, expanded));
    dialog_list_block().expanded = expanded;
}

void UIFW_dialog_set_list_block_mode(Velkor::UICOMP* dialog, bool mode)
{
    standin::record("UIFW_dialog_set_list_block_mode", standin::args(dialog, mode));
    dialog_list_block().mode = mode;
    // Counts calls, not changes: setting the same mode twice gives 2.
    ++dialog_list_block().modeSets;
}

int UIFW_dialog_ask_list_block_state(Velkor::UICOMP* dialog)
{
    const int state = standin::next_answer("UIFW_dialog_ask_list_block_state", 0);
    standin::record("UIFW_dialog_ask_list_block_state", standin::args(dialog), std::to_string(state));
    return state;
}

namespace frameset {
const ListBlockState& list_block_state() { return dialog_list_block(); }
} // namespace frameset
