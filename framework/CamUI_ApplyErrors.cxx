/*
 * Runs an action and sorts its errors by their base code: one family ends in a dialog and a
 * returned code, the rest are thrown on.
 */
#include "framework/CamUI_ApplyErrors.hxx"

#include "kernos/Error.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {
constexpr int InputValidationBase = 1990000;
}

int ApplyReportingInputValidation(const char* path, int line, const std::function<void()>& apply)
{
    try {
        apply();
        return 0;
    } catch (const std::exception& raised) {
        // Conversion gives every std::exception a code to sort by; anything thrown of another type
        // is not caught here.
        Velkor::Error::Exception error = Velkor::Error::Severe::Convert(raised);
        error.AddLocation(path, line);
        int code = error.askCode();
        if (ERROR_ask_base(code) != InputValidationBase)
            throw error;
        const char* message = ERROR_ask_fail_message(code);
        mtErrorDialog("Input Validation", &message, 1, 0, nullptr);
        return code;
    }
}

} // namespace Velkor::CamUI
