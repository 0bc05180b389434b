/*
 * Remembers a height and width for each dialog, keyed by its address, without touching a real
 * window. The MT_ and mtSet calls read or change one measure and are recorded; user_resizes sets
 * both unrecorded. A reset forgets all sizes.
 */
#include "forma/DialogSize.hxx"

#include <map>
#include <string>

#include "standin/Standin.hxx"

namespace {

struct Size {
    int height = 0;
    int width = 0;
};

std::map<MT_dialog_s*, Size>& sizes()
{
    static std::map<MT_dialog_s*, Size> known;
    return known;
}

const int dialogSizeResetHook = [] {
    standin::on_reset([] { sizes().clear(); });
    return 0;
}();

Size size_of(MT_dialog_s* dialog)
{
    auto found = sizes().find(dialog);
    // Searching with find avoids adding an entry just by asking. A null or unknown dialog measures
    // 0 by 0.
    return dialog && found != sizes().end() ? found->second : Size{};
}

const char* which(MT_dialog_s* dialog) { return dialog ? "dialog" : "null"; }

} // namespace

int MT_ask_dialog_height(MT_dialog_s* dialog)
{
    int height = size_of(dialog).height;
    standin::record("MT_ask_dialog_height", which(dialog), std::to_string(height));
    return height;
}

int MT_ask_dialog_width(MT_dialog_s* dialog)
{
    int width = size_of(dialog).width;
    standin::record("MT_ask_dialog_width", which(dialog), std::to_string(width));
    return width;
}

void MT_set_dialog_height(MT_dialog_s* dialog, int height)
{
    standin::record("MT_set_dialog_height", std::string(which(dialog)) + ", " + std::to_string(height));
    // The other measure is kept; for a dialog not seen before it starts at 0. Null is recorded but
    // stores nothing.
    if (dialog)
        sizes()[dialog].height = height;
}

void mtSetDialogWidth(MT_dialog_s* dialog, int width)
{
    standin::record("mtSetDialogWidth", std::string(which(dialog)) + ", " + std::to_string(width));
    if (dialog)
        sizes()[dialog].width = width;
}

namespace forma {

void user_resizes(MT_dialog_s* dialog, int height, int width)
{
    if (dialog)
        sizes()[dialog] = Size{height, width};
}

} // namespace forma
