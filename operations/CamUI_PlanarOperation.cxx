#include "operations/CamUI_PlanarOperation.hxx"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "artisan/CutPattern.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/MillCutParts.hxx"
#include "artisan/MillingPanelBuilders.hxx"
#include "artisan/NcmBuilders.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/Stepover.hxx"
#include "cutting/CamUI_BndCutDirCi.hxx"
#include "cutting/CamUI_CiCornerControlAngles.hxx"
#include "cutting/CamUI_CircularFeedComp.hxx"
#include "cutting/CamUI_ConvexCorner.hxx"
#include "cutting/CamUI_CutAngle.hxx"
#include "cutting/CamUI_CutPattern.hxx"
#include "cutting/CamUI_Filleting.hxx"
#include "cutting/CamUI_FinishPasses.hxx"
#include "cutting/CamUI_InOutTolerance.hxx"
#include "cutting/CamUI_PmopBndCutDirCi.hxx"
#include "cutting/CamUI_Slowdowns.hxx"
#include "cutting/CamUI_SmallArea.hxx"
#include "cutting/CamUI_Stepover.hxx"
#include "cutting/CamUI_ZAxisSmoothing.hxx"
#include "drive/CamUI_ToolAxisFixed.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "framework/CamUI_ItemListWriter.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_NestedDialog.hxx"
#include "geometry/CamUI_GeometryCi.hxx"
#include "geometry/CamUI_GeometryItems.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"
#include "machina/Operation.hxx"
#include "machina/ParamValues.hxx"
#include "machina/PlanarQueries.hxx"
#include "navis/Wizard.hxx"
#include "noncutting/CamUI_NcmPlanarCutcom.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

constexpr double PlanarZeroTolerance = 1e-10;
constexpr int PlanarNotUsedState = 2;
constexpr int TolerantMachiningParamIndex = 327;
constexpr int IpwGeometryParamIndex = 351;
constexpr int CutBetweenLevelsParamIndex = 5721;
constexpr int BoundaryStepoverMethods = 8298;
constexpr int AreaStepoverMethods = 262186;
constexpr int CommonDepthMethods = 10;
constexpr int BlankGeometryType = 3001;
constexpr int IpwGeometryType = 351;
constexpr int CutAreaGeometryType = 3008;
constexpr int WallGeometryType = 3017;
constexpr int BoundaryGeometryType = 3003;
constexpr int TrochoidalPattern = 9;
constexpr int ProfilePattern = 7;

char* PlanarLabel(const char* label) { return const_cast<char*>(label); }

[[maybe_unused]] bool PlanarFired(const Velkor::UICOMP* widget) { return widget && const_cast<Velkor::UICOMP*>(widget)->ask_event(); }

[[maybe_unused]] bool IsAmong(int value, std::initializer_list<int> values)
{
    for (int candidate : values)
        if (candidate == value)
            return true;
    return false;
}

[[maybe_unused]] const char* OnOff(const Velkor::UICOMP_toggle* toggle, const char* on, const char* off)
{
    return toggle && toggle->ask_value() ? on : off;
}

[[maybe_unused]] const char* PictureOfChoice(int choice, std::initializer_list<const char*> pictures)
{
    int index = 0;
    for (const char* picture : pictures)
        if (index++ == choice)
            return picture;
    return "cd_no_picture";
}

int UnjournalledMillCutValue(Velkor::CamBuilder::MillCutParameters* cut, int number)
{
    int value = 0;
    if (cut)
        Velkor::JAM::ClassInitializer::GetUnjournalledInterface("CAM.MillCutParameters")
            ->Call(number, {OM_ask_object_tag(cut), &value});
    return value;
}

[[maybe_unused]] int CutParametersGeometryUse(Velkor::CamBuilder::MillCutParameters* cut)
{
    int value = 0;
    if (cut)
        Velkor::JAM::ClassInitializer::GetUnjournalledInterface("CAM.CutParameters")
            ->Call(5, {OM_ask_object_tag(cut), &value});
    return value;
}

Velkor::UICOMP_enum* MakeChoice(const char* label, std::initializer_list<const char*> choices)
{
    std::vector<const char*> texts(choices);
    return Velkor::UICOMP_enumFactory::Create(label, static_cast<int>(texts.size()), texts.data());
}

