#include "frameset/Session.hxx"

#include <cstring>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "forma/Commands.hxx"
#include "frameset/CurrentDialog.hxx"
#include "frameset/Oracle.hxx"
#include "frameset/UICOMP.hxx"
#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace frameset {

namespace {

std::deque<std::function<void(Session&)>>& users()
{
    static std::deque<std::function<void(Session&)>> queue;
    return queue;
}

std::set<std::string>& offeredDialogs()
{
    static std::set<std::string> names;
    return names;
}

std::set<std::string>& withheldDialogs()
{
    static std::set<std::string> names;
    return names;
}

struct NestedDialogs {
    bool keep = false;
    std::vector<NestedDialog> kept;
    std::size_t unkept = 0;
};

NestedDialogs& nestedDialogs()
{
    static NestedDialogs dialogs;
    return dialogs;
}

const int usersReset = [] {
    standin::on_reset([] {
        users().clear();
        offeredDialogs().clear();
        withheldDialogs().clear();
        nestedDialogs() = NestedDialogs{};
    });
    return 0;
}();

// A dialog of another library that the host offers by its class name: a
// component without items of its own.
class OfferedDialog : public Velkor::UICOMP {
protected:
    using Velkor::UICOMP::UICOMP;
    friend struct Velkor::OM::detail::RegistryAccess;
};

const int offeredDialogClass =
    Velkor::OM::registry::add_host_class_of<OfferedDialog>("Velkor::UIFW_offered_dialog", "Velkor::UICOMP");

// The class the host makes a dialog of for `className`, 0 when it has none.
int dialogClassOf(const char* className)
{
    if (className && withheldDialogs().count(className))
        return 0;
    const int classId = OM_ask_class_id(className);
    if (Velkor::OM::registry::find(classId))
        return Velkor::OM::registry::is_subclass(classId, OM_ask_class_id("Velkor::UICOMP")) ? classId : 0;
    return className && offeredDialogs().count(className) ? offeredDialogClass : 0;
}

// The dialogs open now, in the order they opened.
std::vector<Velkor::UICOMP*>& OpenDialogs()
{
    static std::vector<Velkor::UICOMP*> open;
    return open;
}

} // namespace

Session::Session(const char* className, Velkor::OM::MethodicObject* data, unsigned omFlags)
    : m_className(className), m_data(data), m_omFlags(omFlags)
{
    open();
}

Session::~Session()
{
    try {
        close();
    } catch (const Velkor::Error::Exception& error) {
        standin::record("UIFW_dialog::CloseRaised", standin::args(m_className), std::to_string(error.askCode()));
    } catch (const std::exception& error) {
        standin::record("UIFW_dialog::CloseRaised", standin::args(m_className), error.what());
    } catch (...) {
        standin::record("UIFW_dialog::CloseRaised", standin::args(m_className), "raised");
    }
}

void Session::open()
{
    const int classId = dialogClassOf(m_className);
    if (classId == 0)
        ERROR_raise(__FILE__, __LINE__, UIFW_no_dialog_class, "no dialog class %s", m_className ? m_className : "");
    standin::record("UIFW_dialog::Open", standin::args(m_className, m_data));
    auto* dialog = static_cast<Velkor::UICOMP*>(Velkor::OM::registry::create(classId, 1, nullptr));
    dialog->attach_dialog(&m_framework, &m_options);
    dialog->SetOmFlags(dialog->GetOmFlags() | m_omFlags);
    // A dialog that fails to initialise is closed again; the error goes on.
    try {
        dialog->init(m_data);
        dialog->post_init();
    } catch (...) {
        OM_delete_object(dialog);
        throw;
    }
    m_dialog = dialog;
    OpenDialogs().push_back(dialog);
    // One that raises while the host constructs it (set-up, post-constructor) is closed too.
    try {
        m_tree = std::make_unique<Dialog>(m_dialog);
    } catch (...) {
        close();
        throw;
    }
    oracle::check(m_dialog, "when the dialog opened");
}

void Session::close()
{
    if (!m_dialog)
        return;
    standin::record("UIFW_dialog::Close", standin::args(m_dialog));
    m_tree.reset();
    Velkor::UICOMP* dialog = m_dialog;
    m_dialog = nullptr;
    std::erase(OpenDialogs(), dialog);
    OM_delete_object(dialog);
}

