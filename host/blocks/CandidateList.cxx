/*
 * Runs a pick in the graphics window through a callback kept per selection block. The pick starts
 * as a list holding one object, the block's callback edits that list through the add and remove
 * calls, and the block then tries what is left from front to back. The list lives on the stack of
 * the pick, so a callback must not keep its pointer. Callbacks are shared by all blocks in one map
 * and go away on a reset.
 */
#include "blocks/CandidateList.hxx"

#include <algorithm>
#include <map>
#include <utility>

#include "frameset/Widgets.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace {

// By the block's tag, which no later block takes over.
std::map<Velkor::OM::tag_t, std::pair<SEL_cand_list_cb_t, void*>>& candidateCallbacks()
{
    // Built on first use, so a caller that runs during static initialisation still finds a
    // finished map.
    static std::map<Velkor::OM::tag_t, std::pair<SEL_cand_list_cb_t, void*>> callbacks;
    return callbacks;
}

const bool candidateCallbacksResetHook = [] {
    standin::on_reset([] { candidateCallbacks().clear(); });
    return true;
}();

std::string candidate_list_text(const SEL_cand_list_s& candidates)
{
    std::string text;
    for (Velkor::OM::tag_t object : candidates.objects)
        text += (text.empty() ? "" : " ") + std::to_string(object);
    return text;
}

} // namespace

void SEL_register_cand_list_cb(Velkor::UICOMP_selection* selection, SEL_cand_list_cb_t callback, void* clientData)
{
    standin::record("SEL_register_cand_list_cb", standin::args(selection, callback != nullptr));
    if (!selection)
        return;
    // A tag maps to one pair, so registering again replaces both the callback and its client data.
    if (callback)
        candidateCallbacks()[OM_ask_object_tag(selection)] = {callback, clientData};
    else
        candidateCallbacks().erase(OM_ask_object_tag(selection));
}

int SEL_cand_list_ask_count(const SEL_cand_list_s* candidates)
{
    return candidates ? static_cast<int>(candidates->objects.size()) : 0;
}

Velkor::OM::tag_t SEL_cand_list_ask_object(const SEL_cand_list_s* candidates, int index)
{
    // A null list counts 0, so the range test also guards the pointer: for index 0 it asks 0 < 0,
    // and the answer is tag 0.
    return index >= 0 && index < SEL_cand_list_ask_count(candidates)
               ? candidates->objects[static_cast<std::size_t>(index)]
               : 0;
}

bool SEL_cand_list_contains(const SEL_cand_list_s* candidates, Velkor::OM::tag_t object)
{
    return candidates && std::find(candidates->objects.begin(), candidates->objects.end(), object) !=
                             candidates->objects.end();
}

void SEL_cand_list_add(SEL_cand_list_s* candidates, Velkor::OM::tag_t object)
{
    standin::record("SEL_cand_list_add", standin::args(object));
    // Tag 0 is never listed, and adding 7 to {5, 7} leaves the list and its order as they are.
    if (candidates && object && !SEL_cand_list_contains(candidates, object))
        candidates->objects.push_back(object);
}

void SEL_cand_list_remove(SEL_cand_list_s* candidates, Velkor::OM::tag_t object)
{
    standin::record("SEL_cand_list_remove", standin::args(object));
    if (candidates)
        std::erase(candidates->objects, object);
}

namespace blocks {

bool user_pick_candidate(Velkor::UICOMP_selection* selection, Velkor::OM::tag_t object)
{
    if (!selection || !selection->is_visible() || !selection->is_sensitive() || !object)
        return false;
    // Focus moves before the callback runs, so the callback finds the block already active.
    if (frameset::keyboard_focus() != selection)
        frameset::user_focuses(selection);
    SEL_cand_list_s candidates{{object}};
    const auto found = candidateCallbacks().find(OM_ask_object_tag(selection));
    if (found != candidateCallbacks().end())
        found->second.first(&candidates, found->second.second);
    // Logged after the callback, so the record shows the edited list.
    standin::record("SEL_candidates", standin::args(selection), candidate_list_text(candidates));
    for (Velkor::OM::tag_t candidate : candidates.objects) {
        // A block that filters by entity triples takes what they list.
        bool takes = selection->accepts(candidate);
        // When accepts says no but the block has triples, the answer starts as true and filter may
        // turn it to false.
        if (!takes && !selection->filter_triples().empty()) {
            takes = true;
            selection->filter(candidate, &takes);
        }
        // A candidate that passes here can still be refused by the pick itself; the loop then goes
        // on to the next one.
        if (takes && selection->user_pick_object(candidate))
            return true;
    }
    return false;
}

} // namespace blocks
