/*
 * Answers for the host's environment, debug flags and locale from one shared state, which the
 * kernos setters fill and a reset empties, and reads text files line by line. A variable is looked
 * up among the overrides first and then in the process; text is converted to Latin-1 only while
 * that encoding is set. A file goes from CFI_open_file through repeated CFI_read_line calls to
 * CFI_close_file, which ends the handle. The file name functions edit the caller's buffer in
 * place.
 */
#include "kernos/System.hxx"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "kernos/Control.hxx"
#include "kernos/Memory.hxx"
#include "kernos/UString.hxx"
#include "standin/Standin.hxx"

namespace {

struct SystemState {
    // An entry without a value hides the process's variable of that name; a name without an entry
    // falls through to getenv.
    std::map<std::string, std::optional<std::string>> env;
    std::set<std::string> flags;
    bool latin1 = false;
};

SystemState& sys()
{
    // Built on the first call, so code that runs during static initialisation can use it.
    static SystemState state;
    return state;
}

// Exists for its initialiser, which registers the reset at start-up.
const int systemResetHook = [] {
    standin::on_reset([] { sys() = SystemState{}; });
    return 0;
}();

} // namespace

namespace kernos {
void set_env(const std::string& name, const std::string& value) { sys().env[name] = value; }
// Erasing the entry instead would let the process's own value show again.
void unset_env(const std::string& name) { sys().env[name] = std::nullopt; }
void set_debug_flag(const std::string& name, bool on)
{
    if (on)
        sys().flags.insert(name);
    else
        sys().flags.erase(name);
}
} // namespace kernos

namespace kernos {
// Only this exact spelling turns the conversion on; with another name texts stay in UTF-8.
void set_locale_encoding(const std::string& encoding) { sys().latin1 = encoding == "ISO-8859-1"; }
} // namespace kernos

namespace {

// UTF-8 to Latin-1: two-byte sequences up to U+00FF keep their character,
// anything else becomes '?'.
std::string to_latin1(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            out += static_cast<char>(byte);
            continue;
        }
        // The lead byte tells the length of the sequence; a stray continuation byte (0x80 to 0xBF)
        // counts as one byte and gives one '?'.
        std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        // Lead bytes 0xC2 and 0xC3 cover U+0080 to U+00FF; the second byte must exist and have the
        // form 10xxxxxx.
        const bool latin = length == 2 && byte >= 0xC2 && byte <= 0xC3 && i + 1 < text.size() &&
                           (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80;
        // Bytes C3 A9 give (3 << 6) | 0x29 = 0xE9, the Latin-1 code of U+00E9.
        if (latin)
            out += static_cast<char>(((byte & 0x03) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F));
        else
            out += '?';
        // Skips the rest of the sequence, cut to what the text still holds; the loop's ++i makes
        // the last step. A three-byte character adds 2 here and so leaves a single '?'.
        i += std::min(length, text.size() - i) - 1;
    }
    return out;
}

} // namespace

char* TEXT_to_locale(const char* text)
{
    standin::record("TEXT_to_locale", standin::args(text));
    if (!text)
        return nullptr;
    const std::string converted = sys().latin1 ? to_latin1(text) : std::string(text);
    auto* copy = static_cast<char*>(SM_alloc(converted.size() + 1));
    std::memcpy(copy, converted.c_str(), converted.size() + 1);
    return copy;
}

Velkor::UString::UString(const char* text) : m_text(text ? text : "") {}

const char* Velkor::UString::to_locale() const
{
    standin::record("UString::to_locale", standin::args(m_text));
    // Kept in the member so that the returned pointer outlasts the call; the next to_locale on
    // this string rewrites it.
    m_locale = sys().latin1 ? to_latin1(m_text) : m_text;
    return m_locale.c_str();
}

const char* nat110(const char* text)
{
    standin::record("nat110", standin::args(text));
    return text;
}

namespace {

// An override of the variable, else the process's; null when it is not set.
const char* env_value(const char* name)
{
    if (!name)
        return nullptr;
    auto found = sys().env.find(name);
    if (found == sys().env.end())
        return std::getenv(name);
    // The pointer leads into the stored override, so changing that override or a reset can end it.
    return found->second ? found->second->c_str() : nullptr;
}

} // namespace

