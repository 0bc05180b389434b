/*
 * Keeps two facts about selection blocks outside the blocks themselves, in maps keyed by the
 * block's address: the filter callback with its client data, and the reason of the last gesture.
 * SEL_note_gesture writes the reason that ask_last reads back. Entries stay until
 * SEL_forget_selection or a reset, so a block that goes must be forgotten, or a later block at the
 * same address would inherit them.
 */
#include "blocks/SelectionExtras.hxx"

#include <map>
#include <utility>

#include "standin/Standin.hxx"

namespace Velkor {

namespace {

struct SelectionExtrasState {
    std::map<const UICOMP_selection*, std::pair<SEL_filter_cb_t, void*>> callbacks;
    std::map<const UICOMP_selection*, int> reasons;
};

// Built on first use, so the hook below and callers in other files need no particular order of
// static initialization.
SelectionExtrasState& selectionExtras()
{
    static SelectionExtrasState state;
    return state;
}

const bool selectionExtrasResetHook = [] {
    standin::on_reset([] { selectionExtras() = SelectionExtrasState{}; });
    return true;
}();

} // namespace

void SEL_set_filter_callback(UICOMP_selection* selection, SEL_filter_cb_t callback, void* clientData)
{
    standin::record("SEL_set_filter_callback", standin::args(selection, callback != nullptr));
    if (callback)
        selectionExtras().callbacks[selection] = {callback, clientData};
    else
        selectionExtras().callbacks.erase(selection);
}

bool SEL_filter_callback_accepts(UICOMP_selection* selection, OM::tag_t tag)
{
    const auto found = selectionExtras().callbacks.find(selection);
    return found == selectionExtras().callbacks.end() || found->second.first(tag, found->second.second);
}

int UICOMP_selection::ask_last() const
{
    const auto found = selectionExtras().reasons.find(this);
    const int reason = found == selectionExtras().reasons.end() ? 0 : found->second;
    standin::record("UICOMP_selection::ask_last", standin::args(this), standin::args(reason));
    return reason;
}

void SEL_note_gesture(const UICOMP_selection* selection, int reason) { selectionExtras().reasons[selection] = reason; }

void SEL_forget_selection(const UICOMP_selection* selection)
{
    selectionExtras().callbacks.erase(selection);
    selectionExtras().reasons.erase(selection);
}

// Null and empty selections both end as tag 0 and leave `point` untouched. X is the tag's low
// byte: tag 258 (0x102) gives 2.0, as tag 2 does.
bool SEL_get_handle_location(const UICOMP_selection* selection, double point[3])
{
    const OM::tag_t first = selection ? selection->ask_object(0) : 0;
    if (first == 0)
        return false;
    // The stand-in draws the handle one unit along X per tag.
    point[0] = static_cast<double>(first & 0xFFu);
    point[1] = 0.0;
    point[2] = 0.0;
    return true;
}

} // namespace Velkor
