/*
 * Finds the builder and drive surfaces behind a surface-area panel, and checks, draws and edits
 * the percentages that cut the boundary out of those surfaces. Surfaces are reached from the
 * operation to its processor and then, by drive method code, to the processor's list, with null
 * passed on at a missing link. One validity rule serves both the drawing, which works in
 * fractions, and the legacy form, which works in percent. The form edits a local copy, so the
 * builder changes only after a valid OK.
 */
#include "drive/CamUI_SurfaceArea.hxx"

#include <cmath>

#include "contora/DriveMethod.hxx"
#include "contora/StreamlineDrive.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Error.hxx"
#include "kernos/Help.hxx"
#include "navis/StatusForm.hxx"
#include "numera/Tolerance.hxx"
#include "pathcalc/SurfaceArea.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

using Velkor::CamBuilder::SurfacePercentages;

// The order is shared by SurfacePercentages, the form labels and the journal operations counted
// from DmSurfSetStartFirst, so a new order here would send values to the wrong setters.
enum PercentageIndex : std::size_t { StartFirst, EndFirst, StartLast, EndLast, StartStep, EndStep };

// The legacy form's dialog item of the drive method's percentages.
constexpr int SurfacePercentItem = 35;
constexpr int PercentFormOk = -2;
constexpr int PercentFormAgain = 1;

// The help context of a legacy form, popped also when the form raises.
class PercentFormHelp {
public:
    PercentFormHelp() { HELP_push_context("UI_CAM_SURFPERCENT"); }
    ~PercentFormHelp() { HELP_pop_context(); }
    PercentFormHelp(const PercentFormHelp&) = delete;
    PercentFormHelp& operator=(const PercentFormHelp&) = delete;
};

void WarnOfInvalidPercentages()
{
    const char* line = "Invalid Surface Percentages!";
    const char buttons[2] = {1, 0};
    mtWarningDialog("Surface Boundary Warning", &line, 1, 0, buttons);
}

} // namespace

Velkor::CamBuilder::DmSurfBuilder* SurfaceAreaBuilder(const CamCiBaseComp* panel)
{
    Velkor::JAX_BASE_BUILDER* builder = panel ? panel->GetCompBuilder() : nullptr;
    return ObjectAs<Velkor::CamBuilder::DmSurfBuilder>(builder, Velkor::CamBuilder::DmSurfBuilderClassId);
}

// The panel's builder is the one the surface builder handed out for it.
Velkor::CamBuilder::DmSurfPartBuilder* SurfaceAreaPartBuilder(const CamCiBaseComp* panel)
{
    // The cast is unchecked, so the caller must know that the panel holds a builder of this class.
    return static_cast<Velkor::CamBuilder::DmSurfPartBuilder*>(panel ? panel->GetCompBuilder() : nullptr);
}

Velkor::DPM* SurfaceProcessor(Velkor::PARAM* param) { return DriveMethodObject(param); }

SGRID_list_s* DriveSurfaces(Velkor::DPM* processor, int code)
{
    // Code and class must agree: code 30 with a processor that is not a DPMSA falls through to
    // null.
    if (code == SurfaceAreaDriveMethod)
        if (auto* surfaceArea = ObjectAs<Velkor::DPMSA>(processor, Velkor::DPMSAClassId))
            return DPMSA_ask_surface_list(surfaceArea);
    if (code == StreamlineDriveMethod)
        if (auto* streamline = ObjectAs<Velkor::DPMITP>(processor, Velkor::Cam::DPMITPClassId))
            return DPMITP_ask_surface_list(streamline);
    return nullptr;
}

SGRID_list_s* OperationDriveSurfaces(Velkor::PARAM* param)
{
    Velkor::SCOPR* operation = SurfaceContourOperation(param);
    Velkor::DPM* processor = operation ? SCOPR_ask_dpm(operation) : nullptr;
    return processor ? DriveSurfaces(processor, SCOPR_ask_dpm_type(operation)) : nullptr;
}

int SurfaceCount(const SGRID_list_s* surfaces) { return surfaces ? static_cast<int>(surfaces->surfaces.size()) : 0; }

