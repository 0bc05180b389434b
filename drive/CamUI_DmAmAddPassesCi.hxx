// "Additional Passes" of area milling, bound to the area-milling builder's
// count; shown for the profile cut pattern (5).
#pragma once

#include "CamUI_DmAmAddPassesCi_SchemaRegistrant.hxx"
#include "cutting/CamUI_AdditionalPassesCi.hxx"

namespace Velkor::CamUI {

class DmAmAddPassesCi : public AdditionalPassesCi {
    CAMUI_CLASS(DmAmAddPassesCi)
public:
    // With a builder only; without one the panel stays empty.
    void InitCreate(Velkor::CamBuilder::DmAmBuilder* builder);

    void CreateComponents() override;
    virtual void SetCompSensitivity();
};

} // namespace Velkor::CamUI