Velkor::UICOMP_toggle* MakeBoundToggle(const char* label, Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    Velkor::UICOMP_toggle* toggle =
        Velkor::UICOMP_toggleFactory::Create(label, Velkor::CamBuilder::FlagProperty(*builder, property, false));
    toggle->set_parent_builder(builder, property);
    return toggle;
}

void BindChoice(Velkor::UICOMP_enum* choice, Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    choice->set_value(Velkor::CamBuilder::IntProperty(*builder, property, 0));
    choice->set_parent_builder(builder, property);
}

} // namespace

Velkor::CamBuilder::PlanarOperationBuilder* PlanarOperation::GetPlanarOperationBuilder() const
{
    return ObjectAs<Velkor::CamBuilder::PlanarOperationBuilder>(GetBuilder(),
                                                               "Velkor::CamBuilder::PlanarOperationBuilder");
}

int PlanarOperation::CutPatternCode() const
{
    Velkor::CamBuilder::PlanarOperationBuilder* builder = GetPlanarOperationBuilder();
    return builder ? builder->GetCutPatternBuilder()->GetCutPattern() : 0;
}

int PlanarOperation::CutMethod() const
{
    Velkor::CamBuilder::PlanarOperationBuilder* builder = GetPlanarOperationBuilder();
    return builder ? builder->GetCutPatternBuilder()->GetCutMethod() : 0;
}

bool PlanarOperation::Query(int role) const
{
    Velkor::CamBuilder::PlanarOperationBuilder* builder = GetPlanarOperationBuilder();
    if (!builder)
        return false;
    const auto query = static_cast<Velkor::CamBuilder::PlanarOperationBuilder::Query>(role);
    return builder->AskQuery(query, query == Velkor::CamBuilder::PlanarOperationBuilder::QueryA ? CutPatternCode() : 0);
}

bool PlanarOperation::TolerantMachining() const
{
    if (PARAM_ask_status(m_paramObject, TolerantMachiningParamIndex) == PlanarNotUsedState)
        return true;
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
    return cut && cut->GetTolerantMachining() == 1;
}

// ---- init ------------------------------------------------------------------------------

void PlanarOperation::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::PlanarOperationBuilder* builder = GetPlanarOperationBuilder();
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
    if (!builder || !cut || !m_paramObject)
        return;
    set_m_bndCutDir(PmopBndCutDirCiFactory::Create(m_paramObject, cut->GetCutDirection()));
    m_bndCutDir->SetParamObject(this);
    CreateButtons();
    CreateChoices();
    CreateBoundaryPanels();
    CreateStocks();
    CreateCornerPanels();
    CreateReports();
    SetInitialized(true);
    CreateLevelWidgets();
    CreateOtherPanels();
    set_m_allowAcrossVoids(false);
    if (Velkor::CamBuilder::ZAxisSmoothingBuilder* smoothing = cut->GetZAxisSmoothing())
        set_m_zAxisSmoothing(ZAxisSmoothingFactory::Create(smoothing, nullptr, false));
}

void PlanarOperation::CreateButtons()
{
    set_m_detailMachParam(0, Velkor::UICOMP_buttonFactory::ActionIcon("Feeds and Speeds", "feedsspeeds"));
    set_m_detailMachParam(1, Velkor::UICOMP_buttonFactory::ActionIcon("Machine Control", "machine_control"));
    int machineButtons = 2;
    if (IsA(m_paramObject, "Velkor::PMOP_pl")) {
        set_m_detailMachParam(2, Velkor::UICOMP_buttonFactory::ActionIcon("Engage/Retract", "corner_control"));
        machineButtons = 3;
    }
    Velkor::UICOMP* machine[] = {m_detailMachParam[0], m_detailMachParam[1], m_detailMachParam[2]};
    set_m_groupDetailMachParam(Velkor::UICOMP_groupFactory::Create("", machineButtons, machine));

    set_m_cutButtons(0, Velkor::UICOMP_buttonFactory::ActionIcon("Cutting Parameters", "cuttingmoves"));
    set_m_cutButtons(1, Velkor::UICOMP_buttonFactory::ActionIcon("Cut Levels", "levels_none"));
    Velkor::UICOMP* cutting[] = {m_cutButtons[0], m_cutButtons[1]};
    set_m_cutParamsGrp(
        Velkor::UICOMP_groupFactory::Create("", PMOP_is_planar_milling(m_paramObject) ? 2 : 1, cutting));
    set_m_cuttingParam(Velkor::UICOMP_buttonFactory::ActionIcon("Cutting Parameters", "cuttingmoves"));
}

