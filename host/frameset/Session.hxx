// The host opening one dialog of the library and driving it as a user would:
// create by class name, init with a data object, post_init, construct the
// dialog items, then events, Apply, OK and Cancel. A dialog that asks its
// framework to rebuild is closed and opened again on the same data object.
#pragma once

#include <memory>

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
    Session(const char* className, Velkor::OM::MethodicObject* data);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Velkor::UICOMP* dialog() const { return m_dialog; }
    const Dialog& tree() const { return *m_tree; }
    bool is_open() const { return m_dialog != nullptr; }
    Velkor::UIFW_options& options() { return m_options; }
    Velkor::UIFW_framework& framework() { return m_framework; }

    // Delivers a user's action on a widget of the dialog.
    void deliver(Velkor::UICOMP* source);
    void focus(Velkor::UICOMP* child);
    int apply();
    // The host returning to its event loop: a pending rebuild happens now.
    void idle();
    // OK: refused when the dialog says so; closes when apply succeeds.
    bool ok();
    void cancel();

private:
    void open();
    void close();

    const char* m_className;
    Velkor::OM::MethodicObject* m_data;
    Velkor::UIFW_options m_options;
    Velkor::UIFW_framework m_framework;
    Velkor::UICOMP* m_dialog = nullptr;
    std::unique_ptr<Dialog> m_tree;
};

} // namespace frameset
