// The host's file selection box by file type: the path it starts from and
// the one the user chose share one buffer.
#pragma once

#include <string>

#include "forma/PartFiles.hxx"

// 0 when the user chose OK (the path is in `name`, which holds
// PART_file_name_size bytes), else 1; a Cancel leaves the buffer as it was.
[[nodiscard]] int BUI_create_filebox(int type, const char* prompt, const char* title, char* name);
// The folder of `path` (without its last separator) into `directory`, which
// holds PART_file_name_size bytes.
void bui_Util_ExtractDirName(const char* path, char* directory);
// The folder the box of file type `type` opens in, and the folder of its filter.
void bui_Util_SetDFRPath(int type, const char* directory);
void bui_Util_SetDFRFilterPath(int type, const char* directory);

namespace forma {
#ifdef TESSARO_STANDIN
// Stand-in: the next answers of the box, in order (plain default: Cancel).
void script_filebox(bool ok, const std::string& path);
#endif
} // namespace forma
