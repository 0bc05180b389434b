// The group "Feature Resequencing" round the resequencing menu. The host
// creates it by class name and runs InitCreate with the operation.
#pragma once

#include "CamUI_FeatureResequencingGroupCi_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor {
class PARAM;
}

namespace Velkor::CamUI {

class FeatureResequencingGroupCi : public Velkor::UICOMP {
    CAMUI_CLASS(FeatureResequencingGroupCi)
public:
    void InitCreate(Velkor::PARAM* param);

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_group* GetGroup() const { return m_group; }
    FeatureResequencingCi* GetResequencing() const { return m_toolPathAction; }
};

} // namespace Velkor::CamUI
