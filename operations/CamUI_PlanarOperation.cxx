/*
 * Builds and runs the widgets that planar milling dialogs share, from stocks and stepovers to
 * corner panels, cut levels and reports. implement_init creates them from the operation's builder
 * and its cut parameters, and PlanarComponents maps item codes to them for the framework. A fired
 * widget reaches update, which sends it through one reaction table; many reactions end in
 * SetItemSensitivity, which decides whether an item shows, or UpdateItemSensitivity, which applies
 * that to its widgets. Several widgets exist only if their item is listed or the builder supplies
 * their part, so later code tests for null.
 */
#include "operations/CamUI_PlanarOperation.hxx"

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "artisan/CutLevel.hxx"
#include "artisan/CutPattern.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/MillCutParts.hxx"
#include "artisan/MillingPanelBuilders.hxx"
#include "artisan/NcmBuilders.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "artisan/Stepover.hxx"
#include "cutting/CamUI_BndCutDirCi.hxx"
#include "cutting/CamUI_BndIslandCleanCi.hxx"
#include "cutting/CamUI_BndProfilePassCi.hxx"
#include "cutting/CamUI_BndWallCleanCi.hxx"
#include "cutting/CamUI_CiCornerControlAngles.hxx"
#include "cutting/CamUI_CircularFeedComp.hxx"
#include "cutting/CamUI_ConvexCorner.hxx"
#include "cutting/CamUI_CutAngle.hxx"
#include "cutting/CamUI_CutLevelJournal.hxx"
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
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CutParametersQueries.hxx"
#include "framework/CamUI_DialogCodes.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_EventTable.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "framework/CamUI_ItemListWriter.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_LayerComponents.hxx"
#include "framework/CamUI_NestedDialog.hxx"
#include "framework/CamUI_ParentEditCi.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "framework/CamUI_Visibility.hxx"
#include "framework/CamUI_WholeNumber.hxx"
#include "geometry/CamUI_GeometryCi.hxx"
#include "geometry/CamUI_GeometryItems.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"
#include "machina/Geometry.hxx"
#include "machina/Operation.hxx"
#include "machina/ParamValues.hxx"
#include "machina/PlanarQueries.hxx"
#include "navis/Wizard.hxx"
#include "noncutting/CamUI_NcmPlanarCutcom.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

// One margin serves volumes, tool lengths and overhang limits alike, whatever their unit. A total
// volume of 1e-10 or less counts as no volume, and an overhang may pass its limit by that much
// without an error.
constexpr double PlanarZeroTolerance = 1e-10;
// Compared both with parameter statuses from PARAM_ask_status and with path states from
// PMOP_ask_path_state, so changing the number for one kind of state also changes the test for the
// other.
constexpr int PlanarNotUsedState = 2;
constexpr int TolerantMachiningParamIndex = 327;
// The same number appears below as IpwGeometryType. Here it selects a parameter whose status is
// asked, there a row of the geometry panel; the two go to different calls and should not be
// merged.
constexpr int IpwGeometryParamIndex = 351;
constexpr int CutBetweenLevelsParamIndex = 5721;
// This value and the next two go whole to SetStepoverTypes, each for its own stepover panel. For
// the boundary panel, UpdateBoundaryStepover later shows or hides single methods as the cut
// pattern changes.
constexpr int BoundaryStepoverMethods = 8298;
constexpr int AreaStepoverMethods = 262186;
constexpr int CommonDepthMethods = 10;
constexpr int BlankGeometryType = 3001;
constexpr int IpwGeometryType = 351;
constexpr int CutAreaGeometryType = 3008;
constexpr int WallGeometryType = 3017;
constexpr int BoundaryGeometryType = 3003;
// This and ProfilePattern are compared with the result of CutPatternCode. CutMethod is a separate
// builder query with its own numbers, so neither constant belongs in the cutting list writers,
// which switch on the method.
constexpr int TrochoidalPattern = 9;
constexpr int ProfilePattern = 7;

// The milling cut parameters' own operations: values read unjournalled, the
// trim value written journalled (cut parameters, then the value or &value).
constexpr const char* MillCutParametersInterface = "CAM.MillCutParameters";
// The number alone selects the call on the interface named above. A wrong one still compiles and
// reads or writes some other value, so these must stay in step with what that interface
// implements.
constexpr int MillCutAskCutOrder = 3;
constexpr int MillCutAskOpenPasses = 25;
constexpr int MillCutAskTrimBy = 27;
constexpr int MillCutSetTrimBy = 28;
constexpr int MillCutAskPatternDirection = 71;
// The across-voids builder's motion type, read unjournalled (builder, &type).
constexpr const char* AcrossVoidsInterface = "CAM.AcrossVoids";
constexpr int AcrossVoidsAskMotionType = 1;
// Feed on short moves (max-cut-traverse builder, on).
constexpr const char* MaxCutTraverseInterface = "CAM.MaxCutTraverse";
constexpr int MaxCutTraverseSetFeedOnShortMoves = 4;

// The factories take a char*, while the labels are literals. The cast is valid only as long as the
// callee just reads the text, since writing to a string literal is undefined behaviour.
char* PlanarLabel(const char* label) { return const_cast<char*>(label); }

// A null toggle gives the "off" text, the same as an unchecked one.
const char* OnOff(const Velkor::UICOMP_toggle* toggle, const char* on, const char* off)
{
    return toggle && toggle->ask_value() ? on : off;
}

// Walks the list until the running index meets the choice, so the order of the pictures must
// follow the order of the values. With three pictures, choice 2 gives the third; choice 3 or a
// negative choice falls out of the loop and gives "cd_no_picture".
const char* PictureOfChoice(int choice, std::initializer_list<const char*> pictures)
{
    int index = 0;
    for (const char* picture : pictures)
        if (index++ == choice)
            return picture;
    return "cd_no_picture";
}

// Reads the held value through the unjournalled interface, so that merely showing or refreshing a
// widget is not recorded as a user action. The operation is one of the MillCutAsk numbers above.
int UnjournalledMillCutValue(Velkor::CamBuilder::MillCutParameters* cut, int operation)
{
    return AskUnjournalledInt(MillCutParametersInterface, operation, cut);
}

// The count is taken from the list itself, so texts and count cannot drift apart. The position of
// a text is the value other code tests: with "Follow", "Cut", "Traverse" style lists, the third
// text is value 2.
Velkor::UICOMP_enum* MakeChoice(const char* label, std::initializer_list<const char*> choices)
{
    std::vector<const char*> texts(choices);
    return Velkor::UICOMP_enumFactory::Create(label, static_cast<int>(texts.size()), texts.data());
}

// Bound, a toggle shows what the builder holds.
Velkor::UICOMP_toggle* MakeBoundToggle(const char* label, Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    // The false is only a starting value; the binding on the next line replaces it with the state
    // the builder holds.
    Velkor::UICOMP_toggle* toggle = Velkor::UICOMP_toggleFactory::Create(label, false);
    BindShowingHeld(toggle, builder, property);
    return toggle;
}

} // namespace

// Checks the class of the dialog's builder and gives null when there is none of the planar kind.
// Callers outside the creation steps therefore test the result, or rely on RuleCutParameters
// having tested it for them.
Velkor::CamBuilder::PlanarOperationBuilder* PlanarOperation::GetPlanarOperationBuilder() const
{
    return ObjectAs<Velkor::CamBuilder::PlanarOperationBuilder>(GetBuilder(),
                                                                Velkor::CamBuilder::PlanarOperationBuilderClassId);
}

// Without a planar builder the answer is 0, which callers cannot tell from a held pattern 0. The
// visibility rules compare this code with values up to 15, so it must not be used as an index into
// tables made for cut methods.
int PlanarOperation::CutPatternCode() const
{
    Velkor::CamBuilder::PlanarOperationBuilder* builder = GetPlanarOperationBuilder();
    return builder ? builder->GetCutPatternBuilder()->GetCutPattern() : 0;
}

// Selects the cutting item list. GetCuttingItemIds accepts 0 to LastCutMethod and writes nothing
// for other values; without a builder the 0 returned here selects the list of method 0.
int PlanarOperation::CutMethod() const
{
    Velkor::CamBuilder::PlanarOperationBuilder* builder = GetPlanarOperationBuilder();
    return builder ? builder->GetCutPatternBuilder()->GetCutMethod() : 0;
}

// Asks the builder one of its yes/no questions about the current state. A missing builder answers
// false, so rules written as a negated query come out true in that case.
bool PlanarOperation::Query(int role) const
{
    Velkor::CamBuilder::PlanarOperationBuilder* builder = GetPlanarOperationBuilder();
    if (!builder)
        return false;
    const auto query = static_cast<Velkor::CamBuilder::PlanarOperationBuilder::Query>(role);
    // QueryA is the one question that needs the cut pattern as its argument; the others are asked
    // with 0. A new query that depends on the pattern has to be added to this condition.
    return builder->AskQuery(query, query == Velkor::CamBuilder::PlanarOperationBuilder::QueryA ? CutPatternCode() : 0);
}

// The common entry check of the visibility rules: it returns the cut parameters only when the
// planar builder exists as well. That is why the helpers called after it use both without testing
// them again.
Velkor::CamBuilder::MillCutParameters* PlanarOperation::RuleCutParameters(const char* note) const
{
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
    if (GetPlanarOperationBuilder() && cut)
        return cut;
    // The note is written only at a raised checking level; otherwise the rule is skipped silently
    // and the widgets keep the state they had.
    if (MACH__checking_level > 0)
        ERROR_note(__FILE__, __LINE__, "%s", note);
    return nullptr;
}

// A parameter that the operation does not use counts as tolerant here. UpdateGeometryRows decides
// the other way for its rows and requires the parameter to be in use, so the two tests are not
// interchangeable.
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
    // The creation steps below use the builder and the cut parameters without testing them, so
    // this check stands in front of all of them. If one is missing no widget is made and the
    // dialog is not marked as initialized by this layer.
    Velkor::CamBuilder::PlanarOperationBuilder* builder = GetPlanarOperationBuilder();
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
    if (!builder || !cut || !m_paramObject)
        return;
    // Made before the other widgets and given this dialog as its parent. Its starting value comes
    // from the cut direction that UpdateCutOrder later reads to rule out "Level First".
    set_m_bndCutDir(PmopBndCutDirCiFactory::Create(m_paramObject, cut->GetCutDirection()));
    m_bndCutDir->SetParentObject(this);
    CreateButtons();
    CreateChoices();
    CreateBoundaryPanels();
    CreateStocks();
    CreateCornerPanels();
    CreateReports();
    // Set between two groups of creation steps: the level widgets and the other panels are made
    // with the dialog already marked as initialized. Keep this position when adding a step,
    // because the ones after it run in a different state from those before.
    SetInitialized(true);
    CreateLevelWidgets();
    CreateOtherPanels();
    // With this off, WriteConnectionsPage leaves the "Across Voids" group out for methods 4, 5, 7
    // and 9; methods 0 to 3 get theirs regardless.
    set_m_allowAcrossVoids(false);
    // The panel depends on the parameters having a smoothing builder. Without one the member is
    // not set here, and the refresh in UpdateItemSensitivity tests for that.
    if (Velkor::CamBuilder::ZAxisSmoothingBuilder* smoothing = cut->GetZAxisSmoothing())
        set_m_zAxisSmoothing(ZAxisSmoothingFactory::Create(smoothing, nullptr, false));
}

void PlanarOperation::CreateButtons()
{
    set_m_detailMachParam(0, Velkor::UICOMP_buttonFactory::ActionIcon("Feeds and Speeds", "feedsspeeds"));
    set_m_detailMachParam(1, Velkor::UICOMP_buttonFactory::ActionIcon("Machine Control", "machine_control"));
    // The count decides how much of the array the group takes. The third button is made only for
    // the PMOP_pl class; for other operations the array still names the third member, but the
    // count of 2 keeps it out.
    int machineButtons = 2;
    if (IsA(m_paramObject, Velkor::PMOP_plClassId)) {
        set_m_detailMachParam(2, Velkor::UICOMP_buttonFactory::ActionIcon("Engage/Retract", "corner_control"));
        machineButtons = 3;
    }
    Velkor::UICOMP* machine[] = {m_detailMachParam[0], m_detailMachParam[1], m_detailMachParam[2]};
    set_m_groupDetailMachParam(Velkor::UICOMP_groupFactory::Create("", machineButtons, machine));

    set_m_cutButtons(0, Velkor::UICOMP_buttonFactory::ActionIcon("Cutting Parameters", "cuttingmoves"));
    set_m_cutButtons(1, Velkor::UICOMP_buttonFactory::ActionIcon("Cut Levels", "levels_none"));
    Velkor::UICOMP* cutting[] = {m_cutButtons[0], m_cutButtons[1]};
    // Planar milling gets both buttons in the group, other operations only "Cutting Parameters".
    // Both buttons are created in either case, so the reaction table can name them without a
    // condition.
    set_m_cutParamsGrp(
        Velkor::UICOMP_groupFactory::Create("", PMOP_is_planar_milling(m_paramObject) ? 2 : 1, cutting));
    // A second button with the same label as the grouped one, for dialogs that list it on its own.
    // Its reaction also refreshes the dialog after the sub-dialog closes, which the grouped
    // button's reaction does not.
    set_m_cuttingParam(Velkor::UICOMP_buttonFactory::ActionIcon("Cutting Parameters", "cuttingmoves"));
}

