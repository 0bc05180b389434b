/*
 * Expands variables in one pass into a growing string, then copies the result to the caller's
 * buffer once it is known to be complete and to fit, so no partial text is handed out.
 */
#include "kernos/Environment.hxx"

#include <cctype>
#include <cstring>
#include <string>

#include "kernos/System.hxx"
#include "standin/Standin.hxx"

namespace {

// The cast matters because std::isalnum is undefined for negative values, which bytes above 127
// can be as plain char.
bool is_name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The expansion of `name`, or false when a variable cannot be expanded.
bool expand(const char* name, std::string& out)
{
    // Values are appended without being scanned again, so a '$' inside a value stays as it is.
    for (const char* c = name; *c;) {
        if (*c != '$') {
            out += *c++;
            continue;
        }
        ++c;
        std::string variable;
        if (*c == '{') {
            const char* end = std::strchr(c, '}');
            if (!end)
                return false;
            variable.assign(c + 1, end);
            c = end + 1;
        } else {
            // Takes the longest run of name characters: "$DIRx" asks for DIRx, while "${DIR}x"
            // asks for DIR.
            while (is_name_char(*c))
                variable += *c++;
        }
        // A '$' with no name after it, or "${}", fails like an unset variable.
        const char* value = variable.empty() ? nullptr : ENV_translate_variable(variable.c_str());
        if (!value)
            return false;
        out += value;
    }
    return true;
}

} // namespace

bool ENV_expand_name(const char* name, char* out, int size)
{
    std::string expanded;
    // The strict comparison leaves room for the terminator: a size of 8 takes at most 7
    // characters. The order of tests keeps a null name away from expand().
    bool done = name && out && size > 0 && expand(name, expanded) && expanded.size() < static_cast<std::size_t>(size);
    if (out && size > 0) {
        std::size_t length = done ? expanded.size() : 0;
        std::memcpy(out, expanded.data(), length);
        out[length] = '\0';
    }
    standin::record("ENV_expand_name", standin::args(name), done ? standin::arg_text(expanded) : "failed");
    return done;
}
