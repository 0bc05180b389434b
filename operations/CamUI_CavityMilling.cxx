/*
 * Runs the cavity milling dialog on top of the planar operation: it adds one toggle and decides
 * which dependent items are visible. SetItemSensitivity works out an item's state from the cut
 * parameters, and UpdateItemSensitivity applies a given state and carries it on to linked items.
 * Both usually let the planar layer act first or act alone, and this class then corrects the
 * result. A change of the toggle enters through update, which refreshes the dialog and then the
 * tool holder rules. CuttingDialog writes the list of the sub-dialog from the current cut method.
 */
#include "operations/CamUI_CavityMilling.hxx"

#include "artisan/PlanarOperationBuilder.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "kernos/Error.hxx"
#include "machina/FeatureMillingQueries.hxx"
#include "machina/PlanarMillingQueries.hxx"
#include "milldlg/Generate.hxx"
#include "operations/CamUI_PlanarFamily.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.OperationCollection" operation that hands out a cavity milling builder.
constexpr int CavityMillingBuilderOperation = 5;
// Items whose rules the tolerant machining toggle and the dialog refresh.
constexpr int CavityTrimOptionsItem = 4127;
constexpr int CavityStepoverItem = 46;

int GenerateCavityMilling(int, void*, void* operation)
{
    return UI_PMCV_generate_tool_path(static_cast<Velkor::PARAM*>(operation));
}

// Null when the dialog's builder is not a planar operation builder. The methods below test for
// that before they use the cut parameters.
Velkor::CamBuilder::PlanarOperationBuilder* CavityBuilderOf(const CavityMilling& dialog)
{
    return ObjectAs<Velkor::CamBuilder::PlanarOperationBuilder>(dialog.GetBuilder(),
                                                                Velkor::CamBuilder::PlanarOperationBuilderClassId);
}

} // namespace

bool CavityMilling::CreateBuilder() { return CreateBuilderFromCollection(CavityMillingBuilderOperation); }

// Both the builder and its cut parameters are needed. Without either one the toggle is not created
// and the dialog is not marked as initialized here.
void CavityMilling::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
    if (!CavityBuilderOf(*this) || !cut)
        return;
    set_m_tolerantMachining(Velkor::UICOMP_toggleFactory::Create("Tolerant Machining", cut->GetTolerantMachining() != 0));
    m_tolerantMachining->set_parent_builder(cut, "tolerant_machining");
    SetInitialized(true);
}

// Answers false when the builder or the cut parameters are absent, so the rules treat that case as
// no holder check.
bool CavityMilling::ToolHolderCheck() const
{
    Velkor::CamBuilder::MillCutParameters* cut = CavityBuilderOf(*this) ? GetMillCutParameters() : nullptr;
    return cut && cut->GetUseToolHolder();
}

// Reads the cut parameters, not the toggle, so the rules depend on the value that the toggle's
// binding has put into the builder.
bool CavityMilling::TolerantMachiningOn() const
{
    Velkor::CamBuilder::MillCutParameters* cut = CavityBuilderOf(*this) ? GetMillCutParameters() : nullptr;
    return cut && cut->GetTolerantMachining() != 0;
}

LayerComponents CavityMilling::CavityComponents(int code) const
{
    return code == TolerantMachiningItem ? LayerComponents::Of({m_tolerantMachining}) : LayerComponents{};
}

int CavityMilling::GetComponentCount(int code)
{
    const LayerComponents layer = CavityComponents(code);
    // A code this class does not own goes to the planar layer. GetComponents chooses by the same
    // CavityComponents answer, so count and components agree.
    return layer.own ? layer.Count() : PlanarOperation::GetComponentCount(code);
}

void CavityMilling::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(CavityComponents(code), components, count))
        PlanarOperation::GetComponents(code, itemIndex, components, count);
}

const char* CavityMilling::AskImageForActiveChild(Velkor::OM::Object* child)
{
    // Null has to leave here: it would equal any widget that was not created, and the collision
    // branch below would then call ask_value through a null pointer.
    if (!child)
        return PlanarOperation::AskImageForActiveChild(child);
    if (child == m_tolerantMachining)
        return "cd_no_picture";
    if (child == m_blankDistance)
        return "cd_blank_distance_cm";
    if (child == m_pmopPartStock)
        return "cd_stock_side";
    if (child == m_pmopPartFloorStock)
        return "cd_stock_floor_cm";
    // This picture depends on the check's value, which is why update asks for the image again when
    // the check changes.
    if (child == GetCheckCollision())
        return GetCheckCollision()->ask_value() ? "cd_collision_check_1" : "cd_collision_check_0";
    return PlanarOperation::AskImageForActiveChild(child);
}

