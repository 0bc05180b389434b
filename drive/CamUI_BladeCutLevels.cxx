/*
 * Runs the cut levels dialog of a blade operation and previews the levels between hub and shroud.
 * implement_init builds the fields, then ComputeCutLevelGeometry stores a top point, a bottom
 * point and a normal, and sets m_cutLevelStatus once all of that succeeded. update adjusts the
 * fields and redraws or clears the preview; DisplayCutLevels gets the spacing from LevelDepth and
 * hands the final range to DrawLevels. Settings are read from the builder, not the widgets, so the
 * bindings must carry an edit there first. StaticPreview goes another way: it commits the
 * operation and displays that.
 */
#include "drive/CamUI_BladeCutLevels.hxx"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "artisan/BladeToolAxisBuilders.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "contora/BoundaryDrive.hxx"
#include "contora/ContourProfileDrive.hxx"
#include "contora/DriveMethod.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "drive/CamUI_ToolAxisAdvanced.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "kernos/Error.hxx"
#include "kernos/Help.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machina/Geometry.hxx"
#include "machina/Param.hxx"
#include "machina/PlanarQueries.hxx"
#include "navis/Navigation.hxx"
#include "navis/ScopDialogs.hxx"
#include "numera/Matrix.hxx"
#include "pathcalc/BladeToolKit.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

namespace BCL = Velkor::CamBuilder;

// A text's position is its option number, which the code compares with constants such as FromHub
// and Interpolated, so the order must not change.
const char* const BladeDepthModes[] = {"Offsets from Hub", "Offsets from Shroud", "Offsets along Tool Axis",
                                       "Interpolate from Shroud to Hub"};
const char* const BladeDepthPerCut[] = {"##17Constant", "Scallop"};
const char* const BladeRangeDepths[] = {"Automatic", "Specify"};
constexpr int BladeFinishMethod = 150;
constexpr int MultiBladeFirst = 130;
constexpr int MultiBladeLast = 170;
// Lengths and depths at or below this count as zero, which also keeps them from being used as
// divisors.
constexpr double LevelMargin = 1e-10;
constexpr int LevelsAbortCode = 950001;
constexpr const char* NoToolForLevels = "Cut levels cannot be displayed until tool is specified.";

void ShowLevelsError(const char* text) { UIFW_ask_uifw()->ShowError(text); }

double Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// A negative distance goes against the direction: from (0, 0, 10) by -4 along (0, 0, 1) gives (0,
// 0, 6).
void Along(const double from[3], double distance, const double direction[3], double out[3])
{
    for (int i = 0; i < 3; ++i)
        out[i] = from[i] + distance * direction[i];
}

Velkor::UICOMP_double* PercentField(const char* label, double value, BCL::BladeCutLevels* builder, const char* property)
{
    Velkor::UICOMP_double* field = Velkor::UICOMP_doubleFactory::Create(label, value, 0);
    field->set_minimum(0.0);
    field->set_maximum(100.0);
    field->set_parent_builder(builder, property);
    return field;
}

Velkor::UICOMP_enum* BoundChoice(const char* label, int count, const char* const* choices, BCL::BladeCutLevels* builder,
                                 const char* property)
{
    Velkor::UICOMP_enum* choice = Velkor::UICOMP_enumFactory::Create(label, count, choices);
    BindShowingHeld(choice, builder, property);
    return choice;
}

} // namespace

Velkor::CamBuilder::BladeCutLevels* BladeCutLevels::LevelsBuilder() const
{
    return ObjectAs<BCL::BladeCutLevels>(GetCompBuilder(), Velkor::CamBuilder::BladeCutLevelsClassId);
}

