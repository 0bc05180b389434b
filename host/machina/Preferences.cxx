/*
 * Holds four preference values in one function-local object, which the setters in machina
 * overwrite and the CP_ask functions record and return. The values are shared by the whole process
 * and go back to the struct's defaults on a reset. The colour text is computed from its index
 * alone and does not read the preferences.
 */
#include "machina/Preferences.hxx"

#include "standin/Standin.hxx"

#include <cstdio>

namespace {

struct Preferences {
    bool showPictures = true;
    int scrollableItems = 10;
    int autosetMachiningData = 0;
    int unusedGroupColor = 87;
};

Preferences& prefs()
{
    static Preferences values;
    return values;
}

// Runs during static initialization, so the reset is registered without a call from elsewhere.
const int preferencesResetHook = [] {
    standin::on_reset([] { prefs() = Preferences{}; });
    return 0;
}();

} // namespace

namespace machina {
void set_dialog_show_pics(bool show) { prefs().showPictures = show; }
void set_visible_scrollable_items(int rows) { prefs().scrollableItems = rows; }
void set_autoset_machining_data(int autoset) { prefs().autosetMachiningData = autoset; }
void set_in_unused_group_color(int color) { prefs().unusedGroupColor = color; }
} // namespace machina

bool CP_ask_dialog_show_pics()
{
    standin::record("CP_ask_dialog_show_pics", {}, standin::arg_text(prefs().showPictures));
    return prefs().showPictures;
}

int CP_ask_visible_scrollable_items()
{
    standin::record("CP_ask_visible_scrollable_items", {}, std::to_string(prefs().scrollableItems));
    return prefs().scrollableItems;
}

int CP_ask_autoset_machining_data()
{
    standin::record("CP_ask_autoset_machining_data", {}, std::to_string(prefs().autosetMachiningData));
    return prefs().autosetMachiningData;
}

int CP_ask_in_unused_group_color()
{
    standin::record("CP_ask_in_unused_group_color", {}, std::to_string(prefs().unusedGroupColor));
    return prefs().unusedGroupColor;
}

std::string COLOR_ask_hex_color_code(int color)
{
    // The stand-in palette: grey levels by index, enough to tell colours apart.
    const int level = ((color % 256) + 256) % 256;
    // Exactly fits "#", six hexadecimal digits and the terminator, because level stays within 0 to
    // 255. Index -1 wraps to 255 and gives "#FFFFFF"; 300 wraps to 44 and gives "#2C2C2C".
    char code[8];
    std::snprintf(code, sizeof code, "#%02X%02X%02X", level, level, level);
    standin::record("COLOR_ask_hex_color_code", standin::args(color), code);
    return code;
}
