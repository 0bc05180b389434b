// Feed rate compensation on arcs and its factors, on the corner control builder.
#pragma once

#include "CamUI_CornerPanels_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class CircularFeedComp : public CamCiBaseComp {
    CAMUI_CLASS(CircularFeedComp)
public:
    void InitCreate(Velkor::CamBuilder::CornerControlBuilder* builder, int unused, int alsoUnused);

    // Shows the fields that the builder's options call for.
    virtual void UpdateVisibility();

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetAdjustFeedRateComp() const { return m_circularFeedCompType; }
    InheritableDouble* GetMinCompFactor() const { return m_minCompFactor; }
    InheritableDouble* GetMaxCompFactor() const { return m_maxCompFactor; }

private:
    Velkor::CamBuilder::CornerControlBuilder* Builder() const;
};

} // namespace Velkor::CamUI
