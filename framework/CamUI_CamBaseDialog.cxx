#include "framework/CamUI_CamBaseDialog.hxx"

#include <exception>

#include "artisan/Builder.hxx"
#include "kernos/Error.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

// Errors of this module are the user's input, shown and kept in the dialog.
constexpr int InputValidationBase = 1990000;

// A builder told to skip validation on its next commit skips it at apply too.
bool SkipsValidation(JAX_BASE_BUILDER* builder)
{
    const int classId = builder->GetClassId();
    if (Velkor::OM::IsSubClass(classId, OM_ask_class_id("Velkor::CamBuilder::CamBaseBuilder")))
        return static_cast<CamBuilder::CamBaseBuilder*>(builder)->GetSkipValidationOnCommit();
    if (Velkor::OM::IsSubClass(classId, OM_ask_class_id("Velkor::CamBuilder::CamBuilder")))
        return static_cast<CamBuilder::CamBuilder*>(builder)->GetSkipValidationOnCommit();
    return false;
}

} // namespace

int CamBaseDialog::on_apply()
{
    if (m_compBuilder && m_validateBuilderOnApply && !SkipsValidation(m_compBuilder)) {
        try {
            m_compBuilder->validate();
        } catch (const std::exception& raised) {
            Velkor::Error::Exception error = Velkor::Error::Severe::Convert(raised);
            error.AddLocation(__FILE__, __LINE__);
            const int code = error.askCode();
            if (ERROR_ask_base(code) != InputValidationBase)
                throw error;
            const char* lines[] = {ERROR_ask_fail_message(code)};
            mtErrorDialog("Input Validation", lines, 1, 0, nullptr);
            // A non-zero answer keeps the dialog open.
            return code;
        }
    }
    return UICOMP::on_apply();
}

} // namespace Velkor::CamUI
