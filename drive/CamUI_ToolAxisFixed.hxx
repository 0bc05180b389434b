// The fixed tool axis panel, partial: the "Axis" choice on the fixed
// tool-axis builder, which answers 2 from ask_event when the user changed
// the axis. Specifying a vector comes with the tool-axis panels' own issue.
#pragma once

#include "CamUI_ToolAxisFixed_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class ToolAxisFixed : public CamCiBaseComp {
    CAMUI_CLASS(ToolAxisFixed)
public:
    void InitCreate(Velkor::CamBuilder::ToolAxisFixedBuilder* builder);
    // Shows the panel's widgets as the builder calls for.
    virtual void SetCompSensitivity();
    Velkor::OM::UpdateResult update() override;
};

} // namespace Velkor::CamUI
