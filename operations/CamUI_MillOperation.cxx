/*
 * Builds the milling operation's widgets on its cut parameters and keeps them in step with the
 * builder. implement_init creates them, MillComponents maps item codes to them, and the
 * sensitivity methods show or hide them from builder state. dialog_post_constructor applies that
 * state once, and update applies it again after events. Lower-limit edits are written through
 * journalled calls, and a widget whose value was not taken goes back to what the builder holds.
 * AskImageForActiveChild picks the help picture from the widget and its current value. Codes,
 * children and events unknown here go to Operation.
 */
#include "operations/CamUI_MillOperation.hxx"

#include <initializer_list>

#include "artisan/Inheritable.hxx"
#include "artisan/MillCutParts.hxx"
#include "artisan/MillOperationBuilder.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "blocks/Plane.hxx"
#include "cutting/CamUI_BndCutDirCi.hxx"
#include "cutting/CamUI_BndIslandCleanCi.hxx"
#include "cutting/CamUI_BndProfilePassCi.hxx"
#include "cutting/CamUI_BndWallCleanCi.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableFeed.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_LayerComponents.hxx"
#include "framework/CamUI_ParentEditCi.hxx"
#include "geometry/CamUI_CamPlane.hxx"
#include "kernos/Error.hxx"
#include "machina/Param.hxx"
#include "machina/ParamValues.hxx"
#include "machina/PlanarQueries.hxx"

namespace Velkor::CamUI {

namespace {

// Allows for rounding just below zero: -1e-12 passes as zero, while -0.001 is reported as
// negative.
constexpr double MillZeroTolerance = 1e-10;
constexpr int NegativeMergeDistanceError = 3775242;
constexpr int NegativeMinCutLengthError = 3775704;
constexpr int MinimumMaterialError = 3775237;
// The parameter state in which the "Use 2D Workpiece" toggle is hidden.
constexpr int NotUsedState = 2;
constexpr int UseIpwParamIndex = 377;
constexpr int LowerLimitPlaneParamIndex = 1201;
constexpr double LowerLimitDisplaySize = 0.15;

// "CAM.LowerLimit" operations, with the lower-limit builder's tag first.
constexpr int SetLowerLimitModeOperation = 2;
constexpr int SetLowerLimitActionOperation = 4;
constexpr int StoreLowerLimitPlaneOperation = 6;

// The widget factories take a plain char pointer. String literals are passed through here, so
// nothing may write through the result.
char* MillLabel(const char* label) { return const_cast<char*>(label); }

// A null widget counts as not fired, so update can test widgets that were not created in this
// dialog. The cast is needed to call ask_event through a const pointer.
bool MillFired(const Velkor::UICOMP* widget) { return widget && const_cast<Velkor::UICOMP*>(widget)->ask_event(); }

// A missing toggle gives the "off" picture.
const char* OnOffPicture(const Velkor::UICOMP_toggle* toggle, const char* on, const char* off)
{
    return toggle && toggle->ask_value() ? on : off;
}

// The choice is a zero-based position in the list. With the four wall cleanup pictures, choice 1
// gives "cd_wall_cleanup_1", while -1 or 4 matches nothing and gives "cd_no_picture".
const char* ChoicePicture(int choice, std::initializer_list<const char*> pictures)
{
    int index = 0;
    for (const char* picture : pictures)
        if (index++ == choice)
            return picture;
    return "cd_no_picture";
}

} // namespace

Velkor::CamBuilder::MillOperationBuilder* MillOperation::GetMillOperationBuilder() const
{
    // Gives null for a missing builder or one of another class, so callers test the result.
    return ObjectAs<Velkor::CamBuilder::MillOperationBuilder>(GetBuilder(),
                                                              Velkor::CamBuilder::MillOperationBuilderClassId);
}

Velkor::CamBuilder::MillCutParameters* MillOperation::GetMillCutParameters() const
{
    Velkor::CamBuilder::MillOperationBuilder* builder = GetMillOperationBuilder();
    // Both steps are checked by class, so a non-null result also means that the milling operation
    // builder exists. update and the other callers need to test just this one pointer.
    return builder ? ObjectAs<Velkor::CamBuilder::MillCutParameters>(builder->GetCutParameters(),
                                                                     Velkor::CamBuilder::MillCutParametersClassId)
                   : nullptr;
}

// ---- init ------------------------------------------------------------------------------

void MillOperation::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::MillOperationBuilder* builder = GetMillOperationBuilder();
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
    // Most widgets below are made directly on the cut parameters' builders, so nothing is created
    // and the dialog is not marked initialized unless the three objects exist.
    if (!builder || !cut || !m_paramObject)
        return;
    CreateBoundaryWidgets(cut);
    // Feeds are optional here: without a feeds builder the dialog simply gets no "Cut Feed"
    // component.
    if (Velkor::CamBuilder::FeedsBaseBuilder* feeds = builder->GetFeedsBuilder())
        SetFeedCutComponent(InheritableFeedFactory::Create(MillLabel("Cut Feed"), feeds->GetCutFeedBuilder()));
    set_m_bndWallClean(BndWallCleanCiFactory::Create(builder));
    set_m_bndIslandClean(BndIslandCleanCiFactory::Create(builder));
    set_m_bndProfilePass(BndProfilePassCiFactory::Create(builder));

