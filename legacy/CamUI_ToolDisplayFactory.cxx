/*
 * Picks the turning or the milling factory by the tool's type number; a null tool counts as type 0
 * and goes to milling.
 */
#include "legacy/CamUI_MillToolDisplay.hxx"
#include "legacy/CamUI_TurnToolDisplay.hxx"
#include "machina/Turning.hxx"

namespace Velkor::CamUI {

ToolDisplay* ToolDisplayFactory::Create(Velkor::CUTTER* cutter, int mode)
{
    switch (cutter ? CUTTER_ask_type(cutter) : 0) {
    case 3:
    case 4:
    case 5:
    case 9:
        return TurnToolDisplayFactory::Create(cutter, mode);
    default:
        return MillToolDisplayFactory::Create(cutter, mode);
    }
}

} // namespace Velkor::CamUI
