// The host opening one dialog of the library and driving it as a user would:
// create by class name, init with a data object, post_init, construct the
// dialog items, then events, Apply, OK and Cancel. A dialog that asks its
// framework to rebuild is closed and opened again on the same data object.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frameset/Dialog.hxx"
#include "frameset/Framework.hxx"

namespace Velkor {
class UICOMP;
namespace OM {
class MethodicObject;
}
} // namespace Velkor

namespace frameset {

class Session {
public:
    // `omFlags`: the object-model flags the dialog object carries before its
    // init, as an object the host made under its own rules (0x4: not logged
    // for undo).
    Session(const char* className, Velkor::OM::MethodicObject* data, unsigned omFlags = 0);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Velkor::UICOMP* dialog() const { return m_dialog; }
    const Dialog& tree() const { return *m_tree; }
#ifdef TESSARO_STANDIN
    bool is_open() const { return m_dialog != nullptr; }
#endif
    Velkor::UIFW_options& options() { return m_options; }
    Velkor::UIFW_framework& framework() { return m_framework; }

#ifdef TESSARO_STANDIN
    // Delivers a user's action on a widget of the dialog.
    void deliver(Velkor::UICOMP* source);
#endif
    void focus(Velkor::UICOMP* child);
    // Apply: refused (answering Refused) while the dialog's okay does not
    // hold, unless the dialog is in preview mode, where Apply is all it offers.
    int apply();
    static constexpr int Refused = -1;
    // The host returning to its event loop: a pending rebuild happens now.
    void idle();
    // The host hands the dialog back after another command ran while it was
    // open (an undo): every component of the dialog hears on_hijack, the
    // dialog first, then what it owns, each before what it owns.
    void hijack();
    // OK: refused when the dialog says so; closes when apply succeeds.
    bool ok();
    void cancel();
#ifdef TESSARO_STANDIN
    // The host closes the dialog: it ends whatever its destroy raises, and a
    // host error raised there passes on to the caller. A session that ends
    // with its dialog open closes it too, but keeps what that raises to the
    // log (`UIFW_dialog::CloseRaised`).
    void close();
#endif

private:
    void open();
    // The host offers OK and Apply only while the dialog's okay holds; a
    // press of one it does not offer is logged as refused.
    bool offers(const char* button);

    const char* m_className;
    Velkor::OM::MethodicObject* m_data;
    unsigned m_omFlags;
    Velkor::UIFW_options m_options;
    Velkor::UIFW_framework m_framework;
    Velkor::UICOMP* m_dialog = nullptr;
    std::unique_ptr<Dialog> m_tree;
};

#ifdef TESSARO_STANDIN
// Runs a dialog of the library modally, as the host does when the library
// asks for one (a command by class name, a component dialog): opens it on
// `data`, lets a test's user act in it, then takes the user's answer, the
// next modal answer of the script for `answerName`, OK (-2) by default.
// Returns -2 when the dialog closed with OK, -3 otherwise (Cancel, or an OK
// the dialog refused or failed to apply); UIFW_no_dialog_class, without a
// dialog or an answer taken, for a class that is no registered dialog.
int run_modal(const char* className, Velkor::OM::MethodicObject* data, const char* answerName);
// Stand-in: what the user does in the next dialog run modally, before the
// scripted answer closes it; queued, cleared by a reset.
void drive_next_dialog(std::function<void(Session&)> user);
// Stand-in: the host offers a dialog of that class name although the
// library registers none (a dialog of another library): it opens as a
// component without items and takes the scripted answer. Cleared by a reset.
void offer_dialog(const std::string& className);
// Stand-in: the host has no dialog of that class name although the library
// registers one (as without the library that has it): it opens nothing and
// answers UIFW_no_dialog_class. Cleared by a reset.
void withhold_dialog(const std::string& className);

// Stand-in: the dialogs run modally, each as it stood when it took its
// answer (the tree as the user left it), in the order they closed, once
// keep_nested_dialogs(true) asked for them; at most MostNestedDialogs, the
// others counted. Cleared, and no longer kept, by a reset.
struct NestedDialog {
    std::string className;
    int depth = 1; // 1: run from the dialog the user opened; 2: from one run by that; ...
    int answer = 0; // what the user answered it: -2 OK, -3 Cancel, or a button of the host's own
    std::vector<Shown> tree;
};
constexpr std::size_t MostNestedDialogs = 100;
void keep_nested_dialogs(bool keep);
const std::vector<NestedDialog>& nested_dialogs();
std::size_t unkept_nested_dialogs();
#endif

} // namespace frameset
