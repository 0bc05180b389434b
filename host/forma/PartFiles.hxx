// The host's file selection box and its quiet part loader, the one way a
// part file that the user names is opened.
#pragma once

#include <string>
#include <vector>

#include "kernos/OM.hxx"

// Asks for a file name; 0 when the user chose OK, else the button pressed.
// `name` receives at most `size` - 1 characters.
[[nodiscard]] int UI_file_box(const char* cue, const char* title, const char* filter, char* name, int size);
// Loads a part without output to the user; 0 on success.
[[nodiscard]] int BASE_open_part_quietly(const char* fileName);
// File names of the parts loaded in the session, in session order.
std::vector<std::string> BASE_ask_loaded_parts();

// The part dialog: 1 Cancel; 2 and 3 a part file chosen (its name in `name`,
// at least PART_file_name_size bytes); 4 the caller is to run its own box.
constexpr int PART_file_name_size = 256;
[[nodiscard]] int REPLACE_open_part_file_dialog(const char* title, char* name, int mode);
#ifdef TESSARO_STANDIN
// The tag of a loaded part file (0: not loaded) and its file name ("": none).
Velkor::OM::tag_t PART_ask_loaded_part(const char* fileName);
std::string PART_ask_part_file_name(Velkor::OM::tag_t part);
#endif
constexpr int PART_delete_part_reason = 2;
// Unloads one part; 0 on success.
[[nodiscard]] int PART_unload_single_part(Velkor::OM::tag_t part, int reason);

namespace forma {

#ifdef TESSARO_STANDIN
// Stand-in: the file box's next answer (button and name) and which names load.
void script_file_box(int button, const std::string& name);
void set_loadable(const std::string& fileName, bool loadable);
// The part dialog's next answer and name (plain default: 1, Cancel).
void script_part_file_dialog(int answer, const std::string& name);
// A loadable part file with a tag of its own; `manufacturing`: it has a setup.
Velkor::OM::tag_t add_part_file(const std::string& fileName, bool manufacturing);
bool has_manufacturing(Velkor::OM::tag_t part);
#endif

} // namespace forma
