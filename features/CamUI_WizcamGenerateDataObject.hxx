// The settings of the host wizard's tool-path page with the generate step
// the page works on; the step belongs to the host wizard.
#pragma once

#include "CamUI_WizcamGenerateDataObject_SchemaRegistrant.hxx"
#include "features/CamUI_WizcamBaseStepDataObject.hxx"

namespace Velkor::CamUI {

class CAMUI_EXPORT WizcamGenerateDataObject : public WizcamBaseStepDataObject {
    CAMUI_CLASS(WizcamGenerateDataObject)
public:
    void InitCreate(Velkor::WIZCAM_generate_step* wizardStep);
    Velkor::WIZCAM_generate_step* GetWizardStep() const;

private:
    void SetWizardStep(Velkor::WIZCAM_generate_step* wizardStep);
};

} // namespace Velkor::CamUI