void BladeCutLevels::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = ObjectAs<BCL::BladeCutLevels>(data, Velkor::CamBuilder::BladeCutLevelsClassId);
    if (!builder || !builder->GetParamObject())
        return;
    if (Velkor::UIFW_options* options = ask_ui_options())
        options->SetFavoriteMenuDisabled(true);
    set_title("Cut Levels");
    set_cue("Cut Levels Setting");
    HELP_push_context("UI_CAM_BLADE_CUT_LEVELS");
    SetCompBuilder(builder);
    BCL::SurfaceContourBuilder* owner = builder->GetSurfaceContourBuilder();
    // Without an owning surface-contour builder the drive method is unknown, and the dialog keeps
    // the from-the-shroud mode.
    const bool bladeFinish = owner && owner->GetDriveMethodType() == BladeFinishMethod;
    set_m_depthMode(BoundChoice("Depth Mode", 4, BladeDepthModes, builder, "depth_mode"));
    m_depthMode->set_option_visibility(AlongToolAxis, false);
    if (bladeFinish) {
        m_depthMode->set_option_visibility(FromShroud, false);
        // Blade finish measures from the hub: the choice it shows for a
        // stored "from the shroud" reaches the builder through the binding.
        if (builder->GetDepthMode() == FromShroud)
            m_depthMode->set_value(FromHub);
    }
    set_m_depthPerCut(BoundChoice("Depth per Cut", 2, BladeDepthPerCut, builder, "depth_per_cut"));
    set_m_distance(InheritableToolDepFactory::Create(const_cast<char*>("Distance"), builder->GetDistance()));
    set_m_scallopDistance(
        InheritableDoubleFactory::Create(const_cast<char*>("Scallop Height"), builder->GetScallopDistance()));
    set_m_rangeDepth(BoundChoice("Range Depth", 2, BladeRangeDepths, builder, "range_depth"));
    set_m_numberOfCuts(Velkor::UICOMP_integerFactory::Create("Number of Cuts", builder->GetNumberOfCuts()));
    // Zero can be entered here; DisplayCutLevels reports it when the range is specified.
    m_numberOfCuts->set_limits(0, INT_MAX);
    m_numberOfCuts->set_parent_builder(builder, "number_of_cuts");
    set_m_startPercent(PercentField("Start %", builder->GetStartPercent(), builder, "start_percent"));
    set_m_endPercent(PercentField("End %", builder->GetEndPercent(), builder, "end_percent"));
    Velkor::UICOMP* options[] = {m_depthMode,  m_depthPerCut,  m_distance,     m_scallopDistance,
                                 m_rangeDepth, m_numberOfCuts, m_startPercent, m_endPercent};
    set_m_depthOptionsGroup(Velkor::UICOMP_groupFactory::Create(nat110("Depth Options"), 8, options));
    m_depthOptionsGroup->set_expanded(true);
    set_m_camPreviewBlock(PreviewBlockFactory::Create());
    m_camPreviewBlock->set_visibility(true);
    // The dialog works on a builder that was handed to it, so destroying the dialog must leave the
    // builder alone.
    set_delete_builder_on_destroy(false);
    // The fields must exist before their visibility is set, and the geometry must be computed
    // before m_cutLevelStatus can allow a first preview.
    UpdateVisibility();
    ComputeCutLevelGeometry();
    if (m_camPreviewBlock->AskDynamicValue() && m_cutLevelStatus)
        DisplayPreview();
}

void BladeCutLevels::UpdateVisibility()
{
    BCL::BladeCutLevels* builder = LevelsBuilder();
    // The group is made from the eight option fields, so once it exists they do too.
    if (!builder || !m_depthOptionsGroup)
        return;
    const int mode = builder->GetDepthMode();
    const int perCut = builder->GetDepthPerCut();
    const int range = builder->GetRangeDepth();
    m_startPercent->set_visibility(mode == Interpolated);
    m_endPercent->set_visibility(mode == Interpolated);
    m_numberOfCuts->set_visibility(range == SpecifiedRange);
    // Here the two percentages and the number of cuts already fix the spacing, so the depth fields
    // have nothing to say and are hidden.
    if (mode == Interpolated && range == SpecifiedRange) {
        m_depthPerCut->set_visibility(false);
        m_distance->set_visibility(false);
        m_scallopDistance->set_visibility(false);
        return;
    }
    m_depthPerCut->set_visibility(true);
    m_distance->set_visibility(perCut == Constant);
    m_scallopDistance->set_visibility(perCut == Scallop);
}

