#include "machina/Preferences.hxx"

#include "standin/Standin.hxx"

namespace {

struct Preferences {
    bool showPictures = true;
};

Preferences& prefs()
{
    static Preferences values;
    return values;
}

const int resetHook = [] {
    standin::on_reset([] { prefs() = Preferences{}; });
    return 0;
}();

} // namespace

namespace machina {
void set_dialog_show_pics(bool show) { prefs().showPictures = show; }
} // namespace machina

bool CP_ask_dialog_show_pics()
{
    standin::record("CP_ask_dialog_show_pics", {}, standin::arg_text(prefs().showPictures));
    return prefs().showPictures;
}
