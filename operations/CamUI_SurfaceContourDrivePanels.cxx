// The surface-contour dialog's drive geometry (item 7), projection vector
// (8), drive chain (4236) and multi-blade panels: their creation, placement,
// refresh and the events by which they keep one another in step.
#include <initializer_list>
#include <vector>

#include "artisan/BladeBuilders.hxx"
#include "artisan/DriveChainBuilders.hxx"
#include "artisan/DriveGeometryBuilders.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "cutting/CamUI_CutPattern.hxx"
#include "drive/CamUI_BladeCutDirectionCi.hxx"
#include "drive/CamUI_BladeEdgeCi.hxx"
#include "drive/CamUI_BladeFinishCutOrderCi.hxx"
#include "drive/CamUI_BladeFinishGeomCi.hxx"
#include "drive/CamUI_BladeRoughSelectCutDirCi.hxx"
#include "drive/CamUI_BladeStartPoint.hxx"
#include "drive/CamUI_CutBand.hxx"
#include "drive/CamUI_CutSides.hxx"
#include "drive/CamUI_DriveChainList.hxx"
#include "drive/CamUI_DriveGeometryCi.hxx"
#include "drive/CamUI_ProjVecCi.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "kernos/System.hxx"
#include "operations/CamUI_SurfaceContour.hxx"