void BladeCutLevels::ComputeCutLevelGeometry()
{
    // Cleared first, so each early return below leaves the preview switched off.
    set_m_cutLevelStatus(false);
    BCL::BladeCutLevels* builder = LevelsBuilder();
    if (!builder)
        return;
    Velkor::PARAM* param = builder->GetParamObject();
    Velkor::Cam::OprGeom geometry(param);
    const int finish = builder->GetGeometryToFinish();
    // Zero or less means the blade itself and n means the nth splitter, counted from 1: a value of
    // 2 reads splitters[1]. The pointer leads to a list handed out by `geometry`, which must
    // outlive its use.
    const std::vector<Velkor::OM::tag_t>* surface = &geometry.GetBladeList();
    if (finish >= 1) {
        const auto& splitters = geometry.GetSplitterList();
        if (splitters.empty()) {
            ShowLevelsError("No splitter has been selected.");
            return;
        }
        // The size test has to come before the index, since the stored number can be higher than
        // the count of splitters now selected.
        if (finish > static_cast<int>(splitters.size()) || splitters[static_cast<std::size_t>(finish - 1)].empty()) {
            char text[133];
            std::snprintf(text, sizeof(text),
                          nat110("No splitter %d has been selected. \nRespecify Geometry to Finish."), finish);
            ShowLevelsError(text);
            return;
        }
        surface = &splitters[static_cast<std::size_t>(finish - 1)];
    } else if (surface->empty()) {
        ShowLevelsError("No Blade has been selected. \nRespecify Geometry to Finish.");
        return;
    }
    if (geometry.GetHubList().empty()) {
        ShowLevelsError("No hub has been selected.");
        return;
    }
    double shroudPoint[3] = {0.0, 0.0, 0.0};
    double hubPoint[3] = {0.0, 0.0, 0.0};
    double normal[3] = {0.0, 0.0, 1.0};
    double range = 0.0;
    bool found = false;
    // An exception from the geometry calls or the toolkit ends in the same message as a search
    // that found nothing. Without a surface-contour operation, tolerance and tool diameter go in
    // as 0.0.
    try {
        double axis[3];
        double point[3];
        geometry.GetRotaryAxis(axis);
        geometry.GetRotaryPoint(point);
        auto* operation = SurfaceContourOperation(param);
        Velkor::Cam::BladeRotaryToolKit toolkit(
            *surface, geometry.GetHubList(), axis, point, 1, operation ? SCOPR_ask_part_intol(operation) : 0.0,
            operation ? SCOPR_ask_tool_diam(operation) : 0.0, geometry.GetBladeDistance());
        found = toolkit.GetCutLevelDisplayPointAndNormal(&range, shroudPoint, hubPoint, normal);
    } catch (const Velkor::Error::Exception&) {
        found = false;
    }
    if (!found) {
        ShowLevelsError(finish >= 1 ? "Splitter geometry may not be valid. Cut levels cannot be displayed."
                                    : "Blade geometry may not be valid. Cut levels cannot be displayed.");
        return;
    }
    set_m_range(range);
    set_m_topNormal({normal[0], normal[1], normal[2]});
    double bottom[3];
    const double hubEnd = geometry.GetHubEndOffset();
    // The hub offset lifts the bottom along the normal, but not past the shroud. With a range of
    // 20, an offset of 3 puts it 3 from the hub point, while 25 puts it on the shroud point.
    if (hubEnd >= range)
        std::copy(shroudPoint, shroudPoint + 3, bottom);
    else
        Along(hubPoint, hubEnd, normal, bottom);
    set_m_botPoint({bottom[0], bottom[1], bottom[2]});
    double top[3];
    const double shroudEnd = geometry.GetShroudEndOffset();
    // Only a negative shroud offset moves the top, towards the hub: with a range of 20, -5 lowers
    // it by 5 and -20 or less puts it on the hub point. A positive one leaves it at the shroud.
    if (shroudEnd >= 0.0)
        std::copy(shroudPoint, shroudPoint + 3, top);
    else if (std::fabs(shroudEnd) >= range)
        std::copy(hubPoint, hubPoint + 3, top);
    else
        Along(shroudPoint, shroudEnd, normal, top);
    set_m_topPoint({top[0], top[1], top[2]});
    set_m_cutLevelStatus(true);
}

