/*
 * Runs a registered dialog modally by handing its class name and data to frameset::run_modal and
 * returning that answer unchanged. The three entry points differ in the name they record and the
 * name under which the scripted answer is taken.
 */
#include "forma/Commands.hxx"

#include "artisan/Builder.hxx"
#include "frameset/Session.hxx"
#include "kernos/OM.hxx"
#include "navis/DataObject.hxx"
#include "standin/Standin.hxx"

namespace {

int run_command(const char* command, const char* answerName, const char* className, Velkor::OM::Object* data)
{
    standin::record(command, standin::args(className, data));
    // The cast is unchecked, so data must really be a MethodicObject, or null.
    return frameset::run_modal(className, static_cast<Velkor::OM::MethodicObject*>(data), answerName);
}

} // namespace

int UIFW_edit_command(const char* className, Velkor::OM::Object* data, void*)
{
    return run_command("UIFW_edit_command", "edit command", className, data);
}

int UIFW_create_command(const char* className, Velkor::OM::Object* data, void*)
{
    return run_command("UIFW_create_command", "create command", className, data);
}

int InvokeDialog(const char* className, Velkor::OM::Object* data, int mode)
{
    standin::record("InvokeDialog", standin::args(className, data, mode));
    return frameset::run_modal(className, static_cast<Velkor::OM::MethodicObject*>(data), "invoke dialog");
}
