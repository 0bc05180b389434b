/*
 * Answers a message box with the next modal answer, -2 by default, and logs it.
 */
#include "forma/UserMessage.hxx"

#include <string>

#include "standin/Standin.hxx"

int UI_show_message(const char* message)
{
    const int answer = standin::next_modal_answer("UI_show_message", -2);
    standin::record("UI_show_message", standin::args(message), std::to_string(answer));
    return answer;
}
