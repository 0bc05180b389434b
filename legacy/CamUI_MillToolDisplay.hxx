// The milling tool as the 32-bit build draws it: a tool whose two corner
// parameters would distort its drawing is drawn from a copy without them.
#pragma once

#include "CamUI_MillToolDisplay_SchemaRegistrant.hxx"
#include "legacy/CamUI_ToolDisplay.hxx"

namespace Velkor::CamUI {

class CAMUI_EXPORT MillToolDisplay : public ToolDisplay {
    CAMUI_CLASS(MillToolDisplay)
public:
    void CreateToolDisplayObjects() override;
    void CreateToolShape() override;
    Velkor::Point3 GetCorrectedPosition() override;

    // The shared code's call: a display of a temporary copy deletes it.
    void SetDeleteCutter(bool deleteCutter) { ToolDisplay::SetDeleteCutter(deleteCutter); }
};

struct MillToolDisplayFactory {
    static MillToolDisplay* Create(Velkor::CUTTER* cutter, int mode);
    static MillToolDisplay* Create(TOOL_s* tool, int mode);
};

} // namespace Velkor::CamUI
