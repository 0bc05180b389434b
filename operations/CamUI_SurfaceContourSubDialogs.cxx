// The surface-contour dialog's sub-dialogs: "Cutting Parameters", "Machine
// Control" and "Cleanup Geometry" (item lists of this class on the same
// builder), the non-cutting moves, and the operation's generation callback.
#include <initializer_list>

#include "artisan/GeometryBuilders.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "contora/DriveMethod.hxx"
#include "contora/SurfaceContourCalls.hxx"
#include "artisan/ToolPathEditor.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_NestedDialog.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "kernos/Error.hxx"
#include "machina/PlanarQueries.hxx"
#include "navis/Wizard.hxx"
#include "operations/CamUI_CuttingPages.hxx"
#include "operations/CamUI_SurfaceContour.hxx"

namespace Velkor::CamUI {

namespace {

// Builds the sub-dialogs of the surface-contour dialog as lists of item codes and runs them on the
// same dialog object. For the cutting parameters, CuttingDialog() checks that builder and
// operation exist, AskCuttingListFacts() gathers what the layout depends on, and
// WriteCuttingList() turns those facts into pages, groups and items. The shorter lists are written
// directly from fixed codes. The non-cutting moves are a dialog of their own, opened only on a
// committed builder, and the generation callback hands the host a function with its client data.
constexpr int SdStreamlineType = 35;
constexpr int SdBoundaryType = 40;
constexpr int SdToolPathType = 50;
constexpr int SdSpiralType = 60;
constexpr int SdRadialType = 70;
constexpr int SdAreaMillingType = 100;
constexpr int SdTextType = 110;
constexpr int SdContourProfileType = 120;
constexpr int SdBladeRoughType = 130;
constexpr int SdHubFinishType = 140;
constexpr int SdBladeFinishType = 150;
constexpr int SdBlendFinishType = 160;
constexpr int SdFlowCut = 10;
constexpr int SdFixedTextSubtype = 210;
constexpr int SdVariableSubtype = 211;
constexpr int SdPartGeometryType = 3000;

// A plain membership test, true at the first match and false for an empty list. WriteCuttingList()
// uses it with operation type codes, not with cut patterns.
bool SdPatternIn(int pattern, std::initializer_list<int> patterns)
{
    for (int each : patterns)
        if (each == pattern)
            return true;
    return false;
}

// Both ends belong to the range: 11 to 18 accepts 11 and 18 themselves.
bool SdPatternBetween(int pattern, int first, int last) { return pattern >= first && pattern <= last; }

// Adapts the generator to the host's callback form. Only clientData is used, and it must be the
// object that GetGenerateCallback() put in the same record.
int SdScGenerate(int, void*, void* clientData) { return UI_SCOP__generate_tool_path(clientData); }

} // namespace

// Decides the layout from the facts alone and asks no builder, so equal facts give an equal list.
// Pages hold groups and groups hold items, and each one opened must be closed before the next
// begins. The order of the calls is the order in the dialog.
void SurfaceContour::WriteCuttingList(const CuttingListFacts& f, ItemListWriter& list)
{
    CuttingPages pages(list);
    const int ch = f.typeCode;
    const bool flowCut = f.flowCut == SdFlowCut;
    // Strategy.
    if (ch != SdStreamlineType && ch != SdBladeFinishType && ch != SdBlendFinishType) {
        pages.OpenPage("Strategy");
        pages.OpenGroup("Cut Direction");
        // The type is tested before the flow cut, so only one cut-direction item can enter the
        // group.
        if (SdPatternIn(ch, {SdBoundaryType, SdSpiralType, SdRadialType, SdAreaMillingType, SdContourProfileType}))
            pages.Add(CutDirectionItem);
        else if (flowCut)
            pages.Add(FlowCutDirectionItem);
        // At pattern 2 a boundary drive gets the cut angle, at 12 the pocket direction, and at 5
        // neither. The area-milling test below differs in one code: pattern 7 has an angle there
        // but not here.
        if (ch == SdBoundaryType && f.hasDriveMethod) {
            if (SdPatternBetween(f.cutPattern, 1, 3) || f.cutPattern == 8)
                pages.Add(BoundaryCutAngleItem);
            else if (f.cutPattern == 4 || SdPatternBetween(f.cutPattern, 11, 18))
                pages.Add(BoundaryPocketDirectionItem);
        }
        if (ch == SdAreaMillingType && f.hasDriveMethod) {
            if (SdPatternBetween(f.cutPattern, 1, 3) || f.cutPattern == 7 || f.cutPattern == 8)
                pages.Add(AreaCutAngleItem);
            else if (f.cutPattern == 4 || SdPatternBetween(f.cutPattern, 11, 18))
                pages.Add(AreaPocketDirectionItem);
        }
        pages.CloseGroup();
        // This subtype puts the tool-axis change item under Strategy, while the variable subtype
        // gets it on the Tool Axis Control page. As the subtypes exclude each other, the item is
        // listed at most once.
        if (f.subtype == SdFixedTextSubtype) {
            if (ch == SdTextType) {
                pages.Group("Text Depth", {TextDepthItem});
                pages.OpenGroup("Extend Path");
                pages.Add(ExtendAtEdgesItem);
            } else {
                pages.OpenGroup("Extend Path");
                pages.Add({ToolAxisChangeItem, ExtendAtEdgesItem});
                if (ch != SdContourProfileType && !flowCut)
                    pages.Add(RollOverEdgesItem);
            }
            pages.CloseGroup();
        } else if (ch != SdContourProfileType && ch != SdBladeRoughType && ch != SdHubFinishType) {
            pages.OpenGroup("Extend Path");
            if (!flowCut)
                pages.Add(RollOverEdgesItem);
            pages.CloseGroup();
        } else if (ch == SdBladeRoughType || ch == SdHubFinishType) {
            pages.Group("Path Smoothing", {PathSmoothingItem});
        }
        pages.ClosePage();
    }
    // Multiple passes.
    if (!f.multiBlade) {
        pages.OpenPage("Multiple Passes");
        // For other subtypes no item is added to this page.
        if (f.subtype == SdVariableSubtype || f.subtype == SdFixedTextSubtype) {
            if (ch == SdContourProfileType)
                pages.Add(MultiplePassesItem);
            else
                pages.Group("Multiple Depths", {PartStockOffsetItem, MultiDepthItem});
        }
        pages.ClosePage();
    }
    // Stock.
    pages.OpenPage("Stock");
    pages.OpenUntranslatedGroup("##71Stock");
    if (ch == SdContourProfileType)
        pages.Add(ContourStockItem);
    // The variable subtype takes the part stock only with a drive method, outside multi-blade work
    // and not for a contour profile. The other subtype takes it unconditionally, so a contour
    // profile there has this item besides its own stock item.
    if ((f.subtype == SdVariableSubtype && ch != SdContourProfileType && f.hasDriveMethod && !f.multiBlade) ||
        f.subtype == SdFixedTextSubtype)
        pages.Add(PartStockItem);
    if (ch == SdBladeRoughType)
        pages.Add(BlankStockItem);
    if (!f.multiBlade)
        pages.Add(3015);
    if (f.multiBlade) {
        // Hub and blend finishing leave the shroud out: type 140 lists blade and hub stock, type
        // 150 lists all three.
        if (ch != SdHubFinishType && ch != SdBlendFinishType)
            pages.Add(ShroudStockItem);
        pages.Add({BladeStockItem, HubStockItem});
    }
    if (flowCut || ch == SdAreaMillingType)
        pages.Add(TrimStockItem);
    pages.CloseGroup();
    pages.OpenGroup("Tolerance");
    pages.Add(TolerancesItem);
    if (flowCut || ch == SdAreaMillingType)
        pages.Add({TrimIntolItem, TrimOutolItem});
    pages.CloseGroup();
    pages.ClosePage();
    // Corners.
    if (ch == SdBoundaryType || ch == SdAreaMillingType) {
        pages.OpenPage("Corners");
        pages.Group("Path Shape in Corners", {FilletingItem, BoundaryCornerControlItem});
        pages.Group("Feed Adjustment on Arcs", {CircularFeedItem});
        pages.Group("Feed Slowdown in Corners", {SlowdownsItem, CornerAnglesItem});
        pages.ClosePage();
    }
    // Clearances.
    pages.OpenPage("Clearances");
    if (!f.multiBlade) {
        pages.OpenGroup("Check Geometry");
        if (!flowCut || f.checkGeometry)
            pages.Add(WhenGougingItem);
        pages.Add(CheckSafeClearanceItem);
        if (f.checkGeometry)
            pages.Add(IncludeBodiesItem);
        pages.CloseGroup();
    }
    pages.OpenGroup("Part Geometry");
    pages.Add(HolderClearanceItem);
    if (f.shankNeckClearance)
        pages.Add({ShankClearanceItem, NeckClearanceItem});
    pages.CloseGroup();
    pages.ClosePage();
    // Containment.
    if (f.multiBlade) {
        pages.OpenPage("Containment");
        if (ch == SdBladeRoughType) {
            pages.OpenUntranslatedGroup("##19Blank");
            pages.Add({IpwUsageItem, MergeDistanceItem, MinCutLengthItem, MinimumMaterialItem});
            pages.CloseGroup();
        }
        pages.Group("Collision Checking", {UseHolderItem});
        pages.ClosePage();
    } else if (ch != SdToolPathType && (f.blankActive || ch == SdContourProfileType || flowCut || ch == SdAreaMillingType)) {
        pages.OpenPage("Containment");
        if (f.blankActive) {
            pages.OpenUntranslatedGroup("##18Blank");
            pages.Add({IpwUsageItem, ApplyLastPassItem, MergeDistanceItem, MinCutLengthItem, MinimumMaterialItem,
                       MinimizeNonCutItem});
            pages.CloseGroup();
        }
        if (ch == SdContourProfileType || flowCut || ch == SdAreaMillingType) {
            pages.OpenGroup("Collision Checking");
            // One place in the group depends on the type: a contour profile gets the collision
            // check, the flow cut and area milling get the IPW item.
            pages.Add({UseHolderItem, ch == SdContourProfileType ? CollisionCheckItem : UseIpwItem});
            pages.CloseGroup();
            pages.OpenGroup("Uncut Corners");
            if (flowCut)
                pages.Add(CornerFindingItem);
            pages.CloseGroup();
        }
        pages.ClosePage();
    }
    // Tool axis control.
    if (f.subtype == SdVariableSubtype) {
        pages.OpenPage("Tool Axis Control");
        pages.OpenGroup("Max Angle Change");
        pages.Add(ToolAxisChangeItem);
        if (f.multiBlade)
            pages.Add(MaxBladeRollItem);
        pages.CloseGroup();
        if (f.multiBlade)
            pages.Group("Tool Axis Smoothing", {AxisSmoothingItem});
        if (ch == SdBladeRoughType || ch == SdHubFinishType)
            pages.Group("Fixed Axis Orientation Point", {FromLeadingEdgeItem, FromTrailingEdgeItem});
        pages.ClosePage();
    }
    // More.
    pages.OpenPage("More");
    pages.OpenUntranslatedGroup("##03Cut Step");
    pages.Add(MaxStepItem);
    pages.CloseGroup();
    // Ramping and cleanup are left out for the variable subtype and for flow cuts. The cleanup
    // test is the narrower one: type 35 or 110 gets ramping but no cleanup, and 160 gets both.
    if (f.subtype != SdVariableSubtype && !flowCut) {
        if (ch != SdBladeRoughType && ch != SdHubFinishType && ch != SdBladeFinishType)
            pages.Group("Ramping", {RampingItem});
        if (ch != SdStreamlineType && ch != SdTextType && ch != SdBladeRoughType && ch != SdHubFinishType &&
            ch != SdBladeFinishType) {
            pages.OpenCollapsedGroup("Cleanup");
            pages.Add(CleanupGeometryItem);
            pages.CloseGroup();
        }
    }
    pages.ClosePage();
}

// Takes a snapshot of builder, operation and drive method for the layout. The builder is used
// unchecked, so the caller must have made sure of it, as CuttingDialog() does; a missing operation
// is tolerated.
SurfaceContour::CuttingListFacts SurfaceContour::AskCuttingListFacts() const
{
    Velkor::CamBuilder::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
    Velkor::SCOPR* operation = SurfaceContourOperation(m_paramObject);
    CuttingListFacts facts;
    facts.typeCode = TypeCode();
    facts.flowCut = builder->GetFlowCutCode();
    facts.subtype = Subtype();
    Velkor::DPM* driveMethod = operation ? SCOPR_ask_dpm(operation) : nullptr;
    facts.hasDriveMethod = driveMethod != nullptr;
    // Without a drive method the operation counts as not multi-blade and its pattern is 0, which
    // matches none of the pattern tests in the layout.
    facts.multiBlade = driveMethod && IsMultiBlade();
    facts.cutPattern = driveMethod ? DPM_ask_cut_pattern(driveMethod) : 0;
    Velkor::CamBuilder::Geometry* part = builder->GetGeometry(SdPartGeometryType);
    facts.checkGeometry = part && part->HasGeometry();
    facts.shankNeckClearance = CAM_env_shank_neck_clearance();
    facts.blankActive = operation && SCOPR__isBsfActive(operation);
    return facts;
}

// The list is written whole before any record is made, and the records are
// sized from it; a list longer than the host's cutting records is refused.
int SurfaceContour::CuttingDialog()
{
    // This must come before AskCuttingListFacts(), which uses the builder at once. The caller gets
    // -3 here and for a list that is too long, otherwise the result of the sub-dialog.
    if (!m_paramObject || !GetSurfaceContourBuilder() || !SurfaceContourOperation(m_paramObject))
        return -3;
    ItemListWriter list;
    WriteCuttingList(AskCuttingListFacts(), list);
    if (list.Count() > MaxCuttingItems) {
        // The assertion is raised only at a positive checking level; the list is refused at the
        // other levels too, just without it.
        if (MACH__checking_level > 0)
            ERROR_assertion_failed(__FILE__, __LINE__, "count <= MAX_CUTTING_ITEMS");
        return -3;
    }
    return list.RunSubDialog(*this, "Surface Contour Cutting dialog pool", "Cutting Parameters",
                             "Specify cutting parameters", nullptr);
}

int SurfaceContour::MachineControlDialog()
{
    ItemListWriter list;
    // The casts bring the named items to the type of the plain numbers, since a braced list in a
    // loop needs a single type. The sequence here is the sequence of the items.
    for (int code : {3021, 2009, 2010, int(OutputContactItem), 2025})
        list.Add(code);
    return list.RunSubDialog(*this, "Surface Contour Machine Control pool", "Machine Control",
                             "Specify machine control parameters", "UI_CAM_SC_MACHINE_CONTROL");
}

// Lists the settings before the output and the automatic saving. The result of the sub-dialog is
// dropped; the events of its fields reach update() and UpdateCleanup(), because the items belong
// to this class.
void SurfaceContour::OpenCleanupGeometry()
{
    ItemListWriter list;
    for (int code : {int(CleanupSettingsItem), 1000, int(CleanupOutputItem), 1000, int(AutoSaveCleanupItem)})
        list.Add(code);
    list.RunSubDialog(*this, "Surface Contour Cleanup pool", "Cleanup Geometry", "Specify Cleanup Geometry Parameters",
                      nullptr);
}

// The moves dialog edits the builder's own non-cutting builder, so pending changes are committed
// first. If the commit is refused, the report is all that happens: no dialog opens and nothing is
// rebuilt. Afterwards the rebuild picks up what was changed there. The builder must exist, which
// update() checks before the call.
void SurfaceContour::OpenNonCuttingMoves()
{
    Velkor::CamBuilder::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
    if (!AcceptedOrReported(this, CommitWithoutValidation(builder)))
        return;
    EditNamedDialog(this, "Velkor::CamUI::NcmSc", builder->GetNonCuttingBuilder());
    RebuildDialog();
}

// The object is created with the dialog's memory pool on each call, even when out is null, and is
// also the return value. A caller that passes out finds the same pointer there as client data,
// paired with the function that expects it.
void* SurfaceContour::GetGenerateCallback(GenerateCallback* out)
{
    UI_PARAM_s* ui = UI_CAM_create_ui_obj(m_paramObject, GetMemoryPool());
    if (out) {
        out->clientData = ui;
        out->function = &SdScGenerate;
    }
    return ui;
}

} // namespace Velkor::CamUI
