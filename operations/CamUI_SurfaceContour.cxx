/*
 * Builds the panels of the surface-contour dialog and answers the dialog's questions about them:
 * what an item places, when it shows or refreshes, and which picture goes with the focused widget.
 * Setup creates panels for the items present in the dialog, each bound to a sub-builder of the one
 * surface-contour builder, and keeps them in the members that the later queries read. From then on
 * everything is keyed by item code, and a code passes through the layers of this class in a fixed
 * order before the milling base class gets it. Counting and fetching components must walk those
 * layers alike. Refreshing needs the builder to exist, so it follows setup.
 */
#include "operations/CamUI_SurfaceContour.hxx"

#include <initializer_list>

#include "artisan/BladeToolAxisBuilders.hxx"
#include "artisan/Builder.hxx"
#include "artisan/DmSurfBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/MillingPanelBuilders.hxx"
#include "artisan/ProfileCurveBuilders.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "artisan/ToolAxisBuilders.hxx"
#include "artisan/UserExitBuilders.hxx"
#include "cutting/CamUI_CornerFindingOptions.hxx"
#include "cutting/CamUI_CutAngle.hxx"
#include "cutting/CamUI_CutPattern.hxx"
#include "cutting/CamUI_InOutTolerance.hxx"
#include "cutting/CamUI_MultiplePasses.hxx"
#include "drive/CamUI_AreaMilling.hxx"
#include "drive/CamUI_DmAmAddPassesCi.hxx"
#include "drive/CamUI_DmAmCutPatternCenterCi.hxx"
#include "drive/CamUI_DmAmCutRegionParmsCi.hxx"
#include "drive/CamUI_DmAmCutRegionStartCi.hxx"
#include "drive/CamUI_DmAmMoreParmsCi.hxx"
#include "drive/CamUI_DmAmPocketDirCi.hxx"
#include "drive/CamUI_DmAmProfilePassCi.hxx"
#include "drive/CamUI_DmAmRegionConCi.hxx"
#include "drive/CamUI_DmAmSteepContainCi.hxx"
#include "drive/CamUI_DmCmDisplayPreviewCi.hxx"
#include "drive/CamUI_DmCmEndCutCi.hxx"
#include "drive/CamUI_DmCmFloorWallStockCi.hxx"
#include "drive/CamUI_DmCmFollowWallBottomCi.hxx"
#include "drive/CamUI_DmCmStartCutCi.hxx"
#include "drive/CamUI_DmCurveCutRangeCi.hxx"
#include "drive/CamUI_DmCurveCutStepCi.hxx"
#include "drive/CamUI_DmRadBandCi.hxx"
#include "drive/CamUI_DmRadTraverseDirCi.hxx"
#include "drive/CamUI_DmSpiralCenterCi.hxx"
#include "drive/CamUI_DmSpiralLimitCi.hxx"
#include "drive/CamUI_DmSurfCutAreaCi.hxx"
#include "drive/CamUI_DmSurfCutStepCi.hxx"
#include "drive/CamUI_DmSurfDispContactCi.hxx"
#include "drive/CamUI_DmSurfDriveGougeCi.hxx"
#include "drive/CamUI_DmSurfDriveStockCi.hxx"
#include "drive/CamUI_DmSurfSelectCutDirCi.hxx"
#include "drive/CamUI_DmSurfToolPosCi.hxx"
#include "drive/CamUI_DmUserExitCi.hxx"
#include "drive/CamUI_DmUserParmsCi.hxx"
#include "drive/CamUI_FlipMaterialCi.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"
#include "drive/CamUI_ToolAxisAdvancedCi.hxx"
#include "drive/CamUI_ToolAxisFixed.hxx"
#include "drive/CamUI_ToolAxisVariable.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "kernos/Error.hxx"
#include "machina/Operation.hxx"
#include "operations/CamUI_SurfaceContourJournal.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.OperationCollection" operation that hands out a surface-contour builder.
constexpr int SurfaceContourBuilderOperation = 3;