// Applies a state that the caller has already decided; `hide` true takes the item away. Items that
// are not in the dialog are skipped, so callers may pass codes without testing them first.
void CavityMilling::UpdateItemSensitivity(int code, bool hide)
{
    if (!IsItemPresent(code))
        return;
    if (!CavityBuilderOf(*this)) {
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "UpdateItemSensitivity: Cavity milling builder does not exist!");
        return;
    }
    switch (code) {
    // `hide` has no effect in this case.
    case TolerantMachiningItem:
        // The toggle stays as it is; what it switches follows it.
        SetDialogSensitivity();
        for (int refreshed : {static_cast<int>(GeometryItem), CavityTrimOptionsItem, static_cast<int>(TrimByItem)})
            UpdateItemSensitivity(refreshed, false);
        break;
    case UseHolderItem:
        // The collision check goes away with the holder item, and also when the holder stays but
        // its check is off: `hide` false with ToolHolderCheck false still passes true.
        UpdateItemSensitivity(CollisionCheckItem, hide || !ToolHolderCheck());
        PlanarOperation::UpdateItemSensitivity(code, hide);
        break;
    default:
        PlanarOperation::UpdateItemSensitivity(code, hide);
        break;
    }
}

// Works out the state of one item from the current parameters. In most cases the planar rule runs
// first and the lines after it override its result, so swapping them would let the planar rule
// undo the override.
void CavityMilling::SetItemSensitivity(int code)
{
    if (!IsItemPresent(code))
        return;
    Velkor::CamBuilder::PlanarOperationBuilder* builder = CavityBuilderOf(*this);
    if (!builder) {
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "SetItemSensitivity: Cavity milling builder does not exist!");
        return;
    }
    // Read once here, as several cases combine these two answers.
    const bool holder = ToolHolderCheck();
    const bool overlapAllowed = PMOP_allows_overlap_distance(m_paramObject);
    switch (code) {
    case SteepItem:
        PlanarOperation::SetItemSensitivity(code);
        // Only hides: when the query says yes, whatever the planar rule decided stays.
        if (!builder->AskQuery(Velkor::CamBuilder::PlanarOperationBuilder::QueryD))
            UpdateItemSensitivity(SteepItem, true);
        break;
    case UseHolderItem:
        PlanarOperation::SetItemSensitivity(code);
        if (!TolerantMachiningOn())
            UpdateItemSensitivity(UseHolderItem, true);
        // Minimum material is hidden here when all three conditions meet: no holder check, no
        // overlap allowed and workpiece usage 1. With usage 1 and the holder check on, this passes
        // false.
        UpdateItemSensitivity(MinimumMaterialItem, !holder && !overlapAllowed && PlanarIpwUsage(GetMillCutParameters()) == 1);
        // Must follow the line above, which may just have shown minimum material although tolerant
        // machining is off.
        HideWhatNeedsTolerantMachining();
        break;
    case CollisionCheckItem:
        // Shown only with tolerant machining and the holder check both on; if either is off, this
        // passes true and hides it.
        UpdateItemSensitivity(CollisionCheckItem, !(TolerantMachiningOn() && holder));
        break;
    case IpwUsageItem:
        PlanarOperation::SetItemSensitivity(code);
        // Only ever shows the item. When the condition fails, the state left by the planar rule
        // remains.
        if (PlanarIpwUsage(GetMillCutParameters()) == 1 && (holder || overlapAllowed))
            UpdateItemSensitivity(MinimumMaterialItem, false);
        // Overlap and steep are handled in opposite ways: allowed overlap shows the overlap item
        // and leaves steep alone, otherwise steep is hidden and overlap is left alone.
        if (overlapAllowed)
            UpdateItemSensitivity(OverlapItem, false);
        else
            UpdateItemSensitivity(SteepItem, true);
        // Last again, because the lines above can show overlap and minimum material.
        HideWhatNeedsTolerantMachining();
        break;
    default:
        PlanarOperation::SetItemSensitivity(code);
        break;
    }
}

// The operation base's in-process workpiece rule and this dialog's tool
// holder and workpiece rules show these by their own state; switched off,
// tolerant machining takes them away all the same.
void CavityMilling::HideWhatNeedsTolerantMachining()
{
    if (TolerantMachining())
        return;
    // Uses UpdateItemSensitivity to hide directly; SetItemSensitivity would work out each state
    // anew from the rules being overruled here.
    for (int code : {int(RefToolItem), int(OverlapItem), int(SteepItem), int(MinimumMaterialItem)})
        UpdateItemSensitivity(code, true);
}