void PlanarOperation::CreateChoices()
{
    Velkor::CamBuilder::PlanarOperationBuilder* builder = GetPlanarOperationBuilder();
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();

    // The order of the two texts is the stored value: 1, "Alternate Cut Direction", is what
    // ShowShortMoves and OnOpenPasses test before they offer the short-move fields.
    set_m_cutTraverse(MakeChoice("Open Passes", {"Maintain Cut Direction", "Alternate Cut Direction"}));
    m_cutTraverse->set_value(UnjournalledMillCutValue(cut, MillCutAskOpenPasses));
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
    BindShowingHeld(m_resequenceRegion, cut, "region_sequencing");

    Velkor::CamBuilder::AcrossVoids* voids = cut->GetAcrossVoids();
    // Third in the list, "Traverse" is motion type 2, the one value for which ShowAcrossVoids
    // shows the minimum distance. Reordering the texts would attach the distance to another
    // motion.
    set_m_acrossVoids(MakeChoice("Motion Type", {"##04Follow", "##58Cut", "Traverse"}));
    BindShowingHeld(m_acrossVoids, voids, "motion_type");
    set_m_minTraverseDist(
        InheritableToolDepFactory::Create(PlanarLabel("Min Traverse Distance"), voids->GetMinTraverseDistance()));
    Velkor::UICOMP* voidMembers[] = {m_acrossVoids, m_minTraverseDist};
    // The choice and its distance are wrapped in one group because the item hands out the group.
    // ShowAcrossVoids still shows or hides the two members one by one.
    set_m_groupAcrossVoids(Velkor::UICOMP_groupFactory::Create("", 2, voidMembers));
    set_m_minNumEng(MakeBoundToggle("Minimize Number of Engages", cut, "minimize_number_of_engages"));

    set_m_simplifyShapesMethod(MakeChoice("Simplify Shapes", {"##183None", "Convex Hull", "Minimum Box"}));
    BindShowingHeld(m_simplifyShapesMethod, cut, "simplify_shapes");
    const char* const shapeBitmaps[] = {"simplify_shape_none", "simplify_shape_convex_hull", "simplify_shape_min_box"};
    m_simplifyShapesMethod->set_bitmaps(3, shapeBitmaps);
    m_simplifyShapesMethod->SetHQBitmap(false);

    // The milling layer's boundary widgets take their builder here.
    m_bndPocketDir->set_value(UnjournalledMillCutValue(cut, MillCutAskPatternDirection));
    // These three widgets are made by the milling layer and are used here without a null test, so
    // that layer must have created them before this step runs.
    m_bndPocketDir->set_parent_builder(cut, "pattern_direction");
    BindShowingHeld(m_bndAddPasses, builder, "additional_passes");
    BindShowingHeld(m_bndRegionCon, builder, "region_connection");
}

void PlanarOperation::CreateBoundaryPanels()
{
    // The stepover, cut angle and pattern panels are built only when the dialog lists their item,
    // which spares dialogs that never show them. Code that uses these members later has to allow
    // for null; the tolerance panel is made for every dialog.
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
    // This field and "Part Floor Stock" below both edit the cut parameters' floor stock. They
    // belong to different items, so a change made through one is a change to the value behind the
    // other.
    set_m_pmopStockFloor(InheritableDoubleFactory::Create(PlanarLabel("Final Floor Stock"), cut->GetFloorStock()));
    set_m_paramStockWall(InheritableDoubleFactory::Create(PlanarLabel("Wall Stock"), cut->GetWallStock()));
    set_m_mopCornerLoops(MakeBoundToggle("Corner Loops", GetPlanarOperationBuilder(), "corner_loops"));
    set_m_pmopDeferCutting(
        MakeBoundToggle("Defer Cutting of Regions", GetPlanarOperationBuilder(), "defer_cutting_status"));

    // Width, minimum width and step ahead come from the trochoidal settings, but the stepover
    // limit is held by the cut parameters themselves. The item rules also differ: the limit field
    // follows QueryB, while the width shows only with the trochoidal pattern.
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

    // The presence of the "same as side" toggle later tells the two cases apart. PlanarComponents
    // hands out three widgets when it exists and only the part stock field when it does not, so
    // the toggle must not be created in the second case.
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
    // All five panels edit this one corner control builder. Without it none is made, and
    // UpdateCornerPanel still treats their codes as its own and simply has no panel to show.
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
    if (IsItemPresent(CutLevelTypeItem))
        CreateCutLevelType();
    set_m_controlGeomPoint(Velkor::UICOMP_buttonFactory::ActionIcon("Points", "edit"));
    // The points button is hidden for PMOP operations that are of neither the PMOP_fb nor the
    // PMOP_pl class. An operation that is no PMOP at all fails the first test and keeps the
    // button.
    if (IsA(m_paramObject, Velkor::PMOPClassId) && !IsA(m_paramObject, Velkor::PMOP_fbClassId) &&
        !IsA(m_paramObject, Velkor::PMOP_plClassId))
        m_controlGeomPoint->set_visibility(false);
    set_m_controlGeomLevel(Velkor::UICOMP_buttonFactory::ActionIcon("Cut Levels", "levels_auto"));
    if (PMOP_is_plunge_milling(m_paramObject))
        m_controlGeomLevel->set_label("Plunge Levels");

    // The list position is the stored value: 0 "Level First", 1 "Depth First", 2 "Depth First
    // Always". UpdateCutOrder addresses the options by these numbers when it hides or disables
    // them.
    set_m_cutOrder(MakeChoice("Cut Order", {"Level First", "Depth First", "Depth First Always"}));
    m_cutOrder->set_value(UnjournalledMillCutValue(cut, MillCutAskCutOrder));
    m_cutOrder->set_parent_builder(cut, "cut_order");
    set_m_cutBelowToolContact(MakeBoundToggle("Continue Cutting Below Tool Contact", cut, "cut_below_tool_contact"));
    set_m_exteriorEdge(MakeChoice("Trim by", {"##184None", "Silhouette", "Exterior Edges"}));
    // Unlike the cut order above, this choice gets a value but no parent builder. It therefore
    // does not follow or store the parameter by itself: OnTrimBy writes it, while on_hijack and
    // UpdateTrimBy read it again.
    m_exteriorEdge->set_value(UnjournalledMillCutValue(cut, MillCutAskTrimBy));
    set_m_overlapDist(
        InheritableDoubleFactory::Create(PlanarLabel("Overlap Distance"), cut->GetValleyOverlapDistance()));

    Velkor::CamBuilder::MinCutVolume* volume = cut->GetMinCutVolume();
    set_m_minimumVolumeStatus(
        MakeBoundToggle("Suppress Path if Less Than Minimum", volume, "suppress_based_on_volume"));
    set_m_minimumVolume(Velkor::UICOMP_doubleFactory::Create("Minimum Volume %", volume->GetVolumeThreshold(), 0));
    // The limits describe a percentage: steps of 5 between 0 and 100. They are set before the
    // field is attached to the builder's threshold.
    m_minimumVolume->set_increment(5.0);
    m_minimumVolume->set_minimum(0.0);
    m_minimumVolume->set_maximum(100.0);
    m_minimumVolume->set_presentation_style(1);
    m_minimumVolume->set_parent_builder(volume, "volume_threshold");
    set_m_minimumVolumeLabel(Velkor::UICOMP_labelFactory::Create("", nullptr));
    // Called only now because the label has to exist: the update returns at once without one. The
    // label is created empty, so this call gives it its first text.
    UpdateVolumeLabel();
    Velkor::UICOMP* volumeMembers[] = {m_minimumVolumeStatus, m_minimumVolume, m_minimumVolumeLabel};
    set_m_cutVolumeGroup(Velkor::UICOMP_groupFactory::Create("", 3, volumeMembers));

    set_m_minTool(MakeBoundToggle("Report Shortest Tool", builder, "tool_minimum_length_usage"));
    set_m_minToolLabel(Velkor::UICOMP_labelFactory::Create("", nullptr));
    // The text depends on the toggle as well as on the label, so both are created before this
    // call.
    UpdateShortestToolLabel();

    Velkor::CamBuilder::SteepContainment* steep = cut->GetSteepContainment();
    set_m_steepAngleUsage(MakeChoice("Steep Containment", {"##185None", "Steep Only"}));
    BindShowingHeld(m_steepAngleUsage, steep, "type");
    set_m_steepAngle(InheritableDoubleFactory::Create(PlanarLabel(nat110("Angle")), steep->GetAngle()));
    // Both widgets are members of the group the item hands out; UpdateItemSensitivity hides the
    // angle separately while the containment type is 0.
    Velkor::UICOMP* steepMembers[] = {m_steepAngleUsage, m_steepAngle};
    set_m_steepAngleGroup(Velkor::UICOMP_groupFactory::Create("", 2, steepMembers));
}

void PlanarOperation::CreateCutLevelType()
{
    set_m_clvRangeSubdivType(MakeChoice("Cut Levels", {"##23Constant", "Optimized", "Only at Range Bottom"}));
    // "Optimized" is not offered as a new choice but keeps its place in the list, so the values
    // stay 0, 1 and 2 and an operation that already holds 1 is still understood.
    m_clvRangeSubdivType->set_option_visibility(1, false);
    Velkor::CamBuilder::CutLevel* levels = GetPlanarOperationBuilder()->GetCutLevel();
    if (!levels)
        return;
    // The binding must come before the fallback below, because it makes the widget show what the
    // builder holds. In the other order the constant choice would be overwritten by the held
    // optimized one.
    BindShowingHeld(m_clvRangeSubdivType, levels, "cut_level_type");
    // Optimized levels the builder no longer allows fall back to constant ones.
    if (levels->GetCutLevelType() == 1 && !levels->AllowsOptimizedLevels())
        m_clvRangeSubdivType->set_value(0);
}

void PlanarOperation::UpdateVolumeLabel()
{
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
    if (!m_minimumVolumeLabel || !cut)
        return;
    Velkor::CamBuilder::MinCutVolume* volume = cut->GetMinCutVolume();
    // A percentage needs a computed path and the suppression switched on. If suppression is off,
    // or the path state equals PlanarNotUsedState, the label says so instead of showing a number
    // left from earlier.
    if (!volume->GetSuppressionStatus() || PMOP_ask_path_state(m_paramObject) == PlanarNotUsedState) {
        m_minimumVolumeLabel->set_label("Volume Removed: Unknown");
        return;
    }
    // Stays 0 when the total volume is within the tolerance of zero, which also avoids dividing by
    // it. The label then reads 0% rather than "Unknown".
    int percent = 0;
    if (volume->GetTotalVolume() > PlanarZeroTolerance) {
        // Adding 0.5 prepares the rounding. 30 removed of 120 gives 25.5, well inside the normal
        // range; 199 of 200 gives 100.0, which is above 99.9 and is written as 100 below.
        // Not-a-number fails that comparison, so it depends on the whole-number conversion.
        const double rounded = volume->GetRemovedVolume() * 100.0 / volume->GetTotalVolume() + 0.5;
        const std::optional<int> whole = WholeNumber(rounded);
        // The host's volumes may be anything: no percent is none known.
        if (!(rounded > 99.9) && !whole) {
            m_minimumVolumeLabel->set_label("Volume Removed: Unknown");
            return;
        }
        // The conversion's result is used only at 99.9 or below, where the test above has made
        // sure that it exists. Larger values, however large, are capped at 100 without touching
        // it.
        percent = rounded > 99.9 ? 100 : *whole;
    }
    char text[134];
    std::snprintf(text, sizeof text, "%s: %3d%%", "Volume Removed", percent);
    m_minimumVolumeLabel->set_label(text);
}

void PlanarOperation::UpdateShortestToolLabel()
{
    Velkor::CamBuilder::PlanarOperationBuilder* builder = GetPlanarOperationBuilder();
    if (!m_minToolLabel || !builder)
        return;
    // The length is shown only if the user asked for the report, a path state other than
    // PlanarNotUsedState is held and the length is not practically zero. A length of 0 therefore
    // reads as unknown, not as a tool of no length.
    const double length = builder->GetMinimumToolLength();
    const bool report = m_minTool && m_minTool->ask_value();
    if (!report || PMOP_ask_path_state(m_paramObject) == PlanarNotUsedState || std::abs(length) <= PlanarZeroTolerance) {
        m_minToolLabel->set_label("Length: Unknown");
        return;
    }
    std::string text;
    Velkor::Cam::CAM_RoundMinToolLength(length, "Length", &text);
    m_minToolLabel->set_label(text.c_str());
}