// IsOwnItem searches this list, and a code missing from it goes to the base class even when its
// panel exists. A new code needs its creation, its entry here and its case in PanelOf.
// SurfaceCutDirectionItem is the exception: it has no case in PanelOf because it places two
// panels, which PanelComponents answers itself.
constexpr int OwnSurfaceContourItems[] = {
    SurfaceContour::AreaCutPatternItem,       SurfaceContour::AreaCutAngleItem,
    SurfaceContour::AreaPocketDirectionItem,  SurfaceContour::AreaAdditionalPassesItem,
    SurfaceContour::AreaMoreParametersItem,   SurfaceContour::AreaCutRegionsItem,
    SurfaceContour::AreaCutRegionStartItem,   SurfaceContour::AreaSteepContainmentItem,
    SurfaceContour::AreaRegionConnectionItem, SurfaceContour::AreaFinishPassItem,
    SurfaceContour::AreaPatternCenterItem,    SurfaceContour::TolerancesItem,
    SurfaceContour::MultiplePassesItem,       SurfaceContour::ToolAxisItem,
    SurfaceContour::SurfaceCutAreaItem,
    SurfaceContour::SurfaceCutDirectionItem,  SurfaceContour::SurfaceOffsetItem,
    SurfaceContour::SurfaceToolPositionItem,  SurfaceContour::SurfaceCutStepItem,
    SurfaceContour::SurfaceGougeItem,         SurfaceContour::SurfaceContactPointsItem,
    SurfaceContour::CornerFindingItem,
};

// The fixed-axis surface-contour operation types; a flow-cut operation
// (flow-cut code 10) keeps one tool axis too.
constexpr int FixedAxisOperationTypes[] = {200, 210};
constexpr int FlowCutCode = 10;

// The tool-axis builder of the operation that "CAM.SurfaceContourBuilder" hands out, or null.
template <class Builder>
Builder* HandedOutToolAxis(Velkor::CamBuilder::SurfaceContourBuilder* builder, int operation)
{
    Velkor::OM::tag_t axis = 0;
    // A refusal hands out no tag, and the caller gets null.
    static_cast<void>(Journalled(SurfaceContourInterface)->Call(operation, {OM_ask_object_tag(builder), &axis}));
    // The cast is not checked at run time, so the Builder type a caller names has to match the
    // operation code it passes. A tag still at zero gives null without a lookup.
    return static_cast<Builder*>(axis ? OM_ask_object_of_tag(axis) : nullptr);
}

// These codes also belong to IsOwnItem, but their panels are found by ProfileCurvePanelOf. The two
// have to stay in step: each code here has its case there.
constexpr int ProfileCurveItems[] = {
    SurfaceContour::CurveCutRangeItem, SurfaceContour::CurveCutStepItem,  SurfaceContour::SpiralCenterItem,
    SurfaceContour::SpiralLimitItem,   SurfaceContour::RadialBandItem,    SurfaceContour::RadialDirectionItem,
    SurfaceContour::ContourStartItem,  SurfaceContour::ContourEndItem,    SurfaceContour::ContourStockItem,
    SurfaceContour::ContourDisplayItem, SurfaceContour::ContourWallBottomItem, SurfaceContour::UserExitItem,
    SurfaceContour::UserParmsItem,
};

// The area cut angle serves the parallel patterns (1 to 3, 7, 8).
bool TakesAreaCutAngle(int pattern) { return CutPatternIn(pattern, 1, 3) || pattern == 7 || pattern == 8; }

} // namespace

// Narrows the dialog's general builder by class id. Setup and SetItemSensitivity test the result
// for null and stop there, so what runs below them uses it without a further test.
Velkor::CamBuilder::SurfaceContourBuilder* SurfaceContour::GetSurfaceContourBuilder() const
{
    Velkor::JAX_BUILDER* builder = GetBuilder();
    return ObjectAs<Velkor::CamBuilder::SurfaceContourBuilder>(builder,
                                                               Velkor::CamBuilder::SurfaceContourBuilderClassId);
}

bool SurfaceContour::CreateBuilder() { return CreateBuilderFromCollection(SurfaceContourBuilderOperation); }

