// "Pattern Direction" of a flow-cut containment, bound to it; shown for
// Follow Periphery (2).
#pragma once

#include "CamUI_FlowCutPocketDirection_SchemaRegistrant.hxx"
#include "cutting/CamUI_PocketDirectionCi.hxx"

namespace Velkor::CamUI {

class CAMUI_EXPORT FlowCutPocketDirection : public PocketDirectionCi {
    CAMUI_CLASS(FlowCutPocketDirection)
public:
    // With a builder: keep it, build the enum (CreateComponents), post_init.
    void InitCreate(Velkor::CamBuilder::FlowCutSteepContainment* builder);

    void CreateComponents() override;
    virtual void SetCompSensitivity();

    Velkor::OM::UpdateResult update() override;
};

} // namespace Velkor::CamUI