void PlanarOperation::CreateChoices()
{
    Velkor::CamBuilder::PlanarOperationBuilder* builder = GetPlanarOperationBuilder();
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();

    set_m_cutTraverse(MakeChoice("Open Passes", {"Maintain Cut Direction", "Alternate Cut Direction"}));
    m_cutTraverse->set_value(UnjournalledMillCutValue(cut, 25));
    m_cutTraverse->set_parent_builder(cut, "traverse_open_passes");
    const char* const passBitmaps[] = {"passes_maintain_cut", "passes_alternate_cut"};
    m_cutTraverse->set_bitmaps(2, passBitmaps);
    m_cutTraverse->SetHQBitmap(false);

    set_m_gougeChecking(MakeBoundToggle("Gouge Checking", builder, "gouge_checking"));
    set_m_followCheckGeom(MakeBoundToggle("Follow Check Geometry", cut, "follow_check"));
    set_m_cutWallsOnly(MakeBoundToggle("Cut Walls Only", cut, "cut_walls_only"));
    set_m_undercutHandling(MakeBoundToggle("Allow Undercutting", cut, "allow_undercutting"));

    set_m_resequenceRegion(
        MakeChoice("Region Sequencing", {"Standard", "Optimize", "Follow Start Points", "Follow Predrill Points"}));
    BindChoice(m_resequenceRegion, cut, "region_sequencing");

    Velkor::CamBuilder::AcrossVoids* voids = cut->GetAcrossVoids();
    set_m_acrossVoids(MakeChoice("Motion Type", {"##04Follow", "##58Cut", "Traverse"}));
    BindChoice(m_acrossVoids, voids, "motion_type");
    set_m_minTraverseDist(
        InheritableToolDepFactory::Create(PlanarLabel("Min Traverse Distance"), voids->GetMinTraverseDistance()));
    Velkor::UICOMP* voidMembers[] = {m_acrossVoids, m_minTraverseDist};
    set_m_groupAcrossVoids(Velkor::UICOMP_groupFactory::Create("", 2, voidMembers));
    set_m_minNumEng(MakeBoundToggle("Minimize Number of Engages", cut, "minimize_number_of_engages"));

    set_m_simplifyShapesMethod(MakeChoice("Simplify Shapes", {"##183None", "Convex Hull", "Minimum Box"}));
    BindChoice(m_simplifyShapesMethod, cut, "simplify_shapes");
    const char* const shapeBitmaps[] = {"simplify_shape_none", "simplify_shape_convex_hull", "simplify_shape_min_box"};
    m_simplifyShapesMethod->set_bitmaps(3, shapeBitmaps);
    m_simplifyShapesMethod->SetHQBitmap(false);

    // The milling layer's boundary widgets take their builder here.
    m_bndPocketDir->set_value(UnjournalledMillCutValue(cut, 71));
    m_bndPocketDir->set_parent_builder(cut, "pattern_direction");
    m_bndAddPasses->set_value(Velkor::CamBuilder::IntProperty(*builder, "additional_passes", 0));
    m_bndAddPasses->set_parent_builder(builder, "additional_passes");
    m_bndRegionCon->set_value(Velkor::CamBuilder::FlagProperty(*builder, "region_connection", false));
    m_bndRegionCon->set_parent_builder(builder, "region_connection");
}

