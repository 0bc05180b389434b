// The wizard page "Create Object": the type of the object the wizard
// creates, its subtype among those the template part offers, and its name.
// Every change goes to the WizcamCreateObjectData at once; a name the host
// refuses is shown as the host's error and stays in the data object.
#pragma once

#include "CamUI_WizcamCreateObject_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class WizcamCreateObject : public Velkor::UICOMP {
    CAMUI_CLASS(WizcamCreateObject)
public:
    void set_default_configuration() override;
    OM::UpdateResult update() override;

private:
    void ShowAvailableSubtypes();
};

} // namespace Velkor::CamUI