// Creates the panels once the builder and the operation are both there. Without either it returns
// before anything is made, and the dialog is not marked initialized. The creation steps test
// IsItemPresent, so the item list has to be settled before this runs.
void SurfaceContour::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
    if (!builder || !m_paramObject)
        return;
    Velkor::CamBuilder::CutParameters* cut = builder->GetCutParameters();
    // The tolerance panel is made whether or not its item is present. With no cut parameters the
    // factory receives a null tolerance builder.
    set_m_tolInOut(InOutToleranceFactory::Create(cut ? cut->GetTolerances() : nullptr, "cd_intol", "cd_outol"));
    CreateOwnWidgets(builder);
    CreateDrivePanels(builder);
    CreateBladePanels(builder);
    CreateAreaMillingPanels(builder);
    CreateStepoversAndPatterns(builder);
    CreateCutWidgets(builder);
    CreateSurfaceAreaPanels(builder);
    CreateProfileCurvePanels(builder);
    CreateBoundaryPanels(builder);
    CreateFlowPanels(builder);
    CreateBoundaryCornerControl(builder);
    // Corner finding needs the milling kind of cut parameters, so the general object fetched above
    // is narrowed by class id before the factory gets it.
    if (IsItemPresent(CornerFindingItem))
        set_m_flowCornerOptions(CornerFindingOptionsFactory::Create(
            ObjectAs<Velkor::CamBuilder::MillCutParameters>(cut, Velkor::CamBuilder::MillCutParametersClassId)));
    // The multiple passes hang on the same sub-builder that feeds the contour-profile panels, not
    // on the cut parameters.
    if (IsItemPresent(MultiplePassesItem))
        set_m_multiplePasses(MultiplePassesFactory::Create(builder->GetDmCmBuilder()->GetMultiplePassesBuilder()));
    if (IsItemPresent(ToolAxisItem))
        CreateToolAxisPanel(builder);
    // The angles the dialog opens with become the accepted ones, as a value refused later is put
    // back to the last accepted one. This has to be in place before the first event.
    TakeAcceptedAngles();
    // Set last, so that the mark stands only for a dialog whose panels have all been through
    // creation.
    SetInitialized(true);
}

// A multi-blade drive method has the blade tool axis.
void SurfaceContour::CreateToolAxisPanel(Velkor::CamBuilder::SurfaceContourBuilder* builder)
{
    // The three branches exclude each other, so one tool-axis member is set per setup, and their
    // order decides. Type 210 gets the fixed panel whatever its drive method; another type with
    // flow-cut code 10 gets it too. The blade question is asked only after both of these have
    // failed.
    if (IsOneOf(OPR_ask_type(m_paramObject), FixedAxisOperationTypes) || builder->GetFlowCutCode() == FlowCutCode) {
        set_m_toolAxisFixed(ToolAxisFixedFactory::Create(HandedOutToolAxis<Velkor::CamBuilder::ToolAxisFixedBuilder>(
            builder, AskToolAxisFixedOperation)));
        return;
    }
    // An operation that is not a surface contour gives null here and falls through to the variable
    // tool axis, as does one whose drive method has no blade tool axis.
    if (Velkor::SCOPR* operation = SurfaceContourOperation(m_paramObject);
        operation && SCOPR_uses_blade_tool_axis(operation)) {
        set_m_toolAxisAdvanced(ToolAxisAdvancedCiFactory::Create(builder->GetToolAxisAdvanced()));
        return;
    }
    // The remaining operations take the variable axis. Its builder is asked for through the
    // journalled call, like the fixed one, whereas the blade axis comes straight from the
    // surface-contour builder.
    set_m_toolAxisVariable(ToolAxisVariableFactory::Create(HandedOutToolAxis<Velkor::CamBuilder::ToolAxisVariable>(
        builder, AskToolAxisVariableOperation)));
}