    Velkor::CamBuilder::ExtendAtEdges* edges = cut->GetExtendAtEdges();
    set_m_edgextToggle(Velkor::UICOMP_toggleFactory::Create("Extend at Edges", edges->GetStatus()));
    // Ties the toggle to the "status" property. The visibility of the distance field is worked out
    // from that same status, here and in UpdateItemSensitivity.
    m_edgextToggle->set_parent_builder(edges, "status");
    set_m_edgextSpecify(InheritableToolDepFactory::Create(MillLabel("Distance"), edges->GetDistance()));
    // The distance has a meaning just while extending is on, so it starts hidden when the
    // builder's status is off.
    m_edgextSpecify->set_visibility(edges->GetStatus());

    set_m_paramUseHolder(Velkor::UICOMP_toggleFactory::Create("Check Tool and Holder", cut->GetUseToolHolder()));
    m_paramUseHolder->set_parent_builder(cut, "use_tool_holder");
    // A bound widget shows what the builder holds.
    set_m_useIpw(Velkor::UICOMP_toggleFactory::Create("Use 2D Workpiece", false));
    BindShowingHeld(m_useIpw, cut, "use_previous2d_ipw");
    set_m_textDepth(InheritableDoubleFactory::Create(MillLabel("Text Depth"), cut->GetTextDepth()));
    CreateClearances(cut);
    CreateLowerLimit(cut);

    set_m_mergeDistance(InheritableToolDepFactory::Create(MillLabel("Merge Distance"), cut->GetMergeDistanceBuilder()));
    set_m_minCutLength(
        InheritableToolDepFactory::Create(MillLabel("Minimum Cut Length"), builder->GetMinCutLengthBuilder()));
    set_m_checkStock(InheritableDoubleFactory::Create(MillLabel("Check Stock"), cut->GetCheckStock()));
    set_m_refTool(ParentEditCiFactory::Create(m_paramObject, ParentEditReferenceTool, builder));
    // The field edits the inner value of the thickness builder, while CheckMinimumMaterial asks
    // the thickness builder itself for a fault.
    set_m_minimumThickness(InheritableDoubleFactory::Create(MillLabel("Minimum Material Removed"),
                                                            cut->GetMinMaterialThickness()->GetValue()));
    SetInitialized(true);
}

