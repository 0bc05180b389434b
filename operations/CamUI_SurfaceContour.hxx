// The surface-contour operation dialog, partial: so far it holds what the
// drive-method panels rely on. It creates, places and refreshes the
// tolerances (item 4037), the area-milling panels (items 101 to 114, without
// the stepover 104) and the contour-profile multiple passes (item 4238) on
// its surface-contour builder, and refreshes every item when a panel asks.
// The drive-method choice, the other drive methods, the tool axis and the
// dialog's own widgets come with the dialog's own issue.
#pragma once

#include "CamUI_SurfaceContour_SchemaRegistrant.hxx"
#include "operations/CamUI_MillOperation.hxx"

namespace Velkor::CamBuilder {
class Blade;
class BladeFinish;
class BlendFinish;
class SurfaceContourBuilder;
}

namespace Velkor::CamUI {

class SurfaceContour : public MillOperation {
    CAMUI_CLASS(SurfaceContour)
public:
    enum Item : int {
        AreaCutPatternItem = 101,
        AreaCutAngleItem = 102,
        AreaPocketDirectionItem = 103,
        AreaAdditionalPassesItem = 105,
        AreaMoreParametersItem = 106,
        AreaCutRegionsItem = 107,
        AreaCutRegionStartItem = 108,
        AreaSteepContainmentItem = 110,
        AreaRegionConnectionItem = 111,
        AreaFinishPassItem = 112,
        AreaPatternCenterItem = 114,
        TolerancesItem = 4037,
        MultiplePassesItem = 4238,
    };

    // The drive geometry, projection vector, drive chain and multi-blade items
    // (CamUI_SurfaceContourDrivePanels.cxx).
    enum DrivePanelItem : int {
        DriveGeometryItem = 7,
        ProjectionVectorItem = 8,
        BladeRoughLeadingEdgeItem = 150,
        BladeRoughTrailingEdgeItem = 151,
        BladeRoughCutPatternItem = 152,
        BladeRoughCutDirectionItem = 153,
        BladeRoughStartItem = 155,
        HubFinishCutPatternItem = 170,
        HubFinishCutDirectionItem = 171,
        HubFinishStartItem = 173,
        HubFinishLeadingEdgeItem = 174,
        HubFinishTrailingEdgeItem = 175,
        BladeFinishLeadingEdgeItem = 176,
        BladeFinishTrailingEdgeItem = 177,
        BladeFinishCutDirectionItem = 178,
        BladeFinishGeometryItem = 179,
        BladeFinishSidesItem = 180,
        BladeFinishCutPatternItem = 181,
        BladeFinishCutOrderItem = 182,
        BladeFinishStartPointItem = 183,
        BlendFinishCutBandItem = 193,
        BlendFinishCutPatternItem = 195,
        BlendFinishCutDirectionItem = 196,
        BlendFinishStartPointItem = 198,
        BlendFinishSidesItem = 199,
        BlendFinishGeometryItem = 200,
        BlendFinishLeadingEdgeItem = 201,
        BlendFinishTrailingEdgeItem = 202,
        DriveChainListItem = 4236,
    };

    // Refreshes every item of the dialog item list, in list order.
    virtual void UpdateDialog();

    bool CreateBuilder() override;
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    void SetItemSensitivity(int code) override;
    void SetDialogSensitivity() override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    Velkor::OM::UpdateResult update() override;

    Velkor::CamBuilder::SurfaceContourBuilder* GetSurfaceContourBuilder() const;
    InOutTolerance* GetTolerances() const { return m_tolInOut; }
    CutPattern* GetAreaCutPattern() const { return m_amCutPattern; }
    CutAngle* GetAreaCutAngle() const { return m_amCutAngle; }
    DmAmPocketDirCi* GetAreaPocketDirection() const { return m_amPocketDirection; }
    DmAmAddPassesCi* GetAreaAdditionalPasses() const { return m_amAdditionalPasses; }
    DmAmMoreParmsCi* GetAreaMoreParameters() const { return m_amMoreParms; }
    DmAmCutRegionParmsCi* GetAreaCutRegions() const { return m_amCutRegionParms; }
    DmAmCutRegionStartCi* GetAreaCutRegionStart() const { return m_amCutRegionStart; }
    DmAmSteepContainCi* GetAreaSteepContainment() const { return m_amSteepContainment; }
    DmAmCutPatternCenterCi* GetAreaPatternCenter() const { return m_amCutPatternCenter; }
    DmAmRegionConCi* GetAreaRegionConnection() const { return m_amRegionCon; }
    DmAmProfilePassCi* GetAreaFinishPass() const { return m_amProfilePassCi; }
    MultiplePasses* GetMultiplePasses() const { return m_multiplePasses; }