void PlanarOperation::CreateLevelWidgets()
{
    Velkor::CamBuilder::PlanarOperationBuilder* builder = GetPlanarOperationBuilder();
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
    set_m_bndGeom(GeometryItemsFactory::Create(nat110("Specify Boundary Geometry"),
                                               nat110("Select or Edit the Boundary Geometry"), "boundary_part"));
    // As with the boundary stepover, the panel exists only for dialogs that list the item, and
    // ShowAreaStepover tests for it.
    if (IsItemPresent(AreaStepoverItem)) {
        set_m_pmopAmStepover(StepoverFactory::Create(cut->GetStepover()));
        m_pmopAmStepover->SetStepoverTypes(AreaStepoverMethods);
    }
    // Two item codes share this one panel, so either of them is reason enough to create it and
    // PlanarComponents returns the same widget for both.
    if (IsItemPresent(ToolAxisItem) || IsItemPresent(ToolAxisOtherItem))
        set_m_pmopToolAxisCi(ToolAxisFixedFactory::Create(builder->GetToolAxisFixed()));
    set_m_pmCutLevels(Velkor::UICOMP_buttonFactory::ActionIcon("Cut Levels", "levels_none"));
    // The finish pass and small area panels depend on what the cut parameters supply, not on the
    // item list. Their refresh code tests for null for that reason.
    if (Velkor::CamBuilder::FinishPassesBuilder* finish = cut->GetFinishPasses())
        set_m_finishPasses(FinishPassesFactory::Create(finish, 0, 0));
    if (Velkor::CamBuilder::SmallAreaBuilder* small = cut->GetSmallAreaAvoidance())
        set_m_smallArea(SmallAreaFactory::Create(small, 0, 0));
    set_m_automaticPartBoundary(MakeChoice("##05Follow", {"Wall Bottom", "Wall Top"}));
    BindShowingHeld(m_automaticPartBoundary, builder, "automatic_part_boundary_method");
    if (IsItemPresent(CommonDepthItem)) {
        Velkor::CamBuilder::CutLevel* levels = builder->GetCutLevel();
        // An operation may have no cut levels. The panel is then still made, with a null builder,
        // so that the listed item has its widget; OnCommonDepthPerCut returns early in that case.
        set_m_clvGlobalCutDepth(StepoverFactory::Create(levels ? levels->GetDepthPerCutBuilder() : nullptr));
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
    // The cutter compensation panel works on the planar kind of non-cutting builder only. For
    // another kind the cast gives null and the panel is left out, which the CutcomItem rule allows
    // for.
    auto* nonCutting = ObjectAs<Velkor::CamBuilder::NcmPlanarBuilder>(builder->GetNonCuttingBuilder(),
                                                                      Velkor::CamBuilder::NcmPlanarBuilderClassId);
    if (nonCutting)
        set_m_cutcomParams(NcmPlanarCutcomFactory::Create(nonCutting));
}

void PlanarOperation::on_hijack()
{
    // The base layer goes first; after it the "Trim by" choice is read again, because it is not
    // attached to a builder and would otherwise keep the value it had before.
    MillOperation::on_hijack();
    if (GetPlanarOperationBuilder() && m_exteriorEdge)
        m_exteriorEdge->set_value(UnjournalledMillCutValue(GetMillCutParameters(), MillCutAskTrimBy));
}

// ---- items -----------------------------------------------------------------------------

LayerComponents PlanarOperation::PlanarComponents(int code) const
{
    // The single source for which widgets belong to an item: both GetComponentCount and
    // GetComponents go through it, so the count and the array cannot disagree. An item added here
    // is taken away from the base layer, and the default's empty answer is what sends unknown
    // codes there.
    switch (code) {
    case CutPatternItem: return LayerComponents::Of({m_pmopCutPattern});
    case BoundaryGeometryItem: return LayerComponents::Of({m_bndGeom});
    case ControlGeometryItem: return LayerComponents::Of({m_controlGeomPoint, m_controlGeomLevel});
    case CuttingGroupItem: return LayerComponents::Of({m_cutParamsGrp, m_groupDetailMachParam});
    case CuttingButtonItem: return LayerComponents::Of({m_cuttingParam});
    case CutOrderItem: return LayerComponents::Of({m_cutOrder});
    case TolerancesItem: return LayerComponents::Of({m_tolInOut});
    case FloorStockItem: return LayerComponents::Of({m_pmopStockFloor});
    case UndercutItem: return LayerComponents::Of({m_undercutHandling});
    case BlankStockItem: return LayerComponents::Of({m_blankSideStock});
    case BlankDistanceItem: return LayerComponents::Of({m_blankDistance});
    case TrimByItem: return LayerComponents::Of({m_exteriorEdge});
    case DeferCuttingItem: return LayerComponents::Of({m_pmopDeferCutting});
    case TrimStockItem: return LayerComponents::Of({m_trimGeomStock});
    case FollowCheckItem: return LayerComponents::Of({m_followCheckGeom});
    case RegionSequencingItem: return LayerComponents::Of({m_resequenceRegion});
    case MachineGroupItem: return LayerComponents::Of({m_groupDetailMachParam});
    case DepthPerCutItem: return LayerComponents::Of({m_pmopDepthPerCut});
    case ToolAxisItem:
    case ToolAxisOtherItem: return LayerComponents::Of({m_pmopToolAxisCi});
    case CommonDepthItem: return LayerComponents::Of({m_clvGlobalCutDepth});
    case AcrossVoidsItem: return LayerComponents::Of({m_groupAcrossVoids});
    case MinimizeEngagesItem: return LayerComponents::Of({m_minNumEng});
    case CutLevelTypeItem: return LayerComponents::Of({m_clvRangeSubdivType});
    case CutLevelsButtonItem: return LayerComponents::Of({m_pmCutLevels});
    case CutcomItem: return LayerComponents::Of({m_cutcomParams});
    // The floor toggle exists only if the parameters hold a separate floor stock, so its presence
    // decides between three widgets and one. See CreateStocks, which makes the widgets under the
    // same condition.
    case PartStockItem:
        if (m_pmopFloorSameAsSide)
            return LayerComponents::Of({m_pmopFloorSameAsSide, m_pmopPartStock, m_pmopPartFloorStock});
        return LayerComponents::Of({m_pmopPartStock});
    case CutDirectionItem: return LayerComponents::Of({m_bndCutDir});
    case BoundaryStepoverItem: return LayerComponents::Of({m_bndStepover});
    case CutAngleItem: return LayerComponents::Of({m_cutAngle});
    case ConvexCornerItem: return LayerComponents::Of({m_convexCorner});
    case CircularFeedItem: return LayerComponents::Of({m_circularFeedComp});
    case FilletingItem: return LayerComponents::Of({m_filleting});
    case SlowdownsItem: return LayerComponents::Of({m_slowdowns});
    case CornerAnglesItem: return LayerComponents::Of({m_ciCornerControlAngles});
    case AreaStepoverItem: return LayerComponents::Of({m_pmopAmStepover});
    case CornerLoopsItem: return LayerComponents::Of({m_mopCornerLoops});
    case OverlapItem: return LayerComponents::Of({m_overlapDist});
    case OpenPassesItem: return LayerComponents::Of({m_cutTraverse});
    case SteepItem: return LayerComponents::Of({m_steepAngleGroup});
    case GougeCheckItem: return LayerComponents::Of({m_gougeChecking});
    case BlankOverhangItem: return LayerComponents::Of({m_blankOverhang});
    case TrochoidalWidthItem: return LayerComponents::Of({m_trchoidPathDistOrPercentWidth});
    case StepoverLimitItem: return LayerComponents::Of({m_trochoidStepoverLimit});
    case TrochoidalMinWidthItem: return LayerComponents::Of({m_trchoidPathDistOrPercentMinWidth});
    case TrochoidalStepAheadItem: return LayerComponents::Of({m_trochoidPathStepoverDistOrPercent});
    case WallStockItem: return LayerComponents::Of({m_paramStockWall});
    case CutVolumeItem: return LayerComponents::Of({m_cutVolumeGroup});
    case ShortestToolItem: return LayerComponents::Of({m_minTool, m_minToolLabel});
    case CutAreaExtensionItem: return LayerComponents::Of({m_cutareaExtensionDist});
    case ShortMovesItem: return LayerComponents::Of({m_maxCutTraverseStatus, m_maxCutTraverseDistanceOrPercent});
    case CutWallsOnlyItem: return LayerComponents::Of({m_cutWallsOnly});
    case SimplifyShapesItem: return LayerComponents::Of({m_simplifyShapesMethod});
    case FinishPassesItem: return LayerComponents::Of({m_finishPasses});
    case SmallAreaItem: return LayerComponents::Of({m_smallArea});
    case CutBelowContactItem: return LayerComponents::Of({m_cutBelowToolContact});
    case PartBoundaryItem: return LayerComponents::Of({m_automaticPartBoundary});
    case ZAxisSmoothingItem: return LayerComponents::Of({m_zAxisSmoothing});
    default: return {};
    }
}

int PlanarOperation::GetComponentCount(int code)
{
    // The own flag, not the count, decides who answers: an item of this layer is answered here
    // whatever number of widgets it has, and other codes go to the milling layer.
    const LayerComponents layer = PlanarComponents(code);
    return layer.own ? layer.Count() : MillOperation::GetComponentCount(code);
}

void PlanarOperation::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    // AnswerLayer fills the caller's array and count if the item is this layer's and returns false
    // otherwise; only then is the base asked, with the arguments unchanged.
    if (!AnswerLayer(PlanarComponents(code), components, count))
        MillOperation::GetComponents(code, itemIndex, components, count);
}

// ---- cutting item lists --------------------------------------------------------------

namespace {

// An optional item of a cutting list and the status flag that admits it (-1: always written).
struct CuttingEntry {
    // The item's code as it goes into the list, next to the index of the status flag that lets it
    // in. FlagSet turns the index into one of the five status fields.
    int code;
    int flag;
};

constexpr int AlwaysWritten = -1;
// These numbers are positions in the array FlagSet builds, in that order. Adding a flag means
// extending the array, the bound of 5 and this list together.
constexpr int IslandFlag = 0;
constexpr int WallFlag = 1;
constexpr int RegionFlag = 2;
constexpr int TolerantFlag = 3;
constexpr int CutWallsFlag = 4;
constexpr int LastCutMethod = 10;

bool FlagSet(const Cutting_item_status_s& status, int flag)
{
    // Copies the fields into an array so that an entry can carry a plain index. Indices below -1
    // or above 4 count as not set instead of reading past the array.
    const std::uint8_t flags[] = {status.islandCleanup, status.wallCleanup, status.regionConnection,
                                  status.tolerantMachining, status.cutWallsOnly};
    return flag == AlwaysWritten || (flag >= 0 && flag < 5 && flags[flag] != 0);
}

// The cutting lists' writer: group and collapsed group records around items.
class CuttingListWriter {
public:
    // Keeps references, not copies. The list and the status must outlive the writer;
    // GetCuttingItemIds holds both in its own frame for the whole call.
    CuttingListWriter(ItemListWriter& list, const Cutting_item_status_s& status) : m_list(list), m_status(status) {}

