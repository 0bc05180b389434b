/*
 * Stores the generate step a page's settings belong to, then runs the base initialisation, so the
 * step is already in place when that starts.
 */
#include "features/CamUI_WizcamGenerateDataObject.hxx"

#include "kernos/Error.hxx"

namespace Velkor::CamUI {

void WizcamGenerateDataObject::InitCreate(Velkor::WIZCAM_generate_step* wizardStep)
{
    // With checking off, a null step is stored without a report.
    if (!wizardStep && MACH__checking_level > 0)
        ERROR_assertion_failed(__FILE__, __LINE__, "wizardStep != NULL");
    SetWizardStep(wizardStep);
    WizcamBaseStepDataObject::InitCreate();
}

Velkor::WIZCAM_generate_step* WizcamGenerateDataObject::GetWizardStep() const { return m_wizardStep; }

void WizcamGenerateDataObject::SetWizardStep(Velkor::WIZCAM_generate_step* wizardStep) { set_m_wizardStep(wizardStep); }

} // namespace Velkor::CamUI