void CavityMilling::SetDialogSensitivity()
{
    // The planar pass comes first so that this dialog's rules have the last word on the items
    // listed below.
    PlanarOperation::SetDialogSensitivity();
    // The order matters: the holder item also sets the collision check, and the collision check's
    // own rule, which requires tolerant machining as well, follows it.
    const int refreshed[] = {TrimByItem,    UndercutItem,       CavityStepoverItem,  CutDirectionItem,
                             UseHolderItem, CollisionCheckItem, CutVolumeItem, ShortestToolItem};
    for (int code : refreshed)
        SetItemSensitivity(code);
}

Velkor::OM::UpdateResult CavityMilling::update()
{
    if (m_tolerantMachining && m_tolerantMachining->ask_event()) {
        UpdateItemSensitivity(TolerantMachiningItem, false);
        // Repeats the holder rules after the refresh above, which ends by updating three items
        // directly, so the hiding that depends on tolerant machining is applied once more.
        SetItemSensitivity(UseHolderItem);
        UpdateImage(m_tolerantMachining);
    }
    if (GetCheckCollision() && GetCheckCollision()->ask_event())
        UpdateImage(GetCheckCollision());
    // The planar update runs whatever happened above, and its result is the one returned.
    return PlanarOperation::update();
}

void* CavityMilling::GetGenerateCallback(GenerateCallback* out)
{
    return PlanarGenerateCallback(out, GenerateCavityMilling, m_paramObject);
}

int CavityMilling::CutLevelsDialog() { return OpenCutLevelsByClassName(*this); }

int CavityMilling::CuttingDialog()
{
    static constexpr SubDialogText text{"CavityMilling Cutting dialog pool", "Cutting Parameters",
                                        "Specify Cutting Parameters", "UI_CAM_PMCV_CUTTING"};
    // Read once per opening, so every page of the list is written for the same cut method.
    const int cutMethod = CutMethod();
    PlanarSubDialogList items;
    WriteCuttingList(items, cutMethod);
    return items.Run(*this, text);
}

// Page and group titles are translated, but for the pages "Corners" and
// "More" and the group "Path Shape in Corners".
void CavityMilling::WriteCuttingList(PlanarSubDialogList& items, int cutMethod)
{
    // The same flags go to all three Cutting calls below, which differ only in the page they name.
    const Cutting_item_status_s flags = CuttingStatus(true, true, true, true, false);
    items.Page("Strategy", true);
    items.OpenGroup("Cutting");
    items.Add({CutDirectionItem, CutOrderItem});
    // Written between OpenGroup and CloseGroup, so what this call adds belongs to the "Cutting"
    // group.
    items.Cutting(*this, cutMethod, StrategyPage, flags);
    items.CloseGroup();
    items.Group("Extend Path", {4182});
    // Item 4230 is listed only for cut methods that accept multiple finish passes. It comes after
    // the "Extend Path" group has been closed.
    if (PMOP_has_cut_method_valid_for_mult_finish_passes(cutMethod))
        items.Add(4230);
    items.OpenGroup("##05Blank");
    items.Add(22);
    // These two items join the blank group only when blank overhang applies; item 22 is there in
    // either case.
    if (CAM_apply_blank_overhang())
        items.Add({4147, 4227});
    items.CloseGroup();
    items.EndPage();
    items.Page("##57Stock", true);
    items.Group("##58Stock", {PartStockItem, 21, 3015, 36});
    items.Add(1000);
    items.Group("Tolerance", {18});
    items.EndPage();
    items.CornersPage({FilletingItem});
    items.Page("Connections", true);
    items.Group("Cut Order", {39});
    items.Cutting(*this, cutMethod, ConnectionsPage, flags);
    items.EndPage();
    // The four items that HideWhatNeedsTolerantMachining takes away are all listed on this page.
    // They are written whatever the toggle says, since visibility is decided later by the
    // sensitivity rules.
    items.Page("Containment", true);
    items.Group("##06Blank", {TrimByItem, IpwUsageItem, MinimumMaterialItem});
    items.Group("Collision Checking", {UseHolderItem, CollisionCheckItem, CutVolumeItem});
    items.Add(4231);
    items.Group("Reference Tool", {RefToolItem, OverlapItem});
    items.Group("Steep", {SteepItem});
    items.EndPage();
    items.Page("More");
    items.Cutting(*this, cutMethod, MorePage, flags);
    items.Group("Undercut", {UndercutItem});
    items.Group("Lower Limit Plane", {4021});
    items.EndPage();
}

} // namespace Velkor::CamUI
