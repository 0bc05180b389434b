// The surface-contour operation dialog, partial: so far it holds what the
// drive-method panels rely on. It creates, places and refreshes the
// tolerances (item 4037), the area-milling panels (items 101 to 114, without
// the stepover 104), the contour-profile multiple passes (item 4238) and the
// curve, spiral, radial-cut and contour-profile panels on its surface-contour
// builder, and refreshes every item when a panel asks.
// The drive-method choice, the other drive methods, the tool axis and the
// dialog's own widgets come with the dialog's own issue.
#pragma once

#include "CamUI_SurfaceContour_SchemaRegistrant.hxx"
#include "operations/CamUI_MillOperation.hxx"

namespace Velkor::CamBuilder {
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
    // The curve, spiral, radial-cut and contour-profile items.
    enum ProfileCurveItem : int {
        CurveCutRangeItem = 10,
        CurveCutStepItem = 11,
        SpiralCenterItem = 12,
        SpiralLimitItem = 14,
        RadialBandItem = 45,
        RadialDirectionItem = 49,
        ContourStartItem = 121,
        ContourEndItem = 123,
        ContourStockItem = 124,
        ContourDisplayItem = 127,
        ContourWallBottomItem = 128,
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
    DmCurveCutRangeCi* GetCurveCutRange() const { return m_curveCutRange; }
    DmCurveCutStepCi* GetCurveCutStep() const { return m_curveCutStep; }
    DmSpiralCenterCi* GetSpiralCenter() const { return m_dmSpiralCenter; }
    DmSpiralLimitCi* GetSpiralLimit() const { return m_dmSpiralLimit; }
    DmRadBandCi* GetRadialBand() const { return m_radBand; }
    DmRadTraverseDirCi* GetRadialDirection() const { return m_radTraverseDir; }
    DmCmStartCutCi* GetContourStart() const { return m_dmCmStartCut; }
    DmCmEndCutCi* GetContourEnd() const { return m_dmCmEndCut; }
    DmCmFloorWallStockCi* GetContourStock() const { return m_dmCmFloorWallStock; }
    DmCmDisplayPreviewCi* GetContourDisplay() const { return m_dmCmDisplayPreview; }
    DmCmFollowWallBottomCi* GetContourWallBottom() const { return m_followWallBottom; }

private:
    void CreateAreaMillingPanels(Velkor::CamBuilder::SurfaceContourBuilder* builder);
    // The panel placed for `code`, or null when the code is not one of this level's.
    Velkor::UICOMP* PanelOf(int code) const;
    LayerComponents PanelComponents(int code) const;
    bool IsOwnItem(int code) const;
    void ShowAreaCutAngle();
    void CreateProfileCurvePanels(Velkor::CamBuilder::SurfaceContourBuilder* builder);
    Velkor::UICOMP* ProfileCurvePanelOf(int code) const;
    // The contour-profile display shows the dialog's preview block, without its dynamic part.
    void ShowContourPreviewBlock();
};

} // namespace Velkor::CamUI
