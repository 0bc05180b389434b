// "Pattern Direction" of area milling, bound to the area-milling builder's
// pocket direction; shown for the pocketing cut patterns (4, 11 to 18).
#pragma once

#include "CamUI_DmAmPocketDirCi_SchemaRegistrant.hxx"
#include "cutting/CamUI_PocketDirectionCi.hxx"

namespace Velkor::CamUI {

class DmAmPocketDirCi : public PocketDirectionCi {
    CAMUI_CLASS(DmAmPocketDirCi)
public:
    // With a builder only; without one the panel stays empty.
    void InitCreate(Velkor::CamBuilder::DmAmBuilder* builder);

    void CreateComponents() override;
    virtual void SetCompSensitivity();

    Velkor::OM::UpdateResult update() override;
};

} // namespace Velkor::CamUI
