/*
 * Sends a turning choice to its builder through the journalled interface and handles a failed
 * write by putting the widget back.
 */
#include "cutting/CamUI_TurnStrategyWrite.hxx"

#include "frameset/Widgets.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"

namespace Velkor::CamUI {

namespace {
// "CAM.CutStrategy", "CAM.ProfileStrategy", "CAM.RampingMode": (builder tag, value).
constexpr int SetTurnStrategyOperation = 1;
} // namespace

bool WriteTurnStrategy(const char* interfaceName, Velkor::JAX_BASE_BUILDER* builder, int value,
                       Velkor::UICOMP_enum* choice, int keptChoice)
{
    // `value` goes only to the builder and `keptChoice` only to the widget, so each must be in its
    // receiver's numbering.
    return WrittenOrShowingHeld(
        choice,
        [&] { return Journalled(interfaceName)->Call(SetTurnStrategyOperation, {OM_ask_object_tag(builder), value}); },
        [&] { choice->set_value(keptChoice); });
}

} // namespace Velkor::CamUI
