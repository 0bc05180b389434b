/*
 * Keeps the status line as one string that both writers replace, and that clearing or a reset
 * empties.
 */
#include "toolbelt/Status.hxx"

#include <string>

#include "standin/Standin.hxx"

namespace {
std::string& line()
{
    static std::string text;
    return text;
}
const int statusResetHook = [] {
    standin::on_reset([] { line().clear(); });
    return 0;
}();
} // namespace

void mtStatusArea(const char* text)
{
    standin::record("mtStatusArea", standin::args(text));
    // Null shows as an empty line, since a std::string must not be assigned a null pointer.
    line() = text ? text : "";
}

void mtStatusAreaImmediate(const char* text)
{
    standin::record("mtStatusAreaImmediate", standin::args(text));
    line() = text ? text : "";
}

void mtClearStatusArea()
{
    standin::record("mtClearStatusArea");
    line().clear();
}

namespace toolbelt {
const char* status_text() { return line().c_str(); }
} // namespace toolbelt
