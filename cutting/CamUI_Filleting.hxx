// Corner filleting: the fillet option and its radius, on the corner control builder.
#pragma once

#include "CamUI_Filleting_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class Filleting : public CamCiBaseComp {
    CAMUI_CLASS(Filleting)
public:
    void InitCreate(Velkor::CamBuilder::CornerControlBuilder* builder, int unused, int alsoUnused);

    // Recomputes which of the panel's widgets show.
    virtual void SetCompSensitivity();

    Velkor::OM::UpdateResult update() override;

private:
    Velkor::CamBuilder::CornerControlBuilder* Builder() const;
};

} // namespace Velkor::CamUI