// Creates the surface-area drive panels. Most factories take the operation as well as the surface
// builder; the two panels of the cut direction take only a sub-builder of their own.
void SurfaceContour::CreateSurfaceAreaPanels(Velkor::CamBuilder::SurfaceContourBuilder* builder)
{
    Velkor::CamBuilder::DmSurfBuilder* surface = builder->GetDmSurfBuilder();
    if (IsItemPresent(SurfaceOffsetItem))
        set_m_dmSurfDriveStk(DmSurfDriveStockCiFactory::Create(m_paramObject, surface));
    if (IsItemPresent(SurfaceToolPositionItem))
        set_m_dmSurfToolPos(DmSurfToolPosCiFactory::Create(m_paramObject, surface));
    // One item stands for two panels, the cut direction and the material flip. They are created
    // together because PanelComponents places them together and SetItemSensitivity refreshes them
    // together.
    if (IsItemPresent(SurfaceCutDirectionItem)) {
        set_m_dmSurfCutDirection(DmSurfSelectCutDirCiFactory::Create(surface->GetSurfCutDirCiBuilder()));
        set_m_flipMaterial(FlipMaterialCiFactory::Create(surface->GetFlipMaterialCiBuilder()));
    }
    if (IsItemPresent(SurfaceCutAreaItem))
        set_m_dmSurfCutArea(DmSurfCutAreaCiFactory::Create(m_paramObject, surface));
    if (IsItemPresent(SurfaceCutStepItem))
        set_m_dmSurfCutStep(DmSurfCutStepCiFactory::Create(m_paramObject, surface));
    if (IsItemPresent(SurfaceGougeItem))
        set_m_dmSurfGouge(DmSurfDriveGougeCiFactory::Create(m_paramObject, surface));
    if (IsItemPresent(SurfaceContactPointsItem))
        set_m_dmSurfDispPt(DmSurfDispContactCiFactory::Create(m_paramObject, surface));
}

// Creates the area-milling panels. The cut pattern and the cut angle bind to sub-builders of the
// area-milling builder, while the other panels take that builder whole.
void SurfaceContour::CreateAreaMillingPanels(Velkor::CamBuilder::SurfaceContourBuilder* builder)
{
    Velkor::CamBuilder::DmAmBuilder* areaMilling = builder->GetDmAmBuilder();
    if (IsItemPresent(AreaCutPatternItem))
        set_m_amCutPattern(CutPatternFactory::Create(areaMilling->GetCutPatternBuilder()));
    if (IsItemPresent(AreaCutAngleItem)) {
        set_m_amCutAngle(CutAngleFactory::Create(areaMilling->GetCutAngleBuilder(), "Cut Angle"));
        // All five options are switched on at creation. ShowAreaCutAngle does the same again each
        // time it shows the panel.
        if (m_amCutAngle)
            m_amCutAngle->SetOptionVisibility(true, true, true, true, true);
    }
    if (IsItemPresent(AreaPocketDirectionItem))
        set_m_amPocketDirection(DmAmPocketDirCiFactory::Create(areaMilling));
    if (IsItemPresent(AreaAdditionalPassesItem))
        set_m_amAdditionalPasses(DmAmAddPassesCiFactory::Create(areaMilling));
    if (IsItemPresent(AreaMoreParametersItem))
        set_m_amMoreParms(DmAmMoreParmsCiFactory::Create(areaMilling));
    if (IsItemPresent(AreaCutRegionsItem))
        set_m_amCutRegionParms(DmAmCutRegionParmsCiFactory::Create(areaMilling));
    if (IsItemPresent(AreaCutRegionStartItem))
        set_m_amCutRegionStart(DmAmCutRegionStartCiFactory::Create(areaMilling));
    if (IsItemPresent(AreaSteepContainmentItem))
        set_m_amSteepContainment(DmAmSteepContainCiFactory::Create(areaMilling));
    if (IsItemPresent(AreaPatternCenterItem))
        set_m_amCutPatternCenter(DmAmCutPatternCenterCiFactory::Create(areaMilling));
    if (IsItemPresent(AreaRegionConnectionItem))
        set_m_amRegionCon(DmAmRegionConCiFactory::Create(areaMilling));
    if (IsItemPresent(AreaFinishPassItem))
        set_m_amProfilePassCi(DmAmProfilePassCiFactory::Create(areaMilling));
}