void MillOperation::CreateBoundaryWidgets(Velkor::CamBuilder::MillCutParameters* cut)
{
    // Position is value: 0 is "Outward" and 1 is "Inward". AskImageForActiveChild tests for 1 to
    // choose the inward picture, so the order must not change alone.
    const char* const directions[] = {"Outward", "Inward"};
    set_m_bndPocketDir(Velkor::UICOMP_enumFactory::Create("Pattern Direction", 2, directions));
    // The direction list is wrapped in an untitled group of one. MillComponents hands out the
    // group, while events and pictures refer to the list inside it. The area version below is
    // handed out without a group.
    Velkor::UICOMP* members[] = {m_bndPocketDir};
    set_m_bndPocketDirGrp(Velkor::UICOMP_groupFactory::Create("", 1, members));
    set_m_bndAddPasses(Velkor::UICOMP_integerFactory::Create("Additional Passes", 0));
    set_m_bndApprox(Velkor::UICOMP_toggleFactory::Create("Boundary Approximation", false));
    // The false given at creation is a starting value; binding makes the toggle show the builder's
    // own setting.
    BindShowingHeld(m_bndApprox, cut, "boundary_approximation");
    set_m_bndRegionCon(Velkor::UICOMP_toggleFactory::Create("Region Connection", false));
    set_m_boundaryIntol(Velkor::UICOMP_doubleFactory::Create("Boundary Intol", 0.001, 0));
    set_m_boundaryOuttol(Velkor::UICOMP_doubleFactory::Create("Boundary Outtol", 0.001, 0));
    set_m_boundaryStock(Velkor::UICOMP_doubleFactory::Create("Boundary Stock", 0.0, 0));
    set_m_amPocketDir(Velkor::UICOMP_enumFactory::Create("Pattern Direction", 2, directions));
    m_amPocketDir->set_value(0);
    set_m_amAddPasses(Velkor::UICOMP_integerFactory::Create("Additional Passes", 0));
}

void MillOperation::CreateClearances(Velkor::CamBuilder::MillCutParameters* cut)
{
    set_m_holderClearance(InheritableToolDepFactory::Create(MillLabel("Tool Holder"), cut->GetHolderClearance()));
    // With the switch off, the shank and neck fields are not created, so users of these members
    // must allow for null. MillFired and the picture table do.
    if (!CAM_env_shank_neck_clearance())
        return;
    set_m_shankClearance(InheritableToolDepFactory::Create(MillLabel("Tool Shank"), cut->GetShankClearance()));
    set_m_neckClearance(InheritableToolDepFactory::Create(MillLabel("Tool Neck"), cut->GetNeckClearance()));
}

void MillOperation::CreateLowerLimit(Velkor::CamBuilder::MillCutParameters* cut)
{
    Velkor::CamBuilder::LowerLimit* limit = cut->GetLowerLimit();
    // The builder's mode number is used directly as the position in this list: mode 2 shows
    // "Plane". The picture list in AskImageForActiveChild follows the same order and must change
    // together with this one.
    const char* const modes[] = {"Use Inherited", "##156None", "Plane"};
    set_m_lowerLimitMode(Velkor::UICOMP_enumFactory::Create("Lower Limit Option", 3, modes));
    m_lowerLimitMode->set_value(limit->GetMode());
    // The plane block and its display button exist just in dialogs that contain the item, whereas
    // the mode and action lists are made regardless. Code using the first two has to test them for
    // null.
    if (IsItemPresent(LowerLimitItem)) {
        set_m_lowerLimitPlaneDisplayButton(Velkor::UICOMP_buttonFactory::ActionIcon("Display", "flashlight"));
        set_m_lowerLimitPlane(CamPlaneFactory::Create(limit->GetPlaneBuilder()));
        m_lowerLimitPlane->set_title("Specify Plane");
        m_lowerLimitPlane->SetStepStatus(1);
        // The block starts hidden. dialog_post_constructor reveals it through SetItemSensitivity
        // if the builder's mode asks for a plane.
        m_lowerLimitPlane->set_visibility(false);
    }
    // Here too the position is the builder's action number, shared with the action pictures: 0 is
    // "Normal To Plane", 2 is "Warnings".
    const char* const actions[] = {"Normal To Plane", "Along Tool Axis", "Warnings"};
    set_m_lowerLimitActions(Velkor::UICOMP_enumFactory::Create("Actions", 3, actions));
    m_lowerLimitActions->set_value(limit->GetAction());
}

