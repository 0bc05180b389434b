/*
 * Answers the navigator, ring, verification and refresh calls from one shared state that setters
 * change and a reset restores to its defaults. Calls are written to a log, and the user's answers
 * come from a script with a default. Rings are heap objects the caller must delete, while a
 * verification is placed in the caller's pool. The counters of rings and button presses rise and
 * fall in pairs, so 0 means balanced.
 */
#include "navis/Navigation.hxx"

#include <new>
#include <string>
#include <vector>

#include "kernos/Memory.hxx"
#include "machina/Param.hxx"
#include "machina/Setup.hxx"
#include "navis/DisplayRefresh.hxx"
#include "navis/Rings.hxx"
#include "standin/Standin.hxx"

struct UI_ONT_navigator_s {
    int id;
};

struct RING_s {
    std::vector<void*> objects;
    // May be null; deleting the ring then leaves its objects alone.
    void (*nodeDelete)(void*);
};

struct UI_VERIFY_s {
    Velkor::PARAM* operation;
};

namespace {

struct NavigationState {
    bool navigatorShown = true;
    bool verification = true;
    int toolDisplay = 0;
    int rings = 0;
    int special = 0;
};

NavigationState& navigationState()
{
    static NavigationState current;
    return current;
}

// The one navigator handed out; hiding it makes the question answer null but leaves this object as
// it is.
UI_ONT_navigator_s theNavigator{1};

const int navigationResetHook = [] {
    standin::on_reset([] { navigationState() = NavigationState{}; });
    return 0;
}();

} // namespace

UI_ONT_navigator_s* UI_CAM_ask_navigation()
{
    standin::record("UI_CAM_ask_navigation", {}, navigationState().navigatorShown ? "navigator" : "null");
    return navigationState().navigatorShown ? &theNavigator : nullptr;
}

void UI_ONT_refresh_all_trees() { standin::record("UI_ONT_refresh_all_trees"); }

void UI_ONT_make_node_visible(UI_ONT_navigator_s*, Velkor::PARAM* operation)
{
    standin::record("UI_ONT_make_node_visible", standin::args(operation));
}

RING_s* RING_create_private(void (*nodeDelete)(void*))
{
    standin::record("RING_create_private");
    ++navigationState().rings;
    return new RING_s{{}, nodeDelete};
}

void RING_insert_after(RING_s* ring, void* object)
{
    standin::record("RING_insert_after");
    // Objects are appended, so they keep the order of insertion; a null ring is ignored, though
    // the call is still recorded.
    if (ring)
        ring->objects.push_back(object);
}

void RING_delete(RING_s* ring)
{
    standin::record("RING_delete");
    if (!ring)
        return;
    // The objects go first, in insertion order, while the ring that lists them still exists.
    if (ring->nodeDelete)
        for (void* object : ring->objects)
            ring->nodeDelete(object);
    --navigationState().rings;
    delete ring;
}

int RING_count(const RING_s* ring) { return ring ? static_cast<int>(ring->objects.size()) : 0; }

void* RING_ask_nth(const RING_s* ring, int index)
{
    // Counts from 0: a ring of 3 answers indexes 0 to 2, and gives null for -1 or 3, as a null
    // ring does.
    return ring && index >= 0 && index < RING_count(ring) ? ring->objects[static_cast<std::size_t>(index)] : nullptr;
}

int UI_OPER_confirm_edit_toolpath(RING_s* ring, int mode)
{
    int answer = standin::next_modal_answer("confirm edit toolpath", -5);
    standin::record("UI_OPER_confirm_edit_toolpath",
                    standin::args(ring ? static_cast<int>(ring->objects.size()) : 0, mode), std::to_string(answer));
    return answer;
}

int UI_OPER_ask_generate_ok(UI_PARAM_s*)
{
    int answer = standin::next_answer("generate check", 1);
    standin::record("UI_OPER_ask_generate_ok", {}, std::to_string(answer));
    return answer;
}

void UI_OPER_replay_tool_path(UI_PARAM_s*)
{
    // Recorded before the scripted raise, so the log also holds a replay that raises.
    standin::record("UI_OPER_replay_tool_path");
    machina::raise_scripted("replay");
}

namespace {
// The verification answers no code: its calls can only raise.
const standin::RaisingCalls verificationRaisingCalls{"UI_VERIFY_create", "UI_VERIFY_set_operation", "UI_VERIFY_run",
                                                     "UI_VERIFY_close"};
} // namespace

UI_VERIFY_s* UI_VERIFY_create(CMEM_pool_s* pool)
{
    // There is no code to return, so a scripted failure can only show as a raise; coming first, it
    // then skips the record and the allocation.
    static_cast<void>(standin::scripted_failure("UI_VERIFY_create"));
    standin::record("UI_VERIFY_create", {}, navigationState().verification ? "verification" : "null");
    if (!navigationState().verification)
        return nullptr;
    // The object is built in pool memory, so it must not be deleted; when the pool gives no memory
    // the answer is null.
    void* memory = CMEM_private_alloc_in_pool(pool, sizeof(UI_VERIFY_s));
    return memory ? new (memory) UI_VERIFY_s{nullptr} : nullptr;
}

void UI_VERIFY_set_operation(UI_VERIFY_s* verify, Velkor::PARAM* operation)
{
    static_cast<void>(standin::scripted_failure("UI_VERIFY_set_operation", standin::args(operation)));
    standin::record("UI_VERIFY_set_operation", standin::args(operation));
    if (verify)
        verify->operation = operation;
}

void UI_VERIFY_run(UI_VERIFY_s* verify)
{
    // A null verification is logged with a null operation rather than read.
    static_cast<void>(standin::scripted_failure("UI_VERIFY_run", standin::args(verify ? verify->operation : nullptr)));
    standin::record("UI_VERIFY_run", standin::args(verify ? verify->operation : nullptr));
}

void UI_VERIFY_close(UI_VERIFY_s*)
{
    // Closing releases nothing: the memory stays with the pool.
    static_cast<void>(standin::scripted_failure("UI_VERIFY_close"));
    standin::record("UI_VERIFY_close");
}

void DSS_REFRSH_refresh_display()
{
    // The refresh is logged before the callbacks run, so what they record follows it.
    standin::record("DSS_REFRSH_refresh_display");
    navis::run_refresh_callbacks();
}

void UPDATE_do_update_hidden() { standin::record("UPDATE_do_update_hidden"); }

void vqUIbeginSpecial()
{
    standin::record("vqUIbeginSpecial");
    // A depth, not a total: two begins and one end leave 1.
    ++navigationState().special;
}

void vqUIendSpecial()
{
    standin::record("vqUIendSpecial");
    --navigationState().special;
}

int CCD_ask_ged_tool_display_mode()
{
    standin::record("CCD_ask_ged_tool_display_mode", {}, std::to_string(navigationState().toolDisplay));
    return navigationState().toolDisplay;
}

namespace navis {
void set_navigator_shown(bool shown) { navigationState().navigatorShown = shown; }
void set_verification_available(bool available) { navigationState().verification = available; }
void set_tool_display_default(int mode) { navigationState().toolDisplay = mode; }
int live_rings() { return navigationState().rings; }
int special_depth() { return navigationState().special; }
} // namespace navis