// Covers the items whose panels PanelOf or PanelComponents can name here, together with the
// boundary and flow-cut items. Drive-panel and blade items are not included; they have predicates
// of their own, which callers have to ask separately.
bool SurfaceContour::IsOwnItem(int code) const
{
    return IsOneOf(code, OwnSurfaceContourItems) || IsOneOf(code, ProfileCurveItems) || IsBoundaryFlowItem(code);
}

// Maps an item code to its single panel. A code without a case is offered to the boundary and
// flow-cut panels first and to the curve, spiral, radial and contour ones last, so null comes back
// when none of them knows it. Null also stands for a known item whose panel was not created.
Velkor::UICOMP* SurfaceContour::PanelOf(int code) const
{
    switch (code) {
    case AreaCutPatternItem: return m_amCutPattern;
    case AreaCutAngleItem: return m_amCutAngle;
    case AreaPocketDirectionItem: return m_amPocketDirection;
    case AreaAdditionalPassesItem: return m_amAdditionalPasses;
    case AreaMoreParametersItem: return m_amMoreParms;
    case AreaCutRegionsItem: return m_amCutRegionParms;
    case AreaCutRegionStartItem: return m_amCutRegionStart;
    case AreaSteepContainmentItem: return m_amSteepContainment;
    case AreaRegionConnectionItem: return m_amRegionCon;
    case AreaFinishPassItem: return m_amProfilePassCi;
    case AreaPatternCenterItem: return m_amCutPatternCenter;
    case TolerancesItem: return m_tolInOut;
    case MultiplePassesItem: return m_multiplePasses;
    // Item 59 is shared by three panel types, of which CreateToolAxisPanel makes one. The advanced
    // panel is tried first, then the fixed one, and the variable one is the fallback, which may
    // itself be null. The casts give both arms of the conditional a common type.
    case ToolAxisItem:
        if (m_toolAxisAdvanced)
            return m_toolAxisAdvanced;
        return m_toolAxisFixed ? static_cast<Velkor::UICOMP*>(m_toolAxisFixed)
                               : static_cast<Velkor::UICOMP*>(m_toolAxisVariable);
    case SurfaceCutAreaItem: return m_dmSurfCutArea;
    case SurfaceOffsetItem: return m_dmSurfDriveStk;
    case SurfaceToolPositionItem: return m_dmSurfToolPos;
    case SurfaceCutStepItem: return m_dmSurfCutStep;
    case SurfaceGougeItem: return m_dmSurfGouge;
    case SurfaceContactPointsItem: return m_dmSurfDispPt;
    case CornerFindingItem: return m_flowCornerOptions;
    default:
        if (Velkor::UICOMP* panel = BoundaryFlowPanelOf(code))
            return panel;
        return ProfileCurvePanelOf(code);
    }
}

// Finds what an item places when OwnComponents has not claimed it. The two-panel cut direction has
// to be caught before the general answer at the end, which can name only one panel. A code that no
// group claims yields an empty layer that is not marked own, and that sends the callers on to the
// base class.
LayerComponents SurfaceContour::PanelComponents(int code) const
{
    if (code == SurfaceCutDirectionItem)
        return LayerComponents::Of({m_dmSurfCutDirection, m_flipMaterial});
    if (IsDrivePanelItem(code))
        return DrivePanelComponents(code);
    if (IsBladeItem(code))
        return BladeComponents(code);
    return IsOwnItem(code) ? LayerComponents::Of({PanelOf(code)}) : LayerComponents{};
}

// Counts by the same order that GetComponents follows: base alias, own widgets, panels, base
// class. A change of order in one has to be made in the other, or the count no longer fits the
// components handed out.
int SurfaceContour::GetComponentCount(int code)
{
    // A nonzero answer means the code stands in for an item of the base class, which is then asked
    // under its own code. Zero means there is no such alias.
    if (const int base = BaseItemOf(code))
        return MillOperation::GetComponentCount(base);
    LayerComponents layer = OwnComponents(code);
    if (!layer.own)
        layer = PanelComponents(code);
    return layer.own ? layer.Count() : MillOperation::GetComponentCount(code);
}

