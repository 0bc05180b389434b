// "Pattern Direction" of the boundary drive, bound to the boundary builder's
// pocket direction; shown for the pocketing cut patterns (4, 11 to 18).
#pragma once

#include "CamUI_DmBndPocketDirCi_SchemaRegistrant.hxx"
#include "cutting/CamUI_PocketDirectionCi.hxx"

namespace Velkor::CamUI {

class DmBndPocketDirCi : public PocketDirectionCi {
    CAMUI_CLASS(DmBndPocketDirCi)
public:
    // With a builder only; without one the panel stays empty.
    void InitCreate(Velkor::CamBuilder::DmBndBuilder* builder);

    void CreateComponents() override;
    virtual void SetCompSensitivity();

    Velkor::OM::UpdateResult update() override;
};

} // namespace Velkor::CamUI