// The points include the end offsets, while the range is the toolkit's own value from before they
// were applied.
void BladeCutLevels::GetCutLevelGeometry(double* range, double top[3], double bottom[3], double normal[3])
{
    *range = m_range;
    for (int i = 0; i < 3; ++i) {
        top[i] = m_topPoint[i];
        bottom[i] = m_botPoint[i];
        normal[i] = m_topNormal[i];
    }
}

// The depth per cut of the levels, after the checks that may stop the display.
bool BladeCutLevels::LevelDepth(int cuts, double* depth)
{
    // The builder is not tested here: DisplayCutLevels has done so before it calls this.
    BCL::BladeCutLevels* builder = LevelsBuilder();
    const int mode = builder->GetDepthMode();
    const bool specifiedInterpolation = builder->GetRangeDepth() == SpecifiedRange && mode == Interpolated;
    Velkor::PARAM* param = builder->GetParamObject();
    double diameter = 0.0;
    const bool tool = param && PMOP_ask_tool_diameter(param, &diameter);
    const bool scallop = builder->GetDepthPerCut() == Scallop;
    // "Scallop" converts the scallop height it shows; "Distance" is hidden then.
    BCL::InheritableToolDepBuilder* distance = builder->GetDistance();
    double value = scallop ? builder->GetScallopDistance()->GetValue() : distance->GetValue();
    // A distance in percent of the tool needs the diameter: 25 percent of 12 gives 3. A specified
    // interpolation may go on without a tool, because DisplayCutLevels replaces the depth
    // afterwards.
    if (!scallop && distance->GetUnit() == BCL::InheritableToolDepBuilder::PercentTool) {
        if (!tool && !specifiedInterpolation) {
            ShowLevelsError(NoToolForLevels);
            return false;
        }
        value = value * 0.01 * diameter;
    }
    // Interpolation with a number of cuts is exempt, since its depth comes from the cuts and not
    // from this value.
    if (!(mode == Interpolated && cuts > 0) && value <= LevelMargin) {
        ShowLevelsError("Depth per Cut must be greater than zero.");
        return false;
    }
    *depth = value;
    if (!scallop)
        return true;
    if (!tool) {
        // The scallop height stays in `depth` unconverted here, as the caller overwrites it with
        // the spacing worked out from the cuts.
        if (specifiedInterpolation)
            return true;
        ShowLevelsError(NoToolForLevels);
        return false;
    }
    CMEM_pool_s* pool = CMEM_private_create_pool(64, "CamUI::BladeCutLevels-ToolShape", __LINE__, __FILE__);
    auto* operation = SurfaceContourOperation(param);
    DPM* driveMethod = operation ? SCOPR_ask_dpm(operation) : nullptr;
    CUTTER_shape_s* shape = CUTTER_create_mill_tool_shape(driveMethod ? DPM_ask_tool(driveMethod) : 0, pool);
    // The scallop height becomes a stepover for a tool along Z on a plane whose axis leans 45
    // degrees from it. Both components are the root of 0.5, so the axis has length 1.
    const double axis[3] = {0.0, 0.0, 1.0};
    const double half = std::sqrt(0.5);
    const double zAxis[3] = {0.0, half, half};
    double matrix[9];
    // A unit axis: the host always builds its matrix.
    static_cast<void>(MTX3_init_z(zAxis, matrix));
    const double origin[3] = {0.0, 0.0, 0.0};
    *depth = TOOL_get_stepover_on_plane(shape, axis, matrix, origin, false, nullptr, 0, 0.0, value);
    // The shape was created in the pool, so it goes before the pool does.
    TOOL_delete(shape);
    CMEM_private_delete_pool(pool);
    return true;
}

