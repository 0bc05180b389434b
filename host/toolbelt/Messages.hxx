// Host message boxes; each answers from the script, -2 (OK) by default.
#pragma once

int mtErrorDialog(const char* title, const char* const* lines, int count, int flag, const char* buttons);
int mtWarningDialog(const char* title, const char* const* lines, int count, int flag, const char* buttons);
// A warning box of `count` lines with its one button.
int mtWarningBox(const char* title, const char* const* lines, int count);
int mtInformationDialog(const char* title, const char* const* lines, int count, int flag, const char* buttons);
// A question with two answers: 1 for the first button (Yes, the default),
// 2 for the second.
int mtQuestionDialog(const char* title, const char* const* lines, int count, int flag, const char* buttons);
// A message of many lines in a scrolled list, `visible` lines at a time;
// answers from the script as the boxes above do.
int MT_message_list_dialog(const char* title, const char* const* lines, int count, int flag, const char* buttons,
                           int visible, int option);
