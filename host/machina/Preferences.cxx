#include "machina/Preferences.hxx"

#include "standin/Standin.hxx"

namespace {

struct Preferences {
    bool showPictures = true;
    int scrollableItems = 10;
    int autosetMachiningData = 0;
};

Preferences& prefs()
{
    static Preferences values;
    return values;
}

const int preferencesResetHook = [] {
    standin::on_reset([] { prefs() = Preferences{}; });
    return 0;
}();

} // namespace

namespace machina {
void set_dialog_show_pics(bool show) { prefs().showPictures = show; }
void set_visible_scrollable_items(int rows) { prefs().scrollableItems = rows; }
void set_autoset_machining_data(int autoset) { prefs().autosetMachiningData = autoset; }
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
