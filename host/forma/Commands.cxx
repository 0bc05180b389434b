#include "forma/Commands.hxx"

#include <deque>
#include <memory>

#include "artisan/Builder.hxx"
#include "frameset/Session.hxx"
#include "kernos/OM.hxx"
#include "navis/DataObject.hxx"
#include "standin/Standin.hxx"

namespace {

std::deque<std::function<void(frameset::Session&)>>& users()
{
    static std::deque<std::function<void(frameset::Session&)>> queue;
    return queue;
}

const int usersReset = [] {
    standin::on_reset([] { users().clear(); });
    return 0;
}();

struct DeleteObject {
    void operator()(Velkor::OM::Object* object) const { OM_delete_object(object); }
};

int run_command(const char* command, const char* script, const char* className, Velkor::JAX_BUILDER* builder)
{
    standin::record(command, standin::args(className, builder));
    // Dialogs of other subsystems that have not landed: answer without opening.
    if (OM_ask_class_id(className) == 0)
        return standin::next_answer(script, -2);
    std::unique_ptr<Velkor::CamUI::CstdBuilderDataObject, DeleteObject> data(
        Velkor::CamUI::CstdBuilderDataObjectFactory::Create(builder));
    frameset::Session session(className, data.get());
    if (!users().empty()) {
        auto user = std::move(users().front());
        users().pop_front();
        user(session);
    }
    int answer = standin::next_answer(script, -2);
    if (answer == -2 && session.ok())
        return -2;
    session.cancel();
    return -3;
}

} // namespace

int UIFW_edit_command(const char* className, Velkor::JAX_BUILDER* builder, void*)
{
    return run_command("UIFW_edit_command", "edit command", className, builder);
}

int UIFW_create_command(const char* className, Velkor::JAX_BUILDER* builder, void*)
{
    return run_command("UIFW_create_command", "create command", className, builder);
}

namespace forma {
void drive_next_command(std::function<void(frameset::Session&)> user) { users().push_back(std::move(user)); }
} // namespace forma