    void Items(std::initializer_list<CuttingEntry> entries)
    {
        for (const CuttingEntry& entry : entries)
            if (FlagSet(m_status, entry.flag))
                m_list.Add(entry.code);
    }
    void Group(int beginCode, const char* title, std::initializer_list<CuttingEntry> entries)
    {
        // The begin and end records are written even if no entry passes its flag, which would
        // leave an empty titled group. Callers whose entries are all conditional therefore ask Any
        // first and skip the group.
        m_list.Add(beginCode, nat110(title));
        Items(entries);
        m_list.Add(PlanarOperation::EndGroupCode);
    }
    void Group(const char* title, std::initializer_list<CuttingEntry> entries)
    {
        Group(PlanarOperation::BeginGroupCode, title, entries);
    }
    void Collapsed(const char* title, std::initializer_list<CuttingEntry> entries)
    {
        Group(PlanarOperation::BeginCollapsedGroupCode, title, entries);
    }
    // True as soon as one of the flags is set. It is asked with the flags of the entries that
    // would follow, so a group appears exactly when it has something to hold.
    bool Any(std::initializer_list<int> flags) const
    {
        for (int flag : flags)
            if (FlagSet(m_status, flag))
                return true;
        return false;
    }

private:
    ItemListWriter& m_list;
    const Cutting_item_status_s& m_status;
};

constexpr CuttingEntry Always(int code) { return {code, AlwaysWritten}; }

void WriteStrategyPage(CuttingListWriter& out, int method)
{
    // Shared by methods 0 and 9, which offer the same four items under differently written group
    // titles. Changing the array changes both pages.
    const CuttingEntry trochoidal[] = {Always(4153), Always(4188), Always(4187), Always(4189)};
    // Methods without a case, such as 7 and 8, get no strategy items. For method 1 with the wall
    // flag the page is item 3008 followed by a collapsed "Walls" group with 3012; without the flag
    // it is 3008 alone.
    switch (method) {
    case 0:
        out.Group("Cutting", {Always(3008), Always(3009)});
        out.Group("Trochoidal Settings", {trochoidal[0], trochoidal[1], trochoidal[2], trochoidal[3]});
        if (out.Any({IslandFlag, WallFlag, CutWallsFlag}))
            out.Collapsed("Walls", {{3013, IslandFlag}, {3012, WallFlag}, {4185, CutWallsFlag}});
        break;
    case 1:
    case 2:
        out.Items({Always(3008)});
        if (out.Any({WallFlag}))
            out.Collapsed("Walls", {Always(3012)});
        break;
    case 3: out.Items({Always(3008)}); break;
    case 4:
        out.Items({Always(3009)});
        if (out.Any({IslandFlag, WallFlag}))
            out.Collapsed("Walls", {{3013, IslandFlag}, {3012, WallFlag}});
        break;
    case 5:
        // Both items come together, whichever of the two flags admits the group.
        if (out.Any({IslandFlag, CutWallsFlag}))
            out.Collapsed("Walls", {Always(3013), Always(4185)});
        break;
    case 6: out.Group("Self Intersection", {Always(38)}); break;
    case 9:
        out.Items({Always(3009)});
        out.Group("Trochoidal settings", {trochoidal[0], trochoidal[1], trochoidal[2], trochoidal[3]});
        break;
    case 10:
        if (out.Any({WallFlag}))
            out.Collapsed("Walls", {Always(3012)});
        break;
    default: break;
    }
}

void WriteConnectionsPage(CuttingListWriter& out, int method, bool allowAcrossVoids)
{
    // Methods 0 to 3 offer across-voids items unconditionally. Methods 4, 5, 7 and 9 do so only if
    // the dialog allows it, and methods 6 and 8 have no items on this page.
    switch (method) {
    case 0:
        out.Group("Optimization", {Always(37)});
        out.Group("Across Voids", {Always(50), Always(51), Always(4072), Always(4183)});
        break;
    case 1:
        out.Group("Optimization", {Always(4183)});
        out.Group("Across Voids", {Always(50), Always(51)});
        break;
    case 2:
    case 3:
        out.Group("Optimization", {Always(4183)});
        out.Group("Across Voids", {Always(50)});
        break;
    case 4:
    case 5:
    case 9:
        out.Group("Optimization", {Always(4183)});
        if (allowAcrossVoids)
            out.Group("Across Voids", {Always(50)});
        break;
    case 7:
        out.Group("Optimization", {Always(37), Always(4183)});
        out.Group("Open Passes", {Always(4072)});
        if (allowAcrossVoids)
            out.Group("Across Voids", {Always(50)});
        break;
    case 10: out.Group("Optimization", {Always(4072)}); break;
    default: break;
    }
}

void WriteMorePage(CuttingListWriter& out, int method, bool plunge)
{
    // One title per cut method from 0 to 10, with null for methods 6 and 8, which have no such
    // page. The index is not tested here: GetCuttingItemIds has already turned away methods
    // outside that range.
    static constexpr const char* clearanceTitles[] = {"##13Clearance", "##14Clearance", "##15Clearance",
                                                      "##16Clearance", "##17Clearance", "##19Clearance",
                                                      nullptr,         "##18Clearance", nullptr,
                                                      "##20Clearance", "##21Clearance"};
    const char* clearance = clearanceTitles[method];
    if (!clearance)
        return;
    // The two additional clearance fields depend on the environment setting; the first one is
    // offered in either case.
    if (CAM_env_shank_neck_clearance())
        out.Group(clearance, {Always(3030), Always(3032), Always(3033)});
    else
        out.Group(clearance, {Always(3030)});
    switch (method) {
    case 0:
    case 4:
    case 5:
    case 7:
        // For these four methods 3011 has no flag, so the group is never empty. With the region
        // flag set and the tolerant flag clear it holds 3010 and 3011. Plunge milling drops the
        // whole group, even if the flags are set.
        if (!plunge)
            out.Collapsed("Legacy", {{3010, RegionFlag}, Always(3011), {32, TolerantFlag}});
        break;
    default:
        if (out.Any({TolerantFlag}))
            out.Collapsed("Legacy", {Always(32)});
        break;
    }
}

void WriteFlatList(CuttingListWriter& out, int method)
{
    // The same choice of items as on the pages but without group records, for a dialog shown as a
    // single list. The order of the entries is the order in the dialog. No entry here depends on
    // the tolerant flag.
    switch (method) {
    case 0:
        out.Items({Always(3008), Always(3009), Always(4153), Always(4188), Always(4187), Always(4189),
                   {3013, IslandFlag}, {3012, WallFlag}, {3010, RegionFlag}, {4185, CutWallsFlag}, Always(37),
                   Always(50), Always(51), Always(4072), Always(4183), Always(3011)});
        break;
    case 1: out.Items({Always(3008), {3012, WallFlag}, Always(50), Always(51)}); break;
    case 2: out.Items({Always(3008), {3012, WallFlag}, Always(50)}); break;
    case 3: out.Items({Always(3008), Always(50)}); break;
    case 4: out.Items({Always(3009), {3013, IslandFlag}, {3012, WallFlag}, {3010, RegionFlag}, Always(3011)}); break;
    case 5:
        out.Items({{3013, IslandFlag}, {3010, RegionFlag}, {4185, CutWallsFlag}, Always(4072), Always(3011)});
        break;
    case 6: out.Items({Always(38)}); break;
    case 7: out.Items({{3010, RegionFlag}, Always(37), Always(4072), Always(4183), Always(3011)}); break;
    case 9: out.Items({Always(3009), Always(4153), Always(4188), Always(4187), Always(4189), Always(4183)}); break;
    case 10: out.Items({{3012, WallFlag}, Always(4072)}); break;
    default: break;
    }
}

} // namespace

int PlanarOperation::GetCuttingItemIds(Velkor::PMOP* pmop, int cutMethod, int pageKind, CAM_item_id_s* items,
                                       int start, Cutting_item_status_s status)
{
    // Nothing is written for a missing buffer or a method outside 0 to 10, and the unchanged start
    // tells the caller so. The range test also protects the title table in WriteMorePage.
    if (!items || cutMethod < 0 || cutMethod > LastCutMethod)
        return start;
    // The records are collected in a local list and copied out at the end, so the page writers
    // need to know nothing of the caller's buffer or its start position.
    ItemListWriter list;
    CuttingListWriter out(list, status);
    switch (pageKind) {
    case FlatPage: WriteFlatList(out, cutMethod); break;
    case StrategyPage: WriteStrategyPage(out, cutMethod); break;
    case ConnectionsPage: WriteConnectionsPage(out, cutMethod, m_allowAcrossVoids); break;
    case MorePage: WriteMorePage(out, cutMethod, PMOP_is_plunge_milling(pmop)); break;
    default: return start;
    }
    // The rules write at most MaxCuttingItemIds records; the callers hold room for that many.
    const int count = std::min(list.Count(), MaxCuttingItemIds);
    // Copying begins at start, so several pages can be joined in one buffer by passing each result
    // on as the next start. The flat list of method 6 writes one record: started at 4, it fills
    // slot 4 and returns 5.
    for (int i = 0; i < count; ++i)
        items[start + i] = list.Items()[static_cast<std::size_t>(i)];
    return start + count;
}

void PlanarOperation::AppendCuttingItemIds(ItemListWriter& list, int cutMethod, int pageKind,
                                           Cutting_item_status_s status)
{
    // Room for the largest number of records one call may write, as GetCuttingItemIds requires.
    // Only the part it reports as written goes on to the list.
    CAM_item_id_s records[MaxCuttingItemIds] = {};
    // The operation is cast only after its class was checked. For any other class null is passed;
    // of the four pages only MorePage uses the pointer, for the plunge milling question.
    Velkor::PMOP* pmop = IsA(m_paramObject, Velkor::PMOPClassId) ? static_cast<Velkor::PMOP*>(m_paramObject) : nullptr;
    const int written = GetCuttingItemIds(pmop, cutMethod, pageKind, records, 0, status);
    list.AddAll(records, written);
}

// ---- sub-dialogs -----------------------------------------------------------------------

int PlanarOperation::CutLevelsDialog() { return -3; }

int PlanarOperation::MachineControlDialog()
{
    ItemListWriter list;
    for (int code : {int(ToolAxisItem), int(ArcOutputItem), 2009, 2010, 2025})
        list.Add(code);
    const int result = list.RunSubDialog(*this, "Planar Operation Machine Control pool", "Machine Control",
                                         "Specify machine control parameters", "UI_CAM_PM_MACHINE_CONTROL");
    // Done for every result, because this dialog's widgets may have been used by the sub-dialog.
    // Only result -2 is followed by a refresh as well.
    SetDialogSensitivity();
    if (result == -2)
        refresh_dialog();
    return result;
}

// The family's dialogs write their own cutting lists; this layer offers the
// flat list of the current cut method, so that a planar dialog of no family
// member still reaches its cutting parameters.
int PlanarOperation::CuttingDialog()
{
    ItemListWriter list;
    const Cutting_item_status_s offered{1, 1, 1, 0, 1};
    AppendCuttingItemIds(list, CutMethod(), FlatPage, offered);
    return list.RunSubDialog(*this, "PlanarOperation Cutting dialog pool", "Cutting Parameters",
                             "Specify Cutting Parameters", "UI_CAM_PMOP_CUTTING");
}

void PlanarOperation::OpenNonCuttingMoves()
{
    // A missing builder and a non-cutting builder of another kind both end in null, and the button
    // then does nothing.
    Velkor::CamBuilder::PlanarOperationBuilder* builder = GetPlanarOperationBuilder();
    auto* nonCutting = builder ? ObjectAs<Velkor::CamBuilder::NcmPlanarBuilder>(
                                     builder->GetNonCuttingBuilder(), Velkor::CamBuilder::NcmPlanarBuilderClassId)
                               : nullptr;
    if (!nonCutting)
        return;
    // Sampled before the dialog opens, because the dialog edits this same builder and the old type
    // could not be recovered afterwards.
    const int sampled = nonCutting->GetCutcomType();
    if (!DialogShown(EditNamedDialog(this, "Velkor::CamUI::NcmPlanar", nonCutting)))
        return;
    // The tool change registers are touched only if the compensation type differs. The non-cutting
    // builder is committed first and the tool change builder second; only then are the three
    // register fields refreshed, so that they show the state after both commits.
    if (nonCutting->GetCutcomType() != sampled) {
        AcceptedOrReported(this, CommitWithoutValidation(nonCutting));
        if (Velkor::CamBuilder::ToolChangeCiBuilder* toolChange = builder->GetToolChangeBuilder()) {
            AcceptedOrReported(this, CommitWithoutValidation(toolChange));
            toolChange->GetToolAdjustRegBuilder()->Refresh();
            toolChange->GetToolCutcomRegBuilder()->Refresh();
            toolChange->GetToolZoffsetBuilder()->Refresh();
        }
    }
    // The refresh comes before the cutcom item's rule is applied again. It runs for every dialog
    // that was shown, whether or not the type changed.
    refresh_dialog();
    SetItemSensitivity(CutcomItem);
}

// ---- pictures --------------------------------------------------------------------------

