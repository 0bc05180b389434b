// The "Between Regions" transfer of planar milling: how the tool moves from
// one cut region to the next, with a safe clearance distance for the types
// that need one.
#pragma once

#include "CamUI_NcmPlanarComps_SchemaRegistrant.hxx"
#include "noncutting/CamUI_NcmComp.hxx"

namespace Velkor {
class UICOMP_enum;
class UICOMP_group;
} // namespace Velkor

namespace Velkor::CamUI {

class NcmPlanarTransferBetweenRegions : public NcmComp {
    CAMUI_CLASS(NcmPlanarTransferBetweenRegions)
public:
    void UpdateVisibility() override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_group* GetGroup() const { return m_group; }
    Velkor::UICOMP_enum* GetTransferType() const { return m_transferType; }
    InheritableToolDep* GetSafeDistance() const { return m_safeDistance; }
};

} // namespace Velkor::CamUI