// ---- items -----------------------------------------------------------------------------

LayerComponents MillOperation::MillComponents(int code) const
{
    // Single source for the count and the list of components, so the two cannot disagree about
    // which widgets an item has. A code missing from the switch returns an empty layer, and the
    // callers then ask Operation.
    switch (code) {
    case RefToolItem: return LayerComponents::Of({m_refTool});
    case BoundaryIntolItem: return LayerComponents::Of({m_boundaryIntol});
    case BoundaryOuttolItem: return LayerComponents::Of({m_boundaryOuttol});
    case BoundaryStockItem: return LayerComponents::Of({m_boundaryStock});
    case AdditionalPassesItem: return LayerComponents::Of({m_bndAddPasses});
    case PocketDirectionItem: return LayerComponents::Of({m_bndPocketDirGrp});
    case RegionConnectionItem: return LayerComponents::Of({m_bndRegionCon});
    case BoundaryApproximationItem: return LayerComponents::Of({m_bndApprox});
    case WallCleanupItem: return LayerComponents::Of({m_bndWallClean});
    case IslandCleanupItem: return LayerComponents::Of({m_bndIslandClean});
    case FinishPassItem: return LayerComponents::Of({m_bndProfilePass});
    case CheckStockItem: return LayerComponents::Of({m_checkStock});
    case AreaPocketDirectionItem: return LayerComponents::Of({m_amPocketDir});
    case AreaAdditionalPassesItem: return LayerComponents::Of({m_amAddPasses});
    case HolderClearanceItem: return LayerComponents::Of({m_holderClearance});
    // Asked each time: the switch may change while the host runs.
    case ShankClearanceItem: return LayerComponents::Of({CAM_env_shank_neck_clearance() ? m_shankClearance : nullptr});
    case NeckClearanceItem: return LayerComponents::Of({CAM_env_shank_neck_clearance() ? m_neckClearance : nullptr});
    // One item with four widgets. Which of them can be seen depends on the mode and is settled in
    // SetItemSensitivity, not here.
    case LowerLimitItem:
        return LayerComponents::Of(
            {m_lowerLimitMode, m_lowerLimitActions, m_lowerLimitPlane, m_lowerLimitPlaneDisplayButton});
    case MergeDistanceItem: return LayerComponents::Of({m_mergeDistance});
    case MinCutLengthItem: return LayerComponents::Of({m_minCutLength});
    case UseHolderItem: return LayerComponents::Of({m_paramUseHolder});
    case UseIpwItem: return LayerComponents::Of({m_useIpw});
    case MinimumMaterialItem: return LayerComponents::Of({m_minimumThickness});
    // The toggle and its distance share one item, so hiding the item has to deal with both.
    case ExtendAtEdgesItem: return LayerComponents::Of({m_edgextToggle, m_edgextSpecify});
    case TextDepthItem: return LayerComponents::Of({m_textDepth});
    default: return {};
    }
}

int MillOperation::GetComponentCount(int code)
{
    const LayerComponents layer = MillComponents(code);
    // own tells a code handled by this layer from one it does not know; a count alone could not
    // tell those apart.
    return layer.own ? layer.Count() : Operation::GetComponentCount(code);
}

void MillOperation::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(MillComponents(code), components, count))
        Operation::GetComponents(code, itemIndex, components, count);
}

// ---- sensitivity -----------------------------------------------------------------------

