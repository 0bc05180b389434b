// Host system services: translation, environment, debug flags, file names.
#pragma once

const char* nat110(const char* text);
// `text` (the host's own UTF-8) in the locale's encoding, in memory the caller
// frees with SM_free; null without a text.
char* TEXT_to_locale(const char* text);
// The value of a host environment variable, or null when it is not set.
const char* ENV_translate_variable(const char* name);
namespace Velkor::System {
// A host environment variable, read when made.
class EnvironmentVariable {
public:
    explicit EnvironmentVariable(const char* name);
    // Whether it is set to something other than nothing or "0".
    bool IsEnabled() const { return m_enabled; }

private:
    bool m_enabled = false;
};
} // namespace Velkor::System
// A run-time debug flag asked at `level`: 1 when it is set, else 0.
int RDEBUG_ask_flag(const char* name, int level);
// Appends the host's path delimiter unless the path ends with one; false when
// the buffer of `size` bytes has no room.
[[nodiscard]] bool CFI_append_delimiter(char* path, int size);
// A text file opened by CFI_open_file.
struct CFI_file_s;
// Opens the file `name` (mode 1 reads) with the record length and file kind
// given; 0 when it is open, with the handle in `file`.
[[nodiscard]] int CFI_open_file(const char* name, int mode, int recordLength, int kind, CFI_file_s** file);
// Reads the next line into `*line` (host memory, grown as needed; the caller
// frees the last buffer with SM_free); 0 when a line was read.
[[nodiscard]] int CFI_read_line(CFI_file_s* file, char** line);
[[nodiscard]] int CFI_close_file(CFI_file_s* file, int flag);
// Cuts a file name's extensions (`allExtensions`) or its last one off, in
// place. Answers 0, non-zero when nothing is left.
[[nodiscard]] int CFI_remove_extension(char* leaf, bool allExtensions);