const char* PlanarOperation::AskImageForActiveChild(Velkor::OM::Object* child)
{
    // Only widgets are compared here; any other object goes straight to the milling layer.
    if (!IsA(child, Velkor::UICOMPClassId))
        return MillOperation::AskImageForActiveChild(child);
    // The null test matters because many members are optional: an absent widget must not match,
    // and the code behind each match dereferences it.
    auto is = [child](const Velkor::UICOMP* widget) { return widget && child == widget; };
    if (is(m_bndCutDir))
        return PictureOfChoice(m_bndCutDir->AskCutDirection(),
                               {"cd_cut_direction_0", "cd_cut_direction_1", "cd_cut_direction_2",
                                "cd_cut_direction_3", "cd_cut_direction_4"});
    if (is(m_undercutHandling))
        return OnOff(m_undercutHandling, "cd_undercut_handle_flag_0", "cd_undercut_handle_flag_1");
    if (is(m_cutTraverse))
        return m_cutTraverse->ask_value() == 1 ? "cd_region_cut_traverse_type_1" : "cd_region_cut_traverse_type_0";
    if (is(m_maxCutTraverseStatus))
        return OnOff(m_maxCutTraverseStatus, "cd_max_cut_traverse_tr_1", "cd_max_cut_traverse_tr_0");
    if (is(m_cutOrder))
        return m_cutOrder->ask_value() == 0 ? "cd_cut_region_cut_order_0" : "cd_cut_region_cut_order_1";
    // Toggles whose picture depends only on their state are listed with both names. A new toggle
    // of this kind needs a row here and no further code.
    struct Toggle {
        const Velkor::UICOMP_toggle* toggle;
        const char* on;
        const char* off;
    };
    const Toggle toggles[] = {
        {m_gougeChecking, "cd_check_gouge_method_1", "cd_check_gouge_method_0"},
        {m_followCheckGeom, "cd_check_geometry_followed_flag_1", "cd_check_geometry_followed_flag_0"},
        {m_cutWallsOnly, "cd_cut_walls_only_1", "cd_cut_walls_only_0"},
        {m_pmopFloorSameAsSide, "cd_stock_part_use_1", "cd_stock_part_use_0"},
        {m_bndRegionCon, "cd_regions_connection_1", "cd_regions_connection_0"},
        {m_cutBelowToolContact, "cd_cut_below_tool_contact_1", "cd_cut_below_tool_contact_0"},
    };
    for (const Toggle& entry : toggles)
        if (is(entry.toggle))
            return OnOff(entry.toggle, entry.on, entry.off);
    for (Stepover* stepover : {m_bndStepover, m_pmopAmStepover})
        if (is(stepover)) {
            // The stepover type is read from the panel's builder; without one, type 0 leads to
            // "cd_no_picture". The picture numbers do not equal the type: type 1 shows
            // "cd_stepover_type_0", type 7 "cd_stepover_type_4", and types 4 and 8 share
            // "cd_stepover_type_3".
            auto* builder = static_cast<Velkor::CamBuilder::StepoverBuilder*>(stepover->GetCompBuilder());
            const int type = builder ? builder->GetStepoverType() : 0;
            return PictureOfChoice(type, {"cd_no_picture", "cd_stepover_type_0", "cd_stepover_type_1",
                                          "cd_stepover_type_2", "cd_stepover_type_3", "cd_no_picture",
                                          "cd_no_picture", "cd_stepover_type_4", "cd_stepover_type_3",
                                          "cd_no_picture", "cd_stepover_type_5"});
        }
    // These panels choose their own picture from whichever of their fields is active. If a panel
    // has none, an empty name is returned and the search ends there without asking the base layer.
    const CamCiBaseComp* panels[] = {m_tolInOut,     m_finishPasses, m_convexCorner, m_circularFeedComp,
                                     m_filleting,    m_slowdowns,    m_ciCornerControlAngles,
                                     m_smallArea,    m_cutAngle,     m_zAxisSmoothing};
    for (const CamCiBaseComp* panel : panels)
        if (is(panel))
            return panel->GetActiveImage() ? panel->GetActiveImage() : "";
    struct Fixed {
        const Velkor::UICOMP* widget;
        const char* picture;
    };
    // Fields with one picture whatever their value. The two floor stock fields share theirs, as
    // they edit the same stock.
    const Fixed fixed[] = {
        {m_pmopPartStock, "cd_stock_part_pm"},
        {m_pmopStockFloor, "cd_stock_floor_pm"},
        {m_pmopPartFloorStock, "cd_stock_floor_pm"},
        {m_paramStockWall, "cd_stock_wall"},
        {m_blankDistance, "cd_blank_distance_pm"},
        {m_blankOverhang, "cd_blank_overhang_percent"},
        {m_blankSideStock, "cd_stock_blank"},
        {m_trimGeomStock, "cd_stock_trim_geometry"},
        {m_overlapDist, "cd_uncut_area_overlap"},
        {m_minimumVolume, "cd_minimum_volume_percentage"},
        {m_minTraverseDist, "cd_minimum_traverse_distance"},
        {m_trchoidPathDistOrPercentWidth, "cd_trochoidal_path_width"},
        {m_trchoidPathDistOrPercentMinWidth, "cd_trochoid_path_min_width"},
        {m_trochoidPathStepoverDistOrPercent, "cd_trochoidal_stepover_distance"},
        {m_trochoidStepoverLimit, "cd_trochoidal_stepover_limit"},
        {m_cutareaExtensionDist, "cd_cut_area_extension"},
        {m_maxCutTraverseDistanceOrPercent, "cd_max_cut_traverse_distance_tr"},
    };
    for (const Fixed& entry : fixed)
        if (is(entry.widget))
            return entry.picture;
    if (is(m_resequenceRegion))
        return PictureOfChoice(m_resequenceRegion->ask_value(),
                               {"cd_resequence_regions_0", "cd_resequence_regions_1", "cd_resequence_regions_2",
                                "cd_resequence_regions_3"});
    if (is(m_acrossVoids))
        return PictureOfChoice(m_acrossVoids->ask_value(),
                               {"cd_across_voids_method_0", "cd_across_voids_method_1", "cd_across_voids_method_2"});
    if (is(m_simplifyShapesMethod))
        return PictureOfChoice(m_simplifyShapesMethod->ask_value(),
                               {"cd_simplify_shape_0", "cd_simplify_shape_1", "cd_simplify_shape_2"});
    if (is(m_exteriorEdge))
        return PictureOfChoice(m_exteriorEdge->ask_value(),
                               {"cd_path_trimmed_by_method_0", "cd_path_trimmed_by_method_1"});
    return MillOperation::AskImageForActiveChild(child);
}

// ---- visibility ------------------------------------------------------------------------

void PlanarOperation::dialog_post_constructor(DLG_cb_data_s* shown)
{
    // Brings these items into their first state before the base layer finishes the construction.
    // They go directly to UpdateItemSensitivity because their state comes from the widgets and the
    // operation; the cut volume item goes through its rule instead, which may hide it.
    for (int code : {CircularFeedItem, TrimByItem, ControlGeometryItem, ShortestToolItem, PartStockItem,
                     BoundaryGeometryItem, CutOrderItem})
        UpdateItemSensitivity(code, false);
    SetItemSensitivity(CutVolumeItem);
    MillOperation::dialog_post_constructor(shown);
}

void PlanarOperation::SetDialogSensitivity()
{
    // The codes are spelled as numbers, and some belong to the base layer. An item that the dialog
    // does not list costs nothing, since SetItemSensitivity returns at once. An item whose
    // visibility depends on the pattern must be in this list, because a pattern change is answered
    // by this method alone.
    static constexpr int items[] = {4072, 4089, 3007, 3008, 3009, 3010, 3011, 3012, 3013, 3006, 4230, 4231, 4272,
                                    37,   50,   4175, 4153, 4187, 4188, 4189, 4183, 3028, 3020, 4171, 4079, 2026,
                                    4149, 3029, 4184, 3018, 3019, 31,   4237, 2015, 49,   52,   47,   3021};
    for (int code : items)
        SetItemSensitivity(code);
    // The base runs last, after this layer's items have been settled.
    MillOperation::SetDialogSensitivity();
}

void PlanarOperation::UpdateGeometryRows()
{
    // Needs the geometry panel and the cut parameters; a dialog without either leaves the rows
    // alone.
    GeometryCi* geometry = GetParamGeometry();
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
    if (!geometry || !cut)
        return;
    const int tolerantState = PARAM_ask_status(m_paramObject, TolerantMachiningParamIndex);
    const int ipwGeometryState = PARAM_ask_status(m_paramObject, IpwGeometryParamIndex);
    // Here the parameter must be in use and equal to 1. TolerantMachining, in contrast, answers
    // true for a parameter that is not in use, which would swap the rows for operations that do
    // not have the setting.
    const bool tolerantMachining = tolerantState != PlanarNotUsedState && cut->GetTolerantMachining() == 1;
    // The in-process workpiece takes the blank's row.
    const bool ipwForBlank = ipwGeometryState != PlanarNotUsedState && AskCutParameters(cut, AskIpwUsageQuery) == 2 &&
                             tolerantMachining && !Query(Velkor::CamBuilder::PlanarOperationBuilder::QueryF);
    // The two rows are set from one condition and its negation, so exactly one of them shows. The
    // swap needs the workpiece parameter in use, a usage value of 2, tolerant machining on and
    // QueryF false; if one fails, the blank row stays.
    geometry->SetItemVisibility(BlankGeometryType, !ipwForBlank);
    geometry->SetItemVisibility(IpwGeometryType, ipwForBlank);
    if (tolerantState != 0 || tolerantMachining)
        geometry->SetItemVisibility(CutAreaGeometryType, true);
}

void PlanarOperation::SetPlungeGeometryRows()
{
    GeometryCi* geometry = GetParamGeometry();
    if (!geometry || !PMOP_is_plunge_milling(m_paramObject) || !IsItemPresent(GeometryItem))
        return;
    // A plunge profile uses neither blank nor in-process workpiece, so both rows go. With the
    // other patterns the usage value 2 selects the workpiece row and anything else the blank row,
    // as in UpdateGeometryRows but without its further conditions.
    if (CutPatternCode() == ProfilePattern) {
        geometry->SetItemVisibility(BlankGeometryType, false);
        geometry->SetItemVisibility(IpwGeometryType, false);
        return;
    }
    const bool ipw = AskCutParameters(GetMillCutParameters(), AskIpwUsageQuery) == 2;
    geometry->SetItemVisibility(BlankGeometryType, !ipw);
    geometry->SetItemVisibility(IpwGeometryType, ipw);
}

void PlanarOperation::ShowShortMoves()
{
    // The first matching kind of operation decides and ends the method. Z-level milling shows the
    // item only if cutting between levels is in use and switched on and no reference tool is used;
    // the pattern plays no part there.
    if (PMOP_is_zlevel_milling(m_paramObject)) {
        Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
        const bool hidden = PARAM_ask_status(m_paramObject, CutBetweenLevelsParamIndex) == PlanarNotUsedState ||
                            !(cut && cut->GetCutBetweenLevels()) ||
                            PMOP_is_using_ref_tool(m_paramObject);
        Show(ShortMovesItem, !hidden);
        return;
    }
    // These operations offer the item with every pattern, so the test stands before the pattern
    // rules.
    if (PMOPAllowMaxTravDistBtwRoughRegions(m_paramObject)) {
        Show(ShortMovesItem, true);
        return;
    }
    // Last comes the pattern: trochoidal always shows the item, patterns 1 and 7 only if open
    // passes alternate (value 1), and the rest hide it. With pattern 7 and "Maintain Cut
    // Direction", value 0, it is hidden.
    const int pattern = CutPatternCode();
    if (pattern == TrochoidalPattern)
        Show(ShortMovesItem, true);
    else if (pattern == 1 || pattern == ProfilePattern)
        Show(ShortMovesItem, UnjournalledMillCutValue(GetMillCutParameters(), MillCutAskOpenPasses) == 1);
    else
        Show(ShortMovesItem, false);
}

// The items whose only rule is whether they show: the answer; nothing for
// the other items.
std::optional<bool> PlanarOperation::ShownByRule(int code, const RuleFacts& facts) const
{
    using Builder = Velkor::CamBuilder::PlanarOperationBuilder;
    const int pattern = facts.pattern;
    // The facts are gathered once by SetItemSensitivity, which has also checked that the builder
    // exists. An item given a case here never reaches the switch in SetItemSensitivity, so any
    // further work for it belongs in UpdateItemSensitivity.
    switch (code) {
    case CutOrderItem:
    case TrimByItem:
    case BoundaryStepoverItem:
    case StepoverLimitItem:
    case FinishPassesItem:
    case SmallAreaItem:
    case ZAxisSmoothingItem: return true;
    case UndercutItem: return !facts.tolerant;
    case FollowCheckItem: return pattern == 1;
    case AcrossVoidsItem:
    case CutAngleItem: return IsOneOf(pattern, {10, 11, 15});
    case RefToolItem: return facts.tolerant && !Query(Builder::QueryC);
    // Hidden in just one situation: the trochoidal pattern with QueryB false. Each other
    // combination of pattern and query shows the cut direction.
    case CutDirectionItem: return !(pattern == TrochoidalPattern && !Query(Builder::QueryB));
    case AdditionalPassesItem: {
        // The pattern must be 7 or 8, and stepover types 4 and 8 rule the item out. Pattern 7 with
        // type 1 shows it, pattern 7 with type 4 does not. The stepover's reaction asks this rule
        // again for that reason.
        const int type = GetPlanarOperationBuilder()->GetBndStepoverBuilder()->GetStepoverType();
        return IsOneOf(pattern, {7, 8}) && type != 4 && type != 8;
    }
    case RegionConnectionItem:
    case BoundaryApproximationItem: return IsOneOf(pattern, {1, 2, 7});
    case WallCleanupItem: return IsOneOf(pattern, {2, 4, 10, 11});
    case FilletingItem:
    case SlowdownsItem: return !Query(Builder::QueryB);
    case CornerAnglesItem: return Query(Builder::QueryB);
    case OverlapItem: return facts.tolerant && (Query(Builder::QueryD) || Query(Builder::QueryC));
    case OpenPassesItem: return IsOneOf(pattern, {1, 4, 7});
    case SteepItem: return facts.tolerant;
    case GougeCheckItem: return pattern == 6;
    case TrochoidalWidthItem: return pattern == TrochoidalPattern;
    // Tolerant machining is required and a plunge profile excluded; between the two, one of three
    // queries or the holder check is enough.
    case MinimumMaterialItem:
        return facts.tolerant &&
               (Query(Builder::QueryE) || Query(Builder::QueryD) || Query(Builder::QueryC) || facts.holderCheck) &&
               !facts.plungeProfile;
    case ExtendAtEdgesItem: return pattern == ProfilePattern;
    case CutVolumeItem:
    case ShortestToolItem: return facts.tolerant;
    case CutWallsOnlyItem: return pattern == ProfilePattern;
    case TrochoidalMinWidthItem:
    case TrochoidalStepAheadItem: return Query(Builder::QueryB);
    // No value means "not decided here", which differs from false: the caller goes on to its
    // switch instead of hiding the item.
    default: return std::nullopt;
    }
}

