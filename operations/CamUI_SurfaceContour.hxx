// The surface-contour operation dialog, partial: so far it holds what the
// drive-method panels rely on. It creates, places and refreshes the
// tolerances (item 4037), the area-milling panels (items 101 to 114, without
// the stepover 104), the surface-area panels (35 to 44, without the cut
// pattern and the stepover), the contour-profile multiple passes (item 4238),
// the flow cut's corner finding (4277) and the fixed or variable tool axis
// (item 59) on its surface-contour builder, and refreshes every item when a
// panel asks. The drive-method choice, the other drive methods, the blade
// tool axis and the dialog's own widgets come with the dialog's own issue.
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
        ToolAxisItem = 59,
        SurfaceCutAreaItem = 35,
        SurfaceCutDirectionItem = 36, // the cut direction and "Flip Material"
        SurfaceOffsetItem = 38,
        SurfaceToolPositionItem = 39,
        SurfaceCutStepItem = 41,
        SurfaceGougeItem = 43,
        SurfaceContactPointsItem = 44,
        CornerFindingItem = 4277,
        TolerancesItem = 4037,
        MultiplePassesItem = 4238,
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
    ToolAxisFixed* GetToolAxisFixed() const { return m_toolAxisFixed; }
    ToolAxisVariable* GetToolAxisVariable() const { return m_toolAxisVariable; }

    DmSurfCutAreaCi* GetSurfaceCutArea() const { return m_dmSurfCutArea; }
    DmSurfSelectCutDirCi* GetSurfaceCutDirection() const { return m_dmSurfCutDirection; }
    FlipMaterialCi* GetFlipMaterial() const { return m_flipMaterial; }
    DmSurfDriveStockCi* GetSurfaceOffset() const { return m_dmSurfDriveStk; }
    DmSurfToolPosCi* GetSurfaceToolPosition() const { return m_dmSurfToolPos; }
    DmSurfCutStepCi* GetSurfaceCutStep() const { return m_dmSurfCutStep; }
    DmSurfDriveGougeCi* GetSurfaceGouge() const { return m_dmSurfGouge; }
    DmSurfDispContactCi* GetSurfaceContactPoints() const { return m_dmSurfDispPt; }
    CornerFindingOptions* GetCornerFinding() const { return m_flowCornerOptions; }

private:
    void CreateAreaMillingPanels(Velkor::CamBuilder::SurfaceContourBuilder* builder);
    void CreateToolAxisPanel(Velkor::CamBuilder::SurfaceContourBuilder* builder);
    void CreateSurfaceAreaPanels(Velkor::CamBuilder::SurfaceContourBuilder* builder);
    // The panel placed for `code`, or null when the code is not one of this level's.
    Velkor::UICOMP* PanelOf(int code) const;
    LayerComponents PanelComponents(int code) const;
    bool IsOwnItem(int code) const;
    void ShowAreaCutAngle();
};

} // namespace Velkor::CamUI
