// "Tolerance": the nominal, cylindrical, upper and null-band tolerances a
// probing move outputs, each behind its output toggle.
#pragma once

#include "CamUI_ProbeToleranceItems_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class ProbeToleranceItems : public Velkor::UICOMP {
    CAMUI_CLASS(ProbeToleranceItems)
public:
    void InitCreate(Velkor::CamBuilder::ProbeToleranceParametersBuilder* builder);

    virtual void SetComponentExpanded(bool expanded);

    Velkor::UICOMP_group* GetGroup() const { return m_toleranceItems; }

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
};

} // namespace Velkor::CamUI
