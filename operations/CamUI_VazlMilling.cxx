/*
 * Adds a roll-over-edges toggle and a tool axis tilt panel to the planar milling dialog, both
 * filled from the builder's cut parameters. Requests for components, images and item sensitivity
 * are tried here first, and whatever this layer does not handle goes on to PlanarOperation. The
 * two sensitivity methods call each other: the tilt type decides whether the collision check item
 * is shown, so a change of tilt must pass through them. User events are handled in update() before
 * the planar layer sees them.
 */
#include "operations/CamUI_VazlMilling.hxx"

#include "artisan/PlanarMillingParts.hxx"
#include "artisan/ToolAxisBuilders.hxx"
#include "drive/CamUI_ToolAxisTilt.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "kernos/Error.hxx"
#include "machina/PlanarMillingQueries.hxx"
#include "milldlg/Generate.hxx"
#include "operations/CamUI_PlanarFamily.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.OperationCollection" operation that hands out a variable-axis Z-level milling builder.
constexpr int VazlMillingBuilderOperation = 21;

// The signature is fixed by the callback type, so the operation arrives as a void pointer. The
// cast is unchecked: whatever is registered with this function must really be a PARAM.
int GenerateVazlMilling(int, void*, void* operation)
{
    return UI_PMZL_generate_tool_path(static_cast<Velkor::PARAM*>(operation));
}

// Yields the dialog's builder as a planar operation builder by way of its class id; callers test
// the result for null before using it.
Velkor::CamBuilder::PlanarOperationBuilder* VazlBuilderOf(const VazlMilling& dialog)
{
    return ObjectAs<Velkor::CamBuilder::PlanarOperationBuilder>(dialog.GetBuilder(),
                                                                Velkor::CamBuilder::PlanarOperationBuilderClassId);
}

const char* OnOffImage(const Velkor::UICOMP_toggle* toggle, const char* on, const char* off)
{
    return toggle->ask_value() ? on : off;
}

} // namespace

bool VazlMilling::CreateBuilder() { return CreateBuilderFromCollection(VazlMillingBuilderOperation); }

const char* VazlMilling::ask_help_context() { return "UI_CAMVAR_AXIS_ZL_OPERATION"; }

void VazlMilling::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::PlanarOperationBuilder* builder = VazlBuilderOf(*this);
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
    // Leaving here creates neither widget and skips SetInitialized, which is why the other methods
    // test the widget pointers before using them.
    if (!builder || !cut)
        return;
    set_m_removeEdgeTrace(Velkor::UICOMP_toggleFactory::Create("Roll Tool Over Edges", cut->GetRollToolOverEdges() != 0));
    // Ties the toggle to the named property of the cut parameters, not of the operation builder;
    // the value passed at creation is only the starting state.
    m_removeEdgeTrace->set_parent_builder(cut, "roll_tool_over_edges");
    set_m_toolAxisTilt(ToolAxisTiltFactory::Create(cut->GetToolAxisTilt(), "Tilt", true));
    // Variable-axis Z-level milling offers the optimized range subdivision the planar layer withholds.
    if (m_clvRangeSubdivType)
        m_clvRangeSubdivType->set_option_visibility(1, true);
    if ((GetOmFlags() & 0x4) == 0)
        OM__log(this);
    SetInitialized(true);
}

// The one table of items this layer adds. The count and the component list are both taken from it,
// so they cannot disagree; a new item needs its case here only.
LayerComponents VazlMilling::OwnComponents(int code) const
{
    switch (code) {
    case RollOverEdgesItem: return LayerComponents::Of({m_removeEdgeTrace});
    case ToolAxisTiltItem: return LayerComponents::Of({m_toolAxisTilt});
    default: return {};
    }
}

int VazlMilling::GetComponentCount(int code)
{
    const LayerComponents layer = OwnComponents(code);
    // The own flag makes the choice, not the count, so a code listed in OwnComponents never
    // reaches the planar layer.
    return layer.own ? layer.Count() : PlanarOperation::GetComponentCount(code);
}

void VazlMilling::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(OwnComponents(code), components, count))
        PlanarOperation::GetComponents(code, itemIndex, components, count);
}

// Null means the child is not handled here and lets the caller ask the planar layer, so a handled
// child must return some string, even an empty one.
const char* VazlMilling::OwnImage(Velkor::OM::Object* child) const
{
    static constexpr const char* orderImages[] = {"cd_zl_cut_region_order_0", "cd_zl_cut_region_order_1",
                                                  "cd_zl_cut_region_order_2"};
    if (child == m_removeEdgeTrace)
        return OnOffImage(m_removeEdgeTrace, "cd_edge_trace_removal_flag_0", "cd_edge_trace_removal_flag_1");
    if (child == m_checkCollision)
        return OnOffImage(m_checkCollision, "cd_zl_collision_check_1", "cd_zl_collision_check_0");
    if (child == m_toolAxisTilt) {
        const char* image = m_toolAxisTilt->GetActiveImage();
        // An empty string instead of null keeps a tilt panel without a picture from falling
        // through to the planar layer's image.
        return image ? image : "";
    }
    if (child == m_cutOrder) {
        const int order = m_cutOrder->ask_value();
        // The range test guards the array: order 2 gives the last image, while -1 or 3 gives
        // cd_no_picture.
        return order >= 0 && order < 3 ? orderImages[order] : "cd_no_picture";
    }
    return nullptr;
}

const char* VazlMilling::AskImageForActiveChild(Velkor::OM::Object* child)
{
    // A null child must not reach OwnImage, where it would equal a widget pointer that is still
    // null and that widget would then be dereferenced.
    const char* own = child ? OwnImage(child) : nullptr;
    return own ? own : PlanarOperation::AskImageForActiveChild(child);
}

