// How convex corners are cut, on the corner control builder.
#pragma once

#include "CamUI_ConvexCorner_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class ConvexCorner : public CamCiBaseComp {
    CAMUI_CLASS(ConvexCorner)
public:
    void InitCreate(Velkor::CamBuilder::CornerControlBuilder* builder, int unused, int alsoUnused);

    // Recomputes which of the panel's widgets show.
    virtual void SetCompSensitivity();

    Velkor::OM::UpdateResult update() override;

private:
    Velkor::CamBuilder::CornerControlBuilder* Builder() const;
};

} // namespace Velkor::CamUI