void MillOperation::UpdateItemSensitivity(int code, bool hide)
{
    // Items the dialog does not contain are skipped before the builder checks, so they cause no
    // error note.
    if (!IsItemPresent(code))
        return;
    if (!GetMillOperationBuilder()) {
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "UpdateItemSensitivity: milling operation builder does not exist!");
        return;
    }
    if (!m_paramObject) {
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "UpdateItemSensitivity: paramObject does not exist in milling operation!");
        return;
    }
    // Items with one widget just pick it here and share the visibility call at the end. Items
    // needing more than that return from inside the switch.
    Velkor::UICOMP* single = nullptr;
    switch (code) {
    case AdditionalPassesItem: single = m_bndAddPasses; break;
    case UseHolderItem: single = m_paramUseHolder; break;
    case UseIpwItem: single = m_useIpw; break;
    case MinimumMaterialItem: single = m_minimumThickness; break;
    case MergeDistanceItem: single = m_mergeDistance; break;
    case ExtendAtEdgesItem: {
        Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
        if (m_edgextToggle)
            m_edgextToggle->set_visibility(!hide);
        // Two conditions must hold: the item is shown and extending is on. With hide false and
        // status off, the toggle is visible and the distance is not. Missing cut parameters hide
        // the distance as well.
        if (m_edgextSpecify)
            m_edgextSpecify->set_visibility(!hide && cut && cut->GetExtendAtEdges()->GetStatus());
        return;
    }
    // Other codes belong to the base class, which gets the same hide flag.
    default: Operation::UpdateItemSensitivity(code, hide); return;
    }
    if (single)
        single->set_visibility(!hide);
}

// Works out visibility from the builder's present state, so it can be repeated safely after a
// change. Two items have rules here and the rest go to Operation, provided that the item is
// present and the builder and cut parameters exist.
void MillOperation::SetItemSensitivity(int code)
{
    if (!IsItemPresent(code))
        return;
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
    if (!GetMillOperationBuilder() || !cut) {
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "SetItemSensitivity: mill operation builder does not exist!");
        return;
    }
    switch (code) {
    case LowerLimitItem: {
        const int mode = cut->GetLowerLimit()->GetMode();
        // The mode decides which plane widget is seen. Inherited shows the display button, since
        // the plane is held elsewhere and can just be looked at; plane mode shows the block for
        // editing; with none, both are hidden.
        if (m_lowerLimitPlaneDisplayButton) {
            m_lowerLimitPlaneDisplayButton->set_sensitivity(mode == LowerLimitInherited);
            m_lowerLimitPlaneDisplayButton->set_visibility(mode == LowerLimitInherited);
        }
        if (m_lowerLimitPlane)
            m_lowerLimitPlane->set_visibility(mode == LowerLimitPlane);
        break;
    }
    case UseIpwItem:
        // The second argument means hide, so a status of 2 makes the toggle disappear and another
        // status brings it back.
        UpdateItemSensitivity(UseIpwItem, PARAM_ask_status(m_paramObject, UseIpwParamIndex) == NotUsedState);
        break;
    default: Operation::SetItemSensitivity(code); break;
    }
}

void MillOperation::dialog_post_constructor(DLG_cb_data_s* shown)
{
    // The first pass over the items whose visibility depends on stored state. It runs before the
    // base class handles the shown dialog.
    SetItemSensitivity(UseIpwItem);
    SetItemSensitivity(LowerLimitItem);
    Operation::dialog_post_constructor(shown);
}

// ---- sub-dialogs -----------------------------------------------------------------------

int MillOperation::FeedrateDialog()
{
    // The base class runs the dialog and its result is returned unchanged; this override adds just
    // the marking below.
    const int result = Operation::FeedrateDialog();
    if (result != -2)
        return result;
    // After a result of -2 the feeds builder is marked as modified. Both pointers are tested,
    // since the operation may have no feeds.
    if (Velkor::CamBuilder::MillOperationBuilder* builder = GetMillOperationBuilder())
        if (Velkor::CamBuilder::FeedsBaseBuilder* feeds = builder->GetFeedsBuilder())
            feeds->SetModified(true);
    return result;
}

// Opens no dialog; the caller gets the fixed result -3.
int MillOperation::MachineControlDialog() { return -3; }

// ---- pictures --------------------------------------------------------------------------

