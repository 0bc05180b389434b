/*
 * Draws a turning tool from either a cutter object or a bare tool record. The factory passes
 * whichever it gets to CreateToolDisplay. CreateToolDisplayObjects gathers the tool data and the
 * holder flag, makes the drawing objects from them and attaches the shape last; a cutter is
 * preferred whenever there is one.
 */
#include "legacy/CamUI_TurnToolDisplay.hxx"

#include "machina/Turning.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int TurnToolDisplayLegacyKind = 3;

} // namespace

TurnToolDisplay* TurnToolDisplayFactory::Create(Velkor::CUTTER* cutter, int mode)
{
    return CreateToolDisplay<TurnToolDisplay>(TurnToolDisplayClassId, cutter, mode);
}

TurnToolDisplay* TurnToolDisplayFactory::Create(TOOL_s* tool, int mode)
{
    return CreateToolDisplay<TurnToolDisplay>(TurnToolDisplayClassId, tool, mode);
}

void TurnToolDisplay::CreateToolDisplayObjects()
{
    TOOL_tool_data_t toolData{};
    bool holder = false;
    if (Velkor::CUTTER* cutter = GetCutter()) {
        CUTTER_ask_tool_data(cutter, &toolData);
        holder = CUTTER_has_holder(cutter);
    } else if (GetTool()) {
        // Without a tool there is no tool to ask: the record says whether
        // it has a holder, as for a milling display.
        toolData.integers[0] = TurnToolDisplayLegacyKind;
        holder = GetTool()->holder != 0;
    }
    // With a cutter the shape is built from it; otherwise the tool record itself becomes the
    // shape. Both ways test GetToolDspData first, so without display data no shape is set.
    CreateDrawingObjects(toolData, holder, 0);
    if (GetCutter())
        CreateToolShape();
    else if (GetToolDspData())
        GetToolDspData()->shape = GetTool();
}

void TurnToolDisplay::CreateToolShape()
{
    Velkor::CUTTER* cutter = GetCutter();
    TOOL_display_data_t* data = GetToolDspData();
    if (!cutter || !data)
        return;
    // Type 2 gets the fixed shape kind -1, while types 3, 4, 5 and 9 use the kind the cutter
    // reports. Other types leave data->shape as it was.
    switch (CUTTER_ask_type(cutter)) {
    case 2:
        data->shape = CUTTER_create_turn_shape(cutter, GetPool(), -1, 1);
        break;
    case 3:
    case 4:
    case 5:
    case 9:
        data->shape = CUTTER_create_turn_shape(cutter, GetPool(), CUTTER_ask_turn_shape_kind(cutter), 1);
        break;
    default:
        break;
    }
}

Velkor::Point3 TurnToolDisplay::GetCorrectedPosition()
{
    // A position of 10 with a tool offset of 2 gives 8 on that axis.
    return {m_position[0] - m_toolOffset[0], m_position[1] - m_toolOffset[1], m_position[2] - m_toolOffset[2]};
}

} // namespace Velkor::CamUI
