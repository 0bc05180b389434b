/*
 * Keeps the set of open dialogs, each with the components it shows and the pictures set on its
 * items. open_item_dialog allocates a dialog and registers it, show_in links components to it, and
 * close_item_dialog ends its life.
 */
#include "forma/ItemDialog.hxx"

#include <map>
#include <set>
#include <string>

#include "frameset/UICOMP.hxx"
#include "standin/Standin.hxx"

struct MT_dialog_s {
    std::set<Velkor::UICOMP*> shown;
    std::map<int, std::string> pixmaps;
};

namespace {
std::set<MT_dialog_s*>& dialogs()
{
    static std::set<MT_dialog_s*> open;
    return open;
}
} // namespace

MT_dialog_s* UIFW_ask_item_dialog(Velkor::UICOMP* component)
{
    MT_dialog_s* found = nullptr;
    // When several dialogs show the component, the last in the set's order wins.
    for (MT_dialog_s* dialog : dialogs())
        if (dialog->shown.count(component))
            found = dialog;
    standin::record("UIFW_ask_item_dialog", standin::args(component), found ? "dialog" : "null");
    return found;
}

void MT_update_dialog_data(MT_dialog_s* dialog)
{
    standin::record("MT_update_dialog_data", dialog ? "dialog" : "null");
}

void MT_change_pixmap(MT_dialog_s* dialog, int item, const char* pixmap)
{
    standin::record("MT_change_pixmap", standin::args(item, pixmap));
    // The pointer is looked up before it is followed, so a dialog that is no longer registered is
    // ignored.
    if (dialog && dialogs().count(dialog))
        dialog->pixmaps[item] = pixmap ? pixmap : "";
}

namespace forma {

MT_dialog_s* open_item_dialog()
{
    auto* dialog = new MT_dialog_s;
    dialogs().insert(dialog);
    return dialog;
}

void close_item_dialog(MT_dialog_s* dialog)
{
    // Erase answers 0 for null or for a dialog not in the set, so only a registered one is
    // deleted.
    if (dialogs().erase(dialog))
        delete dialog;
}

void show_in(MT_dialog_s* dialog, Velkor::UICOMP* component)
{
    if (dialog)
        dialog->shown.insert(component);
}

const char* item_pixmap(MT_dialog_s* dialog, int item)
{
    if (!dialog || !dialogs().count(dialog))
        return "";
    auto found = dialog->pixmaps.find(item);
    return found == dialog->pixmaps.end() ? "" : found->second.c_str();
}

} // namespace forma
