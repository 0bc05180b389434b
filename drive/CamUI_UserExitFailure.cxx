/*
 * Turns a failed user exit into a message, giving one error code a fuller text that names the
 * environment variable and passing the rest to the common report.
 */
#include "drive/CamUI_UserExitFailure.hxx"

#include <cstdio>

#include "contora/DriveProcessor.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int UserExitVariableUndefined = 1350001;

} // namespace

void ReportUserExitFailure(const Velkor::UICOMP* panel, const Velkor::Error::Exception& error, Velkor::DPMUD* processor)
{
    if (error.askCode() != UserExitVariableUndefined) {
        ReportOnDialog(panel, error.askCode(), nullptr, 0);
        return;
    }
    char variable[133];
    CAM_EXIT_create_prefix_env_var(DPMUD_ask_env_var_name(processor), variable, sizeof variable);
    char message[134];
    // The size limit makes a long variable name cut off the end of the text instead of overrunning
    // the buffer.
    std::snprintf(message, sizeof message, nat110("The environment variable \n\n%s\n\n is not defined."), variable);
    const char* lines[] = {message};
    const char buttons[2] = {1, 0};
    mtErrorDialog("User Defined Drive Method", lines, 1, 1, buttons);
}

} // namespace Velkor::CamUI
