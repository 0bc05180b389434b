/*
 * Keeps the listing window as one text and an open flag, shared by all the calls here. The writers
 * append only while the flag is set. Closing clears the flag but keeps the text, so it can still
 * be read afterwards and a later open continues it; a reset empties both.
 */
#include "toolbelt/ListingWindow.hxx"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "standin/Standin.hxx"

namespace {

struct Listing {
    std::string text;
    bool open = false;
};

Listing& listing()
{
    static Listing instance;
    return instance;
}

const int listingWindowResetHook = [] {
    standin::on_reset([] { listing() = Listing{}; });
    return 0;
}();

} // namespace

namespace {
const standin::FailingCalls listingFailingCalls{"BASE_LISTWIN_open_device", "BASE_LISTWIN_close_device"};
} // namespace

int BASE_LISTWIN_open_device()
{
    // A nonzero scripted failure returns before the record and before the flag changes.
    if (const int refused = standin::scripted_failure("BASE_LISTWIN_open_device"))
        return refused;
    // 1: the device is open (a script may answer otherwise).
    const int status = standin::next_answer("BASE_LISTWIN_open_device", 1);
    standin::record("BASE_LISTWIN_open_device", {}, std::to_string(status));
    // Any other scripted status goes back to the caller with the flag as it was.
    if (status == 1)
        listing().open = true;
    return status;
}

void base_ListWin_OutputPrintf(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    va_list copy;
    // The measuring pass uses up its argument list, so it runs on a copy.
    va_copy(copy, arguments);
    const int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // One more byte holds the terminator: "ab" measures 2 and needs 3. A negative size, from a
    // format error, counts as 0.
    std::vector<char> text(static_cast<std::size_t>(size > 0 ? size : 0) + 1);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    standin::record("base_ListWin_OutputPrintf", standin::args(text.data()));
    if (listing().open)
        listing().text += text.data();
}

int BASE_LISTWIN_close_device()
{
    if (const int refused = standin::scripted_failure("BASE_LISTWIN_close_device"))
        return refused;
    standin::record("BASE_LISTWIN_close_device");
    listing().open = false;
    return 0;
}

void base_ListWin_AddLine(const char* line)
{
    standin::record("base_ListWin_AddLine", standin::args(line));
    if (listing().open)
        listing().text += std::string(line) + "\n";
}

namespace toolbelt {
const std::string& listing_text() { return listing().text; }
bool listing_open() { return listing().open; }
} // namespace toolbelt
