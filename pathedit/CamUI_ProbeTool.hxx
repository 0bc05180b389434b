// The tool dialog of a probe, a tool defined by a solid: the solid tool with
// the probe's tracking points in place of the generic list and without the
// "All other Parameters" button. It makes its builder itself, from the
// inspection interfaces in the inspection application.
#pragma once

#include "CamUI_ProbeTool_SchemaRegistrant.hxx"
#include "tools/CamUI_SolidTool.hxx"

namespace Velkor::CamUI {

class ProbeTool : public SolidTool {
    CAMUI_CLASS(ProbeTool)
public:
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;

private:
    // What the dialog answers of `code` (`own` false: the solid tool's).
    LayerComponents ProbeComponents(int code);
};

} // namespace Velkor::CamUI
