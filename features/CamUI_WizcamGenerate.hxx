// The wizard page "Tool Path": lists what the host's generate step reports
// when the dialog is built, and its "Generate Tool Path" button asks the
// step to generate. The page is initialised on the generate step itself.
#pragma once

#include "CamUI_WizcamGenerate_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class WizcamGenerate : public Velkor::UICOMP {
    CAMUI_CLASS(WizcamGenerate)
public:
    void set_default_configuration() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    OM::UpdateResult update() override;
};

} // namespace Velkor::CamUI
