// The turning tool as the 32-bit build draws it.
#pragma once

#include "CamUI_TurnToolDisplay_SchemaRegistrant.hxx"
#include "legacy/CamUI_ToolDisplay.hxx"

namespace Velkor::CamUI {

class CAMUI_EXPORT TurnToolDisplay : public ToolDisplay {
    CAMUI_CLASS(TurnToolDisplay)
public:
    void CreateToolDisplayObjects() override;
    void CreateToolShape() override;
    Velkor::Point3 GetCorrectedPosition() override;
};

struct TurnToolDisplayFactory {
    static TurnToolDisplay* Create(Velkor::CUTTER* cutter, int mode);
    static TurnToolDisplay* Create(TOOL_s* tool, int mode);
};

} // namespace Velkor::CamUI
