/*
 * Extends the interpolated vector list with rail and U parameter columns and adapts its display.
 * The base supplies the list and its row handling; this class gives it one function for the texts
 * of a row, used both to fill the list and to rewrite a row. Configuration sets up the columns,
 * shows the tilt angle and hides the method and the vector label, and once the dialog is built the
 * column widths and the tool's offset are set.
 */
#include "drive/CamUI_InterpolateAdvancedList.hxx"

#include <cmath>
#include <cstdio>

#include "artisan/InterpolateBuilders.hxx"
#include "blocks/List.hxx"
#include "drive/CamUI_ToolAxisInterpolateDisplayFtor.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Widgets.hxx"
#include "machina/ParamValues.hxx"
#include "machina/Turning.hxx"
#include "tools/CamUI_ToolDisplayDynamic.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

constexpr const char* AdvancedColumns[] = {"No.", "Vector", "Rail", "U Parameter", "I", "J", "K"};
// Must equal the number of titles above, as SetUpColumns gets the two separately.
constexpr int AdvancedColumnCount = 7;
constexpr int AdvancedNarrowWidth = 40;
constexpr int ToolDiameter = 1000;
constexpr int ToolLowerRadius = 1004;
constexpr int ToolCornerRadius = 1005;
constexpr int EndMillType = 1;
constexpr int BallShiftedType = 4;

// The format must take exactly one double. With "%f" 0.5 becomes "0.500000"; a text longer than 63
// characters is cut off, not written past the buffer.
std::string AdvancedText(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A ball-nosed end mill and a tool of type 4 are shown with their tip at the
// tool axis's point: shifted along the axis by half the diameter.
bool ShownShifted(Velkor::CUTTER* tool, double* diameter)
{
    *diameter = PARAM_ask_double(tool, ToolDiameter);
    // The diameter is already stored at this point, whatever the answer; type 4 needs no look at
    // the radii.
    const int type = CUTTER_ask_type(tool);
    if (type == BallShiftedType)
        return true;
    if (type != EndMillType)
        return false;
    const double corner = PARAM_ask_double(tool, ToolCornerRadius);
    double lower = 0.0;
    PARAM_ask_doubles(tool, ToolLowerRadius, 1, &lower);
    // Ball-nosed means that the corner radius is half the diameter and the lower radius is zero,
    // within 1e-10. Diameter 10 with corner 5 and lower 0 passes; with corner 2 the difference is
    // 6 and the tool is not shifted.
    return std::fabs(*diameter - 2.0 * corner) <= 1e-10 && std::fabs(lower) <= 1e-10;
}

} // namespace

int InterpolateAdvancedList::GetNumColumns() { return AdvancedColumnCount; }

// Only the rail and the U parameter are added here; VectorRowTexts makes the rest of the row.
// Without an interpolate vector builder they read 0 and "0.000000".
std::vector<std::string> InterpolateAdvancedList::AdvancedRowTexts(int index)
{
    auto* builder = ObjectAs<CB::InterpolateVector>(m_compBuilder, Velkor::CamBuilder::InterpolateVectorClassId);
    const int rail = builder ? builder->GetRail(index) : 0;
    const double u = builder ? builder->GetUParameter(index) : 0.0;
    return VectorRowTexts(index, {std::to_string(rail), AdvancedText("%f", u)});
}

void InterpolateAdvancedList::set_default_configuration()
{
    SetUpColumns(AdvancedColumnCount, AdvancedColumns, "InterpolateAdvancedList::toolAxisInterpolateAdvancedList");
    InterpolateVectorList::set_default_configuration();
    // The rows were listed before the list had its columns.
    RewriteAllRows();
    // The angle is shown even without a builder, but bound only when there is one.
    if (m_tiltClearanceAngle) {
        m_tiltClearanceAngle->set_visibility(true);
        if (m_compBuilder)
            BindShowingHeld(m_tiltClearanceAngle, m_compBuilder, "tilt_angle");
    }
    if (m_interpolationMethod)
        m_interpolationMethod->set_visibility(false);
    if (m_gwif)
        m_gwif->set_visibility(false);
}

void InterpolateAdvancedList::PopulateList()
{
    PopulateVectorRows([this](int index) { return AdvancedRowTexts(index); });
}

void InterpolateAdvancedList::UpdateItemColumns(Velkor::UICOMP* row)
{
    RewriteVectorRow(row, [this](int index) { return AdvancedRowTexts(index); });
}

// Keeps the label hidden whatever vector is passed in, so base code that updates it cannot bring
// it back.
void InterpolateAdvancedList::UpdateVectorLabel(const double*, const double*)
{
    // Hiding a label that is hidden already changes nothing.
    if (m_gwif)
        m_gwif->set_visibility(false);
}

// Returns 1 when there is no builder or no processor and nothing is drawn, and 0 after the display
// call.
int InterpolateAdvancedList::DisplayInterpolatedVectors()
{
    CB::ToolAxisInterpolate* builder = GetInterpolateBuilder();
    CB::ToolAxisInterpolateProcessor* processor = builder ? builder->GetProcessor() : nullptr;
    if (!processor)
        return 1;
    // Lives on the stack, so it serves for this one display call only.
    ToolAxisInterpolateDisplayFtor functor(this, ToolAxisInterpolateDisplayFtor::ListDisplay);
    processor->DisplayCurveAxes(&functor, false);
    return 0;
}

void InterpolateAdvancedList::dialog_post_constructor(DLG_cb_data_s* shown)
{
    // The base goes first, so that the widths and the tool offset set below come after its own
    // work.
    InterpolateVectorList::dialog_post_constructor(shown);
    if (m_camList) {
        m_camList->set_column_width(1, AdvancedNarrowWidth);
        m_camList->set_column_width(2, AdvancedNarrowWidth);
    }
    Velkor::CUTTER* tool = m_toolDisplay ? m_toolDisplay->GetCutter() : nullptr;
    double diameter = 0.0;
    // A tool here implies a tool display, so that pointer needs no second check. Diameter 10 gives
    // an offset of 5 in the third component; for other tools the offset is left as it is.
    if (tool && ShownShifted(tool, &diameter))
        m_toolDisplay->SetToolOffset(0.0, 0.0, diameter / 2.0);
}

} // namespace Velkor::CamUI