void VazlMilling::SetDialogSensitivity()
{
    // The planar pass runs first, so that the rules of this class for the three items below have
    // the last word.
    PlanarOperation::SetDialogSensitivity();
    const int refreshed[] = {CutOrderItem, AreaStepoverItem, ToolAxisTiltItem};
    for (int code : refreshed)
        SetItemSensitivity(code);
}

void VazlMilling::SetItemSensitivity(int code)
{
    if (!IsItemPresent(code))
        return;
    Velkor::CamBuilder::PlanarOperationBuilder* builder = VazlBuilderOf(*this);
    if (!builder) {
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "SetItemSensitivity: zlevel milling operation builder does not exist!");
        return;
    }
    switch (code) {
    case AreaStepoverItem: {
        Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
        const bool cutBetween = cut && cut->GetCutBetweenLevels();
        // The second argument means hide. With cutting between levels off the item is hidden
        // whatever the query says; with it on, the item is hidden only if QueryD answers true.
        UpdateItemSensitivity(AreaStepoverItem,
                              !cutBetween || builder->AskQuery(Velkor::CamBuilder::PlanarOperationBuilder::QueryD));
        break;
    }
    case IpwUsageItem:
        // The planar rule comes first, then the overlap item is shown again for operations that
        // allow an overlap distance; in reverse order the planar rule could undo it.
        PlanarOperation::SetItemSensitivity(code);
        if (PMOP_allows_overlap_distance(m_paramObject))
            UpdateItemSensitivity(OverlapItem, false);
        break;
    case ToolAxisTiltItem:
        UpdateItemSensitivity(ToolAxisTiltItem, false);
        break;
    default:
        PlanarOperation::SetItemSensitivity(code);
        break;
    }
}

// Without a tilt the tool cannot collide with the part at an angle: nothing to check.
void VazlMilling::UpdateItemSensitivity(int code, bool hide)
{
    if (!IsItemPresent(code))
        return;
    Velkor::CamBuilder::PlanarOperationBuilder* builder = VazlBuilderOf(*this);
    if (!builder) {
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "UpdateItemSensitivity: Vazl milling builder does not exist!");
        return;
    }
    // Only the tilt item has handling of its own, and for it the hide argument is not used. The
    // nested call for the collision check item below leaves through this branch, so the recursion
    // ends there.
    if (code != ToolAxisTiltItem) {
        PlanarOperation::UpdateItemSensitivity(code, hide);
        return;
    }
    if (m_toolAxisTilt)
        m_toolAxisTilt->UpdateVisibility();
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
    // With a tilt set, the collision check item gets the planar layer's usual rule through the
    // default case, which may still hide it; without one it is hidden outright.
    if (cut && cut->GetToolAxisTilt()->GetType() != ToolAxisTilt::NoTilt)
        SetItemSensitivity(CollisionCheckItem);
    else
        UpdateItemSensitivity(CollisionCheckItem, true);
}

Velkor::OM::UpdateResult VazlMilling::update()
{
    if (m_toolAxisTilt && m_toolAxisTilt->ask_event()) {
        // A new tilt type can show or hide the collision check, so the item is re-evaluated before
        // the image is refreshed.
        UpdateItemSensitivity(ToolAxisTiltItem, false);
        UpdateImage(m_toolAxisTilt);
    }
    if (m_removeEdgeTrace && m_removeEdgeTrace->ask_event())
        UpdateImage(m_removeEdgeTrace);
    if (m_checkCollision && m_checkCollision->ask_event())
        UpdateImage(m_checkCollision);
    return PlanarOperation::update();
}

void* VazlMilling::GetGenerateCallback(GenerateCallback* out)
{
    // Hands over the parameter object along with the function, matching the PARAM that
    // GenerateVazlMilling casts to.
    return PlanarGenerateCallback(out, GenerateVazlMilling, m_paramObject);
}

int VazlMilling::CutLevelsDialog() { return OpenCutLevelsByClassName(*this); }

// A fixed list; page titles stored as they stand, group titles translated.
int VazlMilling::CuttingDialog()
{
    static constexpr SubDialogText text{"VazlMilling Cutting dialog pool", "Cutting Parameters",
                                        "Specify Cutting Parameters", "UI_CAM_PMZL_CUTTING"};
    // Pages and groups are collected in display order; each page is closed before the next one
    // opens, and nothing is shown until Run.
    PlanarSubDialogList items;
    items.Page("Strategy");
    items.Group("Cutting", {CutDirectionItem, CutOrderItem});
    items.Group("Extend Path", {ExtendAtEdgesItem, RollOverEdgesItem, CutBelowContactItem});
    items.EndPage();
    items.Page("Stock");
    items.Group("##74Stock", {PartStockItem, 3015, TrimStockItem});
    items.Group("Tolerance", {TolerancesItem});
    items.EndPage();
    items.Page("Corners");
    items.Group("Feed Adjustment on Arcs", {CircularFeedItem});
    items.EndPage();
    items.Page("Containment");
    items.Group("##20Blank", {TrimByItem, 4122});
    items.Group("Reference Tool", {RefToolItem});
    items.Group("Overlap", {OverlapItem});
    items.EndPage();
    items.Page("Tool Axis Control");
    // The collision check stands beside the tilt because its visibility follows the tilt type.
    items.Group("Tool Axis", {ToolAxisTiltItem, CollisionCheckItem});
    items.EndPage();
    items.Page("More");
    items.Clearance("##27Clearance");
    items.Group("Lower Limit Plane", {4021});
    items.EndPage();
    return items.Run(*this, text);
}

} // namespace Velkor::CamUI