const char* MillOperation::AskImageForActiveChild(Velkor::OM::Object* child)
{
    // Pictures here are chosen by comparing widget pointers, so a child that is not a widget goes
    // straight to the base class.
    if (!IsA(child, Velkor::UICOMPClassId))
        return Operation::AskImageForActiveChild(child);
    if (m_bndWallClean && child == m_bndWallClean)
        return ChoicePicture(m_bndWallClean->AskWallCleanup(),
                             {"cd_wall_cleanup_0", "cd_wall_cleanup_1", "cd_wall_cleanup_2", "cd_wall_cleanup_3"});
    if (m_bndApprox && child == m_bndApprox)
        return OnOffPicture(m_bndApprox, "cd_boundary_approximation_1", "cd_boundary_approximation_0");
    if (m_textDepth && child == m_textDepth)
        return "cd_text_depth";
    if (m_edgextToggle && child == m_edgextToggle)
        return OnOffPicture(m_edgextToggle, "cd_edge_extension_type_1", "cd_edge_extension_type_0");
    if (m_edgextSpecify && child == m_edgextSpecify)
        return "cd_edge_extension_distance";
    if (m_useIpw && child == m_useIpw)
        return OnOffPicture(m_useIpw, "cd_use_previous_ipw_1", "cd_use_previous_ipw_0");
    if (m_bndProfilePass && child == m_bndProfilePass)
        return m_bndProfilePass->IsFinishPassOn() ? "cd_finish_pass_type_1" : "cd_finish_pass_type_0";
    if (m_bndPocketDir && child == m_bndPocketDir) {
        const bool inward = m_bndPocketDir->ask_value() == 1;
        // Two settings are combined: the cut direction selects the picture pair, and the pattern
        // direction selects within it. Cut direction 1 with "Inward" gives
        // "cd_pocket_direction_conv_1". A missing cut direction widget counts as -1 and gives no
        // picture.
        switch (m_bndCutDir ? m_bndCutDir->AskCutDirection() : -1) {
        case 0: return inward ? "cd_pocket_direction_1" : "cd_pocket_direction_0";
        case 1: return inward ? "cd_pocket_direction_conv_1" : "cd_pocket_direction_conv_0";
        default: return "cd_no_picture";
        }
    }
    if (m_bndIslandClean && child == m_bndIslandClean)
        return m_bndIslandClean->IsIslandCleanupOn() ? "cd_island_cleanup_1" : "cd_island_cleanup_0";
    if (m_paramUseHolder && child == m_paramUseHolder)
        return OnOffPicture(m_paramUseHolder, "cd_use_tool_holder_1", "cd_use_tool_holder_0");
    // Pairs a widget with a picture that does not depend on its value.
    struct Fixed {
        const Velkor::UICOMP* widget;
        const char* picture;
    };
    // Built on each call because it holds the member pointers as they are now. Entries for widgets
    // that were not created are null and are skipped by the loop. A new widget with a single
    // picture needs just a row here.
    const Fixed fixed[] = {
        {m_holderClearance, "cd_mill_holder_clearance"},
        {m_shankClearance, "cd_mill_shank_clearance"},
        {m_neckClearance, "cd_mill_neck_clearance"},
        {m_lowerLimitPlane, "cd_lower_limit_option_plane"},
        {m_lowerLimitPlaneDisplayButton, "cd_no_picture"},
        {m_mergeDistance, "cd_merge_distance"},
        {m_minCutLength, "cd_minimum_cut_length"},
        {m_checkStock, "cd_stock_check_geometry"},
        {m_minimumThickness, "cd_minimum_thickness"},
        {m_refTool, "cd_ref_tool"},
    };
    for (const Fixed& entry : fixed)
        if (entry.widget && child == entry.widget)
            return entry.picture;
    // Uses the same numbering as the mode labels in CreateLowerLimit: 0 inherited, 1 none, 2
    // plane.
    if (m_lowerLimitMode && child == m_lowerLimitMode)
        return ChoicePicture(m_lowerLimitMode->ask_value(),
                             {"cd_lower_limit_option_use_inherited", "cd_lower_limit_option_none",
                              "cd_lower_limit_option_plane"});
    if (m_lowerLimitActions && child == m_lowerLimitActions)
        return ChoicePicture(m_lowerLimitActions->ask_value(),
                             {"cd_actions_normal_to_plane", "cd_actions_along_tool_axis", "cd_actions_warnings"});
    return Operation::AskImageForActiveChild(child);
}

