/*
 * Answers the group calls and the state queries of the legacy UI object from scripted values. The
 * four group calls share one helper that looks up an error first, then an answer, logs the outcome
 * and raises the error if there is one. State queries read a separate map that set_ui_state fills
 * and a reset empties.
 */
#include "navis/OptimizeTraverseUi.hxx"

#include <map>
#include <string>

#include "kernos/Error.hxx"
#include "standin/Standin.hxx"

namespace {

std::map<int, bool>& optimizeUiStates()
{
    static std::map<int, bool> states;
    return states;
}

const int optimizeTraverseUiReset = [] {
    standin::on_reset([] { optimizeUiStates().clear(); });
    return 0;
}();

int OptimizeGroupCall(const char* call, const char* action, UI_PARAM_s* ui)
{
    const std::string name = std::string("optimization group ") + action;
    // A scripted error wins: with 5 under "optimization group replay error" the plain answer is
    // not asked for, "error 5" is logged, and only then is 5 raised, so the log keeps the failed
    // call.
    const int raised = standin::next_answer(name + " error", 0);
    const int answer = raised ? 0 : standin::next_answer(name, 0);
    standin::record(call, standin::args(static_cast<const void*>(ui)),
                    raised ? "error " + std::to_string(raised) : std::to_string(answer));
    if (raised)
        ERROR_raise(__FILE__, __LINE__, raised, "%s failed", call);
    return answer;
}

} // namespace

void UI_NCOPTIM__generate(UI_PARAM_s* ui)
{
    static_cast<void>(OptimizeGroupCall("UI_NCOPTIM__generate", "generate", ui));
}
int UI_NCOPTIM__replay(UI_PARAM_s* ui) { return OptimizeGroupCall("UI_NCOPTIM__replay", "replay", ui); }
int UI_NCOPTIM__verify(UI_PARAM_s* ui) { return OptimizeGroupCall("UI_NCOPTIM__verify", "verify", ui); }
void UI_NCOPTIM__list(UI_PARAM_s* ui) { static_cast<void>(OptimizeGroupCall("UI_NCOPTIM__list", "list", ui)); }

bool UI_PARAM_ask_state(UI_PARAM_s* ui, int operation)
{
    // Looks up with find because operator[] would add an entry for every number asked. The UI
    // object is only logged and plays no part in the key.
    const auto found = optimizeUiStates().find(operation);
    const bool answer = found != optimizeUiStates().end() && found->second;
    standin::record("UI_PARAM_ask_state", standin::args(static_cast<const void*>(ui), operation),
                    standin::arg_text(answer));
    return answer;
}

namespace navis {
void set_ui_state(int operation, bool answer) { optimizeUiStates()[operation] = answer; }
} // namespace navis
