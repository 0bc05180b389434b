/*
 * Turns each message box into a recorded call and a scripted answer, with no window shown. The
 * public functions differ in the name they record, the flag they pass and the default answer;
 * message does the rest. The button captions do not affect the result.
 */
#include "toolbelt/Messages.hxx"

#include <string>

#include "standin/Standin.hxx"

namespace {

int message(const char* call, const char* title, const char* const* lines, int count, int flag, int fallback = -2)
{
    std::string text;
    // Lines "a" and "b" become "a | b". A null line adds empty text but keeps its separator, and a
    // null array gives empty text whatever the count.
    for (int i = 0; lines && i < count; ++i)
        text += (i ? " | " : "") + std::string(lines[i] ? lines[i] : "");
    int answer = standin::next_modal_answer("message box", fallback);
    standin::record(call, standin::args(title, text, count, flag), std::to_string(answer));
    return answer;
}

} // namespace

int mtErrorDialog(const char* title, const char* const* lines, int count, int flag, const char*)
{
    return message("mtErrorDialog", title, lines, count, flag);
}

int mtWarningDialog(const char* title, const char* const* lines, int count, int flag, const char*)
{
    return message("mtWarningDialog", title, lines, count, flag);
}

int mtWarningBox(const char* title, const char* const* lines, int count)
{
    return message("mtWarningBox", title, lines, count, 0);
}

int mtInformationDialog(const char* title, const char* const* lines, int count, int flag, const char*)
{
    return message("mtInformationDialog", title, lines, count, flag);
}

int mtQuestionDialog(const char* title, const char* const* lines, int count, int flag, const char*)
{
    // The default here is 1 instead of the -2 of the other boxes.
    return message("mtQuestionDialog", title, lines, count, flag, 1);
}

int MT_message_list_dialog(const char* title, const char* const* lines, int count, int flag, const char*, int visible,
                           int option)
{
    // Recorded as an entry of its own, ahead of the answer, because message takes no view
    // settings.
    standin::record("MT_message_list_dialog.view", standin::args(visible, option));
    return message("MT_message_list_dialog", title, lines, count, flag);
}