// ---- events ----------------------------------------------------------------------------

void MillOperation::ReportNegativeDistance(InheritableToolDep* field, int errorCode)
{
    // The cast is unchecked, so the field passed in must be built on an InheritableToolDepBuilder.
    // update passes the merge distance and the minimum cut length, both created that way.
    auto* builder = static_cast<Velkor::CamBuilder::InheritableToolDepBuilder*>(field->GetCompBuilder());
    // Reports on the dialog without changing the value, so a negative distance stays in the
    // builder until it is edited.
    if (builder && builder->GetValue() < -MillZeroTolerance)
        ReportOnDialog(this, errorCode, ERROR_decode(errorCode), 0);
}

void MillOperation::CheckMinimumMaterial()
{
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
    // The builder judges its own value. A fault is shown as an error message, and the value is
    // left as entered.
    if (cut && cut->GetMinMaterialThickness()->CheckFault())
        UIFW_ask_uifw()->ShowError(ERROR_decode(MinimumMaterialError));
}

void MillOperation::DisplayLowerLimitPlane()
{
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
    if (!cut)
        return;
    Velkor::CamBuilder::LowerLimit* limit = cut->GetLowerLimit();
    const int mode = limit->GetMode();
    Velkor::OM::tag_t plane = limit->GetPlane();
    // In inherited mode the operation's own plane is dropped, and the plane is taken from the
    // parameter object that owns the setting. If no owner is found, the tag stays 0 and nothing is
    // drawn.
    if (mode == LowerLimitInherited) {
        plane = 0;
        Velkor::PARAM* owner = nullptr;
        if (m_paramObject->AskInheritedFrom(LowerLimitPlaneParamIndex, &owner) && owner)
            plane = PARAM_ask_tag(owner, LowerLimitPlaneParamIndex);
    }
    // The mode is tested as well as the tag, because the limit may still hold a plane while its
    // mode is none.
    if (plane != 0 && mode != LowerLimitNone)
        CAM_GEOMETRY_TYPE_display(plane, LowerLimitDisplaySize, 0);
}