void PlanarOperation::CreateBoundaryPanels()
{
    Velkor::CamBuilder::PlanarOperationBuilder* builder = GetPlanarOperationBuilder();
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
    if (IsItemPresent(BoundaryStepoverItem)) {
        set_m_bndStepover(StepoverFactory::Create(builder->GetBndStepoverBuilder()));
        m_bndStepover->SetStepoverTypes(BoundaryStepoverMethods);
    }
    if (IsItemPresent(CutAngleItem)) {
        set_m_cutAngle(CutAngleFactory::Create(cut->GetCutAngle(), "Cut Angle"));
        m_cutAngle->SetOptionVisibility(true, true, true, true, true);
    }
    if (IsItemPresent(CutPatternItem))
        set_m_pmopCutPattern(CutPatternFactory::Create(builder->GetCutPatternBuilder()));
    set_m_tolInOut(InOutToleranceFactory::Create(cut->GetTolerances(), "cd_intol_pm", "cd_outol_pm"));
}

void PlanarOperation::CreateStocks()
{
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
    set_m_pmopStockFloor(InheritableDoubleFactory::Create(PlanarLabel("Final Floor Stock"), cut->GetFloorStock()));
    set_m_paramStockWall(InheritableDoubleFactory::Create(PlanarLabel("Wall Stock"), cut->GetWallStock()));
    set_m_mopCornerLoops(MakeBoundToggle("Corner Loops", GetPlanarOperationBuilder(), "corner_loops"));
    set_m_pmopDeferCutting(
        MakeBoundToggle("Defer Cutting of Regions", GetPlanarOperationBuilder(), "defer_cutting_status"));

    Velkor::CamBuilder::TrochoidalSettings* trochoidal = cut->GetTrochoidalSettings();
    set_m_trchoidPathDistOrPercentMinWidth(
        InheritableToolDepFactory::Create(PlanarLabel("Min Trochoidal Width"), trochoidal->GetPathMinWidthDistance()));
    set_m_trchoidPathDistOrPercentWidth(
        InheritableToolDepFactory::Create(PlanarLabel("Trochoidal Width"), trochoidal->GetPathWidthDistance()));
    set_m_trochoidPathStepoverDistOrPercent(
        InheritableToolDepFactory::Create(PlanarLabel("Trochoidal Step Ahead"), trochoidal->GetPathStepoverDistance()));
    set_m_trochoidStepoverLimit(
        InheritableDoubleFactory::Create(PlanarLabel("Stepover Limit %"), cut->GetStepoverLimit()));

    Velkor::CamBuilder::MaxCutTraverse* traverse = cut->GetMaxCutTraverse();
    set_m_maxCutTraverseStatus(MakeBoundToggle("Feed on Short Moves", traverse, "feed_on_short_moves"));
    set_m_maxCutTraverseDistanceOrPercent(
        InheritableToolDepFactory::Create(PlanarLabel("Max Traverse Distance"), traverse->GetDistance()));

    set_m_blankSideStock(InheritableDoubleFactory::Create(PlanarLabel("Blank Stock"), cut->GetBlankStock()));
    set_m_blankDistance(InheritableDoubleFactory::Create(PlanarLabel("Blank Distance"), cut->GetBlankDistance()));
    set_m_blankOverhang(InheritableToolDepFactory::Create(PlanarLabel("Tool Overhang"), cut->GetBlankOverhang()));
    set_m_pmopDepthPerCut(InheritableDoubleFactory::Create(
        PlanarLabel("Depth Per Cut"), GetPlanarOperationBuilder()->GetCutlevDepthPerCutBuilder()));

    if (cut->HasSeparateFloorStock()) {
        set_m_pmopFloorSameAsSide(MakeBoundToggle("Use Floor Same As Side", cut, "floor_same_as_part_stock"));
        set_m_pmopPartStock(InheritableDoubleFactory::Create(PlanarLabel("Part Side Stock"), cut->GetPartStock()));
        set_m_pmopPartFloorStock(
            InheritableDoubleFactory::Create(PlanarLabel("Part Floor Stock"), cut->GetFloorStock()));
    } else {
        set_m_pmopPartStock(InheritableDoubleFactory::Create(PlanarLabel("Part Stock"), cut->GetPartStock()));
    }
    set_m_trimGeomStock(InheritableDoubleFactory::Create(PlanarLabel("Trim Stock"), cut->GetTrimStock()));
}

