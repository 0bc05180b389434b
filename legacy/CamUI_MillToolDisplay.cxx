/*
 * Draws a milling tool from a cutter or a legacy tool record and works out its corrected position.
 * CreateToolDisplayObjects first swaps in a copy of the cutter if its corner parameters call for
 * one, then reads the tool data, makes the drawing objects and attaches the shape. The swap has to
 * come first because data and shape are both taken from the cutter the display then holds.
 */
#include "legacy/CamUI_MillToolDisplay.hxx"

#include <algorithm>
#include <cmath>

#include "contora/BoundaryDrive.hxx"
#include "kernos/OM.hxx"
#include "legacy/CamUI_LegacyToolData.hxx"
#include "machina/ParamValues.hxx"
#include "machina/Turning.hxx"
#include "navis/ToolCopies.hxx"
#include "numera/Rotation.hxx"

namespace Velkor::CamUI {

namespace {

// The two corner parameters a milling tool of type 2 may carry; drawn with
// them, the tool would show corners the drawing cannot make.
constexpr int MillToolDisplayCornerParams[] = {1181, 1182};
constexpr int MillToolDisplayCornerType = 2;
constexpr double MillToolDisplayTolerance = 1e-10;
constexpr int MillToolDisplayShapedTypes[] = {1, 2, 6, 7, 8, 15};

// True for a type 2 cutter when both corner values exceed 1e-10 but at least one has status 0.
// Values 2.0 and 1.5 with statuses 1 and 0 need a copy; with statuses 1 and 1, or values 2.0 and
// 0, they do not.
bool MillToolDisplayNeedsCopy(Velkor::CUTTER* cutter)
{
    if (CUTTER_ask_type(cutter) != MillToolDisplayCornerType)
        return false;
    bool bothUsed = true;
    bool bothSet = true;
    for (int index : MillToolDisplayCornerParams) {
        bothUsed = bothUsed && PARAM_ask_status(cutter, index) != 0;
        bothSet = bothSet && PARAM_ask_double(cutter, index) > MillToolDisplayTolerance;
    }
    return !bothUsed && bothSet;
}

} // namespace

MillToolDisplay* MillToolDisplayFactory::Create(Velkor::CUTTER* cutter, int mode)
{
    return CreateToolDisplay<MillToolDisplay>(MillToolDisplayClassId, cutter, mode);
}

MillToolDisplay* MillToolDisplayFactory::Create(TOOL_s* tool, int mode)
{
    return CreateToolDisplay<MillToolDisplay>(MillToolDisplayClassId, tool, mode);
}

void MillToolDisplay::CreateToolDisplayObjects()
{
    Velkor::CUTTER* cutter = GetCutter();
    if (cutter && MillToolDisplayNeedsCopy(cutter)) {
        // The corners are zeroed on a copy so that the cutter handed in keeps its values; when no
        // copy comes back, the original is drawn.
        Velkor::CUTTER* copy = CUTTER_copy(cutter, cutter->AskName());
        if (copy) {
            for (int index : MillToolDisplayCornerParams)
                PARAM_set_double(copy, index, 0.0);
            SetCutter(copy);
            SetDeleteCutter(true);
            cutter = copy;
        }
    }
    TOOL_tool_data_t toolData{};
    bool holder = false;
    if (cutter) {
        CUTTER_ask_tool_data(cutter, &toolData);
        holder = CUTTER_has_holder(cutter);
    } else if (GetTool()) {
        GetToolDataFromTool(*GetTool(), toolData);
        holder = GetTool()->holder != 0;
    }
    CreateDrawingObjects(toolData, holder, 1);
    // A legacy record serves as the shape itself; only a display without one has a shape made from
    // its cutter.
    if (!GetTool())
        CreateToolShape();
    else if (GetToolDspData())
        GetToolDspData()->shape = GetTool();
}

void MillToolDisplay::CreateToolShape()
{
    Velkor::CUTTER* cutter = GetCutter();
    TOOL_display_data_t* data = GetToolDspData();
    if (!cutter || !data)
        return;
    const int type = CUTTER_ask_type(cutter);
    if (std::find(std::begin(MillToolDisplayShapedTypes), std::end(MillToolDisplayShapedTypes), type) !=
        std::end(MillToolDisplayShapedTypes))
        data->shape = CUTTER_create_mill_tool_shape(OM_ask_object_tag(cutter), GetPool());
}

Velkor::Point3 MillToolDisplay::GetCorrectedPosition()
{
    const double* position = m_position;
    const double* offset = m_toolOffset;
    const double* axis = m_toolAxis;
    const double length = std::sqrt(offset[0] * offset[0] + offset[1] * offset[1] + offset[2] * offset[2]);
    if (length <= MillToolDisplayTolerance)
        return {position[0], position[1], position[2]};
    auto near = [axis](double z) {
        return std::abs(axis[0]) <= MillToolDisplayTolerance && std::abs(axis[1]) <= MillToolDisplayTolerance &&
               std::abs(axis[2] - z) <= MillToolDisplayTolerance;
    };
    // Along +Z or -Z the rotation axis below would have next to no length, so both cases are
    // answered here: the offset is subtracted as it stands, or reversed and therefore added.
    if (near(1.0))
        return {position[0] - offset[0], position[1] - offset[1], position[2] - offset[2]};
    if (near(-1.0))
        return {position[0] + offset[0], position[1] + offset[1], position[2] + offset[2]};
    // The offset is given along Z; turn it onto the tool axis.
    const double rotationAxis[3] = {-axis[1], axis[0], 0.0};
    // Takes the tool axis to be of unit length. Tool axis (1, 0, 0) gives rotation axis (0, 1, 0)
    // and acos(0), a quarter turn. The clamp keeps a component rounded slightly past 1 from making
    // acos answer NaN.
    const double angle = std::acos(std::clamp(axis[2], -1.0, 1.0));
    double rotation[9];
    MTX3_rot_about_axis(rotationAxis, angle, rotation);
    double turned[3];
    for (int i = 0; i < 3; ++i)
        turned[i] = rotation[3 * i] * offset[0] + rotation[3 * i + 1] * offset[1] + rotation[3 * i + 2] * offset[2];
    return {position[0] - turned[0], position[1] - turned[1], position[2] - turned[2]};
}

} // namespace Velkor::CamUI
