// "Region Distance" of a surface-contour transfer: one inheritable distance
// on its own builder; it handles no events.
#pragma once

#include "CamUI_NcmScComps_SchemaRegistrant.hxx"
#include "noncutting/CamUI_NcmComp.hxx"

namespace Velkor::CamUI {

class NcmScRegionDistance : public NcmComp {
    CAMUI_CLASS(NcmScRegionDistance)
public:
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    InheritableToolDep* GetDistance() const { return m_distance; }
};

} // namespace Velkor::CamUI