void BladeCutLevels::DisplayCutLevels()
{
    // Refreshing before the checks means that an early return leaves no levels of an earlier
    // drawing on the screen.
    DSS_REFRSH_refresh_display();
    BCL::BladeCutLevels* builder = LevelsBuilder();
    if (!builder)
        return;
    double range = 0.0;
    double top[3];
    double bottom[3];
    double normal[3];
    GetCutLevelGeometry(&range, top, bottom, normal);
    const double span[3] = {top[0] - bottom[0], top[1] - bottom[1], top[2] - bottom[2]};
    const double length = std::sqrt(Dot(span, span));
    // The length is tested before it divides. The second test needs the top to lie on the normal's
    // side of the bottom: if offsets put the bottom 7 and the top 4 above the hub, nothing is
    // drawn.
    if (length <= LevelMargin || Dot(normal, span) / length <= 0.0)
        return;
    const int mode = builder->GetDepthMode();
    int cuts = 0;
    if (builder->GetRangeDepth() == SpecifiedRange) {
        cuts = builder->GetNumberOfCuts();
        if (cuts == 0) {
            ShowLevelsError("Number of Cuts must be greater than zero.");
            return;
        }
    }
    double depth = 0.0;
    if (!LevelDepth(cuts, &depth))
        return;
    // A given number of cuts shortens the range from the side the mode measures from. With length
    // 10, depth 2 and 3 cuts, 5 levels would fit, so from the hub the top moves to 6 above the
    // bottom. With 7 cuts the range stays whole.
    if ((mode == FromHub || mode == FromShroud) && cuts >= 1 && depth > LevelMargin &&
        std::floor(length / depth) >= cuts) {
        if (mode == FromHub)
            Along(bottom, cuts * depth, normal, top);
        else
            Along(top, -cuts * depth, normal, bottom);
    }
    if (mode == Interpolated) {
        const double start = builder->GetStartPercent();
        const double end = builder->GetEndPercent();
        if (start > end)
            ShowLevelsError("End value must be greater than start value.");
        // Both ends are measured from the old top, so it is copied before `top` is overwritten.
        // With length 50, start 20 and end 80 they lie 10 and 40 below it; 3 cuts then give a
        // depth of 30 / 3 = 10.
        const double shroud[3] = {top[0], top[1], top[2]};
        Along(shroud, -(start / 100.0) * length, normal, top);
        Along(shroud, -(end / 100.0) * length, normal, bottom);
        if (cuts > 0)
            depth = (end - start) / 100.0 * length / cuts;
    }
    DrawLevels(top, bottom, normal, depth);
}

void BladeCutLevels::DrawLevels(const double top[3], const double bottom[3], const double normal[3], double depth)
{
    CMEM_pool_s* pool = CMEM_private_create_pool(64, "CamUI::BladeCutLevels-DisplayTriangles", __LINE__, __FILE__);
    try {
        CLV_level_set_s* levels = CLV_create(pool, nullptr, 1, 0, 0, depth, normal);
        const double* axis = CLV_ask_axis(levels);
        // The level set takes its range as positions along its own axis, so both points are
        // projected onto it: for axis (0, 0, 1), heights 12 and 4 give the range 12 to 4.
        CLV_set_range(levels, Dot(axis, top), Dot(axis, bottom));
        CLV_compute_levels(levels);
        UI_CLV_display_all_levels(levels, pool, 0, top);
    } catch (Velkor::Error::Exception& error) {
        // The error stops here, so the pool below is freed on both paths and a failed drawing does
        // not end the dialog.
        error.AddLocation(__FILE__, __LINE__);
    }
    CMEM_private_delete_pool(pool);
}

