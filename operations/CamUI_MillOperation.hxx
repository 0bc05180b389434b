// The layer of the operation dialog that every milling operation dialog
// shares: the milling cut parameters that belong to no one cut strategy
// (boundary tolerances, stock and passes, cleanup, extend at edges, text
// depth, tool holder, shank and neck clearance, the 2D workpiece, the lower
// limit plane, merge distance, minimum cut length, check stock, minimum
// material removed, the reference tool and the cut feed), their items,
// visibility, pictures and events, and the machine-control sub-dialog that
// each milling dialog may offer.
#pragma once

#include "CamUI_MillOperation_SchemaRegistrant.hxx"
#include "framework/CamUI_LayerComponents.hxx"
#include "framework/CamUI_Operation.hxx"

namespace Velkor::CamBuilder {
class MillCutParameters;
class MillOperationBuilder;
} // namespace Velkor::CamBuilder

namespace Velkor::CamUI {

class MillOperation : public Operation {
    CAMUI_CLASS(MillOperation)
public:
    enum Item : int {
        RefToolItem = 2026,
        BoundaryIntolItem = 3001,
        BoundaryOuttolItem = 3002,
        BoundaryStockItem = 3003,
        AdditionalPassesItem = 3007,
        PocketDirectionItem = 3009,
        RegionConnectionItem = 3010,
        BoundaryApproximationItem = 3011,
        WallCleanupItem = 3012,
        IslandCleanupItem = 3013,
        FinishPassItem = 3014,
        CheckStockItem = 3015,
        AreaPocketDirectionItem = 3023,
        AreaAdditionalPassesItem = 3025,
        HolderClearanceItem = 3030,
        ShankClearanceItem = 3032,
        NeckClearanceItem = 3033,
        LowerLimitItem = 4021,
        MergeDistanceItem = 4080,
        MinCutLengthItem = 4111,
        UseHolderItem = 4121,
        UseIpwItem = 4122,
        CollisionCheckItem = 4131,
        MinimumMaterialItem = 4171,
        ExtendAtEdgesItem = 4174,
        TextDepthItem = 4176,
    };
    enum LowerLimitMode : int { LowerLimitInherited = 0, LowerLimitNone = 1, LowerLimitPlane = 2 };

    // Runs the machine-control sub-dialog; -3 where the operation offers none.
    virtual int MachineControlDialog();

    int FeedrateDialog() override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    int GetComponentCount(int code) override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    void UpdateItemSensitivity(int code, bool hide) override;
    void SetItemSensitivity(int code) override;
    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;

    BndCutDirCi* GetBndCutDir() const { return m_bndCutDir; }
    Velkor::UICOMP_integer* GetBndAddPasses() const { return m_bndAddPasses; }
    Velkor::UICOMP_toggle* GetBndRegionCon() const { return m_bndRegionCon; }
    Velkor::UICOMP_enum* GetBndPocketDir() const { return m_bndPocketDir; }
    Velkor::UICOMP_toggle* GetBndApprox() const { return m_bndApprox; }
    BndWallCleanCi* GetBndWallClean() const { return m_bndWallClean; }
    BndIslandCleanCi* GetBndIslandClean() const { return m_bndIslandClean; }
    BndProfilePassCi* GetBndProfilePass() const { return m_bndProfilePass; }
    Velkor::UICOMP_toggle* GetExtendAtEdgesToggle() const { return m_edgextToggle; }
    InheritableToolDep* GetExtendAtEdgesDistance() const { return m_edgextSpecify; }
    Velkor::UICOMP_toggle* GetUseHolder() const { return m_paramUseHolder; }
    Velkor::UICOMP_toggle* GetUseIpw() const { return m_useIpw; }
    Velkor::UICOMP_enum* GetLowerLimitMode() const { return m_lowerLimitMode; }
    Velkor::UICOMP_enum* GetLowerLimitActions() const { return m_lowerLimitActions; }
    Velkor::UICOMP_button* GetLowerLimitDisplay() const { return m_lowerLimitPlaneDisplayButton; }
    CamPlane* GetLowerLimitPlane() const { return m_lowerLimitPlane; }
    InheritableToolDep* GetMergeDistance() const { return m_mergeDistance; }
    InheritableToolDep* GetMinCutLength() const { return m_minCutLength; }
    InheritableDouble* GetMinimumThickness() const { return m_minimumThickness; }
    InheritableToolDep* GetHolderClearance() const { return m_holderClearance; }
    InheritableToolDep* GetShankClearance() const { return m_shankClearance; }
    InheritableToolDep* GetNeckClearance() const { return m_neckClearance; }

protected:
    Velkor::CamBuilder::MillOperationBuilder* GetMillOperationBuilder() const;
    // The builder's milling cut parameters, or null.
    Velkor::CamBuilder::MillCutParameters* GetMillCutParameters() const;

private:
    // The components of `code` (null where one was not made); not own for a
    // code that is not this layer's.
    LayerComponents MillComponents(int code) const;
    void CreateBoundaryWidgets(Velkor::CamBuilder::MillCutParameters* cut);
    void CreateClearances(Velkor::CamBuilder::MillCutParameters* cut);
    void CreateLowerLimit(Velkor::CamBuilder::MillCutParameters* cut);
    void DisplayLowerLimitPlane();
    // A negative distance is the host's error to report; the value stays as
    // the user typed and the journal holds it.
    void ReportNegativeDistance(InheritableToolDep* field, int errorCode);
    void CheckMinimumMaterial();
};

} // namespace Velkor::CamUI
