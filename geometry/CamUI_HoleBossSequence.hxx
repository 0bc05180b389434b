// The "Sequence" block of the hole/boss geometry dialog: the optimisation
// the positions are ordered by, and "Reorder List", which reorders them.
#pragma once

#include <vector>

#include "CamUI_HoleBossSequence_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class HoleBossSequence : public CamCiBaseComp {
    CAMUI_CLASS(HoleBossSequence)
public:
    void InitCreate(Velkor::CamBuilder::HoleBossGeom* builder);
    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetOptimization() const { return m_optimization; }
    Velkor::UICOMP_button* GetReorderList() const { return m_reorderList; }
    void SetDisplayListeners(const std::vector<Velkor::UICOMP*>& listeners);
    Velkor::UICOMP* GetDisplayListener(int index) const;
};

} // namespace Velkor::CamUI
