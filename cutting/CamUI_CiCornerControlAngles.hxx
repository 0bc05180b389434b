// The corner angle range in which corner control acts, on the corner control builder.
#pragma once

#include "CamUI_CornerPanels_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class CiCornerControlAngles : public CamCiBaseComp {
    CAMUI_CLASS(CiCornerControlAngles)
public:
    void InitCreate(Velkor::CamBuilder::CornerControlBuilder* builder, int unused, int alsoUnused);

    // Shows the fields that the builder's options call for.
    virtual void UpdateVisibility();

    Velkor::OM::UpdateResult update() override;

    InheritableDouble* GetMinAngle() const { return m_cornerControlMinAngle; }
    InheritableDouble* GetMaxAngle() const { return m_cornerControlMaxAngle; }

private:
    Velkor::CamBuilder::CornerControlBuilder* Builder() const;
};

} // namespace Velkor::CamUI
