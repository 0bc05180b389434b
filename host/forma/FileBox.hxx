// The host's file selection box by file type: the path it starts from and
// the one the user chose share one buffer.
#pragma once

#include <string>

#include "forma/PartFiles.hxx"

// 0 when the user chose OK (the path is in `name`, which holds
// PART_file_name_size bytes), else 1; a Cancel leaves the buffer as it was.
[[nodiscard]] int BUI_create_filebox(int type, const char* prompt, const char* title, char* name);

namespace forma {
#ifdef TESSARO_STANDIN
// Stand-in: the next answers of the box, in order (plain default: Cancel).
void script_filebox(bool ok, const std::string& path);
#endif
} // namespace forma