void PlanarOperation::CreateCornerPanels()
{
    Velkor::CamBuilder::CornerControlBuilder* corner = GetMillCutParameters()->GetCornerControlBuilder();
    if (!corner)
        return;
    if (IsItemPresent(SlowdownsItem))
        set_m_slowdowns(SlowdownsFactory::Create(corner, 0, 0));
    if (IsItemPresent(FilletingItem))
        set_m_filleting(FilletingFactory::Create(corner, 0, 0));
    if (IsItemPresent(CircularFeedItem))
        set_m_circularFeedComp(CircularFeedCompFactory::Create(corner, 0, 0));
    if (IsItemPresent(ConvexCornerItem))
        set_m_convexCorner(ConvexCornerFactory::Create(corner, 0, 0));
    if (IsItemPresent(CornerAnglesItem))
        set_m_ciCornerControlAngles(CiCornerControlAnglesFactory::Create(corner, 0, 0));
}

void PlanarOperation::CreateReports()
{
    Velkor::CamBuilder::PlanarOperationBuilder* builder = GetPlanarOperationBuilder();
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
    if (IsItemPresent(CutLevelTypeItem)) {
        // Bound to the cut-level builder's type when the operation has one (not offered by this host yet).
        set_m_clvRangeSubdivType(MakeChoice("Cut Levels", {"##23Constant", "Optimized", "Only at Range Bottom"}));
        m_clvRangeSubdivType->set_option_visibility(1, false);
    }
    set_m_controlGeomPoint(Velkor::UICOMP_buttonFactory::ActionIcon("Points", "edit"));
    if (IsA(m_paramObject, "Velkor::PMOP") && !IsA(m_paramObject, "Velkor::PMOP_fb") &&
        !IsA(m_paramObject, "Velkor::PMOP_pl"))
        m_controlGeomPoint->set_visibility(false);
    set_m_controlGeomLevel(Velkor::UICOMP_buttonFactory::ActionIcon("Cut Levels", "levels_auto"));
    if (PMOP_is_plunge_milling(m_paramObject))
        m_controlGeomLevel->set_title("Plunge Levels");

    set_m_cutOrder(MakeChoice("Cut Order", {"Level First", "Depth First", "Depth First Always"}));
    m_cutOrder->set_value(UnjournalledMillCutValue(cut, 3));
    m_cutOrder->set_parent_builder(cut, "cut_order");
    set_m_cutBelowToolContact(MakeBoundToggle("Continue Cutting Below Tool Contact", cut, "cut_below_tool_contact"));
    set_m_exteriorEdge(MakeChoice("Trim by", {"##184None", "Silhouette", "Exterior Edges"}));
    m_exteriorEdge->set_value(UnjournalledMillCutValue(cut, 27));
    set_m_overlapDist(
        InheritableDoubleFactory::Create(PlanarLabel("Overlap Distance"), cut->GetValleyOverlapDistance()));

    Velkor::CamBuilder::MinCutVolume* volume = cut->GetMinCutVolume();
    set_m_minimumVolumeStatus(
        MakeBoundToggle("Suppress Path if Less Than Minimum", volume, "suppress_based_on_volume"));
    set_m_minimumVolume(Velkor::UICOMP_doubleFactory::Create("Minimum Volume %", volume->GetVolumeThreshold(), 0));
    m_minimumVolume->set_increment(5.0);
    m_minimumVolume->set_minimum(0.0);
    m_minimumVolume->set_maximum(100.0);
    m_minimumVolume->set_presentation_style(1);
    m_minimumVolume->set_parent_builder(volume, "volume_threshold");
    set_m_minimumVolumeLabel(Velkor::UICOMP_labelFactory::Create("", nullptr));
    UpdateVolumeLabel();
    Velkor::UICOMP* volumeMembers[] = {m_minimumVolumeStatus, m_minimumVolume, m_minimumVolumeLabel};
    set_m_cutVolumeGroup(Velkor::UICOMP_groupFactory::Create("", 3, volumeMembers));

    set_m_minTool(MakeBoundToggle("Report Shortest Tool", builder, "tool_minimum_length_usage"));
    set_m_minToolLabel(Velkor::UICOMP_labelFactory::Create("", nullptr));
    UpdateShortestToolLabel();

    Velkor::CamBuilder::SteepContainment* steep = cut->GetSteepContainment();
    set_m_steepAngleUsage(MakeChoice("Steep Containment", {"##185None", "Steep Only"}));
    BindChoice(m_steepAngleUsage, steep, "type");
    set_m_steepAngle(InheritableDoubleFactory::Create(PlanarLabel(nat110("Angle")), steep->GetAngle()));
    Velkor::UICOMP* steepMembers[] = {m_steepAngleUsage, m_steepAngle};
    set_m_steepAngleGroup(Velkor::UICOMP_groupFactory::Create("", 2, steepMembers));
}

