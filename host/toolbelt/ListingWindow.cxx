#include "toolbelt/ListingWindow.hxx"

#include <cstdarg>
#include <cstdio>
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

int BASE_LISTWIN_open_device()
{
    standin::record("BASE_LISTWIN_open_device");
    listing().open = true;
    return 0;
}

void base_ListWin_OutputPrintf(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    va_list copy;
    va_copy(copy, arguments);
    const int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::vector<char> text(static_cast<std::size_t>(size > 0 ? size : 0) + 1);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    standin::record("base_ListWin_OutputPrintf", standin::args(text.data()));
    if (listing().open)
        listing().text += text.data();
}

int BASE_LISTWIN_close_device()
{
    standin::record("BASE_LISTWIN_close_device");
    listing().open = false;
    return 0;
}

namespace toolbelt {
const std::string& listing_text() { return listing().text; }
bool listing_open() { return listing().open; }
} // namespace toolbelt
