/*
 * Draws the axis entries the interpolation processor hands over as a linked list. When the owner
 * is the interpolate-vector dialog, the entries on the selected data point's rail are shown as
 * translucent tool copies, which the dialog keeps by entry index, so a later call moves and
 * recolours them instead of copying again. For any other owner a cone is drawn for each entry and
 * nothing is kept. The kind of owner is found by a cast; the mode given at construction is not
 * consulted while drawing.
 */
#include "drive/CamUI_ToolAxisInterpolateDisplayFtor.hxx"

#include <cstdio>

#include "drive/CamUI_InterpolateVectorList.hxx"
#include "drive/CamUI_ToolAxisInterpolateVector.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_ToolDrawing.hxx"
#include "machina/ParamValues.hxx"
#include "machina/Turning.hxx"
#include "navis/Navigation.hxx"
#include "navis/ToolCopies.hxx"
#include "pathcalc/InterpolationDisplay.hxx"
#include "tools/CamUI_ToolDisplayDynamic.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

constexpr int GougeStatus = 1;
constexpr int SafeStatus = 2;
constexpr int PreviewToolMode = 5;
constexpr int ToolFaceEntity = 70;
constexpr int InterpolationPreviewTranslucency = 50;
constexpr int PreviewToolDiameter = 1000;

// The tool the preview copies: the list's shown tool, else the operation's.
Velkor::CUTTER* PreviewSourceTool(ToolAxisInterpolateVector* dialog)
{
    InterpolateVectorList* list = dialog->GetInterpolationList();
    ToolDisplayDynamic* shown = list ? list->GetToolDisplay() : nullptr;
    if (shown && shown->GetCutter())
        return shown->GetCutter();
    // Without a shown tool the operation's own is taken; a parameter object that is not an
    // operation gives null.
    auto* operation = ObjectAs<Velkor::OPR>(dialog->GetParamObject(), Velkor::OPRClassId);
    return operation ? OPR_ask_tool(operation) : nullptr;
}

MillToolDisplay* MakePreviewTool(ToolAxisInterpolateVector* dialog, int index)
{
    // Twelve characters of text, at most eleven for an int and the closing zero make 24, so the
    // name fits for any index.
    char name[25];
    std::snprintf(name, sizeof name, "Temp Cutter %d", index);
    Velkor::CUTTER* copy = CUTTER_copy(PreviewSourceTool(dialog), name);
    if (!copy)
        return nullptr;
    MillToolDisplay* display = MillToolDisplayFactory::Create(copy, PreviewToolMode);
    // The display owns its copy from the start, so that nothing is left behind.
    display->SetDeleteCutter(true);
    // Half the diameter goes into the third component only: a diameter of 10 gives (0, 0, 5).
    const double offset[3] = {0.0, 0.0, PARAM_ask_double(copy, PreviewToolDiameter) * 0.5};
    OM_set_reals(display, ToolDisplay::m_toolOffsetAttId, 0, 3, offset);
    return display;
}

void ColourPreviewTool(MillToolDisplay* display, int colour)
{
    const Velkor::OM::tag_t body = CUTTER_ask_display_body(display->tool());
    if (!body)
        return;
    Velkor::OM::tag_t entity = 0;
    // The cycle starts from 0 and uses the last entity found to reach the next; it ends when the
    // entity comes back as 0.
    for (ES_cycle_entities_by_type(body, ToolFaceEntity, &entity); entity;
         ES_cycle_entities_by_type(body, ToolFaceEntity, &entity)) {
        BASE_OBJECT_set_color(entity, colour);
        BASE_OBJECT_set_translucency(entity, InterpolationPreviewTranslucency);
    }
}

} // namespace

ToolAxisInterpolateDisplayFtor::~ToolAxisInterpolateDisplayFtor() { m_owner = nullptr; }

void ToolAxisInterpolateDisplayFtor::DisplayCurveAxis(const Velkor::Cam::CurveAxisData* data)
{
    if (!data || !data->entries)
        return;
    const int gouge = CP_ask_visualize_gouge_color();
    const int safe = CP_ask_vsz_safe_tool_color();
    // Kept across the loop: an entry whose status is neither gouge nor safe takes the colour of
    // the tool drawn before it, or 0 if there was none.
    int colour = 0;
    auto* dialog = dynamic_cast<ToolAxisInterpolateVector*>(m_owner);
    int rail = -1;
    if (dialog) {
        auto* builder = dialog->GetInterpolateBuilder();
        const int selected = builder ? builder->GetSelectedItem() : -1;
        // A selection outside 0 to count - 1 leaves the rail at -1.
        if (selected >= 0 && selected < builder->GetNumberOfDataPoints())
            rail = builder->GetRail(selected);
    } else {
        DSS_REFRSH_refresh_display();
    }
    int index = 0;
    // The walk ends at the null link or after count entries, whichever comes first. The index also
    // advances for skipped entries, so a tool's place in the dialog's array equals its entry's
    // place in the list.
    for (const Velkor::Cam::CurveAxisEntry* entry = data->entries; entry && index < data->count;
         entry = entry->next, ++index) {
        if (!dialog) {
            DSS_TEMP_display_coneheads(-1, entry->status == GougeStatus ? gouge : 0, 1, 0, 0.6, 1.0, 0.05, 3, 1,
                                       entry->position, entry->axis, true);
            continue;
        }
        if (entry->rail != rail)
            continue;
        dialog->GrowPreviewTools(data->count);
        MillToolDisplay* display = dialog->GetPreviewTool(index);
        if (!display) {
            display = MakePreviewTool(dialog, index);
            if (!display)
                continue;
            dialog->SetPreviewTool(index, display);
        }
        if (entry->status == GougeStatus)
            colour = gouge;
        else if (entry->status == SafeStatus)
            colour = safe;
        ColourPreviewTool(display, colour);
        display->Display(entry->position, entry->axis);
    }
}

void ToolAxisInterpolateDisplayFtor::ReleaseCurveAxisData(std::vector<double>& positions, std::vector<double>& axes,
                                                          std::vector<std::int32_t>& rails)
{
    // Swapping with an empty temporary gives the memory back, where clear() would keep the
    // capacity.
    std::vector<double>().swap(positions);
    std::vector<double>().swap(axes);
    std::vector<std::int32_t>().swap(rails);
}

} // namespace Velkor::CamUI
