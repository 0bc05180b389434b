// The type block of the hole/boss geometry dialog. A thread milling
// operation machines only threaded types, a cylinder milling operation only
// plain ones. A new type is asked of the first listener (the position block)
// first, since it empties the position list.
#pragma once

#include <vector>

#include "CamUI_HoleBossType_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"
#include "geometry/CamUI_IHoleBossListener.hxx"

namespace Velkor::CamUI {

class HoleBossType : public CamCiBaseComp {
    CAMUI_CLASS(HoleBossType)
public:
    virtual int ConfirmTypeChange();

    void InitCreate(Velkor::CamBuilder::HoleBossGeom* builder);
    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetTypeMenu() const { return m_holeBossOptions; }
    void SetDisplayListeners(const std::vector<Velkor::UICOMP*>& listeners);
    Velkor::UICOMP* GetDisplayListener(int index) const;
    int GetDisplayListenerCount() const { return m_displayListeners.length; }

private:
    Velkor::CamBuilder::HoleBossGeom* HoleBossBuilder() const;
};

} // namespace Velkor::CamUI
