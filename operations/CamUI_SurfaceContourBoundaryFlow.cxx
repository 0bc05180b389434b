// The surface-contour dialog's part for boundary driving and flow cut: the
// panels it creates on the boundary builder and on the flow builder and its
// two containments, what it places for their items, how it refreshes them
// and which cut patterns each flow containment offers.
#include <initializer_list>

#include "artisan/BoundaryFlowBuilders.hxx"
#include "artisan/CutPattern.hxx"
#include "artisan/MillCutParts.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "cutting/CamUI_CutPattern.hxx"
#include "drive/CamUI_BoundaryDrive.hxx"
#include "drive/CamUI_DmBndAddPassesCi.hxx"
#include "drive/CamUI_DmBndApproxCi.hxx"
#include "drive/CamUI_DmBndCornerCtrl.hxx"
#include "drive/CamUI_DmBndCutPatternCenterCi.hxx"
#include "drive/CamUI_DmBndCutRegionDispCi.hxx"
#include "drive/CamUI_DmBndCutRegionParmsCi.hxx"
#include "drive/CamUI_DmBndCutRegionStartCi.hxx"
#include "drive/CamUI_DmBndIntolCi.hxx"
#include "drive/CamUI_DmBndMoreParmsCi.hxx"
#include "drive/CamUI_DmBndOutolCi.hxx"
#include "drive/CamUI_DmBndPocketDirCi.hxx"
#include "drive/CamUI_DmBndProfilePassCi.hxx"
#include "drive/CamUI_DmBndRegionConCi.hxx"
#include "drive/CamUI_DmBndStockCi.hxx"
#include "drive/CamUI_DmBndUsePartCi.hxx"
#include "drive/CamUI_DmBndWallCleanCi.hxx"
#include "drive/CamUI_FlowCut.hxx"
#include "drive/CamUI_FlowCutDirectionCi.hxx"
#include "drive/CamUI_FlowCutPocketDirection.hxx"
#include "drive/CamUI_FlowEditCi.hxx"
#include "drive/CamUI_FlowMaxConcavCi.hxx"
#include "drive/CamUI_FlowNumPassCi.hxx"
#include "drive/CamUI_FlowOffsetModeCi.hxx"
#include "drive/CamUI_FlowOutputTypeCi.hxx"
#include "drive/CamUI_FlowOverlapDistCi.hxx"
#include "drive/CamUI_FlowRefToolFactCi.hxx"
#include "drive/CamUI_FlowSequenceCi.hxx"
#include "drive/CamUI_FlowSteepContainCi.hxx"
#include "drive/CamUI_FlowSteepCutDirectCi.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Memory.hxx"
#include "operations/CamUI_SurfaceContour.hxx"

