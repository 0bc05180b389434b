// The "Output Contact Data" option of surface-contour non-cutting moves: one
// toggle on the operation's non-cutting builder.
#pragma once

#include "CamUI_NcmComp_SchemaRegistrant.hxx"
#include "noncutting/CamUI_NcmComp.hxx"

namespace Velkor {
class UICOMP_toggle;
}

namespace Velkor::CamUI {

class NcmOutputContactData : public NcmComp {
    CAMUI_CLASS(NcmOutputContactData)
public:
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_toggle* GetOutputContactData() const { return m_outputContactData; }
};

} // namespace Velkor::CamUI
