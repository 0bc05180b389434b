// The host's file selection box and its quiet part loader, the one way a
// part file that the user names is opened.
#pragma once

#include <string>
#include <vector>

// Asks for a file name; 0 when the user chose OK, else the button pressed.
// `name` receives at most `size` - 1 characters.
int UI_file_box(const char* cue, const char* title, const char* filter, char* name, int size);
// Loads a part without output to the user; 0 on success.
int BASE_open_part_quietly(const char* fileName);
// File names of the parts loaded in the session, in session order.
std::vector<std::string> BASE_ask_loaded_parts();

namespace forma {

// Stand-in: the file box's next answer (button and name) and which names load.
void script_file_box(int button, const std::string& name);
void set_loadable(const std::string& fileName, bool loadable);

} // namespace forma