Velkor::OM::UpdateResult MillOperation::update()
{
    // One press opens the feeds dialog once: the base would open it again.
    if (MillFired(GetFeedrateComponent())) {
        FeedrateDialog();
        return Velkor::OM::UpdateHandled;
    }
    // May be null. The lower-limit branches test it before using the limit, while the remaining
    // branches work without it.
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
    // Records that a branch here dealt with the event. It matters at the end, if Operation reports
    // that it did not handle anything.
    bool handled = false;
    if (MillFired(m_bndPocketDir)) {
        // UpdateItemSensitivity has no case for this code, so the call reaches Operation, and just
        // for parameter objects of the PMOP class.
        if (IsA(m_paramObject, Velkor::PMOPClassId))
            UpdateItemSensitivity(PocketDirectionItem, false);
        UpdateImage(m_bndPocketDir);
        handled = true;
    } else if (MillFired(m_bndApprox) || MillFired(m_bndRegionCon)) {
        UpdateImage(MillFired(m_bndApprox) ? m_bndApprox : m_bndRegionCon);
        handled = true;
    } else if (MillFired(m_edgextToggle)) {
        // Called with hide false to work out the distance field's visibility again from the
        // builder's status.
        UpdateItemSensitivity(ExtendAtEdgesItem, false);
        UpdateImage(m_edgextToggle);
        handled = true;
    } else if (MillFired(m_paramUseHolder)) {
        // This class has no rule for the collision check, so the call passes through to Operation
        // if that item is in the dialog.
        SetItemSensitivity(CollisionCheckItem);
        UpdateImage(m_paramUseHolder);
        handled = true;
    } else if (cut && MillFired(m_lowerLimitPlane)) {
        // A plane the lower limit did not take, refused or raised, leaves the block.
        Velkor::CamBuilder::LowerLimit* limit = cut->GetLowerLimit();
        // The first function writes and the second puts the held value back into the widget if the
        // write was not taken. Dialog and builder therefore agree when the sensitivity is
        // refreshed below.
        WrittenOrShowingHeld(
            this,
            [&] {
                return Journalled("CAM.LowerLimit")
                    ->Call(StoreLowerLimitPlaneOperation,
                           {OM_ask_object_tag(limit), m_lowerLimitPlane->AskPlaneTag()});
            },
            [&] {
                // The plane block may be missing, in which case there is nothing to reset.
                if (Velkor::UICOMP_plane* block = m_lowerLimitPlane->GetPlaneBlock())
                    block->set_plane_tag(limit->GetPlane());
            });
        SetItemSensitivity(LowerLimitItem);
        handled = true;
    } else if (cut && MillFired(m_lowerLimitMode)) {
        Velkor::CamBuilder::LowerLimit* limit = cut->GetLowerLimit();
        // Must come before the steps below: after a refused change the list shows the held mode
        // again, so the ask_value test further down sees the mode in force and not the rejected
        // one.
        WrittenOrShowingHeld(
            this,
            [&] {
                return Journalled("CAM.LowerLimit")
                    ->Call(SetLowerLimitModeOperation, {OM_ask_object_tag(limit), m_lowerLimitMode->ask_value()});
            },
            [&] { m_lowerLimitMode->set_value(limit->GetMode()); });
        // Reveals the plane block when the mode asks for it, before the focus is moved there.
        SetItemSensitivity(LowerLimitItem);
        if (m_lowerLimitMode->ask_value() == LowerLimitPlane && m_lowerLimitPlane)
            UIFW_ask_uifw()->SetFocus(m_lowerLimitPlane);
        UpdateImage(m_lowerLimitMode);
        handled = true;
    } else if (cut && MillFired(m_lowerLimitActions)) {
        Velkor::CamBuilder::LowerLimit* limit = cut->GetLowerLimit();
        WrittenOrShowingHeld(
            this,
            [&] {
                return Journalled("CAM.LowerLimit")
                    ->Call(SetLowerLimitActionOperation, {OM_ask_object_tag(limit), m_lowerLimitActions->ask_value()});
            },
            [&] { m_lowerLimitActions->set_value(limit->GetAction()); });
        UpdateImage(m_lowerLimitActions);
        handled = true;
    } else if (MillFired(m_lowerLimitPlaneDisplayButton)) {
        DisplayLowerLimitPlane();
    } else if (MillFired(m_mergeDistance)) {
        UpdateImage(m_mergeDistance);
        ReportNegativeDistance(m_mergeDistance, NegativeMergeDistanceError);
        handled = true;
    } else if (MillFired(m_minCutLength)) {
        ReportNegativeDistance(m_minCutLength, NegativeMinCutLengthError);
        handled = true;
    } else if (MillFired(m_minimumThickness)) {
        CheckMinimumMaterial();
        handled = true;
    } else if (MillFired(m_checkStock)) {
        handled = true;
    } else {
        // Widgets whose event needs no more than a new picture. Some of them may be null, which
        // MillFired accepts.
        const Velkor::UICOMP* pictured[] = {m_edgextSpecify,  m_bndIslandClean,  m_textDepth,      m_bndWallClean,
                                            m_useIpw,         m_bndProfilePass,  m_holderClearance, m_shankClearance,
                                            m_neckClearance};
        for (const Velkor::UICOMP* widget : pictured)
            if (MillFired(widget)) {
                UpdateImage(const_cast<Velkor::UICOMP*>(widget));
                handled = true;
                // One widget is served per update, the first in the list that fired.
                break;
            }
    }
    // The base class runs after the branches above, and its answer wins unless it is
    // UpdateNotHandled; then the local flag decides. The feeds button returned earlier and does
    // not reach this point.
    const Velkor::OM::UpdateResult base = Operation::update();
    if (base != Velkor::OM::UpdateNotHandled)
        return base;
    return handled ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