// Hands out the components of an item, and prepares the preview block or the drive geometry icon
// for the three items that need it. A code that stands for a base item leaves before that
// preparation.
void SurfaceContour::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (const int base = BaseItemOf(code)) {
        MillOperation::GetComponents(base, itemIndex, components, count);
        return;
    }
    if (code == ContourDisplayItem && m_dmCmDisplayPreview)
        ShowContourPreviewBlock();
    if (code == DriveGeometryItem)
        ShowDriveGeometryIcon();
    if (code == DrivePathItem)
        SetUpPreviewBlock();
    // AnswerLayer fills the outputs and returns true when the layer owns the item, so the first
    // layer to answer ends the search. The base class is asked only when both layers decline.
    if (AnswerLayer(OwnComponents(code), components, count))
        return;
    if (!AnswerLayer(PanelComponents(code), components, count))
        MillOperation::GetComponents(code, itemIndex, components, count);
}

// Shows the area cut angle only when area milling is active and its cut pattern uses an angle.
// With area milling active, pattern 2 or 7 shows the panel and pattern 5 hides it. The builder is
// used without a test, so the caller must know it exists; SetItemSensitivity checks it first.
void SurfaceContour::ShowAreaCutAngle()
{
    if (!m_amCutAngle)
        return;
    Velkor::CamBuilder::DmAmBuilder* areaMilling = GetSurfaceContourBuilder()->GetDmAmBuilder();
    const bool shown = ActiveAreaMilling(areaMilling) && TakesAreaCutAngle(areaMilling->GetCutPattern());
    // The options are set again only when the panel is about to show; a hidden panel keeps the
    // options it had.
    if (shown)
        m_amCutAngle->SetOptionVisibility(true, true, true, true, true);
    m_amCutAngle->set_visibility(shown);
}

// Refreshes one item by the rule of the layer that owns it. A code claimed by none of the four
// predicates goes to the base class at once. Code 102, for instance, is an own item that belongs
// to neither the drive nor the blade panels, so it reaches the switch and ends in
// ShowAreaCutAngle.
void SurfaceContour::SetItemSensitivity(int code)
{
    if (!IsOwnItem(code) && !IsDrivePanelItem(code) && !IsBladeItem(code) && !HasOwnRule(code)) {
        MillOperation::SetItemSensitivity(code);
        return;
    }
    // An item that the dialog does not hold is skipped quietly, which lets callers pass any code.
    if (!IsItemPresent(code) || !m_paramObject)
        return;
    // The rules below read the builder, so nothing is refreshed without one. The error is noted
    // only at a checking level above zero, but the return happens at every level.
    if (!GetSurfaceContourBuilder()) {
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "SetItemSensitivity: Surface Contour builder does not exist!");
        return;
    }
    // The own rules come first and report whether they took the code. HasOwnRule let codes through
    // above that this layer does not place, and they are meant to be served here, before the panel
    // groups are tried.
    if (SetOwnItemSensitivity(code))
        return;
    if (SetDrivePanelSensitivity(code))
        return;
    if (IsBladeItem(code)) {
        SetBladeItemSensitivity(code);
        return;
    }
    switch (code) {
    case AreaCutPatternItem:
        if (m_amCutPattern)
            m_amCutPattern->UpdateOptionVisibility();
        break;
    case AreaCutAngleItem:
        ShowAreaCutAngle();
        break;
    case AreaPocketDirectionItem:
        if (m_amPocketDirection)
            m_amPocketDirection->SetCompSensitivity();
        break;
    case AreaAdditionalPassesItem:
        if (m_amAdditionalPasses)
            m_amAdditionalPasses->SetCompSensitivity();
        break;
    case MultiplePassesItem:
        if (m_multiplePasses)
            m_multiplePasses->SetCompSensitivity();
        break;
    // Only the panel that CreateToolAxisPanel made is set, so at most one of these three refreshes
    // runs.
    case ToolAxisItem:
        if (m_toolAxisFixed)
            m_toolAxisFixed->SetCompSensitivity();
        if (m_toolAxisVariable)
            m_toolAxisVariable->SetCompSensitivity();
        if (m_toolAxisAdvanced)
            m_toolAxisAdvanced->SetCompSensitivity();
        break;
    case SurfaceCutDirectionItem:
        if (m_dmSurfCutDirection)
            m_dmSurfCutDirection->SetCompSensitivity();
        if (m_flipMaterial)
            m_flipMaterial->SetCompSensitivity();
        break;
    // These items share one refresh call through the base type of their panels. The cast from the
    // general component is unchecked, so a code may join this group only if PanelOf returns a
    // panel derived from SCDriveMethodCi for it. Panels of other types, such as the cut pattern,
    // have cases of their own that use the typed member.
    case CurveCutRangeItem:
    case CurveCutStepItem:
    case RadialBandItem:
    case RadialDirectionItem:
    case ContourStartItem:
    case ContourEndItem:
    case ContourStockItem:
    case ContourDisplayItem:
    case ContourWallBottomItem:
    case AreaCutRegionStartItem:
    case AreaSteepContainmentItem:
    case AreaRegionConnectionItem:
    case AreaFinishPassItem:
    case AreaPatternCenterItem:
    case SurfaceCutAreaItem:
    case SurfaceOffsetItem:
    case SurfaceToolPositionItem:
    case SurfaceCutStepItem:
    case SurfaceGougeItem:
    case SurfaceContactPointsItem:
    case CornerFindingItem:
        if (auto* panel = static_cast<SCDriveMethodCi*>(PanelOf(code)))
            panel->SetCompSensitivity();
        break;
    case TolerancesItem:
    case AreaMoreParametersItem:
    case AreaCutRegionsItem:
        // Nothing to refresh.
        break;
    // Boundary and flow-cut codes arrive here, and so do the spiral, user exit and user parameter
    // codes, as they have no case above.
    default:
        // The spiral panels have nothing to refresh.
        SetBoundaryFlowItemSensitivity(code);
        break;
    }
}