Velkor::OM::UpdateResult BladeCutLevels::update()
{
    bool handled = false;
    // These three choices decide which fields show; an event from another field changes no
    // visibility and does not count as handled.
    for (Velkor::UICOMP_enum* choice : {m_depthMode, m_rangeDepth, m_depthPerCut})
        if (choice && choice->ask_event()) {
            UpdateVisibility();
            handled = true;
        }
    // This runs on each update, handled or not, so an edited percentage or number of cuts is
    // redrawn too.
    if (m_camPreviewBlock && !m_camPreviewBlock->AskDynamicValue())
        DeletePreview();
    else if (m_cutLevelStatus)
        DisplayPreview();
    return handled ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

int BladeCutLevels::on_apply() { return ApplyBladeAxisDialog(GetCompBuilder()); }

void BladeCutLevels::on_cancel()
{
    CamCiBaseComp::on_cancel();
    // The builder may be gone or of another class by now; the unloading is then called with null.
    BCL::BladeCutLevels* builder = LevelsBuilder();
    UnloadBladeAxisGeometry(builder ? builder->GetParamObject() : nullptr);
}

int BladeCutLevels::ask_num_dialog_items() { return 2; }

void BladeCutLevels::ask_dialog_items(MT_item_s* items)
{
    Velkor::UICOMP* shown[] = {m_depthOptionsGroup, m_camPreviewBlock};
    FillChildItems(items, shown, 2);
    if (m_camPreviewBlock)
        m_camPreviewBlock->SetExpanded(true);
    set_properties_from_memory(true);
}

const char* BladeCutLevels::ask_memory_token()
{
    BCL::BladeCutLevels* builder = LevelsBuilder();
    Velkor::PARAM* param = builder ? builder->GetParamObject() : nullptr;
    // The type name before the title gives each type of parameter object its own token; without
    // the object the base class's token serves.
    if (!param)
        return CamCiBaseComp::ask_memory_token();
    char token[256];
    std::snprintf(token, sizeof(token), "%s - %s", param->AskTypeName(), ask_title());
    set_m_memoryToken(token);
    return m_memoryToken;
}

void BladeCutLevels::DisplayPreview() { DisplayCutLevels(); }

void BladeCutLevels::StaticPreview()
{
    BCL::BladeCutLevels* builder = LevelsBuilder();
    BCL::SurfaceContourBuilder* owner = builder ? builder->GetSurfaceContourBuilder() : nullptr;
    if (!owner)
        return;
    try {
        // Refused, there is nothing new to preview: shown as the preview's errors are.
        if (const int refused = CommitWithoutValidation(owner))
            ERROR_raise(__FILE__, __LINE__, refused, "the operation refused its commit before the preview");
        if (Velkor::SCOPR* operation = SurfaceContourOperation(owner->GetParamObject())) {
            // Only a result of 1 lets the display go on, and the blade depth is added just for
            // drive method codes from 130 to 170, both included.
            if (SCOPR_prepare_display(operation, &UI_OPER_disp_message) == 1) {
                DSS_refresh_display();
                const int method = SCOPR_ask_dpm_type(operation);
                if (method >= MultiBladeFirst && method <= MultiBladeLast)
                    SCOPR__displayBladeDepth(operation);
            }
        }
    } catch (const Velkor::Error::Exception& error) {
        const int code = error.askCode();
        // An error without a positive code ends quietly; others are decoded and shown, with the
        // abort code changing only the title.
        if (code <= 0)
            return;
        const char* line = ERROR_decode(code);
        mtErrorDialog(code == LevelsAbortCode ? "User Abort" : "Cut Levels", &line, 1, 0, nullptr);
    }
}

// Refreshing the display is all it takes, as the levels are drawn straight to the screen and no
// object is kept for them.
void BladeCutLevels::DeletePreview() { DSS_REFRSH_refresh_display(); }

} // namespace Velkor::CamUI
