/*
 * Lets the user pick the roughing start on the displayed blade. A press of the button reaches
 * SpecifyStart through update; it checks that blades and a hub are selected, has the tool kit
 * compute six points with their directions, draws the current start and asks for another. The pick
 * goes to the builder through the journal and is drawn only once accepted. Each failure on the way
 * ends the command with the builder's start unchanged.
 */
#include "drive/CamUI_BladeRoughSelectCutDirCi.hxx"

#include "artisan/BladeBuilders.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "frameset/RegionListPreviewPlanes.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Error.hxx"
#include "machina/ParamValues.hxx"
#include "navis/Navigation.hxx"
#include "pathcalc/BladeToolKit.hxx"

namespace Velkor::CamUI {

namespace {

// The start's journalled setter: (builder tag, start).
constexpr const char* BladeCutStartInterface = "CAM.BladeCutStart";
constexpr int SetCutStartOperation = 1;
// The operation's number of directions the tool kit divides a turn into.
constexpr int BladeDirectionCountIndex = 7102;
constexpr int RoughingStarts = 6;
// The host's named colours and temporary markers of the current and the picked start.
constexpr int CurrentStartColour = 127;
constexpr int CurrentStartMarker = 6;
constexpr int PickedStartColour = 154;
constexpr int PickedStartMarker = 1;

void ShowStartError(const char* text) { UIFW_ask_uifw()->ShowError(text); }

// Starts count from 1 while the arrays count from 0, so start 5 is drawn from entry 4. Callers
// must keep the start within 1 to RoughingStarts.
void DrawStart(const double points[RoughingStarts][3], const double vectors[RoughingStarts][3], int start, int colour,
               int marker)
{
    CAMGEOM_disp_vec3(points[start - 1], vectors[start - 1], COLOR_ask_closest_color_in_displayed_part(colour), marker);
}

} // namespace

void BladeRoughSelectCutDirCi::InitCreate(Velkor::CamBuilder::BladeCutStart* builder)
{
    if (!builder) {
        // The panel deletes itself here, so no member may be used afterwards; the raise has to
        // leave the method before the lines below.
        OM_delete_object(this);
        ERROR_raise(__FILE__, __LINE__, 3775002, "BladeRoughSelectCutDirCi class received no object.");
    }
    SetCompBuilder(builder);
    set_m_btSelectCutDirection(Velkor::UICOMP_buttonFactory::ActionIcon("Specify Start", "cut_direction"));
    post_init();
}

void BladeRoughSelectCutDirCi::SpecifyStart()
{
    auto* builder = static_cast<Velkor::CamBuilder::BladeCutStart*>(GetCompBuilder());
    if (!builder)
        return;
    Velkor::PARAM* param = builder->GetParamObject();
    const Velkor::Cam::OprGeom geometry(param);
    if (geometry.GetBladeList().empty()) {
        ShowStartError("No blade has been selected.");
        return;
    }
    if (geometry.GetHubList().empty()) {
        ShowStartError("No hub has been selected.");
        return;
    }
    Velkor::SCOPR* operation = SurfaceContourOperation(param);
    double axis[3];
    double point[3];
    geometry.GetRotaryAxis(axis);
    geometry.GetRotaryPoint(point);
    // A missing parameter object counts as 0, and a count below 2 is replaced by 8; 2 and above
    // are used as held.
    int count = param ? PARAM_ask_int(param, BladeDirectionCountIndex) : 0;
    if (count < 2)
        count = 8;
    // The tolerance is the mean of the inner and outer part tolerances: 0.03 and 0.05 give 0.04.
    const double tolerance = 0.5 * (SCOPR_ask_part_intol(operation) + SCOPR_ask_part_outol(operation));
    Velkor::Cam::BladeRotaryToolKit toolKit(geometry.GetBladeList(), geometry.GetHubList(), axis, point, count,
                                            tolerance, SCOPR_ask_tool_diam(operation), geometry.GetBladeDistance());
    double points[RoughingStarts][3] = {};
    double vectors[RoughingStarts][3] = {};
    bool found = false;
    // An error raised by the tool kit is treated like directions not found, so the user gets one
    // message for both; other exception types pass through.
    try {
        found = toolKit.GetRoughingCutDir(points, vectors);
    } catch (const Velkor::Error::Exception&) {
        found = false;
    }
    if (!found) {
        ShowStartError("Blade geometry may not be valid. Cut directions cannot be displayed.");
        return;
    }
    DSS_REFRSH_refresh_display();
    // A held start outside 1 to 6 is shown as 5. This affects only the drawing and the preset
    // choice; the builder is not written.
    int start = builder->GetCutStart();
    if (start < 1 || start > RoughingStarts)
        start = 5;
    DrawStart(points, vectors, start, CurrentStartColour, CurrentStartMarker);
    int choice = start;
    // Any answer other than 3 ends here, before the journal call, and leaves the start as it was.
    if (UI_VEC_select_one("Select Cut Direction", points, vectors, RoughingStarts, &choice) != 3)
        return;
    // Refused, the start drawn stays the one the builder holds.
    if (const int refused =
            Journalled(BladeCutStartInterface)->Call(SetCutStartOperation, {OM_ask_object_tag(builder), choice})) {
        ReportOnDialog(this, refused);
        return;
    }
    // The range test keeps DrawStart within the six entries.
    if (choice >= 1 && choice <= RoughingStarts)
        DrawStart(points, vectors, choice, PickedStartColour, PickedStartMarker);
}

Velkor::OM::UpdateResult BladeRoughSelectCutDirCi::update()
{
    if (!m_btSelectCutDirection || !m_btSelectCutDirection->ask_event())
        return Velkor::OM::UpdateNotHandled;
    SpecifyStart();
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
