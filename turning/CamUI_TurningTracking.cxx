/*
 * Finds the cutter whose tracking point is to be defined and opens the host's sub-dialog for it.
 * The lookup shows its own error before answering null, so a caller only has to stop.
 */
#include "turning/CamUI_TurningTracking.hxx"

#include "framework/CamUI_ClassChecks.hxx"
#include "kernos/Error.hxx"
#include "lathedlg/TurningOperationCalls.hxx"
#include "machina/Turning.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int TurningTrackingNoTool = 1576101;
constexpr int TurningTrackingNotCutter = 1576102;

void TurningTrackingError(int code)
{
    const char* line = ERROR_decode(code);
    const char buttons[4] = {1, 0, 0, 0};
    mtErrorDialog("Tracking Selection", &line, 1, 0, buttons);
}

} // namespace

Velkor::CUTTER* TrackingToolOrReported(Velkor::PARAM* param)
{
    // A param that is not an operation counts as one without a tool and ends in the same error.
    const auto* operation = ObjectAs<Velkor::OPR>(param, Velkor::OPRClassId);
    Velkor::CUTTER* tool = operation ? OPR_ask_tool(operation) : nullptr;
    if (!tool) {
        TurningTrackingError(TurningTrackingNoTool);
        return nullptr;
    }
    if (!IsA(tool, Velkor::CUTTERClassId)) {
        TurningTrackingError(TurningTrackingNotCutter);
        return nullptr;
    }
    return tool;
}

int RunTrackingSubdialog(UI_PARAM_s* ui, const Velkor::CUTTER* tool)
{
    // The tool must not be null here; type 2 opens item 6004, every other type 6012.
    const int item = CUTTER_ask_type(tool) == 2 ? 6004 : 6012;
    return UI_TOPR__run_subdialog(ui, 1, &item, "Tracking Selection", "Specify tracking parameters");
}

} // namespace Velkor::CamUI