namespace Velkor::CamUI {

namespace {

namespace SCB = Velkor::CamBuilder;

// Membership here decides which item codes this part answers for: a code missing from the list
// gets empty components from DrivePanelComponents and false from SetDrivePanelSensitivity, even if
// DrivePanelOf has a case for it. A new panel therefore needs an entry here as well as a case
// there.
constexpr int SurfaceContourDrivePanelItems[] = {
    SurfaceContour::DriveGeometryItem,           SurfaceContour::ProjectionVectorItem,
    SurfaceContour::BladeRoughLeadingEdgeItem,   SurfaceContour::BladeRoughTrailingEdgeItem,
    SurfaceContour::BladeRoughCutPatternItem,    SurfaceContour::BladeRoughCutDirectionItem,
    SurfaceContour::BladeRoughStartItem,         SurfaceContour::HubFinishCutPatternItem,
    SurfaceContour::HubFinishCutDirectionItem,   SurfaceContour::HubFinishStartItem,
    SurfaceContour::HubFinishLeadingEdgeItem,    SurfaceContour::HubFinishTrailingEdgeItem,
    SurfaceContour::BladeFinishLeadingEdgeItem,  SurfaceContour::BladeFinishTrailingEdgeItem,
    SurfaceContour::BladeFinishCutDirectionItem, SurfaceContour::BladeFinishGeometryItem,
    SurfaceContour::BladeFinishSidesItem,        SurfaceContour::BladeFinishCutPatternItem,
    SurfaceContour::BladeFinishCutOrderItem,     SurfaceContour::BladeFinishStartPointItem,
    SurfaceContour::BlendFinishCutBandItem,      SurfaceContour::BlendFinishCutPatternItem,
    SurfaceContour::BlendFinishCutDirectionItem, SurfaceContour::BlendFinishStartPointItem,
    SurfaceContour::BlendFinishSidesItem,        SurfaceContour::BlendFinishGeometryItem,
    SurfaceContour::BlendFinishLeadingEdgeItem,  SurfaceContour::BlendFinishTrailingEdgeItem,
    SurfaceContour::DriveChainListItem,
};

// The drive-method indexes ("Method" list places) whose drive methods
// project nothing: area milling, flow cut and the multi-blade methods.
constexpr int UnprojectedDriveMethods[] = {4, 10, 13, 14, 15, 16, 17};
// Compared with GetDriveMethodIndex, as the list above is. The panel factories are given
// GetDriveMethodType instead, so the two numbers must not be mixed.
constexpr int SurfaceAreaIndex = 5;
// The blend finish drives with a reference tool: its cut band has no distances.
constexpr int ReferenceToolDriveMode = 1;
// The seed rows' activation setting of the drive chain.
constexpr int DriveChainActivation = 13;

// A null panel counts as having no event, so UpdateDrivePanels can ask after panels whose items
// are not in the dialog.
bool HasEvent(Velkor::UICOMP* panel) { return panel && panel->ask_event() != 0; }

// A missing finish builder or missing cut sides reads as 0, which callers cannot tell from a real
// side value of 0. RefreshCutSides then hides both edges.
int SidesOf(SCB::BladeFinish* finish) { return finish && finish->GetCutSides() ? finish->GetCutSides()->GetSide() : 0; }

// Reads the edge point from the blade's builder, not from a panel, so it works whether or not the
// leading edge panel was created. Without a blade or a leading edge the answer is 0.
int LeadingPointOf(SCB::Blade* blade)
{
    return blade && blade->GetLeadingEdge() ? blade->GetLeadingEdge()->GetEdgePoint() : 0;
}

// Tolerates null because the pairs in UpdateDrivePanels may name a cut direction panel that was
// not created.
void RefreshCutDirection(BladeCutDirectionCi* direction)
{
    if (direction)
        direction->SetCompSensitivity();
}

// A leading edge panel made with the extensions a finishing edge has none of.
BladeEdgeCi* FinishingEdge(SCB::BladeEdge* edge)
{
    // Both the leading and the trailing edges of blade and blend finishing are made here, while
    // the roughing and hub edges call the factory directly and keep its defaults. RefreshCutSides
    // later switches the tangential extension on again for sides 1 to 3 and 5 to 7; nothing here
    // does so for the radial one.
    BladeEdgeCi* panel = BladeEdgeCiFactory::Create(edge);
    if (panel) {
        panel->SetTangentialExtensionAvailable(false);
        panel->SetRadialExtensionAvailable(false);
    }
    return panel;
}

} // namespace

// ---- creation -------------------------------------------------------------------------------

void SurfaceContour::CreateDrivePanels(Velkor::CamBuilder::SurfaceContourBuilder* builder)
{
    // Each panel is made only when its item is present in the dialog, so its member may stay
    // without a panel and later code has to test it for null. The builder itself must not be null.
    if (IsItemPresent(DriveGeometryItem))
        set_m_driveGeomCi(DriveGeometryCiFactory::Create(m_paramObject));
    if (IsItemPresent(ProjectionVectorItem))
        set_m_projVec(ProjVecCiFactory::Create(builder->GetProjVecBuilder()));
    if (IsItemPresent(DriveChainListItem)) {
        // The curve builder serves three times: it supplies the curve list, it is handed to the
        // list builder, and it becomes the panel's parent. It is dereferenced at once, so it has
        // to exist whenever the drive chain item is present.
        SCB::DmCurveBuilder* curve = builder->GetDmCurveBuilder();
        set_m_driveChainList(DriveChainListFactory::Create(
            SCB::DriveChainListBuilderFactory::Create(m_paramObject, curve->GetCurveJaList(), curve)));
        if (m_driveChainList) {
            m_driveChainList->SetItemTitle(nat110("Drive Set "));
            m_driveChainList->SetSeedSectionIntB(DriveChainActivation);
            m_driveChainList->set_parent_builder(curve, "dpmcv_drive_curves");
        }
    }
    // Each group of multi-blade panels is made only if the operation has the matching builder. The
    // drive method is passed along because the cut direction and finish geometry panels are
    // created with it.
    const int driveMethod = builder->GetDriveMethodType();
    if (SCB::Blade* rough = builder->GetBladeRough())
        CreateBladeRoughPanels(rough, driveMethod);
    if (SCB::BladeFinish* finish = builder->GetBladeFinish())
        CreateBladeFinishPanels(finish, driveMethod);
    if (SCB::Blade* hub = builder->GetHubFinish())
        CreateHubFinishPanels(hub, driveMethod);
    if (SCB::BlendFinish* blend = builder->GetBlendFinish())
        CreateBlendFinishPanels(blend, driveMethod);
}

void SurfaceContour::CreateBladeRoughPanels(Velkor::CamBuilder::Blade* blade, int driveMethod)
{
    if (IsItemPresent(BladeRoughCutPatternItem))
        set_m_dmBladeRoughCutPattern(CutPatternFactory::Create(blade->GetCutPatternBuilder()));
    if (IsItemPresent(BladeRoughCutDirectionItem))
        set_m_dmBladeRoughCutDirection(BladeCutDirectionCiFactory::Create(blade, driveMethod));
    if (IsItemPresent(BladeRoughStartItem))
        set_m_dmBladeRoughSelCutDir(BladeRoughSelectCutDirCiFactory::Create(blade->GetCutDirection()));
    if (IsItemPresent(BladeRoughLeadingEdgeItem)) {
        set_m_leadingEdge(BladeEdgeCiFactory::Create(blade->GetLeadingEdge()));
        if (m_leadingEdge)
            m_leadingEdge->UpdateEdgePointFields();
    }
    // The leading point comes from the blade's builder here, so this does not depend on the
    // leading edge panel having been made just before. The finishing edges differ in that.
    if (IsItemPresent(BladeRoughTrailingEdgeItem)) {
        set_m_trailingEdge(BladeEdgeCiFactory::Create(blade->GetTrailingEdge()));
        if (m_trailingEdge)
            m_trailingEdge->UpdateFromLeadingEdge(LeadingPointOf(blade));
    }
}

void SurfaceContour::CreateHubFinishPanels(Velkor::CamBuilder::Blade* hub, int driveMethod)
{
    if (IsItemPresent(HubFinishCutPatternItem))
        set_m_dmHubFinishCutPattern(CutPatternFactory::Create(hub->GetCutPatternBuilder()));
    if (IsItemPresent(HubFinishCutDirectionItem))
        set_m_dmHubFinishCutDirection(BladeCutDirectionCiFactory::Create(hub, driveMethod));
    if (IsItemPresent(HubFinishStartItem))
        set_m_dmHubFinishSelCutDir(BladeRoughSelectCutDirCiFactory::Create(hub->GetCutDirection()));
    if (IsItemPresent(HubFinishLeadingEdgeItem)) {
        set_m_hubFinishLeadingEdge(BladeEdgeCiFactory::Create(hub->GetLeadingEdge()));
        if (m_hubFinishLeadingEdge)
            m_hubFinishLeadingEdge->UpdateEdgePointFields();
    }
    // As for roughing, the trailing edge gets its leading point from the hub's builder and needs
    // no leading edge panel.
    if (IsItemPresent(HubFinishTrailingEdgeItem)) {
        set_m_hubFinishTrailingEdge(BladeEdgeCiFactory::Create(hub->GetTrailingEdge()));
        if (m_hubFinishTrailingEdge)
            m_hubFinishTrailingEdge->UpdateFromLeadingEdge(LeadingPointOf(hub));
    }
}

void SurfaceContour::CreateBladeFinishPanels(Velkor::CamBuilder::BladeFinish* finish, int driveMethod)
{
    if (IsItemPresent(BladeFinishLeadingEdgeItem)) {
        set_m_bldFinishLeadingEdge(FinishingEdge(finish->GetLeadingEdge()));
        if (m_bldFinishLeadingEdge)
            m_bldFinishLeadingEdge->UpdateEdgePointFields();
    }
    // This must stay after the leading edge block. FollowLeadingEdge reads the point through the
    // leading panel, and with that panel still null the trailing edge would be given
    // AlongBladeDirection instead of the leading edge's point.
    if (IsItemPresent(BladeFinishTrailingEdgeItem)) {
        set_m_bldFinishTrailingEdge(FinishingEdge(finish->GetTrailingEdge()));
        FollowLeadingEdge(m_bldFinishLeadingEdge, m_bldFinishTrailingEdge, true);
    }
    if (IsItemPresent(BladeFinishCutDirectionItem))
        set_m_bldFinishCutDirection(BladeCutDirectionCiFactory::Create(finish, driveMethod));
    if (IsItemPresent(BladeFinishCutPatternItem))
        set_m_dmBladeFinishCutPattern(CutPatternFactory::Create(finish->GetCutPatternBuilder()));
    if (IsItemPresent(BladeFinishGeometryItem))
        set_m_bladeFinishGeometry(
            BladeFinishGeomCiFactory::Create(finish->GetFinishGeometry(), driveMethod, finish->GetSplitterCount()));
    if (IsItemPresent(BladeFinishSidesItem))
        set_m_bladeFinishSides(CutSidesFactory::Create(finish->GetCutSides()));
    if (IsItemPresent(BladeFinishCutOrderItem)) {
        // The cut order belongs to the operation's cut parameters, not to the blade finish, hence
        // the detour through the operation's builder. The cast yields null when the parameters are
        // of another class.
        auto* cut = dynamic_cast<SCB::MillCutParameters*>(GetSurfaceContourBuilder()->GetCutParameters());
        set_m_cutOrder(BladeFinishCutOrderCiFactory::Create(cut));
    }
    if (IsItemPresent(BladeFinishStartPointItem)) {
        set_m_startPoint(BladeStartPointFactory::Create(finish->GetStartPoint()));
        // The start point's options depend on both the sides to cut and the cut direction. They
        // are set from the builder here and have to be set again when either changes, which
        // RefreshStartPoint does.
        if (m_startPoint)
            m_startPoint->SetOptionsVisibility(SidesOf(finish), finish->GetCutDirectionValue());
    }
}

void SurfaceContour::CreateBlendFinishPanels(Velkor::CamBuilder::BlendFinish* blend, int driveMethod)
{
    if (IsItemPresent(BlendFinishCutBandItem)) {
        set_m_cutBand(CutBandFactory::Create(blend->GetCutBand()));
        // Other drive modes leave the band as the factory made it. SetDrivePanelSensitivity
        // repeats this test for the same item, so a change to the condition belongs in both
        // places.
        if (m_cutBand && blend->GetDriveMode()->GetDriveMode() == ReferenceToolDriveMode)
            m_cutBand->SetOffsetCompsAvailable(false);
    }
    if (IsItemPresent(BlendFinishCutPatternItem))
        set_m_blendFinishCutPattern(CutPatternFactory::Create(blend->GetCutPatternBuilder()));
    if (IsItemPresent(BlendFinishCutDirectionItem))
        set_m_blendFinishCutDirection(BladeCutDirectionCiFactory::Create(blend, driveMethod));
    if (IsItemPresent(BlendFinishStartPointItem)) {
        set_m_blendFinishStartPoint(BladeStartPointFactory::Create(blend->GetStartPoint()));
        // SidesOf takes a BladeFinish, which works for the blend because BlendFinish derives from
        // it. RefreshStartPoint and RefreshCutSides rely on the same relation to treat both
        // finishes alike.
        if (m_blendFinishStartPoint)
            m_blendFinishStartPoint->SetOptionsVisibility(SidesOf(blend), blend->GetCutDirectionValue());
    }
    if (IsItemPresent(BlendFinishSidesItem))
        set_m_blendFinishSides(CutSidesFactory::Create(blend->GetCutSides()));
    if (IsItemPresent(BlendFinishGeometryItem))
        set_m_blendFinishGeometry(
            BladeFinishGeomCiFactory::Create(blend->GetFinishGeometry(), driveMethod, blend->GetSplitterCount()));
    if (IsItemPresent(BlendFinishLeadingEdgeItem)) {
        set_m_blendFinishLeadingEdge(FinishingEdge(blend->GetLeadingEdge()));
        if (m_blendFinishLeadingEdge)
            m_blendFinishLeadingEdge->UpdateEdgePointFields();
    }
    // The order matters as in blade finishing: the leading panel has to be in place before the
    // trailing one can follow it.
    if (IsItemPresent(BlendFinishTrailingEdgeItem)) {
        set_m_blendFinishTrailingEdge(FinishingEdge(blend->GetTrailingEdge()));
        FollowLeadingEdge(m_blendFinishLeadingEdge, m_blendFinishTrailingEdge, true);
    }
}

// ---- placement ------------------------------------------------------------------------------

bool SurfaceContour::IsDrivePanelItem(int code) const { return IsOneOf(code, SurfaceContourDrivePanelItems); }

Velkor::UICOMP* SurfaceContour::DrivePanelOf(int code) const
{
    // Gives null both for a foreign code and for an own code whose panel was not created.
    // SetDrivePanelSensitivity casts the result for the roughing and hub cut pattern items
    // straight to CutPattern, so those two cases must keep returning cut pattern panels.
    switch (code) {
    case DriveGeometryItem: return m_driveGeomCi;
    case ProjectionVectorItem: return m_projVec;
    case DriveChainListItem: return m_driveChainList;
    case BladeRoughLeadingEdgeItem: return m_leadingEdge;
    case BladeRoughTrailingEdgeItem: return m_trailingEdge;
    case BladeRoughCutPatternItem: return m_dmBladeRoughCutPattern;
    case BladeRoughCutDirectionItem: return m_dmBladeRoughCutDirection;
    case BladeRoughStartItem: return m_dmBladeRoughSelCutDir;
    case HubFinishCutPatternItem: return m_dmHubFinishCutPattern;
    case HubFinishCutDirectionItem: return m_dmHubFinishCutDirection;
    case HubFinishStartItem: return m_dmHubFinishSelCutDir;
    case HubFinishLeadingEdgeItem: return m_hubFinishLeadingEdge;
    case HubFinishTrailingEdgeItem: return m_hubFinishTrailingEdge;
    case BladeFinishLeadingEdgeItem: return m_bldFinishLeadingEdge;
    case BladeFinishTrailingEdgeItem: return m_bldFinishTrailingEdge;
    case BladeFinishCutDirectionItem: return m_bldFinishCutDirection;
    case BladeFinishGeometryItem: return m_bladeFinishGeometry;
    case BladeFinishSidesItem: return m_bladeFinishSides;
    case BladeFinishCutPatternItem: return m_dmBladeFinishCutPattern;
    case BladeFinishCutOrderItem: return m_cutOrder;
    case BladeFinishStartPointItem: return m_startPoint;
    case BlendFinishCutBandItem: return m_cutBand;
    case BlendFinishCutPatternItem: return m_blendFinishCutPattern;
    case BlendFinishCutDirectionItem: return m_blendFinishCutDirection;
    case BlendFinishStartPointItem: return m_blendFinishStartPoint;
    case BlendFinishSidesItem: return m_blendFinishSides;
    case BlendFinishGeometryItem: return m_blendFinishGeometry;
    case BlendFinishLeadingEdgeItem: return m_blendFinishLeadingEdge;
    case BlendFinishTrailingEdgeItem: return m_blendFinishTrailingEdge;
    default: return nullptr;
    }
}

LayerComponents SurfaceContour::DrivePanelComponents(int code) const
{
    // A foreign code yields an empty set. An own code is passed on with whatever DrivePanelOf
    // gives, which is null if the panel was not created.
    return IsDrivePanelItem(code) ? LayerComponents::Of({DrivePanelOf(code)}) : LayerComponents{};
}

// Surface-area drive geometry is selected as surfaces.
void SurfaceContour::ShowDriveGeometryIcon()
{
    // Acts for the surface-area method alone; with other methods the button's icon is left
    // untouched.
    Velkor::CamBuilder::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
    if (m_driveGeomCi && builder && builder->GetDriveMethodIndex() == SurfaceAreaIndex)
        m_driveGeomCi->SetSelBtnIcon("surface_general");
}

// ---- refresh --------------------------------------------------------------------------------

// The trailing edge takes the leading edge's edge point; with `setOptions`
// its "Edge Definition" offers both choices again.
void SurfaceContour::FollowLeadingEdge(BladeEdgeCi* leading, BladeEdgeCi* trailing, bool setOptions)
{
    if (!trailing)
        return;
    // The final 2 is the length of both arrays, so a further choice means extending both and
    // raising the count. Callers that pass false leave the offered choices as they are.
    if (setOptions) {
        const int options[] = {BladeEdgeCi::SameAsLeadingEdge, BladeEdgeCi::SpecifyEdge};
        const bool visible[] = {true, true};
        trailing->SetEdgeDefinitionOptions(options, visible, 2);
    }
    // The point is taken from the builder behind the leading panel, so a missing panel or builder
    // makes the trailing edge fall back to AlongBladeDirection. The cast is unchecked and relies
    // on the panel having been created for a BladeEdge.
    auto* leadingEdge = leading ? static_cast<SCB::BladeEdge*>(leading->GetCompBuilder()) : nullptr;
    trailing->UpdateFromLeadingEdge(leadingEdge ? leadingEdge->GetEdgePoint() : BladeEdgeCi::AlongBladeDirection);
}

void SurfaceContour::RefreshStartPoint(BladeStartPoint* start, CutSides* sides, BladeCutDirectionCi* direction)
{
    if (!start)
        return;
    auto* sidesBuilder = sides ? static_cast<SCB::CutSides*>(sides->GetCompBuilder()) : nullptr;
    auto* blade = direction ? static_cast<SCB::Blade*>(direction->GetCompBuilder()) : nullptr;
    auto* startBuilder = static_cast<SCB::BladeStartPoint*>(start->GetCompBuilder());
    // Without the panels the finishing builders still tell sides and direction.
    SCB::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
    // The start point panel does not say which finish it belongs to, so the owner is found by
    // comparing its builder with the start point of each finish. If neither matches, finish stays
    // null.
    SCB::BladeFinish* finish = nullptr;
    if (builder && builder->GetBladeFinish() && builder->GetBladeFinish()->GetStartPoint() == startBuilder)
        finish = builder->GetBladeFinish();
    else if (builder && builder->GetBlendFinish() && builder->GetBlendFinish()->GetStartPoint() == startBuilder)
        finish = builder->GetBlendFinish();
    // Each value falls back by itself: first the panel's builder, then the owning finish, then 0.
    // With no sides panel and a finish whose side is 4, sidesValue is 4 while the direction may
    // still come from its own panel.
    const int sidesValue = sidesBuilder ? sidesBuilder->GetSide() : SidesOf(finish);
    const int directionValue = blade ? blade->GetCutDirectionValue() : (finish ? finish->GetCutDirectionValue() : 0);
    start->SetOptionsVisibility(sidesValue, directionValue);
}

// The edges follow the sides to cut: which are shown, and which may extend tangentially.
void SurfaceContour::RefreshCutSides(int code, BladeEdgeCi* leading, BladeEdgeCi* trailing)
{
    // Any code other than BladeFinishSidesItem selects the blend finish, so the caller must pass
    // the edges that belong to the code. The operation's builder is used unchecked and must exist.
    SCB::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
    SCB::BladeFinish* finish = code == BladeFinishSidesItem ? static_cast<SCB::BladeFinish*>(builder->GetBladeFinish())
                                                            : builder->GetBlendFinish();
    if (!finish)
        return;
    const int cutSides = SidesOf(finish);
    // Puts the trailing edge back to its ordinary state before the switch, because sides 5 and 7
    // turn it round. Going from 5 to 1 would otherwise leave the edge point showing and the edge
    // definition hidden, as case 1 sets neither.
    if (trailing) {
        trailing->SetEdgePointVisibility(false);
        trailing->SetEdgeDefinitionVisibility(true);
        FollowLeadingEdge(leading, trailing, false);
    }
    // This helper and the next accept null, so the cases below can name both edges without
    // checking which panels exist.
    auto show = [](BladeEdgeCi* edge, bool shown) {
        if (edge)
            edge->set_visibility(shown);
    };
    auto tangential = [](BladeEdgeCi* edge, bool available) {
        if (edge)
            edge->SetTangentialExtensionAvailable(available);
    };
    switch (cutSides) {
    // Also reached when the finish has no cut sides at all, since SidesOf gives 0 for that.
    case 0:
        show(leading, false);
        show(trailing, false);
        tangential(leading, false);
        tangential(trailing, false);
        break;
    case 1:
    case 2:
    case 3:
        show(leading, true);
        show(trailing, true);
        tangential(leading, true);
        tangential(trailing, true);
        break;
    case 4: {
        // With side 4 the edges appear only for finish geometry of type 0; any other type, or no
        // geometry, hides both. The tangential extension is unavailable either way.
        const bool blade = finish->GetFinishGeometry() && finish->GetFinishGeometry()->GetType() == 0;
        show(leading, blade);
        show(trailing, blade);
        tangential(leading, false);
        tangential(trailing, false);
        break;
    }
    case 5:
    case 7:
        // Only the trailing edge is shown, so there is no visible leading edge for it to be
        // defined by. It therefore offers its own edge point in place of the edge definition.
        show(leading, false);
        show(trailing, true);
        if (trailing) {
            trailing->SetEdgeDefinitionVisibility(false);
            trailing->SetEdgePointVisibility(true);
        }
        tangential(trailing, true);
        break;
    case 6:
        // The counterpart of 5 and 7: only the leading edge is shown, and it may extend
        // tangentially.
        show(leading, true);
        show(trailing, false);
        tangential(leading, true);
        break;
    // Side values outside 0 to 7 show both edges without the tangential extension.
    default:
        show(leading, true);
        show(trailing, true);
        tangential(leading, false);
        tangential(trailing, false);
        break;
    }
    // Runs for all side values, even where an edge is hidden. The leading edge's fields are
    // brought up to date first, then the trailing edge takes over its point and offers both
    // definitions again.
    if (leading)
        leading->UpdateEdgePointFields();
    FollowLeadingEdge(leading, trailing, true);
}

// Finishing offers fewer cut patterns for some sides to cut.
void SurfaceContour::HideCutPatternsBySides(CutPattern* pattern, bool blend)
{
    if (!pattern)
        return;
    // Has to come before the hiding below, which only takes options away and so narrows what this
    // call has settled. For example, side 4 hides 3, 11 and 14 for the blade finish but 14 and 3
    // for the blend.
    pattern->UpdateOptionVisibility();
    SCB::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
    SCB::BladeFinish* finish =
        blend ? static_cast<SCB::BladeFinish*>(builder->GetBlendFinish()) : builder->GetBladeFinish();
    const int cutSides = SidesOf(finish);
    std::vector<int> hidden;
    if (blend) {
        if (cutSides == 0)
            hidden = {14};
        else if (cutSides >= 3 && cutSides <= 5)
            hidden = {14, 3};
        else if (IsOneOf(cutSides, {1, 2, 6, 7}))
            hidden = {3};
    } else if (cutSides == 0) {
        // Option 11 is hidden in all of the blade finish branches and in none of the blend ones,
        // so a new branch here should list it too.
        hidden = {11, 14};
    } else if (cutSides >= 3 && cutSides <= 5) {
        hidden = {3, 11, 14};
    } else if (IsOneOf(cutSides, {1, 2, 6, 7})) {
        hidden = {3, 11};
    } else {
        // Reached for side values outside 0 to 7, where the blend hides nothing further.
        hidden = {11};
    }
    for (int option : hidden)
        pattern->SetOptionVisibility(option, false);
}

bool SurfaceContour::SetDrivePanelSensitivity(int code)
{
    // The result tells whether the code belongs to these panels, not whether anything changed: an
    // own code gives true even if its panel is missing or has nothing to refresh.
    if (!IsDrivePanelItem(code))
        return false;
    SCB::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
    switch (code) {
    case DriveGeometryItem:
        if (m_driveGeomCi)
            m_driveGeomCi->SetCompSensitivity();
        break;
    case ProjectionVectorItem:
        if (!m_projVec)
            break;
        // The visibility is set in both branches because the drive method can change while the
        // dialog is open: index 10 hides the panel and index 5 shows it again. The sensitivity is
        // settled only while the panel is shown.
        if (IsOneOf(builder->GetDriveMethodIndex(), UnprojectedDriveMethods)) {
            m_projVec->set_visibility(false);
        } else {
            m_projVec->set_visibility(true);
            m_projVec->SetCompSensitivity();
        }
        break;
    case BladeRoughCutPatternItem:
    case HubFinishCutPatternItem:
        if (auto* pattern = static_cast<CutPattern*>(DrivePanelOf(code)))
            pattern->UpdateOptionVisibility();
        break;
    case BladeFinishCutPatternItem:
        HideCutPatternsBySides(m_dmBladeFinishCutPattern, false);
        break;
    case BlendFinishCutPatternItem:
        // Unlike the blade finish, the blend also has its sequence orders refreshed after the
        // pattern options are settled, and this happens even without a cut pattern panel.
        HideCutPatternsBySides(m_blendFinishCutPattern, true);
        RefreshBlendSequenceOrders();
        break;
    case BladeFinishCutDirectionItem:
        RefreshCutDirection(m_bldFinishCutDirection);
        break;
    case BlendFinishCutDirectionItem:
        RefreshCutDirection(m_blendFinishCutDirection);
        break;
    case BladeFinishStartPointItem:
        RefreshStartPoint(m_startPoint, m_bladeFinishSides, m_bldFinishCutDirection);
        break;
    case BlendFinishStartPointItem:
        RefreshStartPoint(m_blendFinishStartPoint, m_blendFinishSides, m_blendFinishCutDirection);
        break;
    case BladeFinishSidesItem:
        // The code tells RefreshCutSides which finish to read, so it and the two edge panels must
        // come from the same finish.
        RefreshCutSides(code, m_bldFinishLeadingEdge, m_bldFinishTrailingEdge);
        break;
    case BlendFinishSidesItem:
        RefreshCutSides(code, m_blendFinishLeadingEdge, m_blendFinishTrailingEdge);
        break;
    case BladeFinishLeadingEdgeItem:
        if (m_bldFinishLeadingEdge)
            m_bldFinishLeadingEdge->UpdateEdgePointFields();
        break;
    case BlendFinishLeadingEdgeItem:
        if (m_blendFinishLeadingEdge)
            m_blendFinishLeadingEdge->UpdateEdgePointFields();
        break;
    case BlendFinishCutBandItem:
        if (SCB::BlendFinish* blend = builder->GetBlendFinish();
            m_cutBand && blend && blend->GetDriveMode()->GetDriveMode() == ReferenceToolDriveMode)
            m_cutBand->SetOffsetCompsAvailable(false);
        break;
    default:
        // The other multi-blade panels and the drive chain have nothing to refresh.
        break;
    }
    return true;
}

// ---- events ---------------------------------------------------------------------------------

bool SurfaceContour::UpdateDrivePanels(bool& refresh)
{
    // Returns whether some panel handled here had an event. The checks are mostly independent, so
    // one call can serve several panels. The refresh flag is cleared in a single case and
    // otherwise keeps the caller's value; without a builder no panel is asked.
    SCB::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
    if (!builder)
        return false;
    bool handled = false;
    // A new cut pattern or roughing start changes the cut directions offered.
    const struct {
        Velkor::UICOMP* source;
        BladeCutDirectionCi* direction;
    } directionSources[] = {
        {m_dmBladeRoughCutPattern, m_dmBladeRoughCutDirection}, {m_dmBladeRoughSelCutDir, m_dmBladeRoughCutDirection},
        {m_dmHubFinishCutPattern, m_dmHubFinishCutDirection},   {m_dmHubFinishSelCutDir, m_dmHubFinishCutDirection},
        {m_dmBladeFinishCutPattern, m_bldFinishCutDirection},
    };
    // The blend finish pattern is not among these pairs because its event needs more than a new
    // cut direction; it is dealt with further down.
    for (const auto& source : directionSources)
        if (HasEvent(source.source)) {
            RefreshCutDirection(source.direction);
            handled = true;
        }
    if (HasEvent(m_bladeFinishSides)) {
        SetItemSensitivity(BladeFinishSidesItem);
        handled = true;
    }
    // These panels need no work beyond reporting the event. HasEvent stands on the left of the or,
    // so each panel is asked even after handled has become true.
    for (Velkor::UICOMP* panel : {static_cast<Velkor::UICOMP*>(m_bladeFinishGeometry),
                                  static_cast<Velkor::UICOMP*>(m_cutOrder), static_cast<Velkor::UICOMP*>(m_startPoint),
                                  static_cast<Velkor::UICOMP*>(m_blendFinishSides),
                                  static_cast<Velkor::UICOMP*>(m_blendFinishGeometry),
                                  static_cast<Velkor::UICOMP*>(m_blendFinishStartPoint)})
        handled = HasEvent(panel) || handled;
    // The start point's options depend on the direction, so they are refreshed right here, and the
    // caller's refresh is called off. The blend's direction event below does the same work but
    // leaves the flag alone.
    if (HasEvent(m_bldFinishCutDirection)) {
        RefreshStartPoint(m_startPoint, m_bladeFinishSides, m_bldFinishCutDirection);
        refresh = false;
        handled = true;
    }
    // A pattern event takes precedence over a direction event in the same call. Both refresh the
    // cut direction, but only the pattern resettles its item and only the direction carries on to
    // the start point.
    if (HasEvent(m_blendFinishCutPattern)) {
        RefreshCutDirection(m_blendFinishCutDirection);
        SetItemSensitivity(BlendFinishCutPatternItem);
        handled = true;
    } else if (HasEvent(m_blendFinishCutDirection)) {
        RefreshCutDirection(m_blendFinishCutDirection);
        RefreshStartPoint(m_blendFinishStartPoint, m_blendFinishSides, m_blendFinishCutDirection);
        handled = true;
    }
    if (HasEvent(m_cutBand))
        handled = true;
    // A trailing edge follows the edge point of its leading edge.
    const struct {
        Velkor::CamBuilder::Blade* blade;
        BladeEdgeCi* leading;
        BladeEdgeCi* trailing;
        bool finishing;
    } edges[] = {
        {builder->GetBladeRough(), m_leadingEdge, m_trailingEdge, false},
        {builder->GetHubFinish(), m_hubFinishLeadingEdge, m_hubFinishTrailingEdge, false},
        {builder->GetBladeFinish(), m_bldFinishLeadingEdge, m_bldFinishTrailingEdge, true},
        {builder->GetBlendFinish(), m_blendFinishLeadingEdge, m_blendFinishTrailingEdge, true},
    };
    // Within a pair the leading edge's event comes first, and the trailing edge's own event is
    // looked at only if there was none. The loop covers the four blade builders, any of which may
    // be null.
    for (const auto& edge : edges) {
        if (HasEvent(edge.leading)) {
            // The new point is written to the trailing edge's builder before its panel is
            // refreshed. This goes through the builders alone, so it also holds when no trailing
            // edge panel exists.
            if (edge.blade && edge.blade->GetTrailingEdge())
                edge.blade->GetTrailingEdge()->SetLeadingEdgePoint(LeadingPointOf(edge.blade));
            // Roughing and hub edges have their point fields refreshed here, and finishing edges
            // do not. The finishing flag also makes FollowLeadingEdge offer both edge definitions
            // again, which roughing and hub trailing edges leave as they are.
            if (!edge.finishing)
                edge.leading->UpdateEdgePointFields();
            FollowLeadingEdge(edge.leading, edge.trailing, edge.finishing);
            handled = true;
        } else if (HasEvent(edge.trailing)) {
            // After its own event the trailing edge is only matched to the leading point again.
            // Passing false keeps the offered definitions unchanged, and the trailing builder's
            // leading point is not rewritten, since the leading edge had no event.
            FollowLeadingEdge(edge.leading, edge.trailing, false);
            handled = true;
        }
    }
    return handled;
}

} // namespace Velkor::CamUI
