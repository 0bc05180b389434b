// The tool-path action row of an optimisation group: the IPW button is
// never laid out, and the buttons follow the group's legacy UI object
// rather than an operation builder.
#pragma once

#include "CamUI_OptimizeToolpathActionsCi_SchemaRegistrant.hxx"
#include "framework/CamUI_ToolpathActionsCi.hxx"

namespace Velkor::CamUI {

class OptimizeToolpathActionsCi : public ToolpathActionsCi {
    CAMUI_CLASS(OptimizeToolpathActionsCi)
public:
    // The legacy UI object's state queries that withhold Generate: 126 true while 60 is false.
    static constexpr int GenerateWithheldState = 126;
    static constexpr int GenerateAllowedState = 60;

    void UpdateSensitivity() override;
    void SetAttachments(bool showIpw) override;
    // The buttons show the group's state from the start, not only after an action.
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
};

} // namespace Velkor::CamUI
