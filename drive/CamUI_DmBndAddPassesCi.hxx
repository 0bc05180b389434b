// "Additional Passes" of the boundary drive, bound to the boundary
// builder's count; shown for the profile cut patterns (5, 6).
#pragma once

#include "CamUI_DmBndAddPassesCi_SchemaRegistrant.hxx"
#include "cutting/CamUI_AdditionalPassesCi.hxx"

namespace Velkor::CamUI {

class DmBndAddPassesCi : public AdditionalPassesCi {
    CAMUI_CLASS(DmBndAddPassesCi)
public:
    // With a builder only; without one the panel stays empty.
    void InitCreate(Velkor::CamBuilder::DmBndBuilder* builder);

    void CreateComponents() override;
    virtual void SetCompSensitivity();
};

} // namespace Velkor::CamUI