void PlanarOperation::SetItemSensitivity(int code)
{
    // An item that the dialog does not list is skipped before anything is asked of the builder, so
    // callers may pass codes freely.
    if (!IsItemPresent(code))
        return;
    Velkor::CamBuilder::MillCutParameters* cut =
        RuleCutParameters("SetItemSensitivity: planar mill operation builder does not exist!");
    if (!cut)
        return;
    const int pattern = CutPatternCode();
    const bool tolerant = TolerantMachining();
    // Gathered once so that the rules judge the same state. A plunge profile is the profile
    // pattern on a plunge milling operation; both halves are needed.
    const RuleFacts facts{pattern, tolerant, pattern == ProfilePattern && PMOP_is_plunge_milling(m_paramObject),
                          cut->GetUseToolHolder()};
    // Tests whether there is an answer, not whether it is true: a rule that says "hide" must also
    // end here and not fall into the switch below.
    if (const std::optional<bool> shown = ShownByRule(code, facts)) {
        Show(code, *shown);
        return;
    }
    switch (code) {
    case ToolAxisItem:
        if (m_pmopToolAxisCi)
            m_pmopToolAxisCi->SetCompSensitivity();
        break;
    case CommonDepthItem:
        if (m_clvGlobalCutDepth)
            m_clvGlobalCutDepth->UpdateSensitivity();
        break;
    // A new cut level type changes no widget of its own item but decides whether the common depth
    // is shown.
    case CutLevelTypeItem: ShowCommonDepthByLevelType(); break;
    case CutcomItem:
        if (m_cutcomParams)
            m_cutcomParams->UpdateVisibility();
        break;
    case PocketDirectionItem: ShowIfPresent(m_bndPocketDir, pattern == 2 || pattern == TrochoidalPattern); break;
    case IslandCleanupItem: ShowIfPresent(m_bndIslandClean, pattern == 2 || pattern == ProfilePattern); break;
    case CornerLoopsItem:
        if (m_mopCornerLoops)
            m_mopCornerLoops->set_visibility(pattern == TrochoidalPattern &&
                                             !Query(Velkor::CamBuilder::PlanarOperationBuilder::QueryB));
        break;
    case GeometryItem: SetPlungeGeometryRows(); break;
    // The holder option controls two further items, so these are shown or hidden together with it.
    // Face milling offers the option even without tolerant machining.
    case UseHolderItem:
        Show(UseHolderItem, tolerant || PMOP_is_face_milling(m_paramObject));
        Show(MinimumMaterialItem, facts.holderCheck);
        Show(CollisionCheckItem, facts.holderCheck);
        break;
    // The milling layer applies its own rule first; the planar condition comes after it so that it
    // has the last word on whether the item shows.
    case IpwUsageItem:
        MillOperation::SetItemSensitivity(code);
        Show(code, tolerant && !facts.plungeProfile);
        break;
    case ShortMovesItem: ShowShortMoves(); break;
    // Following the wall bottom or top makes sense only with wall geometry, so the choice appears
    // when the geometry panel holds some. The geometry panel's reaction asks this item again after
    // a change.
    case PartBoundaryItem:
        if (m_automaticPartBoundary)
            m_automaticPartBoundary->set_visibility(GetParamGeometry() &&
                                                    GetParamGeometry()->HasGeometry(WallGeometryType));
        break;
    default: MillOperation::SetItemSensitivity(code); break;
    }
}

// An operation without cut levels has no type to hide the common depth by.
void PlanarOperation::ShowCommonDepthByLevelType()
{
    // Type 2 is "Only at Range Bottom", where no depth per cut applies, so the field is hidden;
    // types 0 and 1 show it.
    Velkor::CamBuilder::CutLevel* levels = GetPlanarOperationBuilder()->GetCutLevel();
    if (levels && m_clvRangeSubdivType && m_clvGlobalCutDepth)
        m_clvGlobalCutDepth->set_visibility(levels->GetCutLevelType() != 2);
}

void PlanarOperation::UpdateCutOrder()
{
    if (!m_cutOrder)
        return;
    // Used without a test, as in the other helpers below: UpdateItemSensitivity has already made
    // sure that the parameters exist.
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
    // "Depth First Always" is offered to these two kinds of operation only.
    m_cutOrder->set_option_visibility(2, PMOP_is_zlevel_milling(m_paramObject) || PMOP_is_vazl_milling(m_paramObject));
    const bool mixed = cut->GetCutDirection()->GetValue() == BndCutDirCi::Mixed;
    // A mixed cut direction cannot be combined with "Level First", option 0, so that option is
    // greyed out. If 0 is also the held value, the choice moves to 1, "Depth First"; a held 1 or 2
    // is left as it is.
    m_cutOrder->set_option_sensitivity(0, !mixed);
    if (mixed && UnjournalledMillCutValue(cut, MillCutAskCutOrder) == 0)
        m_cutOrder->set_value(1);
}

void PlanarOperation::UpdateTrimBy()
{
    if (!m_exteriorEdge)
        return;
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
    // Exactly one of the last two options is offered: "Silhouette" (1) with tolerant machining,
    // "Exterior Edges" (2) without. The value is set after the options, from the parameters,
    // because the choice is not attached to them.
    const bool tolerant = cut->GetTolerantMachining() != 0;
    m_exteriorEdge->set_option_visibility(2, !tolerant);
    m_exteriorEdge->set_option_visibility(1, tolerant);
    m_exteriorEdge->set_value(UnjournalledMillCutValue(cut, MillCutAskTrimBy));
}

void PlanarOperation::UpdateBoundaryStepover()
{
    if (!m_bndStepover)
        return;
    using Builder = Velkor::CamBuilder::PlanarOperationBuilder;
    // Pattern 7 gets method 0x40 and not 0x2000, pattern 11 the reverse, and patterns 4 and 9 get
    // neither. The list next to it must therefore keep 4 and 9, although they are excluded again
    // below.
    const int pattern = CutPatternCode();
    // These patterns offer the method 0x40 (all but 4 and 9), the others the method 0x2000.
    const bool firstMethodSet = IsOneOf(pattern, {1, 2, 3, 4, 7, 8, 9});
    const bool queryA = Query(Builder::QueryA);
    m_bndStepover->SetTypeVisibility(0x40, firstMethodSet && pattern != 4 && pattern != 9);
    m_bndStepover->SetTypeVisibility(0x2000, !firstMethodSet);
    m_bndStepover->SetTypeVisibility(0x200, queryA);
    m_bndStepover->SetTypeVisibility(0x2000000, queryA);
    // The panel's own refresh runs after the methods were set and before the panel as a whole is
    // shown or hidden, so the last statement decides. Pattern 3 and the plunge profile have no
    // boundary stepover.
    m_bndStepover->UpdateSensitivity();
    m_bndStepover->set_visibility(
        !((PMOP_is_plunge_milling(m_paramObject) && pattern == ProfilePattern) || pattern == 3));
}

// Show and refresh a corner panel; false for a code that is not one.
bool PlanarOperation::UpdateCornerPanel(int code, bool hide)
{
    // Pairs each code with its panel and with the refresh that panel's class provides. The panel
    // is kept as its base type, so each function casts it back; the class in the cast must match
    // the member in the same row.
    struct Corner {
        int code;
        Velkor::UICOMP* panel;
        void (*refresh)(Velkor::UICOMP*);
    };
    const Corner corners[] = {
        {ConvexCornerItem, m_convexCorner,
         [](Velkor::UICOMP* panel) { static_cast<ConvexCorner*>(panel)->SetCompSensitivity(); }},
        {CircularFeedItem, m_circularFeedComp,
         [](Velkor::UICOMP* panel) { static_cast<CircularFeedComp*>(panel)->UpdateVisibility(); }},
        {CornerAnglesItem, m_ciCornerControlAngles,
         [](Velkor::UICOMP* panel) { static_cast<CiCornerControlAngles*>(panel)->UpdateVisibility(); }},
        {FilletingItem, m_filleting,
         [](Velkor::UICOMP* panel) { static_cast<Filleting*>(panel)->SetCompSensitivity(); }},
        {SlowdownsItem, m_slowdowns,
         [](Velkor::UICOMP* panel) { static_cast<Slowdowns*>(panel)->UpdateVisibility(); }},
    };
    for (const Corner& corner : corners) {
        if (corner.code != code)
            continue;
        // A missing panel is passed over, but the code still counts as handled. A hidden panel is
        // not refreshed, as the refresh could show parts of it again.
        if (corner.panel) {
            corner.panel->set_visibility(!hide);
            if (!hide)
                corner.refresh(corner.panel);
        }
        // The corner angles follow the slowdowns; whether they show is their own item's rule.
        if ((code == FilletingItem || code == SlowdownsItem) && m_ciCornerControlAngles)
            m_ciCornerControlAngles->UpdateVisibility();
        // Ends the search and tells UpdateItemSensitivity to stop there, so a corner code never
        // reaches the widget table, the switch or the base layer.
        return true;
    }
    return false;
}

// The items whose only rule is that their widget shows with the item (the
// trochoidal fields with the trochoidal pattern only); false for the others.
bool PlanarOperation::ShowItemWidget(int code, bool show, int pattern)
{
    // A row needs the item's code, its widget, which may be null, and whether the current pattern
    // permits it at all.
    struct ItemWidget {
        int code;
        Velkor::UICOMP* widget;
        bool patternAllows;
    };
    // Only the two width fields use this. With pattern 7 they stay hidden even if the caller asks
    // to show them; with pattern 9 the caller's wish decides. The step ahead field has no such
    // limit in its row.
    const bool trochoidal = pattern == TrochoidalPattern;
    const ItemWidget widgets[] = {
        {FloorStockItem, m_pmopStockFloor, true},
        {UndercutItem, m_undercutHandling, true},
        {BlankDistanceItem, m_blankDistance, true},
        {FollowCheckItem, m_followCheckGeom, true},
        {OpenPassesItem, m_cutTraverse, true},
        {CutWallsOnlyItem, m_cutWallsOnly, true},
        {RefToolItem, m_refTool, true},
        {CutDirectionItem, m_bndCutDir ? m_bndCutDir->GetCutDirectionComp() : nullptr, true},
        {CutAngleItem, m_cutAngle, true},
        {RegionConnectionItem, m_bndRegionCon, true},
        {BoundaryApproximationItem, m_bndApprox, true},
        {OverlapItem, m_overlapDist, true},
        {GougeCheckItem, m_gougeChecking, true},
        {TrochoidalStepAheadItem, m_trochoidPathStepoverDistOrPercent, true},
        {CutBelowContactItem, m_cutBelowToolContact, true},
        {IpwUsageItem, GetIpw3dUsageComp(), true},
        {TrochoidalWidthItem, m_trchoidPathDistOrPercentWidth, trochoidal},
        {TrochoidalMinWidthItem, m_trchoidPathDistOrPercentMinWidth, trochoidal},
    };
    for (const ItemWidget& entry : widgets) {
        if (entry.code != code)
            continue;
        // The code is handled even when the widget was not created, so it does not fall through to
        // the base layer, which knows nothing of this item's rule.
        ShowIfPresent(entry.widget, show && entry.patternAllows);
        return true;
    }
    return false;
}