    // The drive geometry, projection vector, drive chain and multi-blade panels.
    DriveGeometryCi* GetDriveGeometry() const { return m_driveGeomCi; }
    ProjVecCi* GetProjectionVector() const { return m_projVec; }
    DriveChainList* GetDriveChainList() const { return m_driveChainList; }
    CutPattern* GetBladeRoughCutPattern() const { return m_dmBladeRoughCutPattern; }
    BladeCutDirectionCi* GetBladeRoughCutDirection() const { return m_dmBladeRoughCutDirection; }
    BladeRoughSelectCutDirCi* GetBladeRoughStart() const { return m_dmBladeRoughSelCutDir; }
    BladeEdgeCi* GetBladeRoughLeadingEdge() const { return m_leadingEdge; }
    BladeEdgeCi* GetBladeRoughTrailingEdge() const { return m_trailingEdge; }
    CutPattern* GetHubFinishCutPattern() const { return m_dmHubFinishCutPattern; }
    BladeCutDirectionCi* GetHubFinishCutDirection() const { return m_dmHubFinishCutDirection; }
    BladeRoughSelectCutDirCi* GetHubFinishStart() const { return m_dmHubFinishSelCutDir; }
    BladeEdgeCi* GetHubFinishLeadingEdge() const { return m_hubFinishLeadingEdge; }
    BladeEdgeCi* GetHubFinishTrailingEdge() const { return m_hubFinishTrailingEdge; }
    BladeEdgeCi* GetBladeFinishLeadingEdge() const { return m_bldFinishLeadingEdge; }
    BladeEdgeCi* GetBladeFinishTrailingEdge() const { return m_bldFinishTrailingEdge; }
    BladeCutDirectionCi* GetBladeFinishCutDirection() const { return m_bldFinishCutDirection; }
    BladeFinishGeomCi* GetBladeFinishGeometry() const { return m_bladeFinishGeometry; }
    CutSides* GetBladeFinishSides() const { return m_bladeFinishSides; }
    CutPattern* GetBladeFinishCutPattern() const { return m_dmBladeFinishCutPattern; }
    BladeFinishCutOrderCi* GetBladeFinishCutOrder() const { return m_cutOrder; }
    BladeStartPoint* GetBladeFinishStartPoint() const { return m_startPoint; }
    CutBand* GetBlendFinishCutBand() const { return m_cutBand; }
    CutPattern* GetBlendFinishCutPattern() const { return m_blendFinishCutPattern; }
    BladeCutDirectionCi* GetBlendFinishCutDirection() const { return m_blendFinishCutDirection; }
    BladeStartPoint* GetBlendFinishStartPoint() const { return m_blendFinishStartPoint; }
    CutSides* GetBlendFinishSides() const { return m_blendFinishSides; }
    BladeFinishGeomCi* GetBlendFinishGeometry() const { return m_blendFinishGeometry; }
    BladeEdgeCi* GetBlendFinishLeadingEdge() const { return m_blendFinishLeadingEdge; }
    BladeEdgeCi* GetBlendFinishTrailingEdge() const { return m_blendFinishTrailingEdge; }

private:
    void CreateAreaMillingPanels(Velkor::CamBuilder::SurfaceContourBuilder* builder);
    // The panel placed for `code`, or null when the code is not one of this level's.
    Velkor::UICOMP* PanelOf(int code) const;
    LayerComponents PanelComponents(int code) const;
    bool IsOwnItem(int code) const;
    void ShowAreaCutAngle();

    // The drive geometry, projection vector, drive chain and multi-blade
    // panels (CamUI_SurfaceContourDrivePanels.cxx).
    void CreateDrivePanels(Velkor::CamBuilder::SurfaceContourBuilder* builder);
    void CreateBladeRoughPanels(Velkor::CamBuilder::Blade* blade, int driveMethod);
    void CreateHubFinishPanels(Velkor::CamBuilder::Blade* hub, int driveMethod);
    void CreateBladeFinishPanels(Velkor::CamBuilder::BladeFinish* finish, int driveMethod);
    void CreateBlendFinishPanels(Velkor::CamBuilder::BlendFinish* blend, int driveMethod);
    bool IsDrivePanelItem(int code) const;
    Velkor::UICOMP* DrivePanelOf(int code) const;
    LayerComponents DrivePanelComponents(int code) const;
    // Refreshes the item of a drive panel; false for another item.
    bool SetDrivePanelSensitivity(int code);
    // The events of the drive panels; switches `refresh` off where the
    // dialog needs no refresh. True when one was handled.
    bool UpdateDrivePanels(bool& refresh);
    void ShowDriveGeometryIcon();
    void RefreshCutSides(int code, BladeEdgeCi* leading, BladeEdgeCi* trailing);
    void HideCutPatternsBySides(CutPattern* pattern, bool blend);
    void FollowLeadingEdge(BladeEdgeCi* leading, BladeEdgeCi* trailing, bool setOptions);
    void RefreshStartPoint(BladeStartPoint* start, CutSides* sides, BladeCutDirectionCi* direction);
};

} // namespace Velkor::CamUI
