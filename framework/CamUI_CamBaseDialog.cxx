#include "framework/CamUI_CamBaseDialog.hxx"

#include "artisan/Builder.hxx"
#include "framework/CamUI_ApplyErrors.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"

namespace Velkor::CamUI {

int CamBaseDialog::on_apply()
{
    // A builder told to skip validation on its next commit skips it at apply too.
    if (m_compBuilder && m_validateBuilderOnApply && !SkipsValidationOnCommit(m_compBuilder)) {
        // An input-validation error is shown, and its code keeps the dialog open.
        if (int code = ApplyReportingInputValidation(__FILE__, __LINE__, [this] { m_compBuilder->validate(); }))
            return code;
    }
    return UICOMP::on_apply();
}

} // namespace Velkor::CamUI