void PlanarOperation::UpdateItemSensitivity(int code, bool hide)
{
    if (!IsItemPresent(code))
        return;
    Velkor::CamBuilder::MillCutParameters* cut =
        RuleCutParameters("UpdateItemSensitivity: planar mill operation builder does not exist!");
    if (!cut)
        return;
    // The order of the stages matters: corner panels first, then plain widgets, then items with
    // work of their own, and the milling layer last. A code in an earlier table never reaches a
    // case below, so such a case would have no effect.
    if (UpdateCornerPanel(code, hide))
        return;
    const bool show = !hide;
    const int pattern = CutPatternCode();
    if (ShowItemWidget(code, show, pattern))
        return;
    switch (code) {
    case BoundaryGeometryItem: UpdateBoundaryGeometryRow(); break;
    // The levels button is not hidden but greyed out, and only if the operation neither has cut
    // levels nor allows them to be edited.
    case ControlGeometryItem:
        if (m_controlGeomLevel)
            m_controlGeomLevel->set_sensitivity(PMOP_can_edit_cut_levels(m_paramObject) ||
                                                PMOP_has_cut_levels(m_paramObject));
        break;
    case CutOrderItem: UpdateCutOrder(); break;
    case TrimByItem: UpdateTrimBy(); break;
    case AcrossVoidsItem: ShowAcrossVoids(show, cut); break;
    // The floor stock field disappears while the toggle says that the floor uses the side's stock.
    // In the case without a separate floor stock both widgets are absent and nothing changes.
    case PartStockItem:
        if (m_pmopFloorSameAsSide && m_pmopPartFloorStock)
            m_pmopPartFloorStock->set_visibility(!m_pmopFloorSameAsSide->ask_value());
        break;
    case BoundaryStepoverItem: UpdateBoundaryStepover(); break;
    // A change of the pocket direction can alter the answer of the queries these items depend on,
    // so the seven rules are asked again rather than one widget being changed.
    case PocketDirectionItem:
        for (int item : {TrochoidalMinWidthItem, StepoverLimitItem, TrochoidalStepAheadItem, FilletingItem,
                         CornerLoopsItem, SlowdownsItem, CutDirectionItem})
            SetItemSensitivity(item);
        break;
    case WallCleanupItem: ShowWallCleanup(show, pattern); break;
    case AreaStepoverItem: ShowAreaStepover(show); break;
    // The corner angles depend on the corner loops, so their panel is updated with them.
    // OnCornerLoops relies on this and calls only for the corner loops item.
    case CornerLoopsItem:
        ShowIfPresent(m_mopCornerLoops, show && pattern == TrochoidalPattern);
        UpdateItemSensitivity(CornerAnglesItem, false);
        break;
    // The containment choice follows the item, while the angle also needs a type other than 0,
    // that is, a containment that is switched on.
    case SteepItem:
        ShowIfPresent(m_steepAngleUsage, show);
        ShowIfPresent(m_steepAngle, show && cut->GetSteepContainment()->GetType() != 0);
        break;
    case GeometryItem:
        UpdateGeometryRows();
        MillOperation::UpdateItemSensitivity(code, hide);
        break;
    case CutVolumeItem: ShowCutVolume(show, cut); break;
    case ShortestToolItem: ShowShortestTool(show); break;
    // The distance field needs the status to be on as well, and that status is read from the
    // builder and not from the toggle. OnFeedOnShortMoves must therefore store the new state
    // before it calls for this update.
    case ShortMovesItem:
        ShowIfPresent(m_maxCutTraverseStatus, show);
        ShowIfPresent(m_maxCutTraverseDistanceOrPercent,
                         show && cut->GetMaxCutTraverse()->GetFeedOnShortMoves());
        break;
    // The hide argument has no influence here: the field follows QueryB whatever the caller asks
    // for.
    case StepoverLimitItem:
        ShowIfPresent(m_trochoidStepoverLimit, Query(Velkor::CamBuilder::PlanarOperationBuilder::QueryB));
        break;
    case FinishPassesItem: ShowFinishPasses(pattern); break;
    case SmallAreaItem:
        if (m_smallArea)
            m_smallArea->SetCompSensitivity();
        break;
    case ZAxisSmoothingItem:
        if (m_zAxisSmoothing)
            m_zAxisSmoothing->SetCompSensitivity();
        break;
    default: MillOperation::UpdateItemSensitivity(code, hide); break;
    }
}

// Feature-based machining brings its own boundary; the row's Display button
// needs a boundary to show.
void PlanarOperation::UpdateBoundaryGeometryRow()
{
    if (!m_bndGeom)
        return;
    // The display button is only looked at while the row is visible. It is greyed out, not hidden,
    // when the operation holds no boundary.
    const bool visible = !PMOP_is_using_fbm(m_paramObject);
    m_bndGeom->set_visibility(visible);
    if (visible && m_bndGeom->GetGeomDisplayButton())
        m_bndGeom->GetGeomDisplayButton()->set_sensitivity(PMOP_has_bnd_geometry(m_paramObject));
}

// The minimum traverse distance belongs to the "Traverse" motion only.
void PlanarOperation::ShowAcrossVoids(bool show, Velkor::CamBuilder::MillCutParameters* cut)
{
    ShowIfPresent(m_acrossVoids, show);
    if (!m_minTraverseDist)
        return;
    int motion = 0;
    // A query: a refusal leaves the motion at 0, which hides the distance.
    static_cast<void>(Velkor::JAM::ClassInitializer::GetUnjournalledInterface(AcrossVoidsInterface)
                          ->Call(AcrossVoidsAskMotionType, {OM_ask_object_tag(cut->GetAcrossVoids()), &motion}));
    // Both conditions are needed: the item must show and the motion be 2. With the motion "Cut",
    // value 1, the choice stays and the distance goes.
    m_minTraverseDist->set_visibility(show && motion == 2);
}

void PlanarOperation::ShowWallCleanup(bool show, int pattern)
{
    ShowIfPresent(m_bndWallClean, show);
    // Option 3 of the wall cleanup is offered with pattern 2 only. The options are left alone
    // while the panel is hidden, as they are set again when it shows.
    if (show && m_bndWallClean && m_bndWallClean->GetWallCleanupComp())
        m_bndWallClean->GetWallCleanupComp()->set_option_visibility(3, pattern == 2);
}

void PlanarOperation::ShowAreaStepover(bool show)
{
    if (!m_pmopAmStepover)
        return;
    // Sensitivity and visibility are set together, and the panel's own refresh follows only when
    // it shows, so that it can then grey out single fields.
    m_pmopAmStepover->set_sensitivity(show);
    m_pmopAmStepover->set_visibility(show);
    if (show)
        m_pmopAmStepover->UpdateSensitivity();
}

void PlanarOperation::ShowCutVolume(bool show, Velkor::CamBuilder::MillCutParameters* cut)
{
    // The threshold and the label mean something only while suppression is on, so they also
    // require its status; the toggle itself needs just the item. The label text is renewed at the
    // end because switching suppression changes it between "Unknown" and a percentage.
    const bool suppressed = cut->GetMinCutVolume()->GetSuppressionStatus();
    ShowIfPresent(m_minimumVolumeStatus, show);
    ShowIfPresent(m_minimumVolume, show && suppressed);
    ShowIfPresent(m_minimumVolumeLabel, show && suppressed);
    UpdateVolumeLabel();
}

void PlanarOperation::ShowShortestTool(bool show)
{
    ShowIfPresent(m_minTool, show);
    // The length label goes with the toggle: with the report off there is nothing to show. Its
    // text is renewed afterwards in either case.
    ShowIfPresent(m_minToolLabel, show && m_minTool && m_minTool->ask_value());
    UpdateShortestToolLabel();
}

void PlanarOperation::ShowFinishPasses(int pattern)
{
    if (!m_finishPasses)
        return;
    // Finish passes belong to these patterns only. For the others the panel is hidden and the
    // method ends before its own refresh, which has nothing to settle on a hidden panel.
    const bool visible = IsOneOf(pattern, {1, 2, 9, 10, 11, 15});
    m_finishPasses->set_visibility(visible);
    if (!visible)
        return;
    m_finishPasses->set_sensitivity(true);
    m_finishPasses->SetCompSensitivity();
}

// ---- events ----------------------------------------------------------------------------

void PlanarOperation::CheckBlankOverhang()
{
    // Only checks and reports: an overhang outside the limits brings an error message but is not
    // changed here. Called from the overhang field's own reaction, so the field exists.
    auto* builder = static_cast<Velkor::CamBuilder::InheritableToolDepBuilder*>(m_blankOverhang->GetCompBuilder());
    if (!builder)
        return;
    const bool queryA = Query(Velkor::CamBuilder::PlanarOperationBuilder::QueryA);
    // QueryA changes only which pair of messages is used; the limits are the same.
    const int belowCode = queryA ? 3775210 : 3779755;
    const int aboveCode = queryA ? 3775211 : 3779756;
    // The upper limit is in the unit of the value: 100 for a percentage of the tool, otherwise the
    // tool's diameter. With a diameter of 50, a length of 60 is reported as too large, while 60
    // percent is accepted. Without a known diameter there is no limit to compare with and the
    // check is given up.
    double upper = 100.0;
    if (builder->GetUnit() != Velkor::CamBuilder::InheritableToolDepBuilder::PercentTool) {
        double diameter = 0.0;
        if (!PMOP_ask_tool_diameter(m_paramObject, &diameter))
            return;
        upper = diameter;
    }
    const double value = builder->GetValue();
    // The tolerance keeps rounding noise at either end from raising an error: exactly 0 and
    // exactly the upper limit are both accepted.
    if (value < -PlanarZeroTolerance)
        UIFW_ask_uifw()->ShowError(ERROR_decode(belowCode));
    else if (value > upper + PlanarZeroTolerance)
        UIFW_ask_uifw()->ShowError(ERROR_decode(aboveCode));
}

// A new common depth per cut: local depths are reset to it once the user
// agrees. False when the user declines or cancels, or the reset is refused.
bool PlanarOperation::OnCommonDepthPerCut()
{
    Velkor::CamBuilder::CutLevel* levels = GetPlanarOperationBuilder()->GetCutLevel();
    if (!levels)
        return false;
    Velkor::CamBuilder::DepthPerCut* depth = levels->GetDepthPerCutBuilder();
    // The question is asked only if some levels have depths of their own, since nothing is lost
    // otherwise.
    if (!levels->UsesCommonDepthPerCut()) {
        static constexpr char twoButtons[4] = {1, 1, 0, 0};
        const char* const line = "Existing local depths per cut will be\n reset to this new global value.";
        const int answer = mtWarningDialog("Cut Levels", &line, 1, 0, twoButtons);
        // On this answer the depth goes back to its former value, and the fields are shown again
        // from the builder, so the dialog does not keep a number that was not accepted.
        if (answer == -3) {
            depth->Restore();
            ShowHeldValues();
            m_clvGlobalCutDepth->UpdateSensitivity();
            return false;
        }
        // Only answer -2 goes on to the reset; with any other the local depths are not touched.
        if (answer != -2)
            return false;
    }
    // The new value is applied to the levels only if the builder asks for a reset. The call is
    // journalled, and its error code, if not 0, is reported before the depth is restored.
    if (levels->GetResetFlag()) {
        // Refused, the local depths stay as they were and so does the field.
        if (const int refused = JournalCutLevel(levels, Velkor::CamBuilder::CutLevelApplyDepthPerCut)) {
            ReportOnDialog(this, refused);
            depth->Restore();
            ShowHeldValues();
            return false;
        }
        double value = 0.0;
        // A depth that depends on the tool cannot be evaluated without one. That is only a
        // message: the reset itself went through, so the result is still true.
        if (!depth->Evaluate(&value))
            UIFW_ask_uifw()->ShowError("Cut levels cannot be displayed until tool is specified.");
    }
    return true;
}

// The boundary row's buttons: select or edit (handled) and display (not).
bool PlanarOperation::OnBoundaryGeometry()
{
    // The return value says whether the event counts as handled, not whether the edit succeeded.
    // Button 1 gives true even if the commit is refused; the display button and anything else give
    // false.
    const int button = m_bndGeom->AskButtonActivated();
    // Display only draws the boundaries: nothing of the dialog depends on it.
    if (button == 2)
        static_cast<void>(UI_PMOP_display_bnd_geom(UI_CAM_create_ui_obj(m_paramObject, GetMemoryPool())));
    if (button != 1)
        return false;
    // The host's boundary dialogs work on the operation itself, so pending changes of the builder
    // must be stored first. If that is refused the dialog is not opened.
    if (!CommitSkippingValidation())
        return true;
    // An operation with a boundary opens the editor, one without goes to the selection.
    const int result = PMOP_has_bnd_geometry(m_paramObject) ? UI_PMOP__edit_bnd_part_geom(m_paramObject)
                                                            : UI_PMOP__reselect_bnd_part_geom(m_paramObject);
    // The operation is told of the change, its boundary geometry written and the feature marked as
    // changed for every result of the host's dialog. Only -2 is followed by the rebuild, which
    // comes last so that the new widgets read the finished state.
    PMOP_notify_geom_change_of_type(m_paramObject, BoundaryGeometryType);
    PMOP_write_all_bndml_geom(m_paramObject);
    PMOP_set_feature_changed(m_paramObject);
    if (result == -2)
        RebuildAfterHostDialog();
    return true;
}