bool InvalidSurfacePercentages(const SurfacePercentages& percent, double tolerance)
{
    // Each start may equal its end, but the first and last ranges may not both be empty. First 50
    // to 50 passes with last 0 to 100, and fails with last 20 to 20.
    return percent[StartFirst] > percent[EndFirst] || percent[StartLast] > percent[EndLast] ||
           percent[StartStep] > percent[EndStep] ||
           (std::fabs(percent[StartFirst] - percent[EndFirst]) <= tolerance &&
            std::fabs(percent[StartLast] - percent[EndLast]) <= tolerance);
}

void DisplaySurfaceBoundary(SGRID_list_s* surfaces, const SurfacePercentages& percent)
{
    // The drawing call takes fractions, so 25 percent becomes 0.25, and the tolerance of 1e-10
    // applies on that scale too.
    SurfacePercentages fractions{};
    for (std::size_t i = 0; i < fractions.size(); ++i)
        fractions[i] = percent[i] * 0.01;
    try {
        if (InvalidSurfacePercentages(fractions, 1e-10))
            WarnOfInvalidPercentages();
        else if (surfaces)
            SGRID_display_boundary(surfaces, fractions.data());
    } catch (const Velkor::Error::Exception& error) {
        if (error.askCode() != 0)
            throw;
    }
}

int EditSurfacePercentages(const Velkor::UICOMP* panel, Velkor::CamBuilder::DmSurfBuilder* builder)
{
    static constexpr const char* labels[] = {"Start First %", "End First %", "Start Last %",
                                             "End Last %",    "Start Step %", "End Step %"};
    SurfacePercentages percent = builder->GetSurfacePercentages();
    // The last surface's pair only while it has percentages of its own.
    const bool lastShown = builder->GetLastSurfaceFlag();
    // Maps form rows to percentage places. Without a last-surface pair it holds 0, 1, 4, 5 and
    // count is 4, so row 2 edits StartStep.
    std::size_t shown[6] = {};
    int count = 0;
    for (std::size_t i = 0; i < percent.size(); ++i)
        if (lastShown || (i != StartLast && i != EndLast))
            shown[count++] = i;

    int answer = 0;
    {
        // The inner block ends this help context before the writes and any error report below.
        PercentFormHelp help;
        UI_CAM_STATUS_field_s fields[6] = {};
        for (int f = 0; f < count; ++f)
            UI_CAM_STATUS_add_real(&fields[f], percent[shown[f]], labels[shown[f]], nullptr, -1, SurfacePercentItem);
        for (;;) {
            answer = mtDialogExtended("Please enter surface percentages", "Surface Percentage Method", fields,
                                      count);
            // Cancel leaves as it is, whatever the user typed.
            if (answer != PercentFormOk && answer != PercentFormAgain)
                break;
            // Copied back through the same map; values without a row keep what the builder gave.
            for (int f = 0; f < count; ++f)
                percent[shown[f]] = fields[f].value;
            if (InvalidSurfacePercentages(percent, EQ_ask_number_tolerance())) {
                WarnOfInvalidPercentages();
                continue;
            }
            // After the other accepted answer the loop shows the form again on the same fields.
            if (answer == PercentFormOk)
                break;
        }
    }
    if (answer != PercentFormOk)
        return answer;
    const Velkor::OM::tag_t tag = OM_ask_object_tag(builder);
    // The form is read from the builder when it opens again: one report for all refusals.
    int firstRefusal = 0;
    // All six values are written, unchanged ones too, and a refusal does not stop the rest: i = 4
    // sends percent[4] to the setter four places after DmSurfSetStartFirst.
    for (std::size_t i = 0; i < percent.size(); ++i) {
        const int refused = Journalled("CAM.DmSurfBuilder")
                                ->Call(Velkor::CamBuilder::DmSurfSetStartFirst + static_cast<int>(i), {tag, percent[i]});
        firstRefusal = firstRefusal ? firstRefusal : refused;
    }
    if (firstRefusal)
        ReportOnDialog(panel, firstRefusal);
    return answer;
}

} // namespace Velkor::CamUI
