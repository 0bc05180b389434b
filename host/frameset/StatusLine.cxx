/*
 * Holds one process-wide record of the message code, its text and the prompt. The setters log each
 * call and overwrite their own part, and the frameset functions read the record back.
 */
#include "frameset/StatusLine.hxx"

#include "standin/Standin.hxx"

namespace {

struct StatusLineState {
    int code = 0;
    std::string text;
    std::string prompt;
};

StatusLineState& status_line()
{
    static StatusLineState state;
    return state;
}

const bool statusLineReset = [] {
    // A reset assigns a fresh record, so code 0 and both empty texts come back together.
    standin::on_reset([] { status_line() = StatusLineState{}; });
    return true;
}();

} // namespace

void UIFW_set_status_message(Velkor::UIFW* uifw, int code, const char* text)
{
    standin::record("UIFW_set_status_message", standin::args(uifw != nullptr, code, text ? text : ""));
    status_line().code = code;
    status_line().text = text ? text : "";
}

void mtPromptArea(const char* prompt)
{
    standin::record("mtPromptArea", standin::args(prompt ? prompt : ""));
    status_line().prompt = prompt ? prompt : "";
}

namespace frameset {
int status_code() { return status_line().code; }
const std::string& status_text() { return status_line().text; }
const std::string& prompt_text() { return status_line().prompt; }
} // namespace frameset
