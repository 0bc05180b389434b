/*
 * Runs one journalled builder operation and turns both ways it can fail, a returned code or an
 * exception, into one error box and one code.
 */
#include "pathedit/CamUI_EditorApply.hxx"

#include <exception>

#include "framework/CamUI_Journalled.hxx"
#include "kernos/Error.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

int ApplyEditorOperation(Velkor::JAX_BASE_BUILDER* builder, int operation, const char* title, const char* path,
                         int line)
{
    int code = 0;
    try {
        code = Journalled("CAM.ToolPathEditorBuilder")->Call(operation, {OM_ask_object_tag(builder)});
    } catch (const std::exception& raised) {
        Velkor::Error::Exception error = Velkor::Error::Severe::Convert(raised);
        error.AddLocation(path, line);
        // An exception may carry code 0, which callers would read as success, so it is replaced by
        // the unknown-error code.
        code = error.askCode() != 0 ? error.askCode() : Velkor::Error::UnknownErrorCode;
    }
    if (code != 0) {
        const char* message = ERROR_decode(code);
        mtErrorDialog(title, &message, 1, 0, nullptr);
    }
    return code;
}

} // namespace Velkor::CamUI