// Passes each listed code through SetItemSensitivity, so items of the base class are refreshed
// too, by the base class's own rule.
void SurfaceContour::UpdateDialog()
{
    for (int code : ItemCodes())
        SetItemSensitivity(code);
}

// The base class runs first and the item rules follow, so where both touch a widget the rules of
// this dialog have the last word.
void SurfaceContour::SetDialogSensitivity()
{
    MillOperation::SetDialogSensitivity();
    UpdateDialog();
}

// The tolerances, the area cut angle, the multiple passes, the corner
// finding and the contour-profile stock show the picture of their focused
// widget.
const char* SurfaceContour::AskImageForActiveChild(Velkor::OM::Object* child)
{
    // Each helper returns null for a widget it has no picture for, and the first picture found
    // wins. The base class is asked only after every group here has passed.
    if (const char* image = OwnImage(child))
        return image;
    if (const char* image = LifecycleImage(child))
        return image;
    if (const char* image = BoundaryFlowImage(child))
        return image;
    // The casts bring five panel types to one element type for the loop. A focused panel without
    // an active picture answers with an empty string, not null, so the search ends here and the
    // base class is not asked for that widget.
    for (CamCiBaseComp* panel : {static_cast<CamCiBaseComp*>(m_tolInOut), static_cast<CamCiBaseComp*>(m_amCutAngle),
                                 static_cast<CamCiBaseComp*>(m_multiplePasses),
                                 static_cast<CamCiBaseComp*>(m_flowCornerOptions),
                                 static_cast<CamCiBaseComp*>(m_dmCmFloorWallStock)})
        if (panel && child == panel)
            return panel->GetActiveImage() ? panel->GetActiveImage() : "";
    return MillOperation::AskImageForActiveChild(child);
}

// ---- the curve, spiral, radial-cut and contour-profile panels ----------------------------