namespace Velkor::CamUI {

namespace {

// Builds the dialog panels for boundary driving and flow cut and later answers for them by item
// code. The create methods have to run first: each makes a panel only if its item is in the
// dialog, and keeps it in a member pointer. BoundaryFlowPanelOf maps a code to that member, and
// the sensitivity, update and image methods work on the same members, testing for null because a
// panel may be absent. This array and the switch in BoundaryFlowPanelOf name the same codes, so a
// new item goes into both.
constexpr int BoundaryFlowItems[] = {
    SurfaceContour::BoundaryIntolItem,
    SurfaceContour::BoundaryOutolItem,
    SurfaceContour::BoundaryStockItem,
    SurfaceContour::BoundaryPartContainmentItem,
    SurfaceContour::BoundaryPocketDirectionItem,
    SurfaceContour::BoundaryAdditionalPassesItem,
    SurfaceContour::BoundaryMoreParametersItem,
    SurfaceContour::BoundaryCutRegionsItem,
    SurfaceContour::BoundaryRegionConnectionItem,
    SurfaceContour::BoundaryApproximationItem,
    SurfaceContour::BoundaryWallCleanupItem,
    SurfaceContour::BoundaryFinishPassItem,
    SurfaceContour::BoundaryCornerControlItem,
    SurfaceContour::BoundaryCutRegionStartItem,
    SurfaceContour::BoundaryCutRegionDisplayItem,
    SurfaceContour::BoundaryPatternCenterItem,
    SurfaceContour::FlowMaxConcavityItem,
    SurfaceContour::FlowCutPatternItem,
    SurfaceContour::FlowNumPassItem,
    SurfaceContour::FlowSequenceItem,
    SurfaceContour::FlowOffsetModeItem,
    SurfaceContour::FlowOutputTypeItem,
    SurfaceContour::FlowReferenceToolItem,
    SurfaceContour::FlowOverlapItem,
    SurfaceContour::FlowCutOrderItem,
    SurfaceContour::FlowCutDirectionItem,
    SurfaceContour::FlowSteepContainmentItem,
    SurfaceContour::FlowSteepCutDirectItem,
    SurfaceContour::FlowPocketDirectionItem,
    SurfaceContour::FlowSteepCutPatternItem,
    SurfaceContour::FlowSteepNumPassItem,
    SurfaceContour::FlowSteepCutDirectionItem,
    SurfaceContour::FlowSteepSequenceItem,
    SurfaceContour::FlowSteepPocketDirectionItem,
};

// The flow cut patterns a containment offers: none and zig always, zig-zag
// and zig-zag with lifts from multiple passes on, the crosscut patterns with
// reference tool offsets, and "Same as Non-steep" on the steep containment.
bool IsFlowPatternOffered(int pattern, int flowCutType, bool steep)
{
    // These are tested before the cut type, so zig is left to choose whatever the type is.
    // OfferFlowCutPatterns relies on that when it falls back to zig.
    if (pattern == FlowNoPattern || pattern == FlowZig)
        return true;
    // The cut type plays no part here either, so the steep containment keeps this fallback for
    // every type.
    if (pattern == FlowSameAsNonSteep)
        return steep;
    // With FlowMultiplePasses, for example, FlowZigZag passes here but FlowCrosscutZig fails the
    // next test; FlowReferenceToolOffsets lets both through.
    if (pattern == FlowZigZag || pattern == FlowZigZagWithLifts)
        return flowCutType == FlowMultiplePasses || flowCutType == FlowReferenceToolOffsets;
    if (pattern == FlowCrosscutZig || pattern == FlowCrosscutZigZag || pattern == FlowCrosscutZigZagWithLifts)
        return flowCutType == FlowReferenceToolOffsets;
    // A pattern not named above is hidden, so a new one in the panel's list stays out of sight
    // until it gets a rule here.
    return false;
}

// The null test comes first because a panel exists only when its item is in the dialog.
bool Fired(Velkor::UICOMP* panel) { return panel && panel->ask_event(); }

} // namespace

// The panels made here all edit the one boundary builder. The items are tested one by one, since a
// dialog may hold just some of them. No block reads a panel made by another, so their order
// carries no meaning.
void SurfaceContour::CreateBoundaryPanels(Velkor::CamBuilder::SurfaceContourBuilder* builder)
{
    Velkor::CamBuilder::DmBndBuilder* boundary = builder->GetDmBndBuilder();
    if (IsItemPresent(BoundaryAdditionalPassesItem))
        set_m_bndAdditionalPasses(DmBndAddPassesCiFactory::Create(boundary));
    if (IsItemPresent(BoundaryPocketDirectionItem))
        set_m_bndPocketDirection(DmBndPocketDirCiFactory::Create(boundary));
    if (IsItemPresent(BoundaryIntolItem))
        set_m_scopBoundaryIntol(DmBndIntolCiFactory::Create(boundary));
    if (IsItemPresent(BoundaryOutolItem))
        set_m_scopBoundaryOutol(DmBndOutolCiFactory::Create(boundary));
    if (IsItemPresent(BoundaryStockItem))
        set_m_scopBoundaryStock(DmBndStockCiFactory::Create(boundary));
    if (IsItemPresent(BoundaryPartContainmentItem))
        set_m_bndUsePartEnum(DmBndUsePartCiFactory::Create(boundary));
    if (IsItemPresent(BoundaryPatternCenterItem))
        set_m_cutPatternCenter(DmBndCutPatternCenterCiFactory::Create(boundary));
    if (IsItemPresent(BoundaryMoreParametersItem))
        set_m_bndMoreParam(DmBndMoreParmsCiFactory::Create(boundary));
    if (IsItemPresent(BoundaryRegionConnectionItem))
        set_m_scopBoundaryRegionCon(DmBndRegionConCiFactory::Create(boundary));
    if (IsItemPresent(BoundaryApproximationItem))
        set_m_scopBoundaryApprox(DmBndApproxCiFactory::Create(boundary));
    if (IsItemPresent(BoundaryWallCleanupItem))
        set_m_scopBoundaryWallClean(DmBndWallCleanCiFactory::Create(boundary));
    if (IsItemPresent(BoundaryFinishPassItem))
        set_m_scopBoundaryProfilePass(DmBndProfilePassCiFactory::Create(boundary));
    if (IsItemPresent(BoundaryCutRegionsItem))
        set_m_bndCutRegionParam(DmBndCutRegionParmsCiFactory::Create(boundary));
    if (IsItemPresent(BoundaryCutRegionStartItem))
        set_m_bndCutRegionStart(DmBndCutRegionStartCiFactory::Create(boundary));
    if (IsItemPresent(BoundaryCutRegionDisplayItem))
        set_m_bndCutRegionDisplay(DmBndCutRegionDispCiFactory::Create(boundary));
}

// The panels bind to three different objects: settings of the whole flow cut go on the flow
// builder, the others on its non-steep or its steep containment. Where both containments have a
// panel the same factory makes it, so the argument alone decides which side is edited; swapping
// nonSteep and steep would compile and edit the wrong one.
void SurfaceContour::CreateFlowPanels(Velkor::CamBuilder::SurfaceContourBuilder* builder)
{
    Velkor::CamBuilder::FlowBuilder* flow = builder->GetFlowBuilder();
    Velkor::CamBuilder::FlowCutSteepContainment* nonSteep = flow->GetNonSteepCutting();
    Velkor::CamBuilder::FlowCutSteepContainment* steep = flow->GetSteepCutting();
    if (IsItemPresent(FlowMaxConcavityItem))
        set_m_flowMaxConcav(FlowMaxConcavCiFactory::Create(flow));
    if (IsItemPresent(FlowOffsetModeItem))
        set_m_flowOffsetMode(FlowOffsetModeCiFactory::Create(flow));
    if (IsItemPresent(FlowSteepContainmentItem))
        set_m_flowSteepContain(FlowSteepContainCiFactory::Create(flow));
    if (IsItemPresent(FlowCutPatternItem)) {
        set_m_flowCutPattern(CutPatternFactory::Create(nonSteep->GetDpmCutPatternBuilder()));
        // The steep side uses the same factory, so the label is what tells the two panels apart.
        // It is set only when a panel was stored.
        if (m_flowCutPattern)
            m_flowCutPattern->SetLabel("Non-steep Cut Pattern");
    }
    if (IsItemPresent(FlowNumPassItem))
        set_m_flowNumPass(FlowNumPassCiFactory::Create(nonSteep));
    if (IsItemPresent(FlowSequenceItem))
        set_m_flowSequence(FlowSequenceCiFactory::Create(nonSteep));
    if (IsItemPresent(FlowCutDirectionItem))
        set_m_flowCutDirection(FlowCutDirectionCiFactory::Create(nonSteep));
    if (IsItemPresent(FlowPocketDirectionItem))
        set_m_flowPocketDirection(FlowCutPocketDirectionFactory::Create(nonSteep));
    if (IsItemPresent(FlowSteepCutPatternItem)) {
        // Despite its name this member is the steep twin of m_flowCutPattern, built in the same
        // way on the other containment.
        set_m_flowSteepCutMethod(CutPatternFactory::Create(steep->GetDpmCutPatternBuilder()));
        if (m_flowSteepCutMethod)
            m_flowSteepCutMethod->SetLabel("Steep Cut Pattern");
    }
    if (IsItemPresent(FlowSteepNumPassItem))
        set_m_flowSteepNumPass(FlowNumPassCiFactory::Create(steep));
    if (IsItemPresent(FlowSteepCutDirectionItem))
        set_m_flowSteepCutDirection(FlowCutDirectionCiFactory::Create(steep));
    if (IsItemPresent(FlowSteepCutDirectItem))
        set_m_flowSteepCutDirect(FlowSteepCutDirectCiFactory::Create(steep));
    if (IsItemPresent(FlowSteepSequenceItem))
        set_m_flowSteepSequence(FlowSequenceCiFactory::Create(steep));
    if (IsItemPresent(FlowSteepPocketDirectionItem))
        set_m_flowSteepPocketDirection(FlowCutPocketDirectionFactory::Create(steep));
    if (IsItemPresent(FlowOutputTypeItem))
        set_m_flowOutputType(FlowOutputTypeCiFactory::Create(flow));
    if (IsItemPresent(FlowReferenceToolItem))
        set_m_flowRefToolFact(FlowRefToolFactCiFactory::Create(flow));
    if (IsItemPresent(FlowOverlapItem))
        set_m_flowOverlapDist(FlowOverlapDistCiFactory::Create(flow));
    if (IsItemPresent(FlowCutOrderItem))
        set_m_flowEdit(FlowEditCiFactory::Create(flow));
}

// Only when the cut parameters hold a corner control.
void SurfaceContour::CreateBoundaryCornerControl(Velkor::CamBuilder::SurfaceContourBuilder* builder)
{
    // The corner control is reached through the cut parameters, not the boundary builder. If the
    // cast or the getter gives null, no panel is made and SetBoundaryFlowItemSensitivity leaves
    // the item alone.
    auto* cut = ObjectAs<Velkor::CamBuilder::MillCutParameters>(builder->GetCutParameters(),
                                                                Velkor::CamBuilder::MillCutParametersClassId);
    Velkor::CamBuilder::CornerControlBuilder* corner = cut ? cut->GetCornerControlBuilder() : nullptr;
    if (corner && IsItemPresent(BoundaryCornerControlItem))
        set_m_dmBndCornerCtrl(DmBndCornerCtrlFactory::Create(corner, 0, 0));
}

// A plain search of the array: a code missing from it counts as foreign even if
// BoundaryFlowPanelOf knows it.
bool SurfaceContour::IsBoundaryFlowItem(int code) { return IsOneOf(code, BoundaryFlowItems); }

// Returns the stored member as a base pointer, so a caller that needs more than UICOMP has to cast
// down to the class the code stands for. Null can mean a code not handled here or an item without
// a panel; IsBoundaryFlowItem tells the two apart.
Velkor::UICOMP* SurfaceContour::BoundaryFlowPanelOf(int code) const
{
    switch (code) {
    case BoundaryIntolItem:
        return m_scopBoundaryIntol;
    case BoundaryOutolItem:
        return m_scopBoundaryOutol;
    case BoundaryStockItem:
        return m_scopBoundaryStock;
    case BoundaryPartContainmentItem:
        return m_bndUsePartEnum;
    case BoundaryPocketDirectionItem:
        return m_bndPocketDirection;
    case BoundaryAdditionalPassesItem:
        return m_bndAdditionalPasses;
    case BoundaryMoreParametersItem:
        return m_bndMoreParam;
    case BoundaryRegionConnectionItem:
        return m_scopBoundaryRegionCon;
    case BoundaryApproximationItem:
        return m_scopBoundaryApprox;
    case BoundaryWallCleanupItem:
        return m_scopBoundaryWallClean;
    case BoundaryFinishPassItem:
        return m_scopBoundaryProfilePass;
    case BoundaryCornerControlItem:
        return m_dmBndCornerCtrl;
    case BoundaryCutRegionsItem:
        return m_bndCutRegionParam;
    case BoundaryCutRegionStartItem:
        return m_bndCutRegionStart;
    case BoundaryCutRegionDisplayItem:
        return m_bndCutRegionDisplay;
    case BoundaryPatternCenterItem:
        return m_cutPatternCenter;
    case FlowMaxConcavityItem:
        return m_flowMaxConcav;
    case FlowCutPatternItem:
        return m_flowCutPattern;
    case FlowNumPassItem:
        return m_flowNumPass;
    case FlowSequenceItem:
        return m_flowSequence;
    case FlowOffsetModeItem:
        return m_flowOffsetMode;
    case FlowOutputTypeItem:
        return m_flowOutputType;
    case FlowReferenceToolItem:
        return m_flowRefToolFact;
    case FlowOverlapItem:
        return m_flowOverlapDist;
    case FlowCutOrderItem:
        return m_flowEdit;
    case FlowCutDirectionItem:
        return m_flowCutDirection;
    case FlowSteepContainmentItem:
        return m_flowSteepContain;
    case FlowSteepCutDirectItem:
        return m_flowSteepCutDirect;
    case FlowPocketDirectionItem:
        return m_flowPocketDirection;
    case FlowSteepCutPatternItem:
        return m_flowSteepCutMethod;
    case FlowSteepNumPassItem:
        return m_flowSteepNumPass;
    case FlowSteepCutDirectionItem:
        return m_flowSteepCutDirection;
    case FlowSteepSequenceItem:
        return m_flowSteepSequence;
    case FlowSteepPocketDirectionItem:
        return m_flowSteepPocketDirection;
    default:
        return nullptr;
    }
}

// Refreshes one item and does nothing when its panel is absent. The cases are split by panel
// class, because SetCompSensitivity is called through the concrete type or a shared base.
void SurfaceContour::SetBoundaryFlowItemSensitivity(int code)
{
    switch (code) {
    case BoundaryPocketDirectionItem:
        if (m_bndPocketDirection)
            m_bndPocketDirection->SetCompSensitivity();
        break;
    case BoundaryAdditionalPassesItem:
        if (m_bndAdditionalPasses)
            m_bndAdditionalPasses->SetCompSensitivity();
        break;
    case FlowPocketDirectionItem:
    case FlowSteepPocketDirectionItem:
        // The cast is unchecked and holds only because both codes map to FlowCutPocketDirection
        // panels. A null stays null through static_cast, so the if still catches a missing panel.
        if (auto* panel = static_cast<FlowCutPocketDirection*>(BoundaryFlowPanelOf(code)))
            panel->SetCompSensitivity();
        break;
    case FlowCutPatternItem:
    case FlowSteepCutPatternItem:
        OfferFlowCutPatterns(code);
        break;
    case BoundaryFinishPassItem:
        if (m_scopBoundaryProfilePass)
            m_scopBoundaryProfilePass->SetCompSensitivity();
        break;
    case BoundaryCornerControlItem: {
        if (!m_dmBndCornerCtrl)
            break;
        // Under another drive method the corner control is hidden and its own sensitivity is not
        // worked out. Once the boundary method drives again, the next refresh of this item shows
        // it and brings it up to date.
        const bool boundaryDriving = GetSurfaceContourBuilder()->GetDriveMethodType() == BoundaryDriveMethod;
        m_dmBndCornerCtrl->set_visibility(boundaryDriving);
        if (boundaryDriving)
            m_dmBndCornerCtrl->SetCompSensitivity();
        break;
    }
    case BoundaryPartContainmentItem:
    case BoundaryCutRegionStartItem:
    case BoundaryPatternCenterItem:
    case FlowMaxConcavityItem:
    case FlowNumPassItem:
    case FlowSequenceItem:
    case FlowOffsetModeItem:
    case FlowOutputTypeItem:
    case FlowReferenceToolItem:
    case FlowOverlapItem:
    case FlowCutOrderItem:
    case FlowCutDirectionItem:
    case FlowSteepContainmentItem:
    case FlowSteepCutDirectItem:
    case FlowSteepNumPassItem:
    case FlowSteepCutDirectionItem:
    case FlowSteepSequenceItem:
        // Each code listed above must belong to a panel derived from SCDriveMethodCi, because
        // static_cast does not check it. A panel with another base needs a case of its own, as the
        // pocket directions have.
        if (auto* panel = static_cast<SCDriveMethodCi*>(BoundaryFlowPanelOf(code)))
            panel->SetCompSensitivity();
        break;
    default:
        // The tolerances, the offset, "More Drive Parameters", region
        // connection, approximation, wall cleanup, "Cut Regions" and their
        // display options have nothing to refresh.
        break;
    }
}

// The options come from the non-steep panel's allowed list, for both items.
// A pattern that stops being offered while the containment holds it gives
// way to zig (non-steep) or "Same as Non-steep" (steep).
void SurfaceContour::OfferFlowCutPatterns(int code)
{
    const bool steep = code == FlowSteepCutPatternItem;
    CutPattern* panel = steep ? m_flowSteepCutMethod : m_flowCutPattern;
    if (!panel)
        return;
    Velkor::CamBuilder::FlowBuilder* flow = GetSurfaceContourBuilder()->GetFlowBuilder();
    // Panel and containment are chosen by the same flag, so the pattern tested below is the one
    // this panel edits.
    Velkor::CamBuilder::FlowCutSteepContainment* containment =
        steep ? flow->GetSteepCutting() : flow->GetNonSteepCutting();
    const int flowCutType = flow->GetFlowCutType();
    int* options = nullptr;
    int count = 0;
    // Without the non-steep panel the count stays 0 and the loop is skipped, so a steep panel
    // alone keeps its options as they are.
    if (m_flowCutPattern)
        m_flowCutPattern->AskAllowedOptions(&options, &count);
    // Read once before the loop, so the fallback written below does not change what the remaining
    // options are compared with.
    const int current = containment->GetCutPattern();
    for (int i = 0; i < count; ++i) {
        const bool offered = IsFlowPatternOffered(options[i], flowCutType, steep);
        if (!offered && options[i] == current) {
            // Say the non-steep side holds FlowCrosscutZig and the type becomes
            // FlowMultiplePasses: the crosscut is no longer offered, so FlowZig is written. Both
            // fallbacks pass IsFlowPatternOffered for every cut type on their side. A refused
            // write is reported, and the loop still goes on to hide the option.
            AcceptedOrReported(this, SetJournalledCutPattern(containment->GetDpmCutPatternBuilder(),
                                                             steep ? FlowSameAsNonSteep : FlowZig));
            panel->refresh_dialog();
        }
        // Runs for offered options too, so a pattern hidden under one cut type comes back when the
        // type allows it again.
        panel->SetOptionVisibility(options[i], offered);
    }
    // The array from AskAllowedOptions is this method's to free, so nothing may keep a pointer
    // into it.
    if (options)
        SM_free(options);
}

// Returns true when one of the panels listed here has an event; the first one found ends the
// search. refresh is written only for the tolerances and the stock, and for the other panels the
// caller's value stands.
bool SurfaceContour::UpdateBoundaryFlow(bool& refresh)
{
    // The casts give the braced list one element type, which the range loop needs to deduce it.
    // Entries may be null; Fired drops those.
    for (Velkor::UICOMP* value :
         {static_cast<Velkor::UICOMP*>(m_scopBoundaryIntol), static_cast<Velkor::UICOMP*>(m_scopBoundaryOutol),
          static_cast<Velkor::UICOMP*>(m_scopBoundaryStock)})
        if (Fired(value)) {
            UpdateImage(value);
            refresh = false;
            return true;
        }
    // Panels such as m_flowNumPass and m_flowOverlapDist are not in this list, so an event of
    // theirs gives false here.
    for (Velkor::UICOMP* panel :
         {static_cast<Velkor::UICOMP*>(m_flowCutPattern), static_cast<Velkor::UICOMP*>(m_flowOffsetMode),
          static_cast<Velkor::UICOMP*>(m_flowCutDirection), static_cast<Velkor::UICOMP*>(m_flowSequence),
          static_cast<Velkor::UICOMP*>(m_flowSteepContain), static_cast<Velkor::UICOMP*>(m_flowSteepCutDirect),
          static_cast<Velkor::UICOMP*>(m_flowPocketDirection), static_cast<Velkor::UICOMP*>(m_flowSteepCutMethod),
          static_cast<Velkor::UICOMP*>(m_flowSteepCutDirection),
          static_cast<Velkor::UICOMP*>(m_flowSteepPocketDirection)})
        if (Fired(panel))
            return true;
    return false;
}

// Null and the empty string differ: null says the child is not one of these three panels, the
// empty string that it is one but has no active image.
const char* SurfaceContour::BoundaryFlowImage(Velkor::OM::Object* child)
{
    for (CamCiBaseComp* panel :
         {static_cast<CamCiBaseComp*>(m_flowCutDirection), static_cast<CamCiBaseComp*>(m_flowSteepCutDirection),
          static_cast<CamCiBaseComp*>(m_dmBndCornerCtrl)})
        if (panel && child == panel)
            return panel->GetActiveImage() ? panel->GetActiveImage() : "";
    return nullptr;
}

} // namespace Velkor::CamUI
