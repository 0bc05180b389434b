// The files the host's file services see: whether a file exists and may be
// written, deleting and renaming one.
#pragma once

#include <string>

bool CFI_file_exists(const char* path);
bool CFI_file_writable(const char* path);
// 0 when the file was deleted, else the host's error code.
[[nodiscard]] int CFI_delete_file(const char* path);
// 0 when `from` now has the name `to` (replacing a file of that name).
[[nodiscard]] int CFI_rename_file(const char* from, const char* to);

namespace kernos {
#ifdef TESSARO_STANDIN
// Stand-in state, until the next reset.
void add_file(const std::string& path, bool writable = true);
// CFI_delete_file answers `code` for the file.
void script_delete_error(const std::string& path, int code);
#endif
} // namespace kernos