void PlanarOperation::UpdateVolumeLabel()
{
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
    if (!m_minimumVolumeLabel || !cut)
        return;
    Velkor::CamBuilder::MinCutVolume* volume = cut->GetMinCutVolume();
    if (!volume->GetSuppressionStatus() || PMOP_ask_path_state(m_paramObject) == PlanarNotUsedState) {
        m_minimumVolumeLabel->set_title("Volume Removed: Unknown");
        return;
    }
    int percent = 0;
    if (volume->GetTotalVolume() > PlanarZeroTolerance) {
        const double rounded = volume->GetRemovedVolume() * 100.0 / volume->GetTotalVolume() + 0.5;
        percent = rounded > 99.9 ? 100 : static_cast<int>(rounded);
    }
    char text[134];
    std::snprintf(text, sizeof text, "%s: %3d%%", "Volume Removed", percent);
    m_minimumVolumeLabel->set_title(text);
}

void PlanarOperation::UpdateShortestToolLabel()
{
    Velkor::CamBuilder::PlanarOperationBuilder* builder = GetPlanarOperationBuilder();
    if (!m_minToolLabel || !builder)
        return;
    const double length = builder->GetMinimumToolLength();
    const bool report = Velkor::CamBuilder::FlagProperty(*builder, "tool_minimum_length_usage", false);
    if (!report || PMOP_ask_path_state(m_paramObject) == PlanarNotUsedState || std::abs(length) <= PlanarZeroTolerance) {
        m_minToolLabel->set_title("Length: Unknown");
        return;
    }
    std::string text;
    Velkor::Cam::CAM_RoundMinToolLength(length, "Length", &text);
    m_minToolLabel->set_title(text.c_str());
}

void PlanarOperation::CreateLevelWidgets()
{
    Velkor::CamBuilder::PlanarOperationBuilder* builder = GetPlanarOperationBuilder();
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
    set_m_bndGeom(GeometryItemsFactory::Create(nat110("Specify Boundary Geometry"),
                                               nat110("Select or Edit the Boundary Geometry"), "boundary_part"));
    if (IsItemPresent(AreaStepoverItem)) {
        set_m_pmopAmStepover(StepoverFactory::Create(cut->GetStepover()));
        m_pmopAmStepover->SetStepoverTypes(AreaStepoverMethods);
    }
    if (IsItemPresent(ToolAxisItem) || IsItemPresent(ToolAxisOtherItem))
        set_m_pmopToolAxisCi(ToolAxisFixedFactory::Create(builder->GetToolAxisFixed()));
    set_m_pmCutLevels(Velkor::UICOMP_buttonFactory::ActionIcon("Cut Levels", "levels_none"));
    if (Velkor::CamBuilder::FinishPassesBuilder* finish = cut->GetFinishPasses())
        set_m_finishPasses(FinishPassesFactory::Create(finish, 0, 0));
    if (Velkor::CamBuilder::SmallAreaBuilder* small = cut->GetSmallAreaAvoidance())
        set_m_smallArea(SmallAreaFactory::Create(small, 0, 0));
    set_m_automaticPartBoundary(MakeChoice("##05Follow", {"Wall Bottom", "Wall Top"}));
    BindChoice(m_automaticPartBoundary, builder, "automatic_part_boundary_method");
    if (IsItemPresent(CommonDepthItem)) {
        // The cut-level builder's depth per cut, which this host does not offer yet: none.
        set_m_clvGlobalCutDepth(StepoverFactory::Create(nullptr));
        m_clvGlobalCutDepth->SetStepoverTypes(CommonDepthMethods);
        m_clvGlobalCutDepth->SetLabel("Common Depth per Cut");
        m_clvGlobalCutDepth->UpdateSensitivity();
    }
}

