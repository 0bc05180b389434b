// The transfer within the levels of planar milling, which the dialog shows
// as "Within Regions": how the tool leaves the cut ("Transfer Using") and,
// where it lifts to a clearance, the transfer type with its safe distance.
#pragma once

#include "CamUI_NcmPlanarComps_SchemaRegistrant.hxx"
#include "noncutting/CamUI_NcmComp.hxx"

namespace Velkor {
class UICOMP_enum;
class UICOMP_group;
} // namespace Velkor

namespace Velkor::CamUI {

class NcmPlanarTransferWithinLevels : public NcmComp {
    CAMUI_CLASS(NcmPlanarTransferWithinLevels)
public:
    void UpdateVisibility() override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_group* GetGroup() const { return m_group; }
    Velkor::UICOMP_enum* GetTransferWith() const { return m_transferWith; }
    InheritableToolDep* GetMaxFollowDistance() const { return m_maxFollowDistance; }
    InheritableToolDep* GetHeight() const { return m_height; }
    Velkor::UICOMP_enum* GetTransferType() const { return m_transferType; }
    InheritableToolDep* GetSafeDistance() const { return m_safeDistance; }
};

} // namespace Velkor::CamUI
