// "Smoothing" of surface-contour non-cutting moves: on or off, and the
// smoothing radius while it is on.
#pragma once

#include "CamUI_NcmScComps_SchemaRegistrant.hxx"
#include "noncutting/CamUI_NcmComp.hxx"

namespace Velkor {
class UICOMP_enum;
}

namespace Velkor::CamUI {

class NcmScSmoothing : public NcmComp {
    CAMUI_CLASS(NcmScSmoothing)
public:
    void UpdateVisibility() override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetOption() const { return m_option; }
    InheritableToolDep* GetRadius() const { return m_radius; }
};

} // namespace Velkor::CamUI