void PlanarOperation::CreateOtherPanels()
{
    Velkor::CamBuilder::PlanarOperationBuilder* builder = GetPlanarOperationBuilder();
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
    set_m_cutareaExtensionDist(
        InheritableToolDepFactory::Create(PlanarLabel("Extend at Edges"), cut->GetCutAreaExtensionDistance()));
    auto* nonCutting = ObjectAs<Velkor::CamBuilder::NcmPlanarBuilder>(builder->GetNonCuttingBuilder(),
                                                                      "Velkor::CamBuilder::NcmPlanarBuilder");
    if (nonCutting)
        set_m_cutcomParams(NcmPlanarCutcomFactory::Create(nonCutting));
}

void PlanarOperation::on_hijack()
{
    MillOperation::on_hijack();
    if (GetPlanarOperationBuilder() && m_exteriorEdge)
        m_exteriorEdge->set_value(UnjournalledMillCutValue(GetMillCutParameters(), 27));
}

// ---- items -----------------------------------------------------------------------------

int PlanarOperation::StoredPlanarComponents(int code, Velkor::UICOMP* (&found)[MaxPlanarComponents]) const
{
    for (Velkor::UICOMP*& component : found)
        component = nullptr;
    auto place = [&found](std::initializer_list<Velkor::UICOMP*> components) {
        int at = 0;
        for (Velkor::UICOMP* component : components)
            found[at++] = component;
    };
    switch (code) {
    case CutPatternItem: place({m_pmopCutPattern}); break;
    case BoundaryGeometryItem: place({m_bndGeom}); break;
    case ControlGeometryItem: place({m_controlGeomPoint, m_controlGeomLevel}); break;
    case CuttingGroupItem: place({m_cutParamsGrp, m_groupDetailMachParam}); break;
    case CuttingButtonItem: place({m_cuttingParam}); break;
    case CutOrderItem: place({m_cutOrder}); break;
    case TolerancesItem: place({m_tolInOut}); break;
    case FloorStockItem: place({m_pmopStockFloor}); break;
    case UndercutItem: place({m_undercutHandling}); break;
    case BlankStockItem: place({m_blankSideStock}); break;
    case BlankDistanceItem: place({m_blankDistance}); break;
    case TrimByItem: place({m_exteriorEdge}); break;
    case DeferCuttingItem: place({m_pmopDeferCutting}); break;
    case TrimStockItem: place({m_trimGeomStock}); break;
    case FollowCheckItem: place({m_followCheckGeom}); break;
    case RegionSequencingItem: place({m_resequenceRegion}); break;
    case MachineGroupItem: place({m_groupDetailMachParam}); break;
    case DepthPerCutItem: place({m_pmopDepthPerCut}); break;
    case ToolAxisItem:
    case ToolAxisOtherItem: place({m_pmopToolAxisCi}); break;
    case CommonDepthItem: place({m_clvGlobalCutDepth}); break;
    case AcrossVoidsItem: place({m_groupAcrossVoids}); break;
    case MinimizeEngagesItem: place({m_minNumEng}); break;
    case CutLevelTypeItem: place({m_clvRangeSubdivType}); break;
    case CutLevelsButtonItem: place({m_pmCutLevels}); break;
    case CutcomItem: place({m_cutcomParams}); break;
    case PartStockItem:
        if (m_pmopFloorSameAsSide)
            place({m_pmopFloorSameAsSide, m_pmopPartStock, m_pmopPartFloorStock});
        else
            place({m_pmopPartStock});
        break;
    case CutDirectionItem: place({m_bndCutDir}); break;
    case BoundaryStepoverItem: place({m_bndStepover}); break;
    case CutAngleItem: place({m_cutAngle}); break;
    case ConvexCornerItem: place({m_convexCorner}); break;
    case CircularFeedItem: place({m_circularFeedComp}); break;
    case FilletingItem: place({m_filleting}); break;
    case SlowdownsItem: place({m_slowdowns}); break;
    case CornerAnglesItem: place({m_ciCornerControlAngles}); break;
    case AreaStepoverItem: place({m_pmopAmStepover}); break;
    case CornerLoopsItem: place({m_mopCornerLoops}); break;
    case OverlapItem: place({m_overlapDist}); break;
    case OpenPassesItem: place({m_cutTraverse}); break;
    case SteepItem: place({m_steepAngleGroup}); break;
    case GougeCheckItem: place({m_gougeChecking}); break;
    case BlankOverhangItem: place({m_blankOverhang}); break;
    case TrochoidalWidthItem: place({m_trchoidPathDistOrPercentWidth}); break;
    case StepoverLimitItem: place({m_trochoidStepoverLimit}); break;
    case TrochoidalMinWidthItem: place({m_trchoidPathDistOrPercentMinWidth}); break;
    case TrochoidalStepAheadItem: place({m_trochoidPathStepoverDistOrPercent}); break;
    case WallStockItem: place({m_paramStockWall}); break;
    case CutVolumeItem: place({m_cutVolumeGroup}); break;
    case ShortestToolItem: place({m_minTool, m_minToolLabel}); break;
    case CutAreaExtensionItem: place({m_cutareaExtensionDist}); break;
    case ShortMovesItem: place({m_maxCutTraverseStatus, m_maxCutTraverseDistanceOrPercent}); break;
    case CutWallsOnlyItem: place({m_cutWallsOnly}); break;
    case SimplifyShapesItem: place({m_simplifyShapesMethod}); break;
    case FinishPassesItem: place({m_finishPasses}); break;
    case SmallAreaItem: place({m_smallArea}); break;
    case CutBelowContactItem: place({m_cutBelowToolContact}); break;
    case PartBoundaryItem: place({m_automaticPartBoundary}); break;
    case ZAxisSmoothingItem: place({m_zAxisSmoothing}); break;
    default: return -1;
    }
    int count = 0;
    for (Velkor::UICOMP* component : found)
        count += component ? 1 : 0;
    return count;
}

