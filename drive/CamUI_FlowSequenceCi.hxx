// "Sequencing" of a flow-cut containment (non-steep or steep): shown for the
// zig and zig-zag patterns once flow cut makes more than a single pass.
#pragma once

#include "CamUI_FlowSequenceCi_SchemaRegistrant.hxx"
#include "drive/CamUI_Sequence.hxx"

namespace Velkor::CamUI {

class FlowSequenceCi : public Sequence {
    CAMUI_CLASS(FlowSequenceCi)
public:
    // On a containment that holds a parameter object: the containment is the
    // component builder, the enum is bound to its sequencing builder.
    void InitCreate(Velkor::CamBuilder::FlowCutSteepContainment* containment);

    void SetCompSensitivity() override;
    Velkor::OM::UpdateResult update() override;
};

} // namespace Velkor::CamUI