void SurfaceContour::CreateProfileCurvePanels(Velkor::CamBuilder::SurfaceContourBuilder* builder)
{
    // The sub-builders are fetched whether or not their items are present; the tests guard only
    // the creation of the panels.
    Velkor::CamBuilder::DmCurveBuilder* curve = builder->GetDmCurveBuilder();
    if (IsItemPresent(CurveCutRangeItem))
        set_m_curveCutRange(DmCurveCutRangeCiFactory::Create(curve));
    if (IsItemPresent(CurveCutStepItem))
        set_m_curveCutStep(DmCurveCutStepCiFactory::Create(curve));
    Velkor::CamBuilder::DmSpiralBuilder* spiral = builder->GetDmSpiralBuilder();
    if (IsItemPresent(SpiralCenterItem))
        set_m_dmSpiralCenter(DmSpiralCenterCiFactory::Create(spiral));
    if (IsItemPresent(SpiralLimitItem))
        set_m_dmSpiralLimit(DmSpiralLimitCiFactory::Create(spiral));
    Velkor::CamBuilder::DmCmBuilder* contour = builder->GetDmCmBuilder();
    // The contour-profile factories also take the operation, unlike the curve, spiral and radial
    // ones, which work from their sub-builder alone.
    if (IsItemPresent(ContourStartItem))
        set_m_dmCmStartCut(DmCmStartCutCiFactory::Create(m_paramObject, contour));
    if (IsItemPresent(ContourEndItem))
        set_m_dmCmEndCut(DmCmEndCutCiFactory::Create(m_paramObject, contour));
    if (IsItemPresent(ContourDisplayItem))
        set_m_dmCmDisplayPreview(DmCmDisplayPreviewCiFactory::Create(m_paramObject, contour));
    if (IsItemPresent(ContourWallBottomItem))
        set_m_followWallBottom(DmCmFollowWallBottomCiFactory::Create(m_paramObject, contour));
    if (IsItemPresent(ContourStockItem))
        set_m_dmCmFloorWallStock(DmCmFloorWallStockCiFactory::Create(m_paramObject, contour));
    Velkor::CamBuilder::DmRadBuilder* radial = builder->GetDmRadBuilder();
    if (IsItemPresent(RadialBandItem))
        set_m_radBand(DmRadBandCiFactory::Create(radial));
    if (IsItemPresent(RadialDirectionItem))
        set_m_radTraverseDir(DmRadTraverseDirCiFactory::Create(radial));
    // The user exit and the user parameters belong to no drive sub-builder from above; each has
    // its own builder directly on the surface-contour builder.
    if (IsItemPresent(UserExitItem))
        set_m_dmUserExit(DmUserExitCiFactory::Create(builder->GetDmUserExitCiBuilder()));
    if (IsItemPresent(UserParmsItem))
        set_m_dmUserParmsCi(DmUserParmsCiFactory::Create(builder->GetDmUserParmsCiBuilder()));
}

// The last stop of PanelOf, so its null means that no group in that chain has the code. It covers
// the same codes as ProfileCurveItems.
Velkor::UICOMP* SurfaceContour::ProfileCurvePanelOf(int code) const
{
    switch (code) {
    case CurveCutRangeItem: return m_curveCutRange;
    case CurveCutStepItem: return m_curveCutStep;
    case SpiralCenterItem: return m_dmSpiralCenter;
    case SpiralLimitItem: return m_dmSpiralLimit;
    case RadialBandItem: return m_radBand;
    case RadialDirectionItem: return m_radTraverseDir;
    case ContourStartItem: return m_dmCmStartCut;
    case ContourEndItem: return m_dmCmEndCut;
    case ContourStockItem: return m_dmCmFloorWallStock;
    case ContourDisplayItem: return m_dmCmDisplayPreview;
    case ContourWallBottomItem: return m_followWallBottom;
    case UserExitItem: return m_dmUserExit;
    case UserParmsItem: return m_dmUserParmsCi;
    default: return nullptr;
    }
}

void SurfaceContour::ShowContourPreviewBlock()
{
    // A dialog without a preview block is left as it is, so GetComponents can go on to place the
    // display panel.
    if (!m_camPreviewBlock)
        return;
    m_camPreviewBlock->set_visibility(true);
    // The dynamic part is switched off after the block as a whole has been made visible, so that
    // showing the block does not leave that part on.
    m_camPreviewBlock->SetDynamicVisibility(false);
}

} // namespace Velkor::CamUI