int PlanarOperation::GetComponentCount(int code)
{
    Velkor::UICOMP* found[MaxPlanarComponents];
    const int stored = StoredPlanarComponents(code, found);
    return stored >= 0 ? stored : MillOperation::GetComponentCount(code);
}

void PlanarOperation::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    Velkor::UICOMP* found[MaxPlanarComponents];
    if (StoredPlanarComponents(code, found) < 0) {
        MillOperation::GetComponents(code, itemIndex, components, count);
        return;
    }
    AnswerComponents(found, MaxPlanarComponents, components, count);
}

// ---- SKELETON ----

int PlanarOperation::GetCuttingItemIds(Velkor::PMOP*, int, int, CAM_item_id_s*, int start, Cutting_item_status_s)
{
    return start;
}

void PlanarOperation::AppendCuttingItemIds(ItemListWriter& list, int cutMethod, int pageKind,
                                           Cutting_item_status_s status)
{
    CAM_item_id_s records[MaxCuttingItemIds] = {};
    const int written = GetCuttingItemIds(static_cast<Velkor::PMOP*>(m_paramObject), cutMethod, pageKind, records,
                                          0, status);
    list.AddAll(records, written);
}

int PlanarOperation::CutLevelsDialog() { return -3; }
int PlanarOperation::MachineControlDialog() { return -3; }
int PlanarOperation::CuttingDialog() { return -3; }
const char* PlanarOperation::AskImageForActiveChild(Velkor::OM::Object* child)
{
    return MillOperation::AskImageForActiveChild(child);
}
void PlanarOperation::UpdateItemSensitivity(int code, bool hide) { MillOperation::UpdateItemSensitivity(code, hide); }
void PlanarOperation::SetItemSensitivity(int code) { MillOperation::SetItemSensitivity(code); }
void PlanarOperation::SetDialogSensitivity() { MillOperation::SetDialogSensitivity(); }
Velkor::OM::UpdateResult PlanarOperation::update() { return MillOperation::update(); }
void PlanarOperation::dialog_post_constructor(DLG_cb_data_s* shown) { MillOperation::dialog_post_constructor(shown); }

} // namespace Velkor::CamUI
