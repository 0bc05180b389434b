// "Convex Corners": how the tool moves around a convex corner, on the corner
// control builder, with a picture of the method the builder holds.
#pragma once

#include "CamUI_ConvexCorner_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class ConvexCorner : public CamCiBaseComp {
    CAMUI_CLASS(ConvexCorner)
public:
    void InitCreate(Velkor::CamBuilder::CornerControlBuilder* builder, int unused, int alsoUnused);

    // Nothing of the panel depends on other values.
    virtual void SetCompSensitivity();

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetConvexCornerComp() const { return m_convexCorner; }

private:
    Velkor::CamBuilder::CornerControlBuilder* Builder() const;
};

} // namespace Velkor::CamUI