const char* ENV_translate_variable(const char* name)
{
    const char* value = env_value(name);
    standin::record("ENV_translate_variable", standin::args(name), standin::arg_text(value));
    return value;
}

Velkor::System::EnvironmentVariable::EnvironmentVariable(const char* name)
{
    const char* value = env_value(name);
    // An empty value and exactly "0" count as off; "00" or "no" counts as on.
    m_enabled = value && *value && std::string(value) != "0";
    standin::record("System::EnvironmentVariable", standin::args(name), standin::arg_text(m_enabled));
}

int RDEBUG_ask_flag(const char* name, int level)
{
    // The level only has to be above 0: a set flag answers 1 at level 1 as at level 5, and 0 at
    // level 0.
    const int on = name && level > 0 && sys().flags.count(name) ? 1 : 0;
    standin::record("RDEBUG_ask_flag", standin::args(name, level), std::to_string(on));
    return on;
}

struct CFI_file_s {
    std::FILE* stream;
};

int CFI_open_file(const char* name, int mode, int recordLength, int kind, CFI_file_s** file)
{
    // A mode other than 1 or a null name opens nothing and ends in status 1; record length and
    // kind are only logged.
    std::FILE* stream = name && mode == 1 ? std::fopen(name, "r") : nullptr;
    if (file)
        *file = stream ? new CFI_file_s{stream} : nullptr;
    const int status = stream ? 0 : 1;
    standin::record("CFI_open_file", standin::args(name, mode, recordLength, kind), std::to_string(status));
    return status;
}

int CFI_read_line(CFI_file_s* file, char** line)
{
    std::string text;
    int character = EOF;
    while (file && (character = std::fgetc(file->stream)) != EOF && character != '\n')
        text.push_back(static_cast<char>(character));
    // An empty line counts as read because the loop stopped at its newline, and a last line
    // without a newline because it left text. Only the end of the file with nothing before it
    // answers 1.
    const bool read = file && (character != EOF || !text.empty());
    // The newline is not stored. SM_realloc may move the block, so a pointer kept from an earlier
    // line can dangle.
    if (read && line) {
        *line = static_cast<char*>(SM_realloc(*line, text.size() + 1));
        std::memcpy(*line, text.c_str(), text.size() + 1);
    }
    standin::record("CFI_read_line", {}, read ? "0" : "1");
    return read ? 0 : 1;
}

int CFI_close_file(CFI_file_s* file, int flag)
{
    standin::record("CFI_close_file", standin::args(flag));
    if (!file)
        return 1;
    // The stream is closed before the handle that holds it is freed; the caller's pointer is dead
    // afterwards.
    std::fclose(file->stream);
    delete file;
    return 0;
}

int CFI_remove_extension(char* leaf, bool allExtensions)
{
    if (!leaf) {
        standin::record("CFI_remove_extension", standin::args(leaf, allExtensions), "1");
        return 1;
    }
    // Copied before the cut, since the record shows both the given name and what is left.
    const std::string given = leaf;
    // "a.b.c" becomes "a" with all extensions cut and "a.b" with one. A name such as ".x" becomes
    // empty, which gives status 1.
    if (char* dot = allExtensions ? std::strchr(leaf, '.') : std::strrchr(leaf, '.'))
        *dot = '\0';
    const int status = *leaf ? 0 : 1;
    standin::record("CFI_remove_extension", standin::args(given, allExtensions),
                    std::to_string(status) + " " + standin::arg_text(leaf));
    return status;
}

bool CFI_append_delimiter(char* path, int size)
{
    standin::record("CFI_append_delimiter", standin::args(path));
    if (!path || size <= 0)
        return false;
    std::size_t length = std::strlen(path);
    // An empty path does not count as ending with the delimiter; it becomes "/" when the buffer
    // has two bytes.
    if (length > 0 && path[length - 1] == '/')
        return true;
    // The delimiter and the terminator both need room: a path of 6 characters fits a buffer of 8,
    // not of 7.
    if (length + 2 > static_cast<std::size_t>(size))
        return false;
    path[length] = '/';
    path[length + 1] = '\0';
    return true;
}
