// "Max Tool Axis Change" of a surface-contour transfer: one bound value; it
// handles no events.
#pragma once

#include "CamUI_NcmComp_SchemaRegistrant.hxx"
#include "noncutting/CamUI_NcmComp.hxx"

namespace Velkor {
class UICOMP_double;
}

namespace Velkor::CamUI {

class NcmMaxToolAxisChange : public NcmComp {
    CAMUI_CLASS(NcmMaxToolAxisChange)
public:
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_double* GetAngle() const { return m_angle; }
};

} // namespace Velkor::CamUI
