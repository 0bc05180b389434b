// A one-line message to the user, shown by the host's UI in a box with OK.
#pragma once

// Answers the user's answer (-2 OK); the script may give another.
int UI_show_message(const char* message);