// A legacy dialog reads and stores the operation itself: the builder is
// committed before it opens and the dialog rebuilt after it closed.
void PlanarOperation::RunLegacyDialog(void (*open)(Velkor::PARAM* operation))
{
    // If the commit is refused nothing is opened, because the legacy dialog would show the
    // operation without the user's latest changes.
    if (!CommitSkippingValidation())
        return;
    open(m_paramObject);
    RebuildAfterHostDialog();
}

void PlanarOperation::RunCutLevelsDialog()
{
    // Refreshes only on result -2. This layer's own CutLevelsDialog returns -3, so the button has
    // an effect only in a class that overrides it, as the planar milling dialog does.
    if (CutLevelsDialog() != -2)
        return;
    refresh_dialog();
    SetDialogSensitivity();
}

void PlanarOperation::OnOpenPasses()
{
    // Uses the choice just made on the widget, where ShowShortMoves reads the held parameter.
    // Value 1, "Alternate Cut Direction", offers the short-move item; operations that allow it
    // between rough regions keep it in any case.
    Show(ShortMovesItem, PMOPAllowMaxTravDistBtwRoughRegions(m_paramObject) || m_cutTraverse->ask_value() == 1);
    UpdateImage(m_cutTraverse);
}

void PlanarOperation::OnFeedOnShortMoves(Velkor::CamBuilder::MillCutParameters* cut)
{
    const bool feed = m_maxCutTraverseStatus->ask_value();
    // The state is set on the builder and then sent through the journalled interface, whose
    // refusal is reported on the dialog. Both come before the update below, which reads the
    // builder to decide whether the distance field shows.
    cut->GetMaxCutTraverse()->SetFeedOnShortMoves(feed);
    AcceptedOrReported(
        this, Journalled(MaxCutTraverseInterface)
                  ->Call(MaxCutTraverseSetFeedOnShortMoves, {OM_ask_object_tag(cut->GetMaxCutTraverse()), feed}));
    UpdateItemSensitivity(ShortMovesItem, false);
    UpdateImage(m_maxCutTraverseStatus);
}

void PlanarOperation::OnCornerLoops(Velkor::CamBuilder::MillCutParameters* cut)
{
    // The corner control builder keeps its own copy of the status, so the toggle is passed on to
    // it. The update that follows also renews the corner angles, which depend on the loops.
    if (Velkor::CamBuilder::CornerControlBuilder* corner = cut->GetCornerControlBuilder())
        corner->SetCornerLoopsStatus(m_mopCornerLoops->ask_value());
    UpdateItemSensitivity(CornerLoopsItem, false);
}

// "Trim by" stores 1 or 2 as chosen and anything else as 0, and only a change.
void PlanarOperation::OnTrimBy(Velkor::CamBuilder::MillCutParameters* cut)
{
    // The value held before is kept for two purposes: to skip a write that would change nothing,
    // and to put the choice back if the journalled write is refused. With 1 held and 1 chosen,
    // nothing is called.
    const int held = UnjournalledMillCutValue(cut, MillCutAskTrimBy);
    const int choice = m_exteriorEdge->ask_value();
    const int value = choice == 1 || choice == 2 ? choice : 0;
    if (value != held)
        WrittenOrShowingHeld(
            this,
            [&] { return Journalled(MillCutParametersInterface)->Call(MillCutSetTrimBy, {OM_ask_object_tag(cut), value}); },
            [&] { m_exteriorEdge->set_value(held); });
    UpdateImage(m_exteriorEdge);
}

// Only a changed tool axis is applied; false for any other event of the panel.
bool PlanarOperation::ApplyToolAxis()
{
    // Events of the panel that change nothing are left to others. A changed axis counts as handled
    // even if the commit is refused; the host is then simply not told of it.
    if (m_pmopToolAxisCi->ask_event() != Velkor::UIFW_EVENT_CHANGED)
        return false;
    if (CommitSkippingValidation())
        UI_PMOP_post_change_tool_axis(m_paramObject, nullptr, 0);
    return true;
}

namespace {

// The legacy dialogs store into the parameters themselves; accepted or not,
// the rebuilt dialog shows what they hold.
void OpenEngageRetract(Velkor::PARAM* operation)
{
    static_cast<void>(UI_PMOP_engage_retract_dialog(UI_CAM_create_ui_obj(operation, nullptr)));
}

void OpenAvoidance(Velkor::PARAM* operation)
{
    static_cast<void>(UI_PMOP__avoidance_dialog(UI_PMOP_create(nullptr, operation)));
}

void OpenControlPoints(Velkor::PARAM* operation) { static_cast<void>(UI_PMOP__control_points_main(operation, 1, 1)); }

} // namespace

// The widgets are asked in this order; the first whose event this is reacts.
bool PlanarOperation::ReactToEvent(Velkor::CamBuilder::MillCutParameters* cut)
{
    // The reactions used by several rows are made once and shared. "Handled" and "unhandled"
    // differ only in what ReactToEvent reports; the work is done in both cases.
    const EventReaction picture = HandledAfter([this](Velkor::UICOMP* fired) { UpdateImage(fired); });
    const EventReaction pictureOnly = UnhandledAfter([this](Velkor::UICOMP* fired) { UpdateImage(fired); });
    const EventReaction nothing = HandledAfter([](Velkor::UICOMP*) {});
    // Unhandled, unlike the button under the control geometry item, which runs the same dialog.
    // That one also commits the builder first, since its row may lead to a dialog that works on
    // the stored operation.
    const EventReaction cutLevels = UnhandledAfter([this](Velkor::UICOMP*) { RunCutLevelsDialog(); });
    // Goes to UpdateItemSensitivity, which shows the item and settles its parts. Use it for a
    // widget whose own fields depend on its value, such as a toggle with a dependent distance.
    auto refresh = [this](int code) {
        return HandledAfter([this, code](Velkor::UICOMP*) { UpdateItemSensitivity(code, false); });
    };
    auto refreshWithPicture = [this](int code) {
        return HandledAfter([this, code](Velkor::UICOMP* fired) {
            UpdateItemSensitivity(code, false);
            UpdateImage(fired);
        });
    };
    // Asks the item's rule instead, for widgets whose change decides whether another item shows at
    // all. The code passed may therefore belong to a different widget: the boundary stepover asks
    // the rule of the additional passes.
    auto setSensitivity = [this](int code) {
        return HandledAfter([this, code](Velkor::UICOMP*) { SetItemSensitivity(code); });
    };
    auto legacyDialog = [this](void (*open)(Velkor::PARAM*)) {
        return HandledAfter([this, open](Velkor::UICOMP*) { RunLegacyDialog(open); });
    };

    // A row pairs a widget with its reaction, and the order is part of the behaviour, since the
    // search stops at the first match. Rows with the "nothing" reaction do have an effect: they
    // report the event as handled. The cut parameters captured by some rows are used only during
    // this call.
    const EventOutcome outcome = ReactToFirstEvent({
        {m_nonCutting, UnhandledAfter([this](Velkor::UICOMP*) { OpenNonCuttingMoves(); })},
        {m_detailMachParam[0], HandledAfter([this](Velkor::UICOMP*) { FeedrateDialog(); })},
        {m_detailMachParam[1], HandledAfter([this](Velkor::UICOMP*) { MachineControlDialog(); })},
        {m_detailMachParam[2], legacyDialog(&OpenEngageRetract)},
        {m_cutButtons[0], UnhandledAfter([this](Velkor::UICOMP*) { CuttingDialog(); })},
        {m_cutButtons[1], cutLevels},
        {m_pmCutLevels, cutLevels},
        {m_cutTraverse, HandledAfter([this](Velkor::UICOMP*) { OnOpenPasses(); })},
        {m_followCheckGeom, picture},
        {m_cutWallsOnly, picture},
        {m_undercutHandling, HandledAfter([this](Velkor::UICOMP* fired) {
             // Undercutting and the tool holder option are linked, so the holder's rule is asked
             // again before the picture changes.
             SetItemSensitivity(UseHolderItem);
             UpdateImage(fired);
         })},
        {m_cuttingParam, UnhandledAfter([this](Velkor::UICOMP*) {
             // The refresh follows the sub-dialog whatever its result, since the result is not
             // looked at here.
             CuttingDialog();
             refresh_dialog();
         })},
        {m_bndCutDir, picture},
        {m_resequenceRegion, picture},
        {m_cutOrder, picture},
        {m_simplifyShapesMethod, picture},
        {m_acrossVoids, refreshWithPicture(AcrossVoidsItem)},
        {m_minTraverseDist, picture},
        {m_minNumEng, picture},
        {m_operAvoidanceGeom, legacyDialog(&OpenAvoidance)},
        {m_trchoidPathDistOrPercentWidth, pictureOnly},
        {m_trchoidPathDistOrPercentMinWidth, pictureOnly},
        {m_trochoidStepoverLimit, pictureOnly},
        {m_trochoidPathStepoverDistOrPercent, pictureOnly},
        {m_maxCutTraverseStatus, UnhandledAfter([this, cut](Velkor::UICOMP*) { OnFeedOnShortMoves(cut); })},
        {m_maxCutTraverseDistanceOrPercent, pictureOnly},
        {m_circularFeedComp, refreshWithPicture(CircularFeedItem)},
        {m_filleting, refreshWithPicture(FilletingItem)},
        {m_slowdowns, refreshWithPicture(SlowdownsItem)},
        {m_convexCorner, refreshWithPicture(ConvexCornerItem)},
        {m_ciCornerControlAngles, refreshWithPicture(CornerAnglesItem)},
        {m_mopCornerLoops, UnhandledAfter([this, cut](Velkor::UICOMP*) { OnCornerLoops(cut); })},
        {m_pmopFloorSameAsSide, UnhandledAfter([this](Velkor::UICOMP* fired) {
             UpdateItemSensitivity(PartStockItem, false);
             UpdateImage(fired);
         })},
        {m_pmopCutPattern, UnhandledAfter([this](Velkor::UICOMP*) { SetDialogSensitivity(); })},
        {GetMachineControlComponent(), HandledAfter([this](Velkor::UICOMP*) { MachineControlDialog(); })},
        {m_trimGeomStock, picture},
        {m_exteriorEdge, HandledAfter([this, cut](Velkor::UICOMP*) { OnTrimBy(cut); })},
        {m_controlGeomPoint, legacyDialog(&OpenControlPoints)},
        {m_controlGeomLevel, HandledAfter([this](Velkor::UICOMP*) {
             if (CommitSkippingValidation())
                 RunCutLevelsDialog();
         })},
        {m_clvRangeSubdivType, setSensitivity(CutLevelTypeItem)},
        {m_clvGlobalCutDepth, HandledIf([this](Velkor::UICOMP*) { return OnCommonDepthPerCut(); })},
        {m_minimumVolumeStatus, refresh(CutVolumeItem)},
        {m_minTool, refresh(ShortestToolItem)},
        {m_steepAngleUsage, refresh(SteepItem)},
        {m_overlapDist, picture},
        {m_bndGeom, HandledIf([this](Velkor::UICOMP*) { return OnBoundaryGeometry(); })},
        {m_pmopAmStepover, picture},
        {m_tolInOut, picture},
        {m_finishPasses, picture},
        {m_smallArea, picture},
        {m_pmopToolAxisCi, HandledIf([this](Velkor::UICOMP*) { return ApplyToolAxis(); })},
        {m_cutBelowToolContact, pictureOnly},
        {GetParamGeometry(), setSensitivity(PartBoundaryItem)},
        {m_zAxisSmoothing, picture},
        {m_blankOverhang, HandledAfter([this](Velkor::UICOMP*) { CheckBlankOverhang(); })},
        {m_pmopDepthPerCut, nothing},
        {m_pmopPartStock, nothing},
        {m_paramStockWall, nothing},
        {m_pmopStockFloor, nothing},
        {m_blankSideStock, nothing},
        {m_bndStepover, setSensitivity(AdditionalPassesItem)},
    });
    // An event with an "unhandled" reaction and one that matched no row look the same to the
    // caller: both give false.
    return outcome == EventOutcome::Handled;
}

Velkor::OM::UpdateResult PlanarOperation::update()
{
    Velkor::CamBuilder::PlanarOperationBuilder* builder = GetPlanarOperationBuilder();
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
    // The tests run from left to right, so ReactToEvent is called only with both the builder and
    // the parameters present. Its helpers rely on that and do not test them again.
    const bool handled = builder && cut && ReactToEvent(cut);
    // The milling layer is called even if this layer has already handled the event, so that its
    // own widgets and bookkeeping get their turn. The own reaction runs first.
    const Velkor::OM::UpdateResult base = MillOperation::update();
    // A definite answer of the base wins. Only if it reports the event as not handled does this
    // layer's result count.
    if (base != Velkor::OM::UpdateNotHandled)
        return base;
    return handled ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
