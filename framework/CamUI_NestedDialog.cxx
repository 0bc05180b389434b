/*
 * Opens another dialog by class name from inside a running one. Both public functions differ only
 * in the command they pass to OpenNamedDialog, which packs the call into a record, runs it through
 * the framework's modal runner and refreshes the caller if the dialog was shown.
 */
#include "framework/CamUI_NestedDialog.hxx"

#include "forma/Commands.hxx"
#include "frameset/UICOMP.hxx"
#include "frameset/Uifw.hxx"
#include "framework/CamUI_DialogCodes.hxx"

namespace Velkor::CamUI {

namespace {

using Command = int (*)(const char* className, OM::Object* data, void* reserved);

// What the framework's runner hands the function: the input, the result and
// which dialog to open with which command.
struct NamedDialogRecord : UIFW_modal_record {
    const char* className = nullptr;
    Command command = nullptr;
};

void RunNamedDialog(UIFW_modal_record* record)
{
    // The runner passes the record on as its base type; the cast holds because OpenNamedDialog
    // pairs this function with a NamedDialogRecord.
    auto* named = static_cast<NamedDialogRecord*>(record);
    named->result = named->command(named->className, named->input, nullptr);
}

int OpenNamedDialog(UICOMP* caller, Command command, const char* className, OM::Object* data)
{
    NamedDialogRecord record;
    record.input = data;
    record.className = className;
    record.command = command;
    UIFW* uifw = UIFW_ask_uifw();
    uifw->PrepareNestedDialog(NestedByClassName);
    uifw->RunModally(&RunNamedDialog, &record);
    if (caller && DialogShown(record.result))
        caller->refresh_dialog();
    return record.result;
}

} // namespace

int EditNamedDialog(UICOMP* caller, const char* className, OM::Object* data)
{
    return OpenNamedDialog(caller, &UIFW_edit_command, className, data);
}

int CreateNamedDialog(UICOMP* caller, const char* className, OM::Object* data)
{
    return OpenNamedDialog(caller, &UIFW_create_command, className, data);
}

} // namespace Velkor::CamUI