void Session::idle()
{
    if (!m_dialog)
        return;
    if (m_framework.rebuild_requested()) {
        m_framework.clear_rebuild();
        m_framework.clear_reconstruct();
        close();
        open();
        return;
    }
    if (m_framework.reconstruct_requested()) {
        // The same dialog shows its items again; its components keep their configuration.
        m_framework.clear_reconstruct();
        m_tree.reset();
        m_tree = std::make_unique<Dialog>(m_dialog, true);
    }
    oracle::check(m_dialog, "when the host went idle");
}

namespace {
void components_of(Velkor::OM::Object* object, std::vector<Velkor::UICOMP*>& components)
{
    static const int uicomp = OM_ask_class_id("Velkor::UICOMP");
    if (Velkor::OM::registry::is_subclass(object->GetClassId(), uicomp))
        components.push_back(static_cast<Velkor::UICOMP*>(object));
    for (Velkor::OM::Object* child : Velkor::OM::registry::owned_children(object))
        components_of(child, components);
}

// A component may remake what it owns as it hears it (a list its rows):
// those it deleted hear nothing.
void hijack_tree(Velkor::UICOMP* dialog)
{
    std::vector<Velkor::UICOMP*> components;
    components_of(dialog, components);
    for (Velkor::UICOMP* component : components)
        if (Velkor::OM::registry::is_live(component))
            component->on_hijack();
}
} // namespace

void Session::hijack()
{
    if (m_dialog)
        hijack_tree(m_dialog);
    idle();
}

void Session::deliver(Velkor::UICOMP* source)
{
    if (!m_dialog)
        return;
    Velkor::UIFW_events::Deliver(source);
    idle();
}

void Session::focus(Velkor::UICOMP* child)
{
    if (!m_dialog)
        return;
    standin::record("UIFW_dialog::Focus", standin::args(child));
    m_dialog->focus_notify(child, true);
    m_dialog->keyboard_focus_notify(child, true);
    idle();
}

bool Session::offers(const char* button)
{
    if (m_dialog->okay())
        return true;
    standin::record("UIFW_dialog::Refused", standin::args(m_dialog, button), std::string(button) + " refused");
    return false;
}

int Session::apply()
{
    if (!m_dialog)
        return 0;
    // A dialog in preview mode offers Apply alone: its okay refuses only OK.
    if (!m_options.preview_mode() && !offers("Apply"))
        return Refused;
    int result = m_dialog->on_apply();
    idle();
    return result;
}

bool Session::ok()
{
    if (!m_dialog || !offers("OK"))
        return false;
    if (m_dialog->on_okay() != 0) {
        idle();
        return false;
    }
    close();
    return true;
}

void Session::cancel()
{
    if (!m_dialog)
        return;
    m_dialog->on_cancel();
    close();
}

int run_modal(const char* className, Velkor::OM::MethodicObject* data, const char* answerName)
{
    // A class the host cannot make a dialog of: nothing shows, so nobody answers.
    if (dialogClassOf(className) == 0) {
        standin::record("UIFW_dialog::NotOpened", standin::args(className, data), std::to_string(UIFW_no_dialog_class));
        return UIFW_no_dialog_class;
    }
    Session session(className, data);
    if (!users().empty()) {
        auto user = std::move(users().front());
        users().pop_front();
        user(session);
    }
    if (!session.is_open())
        return -3;
    const int answer = standin::next_modal_answer(answerName, -2);
    if (NestedDialogs& nested = nestedDialogs(); nested.keep) {
        // The dialog run is open too: its depth is the dialogs open below it.
        const int depth = static_cast<int>(OpenDialogs().size()) - 1;
        if (nested.kept.size() < MostNestedDialogs)
            nested.kept.push_back({className, depth, answer, session.tree().snapshot()});
        else
            ++nested.unkept;
    }
    if (answer == -2 && session.ok())
        return -2;
    session.cancel();
    // A component dialog may also close through a button of the host's own,
    // whose code (a positive one) it answers; it applies nothing.
    if (answer > 0 && std::strcmp(answerName, "component dialog") == 0)
        return answer;
    return -3;
}

void drive_next_dialog(std::function<void(Session&)> user) { users().push_back(std::move(user)); }

void keep_nested_dialogs(bool keep) { nestedDialogs().keep = keep; }
const std::vector<NestedDialog>& nested_dialogs() { return nestedDialogs().kept; }
std::size_t unkept_nested_dialogs() { return nestedDialogs().unkept; }

void offer_dialog(const std::string& className) { offeredDialogs().insert(className); }

void withhold_dialog(const std::string& className) { withheldDialogs().insert(className); }

} // namespace frameset

Velkor::UICOMP* UIFW_ask_current_dialog()
{
    const std::vector<Velkor::UICOMP*>& open = frameset::OpenDialogs();
    return open.empty() ? nullptr : open.back();
}
